/*
 * Checks that writeWav into a folder that does not exist fails, names the path in its error and
 * leaves no file behind.
 */
#include "tools/soundgen/WavFile.h"

#include "testsupport/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace soundgen;

TEST(WavFile, ReportsAFolderThatCannotBeWritten) {
    const QString path = mmtest::scratchDir() + "/missing/x.wav";
    QString error;
    EXPECT_FALSE(writeWav(path, {0.0f}, 44100, &error));
    EXPECT_TRUE(error.contains("missing/x.wav")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}
