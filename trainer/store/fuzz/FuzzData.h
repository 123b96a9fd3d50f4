#pragma once

// What the store's fuzz targets share: a data folder of their own under $TMPDIR (the shared folder of
// their store, removed at exit), the bytes under test written as one of its files, a store
// with a fixed clock and generator, and a check that stops the fuzzer on a broken promise.
#include "trainer/store/ResultStore.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace storefuzz {

class DataFolder {
public:
    DataFolder() : root_(QDir::tempPath() + QStringLiteral("/store-fuzz-%1").arg(::getpid())) {
        QDir().mkpath(root_ + QStringLiteral("/TABLESDATA"));
    }
    ~DataFolder() { QDir(root_).removeRecursively(); }
    QString path(const QString& name) const { return root_ + QStringLiteral("/TABLESDATA/") + name; }
    QString settings() const { return root_ + QStringLiteral("/tables_settings.dat"); }
    store::DataFolders folders() const { return store::DataFolders(root_); }

    // Makes the data folder hold only the given file with the given bytes.
    bool holdOnly(const QString& file, const std::uint8_t* data, std::size_t size) const {
        QDir folder(root_ + QStringLiteral("/TABLESDATA"));
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        // A new file each time: truncating one makes some file systems flush it to disk on close.
        QFile::remove(file);
        QFile f(file);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
    }

private:
    QString root_;
};

inline const DataFolder& folder() {
    static const DataFolder instance;
    return instance;
}

inline store::ResultStore fixedStore() {
    std::uint32_t state = 12345;
    return store::ResultStore(
        folder().folders(),
        [state](int lo, int hi) mutable {
            state = state * 1103515245u + 12345u;
            return lo + int((state >> 8) % std::uint32_t(hi - lo + 1));
        },
        [] { return QDateTime(QDate(2024, 5, 6), QTime(10, 20, 30)); });
}

// A promise of the store that the input broke: stop here so the fuzzer keeps the input.
inline void require(bool promise) {
    if (!promise) __builtin_trap();
}

// The size of a file, or -1.
inline qint64 sizeOf(const QString& path) {
    return QFileInfo(path).exists() ? QFileInfo(path).size() : -1;
}

} // namespace storefuzz
