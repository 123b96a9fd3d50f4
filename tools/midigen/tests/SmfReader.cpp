/*
 * Parses Standard MIDI File bytes into events with absolute ticks for the tests. It accepts only a
 * narrow subset: no running status, no system events, exact chunk lengths, and an end-of-track
 * that closes each chunk. parseSmf walks the header and the chunk list and hands each chunk's byte
 * range to parseTrack through a Cursor of its own, so a track cannot read past its chunk.
 * durationSeconds then turns ticks into seconds using the tempo events of the first track.
 */
#include "SmfReader.h"

#include <algorithm>
#include <map>

namespace {

// The read methods (byte, be, varLength) read b from pos onward. byte() and be() do no bounds
// check, so callers call has() before reading. end marks the limit of the current chunk.
struct Cursor {
    const QByteArray& b;
    qsizetype pos;
    qsizetype end;
    bool has(qsizetype n) const { return pos + n <= end; }
    int byte() { return std::uint8_t(b[pos++]); }
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        while (n--)
            v = (v << 8) | std::uint32_t(byte());
        return v;
    }
    // At most four bytes are read, the SMF limit. A fifth continuation byte, or running out of
    // data, returns false. Example: 81 00 gives (1 << 7) | 0 = 128.
    bool varLength(std::uint32_t* v) {
        *v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!has(1)) return false;
            const int c = byte();
            *v = (*v << 7) | std::uint32_t(c & 0x7F);
            if (!(c & 0x80)) return true;
        }
        return false;
    }
};

// Program change (0xC_) and channel pressure (0xD_) carry one data byte; every other channel
// message carries two.
int dataBytesOf(int status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// The Cursor is taken by value, so reading the track leaves the caller's position alone. tick adds
// up the deltas into absolute time.
bool parseTrack(Cursor c, std::vector<SmfEvent>* events, QString* error) {
    std::uint32_t tick = 0;
    while (c.has(1)) {
        std::uint32_t delta;
        // The comma expression stores the message and returns false in a single statement.
        if (!c.varLength(&delta)) return *error = "bad delta time", false;
        tick += delta;
        if (!c.has(1)) return *error = "event missing", false;
        SmfEvent e;
        e.tick = tick;
        e.status = c.byte();
        // A byte below 0x80 where a status byte should be would be running status or a stray data
        // byte, so it is refused rather than read with the previous status.
        if (e.status < 0x80) return *error = "running status or stray data byte", false;
        if (e.status == 0xFF) {
            if (!c.has(1)) return *error = "meta type missing", false;
            e.metaType = c.byte();
            std::uint32_t length;
            if (!c.varLength(&length) || !c.has(length)) return *error = "meta length beyond track", false;
            e.data = c.b.mid(c.pos, length);
            c.pos += length;
        } else if (e.status >= 0xF0) {
            // Statuses 0xF0 to 0xFE (system exclusive and other system messages) are not accepted
            // inside a track.
            return *error = "system event in a file", false;
        } else {
            const int n = dataBytesOf(e.status);
            if (!c.has(n)) return *error = "channel event cut short", false;
            e.data = c.b.mid(c.pos, n);
            c.pos += n;
            for (char d : e.data)
                if (std::uint8_t(d) > 0x7F) return *error = "data byte above 127", false;
        }
        events->push_back(e);
        // End-of-track must be the last bytes of its chunk, and the chunk must end with it.
        if (e.status == 0xFF && e.metaType == 0x2F) {
            if (c.has(1)) return *error = "events after end-of-track", false;
            return true;
        }
    }
    return *error = "no end-of-track", false;
}

} // namespace

bool parseSmf(const QByteArray& bytes, Smf* smf, QString* error) {
    // The header is 14 bytes: "MThd", a 4-byte length that must be 6, then format, track count and
    // division, two bytes each.
    Cursor c{bytes, 0, bytes.size()};
    if (!c.has(14) || bytes.left(4) != "MThd") return *error = "no header chunk", false;
    c.pos = 4;
    if (c.be(4) != 6) return *error = "header length is not 6", false;
    smf->format = int(c.be(2));
    const std::uint32_t count = c.be(2);
    smf->division = int(c.be(2));
    for (std::uint32_t i = 0; i < count; ++i) {
        // The header's count drives the loop. Fewer chunks than promised is an error; extra bytes
        // are caught as trailing bytes after the loop.
        if (!c.has(8) || bytes.mid(c.pos, 4) != "MTrk") return *error = "track chunk missing", false;
        c.pos += 4;
        const std::uint32_t length = c.be(4);
        if (!c.has(length)) return *error = "track length beyond file", false;
        smf->tracks.emplace_back();
        if (!parseTrack(Cursor{bytes, c.pos, c.pos + length}, &smf->tracks.back(), error)) return false;
        c.pos += length;
    }
    if (c.has(1)) return *error = "bytes after the last track", false;
    return true;
}

double durationSeconds(const Smf& smf) {
    std::uint32_t end = 0;
    for (const auto& track : smf.tracks)
        if (!track.empty()) end = std::max(end, track.back().tick);
    // Until a tempo event appears, the default of 500000 microseconds per quarter note (120 bpm)
    // applies: 0.5 seconds per quarter divided by the division.
    std::map<std::uint32_t, double> secondsPerTick{{0, 0.5 / smf.division}};
    if (!smf.tracks.empty())
        for (const SmfEvent& e : smf.tracks.front())
            if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3) {
                const auto micros = (std::uint8_t(e.data[0]) << 16) | (std::uint8_t(e.data[1]) << 8) |
                                    std::uint8_t(e.data[2]);
                // The map is keyed by tick, so a tempo at tick 0 replaces the default, and a later
                // tempo at the same tick replaces an earlier one.
                secondsPerTick[e.tick] = micros / 1e6 / smf.division;
            }
    double seconds = 0;
    // Each entry covers the ticks from its key up to the next key or to end, whichever is earlier;
    // tempos at or after end add nothing. Example: division 480, end 960, tempo 250000 at tick 480
    // gives 480·0.5/480 + 480·0.25/480 = 0.75 s.
    for (auto it = secondsPerTick.begin(); it != secondsPerTick.end() && it->first < end; ++it) {
        const auto next = std::next(it);
        const std::uint32_t until = next == secondsPerTick.end() ? end : std::min(next->first, end);
        seconds += (until - it->first) * it->second;
    }
    return seconds;
}
