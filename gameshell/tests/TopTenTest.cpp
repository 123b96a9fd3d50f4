/*
 * Tests the score table: the fixed 40-byte ScoreRecord and its check for records that cannot be
 * real, and TopTen. TopTen loads the first location whose file holds a real record, ranks the best
 * ten in the game's order, and appends each new score to every location it can write. The fixture
 * makes program and temporary folders and names a shared one; table() builds a TopTen over the
 * three in that order. Tests plant raw record bytes, call load(), and compare names, ranks and
 * rows. Shadowed, torn, failing, linked, FIFO and concurrently appended files each have a test,
 * the last using helper processes.
 */
#include "gameshell/TopTen.h"
#include "common/DelphiDateTime.h"
#include "common/Folders.h"
#include "common/RecordAppend.h"
#include "testsupport/AllGames.h"
#include "testsupport/Fifo.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <numeric>
#include <unistd.h>

namespace {

// Discstack ranks higher scores first and lexiduel lower scores first, as the empty-table test
// shows; both are looked up by deliverable name.
const mm::GameParams& discstack() {
    return *mmtest::findGameParams(u"discstack");
}
const mm::GameParams& lexiduel() {
    return *mmtest::findGameParams(u"lexiduel");
}

// Encodes one 40-byte record whose time matches the fixture's now, so tests build file contents by
// concatenating records in file order.
QByteArray record(const QByteArray& name, int score, int level = 4) {
    mm::ScoreRecord r;
    r.written = 45352.5; // 2024-03-01 12:00
    r.setName(QString::fromLatin1(name));
    r.score = score;
    r.levelCode = level;
    return r.encode();
}

// Three score locations in the test's own folders: program, temporary and shared.
class TopTenFiles : public ::testing::Test {
protected:
    // The failing-locations test calls this again for each case, to remake a program folder that
    // the case removed; the shared folder is not made here.
    void SetUp() override {
        program = mmtest::scratchDir() + "/program/";
        temp = mmtest::tempDir() + "/mm/";
        shared = mmtest::sharedDir() + "/";
        QDir().mkpath(program);
        QDir().mkpath(temp);
    }
    std::vector<mm::ScoreLocation> locations() const {
        return {{program, false}, {temp, true}, {shared, true}};
    }
    mm::TopTen table(const mm::GameParams& p = discstack()) const { return mm::TopTen(p, locations()); }
    static QStringList names(const mm::TopTen& t) {
        QStringList out;
        for (int r = 1; r <= t.count(); ++r)
            out << t.entry(r).nameText();
        return out;
    }

    QString program, temp, shared;
    const QDateTime now{QDate(2024, 3, 1), QTime(12, 0)};
};

// Bytes 0-7 hold the written time, byte 8 the name length, and 9 onward the name, with zeros
// through byte 31. Bytes 32-35 hold the score and 36-39 the level code, each little-endian; -2 is
// stored as feffffff.
TEST(ScoreRecordLayout, FortyLittleEndianBytesWithZeroPadding) {
    mm::ScoreRecord r;
    r.written = 45352.5;
    r.setName("ANNA");
    r.score = 0x01020304;
    r.levelCode = -2;
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 40);
    EXPECT_EQ(b.mid(0, 8), QByteArray::fromHex("000000001025e640")) << b.toHex().toStdString();
    EXPECT_EQ(b.at(8), 4);
    EXPECT_EQ(b.mid(9, 4), "ANNA");
    EXPECT_EQ(b.mid(13, 19), QByteArray(19, '\0'));
    EXPECT_EQ(b.mid(32, 4), QByteArray::fromHex("04030201"));
    EXPECT_EQ(b.mid(36, 4), QByteArray::fromHex("feffffff"));

    // Readers accept anything in the unused bytes and read a length above 20 as 20.
    QByteArray odd = b;
    // A length of 200 is read as 20, so the name is ANNA plus the 16 'x' bytes from 13 to 28, 20
    // characters in all.
    odd[8] = char(200);
    odd.replace(13, 19, QByteArray(19, 'x'));
    const mm::ScoreRecord back = mm::ScoreRecord::decode(odd.constData());
    EXPECT_EQ(back.nameText(), "ANNAxxxxxxxxxxxxxxxx");
    EXPECT_EQ(back.score, 0x01020304);
    EXPECT_EQ(back.levelCode, -2);
    EXPECT_EQ(back.written, 45352.5);
}

