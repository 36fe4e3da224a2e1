/*
 * Stores each widget's help topic as a dynamic property and watches every key press of the
 * application through one event filter; F1 looks up the topic from the receiving widget up to its
 * window and hands it to the callback.
 */
#include "shell/platform/DialogHelpFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace quorvane {

void DialogHelpFilter::SetTopic(QWidget* widget, int topic) {
    widget->setProperty(TopicProperty, topic);
}

int DialogHelpFilter::TopicFor(const QWidget* widget) {
    // Stops after the first window, so a dialog's topic never reaches a message box above it; a 0
    // topic counts as none and the search goes on upward.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant topic = w->property(TopicProperty);
        if (topic.isValid() && topic.toInt() != 0) {
            return topic.toInt();
        }
    }
    return 0;
}

DialogHelpFilter::DialogHelpFilter(std::function<void(int topic)> openTopic, QObject* parent)
    : QObject(parent), m_openTopic(std::move(openTopic)) {
    qApp->installEventFilter(this);
}

bool DialogHelpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
        // Any other key, and F1 with no topic found, pass on untouched.
        return false;
    }
    const int topic = TopicFor(static_cast<QWidget*>(watched));
    if (topic == 0 || !m_openTopic) {
        return false;
    }
    // Taken here: left alone, the key would travel up through the parents and ask again.
    m_openTopic(topic);
    return true;
}

} // namespace quorvane
