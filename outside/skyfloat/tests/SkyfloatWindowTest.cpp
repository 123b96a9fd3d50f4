/*
 * Plays a whole Easy round in the window, once in English and once in Afrikaans, with a
 * hand-driven clock in place of the real tick source. Each question is answered by a digit key or
 * left to time out. The test then checks the texts shown and the records written for the
 * registered user.
 */
#include "outside/skyfloat/SkyfloatWindow.h"
#include "common/PictureButton.h"
#include "outside/kit/OutsideMain.h"
#include "outside/kit/testing/StoredRound.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace skyfloat;

TEST(SkyfloatWindow, ARoundPlayedByKeysIsInTheReportsQueries) {
    for (const QChar letter : {QChar('E'), QChar('A')}) {
        outside::setGameLanguage(letter, "skyfloat");
        store::ResultStore results{storetest::testFolders()};
        QString name = letter == 'A' ? QStringLiteral("sipho") : QStringLiteral("anna");
        const qint64 key = results.RegisterUser(name);
        SkyfloatWindow w(outside::GameArgs{key, letter, false, false});
        qint64 clock = 0;
        // The timer handlers are called directly, so the window's elapsed time is whatever this
        // counter has been moved to.
        w.setTickSource([&clock] { return clock; });
        w.show();
        EXPECT_EQ(w.windowTitle(), letter == 'A' ? "Lugsweef" : "Sky Float");
        // Space on the focused start button picks Easy.
        QTest::keyClick(w.focusWidget(), Qt::Key_Space); // Easy
        ASSERT_TRUE(w.round());
        for (int i = 0; i < 10; ++i) {
            const Question& q = w.round()->current();
            clock += 1000;
            w.windtimerTimer();
            // Moving 20 s further on takes this question past Easy's 20 s limit, so the next tick
            // times it out.
            if (i == 5) { // the right balloon drifts off
                clock += 20000;
                w.windtimerTimer();
            } else {
                // Key 1 picks balloon 0. Question 2 takes the wrong balloon, so with question 5's
                // time-out the round ends 8 out of 10.
                const int pick = i == 2 ? (q.rightBalloon() + 1) % 4 : q.rightBalloon();
                QTest::keyClick(&w, Qt::Key(Qt::Key_1 + pick));
            }
            EXPECT_TRUE(
                w.feedbacklabel->text().startsWith(i == 5 ? (letter == 'A' ? "Die tyd is om!" : "Time's up!")
                                                   : i == 2 ? (letter == 'A' ? "Oeps!" : "Oops!")
                                                            : (letter == 'A' ? "Mooi so!" : "Well done!")))
                << i;
            // After the feedback pause, the next-question timer moves on to the next question or
            // to the end panel.
            clock += 1500;
            w.nexttimerTimer();
        }
        ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
        EXPECT_EQ(w.resultlabel->text(),
                  letter == 'A' ? "Jy het 8 uit 10 reg!" : "You got 8 out of 10 right!");

        const auto stored = outside::testing::storedRound(key);
        ASSERT_TRUE(stored);
        const store::tprogress& s = stored->session;
        EXPECT_EQ(s.kind, 1);
        EXPECT_EQ(s.difficulty, 1);
        EXPECT_EQ(s.correct, 8);
        // All eight right answers came 1000 ms into their question, so the average reaction time
        // is 1000.
        EXPECT_EQ(s.reactionMs, 1000);
        EXPECT_EQ(s.score, w.round()->score());
        ASSERT_EQ(stored->answers.size(), 10u);
        const store::tanswer& fifth = stored->answers[5];
        EXPECT_EQ(fifth.first, w.round()->questions()[5].pair.table);
        EXPECT_FALSE(fifth.correct);
        // The timed-out question stores 0 as the number chosen.
        EXPECT_EQ(fifth.further[0], 0);
    }
    // Sets the language back to English for the tests that run after this one.
    outside::setGameLanguage('E', "skyfloat");
}
