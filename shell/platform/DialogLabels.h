// Labels the dialogs of both programs show: a line of text centred in its dialog (the About
// boxes' lines) and a picture (a dialog's icon), which screen readers announce as an image
// with its name. `id`, when given, is the label's objectName (the control's number).
#pragma once

class QLabel;
class QString;
class QWidget;

namespace quorvane {

QLabel* CentredLabel(const QString& text, QWidget* parent, const char* id = nullptr);

// `picture` (an SVG file) drawn `size` pixels square.
QLabel* IconLabel(const QString& picture, int size, const QString& name, QWidget* parent,
                  const char* id = nullptr);

} // namespace quorvane
