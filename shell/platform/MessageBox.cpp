/*
 * Turns a style number into a modal QMessageBox and turns the button pressed back into one of the
 * Id answers. The upper four bits of the style choose the icon and the lower four choose the
 * buttons.
 */
#include "shell/platform/MessageBox.h"

#include <QMessageBox>

namespace quorvane {

int MessageBox::Show(QWidget* owner, const QString& text, const QString& caption, unsigned style) {
    QMessageBox box(owner);
    box.setObjectName("MessageBox");
    box.setText(text);
    // A box without a caption shows an empty title bar, as the callers asked for.
    box.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    // MbYesNo | MbIconQuestion is 0x24: 0x24 & 0xF0 is 0x20, the question icon, and 0x24 & 0x0F is
    // 0x04, Yes and No. Icon bits that match no case give no icon.
    switch (style & 0xF0) {
    case MbIconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case MbIconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case MbIconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    default:
        break;
    }
    // Any other button value, MbOk included, gives a single OK button.
    switch (style & 0x0F) {
    case MbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IdYes;
    case QMessageBox::No:
        return IdNo;
    case QMessageBox::Cancel:
        return IdCancel;
    default:
        // Reached for OK and for any result that is not one of the three buttons; a Yes/No/Cancel
        // box counts that result as Cancel.
        return (style & 0x0F) == MbYesNoCancel ? IdCancel : IdOk;
    }
}

} // namespace quorvane
