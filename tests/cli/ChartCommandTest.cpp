// The chart command: the balance chart drawn offscreen into an SVG that holds its series, or a
// PNG, and what it refuses.
#include "CliRun.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {
namespace {

// How many line segments the SVG draws in the group stroked with `colour`: Qt Charts draws a
// line series as one segment between each two neighbouring points.
int SegmentsStroked(const std::string& svg, const std::string& colour) {
    const auto group = svg.find("stroke=\"" + colour + "\"");
    if (group == std::string::npos) {
        return 0;
    }
    const std::string body = svg.substr(group, svg.find("</g>", group) - group);
    int segments = 0;
    for (auto at = body.find("<polyline"); at != std::string::npos;
         at = body.find("<polyline", at + 1)) {
        ++segments;
    }
    return segments;
}

// Colours of the balance line and of the faster schedule's line (engine/gui/BalanceChart.cpp).
constexpr const char* BalanceStroke = "#1a4f9c";
constexpr const char* FasterStroke = "#2e8b57";

TEST(ChartCommand, SvgHoldsTheSeries) {
    const std::string folder = FreshFolder("chart-svg");
    const CliResult result = RunCli(folder, {"chart", "--svg", "loan.svg"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "");
    const std::string svg = ReadBytes(folder + "/loan.svg");
    EXPECT_NE(svg.find("viewBox=\"0 0 960 600\""), std::string::npos);
    EXPECT_NE(svg.find("<title>$ 100,000.00 at 10.25 %: 360 payments of $ 896.11</title>"),
              std::string::npos);
    // Its description lists every figure: the balances by date, then the years.
    EXPECT_NE(svg.find("<desc>$ 100,000.00 at 10.25 %: 360 payments of $ 896.11\n\n"
                       "Payment,Date,Balance,Interest to date\n0," +
                       CliPaymentDate(1992, 1, 0) + ",100000.00,0.00\n1," +
                       CliPaymentDate(1992, 1, 1) + ",99958.06,854.17\n"),
              std::string::npos);
    EXPECT_NE(svg.find("\n360," + CliPaymentDate(1992, 1, 360) + ",0.00,222591.05\n\nYear,"),
              std::string::npos);
    EXPECT_NE(svg.find("\n2021,349,360,10171.57,573.20\n</desc>"), std::string::npos);
    // And it draws them: 361 points of balance, no second line.
    EXPECT_EQ(SegmentsStroked(svg, BalanceStroke), 360);
    EXPECT_EQ(SegmentsStroked(svg, FasterStroke), 0);
    EXPECT_NE(svg.find(">Balance</text>"), std::string::npos);
}

TEST(ChartCommand, ExtraAmountAddsTheFasterLine) {
    const std::string folder = FreshFolder("chart-extra");
    const CliResult result = RunCli(folder, {"chart", "--extra", "100", "--svg", "extra.svg"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::string svg = ReadBytes(folder + "/extra.svg");
    EXPECT_EQ(SegmentsStroked(svg, BalanceStroke), 360);
    EXPECT_EQ(SegmentsStroked(svg, FasterStroke), 230);
    EXPECT_NE(svg.find(",Balance paying more,Interest to date paying more\n"), std::string::npos);
    EXPECT_NE(svg.find("\n230," + CliPaymentDate(1992, 1, 230) + ",70184.10,"), std::string::npos);
    EXPECT_NE(svg.find(",0.00,128194.58\n231," + CliPaymentDate(1992, 1, 231) + ","),
              std::string::npos);

    const CliResult png = RunCli(folder, {"chart", "--extra=100", "--png", "extra.png"});
    ASSERT_EQ(png.ExitCode, 0) << png.Err;
    const std::string bytes = ReadBytes(folder + "/extra.png");
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The IHDR chunk: 960 x 600 pixels.
    EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x03\xc0\0\0\x02\x58", 8));
}

TEST(ChartCommand, RefusesWhatItCannotDraw) {
    const std::string folder = FreshFolder("chart-bad");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {"no picture file", {"chart"}, 2, nullptr},
        {"two picture files", {"chart", "--svg", "a.svg", "--png", "b.png"}, 2, nullptr},
        {"two loan files", {"chart", "a.amt", "b.amt", "--svg", "a.svg"}, 2, nullptr},
        {"Rule-of-78 with an extra amount",
         {"chart", "--set", "Intsw=78", "--extra", "100", "--svg", "a.svg"},
         1,
         "quorva-cli chart: Use for simple interest loans only.\n"},
        {"a negative extra amount",
         {"chart", "--extra", "-5", "--svg", "a.svg"},
         1,
         "quorva-cli chart: The additional payment amount cannot be negative !\n"},
        {"a loan that cannot be scheduled",
         {"chart", "--set", "NumPay=7", "--svg", "a.svg"},
         1,
         nullptr},
        {"no such folder", {"chart", "--svg", "missing/a.svg"}, 1, nullptr},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(folder, c.arguments);
        EXPECT_EQ(result.ExitCode, c.exitCode) << c.name << ": " << result.Err;
        EXPECT_FALSE(result.Err.empty()) << c.name;
        if (c.err != nullptr) {
            EXPECT_EQ(result.Err, c.err) << c.name;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/a.svg"));
    // A Rule-of-78 loan's own chart is drawn.
    EXPECT_EQ(RunCli(folder, {"chart", "--set", "Intsw=78", "--svg", "a.svg"}).ExitCode, 0);
}

} // namespace
} // namespace quorvane::test
