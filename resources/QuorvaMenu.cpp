#include "resources/QuorvaMenu.h"

namespace quorvane {
namespace {

constexpr MenuItem FileItems[] = {
    {1050, "&Open..."}, {1100, "&Save..."},        {1150, "Save &As..."}, {0, nullptr},
    {1200, "&Print"},   {1250, "Print Set&up..."}, {0, nullptr},          {1300, "&Export..."},
    {0, nullptr},       {1350, "E&xit"},
};
constexpr MenuItem EditItems[] = {{2050, "&Variables..."}, {2100, "&Parameters..."}};
constexpr MenuItem ViewItems[] = {
    {3050, "Payment &Table"},
    {3100, "&Mortgage Table"},
    {3150, "&Schedule"},
    {3200, "&PC Status..."},
    {0, nullptr},
    {3250, "Tool &Bar"},
    {3300, "Status Ba&r"},
};
// The first item starts the desktop's own calculator program, whichever is installed.
constexpr MenuItem AccessoryItems[] = {{4050, "&Desktop Calculator"}, {4100, "&Quorvling\u00a9"}};
constexpr MenuItem WindowItems[] = {
    {6050, "&Tile"}, {6100, "&Cascade"}, {6150, "Arrange &Icons"}, {6200, "Close &All"}};
constexpr MenuItem HelpItems[] = {
    {5050, "&Help for help"}, {5100, "Help &Index"}, {0, nullptr}, {5150, "&About..."}};

constexpr PopupEntry Popups[] = {
    {"&File", FileItems},     {"&Edit", EditItems},
    {"&View", ViewItems},     {"&Accessories", AccessoryItems},
    {"&Window", WindowItems}, {"&Help", HelpItems},
};

} // namespace

std::span<const PopupEntry> QuorvaMenu() {
    return Popups;
}

} // namespace quorvane
