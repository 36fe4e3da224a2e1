#include "print/gui/QueuePaperSources.h"

#include <QDir>
#include <QFile>

#include <cups/cups.h>
// The PPD interface is marked deprecated in favour of IPP's media-source names, but a queue's
// trays are still described by its PPD, and a job names its tray with the PPD's choice.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

#include <array>

namespace quorvane {

QList<QueuePaperSource> QueuePaperSources(const QString& queue) {
    std::array<char, 1024> path{};
    time_t modified = 0;
    if (cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), &modified, path.data(),
                    path.size()) != HTTP_STATUS_OK) {
        return {};
    }
    QList<QueuePaperSource> sources;
    if (ppd_file_t* ppd = ppdOpenFile(path.data())) {
        const bool latin1 = qstrcmp(ppd->lang_encoding, "ISOLatin1") == 0;
        if (const ppd_option_t* slot = ppdFindOption(ppd, "InputSlot")) {
            for (int i = 0; i < slot->num_choices; ++i) {
                const ppd_choice_t& choice = slot->choices[i];
                sources.append({QByteArray(choice.choice), latin1
                                                               ? QString::fromLatin1(choice.text)
                                                               : QString::fromUtf8(choice.text)});
            }
        }
        ppdClose(ppd);
    }
    // cupsGetPPD3 made a temporary file (or a link to the server's PPD) for us to remove.
    const QString copy = QString::fromLocal8Bit(path.data());
    if (copy.startsWith(QDir::tempPath() + '/')) {
        QFile::remove(copy);
    }
    return sources;
}

} // namespace quorvane

#pragma GCC diagnostic pop
