// Appends <count> scores 1..count under the name <name> to the discstack score file in <folder>, as a
// game saving its results would; used to check score appends from several processes at once.
#include "gameshell/TopTen.h"
#include "testsupport/AllGames.h"

#include <QCoreApplication>
#include <QDateTime>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const mm::GameParams* game = mmtest::findGameParams(u"discstack");
    mm::TopTen table(*game, {{QString::fromLocal8Bit(argv[1]), true}});
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    const QDateTime now = QDateTime::currentDateTime();
    for (int score = 1; score <= count; ++score)
        table.appendScore(name, score, game->levelCodes[size_t(score % 3)], now);
    return 0;
}
