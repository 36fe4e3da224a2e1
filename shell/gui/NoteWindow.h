// The note "ropopup": a white note with a red frame, a blue title and black text over a
// checkerboard shadow, which closes at the next key or mouse button anywhere on the screen.
// That key or click does nothing else. The note changes nothing; whoever shows it decides
// what it says.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace quorvane {

class NoteWindow final : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize NoteSize{400, 130};
    // The strip along the right and bottom edges that the shadow takes.
    static constexpr int ShadowWidth = 12;

    // Shows a note with the string-table texts `titleId` and `textId`, centred on the client
    // area of `frame` (the area below its menu bar). The note deletes itself when it closes.
    static NoteWindow* Show(QWidget* frame, int titleId, int textId);

    NoteWindow(QString title, QString text, QWidget* owner);

    QString title() const { return m_title; }
    QString text() const { return m_text; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString m_title;
    QString m_text;
    // What lay on the screen where the note shows, so the shadow can darken it.
    QPixmap m_behind;
    int m_charWidth;
    int m_lineHeight;
};

} // namespace quorvane
