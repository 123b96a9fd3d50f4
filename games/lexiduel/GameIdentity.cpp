/*
 * Lists the two programs built from the duel, Afrikaans and English, which share the game name,
 * score levels, ranking and window frame but differ in name, language and score file.
 */
#include "GameIdentity.h"

#include <array>

namespace lexiduel {
namespace {

constexpr mm::FrameSettings kLexiduelFrame{
    .okButton = "OKBut2", .staging = mm::Staging::GameOwn, .emptyNameAccepted = false, .width = 799};

// LowerFirst ranks lower scores higher, as the lower score wins. Only the English entry sets
// nrHeading.
constexpr std::array<mm::GameParams, 2> kPrograms = {{
    {.deliverable = "leksiduel",
     .game = "lexiduel",
     .displayName = "Leksiduel",
     .language = mm::Language::Afrikaans,
     .scoreFile = "leksiduel.dat",
     .levelCodes = {1, 2, 3},
     .ranking = mm::Ranking::LowerFirst,
     .frame = kLexiduelFrame},
    {.deliverable = "lexiduel",
     .game = "lexiduel",
     .displayName = "Lexiduel",
     .language = mm::Language::English,
     .scoreFile = "lexiduel.dat",
     .levelCodes = {1, 2, 3},
     .ranking = mm::Ranking::LowerFirst,
     .nrHeading = true,
     .frame = kLexiduelFrame},
}};

} // namespace

std::span<const mm::GameParams> identities() {
    // The span views a namespace-scope constant array, so it stays valid for the whole run.
    return kPrograms;
}

} // namespace lexiduel
