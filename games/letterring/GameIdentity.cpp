/*
 * Holds the parameters of the two programs built from the letter-wheel game, Afrikaans and
 * English. Both share the game name, the frame settings and the level codes, and differ in program
 * name, shown name, language and score file. identities() returns a span over the static array, so
 * the entries live for the whole run.
 */
#include "GameIdentity.h"

#include <array>

namespace letterring {
namespace {

// One frame setting shared by both programs: OK button and marker pictures, the marker's alignment
// and the game's own staging.
constexpr mm::FrameSettings kLetterringFrame{.okButton = "okbut2",
                                             .marker = "pyl",
                                             .markerAlign = mm::MarkerAlign::LeftAndCentre,
                                             .staging = mm::Staging::GameOwn};

constexpr std::array<mm::GameParams, 2> kPrograms = {{
    {.deliverable = "letterkring",
     .game = "letterring",
     .displayName = "Letterkring",
     .language = mm::Language::Afrikaans,
     .scoreFile = "letterkring.dat",
     .levelCodes = {10, 8, 6},
     .frame = kLetterringFrame},
    {.deliverable = "letterring",
     .game = "letterring",
     .displayName = "Letterring",
     .language = mm::Language::English,
     .scoreFile = "letterring.dat",
     .levelCodes = {10, 8, 6},
     .frame = kLetterringFrame},
}};

} // namespace

// The span views kPrograms directly; it stays valid because the array is static.
std::span<const mm::GameParams> identities() {
    return kPrograms;
}

} // namespace letterring
