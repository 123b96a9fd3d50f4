#include "PendingRecords.h"

#include "FileLock.h"
#include "Folders.h"
#include "RegularFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace mm {
namespace {

// The pending file's first bytes and format version.
constexpr quint32 kMagic = 0x4d4d5052; // "MMPR"
constexpr quint32 kVersion = 2;        // 1 had no notBefore

// Parses a pending file; false when it is not a whole one.
bool parse(const QByteArray& bytes, std::deque<RecordWrite>& out) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version < 1 || version > kVersion) return false;
    std::deque<RecordWrite> read;
    for (quint32 i = 0; i < count; ++i) {
        RecordWrite w;
        quint8 follow = 0;
        in >> w.path >> w.record >> w.lockPath >> follow;
        if (version >= 2) in >> w.notBefore;
        if (in.status() != QDataStream::Ok || w.path.isEmpty() || w.record.isEmpty()) return false;
        w.links = follow ? Links::Follow : Links::NoFollow;
        read.push_back(std::move(w));
    }
    if (!in.atEnd()) return false;
    for (RecordWrite& w : read)
        out.push_back(std::move(w));
    return true;
}

} // namespace

bool PendingRecords::flush(std::chrono::milliseconds wait) {
    unreachable_ = false;
    while (!records_.empty()) {
        const RecordWrite& w = records_.front();
        const Appended done = appendRecord(w.path, w.record, w.lockPath, w.links, wait);
        unreachable_ = done.outcome == Appended::Unreachable;
        if (done.outcome == Appended::Busy || unreachable_) return false;
        if (done.outcome == Appended::Failed) ++failures_;
        records_.pop_front();
    }
    return true;
}

namespace {

// The pending file's lock: the account's programs that share the file take turns.
bool lockPendingFile(FileLock& lock, const QString& file, std::chrono::milliseconds wait) {
    return lock.lock(file + QStringLiteral(".lock"), FileLock::Exclusive, wait);
}

// Reads the pending file's records into out. False when the file is there but is not a whole one of
// ours (too large, unreadable or damaged).
bool readPendingFile(const QString& file, std::deque<RecordWrite>& out) {
    if (!QFileInfo::exists(file)) return true;
    const std::optional<QByteArray> bytes = readRegularFile(file, PendingRecords::kMaxFileBytes + 1);
    return bytes && bytes->size() <= PendingRecords::kMaxFileBytes && parse(*bytes, out);
}

bool writePendingFile(const QString& file, std::deque<RecordWrite>& records) {
    for (RecordWrite& w : records)
        if (w.notBefore < 0) w.notBefore = QFileInfo(w.path).size();
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << kMagic << kVersion << quint32(records.size());
    for (const RecordWrite& w : records)
        stream << w.path << w.record << w.lockPath << quint8(w.links == Links::Follow) << w.notBefore;
    // Unbuffered, so that a write cut short by a full disk is seen here and not lost in a late flush.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(bytes) == bytes.size() &&
           out.commit();
}

// Takes out of records those already in their files: appended by a program killed after the append
// and before it could rewrite the pending file. Each file is read once, at whole records from the
// earliest place a copy can lie, up to kMaxLookBack bytes.
void dropAppended(std::deque<RecordWrite>& records) {
    struct Look {
        qint64 from = -1;
        qsizetype recordSize = 0;
        QHash<QByteArray, int> found; // the pending records of the file, with their copies in it
    };
    QHash<QString, Look> looks;
    for (const RecordWrite& w : records) {
        if (w.notBefore < 0) continue;
        Look& look = looks[w.path];
        look.recordSize = w.record.size();
        const qint64 start = (w.notBefore + look.recordSize - 1) / look.recordSize * look.recordSize;
        if (look.from < 0 || start < look.from) look.from = start;
        look.found.insert(w.record, 0);
    }
    for (auto it = looks.begin(); it != looks.end(); ++it) {
        const std::unique_ptr<QFile> file = openRegularFile(it.key(), QIODevice::ReadOnly);
        if (!file || !file->seek(it->from)) continue;
        const QByteArray bytes = file->read(PendingRecords::kMaxLookBack);
        for (qsizetype at = 0; at + it->recordSize <= bytes.size(); at += it->recordSize) {
            const auto found =
                it->found.find(QByteArray::fromRawData(bytes.constData() + at, it->recordSize));
            if (found != it->found.end()) ++*found;
        }
    }
    std::erase_if(records, [&](const RecordWrite& w) {
        if (w.notBefore < 0) return false;
        int& copies = looks[w.path].found[w.record];
        return copies > 0 && copies-- > 0;
    });
}

} // namespace

bool PendingRecords::flushThrough(const QString& file, std::chrono::milliseconds wait) {
    FileLock lock;
    if (file.isEmpty() || !lockPendingFile(lock, file, wait)) return flush(wait);
    std::deque<RecordWrite> queued;
    if (!readPendingFile(file, queued)) return flush(wait);
    dropAppended(queued);
    const size_t fromFile = queued.size();
    const size_t total = fromFile + records_.size();
    for (RecordWrite& w : records_)
        queued.push_back(std::move(w));
    records_ = std::move(queued);
    const bool done = flush(wait);
    if (done) {
        QFile::remove(file);
        return true;
    }
    if (writePendingFile(file, records_)) {
        records_.clear();
    } else if (fromFile > 0 && !QFile::remove(file)) {
        // The file keeps its records and cannot be changed: hold only this program's own in memory,
        // so that none is appended twice.
        const size_t flushed = total - records_.size();
        const size_t fileLeft = fromFile > flushed ? fromFile - flushed : 0;
        records_.erase(records_.begin(), records_.begin() + fileLeft);
    }
    return false;
}

std::deque<RecordWrite> PendingRecords::waitingWith(const QString& file) const {
    std::deque<RecordWrite> all;
    if (!file.isEmpty()) readPendingFile(file, all);
    all.insert(all.end(), records_.begin(), records_.end());
    return all;
}

int PendingRecords::takeFailures() {
    return std::exchange(failures_, 0);
}

bool PendingRecords::saveTo(const QString& file) {
    FileLock lock;
    if (file.isEmpty() || !lockPendingFile(lock, file, kLockWait)) return false;
    std::deque<RecordWrite> all;
    readPendingFile(file, all);
    for (const RecordWrite& w : records_)
        all.push_back(w);
    if (!writePendingFile(file, all)) return false;
    records_.clear();
    return true;
}

QString pendingRecordsFile(const QString& program) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The folder is the account's own: nobody else reads what is waiting or puts records in it.
    if (base.isEmpty() || !QDir().mkpath(base)) return {};
    const QString folder = privateFolder(base, QStringLiteral("multiply-meadow"), Others::ShutOut);
    return folder.isEmpty() ? QString() : folder + program + QStringLiteral(".pending");
}

} // namespace mm
