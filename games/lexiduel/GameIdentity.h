#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace lexiduel {

// The parameters entries of the programs built from the game (leksiduel and lexiduel): main() hands them to
// the kit.
std::span<const mm::GameParams> identities();

} // namespace lexiduel
