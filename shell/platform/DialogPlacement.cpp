/*
 * Computes dialog corners from the centre of the frame's client area mapped to screen coordinates.
 */
#include "shell/platform/DialogPlacement.h"

#include <QMainWindow>
#include <QPoint>
#include <QWidget>

namespace quorvane {

const QWidget& FrameClientArea(const QWidget& frame) {
    if (const auto* main = qobject_cast<const QMainWindow*>(&frame);
        main && main->centralWidget()) {
        return *main->centralWidget();
    }
    return frame;
}

QPoint CentredCorner(QSize size, const QWidget& frameClient, int extraY) {
    const QPoint centre =
        frameClient.mapToGlobal(QPoint(frameClient.width() / 2, frameClient.height() / 2));
    // A client centre of (400, 300) and a 201×100 window give (300, 250), 201/2 truncating to 100;
    // extraY 20 gives (300, 270).
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2 + extraY};
}

void CenterDialog(QWidget& dialog, const QWidget& frameClient, int extraY) {
    // frameGeometry includes the title bar, which move also positions for a top-level window, so
    // the whole window is centred.
    dialog.move(CentredCorner(dialog.frameGeometry().size(), frameClient, extraY));
}

} // namespace quorvane
