// Watches the print server's queues while Printer Setup is open. CUPS tells a program of added
// and deleted queues only through subscriptions it must poll as well, so the watcher simply asks
// for the list every `interval` milliseconds, on a worker thread so that a slow or unreachable
// server never stalls the dialog, and says when the queues differ from those it knows.
#pragma once

#include "print/gui/InstalledPrinters.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

namespace quorvane {

class PrinterWatcher final : public QObject {
    Q_OBJECT
  public:
    // Reads the installed printers; called on a worker thread.
    using Reader = std::function<InstalledPrinters()>;
    static constexpr int Interval = 2000;

    PrinterWatcher(Reader read, InstalledPrinters known, QObject* parent = nullptr,
                   int interval = Interval);
    ~PrinterWatcher() override;

    // Stops asking while another dialog is in front; resuming asks at once.
    void setPaused(bool paused);

  signals:
    // The queues are not those of the last list (their default aside).
    void printersChanged(const quorvane::InstalledPrinters& printers);

  private:
    void ask();
    void answered();

    Reader m_read;
    InstalledPrinters m_known;
    QTimer m_timer;
    QFutureWatcher<InstalledPrinters> m_answer;
};

} // namespace quorvane
