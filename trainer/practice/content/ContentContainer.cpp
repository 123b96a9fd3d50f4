/*
 * Reads and builds content container files, which hold a 4-byte little-endian header length, a
 * packed stream collection whose "header" stream is an array of fixed-size entry records, and then
 * the entries' stored data. Reading goes through openContainer, which finds the file without
 * regard to case, reads the length and block, and parses the records unless the process-wide
 * HeaderCache already holds that exact block. ReadContainerEntry then bounds-checks the chosen
 * entry, verifies entryChecksum over its stored bytes, un-XORs them and unpacks their "content"
 * stream. buildContainer does the reverse: it packs and scrambles each item and records its
 * offset, size and checksum.
 */
#include "ContentContainer.h"

#include "ContentKeys.h"
#include "EntryChecksum.h"
#include "PackedStreams.h"

#include "common/Cp1252.h"
#include "common/FileLookup.h"
#include "common/RegularFile.h"
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <mutex>

namespace content {

namespace {

constexpr char kHeaderStream[] = "header";
constexpr char kContentStream[] = "content";
// A record holds a length byte plus up to 255 name bytes in its first 256 bytes, then offset, size
// and checksum as 8-byte little-endian values: 256 + 24 = 280, which is kHeaderEntrySize.
constexpr int kNameField = 256;

// XOR with one byte is its own inverse, so the same function scrambles in buildContainer and
// unscrambles in ReadContainerEntry.
void scramble(QByteArray& data) {
    char* p = data.data();
    for (qsizetype i = 0; i < data.size(); ++i)
        p[i] = static_cast<char>(p[i] ^ kScrambleByte);
}

QByteArray headerRecord(const QByteArray& name, qint64 offset, qint64 size, quint64 checksum) {
    // Name bytes past name.size() stay zero. The caller keeps names to kMaxEntryNameLength bytes
    // so the copy stays inside the 256-byte field.
    QByteArray rec(kHeaderEntrySize, '\0');
    rec[0] = static_cast<char>(name.size());
    std::copy(name.begin(), name.end(), rec.begin() + 1);
    qToLittleEndian<qint64>(offset, rec.data() + kNameField);
    qToLittleEndian<qint64>(size, rec.data() + kNameField + 8);
    qToLittleEndian<quint64>(checksum, rec.data() + kNameField + 16);
    return rec;
}

ContainerEntryInfo parseRecord(const char* rec) {
    ContainerEntryInfo e;
    // The length byte is read as unsigned, so names up to 255 bytes decode, and rec + 1 + 255
    // stays within the name field.
    const int length = static_cast<unsigned char>(rec[0]);
    e.name = mm::fromCp1252(QByteArray(rec + 1, length));
    e.offset = qFromLittleEndian<qint64>(rec + kNameField);
    e.size = qFromLittleEndian<qint64>(rec + kNameField + 8);
    e.checksum = qFromLittleEndian<quint64>(rec + kNameField + 16);
    return e;
}

// An opened container with its parsed header.
struct OpenContainer {
    std::unique_ptr<QFile> file;
    qint64 dataStart = 0;
    ContainerIndex index;
};

// The entries of the last header block decoded. A block's bytes alone decide its entries, so reading
// several entries of one container decodes its header once.
class HeaderCache {
public:
    // An empty block never counts as a hit, so the cache's initial empty block_ cannot match. The
    // mutex guards the shared block and entries, and the entries are handed back as a copy.
    bool lookUp(const QByteArray& block, std::vector<ContainerEntryInfo>& entries) {
        const std::lock_guard lock(mutex_);
        if (block.isEmpty() || block != block_) return false;
        entries = entries_;
        return true;
    }
    void remember(const QByteArray& block, const std::vector<ContainerEntryInfo>& entries) {
        const std::lock_guard lock(mutex_);
        block_ = block;
        entries_ = entries;
    }

private:
    std::mutex mutex_;
    QByteArray block_;
    std::vector<ContainerEntryInfo> entries_;
};

HeaderCache& lastHeader() {
    static HeaderCache cache;
    return cache;
}

void fail(ContainerIndex& index, int code) {
    index.code = code;
    // Only Corrupt carries a message, the same text ContainerRead reports.
    if (code == Corrupt) index.message = QString::fromLatin1(kFileIsCorrupt);
}

void openContainer(const QString& path, OpenContainer& c) {
    const QFileInfo info(path);
    const QString found = mm::findFileNoCase(info.absolutePath(), info.fileName());
    if (found.isEmpty()) return fail(c.index, NoSuchFile);
    c.file = mm::openRegularFile(found, QIODevice::ReadOnly, mm::Links::Follow);
    if (!c.file) return fail(c.index, NoSuchFile);
    char lengthBytes[4];
    if (c.file->read(lengthBytes, 4) != 4) return fail(c.index, NoHeaderLength);
    const qint32 headerLength = qFromLittleEndian<qint32>(lengthBytes);
    // The length is bounded before the read, so a bogus value cannot request a huge buffer.
    if (headerLength < 0 || headerLength > kMaxHeaderLength) return fail(c.index, HeaderTooLong);
    const QByteArray block = c.file->read(headerLength);
    if (block.size() != headerLength) return fail(c.index, Corrupt);
    // Entry offsets are relative to this point, just past the length field and the header block.
    c.dataStart = 4 + static_cast<qint64>(headerLength);
    // On a hit the cached entries are copied and parsing is skipped; dataStart is already set for
    // the caller.
    if (lastHeader().lookUp(block, c.index.entries)) {
        c.index.code = Success;
        return;
    }
    const auto streams = unpackStreams(block, streamKey());
    if (!streams) return fail(c.index, Corrupt);
    const NamedStream* header = findStream(*streams, kHeaderStream);
    if (!header) return fail(c.index, Corrupt);
    // A partial trailing record could not be parsed, so the whole header is rejected.
    if (header->data.size() % kHeaderEntrySize != 0) return fail(c.index, BadHeaderSize);
    for (qsizetype at = 0; at < header->data.size(); at += kHeaderEntrySize)
        c.index.entries.push_back(parseRecord(header->data.constData() + at));
    c.index.code = Success;
    // The block is remembered only after every record has parsed, so the cache never holds a
    // failed header.
    lastHeader().remember(block, c.index.entries);
}

} // namespace

ContainerIndex readContainerIndex(const QString& file) {
    OpenContainer c;
    openContainer(file, c);
    return std::move(c.index);
}

ContainerRead ReadContainerEntry(const QString& file, const QString& name) {
    ContainerRead result;
    OpenContainer c;
    openContainer(file, c);
    if (c.index.code != Success) {
        result.code = c.index.code;
        result.message = c.index.message;
        return result;
    }
    const ContainerEntryInfo* entry = nullptr;
    // The first case-insensitive match wins; buildContainer refuses names that differ only in
    // case.
    for (const ContainerEntryInfo& e : c.index.entries)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) {
            entry = &e;
            break;
        }
    if (!entry) {
        result.code = EntryNotFound;
        return result;
    }
    // Stored data that does not lie wholly inside the file cannot match its checksum.
    const qint64 room = c.file->size() - c.dataStart;
    // Comparing size with room - offset instead of offset + size with room avoids overflow.
    // Example: room 100, offset 90, size 20 gives 20 > 10, so the entry is rejected.
    if (entry->offset < 0 || entry->size < 0 || entry->offset > room || entry->size > room - entry->offset) {
        result.code = ChecksumMismatch;
        return result;
    }
    // A collection that large could only decode beyond the size cap.
    if (entry->size > kMaxUnpackedSize + kMaxUnpackedSize / 8 + 4096) {
        result.code = Corrupt;
        result.message = QString::fromLatin1(kFileIsCorrupt);
        return result;
    }
    QByteArray stored;
    // A failed seek or short read is reported like a checksum mismatch. The checksum covers the
    // bytes as stored, before unscrambling.
    if (!c.file->seek(c.dataStart + entry->offset) ||
        (stored = c.file->read(entry->size)).size() != entry->size ||
        entryChecksum(stored) != entry->checksum) {
        result.code = ChecksumMismatch;
        return result;
    }
    // Zero stored bytes checksum to 0 and can pass the check above, so they are reported here
    // instead of being unpacked.
    if (stored.isEmpty()) {
        result.code = EmptyContent;
        return result;
    }
    scramble(stored);
    const auto streams = unpackStreams(stored, streamKey());
    if (!streams) {
        result.code = Corrupt;
        result.message = QString::fromLatin1(kFileIsCorrupt);
        return result;
    }
    const NamedStream* content = findStream(*streams, kContentStream);
    // A collection without a "content" stream, or with an empty one, counts as EmptyContent, not
    // Corrupt.
    if (!content || content->data.isEmpty()) {
        result.code = EmptyContent;
        return result;
    }
    result.code = Success;
    result.content = content->data;
    return result;
}

