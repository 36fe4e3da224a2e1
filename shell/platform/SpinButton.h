// An up/down arrow pair with a range and a position, paired by its owner with a text field.
// Unlike a spin box it holds no text: the owner decides what the position means and reacts
// to positionChanged, which is sent only for changes the user makes.
#pragma once

#include <QWidget>

namespace quorvane {

class SpinButton final : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButton(QWidget* parent = nullptr);

    // The range may be given either way round; the position is kept inside it.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setPosition(int position);
    int position() const { return m_position; }

    // One step up or down, as the arrows and the Up and Down keys do.
    void stepUp();
    void stepDown();

    QSize sizeHint() const override;

  signals:
    void positionChanged(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void stepBy(int steps);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};

} // namespace quorvane
