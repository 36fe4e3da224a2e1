// What the desktop tests share: answering modal message boxes, a file dialog that answers
// from a script, a private configuration folder, and a frame for feature windows to live in.
#pragma once

#include "shell/platform/FileChooser.h"
#include "shell/platform/FrameHost.h"

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

class QMdiArea;

namespace quorvane::test {

// While it lives, answers each modal message box with the next answer of its list (the last
// one again once the list runs out) and keeps the boxes' texts and captions.
class BoxAnswerer final : public QObject {
  public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers);
    QStringList Texts;
    QStringList Captions;
    QList<QMessageBox::Icon> Icons;

  private:
    void answer();
    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

// The child of `parent` whose objectName is `name` (a control's number), or nullptr.
template <class T> T* Find(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromUtf8(name));
}

// A file dialog that records each request and answers with the next scripted path (empty
// for Cancel, also once the script runs out).
class ScriptedChooser final : public FileChooser {
  public:
    QString choose(QWidget* owner, const FileRequest& request) override;
    QStringList Answers;
    QList<FileRequest> Requests;
};

// The frame around the feature windows under test: a main window whose client area is an MDI
// area, which centres dialogs as the program's frame does and records everything else the
// windows ask of it.
class TestFrame final : public QMainWindow, public FrameHost {
  public:
    TestFrame();
    QMdiArea* mdiArea() const;

    QWidget* frameWidget() override { return this; }
    void showStatusText(int number) override { Statuses << number; }
    void showHelpTopic(int topic) override { Topics << topic; }
    void centerDialog(QWidget& dialog) override;
    void showNote(int, int) override { ++Notes; }
    void scheduleWindowClosed(const QWidget* window) override { ClosedSchedules << window; }

    QList<int> Statuses;
    QList<int> Topics;
    int Notes = 0;
    QList<const QWidget*> ClosedSchedules;
};

// A fresh configuration folder, set as XDG_CONFIG_HOME for as long as it lives.
class PrivateConfig final {
  public:
    PrivateConfig();
    ~PrivateConfig();
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString settingsFile() const { return m_dir.filePath("quorvane/QUORVA.INI"); }

  private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

} // namespace quorvane::test
