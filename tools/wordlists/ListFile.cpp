/*
 * Reads and writes the word tools' text files: a whole file read as UTF-8, word lists written one
 * a line in Windows-1252, and plain text written as UTF-8. Both writers pass their bytes to one
 * helper that makes the folder and writes through QSaveFile, so the target is replaced only by the
 * final commit. Each function returns false and fills the error message at the first step that
 * fails.
 */
#include "tools/wordlists/ListFile.h"

#include "common/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wordlists {

// On failure only the error is set; the text argument keeps whatever it held.
bool readUtf8File(const QString& path, QString* text, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

namespace {

// Replaces the file atomically with the bytes; the folder is made when missing.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot make the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    // The checks stop at the first failure, and only commit replaces the target, so a failed open
    // or a short write leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeWordFile(const QString& path, const QStringList& words, QString* error) {
    QByteArray bytes;
    for (const QString& w : words) {
        const QByteArray line = mm::toCp1252(w);
        // A word that does not read back the same cannot be stored in the code page, so the whole
        // write stops here and no byte reaches the file.
        if (mm::fromCp1252(line) != w) {
            *error = QStringLiteral("%1: the word \"%2\" has a character without a Windows-1252 byte")
                         .arg(path, w);
            return false;
        }
        bytes += line;
        bytes += '\n';
    }
    return writeBytes(path, bytes, error);
}

bool writeUtf8File(const QString& path, const QString& text, QString* error) {
    return writeBytes(path, text.toUtf8(), error);
}

} // namespace wordlists
