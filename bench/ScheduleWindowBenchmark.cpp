// Opening the longest schedule the loan dialogs accept, 24 payments a year for 35 years and
// 11 months (851 rows), as View > Schedule does it: the panel is filled by the core, the
// window is made, laid out and painted once. The goal is one 60 Hz frame, 16.7 ms.
#include "engine/LoanRecord.h"
#include "engine/SchedulePanel.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/ScheduleWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <clocale>

namespace {

using namespace quorvane;

LoanRecord LongestLoan() {
    LoanRecord loan;
    loan.NumPay = 24;
    loan.Years = 35;
    loan.Months = 11;
    return loan;
}

void OpenLongestSchedule(benchmark::State& state) {
    LoanRecord loan = LongestLoan();
    FrameWindow frame(loan);
    InstallScheduleWindows(frame, loan);
    frame.resize(1024, 768);
    frame.show();
    QApplication::processEvents();

    for (auto _ : state) {
        frame.runCommand(3150);
        QMdiSubWindow* window = frame.mdiArea()->activeSubWindow();
        QApplication::processEvents(); // the layout requests the new window posted
        window->repaint();

        state.PauseTiming();
        if (!window) {
            state.SkipWithError("the Schedule command opened no window");
            break;
        }
        frame.runCommand(6200); // Close All
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLongestSchedule)->Unit(benchmark::kMillisecond);

// The core's share of it: the calculation and the 851-row text.
void FillLongestSchedulePanel(benchmark::State& state) {
    LoanRecord loan = LongestLoan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillSchedulePanel(loan));
    }
}
BENCHMARK(FillLongestSchedulePanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Like the tests, the benchmark needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
