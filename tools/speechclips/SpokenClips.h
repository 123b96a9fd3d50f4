#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The chart's spoken clips of one language and how the row read-outs are put together.
namespace speech {

using Samples = std::vector<std::int16_t>;
// Speaks one text; returns its samples with the silence around the voice trimmed.
using Speaker = std::function<Samples(const QString& text)>;

struct Language {
    QChar letter;         // 'E' or 'A'
    QString voice;        // espeak-ng voice
    QString times;        // "times" / "maal"
    QString promptFormat; // the prompt asking for the multiples of %1
    QString promptPrefix; // entry name of the prompt: prefix + table + ".wav"
    QString rowPrefix;    // entry name of the row read-out
};

const Language& language(QChar letter);

struct Clip {
    QString entry;
    Samples samples;
};

struct RowReadOut {
    Samples samples;
    std::vector<std::int64_t> marksMs; // where each of the 12 multiples starts, in ms
};

inline constexpr int kLeadMs = 250;
inline constexpr int kGapMs = 380;
inline constexpr int kTailMs = 400;

// The read-out t, 2t, ... 12t: each multiple spoken alone, joined with fixed gaps, so every mark is
// the exact position where its number begins.
RowReadOut rowReadOut(int table, int sampleRate, const Speaker& speak);

// A clip with the lead and tail silence of the suite's clips.
Samples padded(const Samples& voice, int sampleRate);

// Drops the quiet start and end of synthesised speech, keeping a few milliseconds around the voice.
Samples trimSilence(const Samples& samples, int sampleRate);

} // namespace speech
