#include "AudioClip.h"

#include "AudioDevice.h"
#include "WaveFile.h"

#include <SDL_mixer.h>
#include <algorithm>

namespace mm {

AudioClip::AudioClip(QObject* parent) : QObject(parent) {
    channel_ = AudioDevice::instance().acquireClipChannel();
}

AudioClip::~AudioClip() {
    unload();
    AudioDevice::instance().releaseClipChannel(channel_);
}

bool AudioClip::load(const QByteArray& wav) {
    unload();
    errorText_.clear();
    WaveData wave;
    try {
        wave = readWaveBytes(wav);
    } catch (const WaveError& e) {
        errorText_ = e.text();
        return false;
    }
    if (!AudioDevice::canConvert(wave)) {
        errorText_ = tr("The clip's sound format cannot be played.");
        return false;
    }
    AudioDevice& device = AudioDevice::instance();
    lengthMs_ = wave.durationMs();
    if (device.isOpen() && channel_ >= 0) {
        samples_ = device.convert(wave);
        if (!samples_.isEmpty()) {
            chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()), Uint32(samples_.size()));
            lengthMs_ = qint64(samples_.size()) * 1000 / device.bytesPerSecond();
        }
    }
    loaded_ = true;
    return true;
}

void AudioClip::unload() {
    halt();
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    samples_.clear();
    loaded_ = false;
    lengthMs_ = 0;
}

// Stops the channel without reporting the end as finished.
void AudioClip::halt() {
    ++generation_; // an end reported before this moment is no longer news
    if (channel_ >= 0) {
        halting_ = true;
        Mix_HaltChannel(channel_);          // calls channelDone here when it was playing
        Mix_UnregisterAllEffects(channel_); // the counting effect of a play that never started
        halting_ = false;
    }
    playing_ = false;
    paused_ = false;
    mixedBytes_ = 0;
}

void AudioClip::play() {
    halt();
    if (!chunk_) return;
    if (Mix_RegisterEffect(channel_, &AudioClip::countMixed, &AudioClip::channelDone, this) == 0) return;
    playing_ = true;
    if (Mix_PlayChannel(channel_, chunk_, 0) < 0) halt();
}

void AudioClip::pause() {
    if (!playing_ || paused_) return;
    Mix_Pause(channel_);
    paused_ = true;
}

void AudioClip::resume() {
    if (!paused_) return;
    Mix_Resume(channel_);
    paused_ = false;
}

void AudioClip::stop() {
    halt();
}

AudioClip::Status AudioClip::status() const {
    if (!playing_) return Status::Stopped;
    return paused_ ? Status::Paused : Status::Playing;
}

qint64 AudioClip::positionMs() const {
    const int rate = AudioDevice::instance().bytesPerSecond();
    if (rate == 0) return 0;
    return std::min(mixedBytes_.load() * 1000 / rate, lengthMs_);
}

void AudioClip::countMixed(int, void*, int length, void* clip) {
    static_cast<AudioClip*>(clip)->mixedBytes_ += length;
}

void AudioClip::channelDone(int, void* clip) {
    auto* self = static_cast<AudioClip*>(clip);
    self->playing_ = false;
    if (self->halting_) return;
    // Runs on the mixing thread: hand the news to the clip's own thread, unless a stop or a new play
    // comes first.
    const int generation = self->generation_;
    QMetaObject::invokeMethod(
        self,
        [self, generation] {
            if (generation != self->generation_) return;
            self->paused_ = false;
            emit self->finished();
        },
        Qt::QueuedConnection);
}

} // namespace mm
