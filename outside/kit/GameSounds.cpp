/*
 * Plays the outside games' effects from the trainer's wave files. They are loaded into one
 * SoundEffects only when the first effect is played. index_ maps each Effect to its slot there, or
 * to -1 when its file failed to load.
 */
#include "GameSounds.h"

#include "common/AudioDevice.h"
#include "common/WaveFile.h"

#include <QCoreApplication>
#include <array>

namespace outside {

namespace {

// The entries are in the order of Effect: file i fills index_[i], so the two lists must stay in
// step.
constexpr std::array<const char*, int(Effect::Count)> kFiles{"start.wav", "correct1.wav", "wrong2.wav",
                                                             "pop.wav",   "e5.wav",       "tada.wav"};

} // namespace

GameSounds::GameSounds(QString soundFolder) : folder_(std::move(soundFolder)) {
    // Every effect counts as missing until load fills its slot.
    std::fill(std::begin(index_), std::end(index_), -1);
}

GameSounds::~GameSounds() = default;

QString GameSounds::trainerSoundFolder() {
    // The folder is the parent of the program's folder, then soundfx.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../soundfx/");
}

void GameSounds::load() {
    effects_ = std::make_unique<mm::SoundEffects>();
    for (size_t i = 0; i < kFiles.size(); ++i) {
        try {
            const mm::WaveData wave = mm::readWaveFile(folder_ + QLatin1String(kFiles[i]));
            // Each slot is the count just after its append. Effects whose file failed take no slot
            // and leave -1.
            if (effects_->append(wave)) index_[i] = effects_->count() - 1;
        } catch (const mm::WaveError&) {
            // A missing or unreadable effect stays silent; the game plays on.
        }
    }
}

bool GameSounds::play(Effect effect, bool soundsOn) {
    // Count marks the end of the enum; it is not an effect and has no slot.
    if (!soundsOn || effect == Effect::Count) return false;
    // effects_ exists after the first load even if every file failed, so a failed load is not
    // retried.
    if (!effects_) load();
    const int index = index_[int(effect)];
    if (index < 0) return false;
    effects_->play(index);
    return true;
}

} // namespace outside
