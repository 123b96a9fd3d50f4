/*
 * Drives the discstack form through its handlers, keys and simulated mouse in a fixture that keeps
 * score files in test folders: level start labels, hover highlight, drags, solving and storing a
 * score, a game played by keys alone, the level panel's close delay, F12 pausing, and the
 * demonstration run both at once and in timed steps. Helper moves go through the mousetracker
 * handlers in play-area coordinates, and TowerModel supplies the reference solution.
 */
#include "games/discstack/GameWindow.h"
#include "common/BoardView.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "games/discstack/TowerModel.h"
#include "gameshell/KeyCursor.h"
#include "testsupport/Contrast.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/TestFolders.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace discstack;

namespace {

// The form on a good display, its scores kept in the test's folders.
class DiscstackForm : public mmtest::GameFormTest<GameWindow> {
protected:
    // A demonstration step of 0 lets oplosbutClick finish all moves before it returns, which the
    // six-disc practice test relies on; the close test sets 1200 instead to get a pending timed
    // step.
    DiscstackForm() : GameFormTest("discstack") { form.setDemonstrationStep(0); }
    void start(int discs) {
        form.beginbutClick();
        // Options count from 0, so four discs is option 0.
        form.optionClick(discs - 4);
    }
    // The play-area point over the top disc of a peg.
    QPoint top(int peg) const {
        // An empty peg is treated as one disc high, so the point lands on the bottom row.
        const int h = std::max(form.game().board().countsOnPegs(0)[size_t(peg)], 1);
        return QPoint(kPegBase[size_t(peg)] + 100, kBottomTop - kDiscHeight * (h - 1) + 16) -
               kPlayArea.topLeft();
    }
    void move(int from, int to) {
        const QPoint p = top(from);
        form.mousetrackerMouseMove(p);
        form.mousetrackerMouseDown(p);
        // Moves sideways by the pegs' distance and 40 px up; the release passes the start point,
        // yet the drop follows where the drag left the disc, as the counted move after move(0, 1)
        // shows.
        form.mousetrackerMouseMove(p + QPoint(kPegBase[size_t(to)] - kPegBase[size_t(from)], -40));
        form.mousetrackerMouseUp(p);
    }
};

TEST_F(DiscstackForm, StartsEachLevelWithItsLabels) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Discstack");
    EXPECT_EQ(QApplication::windowIcon().pixmap(256).size(), QSize(256, 256));
    EXPECT_EQ(form.playAreaPicture(), "howtoplay");
    EXPECT_TRUE(form.captionPanel()->isVisible());
    EXPECT_EQ(form.captionPanel()->text(), "<< HOW TO PLAY >>");
    EXPECT_FALSE(form.demoButton()->isEnabled());
    // Each label shows the moves made and, in parentheses, the level's minimum, 2^discs - 1.
    for (auto [discs, label, score] : {std::tuple{4, "No. of moves: 0 (15)", "Score: 2000"},
                                       {5, "No. of moves: 0 (31)", "Score: 5000"},
                                       {6, "No. of moves: 0 (63)", "Score: 7000"}}) {
        start(discs);
        EXPECT_EQ(form.levelCode(), discs);
        EXPECT_EQ(form.movesLabel()->text(), label);
        EXPECT_EQ(form.scoreLabel()->text(), score);
        EXPECT_EQ(form.pauseHint()->text(), "<< Press P or F12 to pause the game >>");
        EXPECT_TRUE(form.pauseHint()->isVisible());
        EXPECT_FALSE(form.captionPanel()->isVisible());
        EXPECT_TRUE(form.pointsTimer()->isActive());
        EXPECT_TRUE(form.demoButton()->isEnabled());
        EXPECT_EQ(form.playAreaPicture(), "");
        // Disc layers are shown up to the level's disc count and hidden beyond it.
        EXPECT_TRUE(form.board()->board().isLayerVisible(discs));
        EXPECT_FALSE(form.board()->board().isLayerVisible(discs + 1));
    }
}

