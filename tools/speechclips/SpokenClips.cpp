/*
 * Builds the chart's speech clips from a Speaker callback: trimming quiet samples around
 * synthesised voice, padding single clips with fixed lead and tail silence, and assembling a
 * table's row read-out whose marks record where each multiple begins. Silence lengths come from
 * the millisecond constants converted to samples at the given rate.
 */
#include "SpokenClips.h"

#include <cstdlib>

namespace speech {

namespace {

Samples silence(int ms, int sampleRate) {
    // Widens to 64 bits before multiplying so ms * rate cannot overflow int; e.g. 250 ms at 22050
    // Hz gives 5512 samples, rounded down.
    return Samples(static_cast<size_t>(static_cast<std::int64_t>(ms) * sampleRate / 1000), 0);
}

void append(Samples& to, const Samples& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

const Language& language(QChar letter) {
    static const Language english{'E', "en-gb", "times", "Fill in the multiples of %1.", "Mult_", "M_"};
    static const Language afrikaans{'A', "af", "maal", "Gee die veelvoude van %1.", "Gee veelv_", "V_"};
    // Any letter other than 'A' gets English.
    return letter == 'A' ? afrikaans : english;
}

Samples trimSilence(const Samples& samples, int sampleRate) {
    constexpr int kThreshold = 400;
    const size_t margin = static_cast<size_t>(sampleRate / 100); // 10 ms
    size_t first = 0, last = samples.size();
    while (first < samples.size() && std::abs(samples[first]) < kThreshold)
        ++first;
    while (last > first && std::abs(samples[last - 1]) < kThreshold)
        --last;
    // When every sample is below the threshold, the result is empty.
    if (first >= last) return {};
    first = first > margin ? first - margin : 0;
    last = std::min(samples.size(), last + margin);
    return Samples(samples.begin() + static_cast<std::ptrdiff_t>(first),
                   samples.begin() + static_cast<std::ptrdiff_t>(last));
}

Samples padded(const Samples& voice, int sampleRate) {
    Samples out = silence(kLeadMs, sampleRate);
    append(out, voice);
    append(out, silence(kTailMs, sampleRate));
    return out;
}

RowReadOut rowReadOut(int table, int sampleRate, const Speaker& speak) {
    RowReadOut row;
    row.samples = silence(kLeadMs, sampleRate);
    for (int k = 1; k <= 12; ++k) {
        if (k > 1) append(row.samples, silence(kGapMs, sampleRate));
        // The mark is taken after the gap and just before the voice, converting the sample count
        // to ms with truncation.
        row.marksMs.push_back(static_cast<std::int64_t>(row.samples.size()) * 1000 / sampleRate);
        append(row.samples, speak(QString::number(table * k)));
    }
    append(row.samples, silence(kTailMs, sampleRate));
    return row;
}

} // namespace speech
