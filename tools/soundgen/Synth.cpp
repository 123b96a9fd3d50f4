/*
 * Implements the synthesiser behind the sound effects. A Sound is a fixed-length buffer of float
 * samples at kSampleRate, and tones and noise bursts are added into it sample by sample; each part
 * is shaped by an Envelope, and addAt keeps it inside the buffer. Tones keep a running phase, with
 * optional exponential glide, vibrato and two-operator FM. Noise passes white noise from Rng
 * through a band-pass that is retuned as its centre glides. The whole-buffer steps lowPass,
 * softLimit, normalise and fadeEdges are meant to run after the parts are added.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-limited shapes from a few harmonics: soft enough for small speakers and free of aliasing.
double waveAt(Wave wave, double phase) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(phase);
    // Odd harmonics up to the 7th with alternating signs and 1/n² amplitudes, scaled by 8/π². The
    // square also uses odd harmonics, at 1/n scaled by 4/π; the saw uses harmonics 1 to 8 at 1/n
    // scaled by 2/π. Square and saw are then lowered to 0.8.
    case Wave::Triangle: {
        double v = 0;
        for (int n = 1, sign = 1; n <= 7; n += 2, sign = -sign)
            v += sign * std::sin(n * phase) / (n * n);
        return v * 8 / (std::numbers::pi * std::numbers::pi);
    }
    case Wave::Square: {
        double v = 0;
        for (int n = 1; n <= 7; n += 2)
            v += std::sin(n * phase) / n;
        return v * 4 / std::numbers::pi * 0.8;
    }
    case Wave::Saw: {
        double v = 0;
        for (int n = 1; n <= 8; ++n)
            v += std::sin(n * phase) / n;
        return v * 2 / std::numbers::pi * 0.8;
    }
    }
    return 0;
}

// Biquad band-pass (constant peak gain) after the well-known cookbook formulas.
struct BandPass {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void tune(double hz, double q) {
        // Clamping keeps the centre between 20 Hz and 45 % of the sample rate, below Nyquist. A
        // glide toward 0, or a very high target, therefore never drives w to 0 or π, where alpha
        // would vanish.
        hz = std::clamp(hz, 20.0, kSampleRate * 0.45);
        const double w = kTwoPi * hz / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        // b1 is zero for this band-pass, so it is not stored, and step() uses only x and x2.
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Exponential interpolation: equal steps in fraction give equal pitch ratios. Example: from 1000
// to 250 Hz, halfway gives 1000·0.25^0.5 = 500 Hz. A target that is not positive means no glide.
double glide(double from, double to, double fraction) {
    if (to <= 0 || to == from) return from;
    return from * std::pow(to / from, fraction);
}

} // namespace

double noteHz(double midiNote) {
    // Equal temperament around A4 = MIDI 69 = 440 Hz; MIDI 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12);
}

double Rng::uniform() {
    // Three xorshift steps update the state, which is then multiplied by a constant (xorshift64*).
    // The top 53 bits of the product divided by 2^53 give a value in [0, 1).
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return double((state_ * 0x2545F4914F6CDD1Dull) >> 11) / double(1ull << 53);
}

double Envelope::at(double t, double length) const {
    // The level is zero outside [0, length). A zero attack or decay skips that stage instead of
    // dividing by zero.
    if (t < 0 || t >= length) return 0;
    double level;
    // After the attack, the level falls exponentially from 1 toward sustain with time constant
    // decay. With decay 0.06 and sustain 0.35, 60 ms after the attack it is 0.35 + 0.65·e^-1 ≈
    // 0.59.
    if (attack > 0 && t < attack)
        level = t / attack;
    else
        level = decay > 0 ? sustain + (1 - sustain) * std::exp(-(t - attack) / decay) : sustain;
    const double left = length - t;
    // The release is a linear ramp to 0 over the last release seconds. It multiplies whatever
    // level the earlier stages reached, so it also cuts short an attack that has not finished.
    if (release > 0 && left < release) level *= left / release;
    return level;
}

// The length is rounded to whole samples, all silent.
Sound::Sound(double seconds) : samples_(std::size_t(std::lround(seconds * kSampleRate)), 0.0f) {}

void Sound::addAt(long index, double value) {
    // Samples before index 0 or past the end are dropped, so parts may overhang the Sound on
    // either side.
    if (index >= 0 && index < long(samples_.size())) samples_[std::size_t(index)] += float(value);
}

void Sound::add(const Tone& tone) {
    const long first = std::lround(tone.start * kSampleRate);
    const long count = std::lround(tone.length * kSampleRate);
    double phase = 0, modPhase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // The glide fraction runs from 0 toward 1 over the tone's length; vibrato is applied on
        // top as a pitch ratio.
        double hz = glide(tone.hz, tone.hzEnd, t / tone.length);
        if (tone.vibratoHz > 0)
            hz *= std::pow(2.0, tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoHz * t) / 12);
        double v;
        // When fmRatio is above 0, the wave setting is ignored. A sine carrier is phase-modulated
        // by a sine at hz·fmRatio, and the modulation index decays by e^(-fmDecay·t).
        if (tone.fmRatio > 0) {
            const double index = tone.fmIndex * std::exp(-tone.fmDecay * t);
            v = std::sin(phase + index * std::sin(modPhase));
            modPhase += kTwoPi * hz * tone.fmRatio / kSampleRate;
        } else {
            v = waveAt(tone.wave, phase);
        }
        // The phase is advanced sample by sample rather than computed from hz·t, so it stays
        // continuous while the pitch glides or wobbles.
        phase += kTwoPi * hz / kSampleRate;
        addAt(first + i, tone.gain * tone.env.at(t, tone.length) * v);
    }
}

void Sound::add(const Noise& noise, Rng& rng) {
    const long first = std::lround(noise.start * kSampleRate);
    const long count = std::lround(noise.length * kSampleRate);
    BandPass filter;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // Retuning every 32 samples follows the glide of the centre. The filter's state is kept
        // across retunes.
        if (i % 32 == 0) filter.tune(glide(noise.centreHz, noise.centreEndHz, t / noise.length), noise.q);
        // Each sample draws from the shared rng, so changing the order in which noise parts are
        // added changes every later burst.
        const double v = filter.step(rng.range(-1, 1));
        addAt(first + i, noise.gain * noise.env.at(t, noise.length) * v);
    }
}

void Sound::mix(const Sound& other, double start, double gain) {
    const long first = std::lround(start * kSampleRate);
    for (std::size_t i = 0; i < other.samples_.size(); ++i)
        addAt(first + long(i), gain * other.samples_[i]);
}

void Sound::lowPass(double hz) {
    // Two one-pole stages: a gentle 12 dB per octave slope.
    const double k = 1 - std::exp(-kTwoPi * hz / kSampleRate);
    // k is the one-pole coefficient for the cutoff. Each stage starts from y = 0, so the first
    // samples are pulled toward silence.
    for (int stage = 0; stage < 2; ++stage) {
        double y = 0;
        for (float& s : samples_) {
            y += k * (s - y);
            s = float(y);
        }
    }
}

void Sound::softLimit(double drive) {
    float largest = 0;
    for (float s : samples_)
        largest = std::max(largest, std::abs(s));
    // A silent buffer is left as it is, which avoids dividing by zero. tanh then keeps every
    // sample below 1 in magnitude.
    if (largest == 0) return;
    for (float& s : samples_)
        s = float(std::tanh(drive * s / largest));
}

void Sound::normalise(double peak) {
    float largest = 0;
    for (float s : samples_)
        largest = std::max(largest, std::abs(s));
    if (largest == 0) return;
    // scale maps the largest magnitude exactly to peak. Example: largest 2.0 with peak 0.891 gives
    // a scale of 0.4455.
    const double scale = peak / largest;
    for (float& s : samples_)
        s = float(s * scale);
}

void Sound::fadeEdges(double seconds) {
    // The fade covers at most half the buffer, so the two ramps never overlap. Each ramp is linear
    // and starts at 0 on the outermost sample.
    const std::size_t n = std::min(samples_.size() / 2, std::size_t(seconds * kSampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const float f = float(i) / float(n);
        samples_[i] *= f;
        samples_[samples_.size() - 1 - i] *= f;
    }
}

} // namespace soundgen
