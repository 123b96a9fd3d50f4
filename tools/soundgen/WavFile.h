#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace soundgen {

// A complete RIFF/WAVE file: PCM, 16 bits, one channel. Samples are in [-1, 1]; values beyond are clamped.
QByteArray wavBytes(const std::vector<float>& samples, int sampleRate);

// Writes wavBytes() to `path` (replacing it); on failure returns false and sets `error`.
bool writeWav(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error);

} // namespace soundgen
