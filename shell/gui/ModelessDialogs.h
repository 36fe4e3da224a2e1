// The single modeless dialogs of the frame (Edit Variables, Parameters, PC Status, About):
// a command either gives the open dialog the focus or makes it. The dialogs themselves come
// from factories their own classes provide; a command without one is not available.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace quorvane {

class ModelessDialogs final {
  public:
    // Makes the dialog with the frame as its parent; nullptr when it cannot.
    using Factory = std::function<QWidget*(QWidget* frame)>;

    void setFactory(int command, Factory factory);
    bool hasFactory(int command) const;

    // Focuses the live dialog of `command`, or makes and shows a new one.
    QWidget* show(int command, QWidget* frame);
    // The live dialog of `command`, or nullptr once it has closed.
    QWidget* dialog(int command) const;
    // Destroys every live dialog without asking it (they get no close event).
    void destroyAll();

  private:
    struct Entry {
        Factory Make;
        QPointer<QWidget> Live;
    };
    std::map<int, Entry> m_entries;
};

} // namespace quorvane
