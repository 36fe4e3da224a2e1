#include "print/gui/PrinterWatcher.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quorvane {

PrinterWatcher::PrinterWatcher(Reader read, InstalledPrinters known, QObject* parent, int interval)
    : QObject(parent), m_read(std::move(read)), m_known(std::move(known)) {
    connect(&m_timer, &QTimer::timeout, this, &PrinterWatcher::ask);
    connect(&m_answer, &QFutureWatcherBase::finished, this, &PrinterWatcher::answered);
    m_timer.start(interval);
}

// A question still out is left to finish on its own: its answer goes nowhere.
PrinterWatcher::~PrinterWatcher() {
    m_answer.disconnect(this);
}

void PrinterWatcher::setPaused(bool paused) {
    if (paused) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        m_timer.start();
        ask();
    }
}

void PrinterWatcher::ask() {
    if (m_answer.isRunning()) {
        return;
    }
    m_answer.setFuture(QtConcurrent::run(m_read));
}

void PrinterWatcher::answered() {
    // An answer that comes in while paused is stale by the time the watcher resumes.
    if (!m_timer.isActive()) {
        return;
    }
    InstalledPrinters latest = m_answer.result();
    if (latest.Printers == m_known.Printers) {
        return;
    }
    m_known = std::move(latest);
    emit printersChanged(m_known);
}

} // namespace quorvane
