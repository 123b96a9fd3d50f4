#pragma once

#include <QString>
#include <vector>

namespace soundgen {

// Writes the samples (in [-1, 1]; values beyond are clamped) to `path` as a 16-bit mono PCM wave file,
// replacing it; on failure returns false and sets `error`.
bool writeWav(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error);

} // namespace soundgen
