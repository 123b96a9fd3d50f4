// The score file: the top-ten table loaded from arbitrary bytes (the first byte picks a game ranking
// higher or lower scores first), ranked, shown, and a score appended. Promises checked: every entry of
// the table is a real record of the game, the entries are in ranking order, and an appended score
// lands whole on a record boundary.
#include "gameshell/TopTen.h"
#include "testsupport/AllGames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {

void require(bool promise) {
    if (!promise) __builtin_trap();
}

class ScoreFolder {
public:
    ScoreFolder() : path_(QDir::tempPath() + QStringLiteral("/score-fuzz-%1/").arg(::getpid())) {
        QDir().mkpath(path_);
    }
    ~ScoreFolder() { QDir(path_).removeRecursively(); }
    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScoreFolder folder;
    if (size == 0) return 0;
    const mm::GameParams& game = *mmtest::findGameParams(data[0] % 2 ? u"lexiduel" : u"discstack");
    const QString file = folder.path() + QString::fromLatin1(game.scoreFile);
    QFile::remove(file); // a new file each time: a truncated one may be flushed to disk on close
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return 0;
    out.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    out.close();

    mm::TopTen table(game, {{folder.path(), true}});
    table.load();
    for (int r = 1; r <= table.count(); ++r) {
        require(table.entry(r).isReal());
        if (r > 1) require(!game.ranksBefore(table.entry(r).score, table.entry(r - 1).score));
    }
    table.rows();
    const int score = game.ranking == mm::Ranking::HigherFirst ? 5000 : 50;
    table.rankOfScore(score);
    table.appendScore(QStringLiteral("fuzz"), score, game.levelCodes[1],
                      QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    require(QFileInfo(file).size() % mm::ScoreRecord::kSize == 0);
    return 0;
}
