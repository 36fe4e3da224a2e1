/*
 * Shows the printable faces with a live sample and returns the one picked. The constructor fills
 * the list and selects the loan's face through LineOf. It connects selection changes to
 * showSample, which redraws the sample in the selected face at SamplePoints, or in the dialog's
 * own font when nothing is selected. face() reports only a line that is both current and selected.
 * SelectPrinterFont runs the dialog modally and writes back only a non-empty face that differs
 * from the loan's.
 */
#include "print/gui/PrinterFontDialog.h"

#include "engine/LoanRecord.h"
#include "print/gui/FontFaces.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {
namespace {

// The face's line in the list: the same name, else the same name in other letters.
QListWidgetItem* LineOf(const QListWidget& list, const QString& face) {
    // There are two passes. The first looks for an exact match; the second uses a fixed-string
    // match, which Qt compares ignoring case. For "arial" against a list holding "Arial", the
    // first pass finds nothing and the second returns "Arial".
    for (const Qt::MatchFlags match :
         {Qt::MatchFixedString | Qt::MatchCaseSensitive, Qt::MatchFlags(Qt::MatchFixedString)}) {
        if (const QList<QListWidgetItem*> found = list.findItems(face, match); !found.isEmpty()) {
            return found.first();
        }
    }
    return nullptr;
}

} // namespace

PrinterFontDialog::PrinterFontDialog(const QStringList& faces, const QString& face, QWidget* parent)
    : QDialog(parent), m_faces(new QListWidget), m_sample(new QLabel) {
    setObjectName(QStringLiteral("FONTSEL"));
    setWindowTitle(tr("Select Printer Font"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_faces->setObjectName(QStringLiteral("1136"));
    m_faces->addItems(faces);
    auto* label = new QLabel(tr("&Font:"));
    label->setObjectName(QStringLiteral("1088"));
    label->setBuddy(m_faces);
    m_sample->setObjectName(QStringLiteral("1092"));
    m_sample->setText(tr("AaBbYyZz  $ 123,456.78"));
    m_sample->setAlignment(Qt::AlignCenter);
    // This is measured with the label's font before showSample changes it, giving room for three
    // lines of that font.
    m_sample->setMinimumHeight(m_sample->fontMetrics().height() * 3);

    auto* shade = new QGroupBox;
    shade->setObjectName(QStringLiteral("1027"));
    auto* faceColumn = new QVBoxLayout(shade);
    faceColumn->addWidget(label);
    faceColumn->addWidget(m_faces);
    faceColumn->addWidget(m_sample);

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("2"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click accepts the dialog the same way OK does.
    connect(m_faces, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_faces, &QListWidget::itemSelectionChanged, this, &PrinterFontDialog::showSample);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(shade, 1);
    layout->addLayout(buttons);

    // When the loan's face is not listed, no line is selected, so face() is empty and the sample
    // keeps the dialog's family.
    if (QListWidgetItem* line = LineOf(*m_faces, face)) {
        m_faces->setCurrentItem(line);
        m_faces->scrollToItem(line, QAbstractItemView::PositionAtCenter);
    }
    // This call is needed because no selection-change signal fires when nothing matched. It
    // ensures the sample gets its point size in every case.
    showSample();
    m_faces->setFocus();
}

QString PrinterFontDialog::face() const {
    const QListWidgetItem* line = m_faces->currentItem();
    // The current item can stay set after a Ctrl+click deselects it; the isSelected check reports
    // no face then.
    return line && line->isSelected() ? line->text() : QString();
}

void PrinterFontDialog::showSample() {
    QFont sample = font();
    if (const QString shown = face(); !shown.isEmpty()) {
        sample.setFamily(shown);
    }
    // The size is set after the family, so the sample is always SamplePoints whatever the dialog's
    // font size.
    sample.setPointSize(SamplePoints);
    m_sample->setFont(sample);
}

void SelectPrinterFont(QWidget* owner, LoanRecord& loan) {
    const QString loanFace = QString::fromStdString(loan.Font);
    PrinterFontDialog dialog(PrintableFaces(loanFace), loanFace, owner);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::string face = dialog.face().toStdString();
    // An empty result leaves the loan untouched. The comparison counts letter case, so choosing
    // "Arial" over "arial" sets Font and marks the loan Modified.
    if (!face.empty() && face != loan.Font) {
        loan.Font = face;
        loan.Modified = true;
    }
}

} // namespace quorvane
