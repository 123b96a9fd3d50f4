/*
 * Declares the frame settings and the two program identities, English and Afrikaans, built from
 * this game. The two identities differ only in deliverable name and language. They share the
 * display name, the score file, the level codes 36, 34 and 32, and one frame description.
 */
#include "GameIdentity.h"

#include <array>

namespace numberword {
namespace {

// Button and picture names given here are the names GameWindow looks up for its begin and top-ten
// buttons, so the two files must agree.
constexpr mm::FrameSettings kNumberwordFrame{.beginButton = "NUWEBUT",
                                             .topTenButton = "PUNTEBUT",
                                             .okButton = "OKBUT",
                                             .options = {"menu_op1", "menu_op2", "menu_op3"},
                                             .marker = "menusel1",
                                             .markerAlign = mm::MarkerAlign::LeftAndCentre,
                                             .staging = mm::Staging::GameOwn,
                                             .emptyNameAccepted = false,
                                             .borderless = false,
                                             .maxWidth = 1160,
                                             .maxHeight = 872};

constexpr std::array<mm::GameParams, 2> kPrograms = {{
    {.deliverable = "numberword-en",
     .game = "numberword",
     .displayName = "Numberword",
     .language = mm::Language::English,
     .scoreFile = "numberword.dat",
     .levelCodes = {36, 34, 32},
     .frame = kNumberwordFrame},
    {.deliverable = "numberword-af",
     .game = "numberword",
     .displayName = "Numberword",
     .language = mm::Language::Afrikaans,
     .scoreFile = "numberword.dat",
     .levelCodes = {36, 34, 32},
     .frame = kNumberwordFrame},
}};

} // namespace

// The span refers to a namespace-scope constexpr array, so it stays valid for the whole program.
std::span<const mm::GameParams> identities() {
    return kPrograms;
}

} // namespace numberword