std::optional<QByteArray> buildContainer(const std::vector<ContainerItem>& items, QString* error) {
    auto refuse = [error](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    QByteArray header, data;
    QSet<QString> seen;
    for (const ContainerItem& item : items) {
        const QByteArray name = mm::toCp1252(item.name);
        // The round trip through Windows-1252 rejects characters that have no byte there, and the
        // length limit keeps the name within its record field.
        if (item.name.isEmpty() || name.size() > kMaxEntryNameLength || mm::fromCp1252(name) != item.name)
            return refuse(QStringLiteral("unusable entry name \"%1\"").arg(item.name));
        // The stream collection around the data adds its signature, count and names.
        if (item.data.size() > kMaxUnpackedSize - 1024)
            return refuse(QStringLiteral("entry \"%1\" is larger than a reader accepts").arg(item.name));
        // Names are keyed case-folded because readers match them without regard to case, so two
        // names differing only in case would shadow each other.
        if (seen.contains(item.name.toCaseFolded()))
            return refuse(QStringLiteral("entry name \"%1\" given twice").arg(item.name));
        seen.insert(item.name.toCaseFolded());
        QByteArray stored = packStreams({{kContentStream, item.data}}, streamKey());
        scramble(stored);
        // The offset is data.size() before the append, so it is relative to the start of the data
        // area, as the reader expects. The checksum covers the scrambled bytes, which is what the
        // reader checks.
        header.append(headerRecord(name, data.size(), stored.size(), entryChecksum(stored)));
        data.append(stored);
    }
    const QByteArray block = packStreams({{kHeaderStream, header}}, streamKey());
    // The size is known only after packing, since the header block is compressed and enciphered.
    if (block.size() > kMaxHeaderLength) return refuse(QStringLiteral("too many entries for one container"));
    QByteArray out(4, '\0');
    // The block is at most kMaxHeaderLength bytes here, so its size fits in qint32.
    qToLittleEndian<qint32>(static_cast<qint32>(block.size()), out.data());
    out.append(block);
    out.append(data);
    return out;
}

} // namespace content
