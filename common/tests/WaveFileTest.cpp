/*
 * Tests the wave reader and writer on bytes built with the WaveBytes helpers. The cases cover
 * well-formed PCM and float files in many chunk layouts, one exact text for each kind of fault,
 * and truncated and randomly damaged input. The writer is checked by round trips through the
 * reader. errorOf turns a thrown WaveError into its text, so a table of faults can compare
 * strings, and it checks that what() carries the same text in UTF-8. Files on disk, a missing
 * path, a folder and a FIFO test readWaveFile on top of readWaveBytes.
 */
#include "common/WaveFile.h"
#include "common/WaveWriter.h"

#include "WaveBytes.h"
#include "testsupport/Fifo.h"
#include "testsupport/TestFolders.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace wavebytes;

namespace {

QString errorOf(const QByteArray& bytes) {
    try {
        mm::readWaveBytes(bytes);
    } catch (const mm::WaveError& e) {
        EXPECT_STREQ(e.what(), e.text().toUtf8().constData());
        return e.text();
    }
    // Bytes that parse give this text, which matches no expected error, so that case fails.
    return "no error";
}

// A 16-byte PCM fmt chunk for mono 8-bit audio at 8000 Hz, shared by the fault cases.
const QByteArray pcmFmt = chunk("fmt ", fmtBody(1, 1, 8000, 8));
const QByteArray someData = chunk("data", "abcd");

} // namespace

TEST(WaveFile, ReadsPcmFilesOfEveryShape) {
    const mm::WaveData mono8 = mm::readWaveBytes(riff(pcmFmt + chunk("data", "\x80\x81\x82")));
    EXPECT_EQ(mono8.formatTag, 1);
    EXPECT_EQ(mono8.channels, 1);
    EXPECT_EQ(mono8.sampleRate, 8000u);
    // 8000 frames per second times blockAlign 1 gives 8000 bytes per second.
    EXPECT_EQ(mono8.bytesPerSecond, 8000u);
    EXPECT_EQ(mono8.blockAlign, 1);
    EXPECT_EQ(mono8.bitsPerSample, 8);
    EXPECT_EQ(mono8.samples, QByteArray("\x80\x81\x82"));

    const QByteArray stereo16Data = le16(1) + le16(2) + le16(3) + le16(0xffff);
    // Chunks in any order, an odd-sized chunk with its pad byte, a longer "fmt " chunk.
    const QByteArray shuffled = riff(chunk("LIST", "odd") + chunk("data", stereo16Data) +
                                     chunk("fmt ", fmtBody(1, 2, 44100, 16) + le16(0)));
    const mm::WaveData stereo16 = mm::readWaveBytes(shuffled);
    EXPECT_EQ(stereo16.channels, 2);
    EXPECT_EQ(stereo16.sampleRate, 44100u);
    // blockAlign is 2 channels times 16 bits / 8 = 4, and 44100 × 4 = 176400.
    EXPECT_EQ(stereo16.bytesPerSecond, 176400u);
    EXPECT_EQ(stereo16.blockAlign, 4);
    EXPECT_EQ(stereo16.bitsPerSample, 16);
    EXPECT_EQ(stereo16.samples, stereo16Data);
    // Eight data bytes at 4 per frame make two frames. At 44100 Hz they last under a millisecond,
    // and durationMs gives 0.
    EXPECT_EQ(stereo16.durationMs(), 0) << "two frames";

    const mm::WaveData oneSecond = mm::readWaveBytes(tone(1000, 22050, 2, 16));
    // 22050 frames of 2 channels × 2 bytes.
    EXPECT_EQ(oneSecond.samples.size(), 22050 * 4);
    EXPECT_EQ(oneSecond.durationMs(), 1000);

    // A float file with its extra length; a RIFF size beyond the end of the file is tolerated.
    const mm::WaveData floats =
        mm::readWaveBytes(riff(chunk("fmt ", fmtBody(3, 1, 8000, 32) + le16(0)) + someData, 5000));
    EXPECT_EQ(floats.formatTag, 3);
    EXPECT_EQ(floats.samples, QByteArray("abcd"));

    const QString path = mmtest::scratchDir() + "/tone.wav";
    ASSERT_TRUE(mmtest::writeFile(path, tone(50, 8000)));
    EXPECT_EQ(mm::readWaveFile(path).durationMs(), 50);
}

