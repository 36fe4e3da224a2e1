#include "cli/ChartCommand.h"

#include "cli/CliCommand.h"
#include "cli/CommandSupport.h"
#include "engine/FileReplace.h"
#include "engine/LoanChart.h"
#include "engine/gui/BalanceChart.h"
#include "engine/gui/ChartFile.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <ostream>

namespace quorvane::cli {
namespace {

// The size of the picture, in pixels.
constexpr QSize PictureSize{960, 600};

// Qt's notes about the session it runs in (no runtime folder, say) are not the command's
// business; only its failures are.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        fprintf(stderr, "quorva-cli chart: %s\n", qPrintable(message));
    }
}

} // namespace

int RunChart(const CommandLine& line, std::ostream&, std::ostream& err) {
    const auto arguments = SplitLoanArguments("chart", line, nullptr, err);
    if (!arguments) {
        return ExitUsage;
    }
    if (line.Has("svg") == line.Has("png") || line.Values("svg").size() > 1 ||
        line.Values("png").size() > 1 || line.Values("extra").size() > 1) {
        err << "quorva-cli chart: give one --svg OUT.svg or one --png OUT.png, and at most one "
               "--extra AMOUNT\n";
        return ExitUsage;
    }
    LoanRecord loan;
    if (!LoadScheduleLoan("chart", *arguments, line, loan, err)) {
        return ExitRefused;
    }
    // The payments fall on the day of the month of the first payment date.
    TakeFirstPaymentDateOfToday(loan);
    const LoanChart figures = LoanChartFor(loan);
    if (Refused("chart", figures.Problem, err)) {
        return ExitRefused;
    }
    std::optional<FasterBalances> faster;
    if (line.Has("extra")) {
        faster = FasterBalancesFor(figures, line.Values("extra").front());
        if (Refused("chart", faster->Refusal, err) || Refused("chart", faster->Effect.Problem, err)) {
            return ExitRefused;
        }
    }

    // Drawn offscreen: no display is needed, and none is used when there is one.
    static char name[] = "quorva-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    int argc = 3;
    qInstallMessageHandler(QuietQt);
    QApplication application(argc, argv);
    BalanceChart chart(figures);
    chart.setFaster(faster);
    const bool svg = line.Has("svg");
    const std::string path = line.Values(svg ? "svg" : "png").front();
    const QByteArray bytes =
        RenderChart(chart, svg ? ChartFileFormat::Svg : ChartFileFormat::Png, PictureSize);
    if (bytes.isEmpty()) {
        err << "quorva-cli chart: the chart could not be drawn\n";
        return ExitRefused;
    }
    const FileWrite written =
        ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (Refused("chart", written.Written ? "" : UnableToWrite(path, written.Problem), err)) {
        return ExitRefused;
    }
    return 0;
}

} // namespace quorvane::cli
