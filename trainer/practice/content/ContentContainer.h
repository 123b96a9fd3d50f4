#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace content {

// Result codes of ReadContainerEntry.
enum ContainerCode : int {
    NoSuchFile = -1,      // the file does not exist
    Corrupt = 0,          // a packed stream collection is malformed: message "File is corrupt."
    NoHeaderLength = 1,   // the header length cannot be read
    HeaderTooLong = 2,    // the header length is negative or exceeds kMaxHeaderLength
    BadHeaderSize = 3,    // the "header" stream size is not a multiple of kHeaderEntrySize
    ChecksumMismatch = 4, // the stored data does not match its checksum (or lies outside the file)
    EmptyContent = 5,     // the entry has no content
    EntryNotFound = 6,    // no entry of that name
    Success = 100,
};

inline constexpr qint32 kMaxHeaderLength = 999999;
inline constexpr int kHeaderEntrySize = 280;
inline constexpr int kMaxEntryNameLength = 255;

struct ContainerRead {
    int code = NoSuchFile;
    QByteArray content; // the entry's file, for Success
    QString message;    // "File is corrupt." for Corrupt, else empty
};

// Reads one entry of a content container; the name is compared without regard to letter case, and so
// is the container's file name within its folder.
ContainerRead ReadContainerEntry(const QString& file, const QString& name);

struct ContainerEntryInfo {
    QString name;
    qint64 offset = 0;
    qint64 size = 0;
    quint64 checksum = 0;
};

struct ContainerIndex {
    int code = NoSuchFile; // Success or the code of the failure
    QString message;
    std::vector<ContainerEntryInfo> entries;
};

// The entries listed in a container's header.
ContainerIndex readContainerIndex(const QString& file);

struct ContainerItem {
    QString name;
    QByteArray data;
};

// Builds a whole container file from entries in order. Fails (nothing) for a name that is empty, longer
// than kMaxEntryNameLength or not in Windows-1252, a name given twice, data too large for a reader, or
// when the header grows beyond kMaxHeaderLength.
std::optional<QByteArray> buildContainer(const std::vector<ContainerItem>& items, QString* error = nullptr);

} // namespace content
