#pragma once

#include <QString>

namespace mm {

// Folders of every program; each path ends in '/'.
// The shared data folder: $MM_SHARED_DIR when set; else /var/lib/multiply-meadow/ when it exists and is
// writable; else $XDG_DATA_HOME/multiply-meadow/ (default ~/.local/share/multiply-meadow/), created
// when missing. Returns an empty string only when none of these can be had.
QString sharedFolder();

// The per-user temporary folder QDir::tempPath()/multiply-meadow-<uid>/, mode 0700, created when
// missing. Empty when it cannot be created or is not a real folder owned by this user.
QString tempFolder();

// The folder of the running executable.
QString programFolder();

} // namespace mm
