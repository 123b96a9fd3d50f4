#pragma once

#include <memory>
#include <vector>

namespace mm {

struct WaveData;

// A table of short sound effects, each played by its index. Several effects mix at once; playing an
// effect that is still sounding starts it again from the beginning. The audio device opens when an
// effect plays. Without an audio device the table still counts its entries but plays nothing.
class SoundEffects {
public:
    SoundEffects();
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Adds the sound as the next index, converted to the device's format. Returns false, adding
    // nothing, when its format cannot be played (see AudioDevice::canConvert).
    bool append(const WaveData& wave);
    int count() const { return int(entries_.size()); }
    // Plays the sound once from its start; an index out of range does nothing.
    void play(int index);
    // Whether the sound at the index is sounding now.
    bool isPlaying(int index) const;

private:
    struct Entry;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace mm
