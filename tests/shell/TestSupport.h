// What the desktop tests share: answering modal message boxes, a file dialog that answers
// from a script, and a private configuration folder.
#pragma once

#include "shell/platform/FileChooser.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace quorvane::test {

// While it lives, answers each modal message box with the next answer of its list (the last
// one again once the list runs out) and keeps the boxes' texts and captions.
class BoxAnswerer final : public QObject {
  public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers);
    QStringList Texts;
    QStringList Captions;

  private:
    void answer();
    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

// A file dialog that records each request and answers with the next scripted path (empty
// for Cancel, also once the script runs out).
class ScriptedChooser final : public FileChooser {
  public:
    QString choose(QWidget* owner, const FileRequest& request) override;
    QStringList Answers;
    QList<FileRequest> Requests;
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
