#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace mm {
class AudioClip;
}

namespace chart {

// The player of the chart's spoken clips: one wave clip at a time, played from memory, with the
// position reached so the row read-out can follow the speech.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;

    // Replaces the clip; false (nothing loaded) when the bytes are no playable wave clip.
    virtual bool load(const QByteArray& wav) = 0;
    virtual bool loaded() const = 0;
    // Plays from the start; without an audio device nothing sounds and the clip stays stopped.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual qint64 positionMs() const = 0;
    virtual qint64 lengthMs() const = 0;

    // Called on the GUI thread when a clip has played to its end.
    std::function<void()> onFinished;
};

// The player over the suite's sound output.
std::unique_ptr<ClipPlayer> makeAudioClipPlayer();

} // namespace chart
