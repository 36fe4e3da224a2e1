/*
 * Implements the shared test helpers: a timer-driven message-box answerer, a chooser that pops
 * scripted paths, an MDI test frame, and an XDG_CONFIG_HOME swap scoped to a temporary folder.
 */
#include "tests/shell/TestSupport.h"

#include "shell/platform/DialogPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>

namespace quorvane::test {

BoxAnswerer::BoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers)) {
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
    // Polls every 20 ms, so a box shown inside its own modal loop still gets answered while the
    // code that opened it waits.
    m_timer.start(20);
}

void BoxAnswerer::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    Texts << box->text();
    Captions << box->windowTitle();
    Icons << box->icon();
    const QMessageBox::StandardButton wanted =
        m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.value(0, QMessageBox::Ok);
    QAbstractButton* button = box->button(wanted);
    if (!button) {
        // Falls back to the box's first button when the wanted one is absent.
        button = box->buttons().value(0);
    }
    button->click();
}

QString ScriptedChooser::choose(QWidget*, const FileRequest& request) {
    Requests << request;
    return Answers.isEmpty() ? QString() : Answers.takeFirst();
}

TestFrame::TestFrame() {
    setCentralWidget(new QMdiArea);
}

QMdiArea* TestFrame::mdiArea() const {
    return static_cast<QMdiArea*>(centralWidget());
}

void TestFrame::centerDialog(QWidget& dialog) {
    CenterDialog(dialog, *centralWidget());
}

PrivateConfig::PrivateConfig() : m_previous(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
}

PrivateConfig::~PrivateConfig() {
    qputenv("XDG_CONFIG_HOME", m_previous);
}

} // namespace quorvane::test
