#include "trainer/shell/AdminName.h"

#include "testsupport/TestFolders.h"

#include <gtest/gtest.h>

TEST(AdminName, DefaultsWithoutFileOrValue) {
    EXPECT_EQ(shell::readAdminName(mmtest::scratchDir() + "/"), "keeperbox");
    EXPECT_EQ(shell::adminNameFromProgParam("language=a\r\n"), "keeperbox");
    EXPECT_EQ(shell::adminNameFromProgParam("language=a\r\nAdminName=  \r\n"), "keeperbox");
}

TEST(AdminName, ReadsTheKeyLowerCasedFromTheFileInAnyCase) {
    const QString folder = mmtest::scratchDir() + "/";
    ASSERT_TRUE(mmtest::writeFile(folder + "TT_ProgParam.INI", "Language=E\r\nAdminName=Juffrou\xCB\r\n"));
    EXPECT_EQ(shell::readAdminName(folder), QString::fromUtf8("juffrouë"));
}
