#include "input/gui/FileCommands.h"

#include "engine/FileReplace.h"
#include "engine/ParameterFile.h"
#include "engine/ProfileLocation.h"
#include "input/ExportWriter.h"
#include "resources/QuorvaStrings.h"
#include "shell/platform/FileChooser.h"
#include "shell/platform/FrameHost.h"
#include "shell/platform/MessageBox.h"

#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace quorvane {
namespace {

QString ProductName() {
    return QString::fromUtf8(QuorvaStringOrEmpty(QuorvaText::ProductName));
}

void ReportReadFailure(QWidget* owner, const QString& path, const std::string& problem) {
    MessageBox::Show(
        owner,
        QStringLiteral("Unable to Read\n %1\n\n%2").arg(path, QString::fromStdString(problem)),
        ProductName(), MbIconStop);
}

void ReportWriteFailure(QWidget* owner, const std::string& path, const std::string& reason) {
    MessageBox::Show(owner, QString::fromStdString(UnableToWrite(path, reason)), ProductName(),
                     MbIconStop);
}

// A file nobody may write is replaced only when the user says so; the writers then replace it.
bool MayReplace(QWidget* owner, const std::string& path) {
    if (!IsReadOnlyFile(path)) {
        return true;
    }
    return MessageBox::Show(owner,
                            QStringLiteral("The file\n %1\nis read-only. Replace it anyway?")
                                .arg(QString::fromStdString(path)),
                            QStringLiteral("File Is Read-Only"), MbYesNo | MbIconQuestion) == IdYes;
}

std::string WriteExport(LoanRecord& loan, const std::string& path) {
    return ExportSchedule(loan, path, ReadOnlyFiles::Replace);
}

} // namespace

FileCommands::FileCommands(LoanRecord& loan, FileChooser& chooser, FrameHost& frame)
    : m_loan(loan), m_chooser(chooser), m_frame(frame), m_exportWriter(WriteExport) {}

bool FileCommands::querySaveChanges(QWidget* owner) {
    if (!m_loan.Modified) {
        return true;
    }
    const QString current = QString::fromStdString(m_loan.CurrentFileName);
    const int answer =
        MessageBox::Show(owner, QStringLiteral("Save current changes to\n %1?").arg(current),
                         QStringLiteral("SAVE"), MbYesNoCancel | MbIconQuestion);
    if (answer == IdCancel) {
        return false;
    }
    if (answer == IdYes && !current.isEmpty()) {
        return writeParameters(owner);
    }
    // No (or nowhere to save) offers to save under another name, and goes on either way.
    saveAs(owner);
    return true;
}

bool FileCommands::writeParameters(QWidget* owner) {
    const std::string path = ResolveProfilePath(m_loan.CurrentFileName);
    if (!MayReplace(owner, path)) {
        return false;
    }
    const std::string error = SaveParameterFile(m_loan, ReadOnlyFiles::Replace);
    if (!error.empty()) {
        // A failed save keeps the changes marked and says so, so closing or opening another
        // file cannot lose them silently.
        ReportWriteFailure(owner, path, error);
        return false;
    }
    m_loan.Modified = false;
    if (m_loan.CurrentFileName != m_loan.SettingsFileName) {
        m_recent.add(ResolveProfilePath(m_loan.CurrentFileName));
    }
    return true;
}

void FileCommands::open(QWidget* owner) {
    FileRequest request;
    request.Mode = FileRequest::Kind::Open;
    request.Title = QStringLiteral("Open");
    request.Filter = DialogFilter(QuorvaText::ParameterFileFilter);
    request.HelpTopic = OpenHelpTopic;
    m_frame.showStatusText(QuorvaText::StatusOpen);
    const QString chosen = m_chooser.choose(owner, request);
    m_frame.showStatusText(QuorvaText::StatusBlank);
    if (!chosen.isEmpty()) {
        openFile(owner, chosen);
    }
}

bool FileCommands::openFile(QWidget* owner, const QString& path) {
    // A name that is not there (gone since it was listed, or mistyped on the command line) is
    // refused as an unreadable file or one that holds no loan is.
    const std::string previous = m_loan.CurrentFileName;
    m_loan.CurrentFileName = path.toStdString();
    const ParameterLoad load = LoadParameterFile(m_loan);
    if (load.Status != ProfileFile::LoadStatus::Loaded) {
        // The loan is unchanged, so it stays tied to the file it came from.
        m_loan.CurrentFileName = previous;
        ReportReadFailure(owner, path, load.Problem);
        return false;
    }
    if (load.Caption) {
        m_frame.frameWidget()->setWindowTitle(QString::fromStdString(*load.Caption));
    }
    m_recent.add(ResolveProfilePath(m_loan.CurrentFileName));
    return true;
}

