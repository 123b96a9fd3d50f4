#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QFile;

namespace store {

// The result files of the data folder and the temporary names used while rewriting them.
inline const QString kUserFile = QStringLiteral("times_tables.stu");
inline const QString kSessionFile = QStringLiteral("times_tables.pro");
inline const QString kUserTemporary = QStringLiteral("tempstudents.tmp");
inline const QString kSessionTemporary = QStringLiteral("tempresults.tmp");

// Records per read of the user file and of the other result files.
inline constexpr int kUserBlock = 101;
inline constexpr int kResultBlock = 257;

// Reads a file of fixed-size records from its start in blocks of whole records. A trailing partial
// record is ignored; reading stops at the first short block. Symbolic links are not followed. Several
// blocks are fetched from the file at a time, which is what keeps large files fast.
class RecordReader {
public:
    RecordReader(int recordSize, int blockRecords);
    ~RecordReader();
    // False when the file is missing or cannot be opened.
    bool open(const QString& path);
    // Reads the next block; returns its number of whole records, 0 at the end.
    int readBlock();
    const char* record(int index) const {
        return buffer_.constData() + block_ + qsizetype(index) * recordSize_;
    }
    // True when a read failed before the end of the file.
    bool failed() const { return failed_; }

private:
    int recordSize_;
    int blockRecords_;
    bool done_ = false;
    bool failed_ = false;
    QByteArray buffer_;
    qsizetype block_ = 0; // start of the current block in the buffer
    qsizetype next_ = 0;  // start of the next block
    qsizetype filled_ = 0;
    std::unique_ptr<QFile> file_;
};

// Calls each(const char* record) for every whole record of the file; false when it cannot be opened.
template <class Each> bool ForEachRecord(const QString& path, int recordSize, int blockRecords, Each&& each) {
    RecordReader reader(recordSize, blockRecords);
    if (!reader.open(path)) return false;
    while (const int n = reader.readBlock())
        for (int i = 0; i < n; ++i)
            each(reader.record(i));
    return true;
}

// Appends one record with a single write(2) to a file opened with O_APPEND (created when missing), so
// writers in other processes never interleave with it. False when it cannot be written whole.
bool AppendRecord(const QString& path, const QByteArray& record);

// Rewrites target through the temporary file (both full paths), keeping the records for which keep()
// is true; the temporary file then replaces the target atomically. False, leaving the target as it
// was, when the target cannot be read or the new file cannot be written.
bool ReplaceFile(const QString& target, const QString& temporary, int recordSize, int blockRecords,
                 const std::function<bool(const char* record)>& keep);

} // namespace store