TEST_F(DiscstackForm, HoverPickAndDropsBackInPlace) {
    start(4);
    form.mousetrackerMouseMove(top(0));
    EXPECT_TRUE(form.highlightShown());
    {
        // The highlight stands out from the cream play area beside the disc.
        const QImage shown = form.board()->board().render();
        const QImage& background = form.board()->board().background();
        const QPoint disc = form.board()->board().layerPos(1);
        // Starts at 1 so best stays at least 1; it then takes the highest contrast among the six
        // pixels left of the disc, 16 px below its top.
        double best = 1;
        for (int x = disc.x() - 6; x < disc.x(); ++x)
            best = std::max(
                best, mmtest::contrast(shown.pixel(x, disc.y() + 16), background.pixel(x, disc.y() + 16)));
        EXPECT_GE(best, 3);
    }
    form.mousetrackerMouseMove(top(1));
    EXPECT_FALSE(form.highlightShown());
    // Lifted and dropped back on its own place: no move.
    form.mousetrackerMouseDown(top(0));
    form.mousetrackerMouseMove(top(0) + QPoint(20, -50));
    // The lifted disc follows the pointer: (112, 381) shifted by (20, -50).
    EXPECT_EQ(form.board()->board().layerPos(1), QPoint(132, 331));
    form.mousetrackerMouseUp({});
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 0 (15)");
    EXPECT_EQ(form.board()->board().layerPos(1), QPoint(112, 381));
    move(0, 1);
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 1 (15)");
    move(0, 1); // disc 2 onto disc 1
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 1 (15)");
    EXPECT_FALSE(form.highlightShown());
}

TEST_F(DiscstackForm, SolvingStoresTheScoreWithItsBonusOnce) {
    start(4);
    TowerModel m;
    m.reset(4);
    // The target is peg 2 via peg 1, the board's solving peg.
    m.moveTower(4, 0, 2, 1, nullptr);
    for (int i = 0; i < m.moveCount(); ++i)
        move(m.sources()[size_t(i)], m.targets()[size_t(i)]);
    // The congratulations picture stays up for 3000 ms, then the name field takes the keys. The final
    // score stays in sight throughout.
    EXPECT_TRUE(form.gelukPanel()->isVisible());
    EXPECT_TRUE(mmtest::uncovered(form.scoreLabel()));
    EXPECT_TRUE(form.gelukTimer()->isActive());
    EXPECT_EQ(form.gelukTimer()->interval(), 3000);
    // Focus is cleared first so the check below proves the timer gives the name field focus.
    form.nameEdit()->clearFocus();
    form.geluktimerTimer();
    EXPECT_FALSE(form.gelukPanel()->isVisible());
    EXPECT_EQ(form.focusWidget(), form.nameEdit());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_FALSE(form.pauseHint()->isVisible());
    // 2000 plus the 200 bonus for the minimum 15 moves.
    EXPECT_EQ(form.scoreLabel()->text(), "Score: 2200");
    EXPECT_TRUE(mmtest::uncovered(form.scoreLabel()));
    ASSERT_TRUE(form.topTenPanel()->isVisible());
    ASSERT_TRUE(form.namePanel()->isVisible());
    EXPECT_FALSE(form.demoButton()->isEnabled());
    QTest::keyClicks(form.nameEdit(), "thandi");
    QTest::keyClick(form.nameEdit(), Qt::Key_Return);
    // Once the name is stored, the game's score reads -1.
    EXPECT_EQ(form.game().score(), -1);
    EXPECT_EQ(form.nameGrid()->item(0, 1)->text(), "THANDI");
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), "Easy");
    EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), "2200");
    // OK closes the table and enables New game and the demonstration again.
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.demoButton()->isEnabled()); // the score is -1
    // The shared score file holds 40 bytes after this single entry.
    EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/Discstack.dat").size(), 40);
}

