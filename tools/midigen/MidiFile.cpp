/*
 * Builds Standard MIDI File bytes. A Track stores events at absolute ticks, and note adds a
 * note-on together with its note-off. bytes sorts a copy of the events, turns the ticks into
 * variable-length deltas and adds the end-of-track event. smfBytes wraps the tracks in a format 1
 * header and MTrk chunks, and writeSmf saves the result through QSaveFile.
 */
#include "MidiFile.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace midigen {
namespace {

// Writes the value big-endian, as the chunk lengths require.
void put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

char statusByte(int kind, int channel) {
    // The event kind fills the high nibble, and the channel is masked to 0–15 in the low nibble.
    return char(kind | (channel & 0x0F));
}
char dataByte(int value) {
    // Data bytes are clamped to 0–127 because a set high bit would mark a status byte.
    return char(std::clamp(value, 0, 127));
}

} // namespace

// The value is split into 7-bit groups, most significant first, with the continuation bit set on
// every byte but the last. For example, 480 (0x1E0) becomes 0x83 0x60, and 0 becomes a single
// 0x00.
QByteArray varLength(std::uint32_t value) {
    QByteArray out(1, char(value & 0x7F));
    while (value >>= 7)
        out.prepend(char(0x80 | (value & 0x7F)));
    return out;
}

void Track::add(std::uint32_t tick, QByteArray data, bool noteOff) {
    events_.push_back({tick, noteOff, std::move(data)});
}

void Track::name(const QByteArray& text) {
    add(0, QByteArray("\xFF\x03", 2) + varLength(text.size()) + text);
}

void Track::tempo(std::uint32_t tick, double beatsPerMinute) {
    // The meta event stores microseconds per quarter note in three bytes. At 126 bpm, 60 000 000 /
    // 126 ≈ 476190.5, which rounds to 476190.
    const auto micros = std::uint32_t(std::lround(60'000'000.0 / beatsPerMinute));
    QByteArray data("\xFF\x51\x03", 3);
    data.append(char(micros >> 16)).append(char(micros >> 8)).append(char(micros));
    add(tick, data);
}

void Track::timeSignature(std::uint32_t tick, int numerator, int denominatorPowerOfTwo) {
    QByteArray data("\xFF\x58\x04", 3);
    // The fields are the numerator, the denominator as a power of two (2 means quarters), 24 MIDI
    // clocks per click and 8 thirty-second notes per quarter.
    data.append(char(numerator)).append(char(denominatorPowerOfTwo)).append(char(24)).append(char(8));
    add(tick, data);
}

void Track::program(std::uint32_t tick, int channel, int program) {
    add(tick, QByteArray(1, statusByte(0xC0, channel)) + dataByte(program));
}

void Track::control(std::uint32_t tick, int channel, int controller, int value) {
    QByteArray data(1, statusByte(0xB0, channel));
    add(tick, data + dataByte(controller) + dataByte(value));
}

void Track::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    QByteArray on(1, statusByte(0x90, channel));
    // Velocity is kept at 1 or more, since a note-on with velocity 0 counts as a note-off.
    add(tick, on + dataByte(key) + dataByte(std::max(velocity, 1)));
    QByteArray off(1, statusByte(0x80, channel));
    // The note-off carries a release velocity of 64 and is flagged, so that bytes can order it.
    add(tick + length, off + dataByte(key) + char(64), true);
}

QByteArray Track::bytes() const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        // At equal ticks, note-offs sort first, so a note ending where the same key starts again
        // is released before it sounds again. Because the sort is stable, other events at the same
        // tick keep the order in which they were added.
        return a.tick != b.tick ? a.tick < b.tick : a.noteOff > b.noteOff;
    });
    QByteArray out;
    std::uint32_t now = 0;
    for (const Event& e : sorted) {
        out += varLength(e.tick - now);
        out += e.data;
        now = e.tick;
    }
    // When the end time lies past the last event, this delta pads the track to it; otherwise the
    // delta is 0.
    out += varLength(std::max(end_, now) - now);
    out += QByteArray("\xFF\x2F\x00", 3);
    return out;
}

QByteArray smfBytes(const std::vector<Track>& tracks, int ticksPerQuarter) {
    QByteArray out("MThd");
    put32(out, 6);
    out.append(char(0)).append(char(1)); // format 1
    // Both the track count and the ticks per quarter are written as 16-bit big-endian values.
    out.append(char(tracks.size() >> 8)).append(char(tracks.size()));
    out.append(char(ticksPerQuarter >> 8)).append(char(ticksPerQuarter));
    for (const Track& track : tracks) {
        const QByteArray body = track.bytes();
        out += "MTrk";
        put32(out, std::uint32_t(body.size()));
        out += body;
    }
    return out;
}

bool writeSmf(const QString& path, const std::vector<Track>& tracks, int ticksPerQuarter, QString* error) {
    QSaveFile file(path);
    // QIODevice::write returns -1 on failure. If open, write or commit fails, the target file is
    // not replaced.
    if (!file.open(QIODevice::WriteOnly) || file.write(smfBytes(tracks, ticksPerQuarter)) < 0 ||
        !file.commit()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace midigen