void FileCommands::openRecent(QWidget* owner, std::size_t index) {
    const std::vector<std::string> entries = m_recent.entries();
    if (index >= entries.size()) {
        return;
    }
    const QString path = QString::fromStdString(entries[index]);
    if (!QFileInfo::exists(path)) {
        m_recent.remove(entries[index]);
        MessageBox::Show(owner,
                         QString::fromUtf8(QuorvaStringOrEmpty(QuorvaText::RecentFileGone))
                             .replace(QStringLiteral("%s"), path),
                         ProductName(), MbIconStop);
        return;
    }
    if (querySaveChanges(owner)) {
        openFile(owner, path);
    }
}

void FileCommands::saveAs(QWidget* owner) {
    chooseAndWrite(owner, Target::Parameters);
}

void FileCommands::setExportWriter(ExportWriter writer) {
    m_exportWriter = std::move(writer);
}

void FileCommands::exportAs(QWidget* owner) {
    if (canExport()) {
        chooseAndWrite(owner, Target::Export);
    }
}

void FileCommands::chooseAndWrite(QWidget* owner, Target target) {
    const bool exporting = target == Target::Export;
    FileRequest request;
    request.Mode = FileRequest::Kind::Save;
    request.Title = exporting ? QStringLiteral("Export As") : QStringLiteral("Save As");
    request.Filter =
        DialogFilter(exporting ? QuorvaText::ExportFileFilter : QuorvaText::ParameterFileFilter);
    request.DefaultSuffix = exporting ? QStringLiteral("wkt") : QStringLiteral("amt");
    request.HelpTopic = exporting ? ExportHelpTopic : SaveAsHelpTopic;
    m_frame.showStatusText(exporting ? QuorvaText::StatusExport : QuorvaText::StatusSaveAs);
    const QString chosen = m_chooser.choose(owner, request);
    m_frame.showStatusText(QuorvaText::StatusBlank);

    QString name;
    if (!CheckTargetFileName(owner, name, chosen, request.DefaultSuffix)) {
        return;
    }
    if (exporting) {
        // An export writes elsewhere and leaves the loan's own file name and Modified alone.
        // The writer's message already names the file ("Unable to Write\n %s") or says why
        // the loan has no schedule to write.
        if (!MayReplace(owner, name.toStdString())) {
            return;
        }
        const std::string error = m_exportWriter(m_loan, name.toStdString());
        if (!error.empty()) {
            MessageBox::Show(owner, QString::fromStdString(error), ProductName(), MbIconStop);
        }
        return;
    }
    const std::string previous = m_loan.CurrentFileName;
    m_loan.CurrentFileName = name.toStdString();
    if (!writeParameters(owner)) {
        // Nothing was written there, so the loan still belongs to its old file.
        m_loan.CurrentFileName = previous;
    }
}

bool FileCommands::CheckTargetFileName(QWidget* owner, QString& target, const QString& name,
                                       const QString& extension) {
    if (name.isEmpty()) {
        return false;
    }
    if (name.contains('*') || name.contains('?')) {
        MessageBox::Show(owner, QStringLiteral("Wildcards not allowed."), QString(), MbIconStop);
        return false;
    }
    const QString full = AddDefaultExtension(name, extension);
    if (QFileInfo::exists(full)) {
        const int answer = MessageBox::Show(
            owner, QStringLiteral("Replace existing file?\n %1").arg(full),
            QStringLiteral("File Already Exists In This Directory"), MbYesNo | MbIconQuestion);
        if (answer != IdYes) {
            return false;
        }
    }
    target = full;
    return true;
}

QString FileCommands::AddDefaultExtension(const QString& name, const QString& extension) {
    // Only the file's own name counts: a point in a folder name is not an extension.
    const QString fileName = name.mid(name.lastIndexOf('/') + 1);
    if (fileName.contains('.') || extension.isEmpty()) {
        return name;
    }
    return name + '.' + extension;
}

QString FileCommands::DialogFilter(int stringNumber) {
    const QString text = QString::fromUtf8(QuorvaStringOrEmpty(stringNumber));
    if (text.isEmpty()) {
        return {};
    }
    // The last character of the text separates descriptions and patterns.
    const QStringList parts = text.split(text.back(), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        // Qt reads the patterns from the parentheses of the description.
        filters << (description.contains('(')
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, pattern));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace quorvane
