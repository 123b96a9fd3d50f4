#include "SpokenClips.h"

#include <QtEndian>
#include <cstdlib>

namespace speech {

namespace {

Samples silence(int ms, int sampleRate) {
    return Samples(static_cast<size_t>(static_cast<std::int64_t>(ms) * sampleRate / 1000), 0);
}

void append(Samples& to, const Samples& from) {
    to.insert(to.end(), from.begin(), from.end());
}

template <typename T> void put(QByteArray& out, T value) {
    char b[sizeof(T)];
    qToLittleEndian(value, b);
    out.append(b, sizeof(T));
}

} // namespace

const Language& language(QChar letter) {
    static const Language english{'E', "en-gb", "times", "Fill in the multiples of %1.", "Mult_", "M_"};
    static const Language afrikaans{'A', "af", "maal", "Gee die veelvoude van %1.", "Gee veelv_", "V_"};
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
        row.marksMs.push_back(static_cast<std::int64_t>(row.samples.size()) * 1000 / sampleRate);
        append(row.samples, speak(QString::number(table * k)));
    }
    append(row.samples, silence(kTailMs, sampleRate));
    return row;
}

QByteArray waveFile(const Samples& samples, int sampleRate) {
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray out("RIFF");
    put<quint32>(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put<quint32>(out, 16);
    put<quint16>(out, 1); // PCM
    put<quint16>(out, 1); // mono
    put<quint32>(out, static_cast<quint32>(sampleRate));
    put<quint32>(out, static_cast<quint32>(sampleRate * 2));
    put<quint16>(out, 2);
    put<quint16>(out, 16);
    out.append("data");
    put<quint32>(out, dataBytes);
    for (std::int16_t s : samples)
        put<qint16>(out, s);
    return out;
}

} // namespace speech
