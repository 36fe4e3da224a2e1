// The main program from start to end: the product texts and dates of the loan, the frame,
// the settings file, the bars, one event loop, and the questions when the desktop session
// ends.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

class FrameWindow;
struct LoanRecord;

// Product name, settings file name (also the first save target) and the first payment date,
// 30 days from today.
void PrepareLoan(LoanRecord& loan);

// Reads the settings file into the loan (a missing or unreadable one leaves the defaults) and
// shows or hides the bars as it says. Runs once, after the frame is on screen.
void ReadSettings(FrameWindow& frame, LoanRecord& loan);

// Opens the first of the loan files named on the command line as File > Open does once a file
// is chosen, after the settings file has been read: a file that is missing or unreadable is
// reported and the settings file's loan stays. When more files were named, says first that
// only the first is opened. A name without a folder is taken from the current folder.
void OpenStartUpFiles(FrameWindow& frame, const std::vector<std::string>& files);

// Returns the program's exit value.
int RunQuorva(int argc, char** argv);

} // namespace quorvane
