/*
 * Holds the single parameters entry for the swaptile program: an Afrikaans build with its score
 * file, level codes 1 to 3 and the picture names of its frame. identities hands it out as a span
 * over the static array.
 */
#include "GameIdentity.h"

#include <array>

namespace swaptile {
namespace {

constexpr std::array<mm::GameParams, 1> kPrograms = {{
    {.deliverable = "swaptile",
     .game = "swaptile",
     .displayName = "Swaptile",
     .language = mm::Language::Afrikaans,
     .scoreFile = "swaptilea.dat",
     .levelCodes = {1, 2, 3},
     .frame = {.okButton = "okbut2",
               .levelPanel = "Difpanel",
               .logo = "logo_link",
               .closeButton = "exitbut",
               .staging = mm::Staging::GameOwn,
               .emptyNameAccepted = false}},
}};

} // namespace

std::span<const mm::GameParams> identities() {
    return kPrograms;
}

} // namespace swaptile
