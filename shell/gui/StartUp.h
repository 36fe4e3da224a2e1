// The main program from start to end: the product texts and dates of the loan, the frame,
// the settings file, the bars, one event loop, and the questions when the desktop session
// ends. Returns the program's exit value.
#pragma once

namespace quorvane {

int RunQuorva(int argc, char** argv);

} // namespace quorvane
