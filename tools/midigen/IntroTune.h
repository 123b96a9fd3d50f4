#pragma once

#include "MidiFile.h"

#include <vector>

namespace midigen {

constexpr int kIntroTicksPerQuarter = 480;

// The trainer's intro tune: a cheerful sixteen-bar piece in C major, 4/4 at 126 beats per minute with a
// slower last bar: flute melody with glockenspiel doubling, piano off-beat chords, bass and drums
// (channel 10). It ends on a held C chord and does not loop. Track 0 holds tempo and metre.
std::vector<Track> introTune();

} // namespace midigen
