/*
 * Tests how LoadSettings and SaveSettings map tables_settings.dat in the shared folder onto the
 * three TablesSettings flags. Byte 0 holds music intros, byte 1 game sounds and byte 2 fullscreen,
 * and any non-zero byte means on, as the 0x07 case shows. A file that is missing or cannot be read
 * turns all three on. A file that is shorter sets only the flags it covers, and bytes after the
 * third are ignored.
 */
#include "trainer/store/Settings.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace store;

namespace {

QString settingsFile() {
    return mmtest::sharedDir() + "/tables_settings.dat";
}

} // namespace

TEST(Settings, NoFileTurnsEverythingOn) {
    TablesSettings s;
    LoadSettings(storetest::testFolders(), s);
    // With no file, LoadSettings switches everything on, whatever the struct held before.
    EXPECT_TRUE(s.musicIntros && s.gameSounds && s.fullscreen);
    // A folder of that name cannot be read: the same as no file.
    ASSERT_TRUE(QDir().mkpath(settingsFile()));
    TablesSettings t;
    LoadSettings(storetest::testFolders(), t);
    EXPECT_TRUE(t.musicIntros && t.gameSounds && t.fullscreen);
}

TEST(Settings, EachByteSetsOnlyItsOwnSetting) {
    const struct {
        QByteArray file;
        bool music, sounds, fullscreen;
    } cases[] = {
        {QByteArray(), false, false, false},
        {QByteArray("\x01", 1), true, false, false},
        {QByteArray("\x00\x07", 2), false, true, false},
        {QByteArray("\x01\x00\x01", 3), true, false, true},
        {QByteArray("\x00\x01\x00", 3) + QByteArray(97, '\x01'), false, true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(mmtest::writeFile(settingsFile(), c.file));
        TablesSettings s; // all off, as at start-up
        LoadSettings(storetest::testFolders(), s);
        EXPECT_EQ(s.musicIntros, c.music) << c.file.size() << " bytes";
        EXPECT_EQ(s.gameSounds, c.sounds) << c.file.size() << " bytes";
        EXPECT_EQ(s.fullscreen, c.fullscreen) << c.file.size() << " bytes";
    }
    // A short file leaves the settings it does not hold as they were.
    ASSERT_TRUE(mmtest::writeFile(settingsFile(), QByteArray("\x00", 1)));
    TablesSettings on{true, true, true};
    LoadSettings(storetest::testFolders(), on);
    EXPECT_FALSE(on.musicIntros);
    // Only music was covered by the one-byte file, so the other two flags stay on.
    EXPECT_TRUE(on.gameSounds && on.fullscreen);
}

TEST(Settings, SaveWritesExactlyThreeBytesOverALongerFile) {
    ASSERT_TRUE(mmtest::writeFile(settingsFile(), QByteArray(100, '\x05')));
    ASSERT_TRUE(SaveSettings(storetest::testFolders(), {true, false, true}));
    // The 100-byte file is replaced by exactly three bytes, not overwritten in place.
    EXPECT_EQ(mmtest::readFile(settingsFile()), QByteArray("\x01\x00\x01", 3));
    // No other file, such as a temporary file, is left in the shared folder.
    EXPECT_EQ(QDir(mmtest::sharedDir()).entryList(QDir::Files), QStringList{"tables_settings.dat"});
    TablesSettings s;
    LoadSettings(storetest::testFolders(), s);
    EXPECT_TRUE(s.musicIntros && !s.gameSounds && s.fullscreen);
}

TEST(Settings, SaveReportsAFolderThatCannotBeWritten) {
    // A settings folder that does not exist makes the save return false.
    EXPECT_FALSE(SaveSettings(DataFolders(mmtest::scratchDir() + "/missing"), {true, true, true}));
}
