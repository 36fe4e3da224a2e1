// The field checks a dialog makes as the user leaves a field, for the loan dialogs and the
// calculator alike. A watched field is checked once the focus has moved from it to another
// control of the same window, after that move is complete. Nothing is checked when the focus
// goes to another window (the error box among them) or a menu, nor when it goes to one of the
// window's passing buttons: OK (the calculator's Figure), which checks every field itself,
// Cancel, which throws the values away, and Help. A refused field is reported with a beep and
// an "Error" box, and gets the focus back without the field the focus leaves then being
// checked, so one mistake brings up one box.
#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <map>

class QWidget;

namespace quorvane {

class FocusLossChecks final : public QObject {
    Q_OBJECT
  public:
    // Checks for the fields of `window`, as its child.
    explicit FocusLossChecks(QWidget& window);

    // Runs `check` whenever the focus leaves `field` as described above.
    void watch(QWidget* field, std::function<void()> check);
    void setPassingButtons(QWidget* ok, QWidget* cancel, QWidget* help);

    // Beep, `message` in an "Error" box owned by the window that has the focus, then the
    // focus back to `field` (when there is one) once the box is gone.
    void reportError(const QString& message, QWidget* field);
    // Gives `control` the focus once the focus change under way is over, without checking
    // the field the focus leaves.
    void focusLater(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool passes(const QWidget* control) const;

    QWidget& m_window;
    std::map<const QObject*, std::function<void()>> m_checks;
    std::array<QPointer<QWidget>, 3> m_passing;
    // Set while a box is up or the focus is being moved back: no field is checked then.
    bool m_quiet = false;
};

} // namespace quorvane
