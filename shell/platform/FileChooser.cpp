/*
 * Runs a Qt file dialog modally for one FileRequest and returns the first selected path. The
 * request chooses open or save mode, and a nonzero help topic adds a Help button and an F1
 * shortcut that both call the stored callback.
 */
#include "shell/platform/FileChooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QShortcut>

#include <utility>

namespace quorvane {

QtFileChooser::QtFileChooser(std::function<void(int)> showHelp) : m_showHelp(std::move(showHelp)) {}

QString QtFileChooser::choose(QWidget* owner, const FileRequest& request) {
    QFileDialog dialog(owner, request.Title, QDir::currentPath());
    dialog.setObjectName("FILEOPEN");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The caller asks about replacing a file, so Qt's own question is turned off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(request.Filter);
    // Modal to the frame only, so the help window stays usable while the dialog is up.
    dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (request.Mode == FileRequest::Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile accepts only a file that is already there; AnyFile in save mode allows a
        // new name, and the default suffix is added when the typed name has none.
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.DefaultSuffix);
    }
    if (request.HelpTopic != 0 && m_showHelp) {
        const int topic = request.HelpTopic;
        const auto help = [this, topic] { m_showHelp(topic); };
        // Found only because the dialog is Qt's own; without a button box only the F1 shortcut is
        // added.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            buttons->addButton(QDialogButtonBox::Help);
            QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, help);
        }
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
        // WindowShortcut makes F1 work from any control of the dialog.
        f1->setContext(Qt::WindowShortcut);
        QObject::connect(f1, &QShortcut::activated, &dialog, help);
    }
    // Cancel, or an accept with nothing selected, gives the empty text callers take as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace quorvane
