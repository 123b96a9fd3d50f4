/*
 * Exercises the audio layer: conversion of every PCM width to the device format, sound effects,
 * in-memory clips, and MIDI music played directly or read in the background. It also covers
 * opening the device only while something sounds, running with no usable driver, and SIGTERM
 * handling. Input is built in memory with the wavebytes helpers and midiTune, and files go to the
 * test scratch folder through writeScratch. Playback is observed through Mix_Playing and the
 * objects' own status, while waitWithEvents runs the event loop as time passes. All tests share
 * the AudioDevice singleton, so the idle-close test first silences whatever an earlier test left
 * sounding.
 */
#include "common/AudioClip.h"
#include "common/AudioDevice.h"
#include "common/MidiMusic.h"
#include "common/SoundEffects.h"
#include "common/WaitWithEvents.h"
#include "common/WaveFile.h"

#include "WaveBytes.h"
#include "testsupport/TestFolders.h"

#include <QSignalSpy>
#include <SDL_mixer.h>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

using namespace wavebytes;

namespace {

// A General MIDI file of one track: a few notes on the piano.
QByteArray midiTune() {
    QByteArray track;
    for (int note : {60, 64, 67, 72}) {
        track += QByteArray("\x00\x90", 2) + char(note) + char(100);   // note on at once
        track += QByteArray("\x83\x60\x80", 3) + char(note) + char(0); // off after 480 ticks
    }
    track += QByteArray("\x00\xff\x2f\x00", 4); // end of track
    // The MThd header is followed by one MTrk chunk, and the chunk's 4-byte length is big-endian,
    // as Standard MIDI Files require.
    QByteArray header("MThd\0\0\0\x06\0\0\0\x01\x01\xe0", 14);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(track.size()), length.data());
    return header + "MTrk" + length + track;
}

// Returns the path even when writing failed; the EXPECT marks the test as failed but does not stop
// it.
QString writeScratch(const QString& name, const QByteArray& bytes) {
    const QString path = mmtest::scratchDir() + "/" + name;
    EXPECT_TRUE(mmtest::writeFile(path, bytes));
    return path;
}

} // namespace

TEST(AudioDevice, ConvertsEveryPcmWidthToItsOwnFormat) {
    ASSERT_EQ(mm::AudioDevice::frequency, 44100);
    ASSERT_EQ(mm::AudioDevice::channels, 2);
    // 100 mono frames at half the full scale, in each width; the device gives signed 16-bit stereo.
    const float half = 0.5f;
    QByteArray asFloat(4, '\0');
    std::memcpy(asFloat.data(), &half, 4);
    const struct {
        quint16 tag, bits;
        QByteArray frame;
    } cases[] = {{1, 8, QByteArray(1, char(0xc0))},
                 {1, 16, le16(0x4000)},
                 {1, 24, QByteArray("\0\0\x40", 3)},
                 {1, 32, le32(0x40000000)},
                 {3, 32, asFloat}};
    for (const auto& c : cases) {
        mm::WaveData wave;
        wave.formatTag = c.tag;
        wave.channels = 1;
        wave.sampleRate = 44100;
        wave.bitsPerSample = c.bits;
        // Taking blockAlign from the bit width alone is correct only because every case is mono.
        wave.blockAlign = c.bits / 8;
        wave.bytesPerSecond = 44100 * wave.blockAlign;
        wave.samples = c.frame.repeated(100) + QByteArray(wave.blockAlign - 1, '\0'); // a part frame
        const QByteArray out = mm::AudioDevice::convert(wave);
        // 100 mono frames become 100 signed 16-bit stereo frames of 4 bytes each, and the trailing
        // part frame yields nothing.
        ASSERT_EQ(out.size(), 100 * 4) << c.bits << " bits";
        // Sample 0 is the left channel of the first frame and sample 199 the right channel of the
        // last frame, so both ends and both channels must come out near 16384.
        for (int i : {0, 99 * 2 + 1})
            EXPECT_NEAR(qFromLittleEndian<qint16>(out.constData() + 2 * i), 16384, 2) << c.bits << " bits";
    }
}

