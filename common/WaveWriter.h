#pragma once

#include "WaveFile.h"

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace mm {

// The bytes of a RIFF/WAVE file, the counterpart of readWaveBytes: a "fmt " chunk of 16 bytes (18, with a
// zero extra length, for formats other than PCM) followed by the "data" chunk, padded to an even size.
// The format fields are written as they are in `wave`.
QByteArray waveBytes(const WaveData& wave);

// One RIFF chunk: the four-character id, the little-endian size of the body, the body and a pad byte
// when the body is odd.
QByteArray riffChunk(const char* id, const QByteArray& body);

// The first 16 bytes of a "fmt " chunk for the format of `wave`.
QByteArray waveFormatBody(const WaveData& wave);

// 16-bit PCM: interleaved samples for the given number of channels.
WaveData pcm16Wave(const std::vector<qint16>& samples, quint32 sampleRate, quint16 channels = 1);
// The same from samples in [-1, 1], rounded to the nearest step; values beyond are clamped.
WaveData pcm16Wave(const std::vector<float>& samples, quint32 sampleRate, quint16 channels = 1);

} // namespace mm
