#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace tilematch {

// The parameters entries of the programs built from the game (tilematch): main() hands them to the kit.
std::span<const mm::GameParams> identities();

} // namespace tilematch
