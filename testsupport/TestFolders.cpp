/*
 * Reads the per-test folders from the environment variables the test main sets for each test, and
 * writes or reads whole files.
 */
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mmtest {

QString sharedDir() {
    return QString::fromLocal8Bit(qgetenv("MM_SHARED_DIR"));
}
QString tempDir() {
    return QString::fromLocal8Bit(qgetenv("TMPDIR"));
}
QString scratchDir() {
    return QString::fromLocal8Bit(qgetenv("MM_TEST_SCRATCH"));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // The result of mkpath is not checked; if the folder cannot be made, open fails and false is
    // returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace mmtest
