#include "print/PrintPage.h"
#include "print/PrintSchedule.h"
#include "print/TabbedText.h"
#include "tests/print/RecordingPageDevice.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::DocumentEnd;
using test::RecordingPageDevice;

// Every character 10 dots wide.
std::vector<std::pair<int, std::string>> Runs(std::string_view line, std::vector<int> stops,
                                              int defaultWidth = 80) {
    std::vector<std::pair<int, std::string>> out;
    for (const TabbedRun& run : TabbedRuns(line, stops, defaultWidth, [](std::string_view text) {
             return CharacterCount(text) * 10;
         })) {
        out.emplace_back(run.X, std::string(run.Text));
    }
    return out;
}

using RunList = std::vector<std::pair<int, std::string>>;

TEST(TabbedRuns, TabsMoveToTheNextStopRightOfThePen) {
    // Each tab goes to the first stop right of the pen; stops the text has run past (150, and
    // 200 where the pen stands) are skipped, so the last tab goes on to 240, the next multiple
    // of the default width.
    EXPECT_EQ(Runs("\tab\tcdefghijkl\tm", {50, 100, 150, 200}),
              (RunList{{50, "ab"}, {100, "cdefghijkl"}, {240, "m"}}));
    EXPECT_EQ(Runs("\tab\tcdefghi\tm", {50, 100, 150, 200}),
              (RunList{{50, "ab"}, {100, "cdefghi"}, {200, "m"}}));
    // Past the last stop the pen moves to the next multiple of the default width (80 here):
    // "\t\t" from 70 goes to 80, then to 160.
    EXPECT_EQ(Runs("abcdefg\t\tx", {50, 60}), (RunList{{0, "abcdefg"}, {160, "x"}}));
    // A single stop sets the spacing of regular stops instead: 70 goes to 100, then to 150.
    EXPECT_EQ(Runs("abcdefg\t\tx", {50}), (RunList{{0, "abcdefg"}, {150, "x"}}));
    // A stop of 0 (a position the printout does not set) is behind the pen and never used.
    EXPECT_EQ(Runs("\ta\tb", {0, 0}), (RunList{{80, "a"}, {160, "b"}}));
    // Characters, not bytes, are measured: "é" is one character.
    EXPECT_EQ(Runs("é\tx", {5, 15}), (RunList{{0, "é"}, {15, "x"}}));
    EXPECT_EQ(Runs("", {50}), RunList{});
}

TEST(PrintPage, TabStopsAndTheCentredTitleAtThreeAndSixHundredDotsPerInch) {
    const struct {
        int dpi;
        std::vector<int> columns;
        int titleTab;
        int firstRunOfHeading;
    } cases[] = {
        // 14 points at 300 dpi: 58 dots high, 26 wide on average; the title "\tAmortization
        // Schedule" has 22 characters, so its stop is 1290 - (26 * 26) / 2 = 952.
        {300, {150, 600, 1050, 1500, 1950}, 952, 600},
        // At 600 dpi: 117 dots high, 52 wide: 2580 - (26 * 52) / 2 = 1904.
        {600, {300, 1200, 2100, 3000, 3900}, 1904, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        RecordingPageDevice device(c.dpi, 10 * c.dpi);
        bool abort = false;
        device.StartDocument("Amortization");
        PrintPage page(device, abort, "Arial", ScheduleTabCount);
        page.SelectFont(14, FontWeightBold);
        page.CentreFirstTab("\tAmortization Schedule");
        page.PrintLine("\tAmortization Schedule");
        page.SetTabs({5, 20, 35, 50, 65});
        page.PrintLine("\t\tPrincipal\tInterest\t Balance\tPayment #");
        const auto& lines = device.Pages.front().Lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].TabStops, (std::vector<int>{c.titleTab, 0, 0, 0, 0}));
        EXPECT_EQ(lines[0].RunX, std::vector<int>{c.titleTab});
        EXPECT_EQ(lines[1].TabStops, c.columns);
        std::vector<int> runs(c.columns.begin() + 1, c.columns.end());
        EXPECT_EQ(lines[1].RunX, runs);
        EXPECT_EQ(lines[1].Y, 2 * lines[1].LineHeight);
    }
}

