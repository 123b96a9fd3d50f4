// sumfire: ten timed multiplications, answered by firing the rocket with the product. Started by the
// trainer's games menu with the user key, language letter, music and sound flags as its arguments.
#include "SumfirePlayer.h"
#include "SumfireWindow.h"
#include "common/GuiApplication.h"
#include "common/Language.h"

int main(int argc, char** argv) {
    const auto app = mm::startGuiApplication(argc, argv, "sumfire");
    QApplication::setApplicationName(QStringLiteral("sumfire"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sumfire"));
    const sumfire::GameArgs args = sumfire::parseArgs(QApplication::arguments().mid(1));
    mm::setLanguage(args.languageLetter, QStringLiteral("sumfire"));
    sumfire::SumfireWindow window(args);
    window.show();
    return QApplication::exec();
}