TEST(SoundEffects, CountsPlaysAndMixesItsSounds) {
    mm::SoundEffects effects;
    EXPECT_TRUE(effects.append(mm::readWaveBytes(tone(1500, 22050, 1, 8))));
    EXPECT_TRUE(effects.append(mm::readWaveBytes(tone(1500, 44100, 2, 16))));
    // Formats that cannot be played are made by editing a readable tone (tag 2, or 12 bits);
    // append rejects both, so the count stays at 2.
    mm::WaveData adpcm = mm::readWaveBytes(tone(100));
    adpcm.formatTag = 2;
    EXPECT_FALSE(effects.append(adpcm)) << "a format that cannot be played adds nothing";
    mm::WaveData twelveBits = mm::readWaveBytes(tone(100));
    twelveBits.bitsPerSample = 12;
    EXPECT_FALSE(effects.append(twelveBits));
    EXPECT_EQ(effects.count(), 2);

    // -1, 2 and 40 cover below zero, one past the last sound and far beyond.
    for (int index : {-1, 2, 40})
        effects.play(index); // nothing happens
    EXPECT_EQ(Mix_Playing(-1), 0);

    effects.play(0);
    EXPECT_TRUE(effects.isPlaying(0));
    effects.play(0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "a sound still playing restarts instead of doubling";
    effects.play(1);
    EXPECT_EQ(Mix_Playing(-1), 2) << "different sounds mix";
    EXPECT_TRUE(effects.isPlaying(1));
}

TEST(AudioClip, PlaysFromMemoryWithStatusPositionAndLength) {
    mm::AudioClip clip;
    // A RIFF header whose form type is AVI rather than WAVE must fail to load with the message
    // below.
    EXPECT_FALSE(clip.load(QByteArray("RIFF\x04\0\0\0AVI ", 12)));
    EXPECT_EQ(clip.errorText(), "Not a wave file!");
    EXPECT_FALSE(clip.isLoaded());
    clip.play(); // nothing loaded: harmless
    EXPECT_EQ(clip.status(), mm::AudioClip::Status::Stopped);

    ASSERT_TRUE(clip.load(tone(400, 16000)));
    EXPECT_NEAR(clip.lengthMs(), 400, 1);
    QSignalSpy finished(&clip, &mm::AudioClip::finished);
    clip.play();
    EXPECT_EQ(clip.status(), mm::AudioClip::Status::Playing);
    clip.pause();
    EXPECT_EQ(clip.status(), mm::AudioClip::Status::Paused);
    const qint64 pausedAt = clip.positionMs();
    mm::waitWithEvents(100);
    EXPECT_EQ(clip.positionMs(), pausedAt) << "no samples are mixed while paused";
    clip.resume();
    EXPECT_EQ(clip.status(), mm::AudioClip::Status::Playing);

    qint64 last = 0;
    bool monotonic = true;
    // Polls for up to 5 s until finished fires, checking on each pass that the position never goes
    // backwards.
    mm::waitWithEvents(5000, [&] {
        const qint64 p = clip.positionMs();
        monotonic = monotonic && p >= last;
        last = p;
        return !finished.isEmpty();
    });
    EXPECT_TRUE(monotonic);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(clip.status(), mm::AudioClip::Status::Stopped);
    EXPECT_NEAR(clip.positionMs(), clip.lengthMs(), 1) << "all samples mixed";

    // Stopping reports no end and goes back to the start.
    clip.play();
    clip.stop();
    EXPECT_EQ(clip.status(), mm::AudioClip::Status::Stopped);
    EXPECT_EQ(clip.positionMs(), 0);
    mm::waitWithEvents(50);
    EXPECT_EQ(finished.size(), 1);
}

TEST(MidiMusic, PlaysPausesAndStopsATune) {
    mm::MidiMusic music;
    // Junk content and a missing file must both fail to open, and playing after a failed open must
    // do nothing.
    EXPECT_FALSE(music.open(writeScratch("bad.mid", "not a tune at all")));
    music.play(); // nothing open: harmless
    EXPECT_FALSE(music.isPlaying());
    // A truncated header may or may not open; either way playing it must not crash.
    if (music.open(writeScratch("damaged.mid", "MThd\0\0\0\x06garbage"))) music.play(); // harmless
    EXPECT_FALSE(music.open(mmtest::scratchDir() + "/missing.mid"));

    // MIDI playback needs the device's SoundFont, and without one the rest of the test cannot
    // pass.
    ASSERT_FALSE(mm::AudioDevice::instance().soundFont().isEmpty()) << "timgm6mb-soundfont is installed";
    ASSERT_TRUE(music.open(writeScratch("tune.mid", midiTune())));
    music.play();
    EXPECT_TRUE(music.isPlaying());
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    music.resume();
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.play(); // goes on where it stopped
    EXPECT_TRUE(music.isPlaying());
    // rewind also leaves the tune not playing, and the following play starts it again.
    music.rewind();
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_TRUE(music.isPlaying());
    music.close();
    EXPECT_FALSE(music.isPlaying());
}

// Read on a worker thread, the tune plays once it is read, unless a later call came first; the object
// may go while it is being read.
TEST(MidiMusic, ReadInTheBackgroundPlaysWhenReadUnlessStoppedFirst) {
    ASSERT_FALSE(mm::AudioDevice::instance().soundFont().isEmpty()) << "timgm6mb-soundfont is installed";
    const QString tune = writeScratch("tune.mid", midiTune());
    {
        mm::MidiMusic music;
        EXPECT_FALSE(music.openAndPlayInBackground(writeScratch("bad.mid", "not a tune at all")));
        ASSERT_TRUE(music.openAndPlayInBackground(tune));
        // The expected false result goes with the tune starting within the 5 s wait.
        EXPECT_FALSE(mm::waitWithEvents(5000, [&] { return music.isPlaying(); })) << "plays once read";

        ASSERT_TRUE(music.openAndPlayInBackground(tune));
        // A stop that comes before the background read finishes cancels the play that was pending.
        music.stop();
        mm::waitWithEvents(300);
        EXPECT_FALSE(music.isPlaying()) << "stopped before it was read";
        music.play();
        EXPECT_TRUE(music.isPlaying());
        // A third read is left in flight when the object is destroyed at the closing brace.
        ASSERT_TRUE(music.openAndPlayInBackground(tune));
    }
    mm::waitWithEvents(50); // what the reading posted went with the object
}

// The device is open only while something sounds: an idle program has no audio thread waking it.
TEST(AudioDevice, OpensWhileSomethingSoundsAndClosesWhenIdle) {
    mm::AudioDevice& device = mm::AudioDevice::instance();
    if (device.isOpen()) { // left open by an earlier test
        // Halting every channel and the music leaves nothing sounding, so closeIfIdle is free to
        // close.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        device.closeIfIdle();
    }
    ASSERT_FALSE(device.isOpen());
    mm::SoundEffects effects;
    ASSERT_TRUE(effects.append(mm::readWaveBytes(tone(150))));
    EXPECT_FALSE(device.isOpen()) << "loading sounds opens nothing";

    effects.play(0);
    ASSERT_TRUE(device.isOpen()) << "the dummy driver gives a device";
    EXPECT_TRUE(effects.isPlaying(0));
    device.closeIfIdle();
    EXPECT_TRUE(device.isOpen()) << "still sounding";
    // Waits up to 20 s for the 150 ms tone to end before asking for the idle close again.
    mm::waitWithEvents(20000, [&] { return !effects.isPlaying(0); });
    device.closeIfIdle();
    EXPECT_FALSE(device.isOpen());
    effects.play(0);
    EXPECT_TRUE(effects.isPlaying(0)) << "opens again for the next sound";
    Mix_HaltChannel(-1);

    // Paused music keeps the device; a tune that has ended goes with it and plays again from its file.
    mm::MidiMusic music;
    ASSERT_TRUE(music.open(writeScratch("tune.mid", midiTune())));
    music.play();
    music.pause();
    device.closeIfIdle();
    EXPECT_TRUE(device.isOpen());
    music.resume();
    EXPECT_TRUE(music.isPlaying());
    // After rewind nothing is sounding, so the device closes while the tune itself stays open.
    music.rewind();
    device.closeIfIdle();
    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(music.isOpen());
    music.play();
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(music.isPlaying());
    music.close();
}

// Runs in a fresh process, so that the device is opened with no usable driver.
TEST(AudioWithoutDeviceDeathTest, EverythingIsSilentAndHarmless) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The driver variable is set before the child's first instance() call, so SDL only sees the
    // missing driver; each exit code from 1 to 6 names the check that failed.
    EXPECT_EXIT(
        {
            qputenv("SDL_AUDIODRIVER", "no-such-driver");
            if (mm::AudioDevice::instance().isOpen()) std::exit(1);
            mm::SoundEffects effects;
            if (!effects.append(mm::readWaveBytes(tone(100))) || effects.count() != 1) std::exit(2);
            effects.play(0);
            effects.play(40);
            mm::AudioClip clip;
            if (!clip.load(tone(250, 8000)) || clip.lengthMs() != 250) std::exit(3);
            clip.play();
            if (clip.status() != mm::AudioClip::Status::Stopped || clip.positionMs() != 0) std::exit(4);
            mm::MidiMusic music;
            if (music.open(writeScratch("tune.mid", midiTune()))) std::exit(5);
            music.play();
            if (music.isPlaying()) std::exit(6);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Once the device is open, a termination request still ends the program (SDL must not swallow it).
TEST(AudioDeviceDeathTest, TerminationStillEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must die by SIGTERM; reaching exit(0) would mean the signal was swallowed.
    EXPECT_EXIT(
        {
            if (!mm::AudioDevice::instance().use()) std::exit(1);
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}
