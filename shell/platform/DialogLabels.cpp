/*
 * Builds the two label kinds; both go through Labelled, which sets the objectName only for a
 * non-null `id`.
 */
#include "shell/platform/DialogLabels.h"

#include <QIcon>
#include <QLabel>

namespace quorvane {
namespace {

QLabel* Labelled(QLabel* label, const char* id) {
    if (id) {
        label->setObjectName(id);
    }
    return label;
}

} // namespace

QLabel* CentredLabel(const QString& text, QWidget* parent, const char* id) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return Labelled(label, id);
}

QLabel* IconLabel(const QString& picture, int size, const QString& name, QWidget* parent,
                  const char* id) {
    auto* label = new QLabel(parent);
    // Rendered at exactly `size` square and fixed to that size, so layouts cannot stretch it.
    label->setPixmap(QIcon(picture).pixmap(size, size));
    label->setFixedSize(size, size);
    label->setAccessibleName(name);
    return Labelled(label, id);
}

} // namespace quorvane
