/*
 * Parses RIFF/WAVE data from any QIODevice. WaveReader checks the 12-byte RIFF header and bounds
 * the chunk list by the declared RIFF size and the device size. It then finds the "fmt " and
 * "data" chunks, reads the format fields and copies the samples. Every read goes through readAt,
 * which refuses ranges beyond the device size. readWaveFile and readWaveBytes feed it a file or an
 * in-memory buffer.
 */
#include "WaveFile.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

namespace mm {

namespace {

struct Chunk {
    qint64 start; // of the chunk's data
    qint64 size;
};

class WaveReader {
public:
    explicit WaveReader(QIODevice& device) : device_(device), fileSize_(device.size()) {}

    WaveData read() {
        char header[12];
        if (fileSize_ < 12 || !readAt(0, header, 12)) throw WaveError("Invalid multimedia file!");
        if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
            throw WaveError("Not a wave file!");
        const qint64 riffSize = qFromLittleEndian<quint32>(header + 4);
        if (riffSize < 4) throw WaveError("Invalid multimedia file!");
        // The RIFF size counts the bytes after the first 8. A riffSize of 36 in a 100-byte file
        // ends the list at 44; a riffSize larger than the file is clipped to the file size.
        listEnd_ = std::min(8 + riffSize, fileSize_);

        WaveData wave;
        const std::optional<Chunk> fmt = find("fmt ");
        if (!fmt) throw WaveError("Couldn't find 'fmt' chunk!");
        if (fmt->size < 16) throw WaveError("Abnormal 'fmt' size!");
        uchar f[16];
        if (!readAt(fmt->start, f, 16)) throw WaveError("Error reading 'fmt' chunk!");
        wave.formatTag = qFromLittleEndian<quint16>(f);
        wave.channels = qFromLittleEndian<quint16>(f + 2);
        wave.sampleRate = qFromLittleEndian<quint32>(f + 4);
        wave.bytesPerSecond = qFromLittleEndian<quint32>(f + 8);
        wave.blockAlign = qFromLittleEndian<quint16>(f + 12);
        wave.bitsPerSample = qFromLittleEndian<quint16>(f + 14);
        // For a format other than PCM whose fmt chunk is at least 18 bytes, the 2-byte extra
        // length must be readable, or the read fails.
        if (wave.formatTag != 1 && fmt->size >= 18) {
            uchar extra[2];
            if (!readAt(fmt->start + 16, extra, 2)) throw WaveError("Error reading 'waveformatex' length!");
        }
        if (fmt->start + fmt->size > fileSize_) throw WaveError("Error ascending from 'fmt' chunk!");

        const std::optional<Chunk> data = find("data");
        if (!data) throw WaveError("Error seeking data!");
        // The data chunk is checked against the file size before resize, so the allocation never
        // exceeds what the device holds.
        if (data->start + data->size > fileSize_) throw WaveError("Error getting info!");
        wave.samples.resize(data->size);
        if (!readAt(data->start, wave.samples.data(), data->size)) throw WaveError("Error getting info!");
        return wave;
    }

private:
    bool readAt(qint64 pos, void* out, qint64 n) {
        // The range is checked before seeking; a zero-length read succeeds without touching the
        // device.
        if (pos < 0 || pos + n > fileSize_ || !device_.seek(pos)) return false;
        return n == 0 || device_.read(static_cast<char*>(out), n) == n;
    }

    // The first chunk of that id in the RIFF chunk list. The search stops at a chunk header that does
    // not fit or a chunk that runs past the list's end; the chunk found may itself run past it.
    std::optional<Chunk> find(const char* id) {
        // Chunks start right after the 12-byte RIFF/WAVE header.
        qint64 pos = 12;
        while (pos + 8 <= listEnd_) {
            char h[8];
            if (!readAt(pos, h, 8)) return std::nullopt;
            const qint64 size = qFromLittleEndian<quint32>(h + 4);
            if (std::memcmp(h, id, 4) == 0) return Chunk{pos + 8, size};
            // Odd sizes carry one pad byte: a 5-byte chunk moves pos by 8 + 5 + 1 = 14.
            pos += 8 + size + (size & 1);
        }
        return std::nullopt;
    }

    QIODevice& device_;
    const qint64 fileSize_;
    qint64 listEnd_ = 0;
};

} // namespace

qint64 WaveData::durationMs() const {
    // The duration counts whole frames, times 1000, divided by the rate, truncated. For example,
    // 88200 bytes with blockAlign 4 at 44100 Hz is 22050 frames, which gives 500 ms.
    if (blockAlign == 0 || sampleRate == 0) return 0;
    return qint64(samples.size() / blockAlign) * 1000 / sampleRate;
}

WaveData readWaveFile(const QString& path) {
    const auto file = openRegularFile(path, QIODevice::ReadOnly, Links::Follow);
    if (!file) throw WaveError("Couldn't open wave file " + path);
    return WaveReader(*file).read();
}

WaveData readWaveBytes(const QByteArray& bytes) {
    // The buffer makes the byte array readable through the same reader that files use.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return WaveReader(buffer).read();
}

} // namespace mm
