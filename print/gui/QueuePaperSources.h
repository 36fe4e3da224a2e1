// The paper sources a CUPS queue offers, read from its PPD's "InputSlot" option: each tray's
// choice (the value a job's "InputSlot" option takes) and the printer's own name for it. A
// queue without a PPD (a raw queue) or without the option has only its usual tray, and the
// list is empty.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvane {

struct QueuePaperSource {
    QByteArray Choice; // "Lower", "Manual", ...
    QString Text;      // "Lower Tray", "Manual Feed", ...
};

QList<QueuePaperSource> QueuePaperSources(const QString& queue);

} // namespace quorvane
