#pragma once

#include "Synth.h"

#include <QString>
#include <span>

namespace soundgen {

// One effect of the trainer's sound folder: its file name, what it sounds like, and how it is made.
struct SoundEffect {
    const char* file;
    const char* description;
    Sound (*make)();
};

// The effects in the order of the trainer's sound table.
std::span<const SoundEffect> soundEffects();

// The finished samples of one effect: made, faded at the edges and peak-normalised to -1 dBFS.
Sound renderEffect(const SoundEffect& effect);

// Writes every effect as a WAV file into `folder` (which must exist); false and `error` on failure.
bool writeSoundEffects(const QString& folder, QString* error);

} // namespace soundgen