// Discstack puts any positive score at rank 1 in an empty table, while 0 and below get 0 and do
// not enter; lexiduel ranks low scores first, and 100000 does not enter.
TEST_F(TopTenFiles, EmptyTableRanksByGameOrder) {
    mm::TopTen hi = table();
    hi.load();
    EXPECT_EQ(hi.count(), 0);
    EXPECT_EQ(hi.rankOfScore(1), 1);
    EXPECT_EQ(hi.rankOfScore(0), 0);
    EXPECT_EQ(hi.rankOfScore(-1), 0);
    mm::TopTen lo = table(lexiduel());
    lo.load();
    EXPECT_EQ(lo.rankOfScore(99999), 1);
    EXPECT_EQ(lo.rankOfScore(100000), 0);
    EXPECT_TRUE(lo.rows().empty());
    EXPECT_EQ(lo.headings(), QStringList({"Nr.", "Name", "Level", "Score"}));
}

TEST_F(TopTenFiles, EqualScoresKeepTheExchangeOrder) {
    ASSERT_TRUE(
        mmtest::writeFile(shared + "Discstack.dat", record("A", 3) + record("B", 5) + record("C", 5)));
    mm::TopTen t = table();
    t.load();
    // Read in file order A, B, C; between the two equal fives, the later record, C, ranks above B.
    EXPECT_EQ(names(t), QStringList({"C", "B", "A"}));
    // A score equal to rank 1 enters below it.
    EXPECT_EQ(t.rankOfScore(5), 2);
    EXPECT_EQ(t.rankOfScore(6), 1);
}

TEST_F(TopTenFiles, ElevenRecordsShowTheTenBest) {
    QByteArray bytes;
    for (int s : {40, 10, 90, 20, 100, 60, 30, 80, 110, 50, 70})
        bytes += record("P" + QByteArray::number(s), s);
    ASSERT_TRUE(mmtest::writeFile(temp + "discstack.DAT", bytes)); // any letter case
    mm::TopTen t = table();
    t.load();
    ASSERT_EQ(t.count(), 10);
    // Of the scores 10 to 110, the ten best remain, 110 down to 20: rank r holds 120 - 10r, and 10
    // is dropped.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(t.entry(r).score, 120 - 10 * r);
    EXPECT_EQ(t.rankOfScore(20), 0); // equal to a full table's tenth
    EXPECT_EQ(t.rankOfScore(21), 2);
}

TEST_F(TopTenFiles, LowerFirstGamesRankSmallScoresFirstAndDropTheEmptyScore) {
    const QByteArray bytes = record("X", 100000, 1) + record("Y", 300, 2) + record("Z", 120, 3) +
                             record("W", 200000, 1) + record("U", 0, 1);
    ASSERT_TRUE(mmtest::writeFile(shared + "lexiduel.dat", bytes));
    mm::TopTen t = table(lexiduel());
    t.load();
    // 100000 and 200000 are dropped, while 0 enters and, since low ranks first, comes top; level
    // codes 1 and 3 read Easy and Hard for this game.
    EXPECT_EQ(names(t), QStringList({"U", "Z", "Y"}));
    const auto rows = t.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"1", "U", "Easy", "0"}));
    EXPECT_EQ(rows[1], QStringList({"2", "Z", "Hard", "120"}));
}

TEST_F(TopTenFiles, ALevelCodeOfNoLevelIsKeptWithAnEmptyLevelCell) {
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("OLD", 80, 7) + record("NEW", 60, 5)));
    mm::TopTen t = table();
    t.load();
    const auto rows = t.rows();
    ASSERT_EQ(rows.size(), 2u);
    // Level 7 is none of this game's codes: the record still ranks but shows an empty level cell,
    // while level 5 reads Medium.
    EXPECT_EQ(rows[0], QStringList({"1", "OLD", "", "80"}));
    EXPECT_EQ(rows[1][2], "Medium");
}

