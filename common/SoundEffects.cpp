#include "SoundEffects.h"

#include "AudioDevice.h"
#include "WaveFile.h"

#include <SDL_mixer.h>

namespace mm {

SoundEffects::SoundEffects() {
    AudioDevice::instance(); // opened before, so closed after, this table
}

SoundEffects::~SoundEffects() {
    for (const auto& e : entries_)
        if (e->chunk) Mix_FreeChunk(e->chunk); // halts any channel still playing it
}

bool SoundEffects::append(const WaveData& wave) {
    if (!AudioDevice::canConvert(wave)) return false;
    auto entry = std::make_unique<Entry>();
    AudioDevice& device = AudioDevice::instance();
    if (device.isOpen()) {
        entry->samples = device.convert(wave);
        if (!entry->samples.isEmpty())
            entry->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry->samples.data()),
                                             Uint32(entry->samples.size()));
    }
    entries_.push_back(std::move(entry));
    return true;
}

void SoundEffects::play(int index) {
    if (index < 0 || index >= count()) return;
    Entry& e = *entries_[index];
    if (!e.chunk) return;
    // Still sounding: start again on the same channel; else on any free one.
    const bool sounding = e.channel >= 0 && Mix_Playing(e.channel) && Mix_GetChunk(e.channel) == e.chunk;
    const int channel = Mix_PlayChannel(sounding ? e.channel : -1, e.chunk, 0);
    if (channel >= 0) e.channel = channel;
}

bool SoundEffects::isPlaying(int index) const {
    if (index < 0 || index >= count()) return false;
    const Entry& e = *entries_[index];
    return e.chunk && e.channel >= 0 && Mix_Playing(e.channel) && Mix_GetChunk(e.channel) == e.chunk;
}

} // namespace mm
