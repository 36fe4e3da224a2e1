// A push button drawn from pictures: one for the normal state, one while pressed and one while
// it has the focus, as the dialogs' picture buttons are numbered (n + 1000, n + 3000,
// n + 5000). A picture-only button shows its normal picture and takes no input. It does not
// know what it starts; its owner connects clicked().
#pragma once

#include <QAbstractButton>
#include <QString>

class QSvgRenderer;

namespace quorvane {

class PictureButton final : public QAbstractButton {
    Q_OBJECT
  public:
    // The pictures are SVG files (usually resources); an empty or unreadable pressed or focused
    // picture falls back to the normal one, and a missing normal picture draws the button's
    // text in a plain frame, so a lost file never leaves a blank hole.
    explicit PictureButton(const QString& normal, const QString& pressed = {},
                           const QString& focused = {}, QWidget* parent = nullptr);
    ~PictureButton() override;

    // A picture that shows and does not act.
    void setPictureOnly(bool on);
    bool isPictureOnly() const { return m_pictureOnly; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer* pictureFor() const;

    QSvgRenderer* m_normal;
    QSvgRenderer* m_pressed;
    QSvgRenderer* m_focused;
    bool m_pictureOnly = false;
};

} // namespace quorvane
