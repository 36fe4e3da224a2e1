// F1 in any dialog of the program opens that dialog's help topic, in one place for all of them.
//
// A dialog takes part by naming its topic once: DialogHelpFilter::SetTopic(this, 14000). The
// topic may also sit on a widget inside a window (a panel inside an MDI child names its own);
// F1 then belongs to the nearest widget with a topic, from the focused control up to its
// window, never beyond it, so a message box over a dialog does not answer with the dialog's
// topic. ContentsTopic asks for the help contents instead of a page (the tool bar's choice).
//
// The program makes one filter over the whole application and hands it what opens a topic
// (the frame's help window); windows without a topic see their F1 untouched.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quorvane {

class DialogHelpFilter final : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* TopicProperty = "quorvaneHelpTopic";
    static constexpr int ContentsTopic = -1;

    static void SetTopic(QWidget* widget, int topic);
    // The topic F1 on `widget` opens, or 0 when nothing up to its window names one.
    static int TopicFor(const QWidget* widget);

    // Installs itself on the application until it is destroyed (with `parent`).
    DialogHelpFilter(std::function<void(int topic)> openTopic, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(int)> m_openTopic;
};

} // namespace quorvane
