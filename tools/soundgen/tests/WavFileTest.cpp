#include "tools/soundgen/WavFile.h"

#include "testsupport/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace soundgen;

TEST(WavFile, WritesAPcmMonoHeaderAndLittleEndianSamples) {
    const QByteArray bytes = wavBytes({0.0f, 1.0f, -1.0f, 2.0f, -0.5f}, 44100);
    const QByteArray expected = QByteArray::fromHex("52494646"
                                                    "2e000000"
                                                    "57415645"
                                                    "666d7420"
                                                    "10000000"
                                                    "0100"
                                                    "0100"
                                                    "44ac0000"
                                                    "88580100"
                                                    "0200"
                                                    "1000"
                                                    "64617461"
                                                    "0a000000"
                                                    "0000"
                                                    "ff7f"
                                                    "0180"
                                                    "ff7f"
                                                    "00c0");
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(WavFile, ReportsAFolderThatCannotBeWritten) {
    const QString path = mmtest::scratchDir() + "/missing/x.wav";
    QString error;
    EXPECT_FALSE(writeWav(path, {0.0f}, 44100, &error));
    EXPECT_TRUE(error.contains("missing/x.wav")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}
