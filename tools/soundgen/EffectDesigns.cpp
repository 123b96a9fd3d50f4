/*
 * Designs each of the trainer's sound effects as a recipe for the synthesiser. Helpers fill in
 * Tone and Noise settings, and each effect function places them on a Sound of fixed length.
 * kEffects ties each recipe to its file name and description, in the order soundEffects() returns
 * them. renderEffect finishes a recipe with edge fades and peak normalisation, and
 * writeSoundEffects renders the effects one at a time into WAV files, stopping at the first
 * failure. Every random choice comes from an Rng with a fixed seed, so each run gives the same
 * samples.
 */
#include "EffectDesigns.h"

#include "WavFile.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {
namespace {

// 0.891 is 10^(-1/20), the amplitude at -1 dBFS, which leaves a little room below full scale.
constexpr double kPeak = 0.891; // -1 dBFS

// Envelopes used throughout: struck (bells, mallets), plucked (short notes) and held (chords, glides).
constexpr Envelope kStruck{0.002, 0.08, 0.0, 0.02};
// These envelopes are passed to note(), sweep() and hiss(); bell() and mallet() build their own.
constexpr Envelope kPlucked{0.004, 0.06, 0.35, 0.03};
constexpr Envelope kHeld{0.01, 0.25, 0.7, 0.06};

// A bright bell: FM with an inharmonic modulator whose brightness dies away; high bells get fewer
// overtones so they sparkle without turning shrill.
Tone bell(double start, double midi, double length, double gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = noteHz(midi);
    t.gain = gain;
    // The decay time grows with the bell's length, so a longer bell also rings out longer.
    t.env = {0.002, length * 0.45, 0.0, 0.03};
    t.fmRatio = 3.5;
    // The modulation index shrinks above 1200 Hz. Example: MIDI 84 (about 1047 Hz) keeps 1.6,
    // while MIDI 96 (about 2093 Hz) gets 1.6·1200/2093 ≈ 0.92.
    t.fmIndex = 1.6 * std::min(1.0, 1200 / t.hz);
    // Sound::add multiplies the index by e^(-12t), so after 0.1 s it is at about 30 %.
    t.fmDecay = 12;
    return t;
}

// A wooden mallet (marimba or xylophone): FM with a fast-fading upper partial.
Tone mallet(double start, double midi, double length, double gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = noteHz(midi);
    t.gain = gain;
    t.env = {0.002, 0.07, 0.0, 0.02};
    t.fmRatio = 4;
    t.fmIndex = 1.8;
    // With fmDecay 35 the upper partial fades fast: after 30 ms, e^(-35·0.03) ≈ 0.35 of the index
    // is left.
    t.fmDecay = 35;
    return t;
}

// Converts a MIDI note number to a pitch and sets wave, envelope and gain; glide, vibrato and FM
// keep Tone's defaults.
Tone note(double start, double midi, double length, Wave wave, Envelope env, double gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = noteHz(midi);
    t.wave = wave;
    t.env = env;
    t.gain = gain;
    return t;
}

// Sound::add glides exponentially from fromHz to toHz over the length.
Tone sweep(double start, double length, double fromHz, double toHz, Wave wave, Envelope env,
           double gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = fromHz;
    t.hzEnd = toHz;
    t.wave = wave;
    t.env = env;
    t.gain = gain;
    return t;
}

// A toHz of 0 keeps the band fixed at fromHz, because glide() returns the start value for a target
// that is not positive.
Noise hiss(double start, double length, double fromHz, double toHz, double q, Envelope env, double gain = 1) {
    Noise n;
    n.start = start;
    n.length = length;
    n.centreHz = fromHz;
    n.centreEndHz = toHz;
    n.q = q;
    n.env = env;
    n.gain = gain;
    return n;
}

Sound bleep() {
    // Each Sound is sized to hold its last part with a little room: here 0.075 + 0.09 = 0.165 s
    // fits in 0.17 s. addAt drops any samples that overhang the end.
    Sound s(0.17);
    s.add(note(0.0, 84, 0.07, Wave::Triangle, kPlucked));
    s.add(note(0.075, 91, 0.09, Wave::Triangle, kPlucked));
    return s;
}

Sound book() {
    Sound s(0.42);
    // Each effect seeds its own Rng, so its noise does not change when other effects change.
    Rng rng(2);
    s.add(hiss(0.0, 0.26, 1200, 5000, 0.9, {0.12, 0.05, 0.3, 0.08}), rng);
    s.add(hiss(0.22, 0.08, 2500, 1500, 1.2, {0.002, 0.02, 0.0, 0.02}, 0.6), rng);
    s.add(sweep(0.22, 0.18, 140, 70, Wave::Sine, {0.002, 0.05, 0.0, 0.04}, 0.7));
    // The low-pass runs after all parts are added, so it softens the swish and the thump together.
    s.lowPass(7000);
    return s;
}

Sound bubbles() {
    Sound s(0.62);
    Rng rng(3);
    for (int i = 0; i < 8; ++i) {
        // Each blip ends 2.3 times higher than it starts, a little over an octave.
        const double hz = rng.range(380, 900);
        s.add(sweep(i * 0.06 + rng.range(0, 0.03), rng.range(0.06, 0.09), hz, hz * 2.3, Wave::Sine,
                    {0.004, 0.04, 0.2, 0.02}, rng.range(0.5, 1.0)));
    }
    return s;
}

Sound cancel() {
    Sound s(0.32);
    s.add(note(0.0, 76, 0.12, Wave::Triangle, kPlucked));
    Tone down = note(0.13, 72, 0.18, Wave::Triangle, kPlucked);
    // The second note sags from C5 (72) to B-flat4 (70) over its length.
    down.hzEnd = noteHz(70);
    s.add(down);
    return s;
}

Sound click() {
    Sound s(0.06);
    Rng rng(5);
    // A centre of 4000 Hz with target 0 is a fixed band of noise lasting 6 ms.
    s.add(hiss(0.0, 0.006, 4000, 0, 1.5, {0.0005, 0.002, 0.0, 0.001}), rng);
    s.add(note(0.0, 97, 0.04, Wave::Sine, {0.001, 0.008, 0.0, 0.01}, 0.7));
    return s;
}

Sound exitSound() {
    Sound s(0.56);
    Rng rng(6);
    Tone slide = sweep(0.0, 0.5, 900, 220, Wave::Triangle, kHeld);
    // Vibrato multiplies the gliding pitch by 2^(0.3·sin/12): a swing of 0.3 semitones either way,
    // 8 times a second.
    slide.vibratoHz = 8;
    slide.vibratoSemitones = 0.3;
    s.add(slide);
    s.add(hiss(0.0, 0.45, 3000, 600, 1.0, {0.05, 0.2, 0.3, 0.1}, 0.35), rng);
    return s;
}

Sound ok() {
    Sound s(0.36);
    s.add(bell(0.0, 84, 0.25));
    s.add(bell(0.09, 91, 0.27));
    return s;
}

Sound report() {
    Sound s(0.5);
    // Four mallet notes 80 ms apart. The last starts at 0.24 s and ends at 0.48 s, inside the 0.5
    // s sound.
    const std::array<int, 4> notes{72, 76, 79, 84};
    for (std::size_t i = 0; i < notes.size(); ++i)
        s.add(mallet(0.08 * i, notes[i], 0.24));
    return s;
}

Sound settings() {
    Sound s(0.45);
    Rng rng(9);
    // Six 12 ms clicks, 35 ms apart. Each band is 150 Hz higher than the one before, from 2500 Hz
    // to 3250 Hz.
    for (int i = 0; i < 6; ++i)
        s.add(hiss(i * 0.035, 0.012, 2500 + 150 * i, 0, 2.0, {0.0005, 0.004, 0.0, 0.003}, 0.8), rng);
    s.add(bell(0.22, 81, 0.23));
    return s;
}

Sound back() {
    Sound s(0.28);
    s.add(note(0.0, 79, 0.1, Wave::Triangle, kPlucked));
    Tone low = note(0.1, 72, 0.17, Wave::Triangle, kPlucked);
    low.hzEnd = noteHz(71);
    s.add(low);
    return s;
}

Sound details() {
    Sound s(0.26);
    Tone chirp = sweep(0.0, 0.12, 600, 1400, Wave::Sine, {0.005, 0.06, 0.5, 0.03}, 0.7);
    s.add(chirp);
    s.add(bell(0.1, 88, 0.16, 0.8));
    return s;
}

Sound tables() {
    Sound s(0.56);
    const std::array<int, 5> notes{72, 74, 76, 77, 79};
    // Every note lasts 0.14 s except the last, which is held for 0.28 s.
    for (std::size_t i = 0; i < notes.size(); ++i)
        s.add(mallet(0.07 * i, notes[i], i + 1 == notes.size() ? 0.28 : 0.14));
    return s;
}

Sound close2() {
    Sound s(0.32);
    s.add(sweep(0.0, 0.15, 1000, 350, Wave::Triangle, {0.004, 0.08, 0.5, 0.03}));
    s.add(sweep(0.13, 0.18, 150, 60, Wave::Sine, {0.002, 0.05, 0.0, 0.04}, 0.9));
    return s;
}

Sound pop() {
    Sound s(0.14);
    Rng rng(14);
    s.add(sweep(0.0, 0.11, 1100, 260, Wave::Sine, {0.001, 0.035, 0.0, 0.03}));
    s.add(hiss(0.0, 0.004, 3000, 0, 1.0, {0.0005, 0.002, 0.0, 0.001}, 0.4), rng);
    return s;
}

Sound print() {
    Sound s(0.62);
    Rng rng(15);
    for (int i = 0; i < 4; ++i)
        s.add(hiss(i * 0.1, 0.08, 800, 2600, 3.0, {0.01, 0.05, 0.6, 0.02}, 0.9), rng);
    s.add(bell(0.42, 91, 0.2, 0.7));
    return s;
}

Sound game() {
    Sound s(0.5);
    const std::array<int, 5> notes{72, 76, 79, 84, 88};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        s.add(note(0.055 * i, notes[i], last ? 0.22 : 0.07, Wave::Square, kPlucked, 0.6));
    }
    return s;
}

