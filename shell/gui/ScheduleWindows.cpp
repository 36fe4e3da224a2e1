#include "shell/gui/ScheduleWindows.h"

#include "engine/SchedulePanel.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/ChildStatusTexts.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/MessageBox.h"

namespace quorvane {

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdSchedule, [&frame, &loan]() -> QWidget* {
        const SchedulePanelContent content = FillSchedulePanel(loan);
        if (!content.Problem.empty()) {
            MessageBox::Show(&frame, QString::fromStdString(content.Problem),
                             QStringLiteral("Amortization Schedule"), MbIconStop);
            return nullptr;
        }
        return new ScheduleWindow(content, frame);
    });
    FollowChildStatusTexts(frame);
}

} // namespace quorvane
