/*
 * Turns float samples into 16-bit mono PCM wave bytes and writes them through a QSaveFile, so the
 * target file is only replaced when the whole write commits.
 */
#include "WavFile.h"

#include "common/WaveWriter.h"

#include <QSaveFile>

namespace soundgen {

bool writeWav(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error) {
    QSaveFile file(path);
    const QByteArray bytes = mm::waveBytes(mm::pcm16Wave(samples, quint32(sampleRate)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace soundgen
