/*
 * Plays a whole Medium Ore-Quest round through the window once for language letter 'E' and once
 * for 'A'. Input goes by keys and direct timer calls. The test then reads the saved round back and
 * checks its session and answers. A hand-driven clock replaces the tick source, so every time in
 * the round is exact.
 */
#include "outside/orequest/OrequestWindow.h"
#include "common/PictureButton.h"
#include "outside/kit/OutsideMain.h"
#include "outside/kit/testing/StoredRound.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace orequest;

TEST(OrequestWindow, ARoundPlayedByKeysIsInTheReportsQueries) {
    for (const QChar letter : {QChar('E'), QChar('A')}) {
        outside::setGameLanguage(letter, "orequest");
        store::ResultStore results{storetest::testFolders()};
        QString name = letter == QChar('A') ? QStringLiteral("sipho") : QStringLiteral("anna");
        const qint64 key = results.RegisterUser(name);
        OrequestWindow w(outside::GameArgs{key, letter, false, false});
        qint64 clock = 0;
        // Every layer advances this clock by exactly 2000 ms, which is why the stored reaction
        // time comes out as 2000.
        w.setTickSource([&clock] { return clock; });
        w.show();
        EXPECT_EQ(w.windowTitle(), letter == 'A' ? "Erts-Soek" : "Ore-Quest");
        // Focus starts on Easy, so one Down arrow and Space start the round at Medium.
        QTest::keyClick(w.focusWidget(), Qt::Key_Down); // from Easy to Medium
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        ASSERT_TRUE(w.round());
        EXPECT_EQ(w.round()->level().difficulty, 2);
        for (int i = 0; i < 10; ++i) {
            const Layer& layer = w.round()->current();
            clock += 2000;
            // Layer 7 waits 17 s in all before clocktimerTimer runs, long enough for the window to
            // record it as timed out.
            if (i == 7) {
                clock += 15000;
                w.clocktimerTimer();
            } else if (i == 1) { // the focused nugget by Space, here the wrong one
                // Medium has four nuggets, so taking the next index modulo 4 always gives a wrong
                // nugget that exists.
                QWidget* wrong = w.nuggets[size_t((layer.rightNugget() + 1) % 4)];
                wrong->setFocus();
                QTest::keyClick(wrong, Qt::Key_Space);
            } else {
                QTest::keyClick(&w, Qt::Key(Qt::Key_1 + layer.rightNugget()));
            }
            // While the miner digs the clock timer must be stopped. DigFrames calls to
            // digtimerTimer then finish the dig and ask the next layer.
            ASSERT_FALSE(w.clocktimer.isActive()) << i;
            for (int f = 0; f < OrequestWindow::DigFrames; ++f)
                w.digtimerTimer();
        }
        ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
        // Layers 1 and 7 are missed, so the count is 8 of 10.
        EXPECT_EQ(w.resultlabel->text(),
                  letter == 'A' ? "Jy het 8 uit 10 reg!" : "You got 8 out of 10 right!");

        const auto stored = outside::testing::storedRound(key);
        ASSERT_TRUE(stored);
        const store::tprogress& s = stored->session;
        EXPECT_EQ(s.kind, 2);
        EXPECT_EQ(s.difficulty, 2);
        EXPECT_EQ(s.correct, 8);
        EXPECT_EQ(s.reactionMs, 2000);
        ASSERT_EQ(stored->answers.size(), 10u);
        EXPECT_FALSE(stored->answers[1].correct);
        // A timed-out layer stores 0 as the chosen nugget.
        EXPECT_EQ(stored->answers[7].further[1], 0) << "no nugget when the time ran out";
    }
    // Puts the language back to 'E' so that later tests start from English.
    outside::setGameLanguage('E', "orequest");
}
