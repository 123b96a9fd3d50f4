/*
 * Drives the Sumfire window through whole rounds with a fake clock and key presses, then checks
 * the texts shown, which panel is visible and what the result store holds. The parameterised suite
 * plays a round for a registered user once per language. A round started with no user must play
 * through but save no session. Time comes only from the lambda given to setTickSource, and flights
 * and fuses move on only when the test calls their timer handlers, so nothing waits on real time
 * except the last return to the title.
 */
#include "outside/sumfire/SumfireWindow.h"
#include "common/PictureButton.h"
#include "outside/kit/OutsideMain.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace sumfire;

namespace {

// The texts one language must show in the test's round; letter is the language passed to
// setGameLanguage and to GameArgs.
struct Texts {
    QChar letter;
    const char* hello;
    const char* result;
    const char* timeUp;
};

// Lets gtest print a failing parameter as just its language letter, e.g. "language A".
void PrintTo(const Texts& t, std::ostream* os) {
    *os << "language " << char(t.letter.unicode());
}

// Plays the current question: the clock moves on by ms, then the key of a rocket is pressed; then the
// answer's flight runs to its end.
void answer(SumfireWindow& w, qint64& clock, qint64 ms, bool right) {
    clock += ms;
    const Question& q = w.round()->current();
    // A wrong answer takes the next choice round, so when the right choice is kChoices - 1 it
    // wraps to 0 and is never the right one.
    const int choice = right ? q.rightChoice() : (q.rightChoice() + 1) % kChoices;
    QTest::keyClick(&w, Qt::Key(Qt::Key_1 + choice));
    // Runs every frame of the flight so the next question is current before the caller plays
    // again.
    for (int frame = 0; frame < SumfireWindow::FlightFrames; ++frame)
        w.flighttimerTimer();
}

class SumfireScreen : public ::testing::TestWithParam<Texts> {
protected:
    // Sets the language back to English after each case, so tests that expect English texts, like
    // the one started by hand, are not changed by the Afrikaans run.
    void TearDown() override { outside::setGameLanguage('E', "sumfire"); }
};

} // namespace

TEST_P(SumfireScreen, ARoundPlayedByKeysIsStoredAndRanked) {
    const Texts& t = GetParam();
    outside::setGameLanguage(t.letter, "sumfire");
    store::ResultStore results{storetest::testFolders()};
    QString name = QStringLiteral("anna");
    const qint64 key = results.RegisterUser(name);

    SumfireWindow w(outside::GameArgs{key, t.letter, false, false});
    qint64 clock = 0;
    w.setTickSource([&clock] { return clock; });
    w.show();
    EXPECT_EQ(w.hellolabel->text(), QString::fromUtf8(t.hello));
    EXPECT_TRUE(w.titlepanel->isVisibleTo(&w));

    w.levelbutClick(3); // Hard: 10 s a question
    ASSERT_TRUE(w.round());
    // The third answer (i == 2) is wrong and the last one times out, which gives the 8 right of 10
    // checked below.
    for (int i = 0; i < SumfireRound::kQuestions - 1; ++i)
        answer(w, clock, 1000, i != 2);
    // The last one: the fuse burns down.
    clock += 10000;
    // 10000 ms is the whole fuse of a hard question, so this tick finds the time up.
    w.fusetimerTimer();
    // Only the start of the feedback is compared, since more text may follow the time-up words.
    EXPECT_EQ(w.feedbacklabel->text().left(QString::fromUtf8(t.timeUp).size()), QString::fromUtf8(t.timeUp));
    for (int frame = 0; frame < SumfireWindow::FlightFrames; ++frame)
        w.flighttimerTimer();

    ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
    EXPECT_EQ(w.resultlabel->text(), QString::fromUtf8(t.result));
    EXPECT_TRUE(w.savedlabel->text().isEmpty());
    EXPECT_FALSE(w.newbestlabel->text().isEmpty());
    // A span from yesterday to tomorrow catches the session just saved, whatever the time of day.
    results.LoadSessions(key, QDateTime::currentDateTime().addDays(-1),
                         QDateTime::currentDateTime().addDays(1));
    ASSERT_EQ(results.sessions().size(), 1u);
    EXPECT_EQ(results.sessions()[0].correct, 8);
    EXPECT_EQ(results.sessions()[0].difficulty, 3);
    EXPECT_EQ(results.sessions()[0].score, w.round()->score());

    ASSERT_EQ(w.focusWidget(), static_cast<QWidget*>(w.againbut));
    QTest::keyClick(w.againbut, Qt::Key_Return); // Play again: the title with the new top ten
    // The button shows its press first.
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.titlepanel->isVisibleTo(&w); }, 5000));
    EXPECT_TRUE(w.toptenlabel->text().contains("ANNA"));
    QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w.titlepanel->isVisibleTo(&w)) << "Escape ends nothing";
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, SumfireScreen,
    ::testing::Values(Texts{'E', "Hi, Anna! Choose a level:", "You got 8 out of 10 right!", "Time's up!"},
                      Texts{'A', "Hallo Anna! Kies 'n vlak:", "Jy het 8 uit 10 reg!", "Die tyd is om!"}),
    [](const ::testing::TestParamInfo<Texts>& info) {
        // Names the two instances Afrikaans and English in the test output.
        return std::string(info.param.letter == 'A' ? "Afrikaans" : "English");
    });

TEST(SumfireWindow, StartedByHandItPlaysButWritesNothing) {
    // Default GameArgs carry no user key, so the greeting has no name and no session may be
    // written.
    SumfireWindow w(outside::GameArgs{});
    qint64 clock = 0;
    w.setTickSource([&clock] { return clock; });
    EXPECT_EQ(w.hellolabel->text(), "Choose a level:");
    w.levelbutClick(1);
    for (int i = 0; i < SumfireRound::kQuestions; ++i)
        answer(w, clock, 500, true);
    ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
    store::ResultStore results{storetest::testFolders()};
    // Looks under store::kNoUser to show that the round started by hand wrote no session at all.
    results.LoadSessions(store::kNoUser, QDateTime::currentDateTime().addDays(-1),
                         QDateTime::currentDateTime().addDays(1));
    EXPECT_TRUE(results.sessions().empty());
    w.againbutClick();
    // Without a user the top ten lists the round under GUEST.
    EXPECT_TRUE(w.toptenlabel->text().contains("GUEST"));
}
