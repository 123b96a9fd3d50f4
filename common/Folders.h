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

// A file or folder that a program creates in a group-shared folder (one with the set-group-ID bit, as
// the installer makes the system data folder) gets the group's read and write access whatever the
// umask, so that every account of the group can append to it and replace it. fd is open on the file or
// folder at path; nothing changes for a file of another owner or group, or outside such a folder.
void shareWithGroup(int fd, const QString& path);

// Creates one folder level, shared with the group as shareWithGroup says; false when it cannot be made.
bool makeFolder(const QString& path);

} // namespace mm