TEST(PrintPage, LinesPerPageFollowTheFontAndNeverDivideByZero) {
    RecordingPageDevice device(300, 3150);
    bool abort = false;
    PrintPage page(device, abort, "Arial", 5);
    page.SelectFont(10, FontWeightNormal);
    EXPECT_EQ(page.LineHeight(), 54);
    EXPECT_EQ(page.LinesPerPage(), 3150 / 54 - 1);
    // A font too small to have a height still gives lines one dot apart.
    page.SelectFont(0, FontWeightNormal);
    EXPECT_EQ(page.LineHeight(), 1);
    EXPECT_EQ(page.LinesPerPage(), 3149);
}

// The default loan takes ten pages on the recording device.
struct Job {
    RecordingPageDevice Device;
    bool UserAbort = false;
    PrintOutcome Outcome;

    void Print(const LoanRecord& loan = {}) {
        Device.StartDocument("Amortization");
        PrintPage page(Device, UserAbort, loan.Font, ScheduleTabCount);
        Outcome = PrintSchedule(loan, ScheduleLinesFor(loan), page);
    }
};

TEST(PrintPage, AFailedPageOrAnAbortEndsThePrintoutAtOnce) {
    {
        SCOPED_TRACE("the third page cannot be sent");
        Job job;
        job.Device.FailFrame = 3;
        job.Print();
        EXPECT_EQ(job.Device.Frames, 3);
        EXPECT_EQ(job.Device.End, DocumentEnd::Aborted);
        EXPECT_EQ(job.Outcome.End, PrintEnd::Aborted);
    }
    {
        SCOPED_TRACE("Abort pressed while the second page goes out");
        Job job;
        job.Device.OnNewFrame = [&job](int frame) { job.UserAbort = frame == 2; };
        job.Print();
        EXPECT_EQ(job.Device.Frames, 2);
        EXPECT_EQ(job.Device.End, DocumentEnd::Aborted);
    }
    {
        SCOPED_TRACE("Abort pressed on the last page is honoured at the end");
        Job job;
        job.Device.OnNewFrame = [&job](int frame) { job.UserAbort = frame == 10; };
        job.Print();
        EXPECT_EQ(job.Device.Frames, 10);
        EXPECT_EQ(job.Device.End, DocumentEnd::Aborted);
    }
    {
        SCOPED_TRACE("a loan on one page: the last page's ejection ends it");
        Job job;
        LoanRecord loan;
        loan.Years = 1;
        job.Print(loan);
        EXPECT_EQ(job.Device.Frames, 1);
        EXPECT_EQ(job.Device.End, DocumentEnd::Ended);
        EXPECT_EQ(job.Outcome.Pages, 1);
    }
    {
        SCOPED_TRACE("a document the printer cannot take is reported lost");
        Job job;
        job.Device.FailEnd = true;
        job.Print();
        EXPECT_EQ(job.Outcome.End, PrintEnd::Lost);
    }
}

TEST(PrintPage, AFaceThatIsNotInstalledIsNamedWithItsStandIn) {
    Job job;
    job.Device.MissingFace = "Garamond Old";
    LoanRecord loan;
    loan.Years = 1;
    loan.Font = "Garamond Old";
    job.Print(loan);
    EXPECT_EQ(job.Outcome.MissingFace, "Garamond Old");
    EXPECT_EQ(job.Outcome.SubstituteFace, "Fallback Sans");
    // The loan's face is asked for every time, and an empty one means the default face.
    for (const FontChoice& font : job.Device.Pages.front().Fonts) {
        EXPECT_EQ(font.Face, "Garamond Old");
    }
    Job plain;
    loan.Font = "";
    plain.Print(loan);
    EXPECT_EQ(plain.Outcome.MissingFace, "");
    EXPECT_EQ(plain.Device.Pages.front().Fonts.front().Face, "Arial");
}

} // namespace
} // namespace quorvane
