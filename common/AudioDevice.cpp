#include "AudioDevice.h"

#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <cstdio>
#include <limits>

namespace mm {

namespace {

// ALSA's own messages (a machine without a sound card gets several at every try) are kept off the
// terminal: a machine without sound starts silently. Where the user chose a sound output (SDL_AUDIODRIVER)
// and it fails, one line says so.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void reportNoSound() {
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) return;
    std::fprintf(stderr, "%s: no sound output (%s); the sounds stay silent.\n",
                 qPrintable(QCoreApplication::applicationName()), SDL_GetError());
}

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
    soundFont_ = findSoundFont();
}

AudioDevice::~AudioDevice() {
    shutDown();
}

void AudioDevice::shutDown() {
    close();
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioDevice::use() {
    if (!open_ && !open()) return false;
    if (!idleTimer_ && QCoreApplication::instance()) {
        // Lives with the application, so that it never outlives the event loop it runs on; the device
        // goes with it, so that SDL's audio thread has ended before main returns.
        idleTimer_ = new QTimer(QCoreApplication::instance());
        idleTimer_->setSingleShot(true);
        QObject::connect(idleTimer_, &QTimer::timeout, [this] { closeIfIdle(); });
        QObject::connect(idleTimer_, &QObject::destroyed, [this] { shutDown(); });
    }
    if (idleTimer_) idleTimer_->start(IdleCloseMs);
    return true;
}

bool AudioDevice::open() {
    if (unavailable_) return false;
    snd_lib_error_set_handler(quietAlsa);
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unavailable_ = true;
            reportNoSound();
            return false;
        }
        Mix_Init(MIX_INIT_MID);
        if (!soundFont_.isEmpty()) Mix_SetSoundFonts(QFile::encodeName(soundFont_).constData());
    }
    // No changes allowed: SDL converts to whatever the hardware takes, and the format stays ours.
    if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, channels, BufferFrames, nullptr, 0) != 0) {
        unavailable_ = true;
        reportNoSound();
        return false;
    }
    Mix_AllocateChannels(clipChannels + effectChannels);
    Mix_ReserveChannels(clipChannels);
    // SDL_mixer marks a paused channel with the tick count, so a pause in the first millisecond after
    // SDL started (tick 0) would not pause at all.
    while (SDL_GetTicks64() == 0)
        SDL_Delay(1);
    open_ = true;
    return true;
}

void AudioDevice::closeIfIdle() {
    if (!open_) return;
    if (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) { // paused sounds and music count as playing
        if (idleTimer_) idleTimer_->start(IdleCloseMs);
        return;
    }
    close();
}

void AudioDevice::close() {
    if (!open_) return;
    if (idleTimer_) idleTimer_->stop();
    for (const Listener& l : closeListeners_)
        if (l.owner) l.dropped();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    open_ = false;
}

void AudioDevice::onClose(QObject* owner, std::function<void()> dropped) {
    std::erase_if(closeListeners_, [](const Listener& l) { return l.owner.isNull(); });
    closeListeners_.push_back({owner, std::move(dropped)});
}

bool AudioDevice::canConvert(const WaveData& wave) {
    return sourceFormat(wave) != 0 && wave.channels >= 1 && wave.channels <= 8 && wave.sampleRate > 0 &&
           wave.sampleRate <= 384000 && wave.blockAlign == wave.channels * wave.bitsPerSample / 8;
}

QByteArray AudioDevice::convert(const WaveData& wave) {
    if (!canConvert(wave)) return QByteArray();
    const qsizetype frames = wave.samples.size() / wave.blockAlign;
    if (frames == 0) return QByteArray();
    QByteArray source = wave.samples.left(frames * wave.blockAlign);
    if (wave.bitsPerSample == 24) source = widen24(source);

    // SDL_AudioCVT converts the whole clip at once (this SDL's audio stream drops the resampled tail).
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sourceFormat(wave), Uint8(wave.channels), int(wave.sampleRate), AUDIO_S16SYS,
                          Uint8(channels), frequency) < 0)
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
    const int frameBytes = channels * 2;
    out.truncate(out.size() - out.size() % frameBytes);
    return out;
}

int AudioDevice::acquireClipChannel() {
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
