#pragma once

#include "gameshell/GameParams.h"

#include <span>

namespace swaptile {

// The parameters entries of the programs built from the game (swaptile): main() hands them to the kit.
std::span<const mm::GameParams> identities();

} // namespace swaptile
