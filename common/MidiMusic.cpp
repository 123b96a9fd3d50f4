#include "MidiMusic.h"

#include "AudioDevice.h"
#include "RegularFile.h"

#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>

namespace mm {

namespace {

// The tune the mixer is playing or holding; the mixer itself only knows that some tune plays.
Mix_Music* current = nullptr;

} // namespace

MidiMusic::MidiMusic() {
    // Made before, so destroyed after, this tune; a closing device takes the loaded tune with it.
    AudioDevice::instance().onClose(this, [this] { drop(); });
}

MidiMusic::~MidiMusic() {
    close();
}

bool MidiMusic::playable(const QString& path) const {
    if (AudioDevice::instance().soundFont().isEmpty()) return false;
    // The mixer would take any file named *.mid; only a standard MIDI file (plain or in RIFF) is one.
    const std::optional<QByteArray> magic = readRegularFile(path, 4, Links::Follow);
    return magic && (*magic == "MThd" || *magic == "RIFF");
}

bool MidiMusic::open(const QString& path) {
    close();
    if (!playable(path)) return false;
    path_ = path;
    if (!load()) path_.clear();
    return isOpen();
}

bool MidiMusic::openAndPlayInBackground(const QString& path) {
    close();
    if (!playable(path) || !AudioDevice::instance().use()) return false;
    path_ = path;
    playWhenRead_ = true;
    // The destructor waits for the reading (close), so the call posted there never outlives this object.
    reading_ = std::make_unique<Reading>();
    reading_->file = QFile::encodeName(path);
    reading_->owner = this;
    reading_->thread = SDL_CreateThread(&MidiMusic::read, "midiread", reading_.get());
    if (!reading_->thread) read(reading_.get()); // no thread to be had: read it here
    return true;
}

int MidiMusic::read(void* reading) {
    auto* r = static_cast<Reading*>(reading);
    r->read = Mix_LoadMUS(r->file.constData());
    QMetaObject::invokeMethod(
        r->owner, [owner = r->owner] { owner->readInBackground(); }, Qt::QueuedConnection);
    return 0;
}

void MidiMusic::settle() {
    if (!reading_) return;
    if (reading_->thread) SDL_WaitThread(reading_->thread, nullptr);
    music_ = reading_->read;
    reading_.reset();
    if (!music_) path_.clear();
}

void MidiMusic::readInBackground() {
    if (!reading_) return; // taken already by a later call
    settle();
    if (playWhenRead_) play();
}

bool MidiMusic::load() {
    settle();
    if (music_) return true;
    if (path_.isEmpty() || !AudioDevice::instance().use()) return false;
    music_ = Mix_LoadMUS(QFile::encodeName(path_).constData());
    return music_ != nullptr;
}

void MidiMusic::drop() {
    playWhenRead_ = false;
    settle();
    if (!music_) return;
    if (current == music_) {
        Mix_HaltMusic();
        current = nullptr;
    }
    Mix_FreeMusic(music_);
    music_ = nullptr;
    held_ = false;
}

void MidiMusic::close() {
    drop();
    path_.clear();
}

bool MidiMusic::isCurrent() const {
    return music_ && current == music_ && Mix_PlayingMusic();
}

void MidiMusic::play() {
    playWhenRead_ = false;
    if (!load()) return;
    if (held_ && isCurrent()) {
        Mix_ResumeMusic();
    } else {
        current = music_;
        if (Mix_PlayMusic(music_, 1) != 0) current = nullptr; // 1: play once
    }
    held_ = false;
}

void MidiMusic::pause() {
    playWhenRead_ = false;
    settle();
    if (!isCurrent() || Mix_PausedMusic()) return;
    Mix_PauseMusic();
    held_ = true;
}

void MidiMusic::resume() {
    playWhenRead_ = false;
    settle();
    if (!held_ || !isCurrent()) return;
    AudioDevice::instance().use();
    Mix_ResumeMusic();
    held_ = false;
}

void MidiMusic::stop() {
    pause();
}

void MidiMusic::rewind() {
    playWhenRead_ = false;
    settle();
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
