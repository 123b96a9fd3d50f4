/*
 * Plays one tanglebox round in each language, English and then Afrikaans, and checks the window's
 * texts, the score and what the result store kept. Each run drives the window with mouse drags and
 * key presses. It uses a tick clock that moves only when the test moves it and a random source
 * seeded per language, so the layout and the timing repeat on every run. Box one has all five
 * pairs tied, the second only after one wrong try; in box two three are tied before the time runs
 * out.
 */
#include "outside/tanglebox/TangleboxWindow.h"
#include "common/PictureButton.h"
#include "common/RandomInt.h"
#include "outside/kit/OutsideMain.h"
#include "outside/kit/testing/StoredRound.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace tanglebox;

namespace {

// Chooses a card by keyboard: focus there, then Space.
void press(QWidget* card) {
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Space);
}

// Drags a string from a question card to an answer card with the mouse held down.
void drag(QWidget* from, QWidget* to) {
    const QPoint start(20, 20);
    // The answer card's point (20, 20) is mapped to window coordinates and then into the question
    // card's own, so that all three events, sent to the question card, end over the answer card.
    const QPointF end = from->mapFrom(from->window(), to->mapTo(to->window(), QPoint(20, 20)));
    QMouseEvent down(QEvent::MouseButtonPress, start, from->mapToGlobal(start), Qt::LeftButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(from, &down);
    // The move carries no button of its own but reports the left button as held, as a drag does.
    QMouseEvent move(QEvent::MouseMove, end, from->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(from, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, end, from->mapToGlobal(end), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(from, &up);
}

} // namespace

TEST(TangleboxWindow, ARoundTiedByKeysAndMouseIsInTheReportsQueries) {
    for (const QChar letter : {QChar('E'), QChar('A')}) {
        outside::setGameLanguage(letter, "tanglebox");
        store::ResultStore results{storetest::testFolders()};
        QString name = letter == 'A' ? QStringLiteral("sipho") : QStringLiteral("anna");
        const qint64 key = results.RegisterUser(name);
        TangleboxWindow w(outside::GameArgs{key, letter, false, false});
        // Elapsed time is whatever the test adds to clock, so the timer checks see exact,
        // repeatable times.
        qint64 clock = 0;
        w.setTickSource([&clock] { return clock; });
        // Seeding with the letter's code fixes the order of answers for each language.
        w.setRandom(mm::seededRandom(letter.unicode()));
        w.show();
        EXPECT_EQ(w.windowTitle(), letter == 'A' ? "Warboks" : "Tangle-Box");
        w.levelbutClick(1);
        ASSERT_TRUE(w.round());
        EXPECT_EQ(w.numberlabel->text(), letter == 'A' ? "Boks 1 van 2" : "Box 1 of 2");

        // Box one: question 1 by dragging, question 2 wrong at first, the rest by keys.
        drag(w.questions[0], w.answers[size_t(w.round()->box().answerOf(0))]);
        EXPECT_EQ(w.round()->tiedTo(0), w.round()->box().answerOf(0));
        press(w.questions[1]);
        EXPECT_EQ(w.chosenQuestion(), 1);
        EXPECT_NE(w.focusWidget(), static_cast<QWidget*>(w.questions[1])) << "the hands go on to the answers";
        // The answer after the right one, wrapping at 5 (right answer 4 gives 0); when that one is
        // already tied to question 0 it moves one further, which still cannot be the right answer.
        int wrong = (w.round()->box().answerOf(1) + 1) % 5;
        if (wrong == w.round()->tiedTo(0)) wrong = (wrong + 1) % 5; // not the answer taken
        press(w.answers[size_t(wrong)]);
        EXPECT_EQ(w.round()->tiedTo(1), -1) << "a wrong pair snaps back";
        // Runs the snap-back animation to its end before question 2 is chosen again.
        for (int f = 0; f < TangleboxWindow::SnapFrames; ++f)
            w.snaptimerTimer();
        // Starts at question 1, so question 2 is tied again, this time to its right answer.
        for (int q = 1; q < 5; ++q) {
            clock += 1000;
            press(w.questions[size_t(q)]);
            press(w.answers[size_t(w.round()->box().answerOf(q))]);
        }
        EXPECT_FALSE(w.clocktimer.isActive());
        w.nexttimerTimer();

        // Box two: three tied, then the time runs out.
        EXPECT_EQ(w.round()->boxNumber(), 1);
        for (int q = 0; q < 3; ++q) {
            clock += 1000;
            press(w.questions[size_t(q)]);
            press(w.answers[size_t(w.round()->box().answerOf(q))]);
        }
        // A 100 s jump, so the next clock tick finds the time over with two questions untied.
        clock += 100000;
        w.clocktimerTimer();
        EXPECT_TRUE(w.feedbacklabel->text().startsWith(letter == 'A' ? "Die tyd is om!" : "Time's up!"));
        w.nexttimerTimer();

        ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
        // The expected counts treat question 2 of box one, first paired wrongly, as wrong: 4 + 3
        // right and 1 + 2 wrong, with one stored answer for each of the 10 questions.
        EXPECT_EQ(w.resultlabel->text(),
                  letter == 'A' ? "Jy het 7 uit 10 reg!" : "You got 7 out of 10 right!");
        const auto stored = outside::testing::storedRound(key);
        ASSERT_TRUE(stored);
        const store::tprogress& s = stored->session;
        EXPECT_EQ(s.kind, 3);
        EXPECT_EQ(s.correct, 7);
        EXPECT_EQ(s.wrong, 3);
        EXPECT_EQ(stored->answers.size(), 10u);
    }
    // Leaves the game language English after the Afrikaans pass.
    outside::setGameLanguage('E', "tanglebox");
}
