/*
 * Makes one move per dialog: its outer frame, title bar included, is centred on the frame's client
 * area in global coordinates.
 */
#include "shell/gui/DialogPlacement.h"

#include <QPoint>
#include <QWidget>

namespace quorvane {

void CenterDialog(QWidget& dialog, const QWidget& frameClient, int extraY) {
    const QPoint centre =
        frameClient.mapToGlobal(QPoint(frameClient.width() / 2, frameClient.height() / 2));
    const QSize size = dialog.frameGeometry().size();
    // A 300 by 200 dialog over a centre at (500, 400) goes to (350, 300).
    dialog.move(centre.x() - size.width() / 2, centre.y() - size.height() / 2 + extraY);
}

} // namespace quorvane