Sound tada() {
    Sound s(1.5);
    Rng rng(17);
    // The short G chord (G4 B4 D5) sounds from time 0.
    for (int midi : {67, 71, 74})
        s.add(note(0.0, midi, 0.14, Wave::Saw, {0.01, 0.08, 0.6, 0.03}, 0.5));
    // The long C chord (C5 E5 G5 C6) follows at 0.18 s and lasts 1.3 s, ending at 1.48 s inside
    // the 1.5 s sound.
    for (int midi : {72, 76, 79, 84}) {
        Tone t = note(0.18, midi, 1.3, Wave::Saw, {0.03, 0.3, 0.55, 0.5}, 0.45);
        t.vibratoHz = 5.5;
        t.vibratoSemitones = 0.12;
        s.add(t);
    }
    // The low-pass runs before the sparkle bells are added, so it darkens only the saw chords.
    s.lowPass(3500);
    const std::array<int, 5> sparkle{96, 100, 103, 108, 103};
    // Bells start at 0.25 s and follow every 0.12 s, each delayed by up to 30 ms. The last starts
    // by about 0.76 s and ends by 1.16 s.
    for (std::size_t i = 0; i < sparkle.size(); ++i)
        s.add(bell(0.25 + 0.12 * i + rng.range(0, 0.03), sparkle[i], 0.4, 0.25));
    return s;
}

