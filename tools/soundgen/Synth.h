#pragma once

#include <cstdint>
#include <vector>

// A small deterministic synthesizer: additive and FM tones with envelopes and glides, filtered noise,
// mixing and peak normalisation. Everything is mono float samples at kSampleRate.
namespace soundgen {

constexpr int kSampleRate = 44100;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// xorshift64*: the same numbers on every machine and compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Attack (linear rise), then an exponential fall with time constant `decay` towards `sustain`, and a
// linear release to silence over the last `release` seconds of the note. Times in seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.6;
    double release = 0.03;
    double at(double t, double length) const;
};

struct Tone {
    double start = 0; // seconds
    double length = 0.1;
    double hz = 440;
    double hzEnd = 0; // glide target, reached exponentially at the end; 0 keeps the pitch
    Wave wave = Wave::Sine;
    double gain = 1;
    Envelope env;
    double vibratoHz = 0;
    double vibratoSemitones = 0;
    double fmRatio = 0; // modulator / carrier frequency; 0 = no FM (sine carrier only)
    double fmIndex = 0; // modulation index at the start,
    double fmDecay = 0; // falling by exp(-fmDecay * t)
};

struct Noise {
    double start = 0;
    double length = 0.1;
    double gain = 1;
    Envelope env;
    double centreHz = 2000; // band-pass centre, gliding exponentially to centreEndHz
    double centreEndHz = 0; // 0 keeps the centre
    double q = 1;
};

class Sound {
public:
    explicit Sound(double seconds);

    void add(const Tone& tone);
    void add(const Noise& noise, Rng& rng);
    void mix(const Sound& other, double start, double gain);
    void lowPass(double hz);
    // Gentle saturation (tanh) that lifts quiet parts against the peaks; a larger drive squeezes more.
    void softLimit(double drive);
    // Scales the samples so that the largest magnitude is `peak` (silence stays silent).
    void normalise(double peak);
    // Linear fades over the first and last `seconds`, so the sound starts and stops without a click.
    void fadeEdges(double seconds);

    const std::vector<float>& samples() const { return samples_; }
    double seconds() const { return double(samples_.size()) / kSampleRate; }

private:
    void addAt(long index, double value);
    std::vector<float> samples_;
};

} // namespace soundgen
