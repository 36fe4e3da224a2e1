// The frame's client area: the tool bar along the top, the status line along the bottom and
// the MDI area in what is left. It places them; it does not decide whether a bar is shown.
#pragma once

#include <QPointer>
#include <QWidget>

class QMdiArea;

namespace quorvane {

class StatusLine;

class FrameClient final : public QWidget {
    Q_OBJECT
  public:
    explicit FrameClient(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_mdi; }
    StatusLine* statusLine() const { return m_status; }

    // The tool bar keeps its own height and sits at the top edge; the client gets no bar
    // when `toolBar` is null.
    void setToolBar(QWidget* toolBar);
    QWidget* toolBar() const { return m_toolBar; }

    // Places the bars and the MDI area: the status line takes 25 pixels at the bottom while
    // it is shown, a shown tool bar its height and 2 pixels more at the top.
    void layoutBars();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QMdiArea* m_mdi;
    StatusLine* m_status;
    QPointer<QWidget> m_toolBar;
};

} // namespace quorvane
