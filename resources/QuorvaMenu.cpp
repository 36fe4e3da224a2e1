/*
 * Lays out the menu bar as six constant arrays of items, each a command number, a text with its &
 * mnemonic and an optional shortcut, with a zero command marking a separator. QuorvaMenu hands out
 * one table of popups whose spans point into those arrays, so the whole menu is fixed data that
 * lives for the program's run.
 */
#include "resources/QuorvaMenu.h"

#include "resources/QuorvaCommands.h"

namespace quorvane {
namespace {

// The shortcuts are those of every desktop program; each runs its item's command, and does
// nothing while the item is disabled.
constexpr MenuItem FileItems[] = {
    {CmdOpen, "&Open...", "Ctrl+O"},
    {CmdSave, "&Save...", "Ctrl+S"},
    {CmdSaveAs, "Save &As...", "Ctrl+Shift+S"},
    {0, nullptr},
    {CmdPrint, "&Print", "Ctrl+P"},
    {CmdPrintPreview, "Print Pre&view..."},
    {CmdPrintSetup, "Print Set&up..."},
    {0, nullptr},
    {CmdExport, "&Export...", "Ctrl+E"},
    {0, nullptr},
    {CmdExit, "E&xit", "Ctrl+Q"},
};
// Items without a third value keep Shortcut as nullptr, so neither of these has a key.
constexpr MenuItem EditItems[] = {{CmdEditVariables, "&Variables..."},
                                  {CmdParameters, "&Parameters..."}};
// Items show in array order, not command-number order: Balance Chart (3350) comes before Schedule
// (3150).
constexpr MenuItem ViewItems[] = {
    {CmdPaymentTable, "Payment &Table"},
    {CmdMortgageTable, "&Mortgage Table"},
    {CmdBalanceChart, "Balance C&hart"},
    {CmdSchedule, "&Schedule"},
    {CmdPcStatus, "&PC Status..."},
    {0, nullptr},
    {CmdToolBar, "Tool &Bar"},
    {CmdStatusBar, "Status Ba&r"},
};
// The first item starts the desktop's own calculator program, whichever is installed.
constexpr MenuItem AccessoryItems[] = {{CmdCalculator, "&Desktop Calculator"},
                                       {CmdCompanion, "&Quorvling\u00a9"}};
// Sits at index 4 of Popups, the WindowPopupPosition where the frame appends child windows from
// command 6250 on; moving this popup breaks that match.
constexpr MenuItem WindowItems[] = {{CmdTile, "&Tile"},
                                    {CmdCascade, "&Cascade"},
                                    {CmdArrangeIcons, "Arrange &Icons"},
                                    {CmdCloseAll, "Close &All"}};
// CmdHelpOnHelpIndex (5000) has no item in any popup.
constexpr MenuItem HelpItems[] = {{CmdHelpForHelp, "&Help for help"},
                                  {CmdHelpIndex, "Help &Index"},
                                  {0, nullptr},
                                  {CmdAbout, "&About..."}};

// Each span takes its length from its array, so adding an item to a popup needs no count changed
// here.
constexpr PopupEntry Popups[] = {
    {"&File", FileItems},     {"&Edit", EditItems},
    {"&View", ViewItems},     {"&Accessories", AccessoryItems},
    {"&Window", WindowItems}, {"&Help", HelpItems},
};

} // namespace

// The span refers to the static table itself, so it stays valid for as long as the program runs.
std::span<const PopupEntry> QuorvaMenu() {
    return Popups;
}

} // namespace quorvane
