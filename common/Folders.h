#pragma once

#include <QString>

#include <fcntl.h>

namespace mm {

// Folders of every program; each path ends in '/'.
// The shared data folder: $MM_SHARED_DIR when set; else /var/lib/multiply-meadow/ when it exists and is
// writable; else $XDG_DATA_HOME/multiply-meadow/ (default ~/.local/share/multiply-meadow/), created
// when missing. Returns an empty string only when none of these can be had. Links in the path are
// resolved here, once: the files inside are then opened without following any link (common/RegularFile).
QString sharedFolder();

// The per-user temporary folder QDir::tempPath()/multiply-meadow-<uid>/, mode 0700, created when
// missing. When that name is taken by anything but a real folder of this user that no one else may
// enter (another account can make it first in a shared /tmp), a folder of this run under a fresh name
// (multiply-meadow-<uid>-XXXXXX, mode 0700, removed when the program ends). Empty only when neither can
// be made.
QString tempFolder();

// The per-user folder for local socket names: $XDG_RUNTIME_DIR/multiply-meadow/ (mode 0700) when
// $XDG_RUNTIME_DIR is a real folder of this user that no one else may enter; else tempFolder().
QString runtimeFolder();

// parent/name, a real folder of this user that no one else may enter, made mode 0700 when missing.
// Empty when the name is taken by anything else (another account can make the name first in a shared
// folder). ShutOut first takes the others' access away from such a folder of this user (in the
// user's own folders, where no one else can have put anything in it).
enum class Others { Refused, ShutOut };
QString privateFolder(const QString& parent, const QString& name, Others others = Others::Refused);

// True when path names a folder and not a link to one.
bool isRealFolder(const QString& path);

// Opens the folder at path with open(2) flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC: -1 when it is
// missing, not a folder or a link. O_PATH is enough to open files inside it with openat(2).
int openRealFolder(const QString& path, int flags = O_PATH);

// The folder of the running executable (its real path, links resolved); known before the application
// object exists.
QString programFolder();

// True for the folder of an installed program, <prefix>/lib/multiply-meadow/<program>/ (a program folder
// in the build tree is not): nothing the program writes belongs there.
bool isInstalledProgramFolder(const QString& folder);

// A file or folder that a program creates in a group-shared folder (one with the set-group-ID bit, as
// the installer makes the system data folder) gets the group's read and write access whatever the
// umask, so that every account of the group can append to it and replace it. fd is open on the file or
// folder at path; nothing changes for a file of another owner or group, or outside such a folder.
void shareWithGroup(int fd, const QString& path);

// Creates one folder level, shared with the group as shareWithGroup says; false when it cannot be made.
bool makeFolder(const QString& path);

} // namespace mm
