/*
 * Builds the contact dialog in one vertical layout fixed to its contents' size. The layout holds a
 * boxed, word-wrapped paragraph, a column of contact lines beside the program's icon, a separator
 * and a centred default OK button. Open makes one on the heap that deletes itself when closed and
 * shows it without waiting. The pointer it returns is only good until the user closes the dialog.
 */
#include "shell/gui/ContactDialog.h"

#include "shell/platform/DialogLabels.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

ContactDialog::ContactDialog(FrameHost& frame)
    : FrameDialog(frame, "CONTAC", tr("Contacting QVS"), 0, 0) {
    // The old box held up the whole system; holding up this program is what that means here.
    setWindowModality(Qt::ApplicationModal);

    auto* offer = new QLabel(
        tr("QVS is the Quorvane project, which makes this program: exact loan figures, to the "
           "cent, on the Linux desktop. Questions, ideas and the faults you find are welcome: "
           "write to us where the source lives."),
        this);
    offer->setWordWrap(true);
    // Holds the wrapped paragraph to at least 48 average characters. A word-wrapped label
    // otherwise has no width of its own to keep, and the fixed-size layout could squeeze it narrow
    // and tall.
    offer->setMinimumWidth(offer->fontMetrics().averageCharWidth() * 48);
    auto* framed = new QFrame(this);
    framed->setFrameShape(QFrame::Box);
    auto* framedLayout = new QVBoxLayout(framed);
    framedLayout->addWidget(offer);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (const QString& line :
         {tr("The Quorvane project"), tr("Makers of Quorvane and Quorvling"),
          tr("Source: the Quorvane git repository"), tr("Issues: its issue tracker"),
          tr("Help: press F1 in any window")}) {
        // Each line is its own label, packed 2 pixels apart.
        lines->addWidget(new QLabel(line, this));
    }
    QLabel* icon = IconLabel(":/pictures/loan.svg", 32, QStringLiteral("Quorvane"), this);
    auto* contact = new QHBoxLayout;
    contact->addLayout(lines, 1);
    // The icon keeps its size and sits at the top, while the lines take any extra width.
    contact->addWidget(icon, 0, Qt::AlignTop);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(framed);
    layout->addLayout(contact);
    layout->addWidget(separator);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // SetFixedSize gives the dialog exactly the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The focus starts on OK, which is also the default button, so Enter closes the dialog at
    // once.
    ok->setFocus();
}

ContactDialog* ContactDialog::Open(FrameHost& frame) {
    auto* dialog = new ContactDialog(frame);
    // The dialog deletes itself when it closes; nothing else owns it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace quorvane
