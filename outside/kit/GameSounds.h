#pragma once

#include "common/SoundEffects.h"

#include <QString>
#include <memory>

namespace outside {

// The sound effects the outside games play, taken from the trainer's own effects (its "soundfx" folder,
// beside the game's folder).
enum class Effect { Start, Right, Wrong, Pop, Step, Finish, Count };

class GameSounds {
public:
    // soundFolder: the trainer's effects folder; the effects are read when the first one plays.
    explicit GameSounds(QString soundFolder);
    ~GameSounds();

    // Plays the effect when sounds are on and its file could be read. Returns whether it played.
    bool play(Effect effect, bool soundsOn);
    // The trainer's effects folder as seen from an outside game's program folder.
    static QString trainerSoundFolder();

private:
    void load();

    QString folder_;
    std::unique_ptr<mm::SoundEffects> effects_;
    int index_[int(Effect::Count)];
};

} // namespace outside
