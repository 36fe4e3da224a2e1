// The Amortization Schedule window ("AMTAB"): the contents of one "Schedule(n)" MDI window,
// holding the schedule panel. It owns the window's status texts, its help topic (F1 anywhere
// in it) and what its closing tells the frame; the figures are the panel's, filled once.
#pragma once

#include "engine/SchedulePanel.h"

#include <QWidget>

namespace quorvane {

class FrameHost;
class SchedulePanelView;

class ScheduleWindow final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 17000;
    // The size of the MDI window the frame opens around it; the panel shows whole in it.
    static constexpr QSize FirstSize{573, 384};

    ScheduleWindow(const SchedulePanelContent& content, FrameHost& frame,
                   QWidget* parent = nullptr);

    SchedulePanelView* panel() const { return m_panel; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    FrameHost& m_frame;
    SchedulePanelView* m_panel;
};

} // namespace quorvane
