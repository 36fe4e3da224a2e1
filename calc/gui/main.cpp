// quorvb, the Quorvling loan calculator: one window, reachable by the main program through the
// companion link.
#include "calc/gui/CalculatorDialog.h"
#include "engine/ProfileLocation.h"
#include "resources/CalculatorStrings.h"
#include "shell/DesktopCommandLine.h"
#include "shell/ProgramInfo.h"
#include "shell/platform/CompanionLink.h"
#include "shell/platform/GuiApplication.h"

#include <QApplication>
#include <QIcon>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <clocale>
#include <csignal>
#include <iostream>
#include <sys/socket.h>
#include <unistd.h>

using namespace quorvane;

namespace {

// Whether a calculator still holds the link, asked without a request so that it stays where
// it is.
bool LinkHeld(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    const bool held = socket.waitForConnected(200);
    socket.abort();
    return held;
}

// A request to end from outside (the session ending, kill, Ctrl+C) arrives as a signal; it is
// passed through a socket pair to the event loop, which closes the window as Cancel does, so the
// position is kept then too.
int TerminationPipe[2] = {-1, -1};

void OnTermination(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(TerminationPipe[1], &byte, 1);
}

void CloseOnTermination(QApplication& app, CalculatorDialog& dialog) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, TerminationPipe) != 0) {
        return; // the default handling (ending at once) stays
    }
    auto* notifier = new QSocketNotifier(TerminationPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app, &dialog, notifier] {
        notifier->setEnabled(false);
        dialog.close();
        app.quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

constexpr DesktopProgram Program = {
    "quorvb", "",
    "Quorvling, the loan calculator of Quorvane: type three of loan amount, interest rate,\n"
    "term and monthly payment, and Figure finds the fourth. The window's place on the screen\n"
    "is kept in WIN.INI in $XDG_CONFIG_HOME/quorvane (normally ~/.config/quorvane).\n",
    false};

} // namespace

int main(int argc, char* argv[]) {
    if (const auto status = AnswerBeforeQt(Program, argc, argv, std::cout)) {
        return *status;
    }
    const auto application =
        OpenGuiApplication(argc, argv, CalculatorStringText(WindowCreationFailedText), 1);
    if (!application) {
        return 1;
    }
    QApplication& app = *application; // has taken Qt's own options out of argc and argv
    if (const auto status = AnswerCommandLine(
            ParseDesktopCommandLine(ArgumentWords(argc, argv), Program.TakesFiles), Program,
            std::cout, std::cerr)) {
        return *status;
    }
    // The figures are formatted with printf formats, which must keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Quorvling");
    QApplication::setApplicationVersion(PackageVersion);
    // Wayland compositors and docks match the window to its desktop file and icon by this name.
    QGuiApplication::setDesktopFileName(QuorvbDesktopName);
    QApplication::setWindowIcon(QIcon(":/pictures/calc/quorvling.svg"));

    CalculatorDialog dialog(QString::fromStdString(ResolveProfilePath("WIN.INI")));

    // Calculators started by hand all work; the first one answers the main program. A later one
    // takes the link over once the first has closed, so the main program still finds one.
    const QString linkPath = CompanionLink::DefaultPath();
    CompanionLink link(linkPath);
    QObject::connect(&link, &CompanionLink::bringForwardRequested, &dialog,
                     &CalculatorDialog::bringForward);
    QTimer takeOver;
    QObject::connect(&takeOver, &QTimer::timeout, &link, [&] {
        if (!LinkHeld(linkPath) && link.listen()) {
            takeOver.stop();
        }
    });
    // Without a private folder for the socket there is no link: this calculator just runs.
    if (!linkPath.isEmpty() && !link.listen()) {
        takeOver.start(2000);
    }

    CloseOnTermination(app, dialog);
    dialog.show();
    return app.exec();
}
