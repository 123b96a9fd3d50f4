/*
 * Checks that GameProcess reports a game's start and end through signals sent from the event loop,
 * clears its process id once the game has ended, and signals a start that fails.
 */
#include "trainer/launcher/GameProcess.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using launcher::GameProcess;

TEST(GameProcess, ReportsTheStartAndTheEndOfTheGameOrAFailedStart) {
    GameProcess process;
    QSignalSpy started(&process, &GameProcess::started), finished(&process, &GameProcess::finished),
        failed(&process, &GameProcess::failedToStart);

    process.start("/bin/sh", {"-c", "read line; exit 3"}, "/", QProcessEnvironment::systemEnvironment());
    EXPECT_GT(process.processId(), 0);
    EXPECT_TRUE(started.isEmpty()) << "reported from the event loop";
    ASSERT_TRUE(finished.wait(8000)) << "stdin reads as empty, so the game ends at once";
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(process.processId(), 0);

    // The same object is reused here. A program that does not exist must emit only failedToStart,
    // so the earlier start and finish counts stay at one each.
    process.start("/nonexistent/game", {}, "/", QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(failed.wait(8000));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}
