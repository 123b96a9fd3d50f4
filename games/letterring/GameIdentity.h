#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace letterring {

// The parameters entries of the programs built from the game (letterkring and letterring): main() hands them
// to the kit.
std::span<const mm::GameParams> identities();

} // namespace letterring
