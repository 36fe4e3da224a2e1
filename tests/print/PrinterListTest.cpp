#include "print/PrinterList.h"
#include "print/DeviceString.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(DeviceString, ReadsBothFormsAndStopsAtTheEnd) {
    const struct {
        const char* Text;
        DeviceParts Parts;
    } cases[] = {
        {"Laser=HP LaserJet 4,usb://HP/LaserJet%204",
         {"Laser", "HP LaserJet 4", "usb://HP/LaserJet%204"}},
        // The older form separates the name with a comma as well.
        {"Laser,HP LaserJet 4,LPT1:", {"Laser", "HP LaserJet 4", "LPT1:"}},
        // The port runs to the end: commas and equals signs in it belong to it.
        {"Office=,ipp://host/printers/office?waitjob=false,x",
         {"Office", "", "ipp://host/printers/office?waitjob=false,x"}},
        // Parts a text lacks are empty.
        {"Laser=HP", {"Laser", "HP", ""}},
        {"Laser", {"Laser", "", ""}},
        {"", {"", "", ""}},
    };
    for (const auto& each : cases) {
        const DeviceParts parts = ParseDeviceString(each.Text);
        EXPECT_EQ(parts.Name, each.Parts.Name) << each.Text;
        EXPECT_EQ(parts.Driver, each.Parts.Driver) << each.Text;
        EXPECT_EQ(parts.Port, each.Parts.Port) << each.Text;
    }
    EXPECT_EQ(DeviceString({"Laser", "HP LaserJet 4", "usb://HP"}), "Laser=HP LaserJet 4,usb://HP");
}

TEST(DeviceString, SamePrinterByNameAndPortNotDriver) {
    EXPECT_TRUE(SamePrinter("Laser=HP LaserJet 4,usb://HP", "LASER=Another driver,USB://hp"));
    EXPECT_TRUE(SamePrinter("Laser,HP,lpd://host/q", "Laser=,lpd://host/q"));
    EXPECT_FALSE(SamePrinter("Laser=HP,usb://HP", "Laser=HP,usb://HP2"));
    EXPECT_FALSE(SamePrinter("Laser=HP,usb://HP", "Laser2=HP,usb://HP"));
}

std::vector<InstalledPrinter> Printers() {
    return {
        {"pdf", "Generic CUPS-PDF Printer (w/ options)", "cups-pdf:/"},
        {"Office", "HP LaserJet 1020, hpcups 3.22.10", "usb://HP/LaserJet%201020?serial=1"},
        {"draft", "Local Raw Printer", "socket://10.0.0.9"},
    };
}

TEST(PrinterLines, OneSortedLineForEachQueueWithItsDeviceString) {
    const std::vector<PrinterLine> lines = PrinterLines(Printers());
    ASSERT_EQ(lines.size(), 3u);
    // Sorted by what the user sees, letter case aside.
    EXPECT_EQ(lines[0].Shown, "draft on socket://10.0.0.9");
    EXPECT_EQ(lines[1].Shown, "Office on usb://HP/LaserJet%201020?serial=1");
    EXPECT_EQ(lines[2].Shown, "pdf on cups-pdf:/");
    EXPECT_EQ(lines[0].Device, "draft=Local Raw Printer,socket://10.0.0.9");
    // The driver's version after the make and model's comma would end the driver part early.
    EXPECT_EQ(lines[1].Device, "Office=HP LaserJet 1020,usb://HP/LaserJet%201020?serial=1");
    EXPECT_EQ(ParseDeviceString(lines[1].Device).Port, "usb://HP/LaserJet%201020?serial=1");
    EXPECT_EQ(lines[2].Queue, "pdf");
    EXPECT_TRUE(PrinterLines({}).empty());
}

TEST(PrinterLines, OpensAtTheCurrentPrinterElseTheFirstLine) {
    const std::vector<PrinterLine> lines = PrinterLines(Printers());
    const struct {
        std::string Current;
        std::size_t Line;
    } cases[] = {
        {DeviceOfQueue(lines, "pdf"), 2},
        {DeviceOfQueue(lines, "Office"), 1},
        // Name and port decide, in any letter case; the driver does not.
        {"OFFICE=Some other driver,usb://hp/laserjet%201020?serial=1", 1},
        {"pdf,,cups-pdf:/", 2},
        // The same name on another port, a queue that is gone, none at all: the first line.
        {"pdf=Generic CUPS-PDF Printer (w/ options),cups-pdf:/other", 0},
        {"gone=,ipp://gone", 0},
        {DeviceOfQueue(lines, "gone"), 0},
        {"", 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(CurrentLine(lines, each.Current), each.Line) << each.Current;
    }
    EXPECT_EQ(DeviceOfQueue(lines, "gone"), "");
    EXPECT_EQ(CurrentLine({}, "pdf=,x"), 0u);
}

} // namespace
} // namespace quorvane
