// The schedule panel ("STARTTAB"): the loan's summary fields, the column headings over the
// schedule box, the box itself, a picture and the Larger Payments and Remaining Balance
// buttons. It shows what FillSchedulePanel produced when the window opened and keeps that
// panel's loan for the two dialogs; it computes nothing itself.
#pragma once

#include "engine/PanelLoan.h"
#include "engine/SchedulePanel.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace quorvane {

class FrameHost;
class ScheduleBox;

class SchedulePanelView final : public QWidget {
    Q_OBJECT
  public:
    SchedulePanelView(const SchedulePanelContent& content, FrameHost& frame,
                      QWidget* parent = nullptr);

    // The loan the panel shows, which both dialogs work on.
    const PanelLoan& loan() const { return m_loan; }
    ScheduleBox* box() const { return m_box; }
    QLabel* heading(int column) const { return m_headings[static_cast<std::size_t>(column)]; }

    // The buttons' commands. Larger Payments refuses a Rule-of-78 loan with a message box.
    void showLargerPayments();
    void showRemainingBalance();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeHeadings();

    FrameHost& m_frame;
    PanelLoan m_loan;
    ScheduleBox* m_box;
    QWidget* m_headingStrip;
    std::array<QLabel*, 3> m_headings{};
};

} // namespace quorvane
