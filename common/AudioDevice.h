#pragma once

#include <QByteArray>
#include <QString>
#include <mutex>

namespace mm {

struct WaveData;

// The process's one sound output over SDL2_mixer, opened on first use. When SDL has no audio device
// (or fails in any way) it stays closed and every sound class built on it plays nothing, silently.
// Channels 0..clipChannels-1 are kept for clips (handed out one each); effects mix on the others.
class AudioDevice {
public:
    static constexpr int clipChannels = 8;
    static constexpr int effectChannels = 24;

    static AudioDevice& instance();

    bool isOpen() const { return open_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Bytes of one second of sound in the device's format; 0 when closed.
    int bytesPerSecond() const { return bytesPerSecond_; }
    // The General MIDI soundfont in use for music; empty when none was found.
    QString soundFont() const { return soundFont_; }

    // Whether the samples are in a format this device can convert: PCM of 8, 16, 24 or 32 bits or
    // 32-bit float, 1 to 8 channels, a consistent block size. Independent of the device being open.
    static bool canConvert(const WaveData& wave);
    // The samples converted to the device's format (whole frames only); empty when the device is
    // closed or the format cannot be converted.
    QByteArray convert(const WaveData& wave) const;

    // A mixing channel for one clip's sole use, or -1 when none is free or the device is closed.
    int acquireClipChannel();
    void releaseClipChannel(int channel);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice();
    ~AudioDevice();

    bool open_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    quint16 format_ = 0;
    int bytesPerSecond_ = 0;
    QString soundFont_;
    bool clipChannelUsed_[clipChannels] = {};
    std::mutex mutex_;
};

} // namespace mm
