/*
 * Writes the data files of a user who practised daily for some years into a fresh temporary
 * directory, and keeps one such folder per year count. The constructor first points MM_SHARED_DIR
 * at its directory, then generates each day's worksheets, game and session records in memory and
 * writes them out in four files. Because the random generator has a fixed seed, every run produces
 * the same data. heavyUser() builds a fixture only on its first request and calls use() on every
 * request, because another fixture may have repointed the variable since.
 */
#include "HeavyUser.h"

#include "common/DelphiDateTime.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/Records.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <map>

namespace reportbench {
namespace {

// Any failure to open the file or a short write ends the process, so a benchmark never runs over a
// partly written folder.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
}

} // namespace

HeavyUser::HeavyUser(int years) : dir_(std::make_unique<QTemporaryDir>()) {
    // The data folder is looked up only after MM_SHARED_DIR names this fixture's directory.
    use();
    const QString data = store::DataFolders::ofThisMachine().WritableDataFolder();
    const QDate last(2025, 6, 30);
    lastDay_ = int(mm::toDelphiDateTime(QDateTime(last, QTime(0, 0))));
    // The history is exactly years × 365 days ending on lastDay_, with leap days ignored: ten
    // years give 3650 days.
    firstDay_ = lastDay_ - years * 365 + 1;
    QRandomGenerator random(7);

    QByteArray timed, answers, sessions;
    const qint64 days = lastDay_ - firstDay_ + 1;
    timed.reserve(days * kWorksheetsPerDay * kQuestions * store::ttableanswer::kSize);
    answers.reserve(days * (kWorksheetsPerDay * kQuestions + kGameAnswers) * store::tanswer::kSize);
    // Each day has six sessions (five worksheets and one game), and each session is written once
    // for this user and once for each of three others, hence the factor of four.
    sessions.reserve(days * (kWorksheetsPerDay + 1) * 4 * store::tprogress::kSize);
    qint64 sessionKey = 0;
    for (int day = firstDay_; day <= lastDay_; ++day) {
        for (int w = 0; w < kWorksheetsPerDay; ++w) {
            // Worksheet w starts at hour 8 + w as a fraction of the day, so w = 0 starts at 08:00
            // and w = 4 at 12:00.
            const double start = day + (8 + w) / 24.0;
            // A single counter numbers both worksheets and games, so keys never repeat across the
            // history: day one has worksheets 1–5 and game 6.
            ++sessionKey;
            int correct = 0;
            for (int q = 0; q < kQuestions; ++q) {
                store::ttableanswer t;
                t.userKey = kUser;
                t.timestamp = start + q / 86400.0 * 3;
                t.kind = 6;
                t.sessionKey = sessionKey;
                t.table = quint8(1 + random.bounded(12));
                t.multiplier = quint8(1 + random.bounded(12));
                // About four answers in five are correct. Correct answers take 800–4799 ms, and
                // wrong ones record 0.
                t.correct = random.bounded(5) != 0;
                t.reactionMs = t.correct ? 800 + int(random.bounded(4000)) : 0;
                correct += t.correct;
                timed += t.encode();
                store::tanswer a;
                a.userKey = kUser;
                a.timestamp = t.timestamp;
                a.kind = 6;
                a.sessionKey = sessionKey;
                a.first = t.table;
                a.second = t.multiplier;
                a.correct = t.correct;
                // Each question is stored twice: as a timed answer and as a general answer with
                // the same time and session key.
                answers += a.encode();
            }
            store::tprogress p;
            p.userKey = kUser;
            // 0.002 of a day is about 173 s. That is after the last question, which comes at 57 s.
            p.timestamp = start + 0.002;
            p.kind = 6;
            p.sessionKey = sessionKey;
            p.correct = correct;
            p.wrong = kQuestions - correct;
            p.reactionMs = 2400;
            sessions += p.encode();
            // Three other users in the shared file.
            for (qint64 other = 1; other <= 3; ++other) {
                // Only the user key changes, so the other users' sessions share this session's
                // key, time and counts.
                p.userKey = other;
                sessions += p.encode();
            }
        }
        ++sessionKey;
        // The game kind cycles through 1–5 with the day number.
        const int kind = 1 + (day % 5);
        for (int q = 0; q < kGameAnswers; ++q) {
            store::tanswer a;
            a.userKey = kUser;
            // The game starts at 0.8 of the day (19:12), with answers one second apart. Its
            // session record at 0.81 comes after all of them.
            a.timestamp = day + 0.8 + q / 86400.0;
            a.kind = quint8(kind);
            a.sessionKey = sessionKey;
            a.first = quint8(random.bounded(13));
            a.second = quint8(random.bounded(13));
            a.correct = random.bounded(3) != 0;
            answers += a.encode();
        }
        store::tprogress g;
        g.userKey = kUser;
        g.timestamp = day + 0.81;
        g.kind = quint8(kind);
        g.sessionKey = sessionKey;
        g.correct = 14;
        g.wrong = 6;
        g.difficulty = quint8(1 + day % 3);
        // Kinds 2 and 4 record a reaction time of -1. The other kinds get 1500–2499 ms.
        g.reactionMs = kind == 2 || kind == 4 ? -1 : 1500 + int(random.bounded(1000));
        g.score = 400;
        sessions += g.encode();
        for (qint64 other = 1; other <= 3; ++other) {
            g.userKey = other;
            sessions += g.encode();
        }
    }
    write(data + store::userFileName(kUser, ".tdw"), timed);
    write(data + store::userFileName(kUser, ".tda"), answers);
    write(data + "times_tables.pro", sessions);
    write(data + "times_tables.stu", store::tstudent{kUser, "Bench", "User"}.encode());
}

void HeavyUser::use() const {
    qputenv("MM_SHARED_DIR", QFile::encodeName(dir_->path()));
}

// Each year count gets its own fixture, which lives for the whole program. Asking for 1, 5 and 10
// years builds three folders.
const HeavyUser& heavyUser(int years) {
    static std::map<int, std::unique_ptr<HeavyUser>> users;
    auto& user = users[years];
    if (!user) user = std::make_unique<HeavyUser>(years);
    user->use();
    return *user;
}

} // namespace reportbench
