#include "WavFile.h"

#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray wavBytes(const std::vector<float>& samples, int sampleRate) {
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataSize));
    out.append("RIFF");
    put32(out, 36 + dataSize);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // channels
    put32(out, quint32(sampleRate));
    put32(out, quint32(sampleRate) * 2); // bytes per second
    put16(out, 2);                       // block alignment
    put16(out, 16);                      // bits per sample
    out.append("data");
    put32(out, dataSize);
    for (float s : samples) {
        const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767);
        put16(out, quint16(qint16(v)));
    }
    return out;
}

bool writeWav(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wavBytes(samples, sampleRate)) < 0 || !file.commit()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace soundgen
