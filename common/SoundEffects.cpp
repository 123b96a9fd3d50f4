#include "SoundEffects.h"

#include "AudioDevice.h"
#include "WaveFile.h"

#include <SDL_mixer.h>

namespace mm {

struct SoundEffects::Entry {
    QByteArray samples; // in the device's format; the chunk points into it
    Mix_Chunk chunk{};
    int channel = -1; // where it last played
};

SoundEffects::SoundEffects() {
    AudioDevice::instance(); // made before, so destroyed after, this table
}

SoundEffects::~SoundEffects() {
    if (!AudioDevice::instance().isOpen()) return;
    for (const auto& e : entries_)
        if (e->channel >= 0 && Mix_GetChunk(e->channel) == &e->chunk) Mix_HaltChannel(e->channel);
}

bool SoundEffects::append(const WaveData& wave) {
    if (!AudioDevice::canConvert(wave)) return false;
    auto entry = std::make_unique<Entry>();
    entry->samples = AudioDevice::convert(wave);
    // The mixer's view of the samples; they stay ours (allocated 0), so it never frees them.
    entry->chunk.allocated = 0;
    entry->chunk.abuf = reinterpret_cast<Uint8*>(entry->samples.data());
    entry->chunk.alen = Uint32(entry->samples.size());
    entry->chunk.volume = MIX_MAX_VOLUME;
    entries_.push_back(std::move(entry));
    return true;
}

void SoundEffects::play(int index) {
    if (index < 0 || index >= count()) return;
    Entry& e = *entries_[index];
    if (e.samples.isEmpty() || !AudioDevice::instance().use()) return;
    // Still sounding: start again on the same channel; else on any free one.
    const bool sounding = isPlaying(index);
    const int channel = Mix_PlayChannel(sounding ? e.channel : -1, &e.chunk, 0);
    if (channel >= 0) e.channel = channel;
}

bool SoundEffects::isPlaying(int index) const {
    if (index < 0 || index >= count() || !AudioDevice::instance().isOpen()) return false;
    const Entry& e = *entries_[index];
    return e.channel >= 0 && Mix_Playing(e.channel) && Mix_GetChunk(e.channel) == &e.chunk;
}

} // namespace mm
