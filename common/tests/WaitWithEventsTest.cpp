/*
 * Checks waitWithEvents. It returns true after the full time while timers keep firing, and returns
 * true at once for zero or negative times. It returns false as soon as its stop function turns
 * true, even when that is true before the first wait. A nested wait runs to its end before the
 * outer one returns.
 */
#include "common/WaitWithEvents.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(WaitWithEvents, RunsTheFullTimeWhileEventsAreHandled) {
    bool ticked = false;
    QTimer::singleShot(20, [&] { ticked = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(mm::waitWithEvents(80));
    EXPECT_GE(clock.elapsed(), 79);
    EXPECT_TRUE(ticked) << "timers run during the wait";

    EXPECT_TRUE(mm::waitWithEvents(0));
    EXPECT_TRUE(mm::waitWithEvents(-5));
}

TEST(WaitWithEvents, EndsEarlyWhenStopTurnsTrue) {
    bool done = false;
    QTimer::singleShot(30, [&] { done = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(mm::waitWithEvents(5000, [&] { return done; }));
    EXPECT_LT(clock.elapsed(), 2000);

    EXPECT_FALSE(mm::waitWithEvents(5000, [] { return true; })) << "already stopped";
    EXPECT_TRUE(mm::waitWithEvents(30, [] { return false; }));
}

TEST(WaitWithEvents, AnInnerWaitFinishesBeforeTheOuterReturns) {
    bool innerFinished = false;
    QTimer::singleShot(10, [&] { innerFinished = mm::waitWithEvents(120); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(mm::waitWithEvents(40));
    EXPECT_TRUE(innerFinished);
    // The inner wait starts at 10 ms and lasts 120 ms, so the outer 40 ms wait cannot return
    // before about 130 ms; 125 leaves slack.
    EXPECT_GE(clock.elapsed(), 125);
}
