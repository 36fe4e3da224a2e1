// The print queues of the CUPS server the program prints to, as Printer Setup lists them: each
// queue's name, its make and model, and its port (where it sends its jobs: the queue's device
// URI, or for a class or a queue the server only knows through the network, the queue's own
// URI); and which queue is the user's default. Read from libcups's list of destinations, the
// same list Qt's printer support reads. Safe to call from any thread: libcups keeps a
// connection for each thread.
#pragma once

#include "print/PrinterList.h"

#include <QString>

#include <vector>

namespace quorvane {

struct InstalledPrinters {
    std::vector<InstalledPrinter> Printers;
    QString DefaultQueue; // empty when there is none

    bool operator==(const InstalledPrinters&) const = default;
};

InstalledPrinters ReadInstalledPrinters();

} // namespace quorvane
