#include "trainer/shell/InstanceGuard.h"
#include "testsupport/TestFolders.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(InstanceGuard, SecondStartBringsTheFirstForward) {
    const QString name = mmtest::tempDir() + "/guard-test";
    shell::InstanceGuard first(name);
    QSignalSpy forward(&first, &shell::InstanceGuard::comeForward);
    ASSERT_TRUE(first.claim());

    shell::InstanceGuard second(name);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(forward.wait(2000));
    EXPECT_EQ(forward.count(), 1);

    shell::InstanceGuard third(name); // asks again, still the first answers
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(forward.wait(2000));
}

TEST(InstanceGuard, ALeftOverSocketFileDoesNotBlockTheStart) {
    const QString name = mmtest::tempDir() + "/guard-stale";
    ASSERT_TRUE(mmtest::writeFile(name, ""));
    shell::InstanceGuard guard(name);
    EXPECT_TRUE(guard.claim());
}

TEST(InstanceGuard, DefaultNameLivesInThePrivateTemporaryFolder) {
    EXPECT_TRUE(
        shell::InstanceGuard::defaultServerName().startsWith(mmtest::tempDir() + "/multiply-meadow-"));
}
