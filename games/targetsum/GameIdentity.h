#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace targetsum {

// The parameters entries of the programs built from the game (targetsum and teikensom): main() hands them to
// the kit.
std::span<const mm::GameParams> identities();

} // namespace targetsum