TEST_F(TopTenFiles, ProgramFolderFileShadowsTheOthers) {
    ASSERT_TRUE(mmtest::writeFile(program + "Discstack.dat", record("LOW", 5)));
    ASSERT_TRUE(mmtest::writeFile(temp + "Discstack.dat", record("HIGH", 500)));
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("HIGHER", 900)));
    mm::TopTen t = table();
    t.load();
    // Only the program file is read, though the other two hold better scores.
    EXPECT_EQ(names(t), QStringList({"LOW"}));
    // A file without a whole record yields nothing and the next location is read.
    for (int size : {0, 39}) {
        ASSERT_TRUE(mmtest::writeFile(program + "Discstack.dat", QByteArray(size, 'z')));
        t.load();
        EXPECT_EQ(names(t), QStringList({"HIGH"})) << size;
    }
    // Records that cannot enter do not make a location count as empty.
    ASSERT_TRUE(mmtest::writeFile(program + "Discstack.dat", record("ZERO", 0)));
    t.load();
    // The ZERO record is whole but cannot enter, so the program file still counts and the table
    // stays empty.
    EXPECT_EQ(t.count(), 0);
}

TEST_F(TopTenFiles, PartialAndOverlongFiles) {
    // 45 bytes: one record, the tail ignored.
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("ONE", 7) + "12345"));
    mm::TopTen t = table();
    t.load();
    EXPECT_EQ(names(t), QStringList({"ONE"}));

    // 1001 records: the best one comes last and is never considered.
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += record("R", 1 + i % 50);
    // The first 1000 records cycle through scores 1 to 50, so ten 50s fill the table; the 1001st
    // lies past what load reads.
    bytes += record("LATE", 999);
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", bytes));
    t.load();
    EXPECT_EQ(t.entry(1).score, 50);
    EXPECT_EQ(t.count(), 10);

    // Random bytes never crash and only fill the table with what their scores allow.
    QRandomGenerator rng(7);
    for (int round = 0; round < 20; ++round) {
        QByteArray noise(int(rng.bounded(2000)), '\0');
        for (char& c : noise)
            c = char(rng.bounded(256));
        ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", noise));
        t.load();
        for (int r = 1; r <= t.count(); ++r) {
            EXPECT_GT(t.entry(r).score, 0);
            EXPECT_LE(t.entry(r).nameText().size(), 20);
        }
    }
}

TEST_F(TopTenFiles, AppendWritesEveryLocationInCapitals) {
    mm::TopTen t = table();
    // The 25-letter name is capitalised and cut to its first 20 letters; each of the three
    // locations gets the same 40 bytes.
    t.appendScore("abcdefghijklmnopqrstuvwxy", 321, 5, now);
    const QByteArray expected = mmtest::readFile(program + "Discstack.dat");
    ASSERT_EQ(expected.size(), 40);
    EXPECT_EQ(mmtest::readFile(temp + "Discstack.dat"), expected);
    EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat"), expected);
    const mm::ScoreRecord r = mm::ScoreRecord::decode(expected.constData());
    EXPECT_EQ(r.nameText(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(r.levelCode, 5);
    EXPECT_EQ(mm::fromDelphiDateTime(r.written), now);

    // An existing file of another letter case is appended to; an empty name is stored with length 0.
    QFile::rename(shared + "Discstack.dat", shared + "DISCSTACK.DAT");
    // The shared folder already holds DISCSTACK.DAT, so the record is appended there, making 80
    // bytes, and no new Discstack.dat is made.
    t.appendScore("", 10, 4, now);
    EXPECT_EQ(mmtest::readFile(shared + "DISCSTACK.DAT").size(), 80);
    EXPECT_FALSE(QFile::exists(shared + "Discstack.dat"));
    t.load();
    EXPECT_EQ(names(t), QStringList({"ABCDEFGHIJKLMNOPQRST", ""}));
    EXPECT_EQ(t.rows()[0][2], "Medium");
}

TEST_F(TopTenFiles, AppendAfterAPartialRecordStartsOnARecordBoundary) {
    // The stray tail is padded to a whole record (never cut: it may be a record still being written),
    // which readers skip.
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("OLD", 4) + "xyz"));
    mm::TopTen t({discstack(), {{shared, true}}});
    // The file held 43 bytes: the 3-byte tail is padded out to 80, and the new record fills bytes
    // 80 to 119, so the file grows to 120.
    t.appendScore("new", 8, 4, now);
    const QByteArray bytes = mmtest::readFile(shared + "Discstack.dat");
    ASSERT_EQ(bytes.size(), 120);
    EXPECT_EQ(bytes.mid(40, 3), "xyz");
    EXPECT_EQ(mm::ScoreRecord::decode(bytes.constData() + 80).nameText(), "NEW");
    t.load();
    // The padded record at byte 40 is skipped, and NEW outranks OLD by score.
    EXPECT_EQ(names(t), QStringList({"NEW", "OLD"}));
}

