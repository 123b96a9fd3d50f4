/*
 * Builds the intro tune as a list of MIDI tracks in ticks. A conductor track holds the name, metre
 * and tempo. The flute and glockenspiel tracks both play kMelody, while the piano chords and the
 * root-and-fifth bass both read kChords, two chords a bar. The accompaniment and drum loops stop
 * before kLastBar, and each then adds its own final held note or hit. introTune then calls endAt
 * on every track with the length of all sixteen bars.
 */
#include "IntroTune.h"

#include <array>

namespace midigen {
namespace {

// 480 ticks a beat gives 240 an eighth and 1920 a bar, so the last bar starts at tick 28800 and
// the tune spans 30720 ticks.
constexpr std::uint32_t kBeat = kIntroTicksPerQuarter;
constexpr std::uint32_t kEighth = kBeat / 2;
constexpr std::uint32_t kBar = 4 * kBeat;
constexpr int kBars = 16;

// General MIDI channels and programs (0-based).
constexpr int kMelodyChannel = 0, kFlute = 73;
constexpr int kChordChannel = 1, kPiano = 0;
constexpr int kBassChannel = 2, kFingerBass = 33;
constexpr int kGlockChannel = 3, kGlockenspiel = 9;
constexpr int kDrumChannel = 9;
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kCrash = 49;

// The values are MIDI key numbers. R is 0, and melody plays nothing for it, so it acts as a rest.
enum Note : int { R = 0, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88, F6 = 89 };

struct MelodyNote {
    int key; // R for a rest
    int eighths;
};

// Eight eighths a bar.
const std::array<std::vector<MelodyNote>, kBars> kMelody{{
    {{R, 8}},
    {{R, 5}, {G5, 1}, {A5, 1}, {B5, 1}},
    {{C6, 3}, {G5, 1}, {E5, 2}, {G5, 2}},
    {{D6, 3}, {B5, 1}, {G5, 2}, {B5, 2}},
    {{C6, 2}, {A5, 2}, {E5, 2}, {A5, 1}, {B5, 1}},
    {{C6, 3}, {A5, 1}, {F5, 2}, {R, 1}, {G5, 1}},
    {{E5, 2}, {G5, 2}, {C6, 2}, {E6, 2}},
    {{D6, 3}, {C6, 1}, {B5, 2}, {G5, 2}},
    {{A5, 2}, {C6, 2}, {F6, 2}, {A5, 2}},
    {{G5, 6}, {R, 2}},
    {{A5, 1}, {A5, 1}, {C6, 2}, {A5, 1}, {G5, 1}, {F5, 2}},
    {{G5, 1}, {G5, 1}, {C6, 2}, {G5, 1}, {F5, 1}, {E5, 2}},
    {{F5, 1}, {F5, 1}, {A5, 2}, {D6, 2}, {C6, 1}, {A5, 1}},
    {{B5, 2}, {A5, 1}, {B5, 1}, {D6, 2}, {R, 2}},
    {{E6, 2}, {C6, 2}, {D6, 2}, {B5, 2}},
    {{C6, 6}, {R, 2}},
}};

struct Chord {
    // The chord tables below give each bar's two halves; chords and bass read the same entries, so
    // piano and bass change together.
    int root;                 // bass note (octave 2)
    std::array<int, 4> voice; // piano voicing around middle C; 0 = unused
};

constexpr Chord C{36, {60, 64, 67, 0}};
constexpr Chord G{43, {59, 62, 67, 0}};
constexpr Chord G7{43, {59, 62, 65, 67}};
constexpr Chord Am{45, {60, 64, 69, 0}};
constexpr Chord F{41, {60, 65, 69, 0}};
constexpr Chord Dm{38, {62, 65, 69, 0}};

// Two chords a bar, one for each half.
const std::array<std::array<Chord, 2>, kBars> kChords{{
    {C, C},
    {G, G},
    {C, C},
    {G, G},
    {Am, Am},
    {F, F},
    {C, C},
    {G, G},
    {F, F},
    {G, G},
    {F, F},
    {C, C},
    {Dm, Dm},
    {G, G},
    {C, G7},
    {C, C},
}};

// Bars that open a section: a crash cymbal marks them; the glockenspiel doubles the melody from bar 7.
bool opensSection(int bar) {
    // Bar numbers here are 0-based.
    return bar == 0 || bar == 2 || bar == 6 || bar == 10 || bar == 15;
}
constexpr int kGlockFromBar = 6;
constexpr int kLastBar = kBars - 1;

void setUp(Track& t, int channel, int program, int volume, int pan) {
    // The drum channel gets no program change.
    if (channel != kDrumChannel) t.program(0, channel, program);
    // In General MIDI, controller 7 is volume, 10 is pan (64 is the centre) and 91 is the reverb
    // send.
    t.control(0, channel, 7, volume);
    t.control(0, channel, 10, pan);
    t.control(0, channel, 91, 40); // a little reverb
}

Track conductor() {
    Track t;
    t.name("Multiply Meadow intro");
    t.timeSignature(0, 4, 2);
    t.tempo(0, 126);
    // The tempo change falls at tick 28800, the start of the last bar.
    t.tempo(kLastBar * kBar, 104); // broaden into the final chord
    return t;
}

struct Voice {
    const char* name;
    int channel, program, volume, pan, velocity, fromBar;
};

Track melody(const Voice& v) {
    Track t;
    t.name(v.name);
    setUp(t, v.channel, v.program, v.volume, v.pan);
    const int channel = v.channel, velocity = v.velocity;
    // fromBar lets the glockenspiel enter at bar index 6 while the flute plays from 0.
    for (int bar = v.fromBar; bar < kBars; ++bar) {
        std::uint32_t tick = bar * kBar;
        for (const MelodyNote& n : kMelody[std::size_t(bar)]) {
            const std::uint32_t length = n.eighths * kEighth;
            // Slightly detached, except the final note, which rings to the end.
            if (n.key != R)
                t.note(tick, bar == kLastBar ? length : length - kEighth / 4, channel, n.key, velocity);
            tick += length;
        }
    }
    return t;
}

Track chords() {
    Track t;
    t.name("Piano");
    setUp(t, kChordChannel, kPiano, 80, 44);
    for (int bar = 0; bar < kLastBar; ++bar)
        for (int eighth = 1; eighth < 8; eighth += 2) { // off-beats: the bounce of the tune
            const Chord& chord = kChords[std::size_t(bar)][std::size_t(eighth / 4)];
            for (int key : chord.voice)
                if (key) t.note(bar * kBar + eighth * kEighth, kEighth - 20, kChordChannel, key, 72);
        }
    // The final C chord is held for three beats, from tick 28800 to 30240.
    for (int key : C.voice)
        if (key) t.note(kLastBar * kBar, 3 * kBeat, kChordChannel, key, 90);
    return t;
}

Track bass() {
    Track t;
    t.name("Bass");
    setUp(t, kBassChannel, kFingerBass, 100, 64);
    for (int bar = 0; bar < kLastBar; ++bar)
        for (int beat = 0; beat < 4; ++beat) {
            const Chord& chord = kChords[std::size_t(bar)][std::size_t(beat / 2)];
            // The bass plays the root on beats 0 and 2 and the note seven semitones up on beats 1
            // and 3. For Am this gives 45, 52, 45, 52.
            const int key = beat % 2 == 0 ? chord.root : chord.root + 7; // root and fifth
            t.note(bar * kBar + beat * kBeat, kBeat - 40, kBassChannel, key, beat == 0 ? 100 : 88);
        }
    t.note(kLastBar * kBar, 3 * kBeat, kBassChannel, C.root, 105);
    return t;
}

Track drums() {
    Track t;
    t.name("Drums");
    setUp(t, kDrumChannel, 0, 90, 64);
    auto hit = [&t](std::uint32_t tick, int key, int velocity) {
        t.note(tick, kEighth / 2, kDrumChannel, key, velocity);
    };
    for (int bar = 0; bar < kLastBar; ++bar) {
        const std::uint32_t start = bar * kBar;
        if (opensSection(bar)) hit(start, kCrash, 96);
        // In bars 9 and 13 the hi-hat drops out on eighths 6 and 7. The last beat becomes four
        // sixteenth-note snares rising in velocity 70, 78, 86, 94.
        const bool fill = bar == 9 || bar == 13; // a snare run into the next section
        for (int eighth = 0; eighth < 8; ++eighth) {
            const std::uint32_t tick = start + eighth * kEighth;
            if (fill && eighth >= 6) continue;
            hit(tick, kClosedHat, eighth % 2 == 0 ? 72 : 52);
            if (bar == 0) continue; // the first bar is hi-hat and kick only
            // Eighths 2 and 6 are beats 2 and 4, the backbeat.
            if (eighth == 2 || eighth == 6) hit(tick, kSnare, 90);
        }
        // The kick falls on beats 1 and 3 of every bar, including bar 0.
        hit(start, kKick, 100);
        hit(start + 2 * kBeat, kKick, 95);
        if (fill)
            for (int sixteenth = 0; sixteenth < 4; ++sixteenth)
                hit(start + 3 * kBeat + sixteenth * kBeat / 4, kSnare, 70 + 8 * sixteenth);
    }
    hit(kLastBar * kBar, kCrash, 110);
    hit(kLastBar * kBar, kKick, 110);
    return t;
}

} // namespace

std::vector<Track> introTune() {
    std::vector<Track> tracks{
        conductor(),
        melody({"Flute", kMelodyChannel, kFlute, 110, 64, 100, 0}),
        melody({"Glockenspiel", kGlockChannel, kGlockenspiel, 70, 84, 64, kGlockFromBar}),
        chords(),
        bass(),
        drums()};
    // The tracks are given a common end, so the tune runs to 30720 ticks even though the last note
    // ends at 30240.
    for (Track& t : tracks)
        t.endAt(kBars * kBar);
    return tracks;
}

} // namespace midigen
