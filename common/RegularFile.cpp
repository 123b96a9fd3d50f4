/*
 * Opens files so that only regular files come back, checking the type on the open descriptor.
 * openRegularFd either opens the path directly or, when links are not followed, opens the holding
 * folder first and the last name inside it; openRegularFile wraps that descriptor in a QFile,
 * which the two readers use with size caps. isFileAt tells whether an open descriptor is still the
 * file a path names.
 */
#include "RegularFile.h"

#include "Folders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mm {

int openRegularFdAt(int folder, const QString& name, int flags, Links links) {
    // Non-blocking mode stops opening a FIFO without a writer from waiting.
    flags |= O_CLOEXEC | O_NONBLOCK;
    if (links == Links::NoFollow) flags |= O_NOFOLLOW;
    const QByteArray native = QFile::encodeName(name);
    int fd;
    do {
        // A signal during the open retries it rather than failing.
        fd = ::openat(folder, native.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after the close so the caller sees EINVAL whatever close left in errno.
        errno = EINVAL;
        return -1;
    }
    // Regular files ignore O_NONBLOCK, but the descriptor is handed on: leave it as any other.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int openRegularFd(const QString& path, int flags, Links links) {
    const qsizetype slash = path.lastIndexOf('/');
    if (links == Links::Follow || slash < 0) {
        const int fd = openRegularFdAt(AT_FDCWD, path, flags, links);
        if (fd >= 0 && (flags & O_CREAT)) shareWithGroup(fd, path);
        return fd;
    }
    // For "/x" the slash is at 0 and the folder is the root; an empty left part would name no
    // folder.
    const int folder = openRealFolder(slash == 0 ? QStringLiteral("/") : path.left(slash));
    if (folder < 0) return -1;
    const int fd = openRegularFdAt(folder, path.mid(slash + 1), flags, links);
    // errno is kept across close and shareWithGroup, so a failed open reports the open's error.
    const int error = errno;
    ::close(folder);
    if (fd >= 0 && (flags & O_CREAT)) shareWithGroup(fd, path);
    errno = error;
    return fd;
}

bool isFileAt(int fd, const QString& path, Links links) {
    struct stat open {};
    struct stat named {};
    const QByteArray name = QFile::encodeName(path);
    const int rc =
        links == Links::NoFollow ? ::lstat(name.constData(), &named) : ::stat(name.constData(), &named);
    // The same device and inode means the same file; a path that no longer resolves gives false.
    return rc == 0 && ::fstat(fd, &open) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::unique_ptr<QFile> openRegularFile(const QString& path, QIODevice::OpenMode mode, Links links) {
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & (QIODevice::WriteOnly | QIODevice::Append);
    int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (writes) flags |= O_CREAT;
    if (mode & QIODevice::Append) flags |= O_APPEND;
    if (mode & QIODevice::Truncate) flags |= O_TRUNC;
    const int fd = openRegularFd(path, flags, links);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<QFile>();
    // If QFile cannot take the descriptor, it is closed here, since nothing else owns it.
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, Links links) {
    const auto file = openRegularFile(path, QIODevice::ReadOnly, links);
    if (!file) return std::nullopt;
    // Never allocate more than the file holds.
    QByteArray bytes = file->read(qMin(maxBytes, file->size()));
    if (file->error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> readLinesFile(const QString& path, qint64 maxBytes, qsizetype maxLineBytes,
                                        Links links) {
    const auto file = openRegularFile(path, QIODevice::ReadOnly, links);
    // The size is checked before reading, so a huge file is refused without allocating.
    if (!file || file->size() > maxBytes) return std::nullopt;
    // One byte more than the cap tells a file that grew meanwhile.
    const QByteArray bytes = file->read(qMin(maxBytes, file->size()) + 1);
    // With maxBytes 100 and a size of 100, 101 bytes are asked for; if the file grew meanwhile,
    // 101 come back and it is refused.
    if (file->error() != QFileDevice::NoError || bytes.size() > maxBytes) return std::nullopt;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) end = bytes.size();
        // A carriage return before the newline is not counted: "ab\r\n" is a line of length 2.
        const qsizetype length = end - from - (end > from && bytes.at(end - 1) == '\r' ? 1 : 0);
        if (length > maxLineBytes) return std::nullopt;
        // A last line with no newline ends at the file's end and is checked too.
        from = end + 1;
    }
    return bytes;
}

} // namespace mm
