#include "GameMain.h"

#include "common/GuiApplication.h"
#include "common/Language.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace mm {

bool setUpGameApplication(const GameParams& params) {
    QApplication::setApplicationName(QString::fromLatin1(params.deliverable));
    QApplication::setApplicationDisplayName(QString::fromUtf8(params.displayName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/%1/icon.png").arg(QLatin1StringView(params.game))));
    const QChar letter = params.language == Language::Afrikaans ? u'A' : u'E';
    return setLanguage(letter, {QStringLiteral("gameshell"), QString::fromLatin1(params.game)});
}

GameProgram startGameProgram(int& argc, char** argv, std::span<const GameParams> programs,
                             const char* deliverable) {
    const GameParams* params = findGameParams(programs, QString::fromLatin1(deliverable));
    if (!params) {
        std::fprintf(stderr, "%s: this program has no entry among its game's parameters.\n", deliverable);
        std::exit(2);
    }
    GameProgram program{startGuiApplication(argc, argv, deliverable), *params};
    if (!setUpGameApplication(*params))
        std::fprintf(stderr, "%s: a text catalogue of its language is missing; texts stay English.\n",
                     deliverable);
    return program;
}

} // namespace mm
