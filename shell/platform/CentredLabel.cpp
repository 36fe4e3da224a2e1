/*
 * Builds a centre-aligned QLabel owned by `parent`; a null `id` leaves its objectName unset.
 */
#include "shell/platform/CentredLabel.h"

#include <QLabel>

namespace quorvane {

QLabel* CentredLabel(const QString& text, QWidget* parent, const char* id) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    if (id) {
        label->setObjectName(id);
    }
    return label;
}

} // namespace quorvane
