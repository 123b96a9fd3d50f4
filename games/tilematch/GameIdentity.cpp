/*
 * Holds the one parameter entry for the tilematch program in a constant array and hands it out as
 * a read-only span over that array.
 */
#include "GameIdentity.h"

#include <array>

namespace tilematch {
namespace {

constexpr std::array<mm::GameParams, 1> kPrograms = {{
    {.deliverable = "tilematch",
     .game = "tilematch",
     .displayName = "Tilematch",
     .language = mm::Language::Afrikaans,
     .scoreFile = "tilematch.dat",
     .levelCodes = {1, 2, 3},
     .frame = {.staging = mm::Staging::GameOwn}},
}};

} // namespace

std::span<const mm::GameParams> identities() {
    return kPrograms;
}

} // namespace tilematch
