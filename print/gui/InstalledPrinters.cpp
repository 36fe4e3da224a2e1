#include "print/gui/InstalledPrinters.h"

#include <QUrl>

#include <cups/cups.h>

namespace quorvane {
namespace {

std::string Option(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// A device URI may carry a user name and password (smb://user:secret@host/queue); the list
// shows neither.
std::string WithoutUserInfo(const std::string& uri) {
    QUrl url(QString::fromStdString(uri));
    if (!url.isValid() || url.userInfo().isEmpty()) {
        return uri;
    }
    url.setUserInfo(QString());
    return url.toString().toStdString();
}

std::string PortOf(const cups_dest_t& dest) {
    std::string port = Option(dest, "device-uri");
    if (port.empty()) {
        port = Option(dest, "printer-uri-supported");
    }
    return WithoutUserInfo(port);
}

} // namespace

InstalledPrinters ReadInstalledPrinters() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    InstalledPrinters installed;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        // An instance is a set of the user's options for a queue, not another printer; the
        // queue is listed once, and is the default when one of its instances is.
        if (dest.is_default) {
            installed.DefaultQueue = QString::fromUtf8(dest.name);
        }
        if (dest.instance) {
            continue;
        }
        installed.Printers.push_back(
            {dest.name, Option(dest, "printer-make-and-model"), PortOf(dest)});
    }
    cupsFreeDests(count, dests);
    return installed;
}

} // namespace quorvane
