/*
 * Tests the MIDI writer byte by byte: variable-length encoding, one track's delta-timed events,
 * the header of a two-track file read back by the test reader, and the failure of a write into a
 * folder that does not exist.
 */
#include "tools/midigen/MidiFile.h"
#include "SmfReader.h"

#include "testsupport/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace midigen;

TEST(MidiFile, VariableLengthQuantities) {
    struct Case {
        std::uint32_t value;
        const char* hex;
    };
    // The cases sit on 7-bit group boundaries: 0x7F is the largest one-byte value and 0x80 needs
    // two bytes (81 00), 0x3FFF is the largest two-byte value and 0x4000 needs three, and
    // 0x0FFFFFFF is the largest four-byte value.
    for (const Case c : {Case{0, "00"}, Case{0x40, "40"}, Case{0x7F, "7f"}, Case{0x80, "8100"},
                         Case{0x2000, "c000"}, Case{0x3FFF, "ff7f"}, Case{0x4000, "818000"},
                         Case{0x1FFFFF, "ffff7f"}, Case{0x200000, "81808000"}, Case{0x0FFFFFFF, "ffffff7f"}})
        EXPECT_EQ(varLength(c.value).toHex(), QByteArray(c.hex)) << c.value;
}

TEST(MidiFile, TrackEventsAreDeltaTimedWithNoteOffsFirstAndAnEnd) {
    Track t;
    // This note is added before one that starts earlier, so the expected bytes show that bytes()
    // orders events by tick.
    t.note(96, 96, 9, 38, 90);
    t.note(0, 96, 9, 36, 200); // its note-off shares tick 96 with the note-on above
    t.endAt(300);
    // The note at tick 0 has velocity 200 written as 7f. At tick 96 its note-off (89 24 40) comes
    // before the other note-on. The end event's delta 6c is 108, from tick 192 to 300.
    EXPECT_EQ(t.bytes().toHex(' '), QByteArray("00 99 24 7f "
                                               "60 89 24 40 "
                                               "00 99 26 5a "
                                               "60 89 26 40 "
                                               "6c ff 2f 00"));
}

TEST(MidiFile, FileHasAFormatOneHeaderAndOneChunkPerTrack) {
    Track tempo;
    tempo.tempo(0, 120);
    Track piano;
    piano.program(0, 1, 0);
    piano.note(0, 480, 1, 60, 100);
    const QByteArray bytes = smfBytes({tempo, piano}, 480);
    // 4d546864 is "MThd", followed by length 6, format 1, 2 tracks and division 0x01e0 = 480.
    EXPECT_EQ(bytes.left(14).toHex(), QByteArray("4d546864000000060001000201e0"));

    Smf smf;
    QString error;
    ASSERT_TRUE(parseSmf(bytes, &smf, &error)) << error.toStdString();
    ASSERT_EQ(smf.tracks.size(), 2u);
    EXPECT_EQ(smf.tracks[0][0].metaType, 0x51);
    EXPECT_EQ(smf.tracks[0][0].data.toHex(), QByteArray("07a120")); // 500000 microseconds a beat
    ASSERT_EQ(smf.tracks[1].size(), 4u);                            // program, on, off, end
    EXPECT_EQ(smf.tracks[1][2].tick, 480u);
    // One quarter note of 480 ticks at 120 beats a minute lasts 0.5 seconds.
    EXPECT_DOUBLE_EQ(durationSeconds(smf), 0.5);
}

TEST(MidiFile, WriteReportsAnUnwritablePath) {
    QString error;
    // The subfolder "missing" does not exist inside the scratch folder, so the file cannot be
    // opened.
    EXPECT_FALSE(writeSmf(mmtest::scratchDir() + "/missing/intro.mid", {Track{}}, 480, &error));
    EXPECT_FALSE(error.isEmpty());
}
