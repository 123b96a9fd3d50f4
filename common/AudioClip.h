#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

struct Mix_Chunk;

namespace mm {

// One wave clip played from memory (e.g. a spoken sentence), with its status, length and the
// position reached. The position counts the samples actually mixed. finished() is emitted on the
// GUI thread when the clip has played to its end (not after stop()). The audio device opens when the
// clip plays. Without an audio device a loaded clip has its length but never plays: its status stays
// Stopped.
class AudioClip : public QObject {
    Q_OBJECT
public:
    enum class Status { Stopped, Playing, Paused };

    explicit AudioClip(QObject* parent = nullptr);
    ~AudioClip() override;

    // Loads a wave file's bytes, replacing (and stopping) the clip before. On failure nothing is
    // loaded and errorText() tells why (a WaveError text, or that the format cannot be played).
    bool load(const QByteArray& wav);
    bool isLoaded() const { return loaded_; }
    QString errorText() const { return errorText_; }

    // Plays from the start (again, when it was playing).
    void play();
    void pause();
    void resume();
    // Stops and goes back to the start.
    void stop();

    Status status() const;
    qint64 positionMs() const;
    qint64 lengthMs() const { return lengthMs_; }

signals:
    void finished();

private:
    static void countMixed(int channel, void* stream, int length, void* clip);
    static void channelDone(int channel, void* clip);
    void unload();
    void halt();

    bool loaded_ = false;
    QString errorText_;
    QByteArray samples_; // in the device's format; the chunk points into it
    std::unique_ptr<Mix_Chunk> chunk_;
    int channel_ = -1;
    qint64 lengthMs_ = 0;
    bool paused_ = false;

    // Written by the mixing thread.
    std::atomic<qint64> mixedBytes_{0};
    std::atomic<bool> playing_{false};
    std::atomic<bool> halting_{false};
    std::atomic<int> generation_{0};
};

} // namespace mm
