/*
 * Tests how the admin name is read from the program parameter files. The default is used when the
 * file, the key or its value is missing, blank or commented out. The system file's value takes
 * precedence over TT_ProgParam.INI in the program folder, the key is matched in any case, and the
 * name is lower-cased.
 */
#include "trainer/shell/AdminName.h"
#include "trainer/shell/ProgParam.h"

#include "testsupport/TestFolders.h"

#include <gtest/gtest.h>

TEST(AdminName, DefaultsWithoutFileOrValue) {
    const QString dir = mmtest::scratchDir() + "/";
    EXPECT_EQ(shell::adminNameFromProgParams(shell::readProgParams(dir + "none.ini", dir)), "keeperbox");
    EXPECT_EQ(shell::adminNameFromProgParams({"language=a\r\n"}), "keeperbox");
    EXPECT_EQ(shell::adminNameFromProgParams({"language=a\r\nAdminName=  \r\n"}), "keeperbox");
    // A line starting with ';' is a comment, so its key is not read.
    EXPECT_EQ(shell::adminNameFromProgParams({"; adminname=juf\r\n"}), "keeperbox");
}

TEST(AdminName, SystemFileFirstThenTheProgramFolders) {
    const QString dir = mmtest::scratchDir() + "/";
    const QString system = dir + "etc.ini";
    // The name holds a raw non-ASCII byte; the expected result shows it read as that letter and
    // lower-cased with the rest.
    ASSERT_TRUE(mmtest::writeFile(dir + "TT_ProgParam.INI", "Language=E\r\nAdminName=Juffrou\xCB\r\n"));
    EXPECT_EQ(shell::adminNameFromProgParams(shell::readProgParams(system, dir)),
              QString::fromUtf8("juffrouë"));
    // A system file with no admin name falls back to the program folder's file.
    ASSERT_TRUE(mmtest::writeFile(system, "language=afrikaans\n"));
    EXPECT_EQ(shell::adminNameFromProgParams(shell::readProgParams(system, dir)),
              QString::fromUtf8("juffrouë"));
    // A system file with an admin name wins over the program folder's.
    ASSERT_TRUE(mmtest::writeFile(system, "adminname=Meneer\n"));
    EXPECT_EQ(shell::adminNameFromProgParams(shell::readProgParams(system, dir)), "meneer");
}
