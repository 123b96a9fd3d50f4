#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace gridhunt {

// The parameters entries of the programs built from the game (gridhunt): main() hands them to the kit.
std::span<const mm::GameParams> identities();

} // namespace gridhunt
