#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace mm {

// Every file the programs read or write is opened through these functions, so that a FIFO, device or
// socket put in a file's place (the shared folder may be group-writable) is treated as a missing file
// instead of blocking the program: the file is opened non-blocking, its type is checked on the open
// descriptor, and only a regular file is handed back, in blocking mode.

// Whether a symbolic link as the last component of the path is followed. Files in the shared and
// temporary folders are never opened through a link, nor through a link in place of the folder that
// holds them; the program folder is the installer's.
enum class Links { Follow, NoFollow };

// open(2) for a regular file: flags as for open(2) (O_CREAT creates a missing file, 0666 less the umask,
// shared with the group in a group-shared folder as mm::shareWithGroup says).
// Returns the descriptor, close-on-exec, or -1 with errno set (EINVAL for a file that is not regular).
int openRegularFd(const QString& path, int flags, Links links = Links::NoFollow);

// The same for a name inside the folder open on folder (as openat(2)); nothing is shared with a group.
int openRegularFdAt(int folder, const QString& name, int flags, Links links = Links::NoFollow);

// The same as a QFile that owns the descriptor; nullptr on failure. WriteOnly creates a missing file.
std::unique_ptr<QFile> openRegularFile(const QString& path, QIODevice::OpenMode mode,
                                       Links links = Links::NoFollow);

// True when fd is still the file that path names: it was not removed or replaced since it was opened.
bool isFileAt(int fd, const QString& path, Links links = Links::NoFollow);

// The first maxBytes bytes (all of a shorter file); nullopt when the file is missing, not a regular
// file or cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          Links links = Links::NoFollow);

// A text file of lines kept whole in memory: nullopt also when the file is larger than maxBytes (a
// sparse file of terabytes is refused before anything is read) or a line is longer than maxLineBytes,
// its line end not counted.
std::optional<QByteArray> readLinesFile(const QString& path, qint64 maxBytes, qsizetype maxLineBytes,
                                        Links links = Links::NoFollow);

} // namespace mm
