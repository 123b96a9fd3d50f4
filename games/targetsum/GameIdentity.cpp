/*
 * Two fixed GameParams entries for the same game, one English and one Afrikaans, share one frame
 * setting; identities hands them out as a span over the constexpr array.
 */
#include "GameIdentity.h"

#include <array>

namespace targetsum {
namespace {

constexpr mm::FrameSettings kTargetsumFrame{.beginButton = "nuwebut",
                                            .okButton = "OKBUT",
                                            .levelPanel = "Difpanel",
                                            .staging = mm::Staging::DelayedName,
                                            .stagingMs = 2000};

// Only the English entry sets nrHeading. The entries also differ in deliverable, display name and
// score file, so each keeps its own scores.
constexpr std::array<mm::GameParams, 2> kPrograms = {{
    {.deliverable = "targetsum",
     .game = "targetsum",
     .displayName = "Target Sum",
     .language = mm::Language::English,
     .scoreFile = "targetsume.dat",
     .levelCodes = {1, 2, 3},
     .nrHeading = true,
     .frame = kTargetsumFrame},
    {.deliverable = "teikensom",
     .game = "targetsum",
     .displayName = "Teikensom",
     .language = mm::Language::Afrikaans,
     .scoreFile = "teikensoma.dat",
     .levelCodes = {1, 2, 3},
     .frame = kTargetsumFrame},
}};

} // namespace

std::span<const mm::GameParams> identities() {
    // The span views static storage, so it stays valid for the whole run of the program.
    return kPrograms;
}

} // namespace targetsum
