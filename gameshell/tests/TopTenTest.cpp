#include "gameshell/TopTen.h"
#include "common/DelphiDateTime.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const mm::GameParams& discstack() {
    return *mm::findGameParams(u"discstack");
}
const mm::GameParams& lexiduel() {
    return *mm::findGameParams(u"lexiduel");
}

QByteArray record(const QByteArray& name, int score, int level = 4) {
    mm::ScoreRecord r;
    r.setName(QString::fromLatin1(name));
    r.score = score;
    r.levelCode = level;
    return r.encode();
}

// Three score locations in the test's own folders: program, temporary and shared.
class TopTenFiles : public ::testing::Test {
protected:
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
    odd[8] = char(200);
    odd.replace(13, 19, QByteArray(19, 'x'));
    const mm::ScoreRecord back = mm::ScoreRecord::decode(odd.constData());
    EXPECT_EQ(back.nameText(), "ANNAxxxxxxxxxxxxxxxx");
    EXPECT_EQ(back.score, 0x01020304);
    EXPECT_EQ(back.levelCode, -2);
    EXPECT_EQ(back.written, 45352.5);
}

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
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(t.entry(r).score, 120 - 10 * r);
    EXPECT_EQ(t.rankOfScore(20), 0); // equal to a full table's tenth
    EXPECT_EQ(t.rankOfScore(21), 2);
}

TEST_F(TopTenFiles, LowerFirstGamesRankSmallScoresFirstAndDropTheEmptyScore) {
    const QByteArray bytes = record("X", 100000, 1) + record("Y", 300, 2) + record("Z", 120, 3) +
                             record("W", 200000, 1) + record("V", -5, 9);
    ASSERT_TRUE(mmtest::writeFile(shared + "lexiduel.dat", bytes));
    mm::TopTen t = table(lexiduel());
    t.load();
    EXPECT_EQ(names(t), QStringList({"V", "Z", "Y"}));
    const auto rows = t.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"1", "V", "", "-5"})); // unknown level code: empty cell
    EXPECT_EQ(rows[1], QStringList({"2", "Z", "Hard", "120"}));
}

TEST_F(TopTenFiles, ProgramFolderFileShadowsTheOthers) {
    ASSERT_TRUE(mmtest::writeFile(program + "Discstack.dat", record("LOW", 5)));
    ASSERT_TRUE(mmtest::writeFile(temp + "Discstack.dat", record("HIGH", 500)));
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("HIGHER", 900)));
    mm::TopTen t = table();
    t.load();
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
    t.appendScore("", 10, 4, now);
    EXPECT_EQ(mmtest::readFile(shared + "DISCSTACK.DAT").size(), 80);
    EXPECT_FALSE(QFile::exists(shared + "Discstack.dat"));
    t.load();
    EXPECT_EQ(names(t), QStringList({"ABCDEFGHIJKLMNOPQRST", ""}));
    EXPECT_EQ(t.rows()[0][2], "Medium");
}

TEST_F(TopTenFiles, AppendAfterAPartialRecordStartsOnARecordBoundary) {
    ASSERT_TRUE(mmtest::writeFile(shared + "Discstack.dat", record("OLD", 4) + "xyz"));
    mm::TopTen t({discstack(), {{shared, true}}});
    t.appendScore("new", 8, 4, now);
    EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat").size(), 80);
    t.load();
    EXPECT_EQ(names(t), QStringList({"NEW", "OLD"}));
}

TEST_F(TopTenFiles, FailingLocationsAreSkipped) {
    struct Case {
        const char* what;
        std::function<bool()> prepare;
    };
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
    EXPECT_EQ(t.count(), 0);
    t.appendScore("x", 3, 4, now);
    EXPECT_EQ(mmtest::readFile(target).size(), 40);
    EXPECT_EQ(mmtest::readFile(shared + "Discstack.dat").size(), 40);
}

TEST(GameParamsTable, EveryDeliverableHasDistinctLevelsAndAKnownFile) {
    ASSERT_EQ(mm::allGameParams().size(), 12u);
    for (const mm::GameParams& g : mm::allGameParams()) {
        SCOPED_TRACE(g.deliverable);
        EXPECT_EQ(mm::findGameParams(QString::fromLatin1(g.deliverable)), &g);
        EXPECT_NE(g.levelCodes[0], g.levelCodes[1]);
        EXPECT_NE(g.levelCodes[1], g.levelCodes[2]);
        EXPECT_TRUE(QByteArray(g.scoreFile).endsWith(".dat"));
    }
    EXPECT_EQ(mm::findGameParams(u"nothing"), nullptr);
    EXPECT_EQ(mm::findGameParams(u"leksiduel")->emptyScore(), 100000);
}

} // namespace