// Keys only, from the level to the table: each move of the known solution by digits or by arrows and
// Return/Space, with a wrong move and a pick put back on the way; the cursor tells what it holds.
TEST_F(DiscstackForm, PlayedToTheTableByKeysAlone) {
    // Level choice 0 is four discs, and the key cursor then holds focus.
    mmtest::chooseLevelByKeys(form, 0);
    ASSERT_EQ(form.focusWidget(), form.keyCursor());
    const auto name = [this] { return form.keyCursor()->accessibleName(); };
    EXPECT_EQ(name(), "peg 1: 4 discs");
    // Return over the first peg picks its top disc, as the cursor's accessible name then reports.
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    EXPECT_EQ(name(), "peg 1: 4 discs; the top disc of peg 1 picked up");
    EXPECT_TRUE(form.highlightShown());
    mmtest::pressKey(&form, Qt::Key_Escape, 0); // put back
    EXPECT_FALSE(form.highlightShown());
    mmtest::pressKey(&form, Qt::Key_2, 0); // an empty peg: nothing to pick
    EXPECT_FALSE(form.keyCursor()->held());

    TowerModel m;
    m.reset(4);
    m.moveTower(4, 0, 2, 1, nullptr);
    const auto goTo = [this](int peg) {
        // The cursor's column is the peg index, stepped one arrow press at a time.
        while (form.keyCursor()->cell().x() < peg)
            mmtest::pressKey(&form, Qt::Key_Right, 0);
        while (form.keyCursor()->cell().x() > peg)
            mmtest::pressKey(&form, Qt::Key_Left, 0);
    };
    for (int i = 0; i < m.moveCount(); ++i) {
        const int from = m.sources()[size_t(i)], to = m.targets()[size_t(i)];
        // Even moves use the digit of each peg, odd moves walk the cursor with arrows, picking
        // with Return and dropping with Space.
        if (i % 2 == 0) {
            mmtest::pressKey(&form, Qt::Key_1 + from, 0);
            mmtest::pressKey(&form, Qt::Key_1 + to, 0);
        } else {
            goTo(from);
            mmtest::pressKey(&form, Qt::Key_Return, 0);
            goTo(to);
            mmtest::pressKey(&form, Qt::Key_Space, 0);
        }
        if (i == 0) {
            // Peg names count from 1 while indices count from 0.
            EXPECT_EQ(name(), QString("peg %1: 1 disc").arg(to + 1));
            mmtest::pressKey(&form, Qt::Key_1, 0); // disc 2 on disc 1: refused
            mmtest::pressKey(&form, Qt::Key_1 + to, 0);
            EXPECT_EQ(form.game().topDisc(0), 2);
            EXPECT_EQ(form.game().moves(), 1);
        }
    }
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 15 (15)");
    ASSERT_TRUE(form.gelukPanel()->isVisible());
    form.geluktimerTimer();
    // Fifteen moves, the minimum, earn the full 200 bonus.
    EXPECT_EQ(form.game().lastBonus(), 200);
    mmtest::enterNameByKeys(form, "lerato", form.game().score()); // the clock may have ticked
}

// The level panel lies inside the play area: the pointer on its way from New game to an option must
// not lose it, nor a short trip off it and back.
TEST_F(DiscstackForm, LevelPanelStaysOpenOnThePointersWayToEachOption) {
    const auto centre = [this](const QWidget* w) { return w->mapTo(&form, w->rect().center()); };
    const auto path = [this](QPoint from, QPoint to) {
        // Twelve equal steps along the straight line, checking the panel after each.
        for (int step = 1; step <= 12; ++step) {
            QTest::mouseMove(&form, from + (to - from) * step / 12);
            ASSERT_TRUE(form.levelPanel()->isVisible()) << "lost at step " << step;
        }
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QTest::mouseMove(&form, centre(form.beginButton()));
        ASSERT_TRUE(mmtest::click(&form, "beginbut"));
        path(centre(form.beginButton()), centre(form.option(i)));
        // The close timer stays idle while the pointer keeps to the way.
        EXPECT_FALSE(form.levelPanelTimer()->isActive());
        ASSERT_TRUE(mmtest::click(&form, QString("option%1").arg(i + 1)));
        EXPECT_FALSE(form.levelPanel()->isVisible());
        EXPECT_EQ(form.game().level().discs, 4 + i);
        EXPECT_EQ(form.focusWidget(), form.keyCursor());
    }

    // Off the panel and back before the moment is over; then off for good.
    QTest::mouseMove(&form, centre(form.beginButton()));
    mmtest::click(&form, "beginbut");
    path(centre(form.beginButton()), centre(form.option(1)));
    // (700, 580) is off the panel, which starts the close timer; coming back before it fires stops
    // it.
    QTest::mouseMove(&form, {700, 580});
    EXPECT_TRUE(form.levelPanelTimer()->isActive());
    path({700, 580}, centre(form.option(2)));
    EXPECT_FALSE(form.levelPanelTimer()->isActive());
    // Firing the handler while the pointer is over the panel leaves the panel open.
    form.difpaneltimerTimer();
    EXPECT_TRUE(form.levelPanel()->isVisible());
    QTest::mouseMove(&form, {700, 580});
    // Fired with the pointer off the panel, it closes.
    form.difpaneltimerTimer();
    EXPECT_FALSE(form.levelPanel()->isVisible());

    // Another button used closes it.
    QTest::mouseMove(&form, centre(form.beginButton()));
    mmtest::click(&form, "beginbut");
    mmtest::click(&form, "puntebut");
    EXPECT_FALSE(form.levelPanel()->isVisible());
    EXPECT_TRUE(form.topTenPanel()->isVisible());
}

