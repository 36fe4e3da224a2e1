#include "calc/gui/AboutDialog.h"

#include "engine/TextFormat.h"
#include "shell/platform/DialogLabels.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Makes a sunken horizontal rule under the given object name.
QFrame* Line(const char* id, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(id);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("ABOUT");
    setWindowTitle("About Quorvling");
    // The old box held up the whole system; holding up this program is what that means here.
    setWindowModality(Qt::ApplicationModal);

    auto* top = new QFrame(this);
    top->setObjectName("101");
    top->setFrameShape(QFrame::Panel);
    top->setFrameShadow(QFrame::Sunken);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->addWidget(
        IconLabel(":/pictures/calc/quorvling.svg", 48, QStringLiteral("Quorvling"), top), 0,
        Qt::AlignHCenter);
    topLayout->addWidget(CentredLabel("Quorvling", top));
    topLayout->addWidget(
        CentredLabel(QString::fromStdString(Format("Version %s", Version)), top, "400"));
    topLayout->addWidget(CentredLabel(QString::fromUtf8("Copyright \u00a9 1993 QVS"), top));

    auto* bottom = new QFrame(this);
    bottom->setObjectName("103");
    bottom->setFrameShape(QFrame::Panel);
    bottom->setFrameShadow(QFrame::Sunken);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->addWidget(CentredLabel("A companion product to", bottom));
    bottomLayout->addWidget(CentredLabel(QString::fromUtf8("Quorvane\u00a9"), bottom));
    bottomLayout->addWidget(
        CentredLabel(QString::fromStdString(Format("Compiled: %s ", Compiled)), bottom, "401"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    // OK accepts the dialog, which ends an exec() call with Accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(bottom);
    layout->addWidget(Line("102", this));
    layout->addWidget(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quorvane