Sound start() {
    Sound s(0.52);
    s.add(sweep(0.0, 0.25, 300, 1200, Wave::Triangle, {0.01, 0.2, 0.7, 0.03}, 0.7));
    s.add(bell(0.22, 84, 0.3));
    s.add(bell(0.22, 91, 0.3, 0.6));
    return s;
}

Sound e5() {
    Sound s(0.22);
    s.add(mallet(0.0, 76, 0.22));
    return s;
}

// A crowd: clappers at their own slightly uneven pace, each clap a short band of noise, swelling in
// and dying away, over a soft murmur.
Sound applause() {
    constexpr double length = 2.5;
    Sound claps(length);
    Rng rng(19);
    for (int clapper = 0; clapper < 24; ++clapper) {
        // Each clapper gets its own period, noise band and loudness, which keeps the claps from
        // landing in step.
        const double period = rng.range(0.19, 0.28);
        const double centre = rng.range(900, 2600);
        const double loudness = rng.range(0.4, 1.0);
        // A clapper starts somewhere in the first 0.25 s and repeats at its period with ±20 ms
        // jitter, stopping 50 ms before the end.
        for (double t = rng.range(0, 0.25); t < length - 0.05; t += period + rng.range(-0.02, 0.02)) {
            // shape fades the claps in over the first 0.35 s and out over the last 0.9 s. At t =
            // 2.0 it is (2.5 − 2.0)/0.9 ≈ 0.56.
            const double shape = std::min({1.0, t / 0.35, (length - t) / 0.9});
            claps.add(hiss(t, 0.03, centre, 0, 1.3, {0.0008, 0.006, 0.0, 0.005}, loudness * shape), rng);
        }
    }
    // A wide, quiet band of low noise lasts the whole sound and forms the murmur under the claps.
    claps.add(hiss(0.0, length, 700, 0, 0.5, {0.4, 0.5, 1.0, 0.9}, 0.06), rng);
    // softLimit divides by the peak and then applies tanh with drive 2.5, so piled-up claps are
    // rounded off rather than clipped. renderEffect normalises the result later.
    claps.softLimit(2.5);
    return claps;
}

