// The main program's command numbers, as the menu, the tool bar and the frame's command table
// know them. The numbers are also the help topics of the menu items.
#pragma once

namespace quorvane {

enum QuorvaCommand : int {
    CmdOpen = 1050,
    CmdSave = 1100,
    CmdSaveAs = 1150,
    CmdPrint = 1200,
    CmdPrintSetup = 1250,
    CmdExport = 1300,
    CmdExit = 1350,
    // Shows the printout as it will print; the menu item follows Print.
    CmdPrintPreview = 1450,
    CmdEditVariables = 2050,
    CmdParameters = 2100,
    CmdPaymentTable = 3050,
    CmdMortgageTable = 3100,
    CmdSchedule = 3150,
    CmdPcStatus = 3200,
    CmdToolBar = 3250,
    CmdStatusBar = 3300,
    CmdBalanceChart = 3350,
    CmdCalculator = 4050,
    CmdCompanion = 4100,
    CmdHelpOnHelpIndex = 5000,
    CmdHelpForHelp = 5050,
    CmdHelpIndex = 5100,
    CmdAbout = 5150,
    CmdTile = 6050,
    CmdCascade = 6100,
    CmdArrangeIcons = 6150,
    CmdCloseAll = 6200,
};

} // namespace quorvane
