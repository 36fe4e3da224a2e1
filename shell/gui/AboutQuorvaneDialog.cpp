/*
 * Builds the About dialog in a vertical layout of fixed size: an icon, the version line, three
 * fixed lines and a row with OK and More..., centred by stretches on both sides. The version line
 * joins productName with the text QuorvaStringOrEmpty gives for VersionText. OK accepts the
 * dialog; More... closes it while keeping the status text and opens the contact dialog on the same
 * frame.
 */
#include "shell/gui/AboutQuorvaneDialog.h"

#include "engine/TextFormat.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/ContactDialog.h"
#include "shell/platform/DialogLabels.h"
#include "shell/platform/PictureButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {
namespace {

QString Picture(int number) {
    // Picture(1453) gives ":/pictures/about/1453.svg", a path in Qt's resource system.
    return QStringLiteral(":/pictures/about/%1.svg").arg(number);
}

} // namespace

AboutQuorvaneDialog::AboutQuorvaneDialog(const std::string& productName, FrameHost& frame)
    : FrameDialog(frame, "ABOUT", tr("About Quorvane"), HelpTopic, QuorvaText::StatusAbout) {
    QLabel* icon = IconLabel(":/pictures/loan.svg", 32, QStringLiteral("Quorvane"), this, "102");

    const std::string version =
        Format("%s Version %s", productName.c_str(), QuorvaStringOrEmpty(QuorvaText::VersionText));
    const std::string compiled = Format("Compiled: %s ", Compiled);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    auto* more = new PictureButton(Picture(1453), Picture(3453), Picture(5453), this);
    more->setObjectName("453");
    more->setText(tr("&More..."));
    more->setAccessibleName(tr("More..."));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(more, &PictureButton::clicked, this, [this] {
        // About goes first; the contact dialog follows with the status text still shown.
        FrameHost& host = m_frame;
        closeKeepingStatus();
        ContactDialog::Open(host);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok, 0, Qt::AlignVCenter);
    buttons->addWidget(more);
    buttons->addStretch();

    auto* versionLine = CentredLabel(QString::fromStdString(version), this, "445");
    // Wide enough for the caption beside the window manager's buttons.
    versionLine->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(versionLine);
    layout->addWidget(CentredLabel(QString::fromUtf8("Copyright \u00a9 1992"), this));
    layout->addWidget(CentredLabel(QStringLiteral("QVS, the Quorvane project"), this));
    layout->addWidget(CentredLabel(QString::fromStdString(compiled), this, "446"));
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // SetFixedSize fixes the dialog to the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK gets the focus as well as being the default button, so Enter and Space both act on it at
    // once.
    ok->setFocus();
}

} // namespace quorvane
