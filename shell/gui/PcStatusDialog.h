// PC Status ("MACHTAB"): the facts of the machine the program runs on, gathered once when the
// dialog opens (PcStatusTexts), each in its own field; the search path in red and the disk
// table in blue, both on white. OK closes it, Help and F1 open its page. A modeless single
// instance of the frame.
#pragma once

#include "shell/platform/FrameDialog.h"

namespace quorvane {

class MachineSource;

class PcStatusDialog final : public FrameDialog {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 18000;

    PcStatusDialog(const MachineSource& machine, FrameHost& frame);
};

} // namespace quorvane
