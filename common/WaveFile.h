#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace mm {

// The format and samples of a RIFF/WAVE file.
struct WaveData {
    quint16 formatTag = 0; // 1 = PCM, 3 = IEEE float
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    QByteArray samples; // the bytes of the "data" chunk

    // Playing time of the samples; 0 when the format gives no rate.
    qint64 durationMs() const;
};

// A wave file that cannot be read. text() is one of the fixed texts below; for a file that cannot be
// opened it is "Couldn't open wave file " followed by the path.
class WaveError : public std::exception {
public:
    explicit WaveError(const QString& text) : text_(text), utf8_(text.toUtf8()) {}
    QString text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

// Reads a wave file: the first chunk must be "RIFF" of form "WAVE"; its "fmt " chunk (at least 16
// bytes; for formats other than PCM also the 2-byte extra length when the chunk holds it) and its
// "data" chunk are found wherever they lie among the chunks. Throws WaveError:
//   file missing or unreadable         "Couldn't open wave file " + path
//   shorter than a RIFF header         "Invalid multimedia file!"
//   first chunk not RIFF/WAVE          "Not a wave file!"
//   no "fmt " chunk                    "Couldn't find 'fmt' chunk!"
//   "fmt " chunk below 16 bytes        "Abnormal 'fmt' size!"
//   its 16 bytes cut off by the end    "Error reading 'fmt' chunk!"
//   its extra length cut off           "Error reading 'waveformatex' length!"
//   "fmt " chunk runs past the end     "Error ascending from 'fmt' chunk!"
//   no "data" chunk                    "Error seeking data!"
//   "data" chunk runs past the end     "Error getting info!"
// A chunk list is searched only as far as its chunks lie inside the file (odd sizes are padded to
// even); nothing larger than the file itself is ever allocated.
WaveData readWaveFile(const QString& path);
WaveData readWaveBytes(const QByteArray& bytes);

} // namespace mm
