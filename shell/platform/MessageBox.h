// The message box of both programs: a text, an optional caption and one of the few styles the
// programs use, answered with the number of the button pressed. Owns nothing after it returns.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

// Buttons and icons, combined with |, with the values the programs' callers were written for.
enum MessageStyle : unsigned {
    MbOk = 0x00,
    MbYesNoCancel = 0x03,
    MbYesNo = 0x04,
    MbIconStop = 0x10,
    MbIconQuestion = 0x20,
    MbIconExclamation = 0x30,
};

// Answers.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

class MessageBox final {
  public:
    // Shows the box modally over `owner` (none: centred on the screen) and returns IdOk, IdYes,
    // IdNo or IdCancel. Closing the box with Escape or its title bar counts as Cancel where the
    // box has a Cancel button, as No for Yes/No, and as OK for an OK box.
    static int Show(QWidget* owner, const QString& text, const QString& caption, unsigned style);
};

} // namespace quorvane
