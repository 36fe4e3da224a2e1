// A line of text centred in its dialog, as the About boxes of both programs show their lines;
// `id`, when given, is its objectName (the control's number).
#pragma once

class QLabel;
class QString;
class QWidget;

namespace quorvane {

QLabel* CentredLabel(const QString& text, QWidget* parent, const char* id = nullptr);

} // namespace quorvane
