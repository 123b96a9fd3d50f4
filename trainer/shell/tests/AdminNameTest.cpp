#include "AdminName.h"

#include "TestFolders.h"

#include <gtest/gtest.h>

TEST(AdminName, DefaultsWithoutFileOrKey) {
    const QString folder = mmtest::scratchDir() + "/";
    EXPECT_EQ(shell::readAdminName(folder), "keeperbox");
    ASSERT_TRUE(mmtest::writeFile(folder + "tt_progparam.ini", "language=a\r\n"));
    EXPECT_EQ(shell::readAdminName(folder), "keeperbox");
    ASSERT_TRUE(mmtest::writeFile(folder + "tt_progparam.ini", "language=a\r\nAdminName=  \r\n"));
    EXPECT_EQ(shell::readAdminName(folder), "keeperbox");
}

TEST(AdminName, ReadsTheKeyLowerCased) {
    const QString folder = mmtest::scratchDir() + "/";
    ASSERT_TRUE(mmtest::writeFile(folder + "tt_progparam.ini", "Language=E\r\nAdminName=Juffrou\xCB\r\n"));
    EXPECT_EQ(shell::readAdminName(folder), QString::fromUtf8("juffrouë"));
}
