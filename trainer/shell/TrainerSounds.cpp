/*
 * Loads the trainer's sound-effect table from the effect files found in a folder and plays its
 * entries by index. Every file is read and checked before any is added, and playing is refused
 * when sounds are off or the index is outside the table.
 */
#include "TrainerSounds.h"

#include "SoundFiles.h"
#include "common/AudioDevice.h"
#include "common/WaveFile.h"

#include <vector>

void TrainerSounds::load(const QString& soundFolder) {
    if (effects_.count() > 0) return;
    // Waves are gathered here first so that a throw for any file leaves effects_ as it was.
    std::vector<mm::WaveData> waves;
    for (const QString& path : shell::findSoundEffects(soundFolder)) {
        try {
            waves.push_back(mm::readWaveFile(path));
        } catch (const mm::WaveError& e) {
            throw SoundLoadError{e.text(), path};
        }
        // A file that reads well but that the audio device cannot convert is refused too.
        if (!mm::AudioDevice::canConvert(waves.back()))
            throw SoundLoadError{QStringLiteral("Unsupported wave format!"), path};
    }
    for (const mm::WaveData& wave : waves)
        effects_.append(wave);
}

bool TrainerSounds::play(int index, bool soundsOn) {
    // A negative index, or one at or past count(), plays nothing.
    if (!soundsOn || index < 0 || index >= effects_.count()) return false;
    effects_.play(index);
    return true;
}
