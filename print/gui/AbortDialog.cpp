#include "print/gui/AbortDialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace quorvane {
namespace {

QLabel* CentredLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AbortDialog::AbortDialog(const QString& jobTitle, QWidget* owner)
    : QDialog(nullptr), m_abort(new QPushButton(QStringLiteral("&Abort"), this)) {
    setObjectName("AbortDlg");
    setWindowTitle(QStringLiteral("PRINT"));
    setModal(false);
    // A caption and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The three lines in their frame (101), the divider (102), and Abort (3) below.
    auto* frame = new QFrame(this);
    frame->setObjectName("101");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* lines = new QVBoxLayout(frame);
    lines->addWidget(CentredLine(QStringLiteral("Sending"), frame));
    QLabel* title = CentredLine(jobTitle, frame);
    title->setObjectName("462");
    lines->addWidget(title);
    lines->addWidget(CentredLine(QStringLiteral("to print spooler."), frame));

    auto* divider = new QFrame(this);
    divider->setObjectName("102");
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);

    m_abort->setObjectName(QString::number(AbortControl));
    m_abort->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    m_abort->setDefault(true);
    m_abort->setMinimumSize(63, 39);
    connect(m_abort, &QPushButton::clicked, this, &AbortDialog::abortRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(19, 19, 19, 12);
    layout->addWidget(frame);
    layout->addSpacing(12);
    layout->addWidget(divider);
    layout->addWidget(m_abort, 0, Qt::AlignHCenter);
    setFixedSize(std::max(217, sizeHint().width()), std::max(177, sizeHint().height()));
    if (owner) {
        // 20 dialog units from the owner's top left corner, and above it.
        move(owner->mapToGlobal(QPoint(35, 33)));
        winId();
        if (QWindow* ownerWindow = owner->window()->windowHandle()) {
            windowHandle()->setTransientParent(ownerWindow);
        }
    }
    m_abort->setFocus();
}

void AbortDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit abortRequested();
}

void AbortDialog::done(int) {
    // Escape (reject) and Enter (accept) stop the job; the window stays until the job is over.
    emit abortRequested();
}

} // namespace quorvane
