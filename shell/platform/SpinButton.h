// An up/down arrow pair with a range and a position, paired by its owner with a text field.
// Unlike a spin box it holds no text: the owner decides what the position means and reacts
// to positionChanged, which is sent only for changes the user makes.
//
// From the keyboard a paired spin is worked from its field: it stays out of the Tab order (one
// stop per value, where the focus shows), and Up and Down in the field step it, starting from
// the number the field holds. A spin without a field takes the focus itself and shows it.
#pragma once

#include <QWidget>

class QLineEdit;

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

    // Makes `field` the spin's keyboard side, as described above.
    void pairWith(QLineEdit& field);

    QSize sizeHint() const override;

  signals:
    void positionChanged(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stepBy(int steps);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    QLineEdit* m_field = nullptr;
};

} // namespace quorvane