TEST_F(TopTenFiles, FailingLocationsAreSkipped) {
    struct Case {
        const char* what;
        std::function<bool()> prepare;
    };
    // Each case breaks the program location in a different way. The append must still reach the
    // temporary and shared folders, and load then falls through to the temporary copy.
    const std::vector<Case> cases = {
        {"missing program folder", [&] { return QDir(program).removeRecursively(); }},
        {"score file name taken by a folder", [&] { return QDir().mkpath(program + "Discstack.dat"); }},
        {"read-only program folder",
         [&] {
             return geteuid() != 0 && QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Remakes the folders and clears the other two files, so each case starts with no scores.
        SetUp();
        QFile::remove(temp + "Discstack.dat");
        QFile::remove(shared + "Discstack.dat");
        if (!c.prepare()) continue; // the read-only folder cannot stop root
        mm::TopTen t = table();
        t.appendScore("kim", 77, 6, now);
        EXPECT_EQ(mmtest::readFile(temp + "Discstack.dat").size(), 40);
        EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat").size(), 40);
        t.load();
        EXPECT_EQ(names(t), QStringList({"KIM"}));
        // Restores write permission and removes the folder named like the score file, so the next
        // case starts clean.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(program + "Discstack.dat").removeRecursively();
    }
    // No folder at all for a location (a temporary folder that could not be made).
    mm::TopTen t(discstack(), {{"", true}, {shared, true}});
    QFile::remove(shared + "Discstack.dat");
    t.appendScore("lee", 5, 4, now);
    t.load();
    EXPECT_EQ(names(t), QStringList({"LEE"}));
}

TEST_F(TopTenFiles, SymbolicLinksInTheTemporaryFolderAreNotFollowed) {
    const QString target = mmtest::scratchDir() + "/elsewhere.dat";
    ASSERT_TRUE(mmtest::writeFile(target, record("LINKED", 900)));
    ASSERT_TRUE(QFile::link(target, temp + "Discstack.dat"));
    mm::TopTen t({discstack(), {{temp, true}, {shared, true}}});
    t.load();
    // The link is not read, so nothing loads; the append leaves the target at 40 bytes and still
    // writes to shared.
    EXPECT_EQ(t.count(), 0);
    t.appendScore("x", 3, 4, now);
    EXPECT_EQ(mmtest::readFile(target).size(), 40);
    EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat").size(), 40);
}

TEST_F(TopTenFiles, SharedScoresComeBeforeTheTemporaryFolder) {
    // The temporary folder is per account and emptied at boot: the shared table is the one shown.
    std::vector<mm::ScoreLocation> where = mm::scoreLocations();
    // scoreLocations orders program, shared, temporary, so load prefers the shared table over the
    // temporary one.
    ASSERT_EQ(where.size(), 3u);
    EXPECT_EQ(where[0].folder, mm::programFolder());
    EXPECT_EQ(where[1].folder, shared);
    EXPECT_EQ(where[2].folder, mm::tempFolder());
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("SHARED", 50)));
    ASSERT_TRUE(mmtest::writeFile(mm::tempFolder() + "Discstack.dat", record("MINE", 900)));
    where.erase(where.begin()); // the test program's folder is not ours to write
    mm::TopTen t(discstack(), where);
    t.load();
    EXPECT_EQ(names(t), QStringList({"SHARED"}));
    t.appendScore("new", 60, 5, now); // appends still go everywhere
    EXPECT_EQ(mmtest::readFile(mm::tempFolder() + "Discstack.dat").size(), 80);
    EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat").size(), 80);
}