Sound wrong1() {
    Sound s(0.36);
    s.add(note(0.0, 64, 0.15, Wave::Square, kPlucked, 0.6));
    s.add(note(0.16, 60, 0.2, Wave::Square, kPlucked, 0.6));
    s.lowPass(2500);
    return s;
}

Sound wrong2() {
    Sound s(0.45);
    Tone boing = sweep(0.0, 0.42, 320, 200, Wave::Triangle, {0.003, 0.15, 0.3, 0.08});
    boing.vibratoHz = 12;
    boing.vibratoSemitones = 1.5;
    s.add(boing);
    return s;
}

Sound wrong3() {
    Sound s(0.4);
    Tone slide = sweep(0.0, 0.38, 500, 250, Wave::Triangle, kHeld);
    slide.vibratoHz = 9;
    slide.vibratoSemitones = 0.6;
    s.add(slide);
    return s;
}

Sound wrong4() {
    Sound s(0.34);
    s.add(note(0.0, 67, 0.12, Wave::Saw, kPlucked, 0.6));
    s.add(note(0.14, 64, 0.18, Wave::Saw, kPlucked, 0.6));
    s.lowPass(1800);
    return s;
}

Sound wrong5() {
    Sound s(0.55);
    s.add(note(0.0, 72, 0.13, Wave::Triangle, kHeld));
    s.add(note(0.14, 71, 0.13, Wave::Triangle, kHeld));
    Tone last = note(0.28, 70, 0.26, Wave::Triangle, kHeld);
    last.vibratoHz = 7;
    last.vibratoSemitones = 0.4;
    s.add(last);
    return s;
}

Sound correct1() {
    Sound s(0.45);
    s.add(bell(0.0, 84, 0.25));
    s.add(bell(0.07, 88, 0.25));
    s.add(bell(0.14, 91, 0.3));
    return s;
}

Sound correct2() {
    Sound s(0.5);
    Rng rng(26);
    const std::array<int, 5> pentatonic{84, 86, 88, 91, 93};
    // Each of the six twinkles picks one of the five pentatonic notes at random; the +12 puts it
    // an octave above the list.
    for (int i = 0; i < 6; ++i)
        s.add(bell(0.05 * i + rng.range(0, 0.02), pentatonic[std::size_t(rng.range(0, 5))] + 12, 0.25, 0.7));
    s.add(bell(0.0, 84, 0.45, 0.8));
    return s;
}

