#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <mutex>
#include <vector>

class QObject;
class QTimer;

namespace mm {

struct WaveData;

// The process's one sound output over SDL2_mixer. It is opened only while something plays: every
// player calls use() before it plays, and once nothing has sounded (and no music is paused) for
// IdleCloseMs the device closes again, so an idle program has no audio thread waking it.
// It also closes when the application object goes, so that no audio thread outlives main. The device
// always runs 44100 Hz, 16-bit stereo (SDL converts for the hardware), so sounds are converted to that
// format whether it is open or not. When SDL has no audio device (or fails in any way) it stays closed
// and every sound class built on it plays nothing, without a word on standard error (ALSA's own messages
// are kept off it too); only where SDL_AUDIODRIVER names an output that fails does one line say so.
// Channels 0..clipChannels-1 are kept for clips (handed out one each); effects mix on the others.
class AudioDevice {
public:
    static constexpr int clipChannels = 8;
    static constexpr int effectChannels = 24;
    static constexpr int frequency = 44100;
    static constexpr int channels = 2;
    static constexpr int bytesPerSecond = frequency * channels * 2;
    static constexpr int IdleCloseMs = 5000;
    // Frames the mixer (and the MIDI synth in it) makes per wake-up of the audio thread: about 46 ms, a
    // delay a click's sound keeps within while the thread wakes half as often as with 1024.
    static constexpr int BufferFrames = 2048;

    static AudioDevice& instance();

    // Opens the device unless it is open; false when there is none. Keeps it open for IdleCloseMs more.
    bool use();
    bool isOpen() const { return open_; }
    // Closes the device when nothing plays and no music is paused (the idle timer's handler).
    void closeIfIdle();
    // Called just before the device closes, for a player to drop what lives in the device (loaded music).
    // The owner's callbacks go when the owner is destroyed.
    void onClose(QObject* owner, std::function<void()> dropped);
    // The General MIDI soundfont for music; empty when none was found.
    QString soundFont() const { return soundFont_; }

    // Whether the samples are in a format this device can convert: PCM of 8, 16, 24 or 32 bits or
    // 32-bit float, 1 to 8 channels, a consistent block size.
    static bool canConvert(const WaveData& wave);
    // The samples converted to the device's format (whole frames only); empty when the format cannot
    // be converted.
    static QByteArray convert(const WaveData& wave);

    // A mixing channel for one clip's sole use, or -1 when none is free.
    int acquireClipChannel();
    void releaseClipChannel(int channel);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice();
    ~AudioDevice();
    bool open();
    void close();
    // Closes the device and ends SDL's audio (its thread with it).
    void shutDown();

    bool open_ = false;
    bool unavailable_ = false; // SDL has no audio: do not try again
    QString soundFont_;
    QPointer<QTimer> idleTimer_;
    struct Listener {
        QPointer<QObject> owner;
        std::function<void()> dropped;
    };
    std::vector<Listener> closeListeners_;
    bool clipChannelUsed_[clipChannels] = {};
    std::mutex mutex_;
};

} // namespace mm
