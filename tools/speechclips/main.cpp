// mm_speechclips <E|A> <clip folder> <time-mark folder> <list file>
// Speaks every clip of the chart in one language with espeak-ng: the questions m + "x" + t + ".wav",
// the prompts and the row read-outs of tables 2 to 12, writes the row read-outs' time marks
// ("mulsoundtimes_" + letter + "_" + t + ".tme", twelve little-endian 64-bit ms values) and a packing
// list (entry<TAB>file) for ecfpack.
#include "SpokenClips.h"
#include "common/WaveWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <espeak-ng/speak_lib.h>

namespace {

constexpr int kWordsPerMinute = 135; // unhurried, for children
constexpr int kPitch = 55;

// Synth callback: appends each chunk of 16-bit samples to the Samples vector passed as user_data
// to espeak_Synth; returning 0 lets espeak-ng carry on.
int collect(short* wav, int count, espeak_EVENT* events) {
    auto* into = static_cast<speech::Samples*>(events->user_data);
    if (wav && count > 0 && into) into->insert(into->end(), wav, wav + count);
    return 0;
}

// With synchronous output every chunk reaches raw through collect; the size passed counts the
// terminating zero byte. Trimming leaves padding and row gaps to set the silence.
speech::Samples speak(const QString& text, int sampleRate) {
    speech::Samples raw;
    const QByteArray utf8 = text.toUtf8();
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size() + 1), 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, &raw);
    espeak_Synchronize();
    return speech::trimSilence(raw, sampleRate);
}

// True only when every byte is written and the commit replaces the file.
bool save(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 || (args[1] != "E" && args[1] != "A")) {
        std::fprintf(stderr, "usage: mm_speechclips <E|A> <clip folder> <time-mark folder> <list file>\n");
        return 2;
    }
    // args[1] is "E" or "A" here, checked above.
    const speech::Language& lang = speech::language(args[1][0]);
    const QDir clips(args[2]), marks(args[3]);
    if (!QDir().mkpath(clips.path()) || !QDir().mkpath(marks.path())) {
        std::fprintf(stderr, "mm_speechclips: cannot make the output folders\n");
        return 1;
    }
    // espeak_Initialize returns the sample rate of its output, used for every clip and mark, or a
    // value at or below zero on failure.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    const QByteArray voiceLanguage = lang.voice.toUtf8();
    espeak_VOICE wanted{};
    wanted.languages = voiceLanguage.constData();
    if (rate <= 0 || espeak_SetVoiceByProperties(&wanted) != EE_OK) {
        std::fprintf(stderr, "mm_speechclips: espeak-ng cannot speak with the voice %s\n",
                     qPrintable(lang.voice));
        return 1;
    }
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, kPitch, 0);
    const speech::Speaker speaker = [rate](const QString& text) { return speak(text, rate); };

    std::vector<speech::Clip> all;
    // 144 question clips, m x t for m and t from 1 to 12, each spoken as "m times t" in the
    // language and padded.
    for (int t = 1; t <= 12; ++t)
        for (int m = 1; m <= 12; ++m)
            all.push_back(
                {QStringLiteral("%1x%2.wav").arg(m).arg(t),
                 speech::padded(speaker(QStringLiteral("%1 %2 %3").arg(m).arg(lang.times).arg(t)), rate)});
    QString list;
    bool ok = true;
    // Prompts, row read-outs and mark files cover tables 2 to 12 only.
    for (int t = 2; t <= 12; ++t) {
        all.push_back({lang.promptPrefix + QString::number(t) + ".wav",
                       speech::padded(speaker(lang.promptFormat.arg(t)), rate)});
        const speech::RowReadOut row = speech::rowReadOut(t, rate, speaker);
        all.push_back({lang.rowPrefix + QString::number(t) + ".wav", row.samples});
        QByteArray tme;
        // Each .tme file holds the twelve marks as little-endian 64-bit ms values, 96 bytes.
        for (std::int64_t ms : row.marksMs) {
            char b[8];
            qToLittleEndian<qint64>(ms, b);
            tme.append(b, 8);
        }
        // Once a save fails, ok stays false and && skips every later save.
        ok = ok &&
             save(marks.filePath(QStringLiteral("mulsoundtimes_%1_%2.tme").arg(lang.letter).arg(t)), tme);
    }
    for (const speech::Clip& clip : all) {
        // An empty clip ends the run with status 1 before its file or list line is written.
        if (clip.samples.empty()) {
            std::fprintf(stderr, "mm_speechclips: espeak-ng gave no sound for %s\n", qPrintable(clip.entry));
            return 1;
        }
        const QString path = clips.filePath(clip.entry);
        ok = ok && save(path, mm::waveBytes(mm::pcm16Wave(clip.samples, quint32(rate))));
        // Each list line is the entry name, a tab and the clip's path in the clip folder.
        list += clip.entry + '\t' + path + '\n';
    }
    // The packing list is saved last, after all clips.
    ok = ok && save(args[4], list.toUtf8());
    espeak_Terminate();
    if (!ok) {
        std::fprintf(stderr, "mm_speechclips: cannot write the clips\n");
        return 1;
    }
    return 0;
}
