// The File menu's work on the one loan: the unsaved-changes question, Open, Save, Save As and
// Export As with their file dialogs, the checks of a name about to be written, and the list of
// recent files. The frame
// decides when these run, and shows their status texts and the caption of an opened file; the
// parameter-file format is the engine's and the export format the export writer's.
#pragma once

#include "engine/LoanRecord.h"
#include "input/RecentFiles.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace quorvane {

class FileChooser;
class FrameHost;

class FileCommands final {
  public:
    // The help pages of the three file dialogs.
    static constexpr int OpenHelpTopic = 12000;
    static constexpr int SaveAsHelpTopic = 13000;
    static constexpr int ExportHelpTopic = 20000;

    // Writes the loan's schedule to `path`; returns an empty text or what went wrong.
    using ExportWriter = std::function<std::string(LoanRecord& loan, const std::string& path)>;

    FileCommands(LoanRecord& loan, FileChooser& chooser, FrameHost& frame);

    // Asks whether unsaved changes are saved first. True when the caller may go on: nothing
    // was changed, the loan was saved, or the user answered No (which offers Save As, and goes
    // on whatever the user does there). False for Cancel, and when saving failed: the user
    // has been told and the changes are kept.
    bool querySaveChanges(QWidget* owner);

    void open(QWidget* owner);
    // Opens the loan file `path` as Open does once a file is chosen (no question first). A file
    // that is not there or cannot be read is reported and the loan stays as it was. True when
    // the file was opened.
    bool openFile(QWidget* owner, const QString& path);
    // Entry `index` of the recent files: one that has gone away is taken off the list with a
    // message; otherwise the unsaved-changes question, then the file is opened as Open does.
    void openRecent(QWidget* owner, std::size_t index);
    void save(QWidget* owner) { querySaveChanges(owner); }
    void saveAs(QWidget* owner);

    // The loan files opened and saved last; every open and every save of a loan file (not the
    // settings file) puts its file first.
    RecentFiles& recentFiles() { return m_recent; }

    // Export writes the schedule file; tests hand in a writer of their own. The writer is
    // called once the user has agreed to replace a read-only file, so it replaces one.
    void setExportWriter(ExportWriter writer);
    bool canExport() const { return static_cast<bool>(m_exportWriter); }
    void exportAs(QWidget* owner);

    // Accepts `name` as the file to write: refuses an empty name and wildcards, adds
    // `extension` to a file name without a point, and asks before replacing a file. On
    // acceptance the final name is put into `target`.
    static bool CheckTargetFileName(QWidget* owner, QString& target, const QString& name,
                                    const QString& extension);
    // `name` with a point and `extension` appended when its file name part has no point.
    static QString AddDefaultExtension(const QString& name, const QString& extension);
    // A filter string of the table ("description|pattern|...") in the form a file dialog takes.
    static QString DialogFilter(int stringNumber);

  private:
    enum class Target { Parameters, Export };
    void chooseAndWrite(QWidget* owner, Target target);
    bool writeParameters(QWidget* owner);
    LoanRecord& m_loan;
    FileChooser& m_chooser;
    FrameHost& m_frame;
    ExportWriter m_exportWriter;
    RecentFiles m_recent;
};

} // namespace quorvane
