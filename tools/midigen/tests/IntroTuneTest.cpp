/*
 * Checks the generated intro tune by writing it with smfBytes and reading it back through the
 * strict test reader, so every test looks at parsed events rather than at Track objects. The three
 * tests cover the file's shape, tempo and playing time; note pairing and instrument setup within
 * each track; and a final chord shared by the parts on the last downbeat. Each test parses the
 * tune afresh through parsedTune().
 */
#include "tools/midigen/IntroTune.h"
#include "SmfReader.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace midigen;

namespace {

// A parse failure is recorded as a non-fatal expectation, so the partly filled Smf is still
// returned and the later checks fail on it.
Smf parsedTune() {
    Smf smf;
    QString error;
    EXPECT_TRUE(parseSmf(smfBytes(introTune(), kIntroTicksPerQuarter), &smf, &error)) << error.toStdString();
    return smf;
}

// data[1] is the velocity. A note-on with velocity 0 counts as a release, as MIDI defines it, and
// isNoteOff treats it the same way, so an event never matches both.
bool isNoteOn(const SmfEvent& e) {
    return (e.status & 0xF0) == 0x90 && e.data[1] != 0;
}
bool isNoteOff(const SmfEvent& e) {
    return (e.status & 0xF0) == 0x80 || ((e.status & 0xF0) == 0x90 && e.data[1] == 0);
}

} // namespace

TEST(IntroTune, IsAValidFormatOneFileOfTwentyToFortySeconds) {
    const Smf smf = parsedTune();
    EXPECT_EQ(smf.format, 1);
    EXPECT_EQ(smf.division, kIntroTicksPerQuarter);
    ASSERT_GE(smf.tracks.size(), 5u);
    const double seconds = durationSeconds(smf);
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);

    // The first track is expected to carry a set-tempo meta event (type 0x51). Its three payload
    // bytes are microseconds per quarter note, big-endian.
    const SmfEvent& firstTempo = *std::find_if(smf.tracks[0].begin(), smf.tracks[0].end(),
                                               [](const SmfEvent& e) { return e.metaType == 0x51; });
    ASSERT_EQ(firstTempo.tick, 0u);
    const int micros = (std::uint8_t(firstTempo.data[0]) << 16) | (std::uint8_t(firstTempo.data[1]) << 8) |
                       std::uint8_t(firstTempo.data[2]);
    // 60e6 / micros gives beats per minute: 500000 microseconds is 120.
    EXPECT_NEAR(60e6 / micros, 120, 10);
}

TEST(IntroTune, EveryNoteIsReleasedAndEveryPitchedChannelHasItsInstrument) {
    const Smf smf = parsedTune();
    std::set<int> channelsWithNotes;
    for (const auto& track : smf.tracks) {
        // Counting per (channel, key) lets a key be struck again before it is released, as long as
        // each strike is released. The map is per track, so a note must end in the track it starts
        // in.
        std::map<std::pair<int, int>, int> sounding; // (channel, key) -> open note-ons
        std::set<int> programmed;
        for (const SmfEvent& e : track) {
            const int channel = e.status & 0x0F;
            // Program changes are collected in event order within the track, so a program change
            // must come no later than the first note on its channel.
            if ((e.status & 0xF0) == 0xC0) programmed.insert(channel);
            if (isNoteOn(e)) {
                channelsWithNotes.insert(channel);
                // Channel 9 (channel 10 to users) is General MIDI percussion and needs no program.
                if (channel != 9) {
                    EXPECT_TRUE(programmed.count(channel)) << "channel " << channel;
                }
                ++sounding[{channel, int(e.data[0])}];
            } else if (isNoteOff(e)) {
                const std::pair<int, int> note{channel, int(e.data[0])};
                // The post-decrement tests the count before the release. A note-off for an unseen
                // key creates the entry at 0, fails here, and leaves -1, which the hanging-note
                // check then reports too.
                EXPECT_GT(sounding[note]--, 0) << "note-off without note-on";
            }
        }
        for (const auto& [note, open] : sounding)
            EXPECT_EQ(open, 0) << "hanging note " << note.second;
    }
    EXPECT_TRUE(channelsWithNotes.count(9)) << "no drums on channel 10";
    EXPECT_GE(channelsWithNotes.size(), 4u) << "melody, chords, bass and drums";
}

TEST(IntroTune, EndsTogetherOnAFinalChord) {
    const Smf smf = parsedTune();
    // A bar is four quarter notes, so this test reads the tune as 4/4.
    const std::uint32_t bar = 4 * kIntroTicksPerQuarter;
    std::uint32_t end = 0, lastOnset = 0;
    std::set<int> finalChannels;
    // Each track's last event is its end-of-track, so end becomes the latest of them.
    for (const auto& track : smf.tracks)
        end = std::max(end, track.back().tick);
    for (const auto& track : smf.tracks)
        for (const SmfEvent& e : track) {
            if (isNoteOn(e)) lastOnset = std::max(lastOnset, e.tick);
            // Notes starting exactly on the last bar's downbeat make up the final chord. Channels
            // are counted, so parts on one channel count once.
            if (isNoteOn(e) && e.tick == end - bar) finalChannels.insert(e.status & 0x0F);
        }
    EXPECT_EQ(end % bar, 0u);
    EXPECT_EQ(lastOnset, end - bar) << "nothing starts after the final downbeat";
    EXPECT_GE(finalChannels.size(), 4u) << "every part lands on the final chord";
}
