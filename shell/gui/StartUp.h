// The main program from start to end: the product texts and dates of the loan, the frame,
// the settings file, the bars, one event loop, and the questions when the desktop session
// ends.
#pragma once

namespace quorvane {

class FrameWindow;
struct LoanRecord;

// Product name, settings file name (also the first save target) and the first payment date,
// 30 days from today.
void PrepareLoan(LoanRecord& loan);

// Reads the settings file into the loan (a missing or unreadable one leaves the defaults) and
// shows or hides the bars as it says. Runs once, after the frame is on screen.
void ReadSettings(FrameWindow& frame, LoanRecord& loan);

// Returns the program's exit value.
int RunQuorva(int argc, char** argv);

} // namespace quorvane
