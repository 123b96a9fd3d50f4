#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Standard MIDI File writing: tracks of timed events, saved as a format 1 file.
namespace midigen {

// MIDI's variable-length quantity: 7 bits a byte, most significant first, high bit on all but the last.
QByteArray varLength(std::uint32_t value);

class Track {
public:
    // Meta events.
    void name(const QByteArray& text);
    void tempo(std::uint32_t tick, double beatsPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominatorPowerOfTwo);
    // Channel events; channels 0-15 (9 is General MIDI percussion), values 0-127.
    void program(std::uint32_t tick, int channel, int program);
    void control(std::uint32_t tick, int channel, int controller, int value);
    // A note-on at `tick` and its note-off `length` ticks later.
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    // Where the end-of-track event goes: at least the last event's tick.
    void endAt(std::uint32_t tick) { end_ = tick; }

    // The chunk body: delta-timed events (no running status) ending in end-of-track. Events at one tick
    // keep the order they were added in, except that note-offs come before everything else there.
    QByteArray bytes() const;

private:
    struct Event {
        std::uint32_t tick;
        bool noteOff;
        QByteArray data;
    };
    void add(std::uint32_t tick, QByteArray data, bool noteOff = false);
    std::vector<Event> events_;
    std::uint32_t end_ = 0;
};

// A format 1 file: header chunk and one track chunk per track (the first conventionally holds tempo).
QByteArray smfBytes(const std::vector<Track>& tracks, int ticksPerQuarter);

// Writes smfBytes() to `path` (replacing it); false and `error` on failure.
bool writeSmf(const QString& path, const std::vector<Track>& tracks, int ticksPerQuarter, QString* error);

} // namespace midigen
