#include "GuiApplication.h"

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
    return app;
}

} // namespace mm
