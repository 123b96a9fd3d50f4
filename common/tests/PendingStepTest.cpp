/*
 * Checks that a PendingStep holds at most one deferred step at a time. A zero delay runs the step
 * at once, a later start replaces the waiting step, and cancel drops it. Each fire runs the
 * pending step once and stops the timer, and a step may start the next one from inside itself.
 */
#include "common/PendingStep.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

TEST(PendingStep, OneStepAtATimeAndOnlyWhileItIsPending) {
    QObject owner;
    mm::PendingStep pending(&owner);
    QStringList ran;

    pending.start(0, [&] { ran << "now"; });
    EXPECT_EQ(ran, QStringList{"now"});
    EXPECT_FALSE(pending.isPending());

    // A second start takes the first one's place; firing runs only the second, once.
    pending.start(1000, [&] { ran << "first"; });
    pending.start(1000, [&] { ran << "second"; });
    EXPECT_TRUE(pending.isPending());
    EXPECT_TRUE(pending.timer().isActive());
    // The second fire finds nothing pending and adds nothing, so each step appears in the list at
    // most once.
    pending.fire();
    pending.fire();
    EXPECT_EQ(ran, (QStringList{"now", "second"}));
    EXPECT_FALSE(pending.timer().isActive());

    pending.start(1000, [&] { ran << "dropped"; });
    pending.cancel();
    pending.fire();
    EXPECT_FALSE(pending.timer().isActive());
    EXPECT_EQ(ran.size(), 2);

    // A step may start the next one.
    pending.start(1000, [&] {
        ran << "a";
        pending.start(1000, [&] { ran << "b"; });
    });
    pending.fire();
    // The step called start while it ran, so a new step is pending right after the fire that ran
    // it.
    EXPECT_TRUE(pending.isPending());
    pending.fire();
    EXPECT_EQ(ran, (QStringList{"now", "second", "a", "b"}));
}
