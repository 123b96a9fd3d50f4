/*
 * Holds the one program entry built from the game, with its name, score file, the disc counts 4, 5
 * and 6 as level codes, and its frame settings, and hands it out as a span.
 */
#include "GameIdentity.h"

#include <array>

namespace discstack {
namespace {

constexpr std::array<mm::GameParams, 1> kPrograms = {{
    {.deliverable = "discstack",
     .game = "discstack",
     .displayName = "Discstack",
     .language = mm::Language::English,
     .scoreFile = "Discstack.dat",
     .levelCodes = {4, 5, 6},
     .frame = {.marker = "menuball",
               .markerAlign = mm::MarkerAlign::SidewaysToLeft,
               .staging = mm::Staging::TableAlways,
               .stagingMs = 3000}},
}};

} // namespace

std::span<const mm::GameParams> identities() {
    return kPrograms;
}

} // namespace discstack
