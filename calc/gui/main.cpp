// quorvb, the Quorvling loan calculator: one window, reachable by the main program through the
// companion link.
#include "calc/gui/CalculatorDialog.h"
#include "engine/ProfileLocation.h"
#include "shell/platform/CompanionLink.h"

#include <QApplication>
#include <QIcon>
#include <QLocalSocket>
#include <QTimer>

#include <clocale>

using namespace quorvane;

namespace {

// Whether a calculator still holds the link, asked without a request so that it stays where
// it is.
bool LinkHeld(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool held = socket.waitForConnected(200);
    socket.abort();
    return held;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The figures are formatted with printf formats, which must keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Quorvling");
    QApplication::setWindowIcon(QIcon(":/pictures/calc/quorvling.svg"));

    CalculatorDialog dialog(QString::fromStdString(ResolveProfilePath("WIN.INI")));

    // Calculators started by hand all work; the first one answers the main program. A later one
    // takes the link over once the first has closed, so the main program still finds one.
    CompanionLink link;
    QObject::connect(&link, &CompanionLink::bringForwardRequested, &dialog,
                     &CalculatorDialog::bringForward);
    QTimer takeOver;
    QObject::connect(&takeOver, &QTimer::timeout, &link, [&] {
        if (!LinkHeld(CompanionLink::DefaultName()) && link.listen()) {
            takeOver.stop();
        }
    });
    if (!link.listen()) {
        takeOver.start(2000);
    }

    dialog.show();
    return app.exec();
}