TEST(WaveFile, ReportsEachFaultWithItsText) {
    // Each row names a damaged layout, holds its bytes, and gives the exact text the reader must
    // throw for it.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "Invalid multimedia file!"},
        {"cut in the RIFF header", "RIFF\x10\0\0\0WA", "Invalid multimedia file!"},
        {"RIFF too small for its form", riff("", 2), "Invalid multimedia file!"},
        {"not RIFF", "RIFX" + le32(16) + "WAVE" + pcmFmt, "Not a wave file!"},
        {"not a WAVE form", "RIFF" + le32(4) + "AVI ", "Not a wave file!"},
        {"no fmt chunk", riff(someData), "Couldn't find 'fmt' chunk!"},
        {"fmt chunk past a chunk running off the end", riff(chunk("LIST", "ab", 900) + pcmFmt),
         "Couldn't find 'fmt' chunk!"},
        {"short fmt", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8).left(14)) + someData),
         "Abnormal 'fmt' size!"},
        {"fmt cut by the end", riff("fmt " + le32(16) + fmtBody(1, 1, 8000, 8).left(10)),
         "Error reading 'fmt' chunk!"},
        {"extra length cut by the end", riff("fmt " + le32(18) + fmtBody(3, 1, 8000, 32)),
         "Error reading 'waveformatex' length!"},
        {"fmt running past the end", riff("fmt " + le32(40) + fmtBody(1, 1, 8000, 8) + le16(0)),
         "Error ascending from 'fmt' chunk!"},
        {"no data chunk", riff(pcmFmt + chunk("LIST", "abc")), "Error seeking data!"},
        {"data past a chunk running off the end", riff(pcmFmt + chunk("LIST", "ab", 900) + someData),
         "Error seeking data!"},
        {"data running past the end", riff(pcmFmt + chunk("data", "abcd", 100000)), "Error getting info!"},
        {"data of 4 GB", riff(pcmFmt + chunk("data", "abcd", 0xffffffffLL)), "Error getting info!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.bytes), c.error) << c.what;

    // The text for a missing file carries the path exactly as it was given.
    const QString missing = mmtest::scratchDir() + "/none.wav";
    try {
        mm::readWaveFile(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const mm::WaveError& e) {
        EXPECT_EQ(e.text(), "Couldn't open wave file " + missing);
    }
    EXPECT_THROW(mm::readWaveFile(mmtest::scratchDir()), mm::WaveError) << "a folder";
    const QString fifo = mmtest::scratchDir() + "/fifo.wav";
    ASSERT_TRUE(mmtest::makeFifo(fifo));
    // The read of a FIFO with no writer runs inside finishesDespiteFifos, which must report that
    // it finished, so the open cannot hang the test.
    EXPECT_TRUE(mmtest::finishesDespiteFifos(
        {fifo}, [&] { EXPECT_THROW(mm::readWaveFile(fifo), mm::WaveError) << "a FIFO"; }));
}

TEST(WaveFile, NeverCrashesOnDamagedBytes) {
    // A LIST chunk before fmt and 40 data bytes mean the prefixes below cut inside every chunk and
    // header; each proper prefix must throw.
    const QByteArray good = riff(chunk("LIST", "xyz") + pcmFmt + chunk("data", QByteArray(40, 'a')));
    for (int n = 0; n < good.size(); ++n)
        EXPECT_THROW(mm::readWaveBytes(good.left(n)), mm::WaveError) << "cut at " << n;

    // A fixed seed gives the same 3000 damaged copies on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = good;
        // Between one and five bytes of each copy are overwritten with random values.
        for (int k = random.bounded(1, 6); k > 0; --k)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        try {
            // A damaged file may either read or throw. When it reads, the samples never claim more
            // bytes than the file holds.
            EXPECT_LE(mm::readWaveBytes(bytes).samples.size(), bytes.size());
        } catch (const mm::WaveError&) {
        }
    }
}

TEST(WaveWriter, WritesWhatTheReaderReadsBack) {
    // 16-bit PCM from floats: the exact bytes, clamped and rounded.
    const QByteArray pcm =
        mm::waveBytes(mm::pcm16Wave(std::vector<float>{0.0f, 1.0f, -1.0f, 2.0f, -0.5f}, 44100));
    // The header has RIFF size 0x2e = 46 (54 bytes in all, less 8), tag 1, 1 channel, 44100 Hz,
    // 88200 bytes per second, blockAlign 2, 16 bits, and 10 data bytes. The samples 0, 1.0 and
    // -1.0 give 0000, ff7f (32767) and 0180 (-32767). 2.0 is clamped to ff7f, and -0.5 becomes
    // -16383.5, rounded to -16384, which is 00c0.
    EXPECT_EQ(pcm.toHex(), QByteArray("52494646"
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
                                      "00c0"));

    // Round trips: stereo 16 bits, odd 8-bit data with its pad byte, float with its extra length.
    mm::WaveData odd = format(1, 1, 8000, 8);
    // Three bytes of 8-bit data make an odd data chunk, so the writer must add a pad byte.
    odd.samples = "\x80\x81\x82";
    mm::WaveData floats = format(3, 1, 8000, 32);
    floats.samples = "abcd";
    for (const mm::WaveData& wave :
         {mm::pcm16Wave(std::vector<qint16>{1, -2, 3, 32767}, 22050, 2), odd, floats}) {
        const QByteArray bytes = mm::waveBytes(wave);
        // The pad byte keeps every written file even in length.
        EXPECT_EQ(bytes.size() % 2, 0);
        // The RIFF size always equals the file length less the 8 bytes of "RIFF" and the size
        // field.
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
        const mm::WaveData back = mm::readWaveBytes(bytes);
        EXPECT_EQ(back.formatTag, wave.formatTag);
        EXPECT_EQ(back.channels, wave.channels);
        EXPECT_EQ(back.sampleRate, wave.sampleRate);
        EXPECT_EQ(back.bytesPerSecond, wave.bytesPerSecond);
        EXPECT_EQ(back.blockAlign, wave.blockAlign);
        EXPECT_EQ(back.bitsPerSample, wave.bitsPerSample);
        EXPECT_EQ(back.samples, wave.samples);
    }
}
