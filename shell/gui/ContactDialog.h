// Contacting ("CONTAC"): who makes Quorvane and where to reach them. Modal: the program waits
// until OK (or closing it) blanks the status line. It has no help page.
#pragma once

#include "shell/platform/FrameDialog.h"

namespace quorvane {

class ContactDialog final : public FrameDialog {
    Q_OBJECT
  public:
    explicit ContactDialog(FrameHost& frame);

    // Shows a new contact dialog over the frame, modal for the whole program; it goes when it
    // closes.
    static ContactDialog* Open(FrameHost& frame);
};

} // namespace quorvane
