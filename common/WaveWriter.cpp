/*
 * Turns a WaveData into the bytes of a RIFF/WAVE file, and builds 16-bit PCM WaveData from integer
 * or float samples. waveBytes takes the fmt body from waveFormatBody, wraps it and the sample
 * bytes with riffChunk, and puts the RIFF header in front. The float pcm16Wave converts each
 * sample to a 16-bit step and passes the result to the integer overload. Every multi-byte field
 * goes through the little-endian put16 and put32.
 */
#include "WaveWriter.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace mm {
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

QByteArray riffChunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    put32(out, quint32(body.size()));
    out += body;
    // Chunks start at even offsets, but the size field still holds the unpadded length, so a
    // 5-byte body takes 8 + 5 + 1 = 14 bytes.
    if (body.size() % 2) out += '\0';
    return out;
}

QByteArray waveFormatBody(const WaveData& wave) {
    QByteArray out;
    put16(out, wave.formatTag);
    put16(out, wave.channels);
    put32(out, wave.sampleRate);
    put32(out, wave.bytesPerSecond);
    put16(out, wave.blockAlign);
    put16(out, wave.bitsPerSample);
    return out;
}

QByteArray waveBytes(const WaveData& wave) {
    QByteArray format = waveFormatBody(wave);
    if (wave.formatTag != 1) put16(format, 0); // no extra format bytes
    const QByteArray chunks = riffChunk("fmt ", format) + riffChunk("data", wave.samples);
    QByteArray out("RIFF");
    // The RIFF size counts everything after the size field itself: the 4 bytes of "WAVE" plus both
    // chunks with their headers and pad bytes.
    put32(out, quint32(4 + chunks.size()));
    out += "WAVE";
    return out + chunks;
}

WaveData pcm16Wave(const std::vector<qint16>& samples, quint32 sampleRate, quint16 channels) {
    WaveData wave;
    wave.formatTag = 1;
    wave.channels = channels;
    wave.sampleRate = sampleRate;
    wave.blockAlign = quint16(2 * channels);
    // Stereo gives a blockAlign of 4, so 44100 Hz comes to 176400 bytes per second.
    wave.bytesPerSecond = sampleRate * wave.blockAlign;
    wave.bitsPerSample = 16;
    wave.samples.reserve(qsizetype(samples.size() * 2));
    // The cast to quint16 keeps the two's-complement bits, so -1 is written as two 0xff bytes.
    for (qint16 s : samples)
        put16(wave.samples, quint16(s));
    return wave;
}

WaveData pcm16Wave(const std::vector<float>& samples, quint32 sampleRate, quint16 channels) {
    std::vector<qint16> steps;
    steps.reserve(samples.size());
    // 0.5 becomes lround(16383.5) = 16384, and -1 becomes -32767, so -32768 is never produced.
    for (float s : samples)
        steps.push_back(qint16(std::lround(std::clamp(double(s), -1.0, 1.0) * 32767)));
    return pcm16Wave(steps, sampleRate, channels);
}

} // namespace mm
