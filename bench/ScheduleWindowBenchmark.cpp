// How the schedule's cost grows with the loan, measured side by side in one run so that the
// ratios hold on a busy machine:
// - the core's schedule and text (ScheduleText: the calculation, the reporting-year walk and
//   the text) against a bare loop written for the comparison (bench/BareSchedule), for the
//   longest and largest loan the loan dialogs accept: 24 payments a year for 35 years and 11
//   months (851 rows), 99,999,999.99 at 20 %; goal: within 1.3 times the bare loop;
// - opening that schedule's window as View > Schedule does it (the panel filled by the core,
//   the window made, laid out and painted once) against opening the default loan's (360 rows);
//   goals: within 1.5 times the default one, and under 4 ms of processor time.
// The ratios are printed after the table, from the median of the repetitions.
#include "bench/BareSchedule.h"
#include "engine/LoanRecord.h"
#include "engine/SchedulePanel.h"
#include "engine/ScheduleText.h"
#include "shell/gui/FrameWindow.h"
#include "shell/gui/ScheduleWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quorvane;

LoanRecord LongestLoan() {
    LoanRecord loan;
    loan.AmountText = "99999999.99";
    loan.Amount = 99999999.99;
    loan.IntrateText = "20.00";
    loan.Intrate = 20.00;
    loan.NumPay = 24;
    loan.Years = 35;
    loan.Months = 11;
    return loan;
}

bench::BareLoan LongestBareLoan() {
    const LoanRecord loan = LongestLoan();
    return {loan.Amount, loan.Intrate, loan.NumPay, loan.NumPay * loan.Years + loan.Months,
            loan.Year};
}

void BareLoopText(benchmark::State& state) {
    const bench::BareLoan loan = LongestBareLoan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::BareScheduleText(loan));
    }
}
BENCHMARK(BareLoopText)->Unit(benchmark::kMicrosecond);

void CoreScheduleText(benchmark::State& state) {
    const LoanRecord loan = LongestLoan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScheduleText(loan));
    }
}
BENCHMARK(CoreScheduleText)->Unit(benchmark::kMicrosecond);

// The core's whole share of opening the window: the figures, the summary and the text.
void FillLongestSchedulePanel(benchmark::State& state) {
    const LoanRecord loan = LongestLoan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillSchedulePanel(loan));
    }
}
BENCHMARK(FillLongestSchedulePanel)->Unit(benchmark::kMicrosecond);

void OpenSchedule(benchmark::State& state, LoanRecord loan) {
    FrameWindow frame(loan);
    InstallScheduleWindows(frame, loan);
    frame.resize(1024, 768);
    frame.show();
    QApplication::processEvents();

    for (auto _ : state) {
        frame.runCommand(3150);
        QMdiSubWindow* window = frame.mdiArea()->activeSubWindow();
        QApplication::processEvents(); // the layout requests the new window posted
        if (window) {
            window->repaint();
        }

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
BENCHMARK_CAPTURE(OpenSchedule, Default, LoanRecord{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenSchedule, Longest, LongestLoan())->Unit(benchmark::kMillisecond);

// The console table, then the ratios of the goals from the same run.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The repetitions' times, or their median when only the aggregates are reported.
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name + run.run_name.args;
            if (run.error_occurred || run.iterations <= 0) {
                continue;
            }
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration) {
                m_cpuSeconds[name].push_back(seconds);
            } else if (run.aggregate_name == "median") {
                m_cpuSeconds[name] = {seconds};
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const double bare = Median("BareLoopText");
        const double core = Median("CoreScheduleText");
        const double opened = Median("OpenSchedule/Default");
        const double longest = Median("OpenSchedule/Longest");
        std::printf("\nProcessor time, median of the repetitions:\n");
        if (bare > 0 && core > 0) {
            std::printf("  core schedule and text / bare loop:  %.2f  (goal 1.3 or less)\n",
                        core / bare);
        }
        if (opened > 0 && longest > 0) {
            std::printf("  longest / default schedule window:   %.2f  (goal 1.5 or less)\n",
                        longest / opened);
            std::printf("  longest schedule window:             %.2f ms  (goal under 4 ms)\n",
                        longest * 1e3);
        }
    }

  private:
    double Median(const std::string& name) {
        std::vector<double>& times = m_cpuSeconds[name];
        if (times.empty()) {
            return 0;
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> m_cpuSeconds;
};

} // namespace

int main(int argc, char** argv) {
    // Like the tests, the benchmark needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    // The comparison only holds while both write the same text.
    if (bench::BareScheduleText(LongestBareLoan()) != ScheduleText(LongestLoan())) {
        std::fprintf(stderr, "The bare loop's text differs from the program's: no comparison.\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
