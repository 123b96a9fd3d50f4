#pragma once

#include "gameshell/GameParams.h"

#include <QStringView>
#include <span>

namespace mmtest {

// The parameters entries of every game program, in the order the games are added to the build.
std::span<const mm::GameParams> allGameParams();
// The entry of any game's deliverable; nullptr for an unknown name.
const mm::GameParams* findGameParams(QStringView deliverable);

} // namespace mmtest
