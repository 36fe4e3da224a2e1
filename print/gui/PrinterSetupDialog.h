// Printer setup ("PRINTERSETUP"), File > Print Setup: the print queues of the CUPS server, one
// line "name on port" each with the device string "name=driver,port" behind it, sorted, opened
// at the printer chosen earlier in this session, else the default printer, else the first line.
// OK (or a double click on a line) makes the selected queue the printer of every later print
// job, with the loan's printer settings; Setup opens that queue's page setup for the loan's
// settings, Fonts the choice of the printouts' face. With no queue at all the user is told so
// and the dialog closes as cancelled. While it is open the list follows the server: queues
// added or deleted meanwhile appear or go, and a selected queue that is still there stays
// selected.
#pragma once

#include "print/PrinterList.h"
#include "print/gui/InstalledPrinters.h"
#include "shell/platform/FrameDialog.h"

#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

namespace quorvane {

class PrintJobs;
class PrinterWatcher;
struct LoanRecord;

class PrinterSetupDialog final : public FrameDialog {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 11000;
    // Reads the installed printers (on a worker thread too, for the watcher).
    using Reader = std::function<InstalledPrinters()>;

    // The CUPS server's printers unless tests hand in their own reader.
    PrinterSetupDialog(LoanRecord& loan, PrintJobs& jobs, FrameHost& frame, Reader read = {},
                       int watchInterval = 0);
    ~PrinterSetupDialog() override;

    // Without printers the user is told so, and the dialog ends cancelled without showing.
    int exec() override;

    QListWidget* printerList() const { return m_list; }
    // The device string of the current line; empty when there is none.
    QString selectedDevice() const;

  private:
    void fill(const InstalledPrinters& installed);
    void selectCurrentPrinter(const QString& defaultQueue);
    void printersChanged(const InstalledPrinters& installed);
    void reportNoPrinters();
    void choose();
    void setup();
    void fonts();
    void restoreButtons();
    const PrinterLine* selectedLine() const;

    LoanRecord& m_loan;
    PrintJobs& m_jobs;
    std::vector<PrinterLine> m_lines;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_setup;
    PrinterWatcher* m_watcher = nullptr;
};

// Runs the dialog modally over the frame.
void RunPrinterSetup(LoanRecord& loan, PrintJobs& jobs, FrameHost& frame);

} // namespace quorvane
