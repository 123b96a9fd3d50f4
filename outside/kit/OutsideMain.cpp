#include "OutsideMain.h"

#include "common/GuiApplication.h"
#include "common/Language.h"

namespace outside {

void setGameLanguage(QChar letter, const char* program) {
    mm::setLanguage(letter, QStringList{QStringLiteral("gameshell"), QStringLiteral("outside"),
                                        QString::fromLatin1(program)});
}

Started startOutsideGame(int& argc, char** argv, const char* program) {
    Started started{mm::startGuiApplication(argc, argv, program), {}};
    QApplication::setApplicationName(QString::fromLatin1(program));
    started.args = parseArgs(QApplication::arguments().mid(1));
    setGameLanguage(started.args.languageLetter, program);
    return started;
}

} // namespace outside
