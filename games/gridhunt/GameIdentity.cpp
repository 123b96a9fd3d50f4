/*
 * Holds the single parameter set for the gridhunt program, an Afrikaans entry with three level
 * codes and a 590-pixel framed window, and returns it as a read-only span over static storage.
 */
#include "GameIdentity.h"

#include <array>

namespace gridhunt {
namespace {

constexpr std::array<mm::GameParams, 1> kPrograms = {{
    {.deliverable = "gridhunt",
     .game = "gridhunt",
     .displayName = "Gridhunt",
     .language = mm::Language::Afrikaans,
     .scoreFile = "gridhunt.dat",
     .levelCodes = {1, 2, 3},
     .frame = {.formClass = "Twordmatrixform",
               .topTenButton = "toptenbut",
               .markerAlign = mm::MarkerAlign::TopAtCentreLess7,
               .staging = mm::Staging::TableAlways,
               .borderless = false,
               .height = 590}},
}};

} // namespace

std::span<const mm::GameParams> identities() {
    return kPrograms;
}

} // namespace gridhunt
