/*
 * Window tests for Mouse Trail. They drive the game through key presses and mouse clicks with a
 * fake clock and a seeded random source, then check the labels, focus, timers and the round stored
 * in the result store. The clock and the random source are set before show() so the round and its
 * timings are repeatable.
 */
#include "outside/mousetrail/MousetrailWindow.h"
#include "common/PictureButton.h"
#include "common/RandomInt.h"
#include "outside/kit/OutsideMain.h"
#include "outside/kit/testing/StoredRound.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace mousetrail;

namespace {

// Maps a one-tile move to its arrow key; a zero difference falls through to Up.
Qt::Key arrowTo(QPoint from, QPoint to) {
    const QPoint d = to - from;
    return d.x() > 0 ? Qt::Key_Right : d.x() < 0 ? Qt::Key_Left : d.y() > 0 ? Qt::Key_Down : Qt::Key_Up;
}

} // namespace

TEST(MousetrailWindow, ATrailWalkedByArrowKeysIsInTheReportsQueries) {
    // The same round is played in each of the two languages, checking the translated title and
    // result text.
    for (const QChar letter : {QChar('E'), QChar('A')}) {
        outside::setGameLanguage(letter, "mousetrail");
        store::ResultStore results{storetest::testFolders()};
        QString name = letter == 'A' ? QStringLiteral("sipho") : QStringLiteral("anna");
        const qint64 key = results.RegisterUser(name);
        MousetrailWindow w(outside::GameArgs{key, letter, false, false});
        qint64 clock = 0;
        w.setTickSource([&clock] { return clock; });
        // Seeding by the language letter gives each pass a different but repeatable grid.
        w.setRandom(mm::seededRandom(letter.unicode()));
        w.show();
        EXPECT_EQ(w.windowTitle(), letter == 'A' ? "Muis-Roete" : "Mouse Trail");
        // Space presses the focused level button, the first one.
        QTest::keyClick(w.focusWidget(), Qt::Key_Space); // Easy
        ASSERT_TRUE(w.round());
        const Grid& g = w.round()->grid();
        EXPECT_TRUE(w.tasklabel->text().contains(QString::number(2 * g.table)));
        for (int k = 0; k < 10; ++k) {
            clock += 1000;
            // The extra 20 s takes the fake clock past the step limit, and a manual clock tick
            // times the step out. steps() still advances, which the next pass of the loop checks.
            if (k == 4) { // the time runs out on the fifth step
                clock += 20000;
                w.clocktimerTimer();
                continue;
            }
            QTest::keyClick(w.focusWidget(), arrowTo(w.round()->mouse(), g.trail[size_t(k)]));
            ASSERT_EQ(w.round()->steps(), k + 1) << k;
            // After the tenth step the mouse is on the cheese, so focus is no longer compared with
            // a trail tile.
            if (k < 9) // the focus follows the mouse
                EXPECT_EQ(w.focusWidget(),
                          static_cast<QWidget*>(
                              w.tiles[size_t(g.trail[size_t(k)].y() * kColumns + g.trail[size_t(k)].x())]));
        }
        EXPECT_EQ(w.round()->mouse(), g.cheese);
        EXPECT_FALSE(w.clocktimer.isActive());
        // Calling the next-timer handler directly shows the end panel without waiting.
        w.nexttimerTimer();
        ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
        EXPECT_EQ(w.resultlabel->text(),
                  letter == 'A' ? "Jy het 9 uit 10 reg!" : "You got 9 out of 10 right!");

        const auto stored = outside::testing::storedRound(key);
        ASSERT_TRUE(stored);
        const store::tprogress& s = stored->session;
        EXPECT_EQ(s.kind, 5);
        EXPECT_EQ(s.correct, 9);
        // Every step answered in time took exactly 1000 ms on the fake clock.
        EXPECT_EQ(s.reactionMs, 1000);
        ASSERT_EQ(stored->answers.size(), 10u);
        // The last record's second number is the multiplier 10, and its first further number is
        // the multiple stepped on.
        EXPECT_EQ(stored->answers[9].second, 10);
        EXPECT_EQ(stored->answers[9].further[0], 10 * g.table);
    }
    outside::setGameLanguage('E', "mousetrail");
}

TEST(MousetrailWindow, AClickOnATrapSendsTheMouseBack) {
    MousetrailWindow w(outside::GameArgs{});
    w.setTickSource([] { return 0; });
    w.setRandom(mm::seededRandom(1));
    // The fake clock stays at 0, so no step can time out here.
    w.levelbutClick(3);
    const Grid& g = w.round()->grid();
    // Left is omitted because the hole is always in column 0. Any in-grid neighbour of the hole
    // other than trail[0] is not the next tile, so clicking it is a wrong step.
    for (QPoint m : {QPoint(1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint at = g.start + m;
        if (!inGrid(at) || at == g.trail[0]) continue;
        QTest::mouseClick(w.tiles[size_t(at.y() * kColumns + at.x())], Qt::LeftButton);
        EXPECT_EQ(w.round()->mouse(), g.start);
        EXPECT_TRUE(w.feedbacklabel->text().startsWith("Oops!"));
        EXPECT_TRUE(w.traptimer.isActive());
        return;
    }
    FAIL() << "no trap next to the hole";
}
