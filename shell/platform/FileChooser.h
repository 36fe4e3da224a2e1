// The file dialog of the file commands: asks for one file to open or one name to write, with
// a title, a filter, a default extension and a help topic. It checks nothing about the name
// it returns; the file commands do.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quorvane {

struct FileRequest {
    enum class Kind { Open, Save };
    Kind Mode = Kind::Open;
    QString Title;
    // In Qt's form, e.g. "Data Files(*.AMT)".
    QString Filter;
    // Without the point; empty for none.
    QString DefaultSuffix;
    int HelpTopic = 0;
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString choose(QWidget* owner, const FileRequest& request) = 0;
};

// Qt's own file dialog (not the desktop's, so its Help button and F1 work the same everywhere).
// The dialog starts with no name filled in, in the current folder, accepts names of files
// that do not exist yet when saving, and leaves the replace question to the caller.
class QtFileChooser final : public FileChooser {
  public:
    explicit QtFileChooser(std::function<void(int topic)> showHelp);
    QString choose(QWidget* owner, const FileRequest& request) override;

  private:
    std::function<void(int)> m_showHelp;
};

} // namespace quorvane
