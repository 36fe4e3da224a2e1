// The strip along the frame's bottom edge: 25 pixels high, a text at x 13 and the "F1=Help"
// caption on its picture at the right end. It shows texts it is given; when to show which
// text is the frame's business.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace quorvane {

class StatusLine final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Height = 25;

    explicit StatusLine(QWidget* parent = nullptr);

    // Shows string `number` of the string table; a number without a string clears the line.
    void showStatusText(int number);
    QString text() const;
    QLabel* textLabel() const { return m_text; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* m_text;
    QPixmap m_statLine;
    QPixmap m_helpLine;
};

} // namespace quorvane
