#include "GuiApplication.h"

#include "ContainerNames.h"
#include "DialogLooks.h"

#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace mm {
namespace {

QtMessageHandler defaultHandler = nullptr;
const char* startingProgram = "";

void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: no display is reachable; start it from a desktop session.\n",
                     startingProgram);
        ::_exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0) return;
    if (defaultHandler) defaultHandler(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> startGuiApplication(int& argc, char** argv, const char* program) {
    startingProgram = program;
    defaultHandler = qInstallMessageHandler(startupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(defaultHandler);
    // Names the menu entry, so that a desktop shows the window with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MM_APP_ID ".") + QLatin1StringView(program));
    installDialogLooks();
    installContainerNames();
    // The check of an installed suite starts each program and lets it end by itself, as if its windows
    // were closed: no key or click can do this by accident.
    const int endAfterMs = qEnvironmentVariableIntValue("MM_END_AFTER_MS");
    if (endAfterMs > 0) {
        QTimer::singleShot(endAfterMs, app.get(), [] {
            QApplication::closeAllWindows();
            QCoreApplication::exit(0);
        });
    }
    return app;
}

} // namespace mm
