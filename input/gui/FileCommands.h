// The File menu's work on the one loan: the unsaved-changes question, Open, Save, Save As and
// Export As with their file dialogs, and the checks of a name about to be written. The frame
// decides when these run, and shows their status texts and the caption of an opened file; the
// parameter-file format is the engine's and the export format the export writer's.
#pragma once

#include "engine/LoanRecord.h"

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
    void save(QWidget* owner) { querySaveChanges(owner); }
    void saveAs(QWidget* owner);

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
};

} // namespace quorvane
