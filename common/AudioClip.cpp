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
    lengthMs_ = wave.durationMs();
    samples_ = AudioDevice::convert(wave);
    if (!samples_.isEmpty() && channel_ >= 0) {
        // The mixer's view of the samples; they stay ours (allocated 0).
        chunk_ = std::make_unique<Mix_Chunk>();
        chunk_->allocated = 0;
        chunk_->abuf = reinterpret_cast<Uint8*>(samples_.data());
        chunk_->alen = Uint32(samples_.size());
        chunk_->volume = MIX_MAX_VOLUME;
        lengthMs_ = qint64(samples_.size()) * 1000 / AudioDevice::bytesPerSecond;
    }
    loaded_ = true;
    return true;
}

void AudioClip::unload() {
    halt();
    chunk_.reset();
    samples_.clear();
    loaded_ = false;
    lengthMs_ = 0;
}

// Stops the channel without reporting the end as finished.
void AudioClip::halt() {
    ++generation_; // an end reported before this moment is no longer news
    if (channel_ >= 0 && AudioDevice::instance().isOpen()) {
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
    if (!chunk_ || !AudioDevice::instance().use()) return;
    if (Mix_RegisterEffect(channel_, &AudioClip::countMixed, &AudioClip::channelDone, this) == 0) return;
    playing_ = true;
    if (Mix_PlayChannel(channel_, chunk_.get(), 0) < 0) halt();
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
    return std::min(mixedBytes_.load() * 1000 / AudioDevice::bytesPerSecond, lengthMs_);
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
