#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The trainer's sound-effect files in table order (28 names).
const QStringList& soundEffectNames();

// The paths of the effect files present in folder, in table order, each name matched without regard
// to case. A missing file is left out, so every later file moves one index down.
QStringList findSoundEffects(const QString& folder);

} // namespace shell
