// The times-tables trainer: one copy per user, the splash, then the main menu; or, with --help,
// --version or --export-results, an answer without a window.
#include "InstanceGuard.h"
#include "TablesCommandLine.h"
#include "Tmenuform.h"
#include "Tsplashform.h"
#include "common/Folders.h"
#include "common/GuiApplication.h"

#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <memory>

int main(int argc, char** argv) {
    QChar language;
    // Options such as help, version or export are answered here without a window; a status means
    // exit with it at once. Otherwise language may have been filled in for the splash.
    if (const auto status = shell::answerTablesCommandLine(argc, argv, language)) return *status;
    const auto app = mm::startGuiApplication(argc, argv, "tables");
    QApplication::setApplicationName(QStringLiteral("tables"));
    QApplication::setApplicationDisplayName(QStringLiteral("Multiply Meadow"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/icon.png")));

    shell::InstanceGuard guard;
    // When another copy already holds the claim, this one exits quietly with status 0.
    if (!guard.claim()) return 0;

    std::unique_ptr<Tmenuform> menu;
    try {
        // Building the menu can throw SoundLoadError; it is shown in a message box and the program
        // exits with 1.
        menu = std::make_unique<Tmenuform>(mm::programFolder(), store::DataFolders::ofThisMachine());
    } catch (const SoundLoadError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Multiply Meadow"), e.message());
        return 1;
    }
    // Another copy's start signals comeForward, which raises this copy's menu instead.
    QObject::connect(&guard, &shell::InstanceGuard::comeForward, menu.get(), &Tmenuform::bringForward);
    menu->show();
    // Deferred until the event loop runs, so the menu is already shown. The splash opens modally
    // over it, and its language letter is handed back to FormActivate.
    QTimer::singleShot(0, menu.get(), [&menu, language] {
        menu->FormActivate([&menu, language] {
            Tsplashform splash(language, menu.get());
            menu->openScreen(splash);
            return splash.languageLetter();
        });
    });
    return app->exec();
}
