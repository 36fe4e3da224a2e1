// The frame with printing plugged in, over a loan of its own and a private configuration
// folder, shown and active: what File > Print and Print Preview tests start from.
#pragma once

#include "engine/LoanRecord.h"
#include "print/gui/PrintJobs.h"
#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/PrintCommands.h"
#include "tests/shell/TestSupport.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace quorvane::test {

struct PrintingProgram {
    PrintingProgram() {
        frame = std::make_unique<FrameWindow>(loan);
        jobs = &InstallPrinting(*frame, loan);
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    }

    // File > Print, running `during` each time the event loop turns while the job runs.
    void printWhile(const std::function<void()>& during) {
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [this, &during] {
            if (jobs->jobRunning()) {
                during();
            }
        });
        watcher.start(0);
        frame->runCommand(CmdPrint);
    }

    PrivateConfig config;
    LoanRecord loan;
    std::unique_ptr<FrameWindow> frame;
    PrintJobs* jobs = nullptr;
};

} // namespace quorvane::test
