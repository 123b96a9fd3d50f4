#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

typedef struct _Mix_Music Mix_Music;
struct SDL_Thread;

namespace mm {

// A MIDI tune played once (never looped) through SDL2_mixer with a General MIDI soundfont. No device,
// no soundfont or a file that cannot be played all mean silence: every call then does nothing.
// Like a media player, stop() keeps the place: play() goes on from there until rewind().
// Only one tune sounds at a time in the process; a tune that starts ends any other.
// The tune lives in the audio device only while it is needed: when the device closes after the tune
// has ended, it is dropped and read from its file again at the next play().
class MidiMusic : public QObject {
    Q_OBJECT
public:
    MidiMusic();
    ~MidiMusic() override;

    // Loads the file, closing the tune before; false when it cannot be played.
    bool open(const QString& path);
    // Opens the file and reads it (with the sound font) on a worker thread, so the window goes on
    // drawing, then plays it, unless another call came first. False when it cannot be played; a file
    // that fails in the reading stays silent.
    bool openAndPlayInBackground(const QString& path);
    bool isOpen() const { return !path_.isEmpty(); }
    void close();

    void play();
    void pause();
    void resume();
    void stop();
    void rewind();
    bool isPlaying() const;

private:
    bool playable(const QString& path) const;
    bool load();
    // Waits for a tune being read in the background and takes it; the later call decides what plays.
    void settle();
    void readInBackground();
    void drop();
    bool isCurrent() const;

    QString path_; // the tune's file, once it could be played
    Mix_Music* music_ = nullptr;
    bool held_ = false; // paused or stopped part-way, so play() goes on
    // The tune being read on a thread SDL makes (SDL frees its own per-thread storage only for those).
    struct Reading {
        QByteArray file;
        MidiMusic* owner = nullptr;
        Mix_Music* read = nullptr;
        SDL_Thread* thread = nullptr;
    };
    static int read(void* reading);
    std::unique_ptr<Reading> reading_;
    bool playWhenRead_ = false;
};

} // namespace mm
