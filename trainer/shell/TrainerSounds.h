#pragma once

#include "common/MidiMusic.h"
#include "common/SoundEffects.h"

#include <QString>

// A sound file that stopped the start-up: the reader's text and the file.
struct SoundLoadError {
    QString text;
    QString file;
    // The text for the user: the reader's text, then the file when the text does not name it.
    QString message() const { return text.contains(file) ? text : text + QStringLiteral("\n") + file; }
};

// The trainer's sound-effect table and intro tune.
class TrainerSounds {
public:
    // Fills the table once from the effect files present in the folder, in table order (a missing file
    // moves every later one down an index). Throws SoundLoadError for a file that cannot be read or
    // played; the table is then left empty.
    void load(const QString& soundFolder);
    int count() const { return effects_.count(); }
    // Plays effect index from its start when sounds are on and the table holds it; returns whether it
    // did.
    bool play(int index, bool soundsOn);
    const mm::SoundEffects& effects() const { return effects_; }

    // The intro tune; every call is harmless when it could not be opened.
    // Read off the window's thread, then played.
    bool openAndPlayMusic(const QString& path) { return music_.openAndPlayInBackground(path); }
    void playMusic() { music_.play(); }
    void pauseMusic() { music_.pause(); }
    void resumeMusic() { music_.resume(); }
    void stopMusic() { music_.stop(); }
    void rewindMusic() { music_.rewind(); }
    const mm::MidiMusic& music() const { return music_; }

private:
    mm::SoundEffects effects_;
    mm::MidiMusic music_;
};
