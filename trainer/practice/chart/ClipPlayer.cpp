/*
 * Fits the audio library's clip to the chart's ClipPlayer interface. Each call goes straight to
 * one owned mm::AudioClip, and the factory gives the window a new player.
 */
#include "ClipPlayer.h"

#include "common/AudioClip.h"

namespace chart {

namespace {

class AudioClipPlayer : public ClipPlayer {
public:
    AudioClipPlayer() {
        // The clip's finished signal is passed on only while a handler is set, so onFinished may
        // be left empty.
        QObject::connect(&clip_, &mm::AudioClip::finished, [this] {
            if (onFinished) onFinished();
        });
    }
    bool load(const QByteArray& wav) override { return clip_.load(wav); }
    bool loaded() const override { return clip_.isLoaded(); }
    void play() override { clip_.play(); }
    void stop() override { clip_.stop(); }
    bool playing() const override { return clip_.status() == mm::AudioClip::Status::Playing; }
    qint64 positionMs() const override { return clip_.positionMs(); }
    qint64 lengthMs() const override { return clip_.lengthMs(); }

private:
    mm::AudioClip clip_;
};

} // namespace

std::unique_ptr<ClipPlayer> makeAudioClipPlayer() {
    return std::make_unique<AudioClipPlayer>();
}

} // namespace chart
