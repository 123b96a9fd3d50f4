/*
 * Checks the shared game kit without a window. It covers parsing the games menu's command line,
 * the level table and its count-down points, and averaging a round's tally. It also checks that a
 * round's records read back through the trainer's result store, that program names map to activity
 * kinds, and that each game keeps a top ten the admin clear empties.
 */
#include "outside/kit/GameArgs.h"
#include "outside/kit/Level.h"
#include "outside/kit/OutsideRecords.h"
#include "outside/kit/RoundTally.h"
#include "trainer/store/AdminClear.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace outside;

TEST(OutsideKit, CommandLineFromTheGamesMenu) {
    struct Case {
        QStringList args;
        std::optional<qint64> key;
        QChar letter;
        bool music, sounds;
    };
    // The cases expect a signed 64-bit key, an upper-cased language letter with 'E' for an unknown
    // one, and music and sounds on only for "1". A missing argument counts as off.
    const Case cases[] = {
        {{"-42", "A", "1", "0"}, -42, 'A', true, false},
        {{"9223372036854775807", "E", "0", "1"}, 9223372036854775807LL, 'E', false, true},
        {{"12", "a"}, 12, 'A', false, false},
        {{"twelve", "X", "yes", "1"}, std::nullopt, 'E', false, true},
        {{}, std::nullopt, 'E', false, false},
    };
    for (const Case& c : cases) {
        const GameArgs args = parseArgs(c.args);
        EXPECT_EQ(args.userKey, c.key) << c.args.join(' ').toStdString();
        EXPECT_EQ(args.languageLetter, c.letter);
        EXPECT_EQ(args.music, c.music);
        EXPECT_EQ(args.sounds, c.sounds);
    }
}

TEST(OutsideKit, LevelsAskLargerTablesFasterAndPointsCountDown) {
    struct Case {
        int difficulty, maxTable, seconds;
        qint64 elapsedMs;
        int points;
    };
    // Easy runs from 100 points down to 10 over 20 s, so 10000 ms gives 55. Hard runs from 300
    // down to 30 over 10 s, so 5000 ms gives 165. A negative time gives full points, difficulty 0
    // reads as Easy and 7 as Hard.
    const Case cases[] = {
        {1, 5, 20, 0, 100},   {1, 5, 20, 10000, 55},  {1, 5, 20, 20000, 10}, {2, 10, 15, 99999, 20},
        {3, 12, 10, -5, 300}, {3, 12, 10, 5000, 165}, {0, 5, 20, 0, 100},    {7, 12, 10, 10000, 30},
    };
    for (const Case& c : cases) {
        const Level& l = level(c.difficulty);
        EXPECT_EQ(l.maxTable, c.maxTable) << c.difficulty;
        EXPECT_EQ(l.secondsPerQuestion, c.seconds) << c.difficulty;
        EXPECT_EQ(l.pointsAt(c.elapsedMs), c.points) << c.difficulty << " after " << c.elapsedMs;
    }
}

TEST(OutsideKit, TallyAveragesTheRightAnswersOnly) {
    RoundTally tally;
    EXPECT_EQ(tally.averageReactionMs(), -1);
    // The wrong answer's 300 ms must not enter the average: (1000 + 2001) / 2 = 1500.5 rounds to
    // 1501, and the score is 150 + 0 + 90 = 240.
    tally.add({6, 7, true, {42}}, 150, 1000);
    tally.add({6, 8, false, {47}}, 0, 300);
    tally.add({3, 3, true, {9}}, 90, 2001);
    const RoundResult r = tally.result(2);
    EXPECT_EQ(r.difficulty, 2);
    EXPECT_EQ(r.correct, 2);
    EXPECT_EQ(r.wrong, 1);
    EXPECT_EQ(r.score, 240);
    EXPECT_EQ(r.reactionMs, 1501);
    EXPECT_EQ(r.answers.size(), 3u);
}

TEST(OutsideKit, ARoundIsStoredForTheReportsAndTheNameIsFound) {
    store::ResultStore results{storetest::testFolders()};
    QString name = QStringLiteral("anna smith");
    const qint64 key = results.RegisterUser(name);
    // The name was registered in lower case and comes back capitalised word by word; an unknown
    // key gives an empty name.
    EXPECT_EQ(playerName(results, key), "Anna Smith");
    EXPECT_EQ(playerName(results, key + 1), "");

    RoundResult round{3, 1, 1, 1234, 250, {{6, 7, true, {42, 1, 0, 0, 0}}, {9, 4, false, {35, 0, 0, 0, 0}}}};
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    // Every record write produced for the round must succeed before the report queries can find
    // it.
    for (const mm::RecordWrite& w : roundRecords(results, key, activityKind("orequest"), round))
        ASSERT_TRUE(store::appendRecord(w));

    results.LoadSessions(key, before, QDateTime::currentDateTime().addSecs(5));
    ASSERT_EQ(results.sessions().size(), 1u);
    const store::tprogress& s = results.sessions()[0];
    // Kind 2 is what activityKind gives for "orequest", matching the table tested below.
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.difficulty, 3);
    EXPECT_EQ(s.correct, 1);
    EXPECT_EQ(s.wrong, 1);
    EXPECT_EQ(s.reactionMs, 1234);
    EXPECT_EQ(s.score, 250);
    ASSERT_TRUE(results.LoadSessionAnswers(2, key, QDateTime::currentDateTime(), s.sessionKey));
    const auto& answers = results.sessionAnswers();
    ASSERT_EQ(answers.size(), 2u);
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].first, round.answers[i].first);
        EXPECT_EQ(answers[i].second, round.answers[i].second);
        EXPECT_EQ(answers[i].correct, round.answers[i].correct);
        // The further bytes must come back unchanged, zeros included.
        EXPECT_EQ(answers[i].further, round.answers[i].further);
    }
}

TEST(OutsideKit, EveryGameHasItsKindAndATopTenTheAdminClears) {
    // Any program not in the table maps to kind 0.
    const std::pair<const char*, int> kinds[] = {{"skyfloat", 1}, {"orequest", 2},   {"tanglebox", 3},
                                                 {"sumfire", 4},  {"mousetrail", 5}, {"other", 0}};
    for (const auto& [program, kind] : kinds)
        EXPECT_EQ(activityKind(program), kind) << program;

    for (const char* program : {"skyfloat", "mousetrail"}) {
        mm::TopTen topTen = makeTopTen(program, storetest::testFolders().SharedDocumentsFolder());
        topTen.appendScore(QStringLiteral("Anna"), 250, 2, QDateTime::currentDateTime());
        topTen.load();
        ASSERT_EQ(topTen.count(), 1) << program;
        // The name entered in mixed case is kept in capitals.
        EXPECT_EQ(topTen.entry(1).nameText(), "ANNA");
    }
    mm::TopTen other = makeTopTen("orequest", storetest::testFolders().SharedDocumentsFolder());
    other.load();
    EXPECT_EQ(other.count(), 0) << "each game keeps its own table";
    // Both tables filled above must be empty after the admin clear.
    store::ClearGameHighscores(storetest::testFolders());
    for (const char* program : {"skyfloat", "mousetrail"}) {
        mm::TopTen after = makeTopTen(program, storetest::testFolders().SharedDocumentsFolder());
        after.load();
        EXPECT_EQ(after.count(), 0) << program;
    }
}
