#pragma once

// Wave files for the reader's tests: well-formed ones from the common writer, and chunks and RIFF
// headers whose declared sizes can be set wrong on purpose.
#include "common/WaveWriter.h"

#include <QByteArray>
#include <QtEndian>
#include <cmath>

namespace wavebytes {

inline QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline mm::WaveData format(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    mm::WaveData wave;
    wave.formatTag = tag;
    wave.channels = channels;
    wave.sampleRate = rate;
    wave.blockAlign = quint16(channels * bits / 8);
    wave.bytesPerSecond = rate * wave.blockAlign;
    wave.bitsPerSample = bits;
    return wave;
}

// A chunk with its pad byte; `declared` overrides the size written in its header.
inline QByteArray chunk(const char* id, const QByteArray& body, qint64 declared = -1) {
    QByteArray c = mm::riffChunk(id, body);
    if (declared >= 0) qToLittleEndian(quint32(declared), c.data() + 4);
    return c;
}

inline QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    return mm::waveFormatBody(format(tag, channels, rate, bits));
}

inline QByteArray riff(const QByteArray& chunks, qint64 declared = -1) {
    return "RIFF" + le32(quint32(declared < 0 ? chunks.size() + 4 : declared)) + "WAVE" + chunks;
}

// A sine tone of `ms` milliseconds as a complete PCM wave file of 8 or 16 bits.
inline QByteArray tone(int ms, quint32 rate = 22050, quint16 channels = 1, quint16 bits = 16) {
    const int frames = int(qint64(rate) * ms / 1000);
    mm::WaveData wave = format(1, channels, rate, bits);
    for (int i = 0; i < frames; ++i) {
        const double v = std::sin(i * 2 * 3.14159265 * 440 / rate) * 0.3;
        for (int c = 0; c < channels; ++c)
            wave.samples +=
                bits == 8 ? QByteArray(1, char(quint8(128 + v * 127))) : le16(quint16(qint16(v * 32767)));
    }
    return mm::waveBytes(wave);
}

} // namespace wavebytes
