/*
 * Tests the synthesiser: pitch and glides measured by counting upward zero crossings, the
 * envelope's level at chosen times, repeatable noise with exact normalisation, and clipping of
 * parts that fall outside a sound.
 */
#include "tools/soundgen/Synth.h"

#include <gtest/gtest.h>

using namespace soundgen;

namespace {

// Pitch measured from upward zero crossings within [from, to) seconds.
double measuredHz(const Sound& s, double from, double to) {
    const auto& v = s.samples();
    int crossings = 0;
    long first = -1, last = -1;
    for (long i = long(from * kSampleRate) + 1; i < long(to * kSampleRate); ++i)
        if (v[i - 1] < 0 && v[i] >= 0) {
            if (first < 0) first = i;
            last = i;
            ++crossings;
        }
    // N crossings span N - 1 periods between the first and last, so 45 crossings over 4410 samples
    // give 44 * 44100 / 4410 = 440 Hz; fewer than two crossings give 0.
    return crossings > 1 ? (crossings - 1) * double(kSampleRate) / double(last - first) : 0;
}

} // namespace

TEST(Synth, TonesSoundAtTheirPitchAndGlideToTheirTarget) {
    struct Case {
        Wave wave;
        double hz, hzEnd;
    };
    for (const Case c : {Case{Wave::Sine, 440, 0}, Case{Wave::Triangle, 1000, 0}, Case{Wave::Square, 220, 0},
                         Case{Wave::Saw, 330, 0}, Case{Wave::Sine, 300, 1200}}) {
        Sound s(1.0);
        Tone t;
        t.length = 1.0;
        t.hz = c.hz;
        t.hzEnd = c.hzEnd;
        t.wave = c.wave;
        // Attack 0, decay 0, sustain 1 and release 0 hold full level, so only the waveform decides
        // the crossings.
        t.env = {0, 0, 1, 0};
        s.add(t);
        EXPECT_NEAR(measuredHz(s, 0.0, 0.05), c.hz, c.hz * 0.05) << c.hz;
        const double end = c.hzEnd ? c.hzEnd : c.hz;
        EXPECT_NEAR(measuredHz(s, 0.95, 1.0), end, end * 0.05) << c.hz;
    }
}

TEST(Synth, EnvelopeRisesFallsAndEndsSilent) {
    const Envelope e{0.01, 0.05, 0.5, 0.02};
    EXPECT_DOUBLE_EQ(e.at(0, 1), 0);
    EXPECT_DOUBLE_EQ(e.at(0.005, 1), 0.5);
    EXPECT_NEAR(e.at(0.01, 1), 1, 1e-9);
    // With sustain 0.5 and a 0.05 s decay the fall has settled at 0.5 by 0.5 s; at 0.99 s the note
    // is halfway through its 0.02 s release from 0.5, giving 0.25.
    EXPECT_NEAR(e.at(0.5, 1), 0.5, 1e-3);
    EXPECT_NEAR(e.at(0.99, 1), 0.25, 1e-3);
    EXPECT_DOUBLE_EQ(e.at(1, 1), 0);
    EXPECT_DOUBLE_EQ(e.at(-0.1, 1), 0);
}

TEST(Synth, NoiseIsRepeatableAndNormalisingHitsThePeak) {
    auto make = [] {
        Sound s(0.2);
        Rng rng(42);
        Noise n;
        n.length = 0.2;
        s.add(n, rng);
        s.normalise(0.5);
        return s.samples();
    };
    const auto a = make();
    EXPECT_EQ(a, make());
    float peak = 0;
    for (float v : a)
        peak = std::max(peak, std::abs(v));
    EXPECT_FLOAT_EQ(peak, 0.5f);
}

TEST(Synth, PartsOutsideTheSoundAreDropped) {
    Sound s(0.1);
    Tone t;
    t.start = 0.08;
    t.length = 0.1;
    s.add(t);
    Sound early(0.05);
    early.add(t); // starts after the end: nothing written
    // Mixing at -0.01 s puts `early` partly before the start; the length must stay 0.1 s * 44100 =
    // 4410 samples and the tone added at 0.08 s must still sound in the last sample.
    s.mix(early, -0.01, 1);
    EXPECT_EQ(s.samples().size(), 4410u);
    EXPECT_NE(s.samples().back(), 0.0f);
}
