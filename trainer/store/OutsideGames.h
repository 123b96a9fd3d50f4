#pragma once

#include <array>

namespace store {

// The five maths games installed beside the trainer, which append their results to its files.
struct OutsideGame {
    int kind;                  // activity kind in the result records
    const char* name;          // folder and program name
    const char* programPath;   // relative to the trainer's program folder
    const char* highscoreFile; // kept by the game in the shared and the temporary folder
};

inline constexpr std::array<OutsideGame, 5> kOutsideGames{{
    {1, "skyfloat", "skyfloat/skyfloat", "skyfloat_highscores.dat"},
    {2, "orequest", "orequest/orequest", "orequest_highscores.dat"},
    {3, "tanglebox", "tanglebox/tanglebox", "tanglebox_highscores.dat"},
    {4, "sumfire", "sumfire/sumfire", "sumfire_highscores.dat"},
    {5, "mousetrail", "mousetrail/mousetrail", "mousetrail_highscores.dat"},
}};

// The activity kind of the trainer's own worksheet.
inline constexpr int kWorksheetKind = 6;

} // namespace store
