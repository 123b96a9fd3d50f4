#include "MidiMusic.h"

#include "AudioDevice.h"
#include "RegularFile.h"

#include <QFile>
#include <SDL_mixer.h>

namespace mm {

namespace {

// The tune the mixer is playing or holding; the mixer itself only knows that some tune plays.
Mix_Music* current = nullptr;

} // namespace

MidiMusic::MidiMusic() {
    AudioDevice::instance(); // opened before, so closed after, this tune
}

MidiMusic::~MidiMusic() {
    close();
}

bool MidiMusic::open(const QString& path) {
    close();
    AudioDevice& device = AudioDevice::instance();
    if (!device.isOpen() || device.soundFont().isEmpty()) return false;
    // The mixer would take any file named *.mid; only a standard MIDI file (plain or in RIFF) is one.
    const std::optional<QByteArray> magic = readRegularFile(path, 4, Links::Follow);
    if (!magic || (*magic != "MThd" && *magic != "RIFF")) return false;
    music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
    return music_ != nullptr;
}

void MidiMusic::close() {
    if (!music_) return;
    if (isCurrent()) {
        Mix_HaltMusic();
        current = nullptr;
    }
    Mix_FreeMusic(music_);
    music_ = nullptr;
    held_ = false;
}

bool MidiMusic::isCurrent() const {
    return music_ && current == music_ && Mix_PlayingMusic();
}

void MidiMusic::play() {
    if (!music_) return;
    if (held_ && isCurrent()) {
        Mix_ResumeMusic();
    } else {
        current = music_;
        if (Mix_PlayMusic(music_, 1) != 0) current = nullptr; // 1: play once
    }
    held_ = false;
}

void MidiMusic::pause() {
    if (!isCurrent() || Mix_PausedMusic()) return;
    Mix_PauseMusic();
    held_ = true;
}

void MidiMusic::resume() {
    if (!held_ || !isCurrent()) return;
    Mix_ResumeMusic();
    held_ = false;
}

void MidiMusic::stop() {
    pause();
}

void MidiMusic::rewind() {
    if (isCurrent()) {
        Mix_HaltMusic();
        current = nullptr;
    }
    held_ = false;
}

bool MidiMusic::isPlaying() const {
    return isCurrent() && !Mix_PausedMusic();
}

} // namespace mm
