// Making the QApplication of a desktop program when no window may be possible. Without any
// graphical session, or with one that cannot be reached (DISPLAY=:77), Qt ends the process with
// an abort and a hint to reinstall. The desktop programs instead say in their own words that
// the window could not be made, why, and end with their own exit code. The application gets
// the programs' style (FocusFrameStyle).
#pragma once

#include <QApplication>

#include <memory>

namespace quorvane {

// The application, or nullptr when there is no graphical session to open one in; then the
// program should end with `exitCode`. `failure` is the program's own text for a window that
// could not be made; it is printed, with the reason, before the program ends. When Qt finds it
// cannot reach the display it names, the process ends here with `exitCode` after the same
// message. `argc` must outlive the application, as Qt requires.
std::unique_ptr<QApplication> OpenGuiApplication(int& argc, char** argv, const char* failure,
                                                 int exitCode);

} // namespace quorvane
