#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace numberword {

// The parameters entries of the programs built from the game (numberword-en and numberword-af): main() hands
// them to the kit.
std::span<const mm::GameParams> identities();

} // namespace numberword
