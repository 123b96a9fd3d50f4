#include "AudioDevice.h"

#include "WaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <limits>

namespace mm {

namespace {

// The General MIDI soundfont of Debian's packages: the default one first, else any in the folder.
QString findSoundFont() {
    const QDir dir("/usr/share/sounds/sf2");
    const QString preferred = dir.filePath("default-GM.sf2");
    if (QFileInfo(preferred).isFile()) return QFileInfo(preferred).canonicalFilePath();
    const QFileInfoList fonts = dir.entryInfoList({"*.sf2", "*.SF2"}, QDir::Files, QDir::Name);
    return fonts.isEmpty() ? QString() : fonts.first().canonicalFilePath();
}

SDL_AudioFormat sourceFormat(const WaveData& wave) {
    if (wave.formatTag == 3) return wave.bitsPerSample == 32 ? AUDIO_F32LSB : 0;
    if (wave.formatTag != 1) return 0;
    switch (wave.bitsPerSample) {
    case 8:
        return AUDIO_U8;
    case 16:
        return AUDIO_S16LSB;
    case 24: // widened to 32 bits before conversion
    case 32:
        return AUDIO_S32LSB;
    default:
        return 0;
    }
}

// 24-bit samples as 32-bit ones, the low byte zero.
QByteArray widen24(const QByteArray& samples) {
    const qsizetype n = samples.size() / 3;
    QByteArray out(n * 4, '\0');
    const char* in = samples.constData();
    char* o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        o[4 * i + 1] = in[3 * i];
        o[4 * i + 2] = in[3 * i + 1];
        o[4 * i + 3] = in[3 * i + 2];
    }
    return out;
}

} // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    // SDL would otherwise turn SIGINT and SIGTERM into quit events nobody reads: the program must still end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    frequency_ = frequency;
    channels_ = channels;
    format_ = format;
    bytesPerSecond_ = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(clipChannels + effectChannels);
    Mix_ReserveChannels(clipChannels);
    soundFont_ = findSoundFont();
    if (!soundFont_.isEmpty()) Mix_SetSoundFonts(QFile::encodeName(soundFont_).constData());
    open_ = true;
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::canConvert(const WaveData& wave) {
    return sourceFormat(wave) != 0 && wave.channels >= 1 && wave.channels <= 8 && wave.sampleRate > 0 &&
           wave.sampleRate <= 384000 && wave.blockAlign == wave.channels * wave.bitsPerSample / 8;
}

QByteArray AudioDevice::convert(const WaveData& wave) const {
    if (!open_ || !canConvert(wave)) return QByteArray();
    const qsizetype frames = wave.samples.size() / wave.blockAlign;
    if (frames == 0) return QByteArray();
    QByteArray source = wave.samples.left(frames * wave.blockAlign);
    if (wave.bitsPerSample == 24) source = widen24(source);

    // SDL_AudioCVT converts the whole clip at once (this SDL's audio stream drops the resampled tail).
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sourceFormat(wave), Uint8(wave.channels), int(wave.sampleRate), format_,
                          Uint8(channels_), frequency_) < 0)
        return QByteArray();
    if (cvt.needed == 0) return source;
    const qint64 capacity = qint64(source.size()) * cvt.len_mult;
    if (capacity > std::numeric_limits<int>::max()) return QByteArray();
    QByteArray out = source;
    out.resize(capacity);
    cvt.buf = reinterpret_cast<Uint8*>(out.data());
    cvt.len = int(source.size());
    if (SDL_ConvertAudio(&cvt) != 0) return QByteArray();
    out.truncate(cvt.len_cvt);
    const int frameBytes = channels_ * int(SDL_AUDIO_BITSIZE(format_) / 8);
    out.truncate(out.size() - out.size() % frameBytes);
    return out;
}

int AudioDevice::acquireClipChannel() {
    if (!open_) return -1;
    std::lock_guard lock(mutex_);
    for (int c = 0; c < clipChannels; ++c) {
        if (!clipChannelUsed_[c]) {
            clipChannelUsed_[c] = true;
            return c;
        }
    }
    return -1;
}

void AudioDevice::releaseClipChannel(int channel) {
    if (channel < 0 || channel >= clipChannels) return;
    std::lock_guard lock(mutex_);
    clipChannelUsed_[channel] = false;
}

} // namespace mm
