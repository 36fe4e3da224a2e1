// About ("ABOUT"): the program's name and version, its year and maker, and the day it was
// compiled. OK closes it; More... closes it and opens the contact dialog, leaving the status
// text in place until that one closes. F1 opens its page. A modeless single instance of the
// frame.
#pragma once

#include "shell/platform/FrameDialog.h"

#include <string>

namespace quorvane {

class AboutQuorvaneDialog final : public FrameDialog {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 16000;
    // The day this version was compiled, as the box has always shown it.
    static constexpr const char* Compiled = "Sep 18 1993";

    // `productName` is the loan's section name ("Quorvane").
    AboutQuorvaneDialog(const std::string& productName, FrameHost& frame);
};

} // namespace quorvane
