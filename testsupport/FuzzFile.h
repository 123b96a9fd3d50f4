#pragma once

// What the word-list fuzz targets share: a folder of their own under $TMPDIR (removed at exit), the
// bytes under test written as one named file in it, and a check that stops the fuzzer on a broken
// promise.
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace mmfuzz {

inline void require(bool promise) {
    if (!promise) __builtin_trap();
}

class FuzzFolder {
public:
    explicit FuzzFolder(const char* name)
        : root_(QDir::tempPath() + QStringLiteral("/%1-fuzz-%2/").arg(QLatin1String(name)).arg(::getpid())) {
        QDir().mkpath(root_);
    }
    ~FuzzFolder() { QDir(root_).removeRecursively(); }
    const QString& path() const { return root_; }

    // Writes the bytes as the file name in the folder; its path, or an empty string on failure.
    QString write(const QString& name, const std::uint8_t* data, std::size_t size) const {
        const QString file = root_ + name;
        // A new file each time: truncating one makes some file systems flush it to disk on close.
        QFile::remove(file);
        QFile f(file);
        const bool written = f.open(QIODevice::WriteOnly) &&
                             f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
        return written ? file : QString();
    }

private:
    QString root_;
};

} // namespace mmfuzz
