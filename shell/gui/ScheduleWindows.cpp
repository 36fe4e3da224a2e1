/*
 * Adds the Schedule and Balance Chart commands to the frame as child-window factories. Each
 * factory computes its content from the loan at the moment the command runs. If the content
 * carries a problem, the factory shows a stop message box titled with the window's name and
 * returns nullptr instead of a window.
 */
#include "shell/gui/ScheduleWindows.h"

#include "engine/LoanChart.h"
#include "engine/SchedulePanel.h"
#include "engine/gui/BalanceChartWindow.h"
#include "engine/gui/ScheduleWindow.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/ChildStatusTexts.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/MessageBox.h"

namespace quorvane {
namespace {

// Says why the loan cannot be shown in a window titled `caption`, when it cannot.
bool Refused(FrameWindow& frame, const std::string& problem, const char* caption) {
    // An empty problem string means the loan can be shown, and no message appears.
    if (problem.empty()) {
        return false;
    }
    MessageBox::Show(&frame, QString::fromStdString(problem), QString::fromUtf8(caption),
                     MbIconStop);
    return true;
}

} // namespace

void InstallScheduleWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdSchedule, [&frame, &loan]() -> QWidget* {
        // The panel content is built at each command, so every new window shows the loan as it is
        // at that moment.
        const SchedulePanelContent content = FillSchedulePanel(loan);
        if (Refused(frame, content.Problem, "Amortization Schedule")) {
            // After the message, no window is built.
            return nullptr;
        }
        return new ScheduleWindow(content, frame);
    });
    FollowChildStatusTexts(frame);
}

void InstallChartWindows(FrameWindow& frame, LoanRecord& loan) {
    frame.setChildFactory(CmdBalanceChart, [&frame, &loan]() -> QWidget* {
        const LoanChart chart = LoanChartFor(loan);
        if (Refused(frame, chart.Problem, "Balance Chart")) {
            return nullptr;
        }
        return new BalanceChartWindow(chart, frame);
    });
    FollowChildStatusTexts(frame);
}

} // namespace quorvane
