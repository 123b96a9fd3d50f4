#include "outside/sumfire/SumfirePlayer.h"
#include "outside/sumfire/SumfireRound.h"
#include "trainer/store/AdminClear.h"
#include "trainer/store/ResultStore.h"

#include "trainer/store/StoreFiles.h"
#include <QDateTime>

#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace sumfire;

namespace {

Random seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int max) { return int((*engine)() % unsigned(max + 1)); };
}

} // namespace

TEST(SumfireRound, TenDifferentQuestionsOfTheLevelWithOneRightRocketEach) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (unsigned seed = 0; seed < 50; ++seed) {
            SumfireRound round(difficulty, seeded(seed));
            const Level& l = round.level();
            std::set<std::pair<int, int>> pairs;
            for (const Question& q : round.questions()) {
                pairs.insert({q.first, q.second});
                EXPECT_NE(std::find(l.tables.begin(), l.tables.end(), q.first), l.tables.end());
                EXPECT_TRUE(q.second >= l.minMultiplier && q.second <= l.maxMultiplier);
                const std::set<int> distinct(q.choices.begin(), q.choices.end());
                EXPECT_EQ(distinct.size(), 4u) << q.first << "x" << q.second;
                EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), q.product()), 1);
                EXPECT_GE(*distinct.begin(), 1);
                EXPECT_LE(*distinct.rbegin(), 255);
                ASSERT_GE(q.rightChoice(), 0);
            }
            EXPECT_EQ(pairs.size(), size_t(SumfireRound::kQuestions));
        }
    }
    // The smallest and the largest products still find three wrong answers.
    Random random = seeded(3);
    for (auto [a, b] : {std::pair{2, 1}, std::pair{12, 12}, std::pair{10, 1}}) {
        const auto choices = makeChoices(a, b, random);
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 4u) << a << "x" << b;
    }
}

TEST(SumfireRound, PointsCountDownAndOnlyRightAnswersInTimeScore) {
    SumfireRound round(2, seeded(1)); // Medium: 15 s a question, 200 points down to 20
    EXPECT_EQ(round.pointsAt(0), 200);
    EXPECT_EQ(round.pointsAt(7500), 110);
    EXPECT_EQ(round.pointsAt(15000), 20);

    struct Step {
        bool right;
        qint64 ms;
        int points;
    };
    const Step steps[] = {{true, 0, 200},   {true, 7500, 110}, {false, 100, 0},
                          {true, 15000, 0}, {true, 14999, 20}, {false, 16000, 0}};
    int score = 0;
    for (const Step& s : steps) {
        const Question q = round.current();
        const int choice = s.right ? q.rightChoice() : (q.rightChoice() + 1) % kChoices;
        const auto& answer = round.choose(choice, s.ms);
        score += s.points;
        EXPECT_EQ(answer.points, s.points);
        EXPECT_EQ(answer.correct, s.points > 0);
        // The number on the rocket, or none when the time ran out.
        EXPECT_EQ(answer.chosen, s.ms >= 15000 ? 0 : q.choices[size_t(choice)]);
    }
    while (!round.finished())
        round.timeOut();
    EXPECT_EQ(round.score(), score);
    EXPECT_EQ(round.correctCount(), 3);
    EXPECT_EQ(round.wrongCount(), 7);
    EXPECT_EQ(round.choose(0, 0).question.first, round.answers().back().question.first)
        << "nothing after ten";
    EXPECT_EQ(round.answers().size(), 10u);
}

TEST(SumfirePlayer, CommandLineFromTheGamesMenu) {
    struct Case {
        QStringList args;
        std::optional<qint64> key;
        QChar letter;
        bool music, sounds;
    };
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

TEST(SumfirePlayer, ARoundIsStoredForTheReportsAndTheNameIsFound) {
    store::ResultStore results;
    QString name = QStringLiteral("anna smith");
    const qint64 key = results.RegisterUser(name);
    EXPECT_EQ(playerName(results, key), "Anna Smith");
    EXPECT_EQ(playerName(results, key + 1), "");

    SumfireRound round(3, seeded(9));
    for (int i = 0; i < SumfireRound::kQuestions; ++i) {
        if (i == 4) {
            round.timeOut();
            continue;
        }
        const int right = round.current().rightChoice();
        round.choose(i % 3 == 0 ? (right + 1) % kChoices : right, 2000);
    }
    ASSERT_TRUE(round.finished());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    for (const mm::RecordWrite& w : roundRecords(results, key, round))
        ASSERT_TRUE(store::AppendRecord(w));

    results.LoadSessions(key, before, QDateTime::currentDateTime().addSecs(5));
    ASSERT_EQ(results.sessions().size(), 1u);
    const store::tprogress& s = results.sessions()[0];
    EXPECT_EQ(s.kind, 4);
    EXPECT_EQ(s.difficulty, 3);
    EXPECT_EQ(s.correct, round.correctCount());
    EXPECT_EQ(s.wrong, round.wrongCount());
    EXPECT_EQ(s.correct + s.wrong, 10);
    EXPECT_EQ(s.reactionMs, -1);
    EXPECT_EQ(s.score, round.score());

    ASSERT_TRUE(results.LoadSessionAnswers(4, key, QDateTime::currentDateTime(), s.sessionKey));
    const auto& answers = results.sessionAnswers();
    ASSERT_EQ(answers.size(), 10u);
    for (size_t i = 0; i < answers.size(); ++i) {
        const auto& played = round.answers()[i];
        EXPECT_EQ(answers[i].first, played.question.first);
        EXPECT_EQ(answers[i].second, played.question.second);
        EXPECT_EQ(answers[i].correct, played.correct);
        const std::array<quint8, 5> further{quint8(played.question.first), quint8(played.question.second),
                                            quint8(played.chosen), 0, 0};
        EXPECT_EQ(answers[i].further, further);
    }
    EXPECT_EQ(answers[4].further[2], 0) << "no answer when the time ran out";
}

TEST(SumfirePlayer, TheTopTenIsWhatTheTrainersAdminClears) {
    mm::TopTen topTen = makeTopTen();
    topTen.appendScore(QStringLiteral("Anna"), 250, 2, QDateTime::currentDateTime());
    topTen.load();
    ASSERT_EQ(topTen.count(), 1);
    EXPECT_EQ(topTen.entry(1).nameText(), "ANNA");
    store::ClearGameHighscores();
    mm::TopTen after = makeTopTen();
    after.load();
    EXPECT_EQ(after.count(), 0);
}
