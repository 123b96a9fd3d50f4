#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace discstack {

// The parameters entries of the programs built from the game (discstack): main() hands them to the kit.
std::span<const mm::GameParams> identities();

} // namespace discstack
