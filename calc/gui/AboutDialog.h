// The calculator's About box: its version, build date and the program it accompanies. Modal;
// it shows fixed texts and changes nothing.
#pragma once

#include <QDialog>

namespace quorvane {

class AboutDialog final : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* Version = "1.01";
    static constexpr const char* Compiled = "Sep 17 1993";

    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace quorvane
