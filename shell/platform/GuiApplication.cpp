#include "shell/platform/GuiApplication.h"

#include "shell/platform/FocusFrameStyle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quorvane {
namespace {

// What the message handler needs while the application is being made; one program, one start.
const char* Failure = "";
int FailureCode = 1;
QtMessageHandler QtHandler = nullptr;

std::string DisplayNames() {
    std::string names;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            names += std::string(names.empty() ? "" : ", ") + variable + "=" +
                     qEnvironmentVariable(variable).toStdString();
        }
    }
    return names;
}

void ReportAndExit(const std::string& reason) {
    std::fprintf(stderr, "%s\n%s\n", Failure, reason.c_str());
    std::fflush(stderr);
    // Qt is half set up: end without running destructors that would reach it.
    std::_Exit(FailureCode);
}

// Qt reports a window system it cannot reach with a fatal message, which would abort. Every
// other message goes on to Qt's own handler (the plugin's warning names the display).
void CatchPlatformFailure(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        ReportAndExit(QCoreApplication::applicationName().toStdString() +
                      " cannot open a window: the graphical session could not be reached (" +
                      DisplayNames() + ").");
    }
    if (QtHandler) {
        QtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

// Whether Qt is told its platform on the command line (-platform offscreen, say).
bool NamesPlatform(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<QApplication> OpenGuiApplication(int& argc, char** argv, const char* failure,
                                                 int exitCode) {
    Failure = failure;
    FailureCode = exitCode;
    const QString program = QString::fromLocal8Bit(argc > 0 ? argv[0] : "").section('/', -1);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !NamesPlatform(argc, argv)) {
        std::fprintf(stderr,
                     "%s\n%s needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set.\n",
                     failure, program.toLocal8Bit().constData());
        return nullptr;
    }
    QCoreApplication::setApplicationName(program);
    QtHandler = qInstallMessageHandler(CatchPlatformFailure);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(QtHandler);
    // Over the style the user asked for (-style, QT_STYLE_OVERRIDE) or the platform's.
    QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
    return app;
}

} // namespace quorvane
