#include "FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <time.h>

namespace mm {
namespace {

// A folder changed this recently may change again within the same tick of the file system's clock
// (a few milliseconds), which its change time would not show: its answers are not remembered.
constexpr qint64 kSettledNs = 2'000'000'000;

// The folder's change time: a name added, removed or renamed in it changes it. False when it cannot be
// had or the folder changed too recently to be relied on.
bool folderStamp(const QString& folder, qint64* stamp) {
    struct stat st {};
    timespec now{};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    *stamp = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec - *stamp >= kSettledNs;
}

// The answer of the last scan for a folder and a name, while the folder has not changed: a shared
// folder may hold hundreds of thousands of files, and a top ten is looked up at every display.
struct Scan {
    qint64 stamp = 0;
    QString path;
};

} // namespace

QString findFileNoCase(const QString& folder, const QString& name) {
    if (name.isEmpty() || name.contains('/')) return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);

    static QMutex mutex;
    static QHash<QString, Scan> scans;
    const QString key = dir.absolutePath() + QLatin1Char('/') + name.toCaseFolded();
    qint64 before = 0;
    const bool stamped = folderStamp(folder, &before);
    if (stamped) {
        const QMutexLocker locked(&mutex);
        const auto known = scans.constFind(key);
        if (known != scans.constEnd() && known->stamp == before) return known->path;
    }
    QString found;
    const auto entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            found = dir.filePath(entry);
            break;
        }
    // Kept only when the folder did not change during the scan.
    qint64 after = 0;
    if (stamped && folderStamp(folder, &after) && after == before) {
        const QMutexLocker locked(&mutex);
        scans.insert(key, Scan{before, found});
    }
    return found;
}

} // namespace mm
