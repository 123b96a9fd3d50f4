/*
 * Tests the sound-effect table and the files writeSoundEffects produces: the table's file names
 * and order, each wave's header, length, peak level, quiet ends and sustained sound,
 * byte-identical output on repeated runs, and the error for a missing folder. The parse helper
 * checks the fixed 44-byte header layout and reads the 16-bit samples after it, while each file
 * test writes into a scratch folder from mmtest.
 */
#include "tools/soundgen/EffectDesigns.h"

#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace soundgen;

namespace {

// The sound folder the trainer loads, in its table order.
const QStringList kFiles{"bleep.wav",    "book.wav",     "bubbles.wav", "cancel.wav",   "click.wav",
                         "exit.wav",     "ok.wav",       "report.wav",  "settings.wav", "back.wav",
                         "details.wav",  "tables.wav",   "close2.wav",  "pop.wav",      "print.wav",
                         "game.wav",     "tada.wav",     "start.wav",   "e5.wav",       "APPLAUS.wav",
                         "wrong1.wav",   "wrong2.wav",   "wrong3.wav",  "wrong4.wav",   "wrong5.wav",
                         "correct1.wav", "correct2.wav", "correct3.wav"};

// Reads a little-endian 32-bit value at byte offset `at`; the caller must make sure four bytes
// exist there.
quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Samples of one parsed file; seconds() assumes 44100 Hz, the rate parse expects in the header.
struct Wav {
    std::vector<qint16> samples;
    double seconds() const { return double(samples.size()) / 44100; }
};

// Checks the header the trainer's reader relies on and returns the samples.
Wav parse(const QByteArray& b, const QString& name) {
    Wav w;
    EXPECT_GE(b.size(), 44) << name.toStdString();
    // A short file returns an empty Wav, so the header reads below never run past the buffer.
    if (b.size() < 44) return w;
    EXPECT_EQ(b.left(4), "RIFF");
    // The RIFF size counts every byte after its own 8-byte header, e.g. a 1044-byte file stores
    // 1036.
    EXPECT_EQ(u32(b, 4), quint32(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1); // PCM
    EXPECT_EQ(u16(b, 22), 1); // mono
    EXPECT_EQ(u32(b, 24), 44100u);
    // Byte rate 88200 is 44100 samples per second times 2 bytes per mono 16-bit sample; block
    // align 2 follows from the same sizes.
    EXPECT_EQ(u32(b, 28), 88200u);
    EXPECT_EQ(u16(b, 32), 2);
    EXPECT_EQ(u16(b, 34), 16);
    EXPECT_EQ(b.mid(36, 4), "data");
    // The data size must be the file size less the 44 header bytes, so no other chunk may follow
    // the samples.
    EXPECT_EQ(u32(b, 40), quint32(b.size() - 44));
    // The i + 1 < size bound skips an odd trailing byte.
    for (int i = 44; i + 1 < b.size(); i += 2)
        w.samples.push_back(qint16(u16(b, i)));
    return w;
}

} // namespace

TEST(SoundEffects, TheTableHoldsTheTrainersFilesInOrderEachDescribed) {
    const auto effects = soundEffects();
    ASSERT_EQ(effects.size(), std::size_t(kFiles.size()));
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(QString::fromLatin1(effects[i].file), kFiles[int(i)]) << i;
        EXPECT_GT(std::strlen(effects[i].description), 10u) << effects[i].file;
    }
}

TEST(SoundEffects, EveryFileIsAShortLoudCleanWave) {
    const QString folder = mmtest::scratchDir();
    QString error;
    ASSERT_TRUE(writeSoundEffects(folder, &error)) << error.toStdString();
    for (const QString& name : kFiles) {
        SCOPED_TRACE(name.toStdString());
        const Wav w = parse(mmtest::readFile(folder + "/" + name), name);
        ASSERT_FALSE(w.samples.empty());

        double lo = 0.04, hi = 0.7;
        if (name == "tada.wav") lo = 1.2, hi = 1.8;
        if (name == "APPLAUS.wav") lo = 2.2, hi = 2.8;
        EXPECT_GE(w.seconds(), lo);
        EXPECT_LE(w.seconds(), hi);

        // Peak-normalised near -1 dBFS: loud, never at full scale.
        int peak = 0, fullScale = 0;
        for (qint16 s : w.samples) {
            peak = std::max(peak, std::abs(int(s)));
            // Counts samples at 32767 or -32767 and beyond, so -32768 counts as full scale too.
            if (s >= 32767 || s <= -32767) ++fullScale;
        }
        // -1 dBFS is about 0.891 of 32767, roughly 29200, which falls inside this window.
        EXPECT_GT(peak, 28000);
        EXPECT_LT(peak, 30000);
        EXPECT_EQ(fullScale, 0);

        // Starts and stops at silence: no click at either end.
        EXPECT_LT(std::abs(int(w.samples.front())), 300);
        EXPECT_LT(std::abs(int(w.samples.back())), 300);

        // Sound throughout the first half, not a blip followed by silence.
        const std::size_t half = w.samples.size() / 2;
        // The largest magnitude from a quarter to half of the way through the file; above 1000
        // there means the sound has not died away early.
        const int quietest = std::abs(
            int(*std::max_element(w.samples.begin() + long(half / 2), w.samples.begin() + long(half),
                                  [](qint16 a, qint16 b) { return std::abs(int(a)) < std::abs(int(b)); })));
        EXPECT_GT(quietest, 1000);
    }
}

TEST(SoundEffects, OutputIsTheSameOnEveryRun) {
    const QString a = mmtest::scratchDir() + "/a", b = mmtest::scratchDir() + "/b";
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    // Two writes into separate folders; error is nullptr, so only the return values are checked.
    ASSERT_TRUE(writeSoundEffects(a, nullptr));
    ASSERT_TRUE(writeSoundEffects(b, nullptr));
    for (const QString& name : kFiles)
        EXPECT_EQ(mmtest::readFile(a + "/" + name), mmtest::readFile(b + "/" + name)) << name.toStdString();
}

TEST(SoundEffects, AMissingFolderIsReported) {
    QString error;
    // The nowhere folder is never created, so the write must fail and fill error.
    EXPECT_FALSE(writeSoundEffects(mmtest::scratchDir() + "/nowhere", &error));
    EXPECT_FALSE(error.isEmpty());
}
