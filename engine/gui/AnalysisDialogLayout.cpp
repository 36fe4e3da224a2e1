/*
 * Builds the shared body of the analysis dialogs: a sunken frame holding a form of the given rows,
 * then a centred default OK button wired to accept, and finally pins the dialog to its size hint.
 */
#include "engine/gui/AnalysisDialogLayout.h"

#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

void LayOutAnalysisDialog(QDialog& dialog, std::initializer_list<AnalysisRow> rows) {
    auto* frame = new QFrame;
    frame->setObjectName("101");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* form = new QFormLayout(frame);
    for (const AnalysisRow& row : rows) {
        // A null label adds the field alone, spanning both form columns, and no buddy is set for
        // it.
        if (row.Label == nullptr) {
            form->addRow(row.Field);
            continue;
        }
        auto* label = new QLabel(QString::fromUtf8(row.Label));
        label->setBuddy(row.Field);
        if (auto* answer = qobject_cast<QLabel*>(row.Field)) {
            // The dialog keeps one size; its answers change with every keystroke.
            answer->setMinimumWidth(
                answer->fontMetrics().horizontalAdvance(QStringLiteral("$ -999,999,999.99")));
        }
        form->addRow(label, row.Field);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName("1");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(frame);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Fixed at the size hint computed now, with the answer labels' minimum widths already applied,
    // so later text changes cannot resize the dialog.
    dialog.setFixedSize(dialog.sizeHint());
}

} // namespace quorvane