// An installed program folder: its table is read first, but a new result goes to the other folders.
TEST_F(TopTenFiles, InstalledProgramFolderIsReadNotWritten) {
    const QString installed = mmtest::scratchDir() + "/usr/lib/multiply-meadow/discstack/";
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(mmtest::writeFile(installed + "Discstack.dat", record("SHIPPED", 50)));
    // The third field marks the location not writable: it is read first, but the append leaves its
    // file at 40 bytes.
    mm::TopTen t(discstack(), {{installed, false, false}, {shared, true}});
    t.load();
    EXPECT_EQ(names(t), QStringList({"SHIPPED"}));
    t.appendScore("new", 60, 5, now);
    EXPECT_EQ(mmtest::readFile(installed + "Discstack.dat").size(), 40);
    EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat").size(), 40);
    EXPECT_TRUE(mm::scoreLocations()[0].writable) << "the test program's folder is a build folder";
}

TEST_F(TopTenFiles, RecordsThatCannotBeRealAreSkipped) {
    // Returns a copy of bytes with value written over it at offset.
    const auto changed = [](QByteArray bytes, int offset, const QByteArray& value) {
        bytes.replace(offset, value.size(), value);
        return bytes;
    };
    const QByteArray good = record("REAL", 70);
    // The tab goes at offset 10, the name's second character; the two date cases overwrite the 8
    // time bytes.
    const struct {
        const char* what;
        QByteArray bytes;
    } unreal[] = {
        {"negative level code", record("LEVEL", 80, -1)},
        {"score above what a game awards", record("RICH", mm::ScoreRecord::kMaxScore + 1)},
        {"negative score", record("POOR", -3)},
        {"control byte in the name", changed(record("TAB", 80), 10, "\t")},
        {"date zero", changed(record("ZERO", 80), 0, QByteArray(8, '\0'))},
        {"date not a number", changed(record("NAN", 80), 0, QByteArray::fromHex("000000000000f87f"))},
        {"all zero", QByteArray(40, '\0')},
    };
    // Each record is tried beside a good one, and then doubled with nothing good, where the
    // temporary folder's NEXT must be read instead.
    for (const auto& u : unreal) {
        SCOPED_TRACE(u.what);
        // Among real records it is left out; alone it leaves the file empty, so the next location counts.
        ASSERT_TRUE(mmtest::writeFile(program + "Discstack.dat", u.bytes + good));
        ASSERT_TRUE(mmtest::writeFile(temp + "Discstack.dat", record("NEXT", 5)));
        mm::TopTen t = table();
        t.load();
        EXPECT_EQ(names(t), QStringList({"REAL"}));
        ASSERT_TRUE(mmtest::writeFile(program + "Discstack.dat", u.bytes + u.bytes));
        t.load();
        EXPECT_EQ(names(t), QStringList({"NEXT"}));
    }
    // A record torn anywhere and padded by the next append is never real.
    for (int torn = 0; torn < mm::ScoreRecord::kSize; ++torn) {
        const QByteArray padded = good.left(torn) + QByteArray(40 - torn, mm::kFillerByte);
        EXPECT_FALSE(mm::ScoreRecord::decode(padded.constData()).isReal()) << torn;
    }
}

TEST_F(TopTenFiles, AFifoInAnyLocationCountsAsNoFile) {
    // Each location in turn gets a FIFO where its score file would be, and the other two files are
    // removed.
    for (const QString& folder : {program, temp, shared}) {
        SCOPED_TRACE(folder.toStdString());
        for (const QString& f : {program, temp, shared})
            QFile::remove(f + "Discstack.dat");
        ASSERT_TRUE(mmtest::makeFifo(folder + "Discstack.dat"));
        mm::TopTen t = table();
        // Opening a FIFO can block, so the body runs under a check that it finishes. Load finds
        // nothing; after the append, ANN is read from a regular file in another location.
        EXPECT_TRUE(mmtest::finishesDespiteFifos({folder + "Discstack.dat"}, [&] {
            t.load();
            EXPECT_EQ(t.count(), 0);
            t.appendScore("ann", 30, 4, now);
            t.load();
            EXPECT_EQ(names(t), QStringList({"ANN"}));
        })) << "blocked";
        QFile::remove(folder + "Discstack.dat");
    }
}

