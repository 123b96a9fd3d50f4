#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Writes a file under a temporary name in the target's folder and then renames it over the target in
// one step, so a crash leaves either the old or the new file. Neither name is followed if it is a
// symbolic link, nor the folder holding them. The temporary file is removed again when the writer is dropped
// without commit().
class AtomicFile {
public:
    AtomicFile(QString target, QString temporary);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Removes a left-over temporary file and creates it anew; false on failure.
    bool open();
    // Writes go through a buffer; a failure shows here or at commit().
    bool write(const char* data, qsizetype size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes the temporary file to disk and renames it over the target; false on any failure, in
    // which case the target is untouched.
    bool commit();

private:
    bool flush();
    void discard();
    QByteArray temporaryName() const;

    QString target_;
    QString temporary_;
    int folder_ = -1; // the target's folder, open from open() on
    int fd_ = -1;
    bool failed_ = false;
    QByteArray buffer_;
};

// Writes bytes to path through the temporary name; false on failure.
bool writeFileAtomically(const QString& path, const QString& temporary, const QByteArray& bytes);

} // namespace store
