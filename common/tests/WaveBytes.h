#pragma once

// Builders of RIFF/WAVE bytes for tests.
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

// A chunk with its pad byte; `declared` overrides the size written in its header.
inline QByteArray chunk(const char* id, const QByteArray& body, qint64 declared = -1) {
    QByteArray c = QByteArray(id, 4) + le32(quint32(declared < 0 ? body.size() : declared)) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

inline QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 align = quint16(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

inline QByteArray riff(const QByteArray& chunks, qint64 declared = -1) {
    return "RIFF" + le32(quint32(declared < 0 ? chunks.size() + 4 : declared)) + "WAVE" + chunks;
}

// A sine tone of `ms` milliseconds as a complete PCM wave file of 8 or 16 bits.
inline QByteArray tone(int ms, quint32 rate = 22050, quint16 channels = 1, quint16 bits = 16) {
    const int frames = int(qint64(rate) * ms / 1000);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double v = std::sin(i * 2 * 3.14159265 * 440 / rate) * 0.3;
        for (int c = 0; c < channels; ++c)
            data += bits == 8 ? QByteArray(1, char(quint8(128 + v * 127))) : le16(quint16(qint16(v * 32767)));
    }
    return riff(chunk("fmt ", fmtBody(1, channels, rate, bits)) + chunk("data", data));
}

} // namespace wavebytes