TEST_F(DiscstackForm, F12PausesOnlyAGameInPlay) {
    form.FormKeyDown(Qt::Key_F12); // before any game
    EXPECT_EQ(form.playAreaPicture(), "howtoplay");
    start(5);
    form.beginbutClick(); // level panel open
    QEvent enter(QEvent::Enter);
    // The Enter event over the third option moves the marker to its x.
    QApplication::sendEvent(form.option(2), &enter);
    EXPECT_TRUE(form.levelPanel()->isVisible());
    EXPECT_EQ(form.marker()->x(), form.option(2)->x());
    // F12 does not pause while the level panel is open.
    QTest::keyClick(&form, Qt::Key_F12);
    EXPECT_FALSE(form.game().paused());
    form.levelPanel()->hide();

    QTest::keyClick(&form, Qt::Key_F12);
    EXPECT_TRUE(form.game().paused());
    EXPECT_EQ(form.playAreaPicture(), "pause");
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_FALSE(form.pauseHint()->isVisible());
    EXPECT_FALSE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.demoButton()->isEnabled());
    QTest::keyClick(&form, Qt::Key_F12);
    EXPECT_FALSE(form.game().paused());
    EXPECT_EQ(form.playAreaPicture(), "");
    EXPECT_TRUE(form.pointsTimer()->isActive());
    EXPECT_TRUE(form.topTenButton()->isEnabled());

    // The clock runs out after 1000 ticks at this level; then F12 does nothing.
    for (int i = 0; i < 999; ++i)
        form.pointstimerTimer();
    // At five discs each tick costs 5: 5000 - 999 × 5 = 5, and tick 1000 reaches 0.
    EXPECT_EQ(form.scoreLabel()->text(), "Score: 5");
    form.pointstimerTimer();
    EXPECT_EQ(form.scoreLabel()->text(), "Score: 0");
    EXPECT_EQ(form.playAreaPicture(), "gameover");
    // A game lost on time offers no table entry.
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    QTest::keyClick(&form, Qt::Key_F12);
    EXPECT_EQ(form.playAreaPicture(), "gameover");
}

TEST_F(DiscstackForm, DemonstrationOfSixDiscsThenPractice) {
    start(6);
    // One tick first: at six discs the score goes from 7000 to 6991.
    form.pointstimerTimer();
    form.oplosbutClick();
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 63 (63)");
    EXPECT_EQ(form.game().board().countsOnPegs(0), (std::array<int, 3>{0, 0, 6}));
    EXPECT_EQ(form.board()->board().layerPos(6), discPlace(6, 2, 0));
    // After the demonstration the score is hidden and the clock stopped, yet the game stays in
    // play for practice.
    EXPECT_FALSE(form.scoreLabel()->isVisible());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.demoButton()->isEnabled());
    EXPECT_TRUE(form.game().playing());

    // Lifting the top disc and putting it back completes the stack; it does not count.
    move(2, 2);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.levelPanel()->isVisible());
    // The practice finish keeps the ticked score of 6991, adds no bonus and writes no score file;
    // the level panel opens instead of the table.
    EXPECT_EQ(form.game().score(), 6991);
    EXPECT_FALSE(QFile::exists(mmtest::sharedDir() + "/Discstack.dat"));
}

TEST_F(DiscstackForm, CloseDuringTheDemonstrationFinishesItWithoutPauses) {
    start(6);
    form.setDemonstrationStep(1200);
    form.oplosbutClick();
    // The window stays live between the moves; its own buttons rest.
    EXPECT_TRUE(form.solving());
    ASSERT_TRUE(form.pendingStep()->timer().isActive());
    EXPECT_EQ(form.pendingStep()->timer().interval(), 1200);
    // Each fire performs one demonstration move.
    form.pendingStep()->fire();
    form.pendingStep()->fire();
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 2 (63)");
    EXPECT_FALSE(form.demoButton()->isEnabled());
    EXPECT_FALSE(form.beginButton()->isEnabled());
    // Closing runs the remaining 61 moves at once, cancels the pending step and hides the window.
    form.closebutClick();
    EXPECT_EQ(form.movesLabel()->text(), "No. of moves: 63 (63)");
    EXPECT_FALSE(form.pendingStep()->isPending());
    EXPECT_FALSE(form.solving());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
