#include "shell/gui/ToolBar.h"

#include "resources/QuorvaCommands.h"
#include "shell/gui/FrameWindow.h"
#include "shell/platform/PictureButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace quorvane {
namespace {

constexpr int CaptionControl = 303;
constexpr int ButtonTop = 2;
// The sunken frame around the caption: x 5 and 82 wide in dialog units, as high as a button.
constexpr int CaptionFrameX = 5;
constexpr int CaptionFrameWidth = 82;

QString Picture(int number) {
    return QStringLiteral(":/pictures/toolbar/%1.svg").arg(number);
}

// "Save &As..." becomes "Save As": the button's tool tip and accessible name.
QString PlainText(QString menuText) {
    menuText.remove(QLatin1Char('&'));
    if (menuText.endsWith(QStringLiteral("..."))) {
        menuText.chop(3);
    }
    return menuText;
}

} // namespace

ToolBar::ToolBar(FrameWindow& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame),
      m_caption(new PictureButton(Picture(CaptionControl + 1000), {}, {}, this)) {
    setObjectName("RIBBON");
    setFixedHeight(Height);
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_captionFrame = QRect(PixelsFromDialogUnits(CaptionFrameX), ButtonTop,
                           PixelsFromDialogUnits(CaptionFrameWidth), ButtonSize.height());
    m_caption->setObjectName(QString::number(CaptionControl));
    m_caption->setPictureOnly(true);
    m_caption->setAccessibleName(QStringLiteral("Quorvane"));
    m_caption->setGeometry(
        QRect(QPoint(), CaptionSize)
            .translated(m_captionFrame.center() - QRect(QPoint(), CaptionSize).center()));

    for (const Button& entry : Buttons) {
        auto* button =
            new PictureButton(Picture(entry.Control + 1000), Picture(entry.Control + 3000),
                              Picture(entry.Control + 5000), this);
        button->setObjectName(QString::number(entry.Control));
        button->setGeometry(QRect(QPoint(PixelsFromDialogUnits(entry.X), ButtonTop), ButtonSize));
        // As in a dialog, a click gives the button the focus (and its focused look), but Tab
        // from the windows below never lands on the bar.
        button->setFocusPolicy(Qt::ClickFocus);

        QAction* action = frame.commandAction(entry.Command);
        if (!action) {
            button->setEnabled(false);
            continue;
        }
        button->setToolTip(PlainText(action->text()));
        button->setAccessibleName(button->toolTip());
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        // Triggering the menu item's own action runs the command exactly as choosing the item.
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    }
}

PictureButton* ToolBar::button(int control) const {
    return findChild<PictureButton*>(QString::number(control), Qt::FindDirectChildrenOnly);
}

bool ToolBar::event(QEvent* event) {
    // F1 on the bar is the bar's own: claim it before the frame's F1 shortcut sees it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ToolBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        m_frame.runCommand(CmdHelpIndex);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolBar::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void ToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    // The same steel grey as the status line, so the two bars frame the windows alike.
    QLinearGradient face(0, 0, 0, r.height());
    face.setColorAt(0, QColor(0xf0, 0xf0, 0xf0));
    face.setColorAt(1, QColor(0xc8, 0xc8, 0xc8));
    painter.fillRect(r, face);

    // The caption's frame is sunken: dark above and left, light below and right.
    const QRect shade = m_captionFrame.adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(shade.topLeft(), shade.topRight());
    painter.drawLine(shade.topLeft(), shade.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(shade.bottomLeft(), shade.bottomRight());
    painter.drawLine(shade.topRight(), shade.bottomRight());

    painter.fillRect(0, r.height() - 2, r.width(), 2, Qt::black);
}

ToolBar* InstallToolBar(FrameWindow& frame) {
    auto* toolBar = new ToolBar(frame);
    frame.setToolBar(toolBar);
    return toolBar;
}

} // namespace quorvane
