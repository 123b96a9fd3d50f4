// The times-tables trainer: one copy per user, the splash, then the main menu.
#include "InstanceGuard.h"
#include "Tmenuform.h"
#include "Tsplashform.h"
#include "common/Folders.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// While the application connects to the display: Qt reports a display that does not answer in several
// lines and then aborts. Say it in one line and end instead.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("tables: no display is reachable; start it from a desktop session.\n", stderr);
        ::_exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0) return;
    if (defaultHandler) defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    defaultHandler = qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    QApplication::setApplicationName(QStringLiteral("tables"));
    QApplication::setApplicationDisplayName(QStringLiteral("Multiply Meadow"));

    shell::InstanceGuard guard;
    if (!guard.claim()) return 0;

    std::unique_ptr<Tmenuform> menu;
    try {
        menu = std::make_unique<Tmenuform>(mm::programFolder());
    } catch (const SoundLoadError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Multiply Meadow"), e.message());
        return 1;
    }
    QObject::connect(&guard, &shell::InstanceGuard::comeForward, menu.get(), &Tmenuform::bringForward);
    menu->show();
    QTimer::singleShot(0, menu.get(), [&menu] {
        menu->FormActivate([&menu] {
            Tsplashform splash(menu->programFolder(), menu.get());
            splash.exec();
            return splash.languageLetter();
        });
    });
    return app.exec();
}