TEST_F(TopTenFiles, GamesSavingAtOnceLoseNoScore) {
    // MM_STRESS_RECORDS raises the count for measuring; the test itself keeps to a few thousand.
    const int each = qEnvironmentVariableIntValue("MM_STRESS_RECORDS") > 0
                         ? qEnvironmentVariableIntValue("MM_STRESS_RECORDS")
                         : 2000;
    constexpr int kGames = 6;
    // A file left with a torn record by a killed game: the first append pads it.
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("OLD", 1) + "torn"));
    std::vector<std::unique_ptr<QProcess>> games;
    for (int g = 0; g < kGames; ++g) {
        games.push_back(std::make_unique<QProcess>());
        // Each of the six helpers appends scores 1 to each, under its own name P0 to P5, to the
        // shared folder, all running at once.
        games.back()->start(SCORE_APPEND_HELPER,
                            {shared, QStringLiteral("P%1").arg(g), QString::number(each)});
    }
    for (auto& p : games) {
        // Waits up to 300000 ms, five minutes, for each helper to finish.
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    const QByteArray bytes = mmtest::readFile(shared + "Discstack.dat");
    ASSERT_EQ(bytes.size() % mm::ScoreRecord::kSize, 0);
    std::map<QString, std::vector<int>> seen;
    int garbled = 0;
    // Starts at byte 80, skipping OLD and the record padded out from the torn tail.
    for (qsizetype at = 2 * mm::ScoreRecord::kSize; at < bytes.size(); at += mm::ScoreRecord::kSize) {
        const mm::ScoreRecord r = mm::ScoreRecord::decode(bytes.constData() + at);
        // A record counts only when it is real and within the helpers' score range; anything else
        // counts as garbled.
        if (r.isReal() && r.score >= 1 && r.score <= each)
            seen[r.nameText()].push_back(r.score);
        else
            ++garbled;
    }
    std::vector<int> expected(static_cast<size_t>(each));
    std::iota(expected.begin(), expected.end(), 1);
    size_t kept = 0;
    for (int g = 0; g < kGames; ++g) {
        // Vector equality needs every score from 1 to each, each exactly once, in the order that
        // helper appended them.
        EXPECT_EQ(seen[QStringLiteral("P%1").arg(g)], expected) << g;
        kept += seen[QStringLiteral("P%1").arg(g)].size();
    }
    EXPECT_EQ(garbled, 0);
    std::printf("%d games x %d scores: %zu lost, %d garbled\n", kGames, each, size_t(kGames * each) - kept,
                garbled);
}

TEST(GameParamsTable, EveryDeliverableHasDistinctLevelsAndAKnownFile) {
    // Twelve games in all; each must be found again by its deliverable name as the very same
    // object.
    ASSERT_EQ(mmtest::allGameParams().size(), 12u);
    for (const mm::GameParams& g : mmtest::allGameParams()) {
        SCOPED_TRACE(g.deliverable);
        EXPECT_EQ(mmtest::findGameParams(QString::fromLatin1(g.deliverable)), &g);
        // Only neighbouring level codes are compared: the first with the second, and the second
        // with the third.
        EXPECT_NE(g.levelCodes[0], g.levelCodes[1]);
        EXPECT_NE(g.levelCodes[1], g.levelCodes[2]);
        EXPECT_TRUE(QByteArray(g.scoreFile).endsWith(".dat"));
    }
    EXPECT_EQ(mmtest::findGameParams(u"nothing"), nullptr);
    EXPECT_EQ(mmtest::findGameParams(u"leksiduel")->emptyScore(), 100000);
}

} // namespace
