// The windows inside the frame's MDI area: the single Payment Table and Mortgage Table
// windows, the numbered schedule windows, the Window menu's list, and the arrange and Close
// All commands. What a window shows is its own class's business; this class gets it from a
// factory and only places, finds and closes it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace quorvane {

class ChildWindows final : public QObject {
    Q_OBJECT
  public:
    // Makes the contents of a new child window; nullptr when it cannot.
    using Factory = std::function<QWidget*()>;

    explicit ChildWindows(QMdiArea& area, QObject* parent = nullptr);

    // The single window kept in `slot`: restored when it is minimised, else given the focus;
    // created at (0, 0) with `size` when there is none. Returns it, or nullptr when the
    // factory made nothing.
    QMdiSubWindow* showSingle(QPointer<QMdiSubWindow>& slot, const Factory& factory,
                              const QString& title, QSize size);

    // Always a new window titled "Schedule(n)", n counting up from 1.
    QMdiSubWindow* openSchedule(const Factory& factory, QSize size);
    int scheduleNumber() const { return m_scheduleNumber; }
    // Schedule window `closing` closes on its own: the next one is numbered after the highest
    // number still open (a plain count-down would repeat the number of an open window when an
    // older one closes first), and there is no newest schedule window any more.
    void scheduleClosed(const QMdiSubWindow* closing);

    // Always a new window titled "<kind>(n)", n one more than the highest number of that kind
    // still open (so 1 again once they are all closed).
    QMdiSubWindow* openNumbered(const QString& kind, const Factory& factory, QSize size);

    // Destroys every child without asking it (they get no close event) and starts the
    // schedule numbers again at 1.
    void closeAll();
    void tile();
    void cascade();
    // Lines the minimised children up along the bottom edge, left to right.
    void arrangeIcons();

    // The children in the order they were made, as the Window menu lists them.
    QList<QMdiSubWindow*> windows() const;
    // Activates (and, when minimised, restores) child `index` of windows().
    void activate(int index);

    QPointer<QMdiSubWindow> PaymentTable;
    QPointer<QMdiSubWindow> MortgageTable;
    QPointer<QMdiSubWindow> NewestSchedule;

  private:
    QMdiSubWindow* addChild(QWidget* contents, const QString& title, QSize size);

    QMdiArea& m_area;
    int m_scheduleNumber = 1;
};

} // namespace quorvane