Sound correct3() {
    Sound s(0.45);
    s.add(bell(0.0, 88, 0.2));
    s.add(bell(0.12, 93, 0.32));
    return s;
}

// soundEffects() returns this array unchanged, so its order is the order of the trainer's table,
// and writeSoundEffects writes the files in this order.
constexpr std::array kEffects{
    SoundEffect{"bleep.wav", "two quick rising triangle beeps (C6, G6)", bleep},
    SoundEffect{"book.wav", "a page turning: a swish of rising noise and a soft thump", book},
    SoundEffect{"bubbles.wav", "eight bubbles: short sine blips gliding up at random moments", bubbles},
    SoundEffect{"cancel.wav", "a gentle falling pair of triangle notes (E5, C5 sagging)", cancel},
    SoundEffect{"click.wav", "a tiny tick: a few milliseconds of noise and a high ping", click},
    SoundEffect{"exit.wav", "a whoosh down: a wobbling slide from 900 to 220 Hz with falling air", exitSound},
    SoundEffect{"ok.wav", "two bright bells rising a fifth (C6, G6)", ok},
    SoundEffect{"report.wav", "a marimba arpeggio C5 E5 G5 C6", report},
    SoundEffect{"settings.wav", "a little ratchet of six clicks and a bell (A5)", settings},
    SoundEffect{"back.wav", "two triangle notes stepping down (G5, C5)", back},
    SoundEffect{"details.wav", "an upward chirp ending on a small bell (E6)", details},
    SoundEffect{"tables.wav", "a xylophone run up C5 D5 E5 F5 G5", tables},
    SoundEffect{"close2.wav", "a falling chirp and a soft low thump", close2},
    SoundEffect{"pop.wav", "a mouth pop: a sine dropping fast from 1100 to 260 Hz", pop},
    SoundEffect{"print.wav", "four paper zips and a bell", print},
    SoundEffect{"game.wav", "a game-console arpeggio up C5 E5 G5 C6 E6", game},
    SoundEffect{"tada.wav", "fanfare: a short G chord, a long vibrato C chord and sparkling bells", tada},
    SoundEffect{"start.wav", "a rising sweep landing on a bell fifth (C6, G6)", start},
    SoundEffect{"e5.wav", "one marimba note E5", e5},
    SoundEffect{"APPLAUS.wav", "a crowd of 24 clappers swelling in and dying away", applause},
    SoundEffect{"wrong1.wav", "a soft 'uh-oh': two square notes E4, C4", wrong1},
    SoundEffect{"wrong2.wav", "a boing: a wobbling triangle falling from 320 to 200 Hz", wrong2},
    SoundEffect{"wrong3.wav", "a wobbly slide down from 500 to 250 Hz", wrong3},
    SoundEffect{"wrong4.wav", "a muffled 'nuh-uh': two notes G4, E4", wrong4},
    SoundEffect{"wrong5.wav", "a sad trombone in miniature: C5, B4, a wavering B-flat4", wrong5},
    SoundEffect{"correct1.wav", "three bells up a major chord (C6 E6 G6)", correct1},
    SoundEffect{"correct2.wav", "a twinkle of high pentatonic bells over a C6 bell", correct2},
    SoundEffect{"correct3.wav", "ding-ding: bells E6 and A6", correct3},
};

} // namespace

std::span<const SoundEffect> soundEffects() {
    return kEffects;
}

Sound renderEffect(const SoundEffect& effect) {
    // Fading comes before normalising, so the peak is measured on the faded samples.
    Sound s = effect.make();
    s.fadeEdges(0.003);
    s.normalise(kPeak);
    return s;
}

bool writeSoundEffects(const QString& folder, QString* error) {
    const QDir dir(folder);
    // Writing stops at the first file that fails. Files already written are left in place.
    for (const SoundEffect& effect : kEffects) {
        const Sound s = renderEffect(effect);
        if (!writeWav(dir.filePath(QString::fromLatin1(effect.file)), s.samples(), kSampleRate, error))
            return false;
    }
    return true;
}

} // namespace soundgen
