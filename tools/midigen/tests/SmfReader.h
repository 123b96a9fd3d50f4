#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// A strict reader of format 1 Standard MIDI Files for the tests: any deviation is an error.
struct SmfEvent {
    std::uint32_t tick = 0; // absolute
    int status = 0;         // 0x80..0xEF channel events, 0xFF meta
    int metaType = -1;      // meta events only
    QByteArray data;        // data bytes (channel) or payload (meta)
};

struct Smf {
    int format = 0;
    int division = 0;
    std::vector<std::vector<SmfEvent>> tracks;
};

// Parses `bytes`; on failure returns false with the reason in `error`. Running status, a missing or early
// end-of-track, chunk lengths that do not match and trailing bytes are all failures.
bool parseSmf(const QByteArray& bytes, Smf* smf, QString* error);

// Playing time up to the last end-of-track, following the tempo events of the first track.
double durationSeconds(const Smf& smf);
