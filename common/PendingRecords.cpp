#include "PendingRecords.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mm {
namespace {

// The pending file's first bytes and format version.
constexpr quint32 kMagic = 0x4d4d5052; // "MMPR"
constexpr quint32 kVersion = 1;

// Parses a pending file; false when it is not a whole one.
bool parse(const QByteArray& bytes, std::deque<RecordWrite>& out) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion) return false;
    std::deque<RecordWrite> read;
    for (quint32 i = 0; i < count; ++i) {
        RecordWrite w;
        quint8 follow = 0;
        in >> w.path >> w.record >> w.lockPath >> follow;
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
    while (!records_.empty()) {
        const RecordWrite& w = records_.front();
        const Appended done = appendRecord(w.path, w.record, w.lockPath, w.links, wait);
        if (done.outcome == Appended::Busy) return false;
        if (done.outcome == Appended::Failed) ++failures_;
        records_.pop_front();
    }
    return true;
}

int PendingRecords::takeFailures() {
    return std::exchange(failures_, 0);
}

bool PendingRecords::saveTo(const QString& file) {
    if (file.isEmpty()) return false;
    std::deque<RecordWrite> all;
    if (const std::optional<QByteArray> old = readRegularFile(file, kMaxFileBytes)) parse(*old, all);
    for (const RecordWrite& w : records_)
        all.push_back(w);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << kMagic << kVersion << quint32(all.size());
    for (const RecordWrite& w : all)
        stream << w.path << w.record << w.lockPath << quint8(w.links == Links::Follow);
    if (stream.status() != QDataStream::Ok || !out.commit()) return false;
    records_.clear();
    return true;
}

void PendingRecords::loadFrom(const QString& file) {
    if (file.isEmpty()) return;
    const std::optional<QByteArray> bytes = readRegularFile(file, kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes || !parse(*bytes, records_)) return;
    QFile::remove(file);
}

QString pendingRecordsFile(const QString& program) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return {};
    const QString folder = base + QStringLiteral("/multiply-meadow");
    if (!QDir().mkpath(folder)) return {};
    // The folder is the account's own: nobody else reads what is waiting or puts records in it.
    struct stat st {};
    const QByteArray native = QFile::encodeName(folder);
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0) return {};
    return folder + QLatin1Char('/') + program + QStringLiteral(".pending");
}

} // namespace mm
