#include "TopTen.h"

#include "common/DelphiDateTime.h"
#include "common/FileLookup.h"
#include "common/Folders.h"

#include <QFile>
#include <memory>

namespace mm {
namespace {

std::unique_ptr<QFile> openScoreFile(const ScoreLocation& location, const QString& path,
                                     QIODevice::OpenMode mode) {
    if (location.noFollow) return openNoFollow(path, mode);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(mode)) return nullptr;
    return file;
}

} // namespace

std::vector<ScoreLocation> scoreLocations() {
    return {{programFolder(), false}, {tempFolder(), true}, {sharedFolder(), true}};
}

TopTen::TopTen(const GameParams& params, std::vector<ScoreLocation> locations)
    : params_(params), locations_(std::move(locations)) {
    for (ScoreRecord& e : table_)
        e = ScoreRecord{.score = params_.emptyScore()};
}

std::vector<ScoreRecord> TopTen::readLocation(const ScoreLocation& location) const {
    std::vector<ScoreRecord> records;
    if (location.folder.isEmpty()) return records;
    const QString path = findFileNoCase(location.folder, QString::fromLatin1(params_.scoreFile));
    if (path.isEmpty()) return records;
    auto file = openScoreFile(location, path, QIODevice::ReadOnly);
    if (!file) return records;
    // Read whole records up to the limit; the rest of the file is never looked at.
    const QByteArray bytes = file->read(qint64(kMaxRecords) * ScoreRecord::kSize);
    const qsizetype n = bytes.size() / ScoreRecord::kSize;
    records.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        records.push_back(ScoreRecord::decode(bytes.constData() + i * ScoreRecord::kSize));
    return records;
}

// The exchange sort fixes the order of equal scores: for i, the later records are compared from the
// end of the list backwards, and equal scores never swap.
void TopTen::sortExchange(std::vector<ScoreRecord>& records) const {
    const size_t n = records.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = n - 1; j > i; --j)
            if (params_.ranksBefore(records[j].score, records[i].score)) std::swap(records[i], records[j]);
}

void TopTen::load() {
    for (ScoreRecord& e : table_)
        e = ScoreRecord{.score = params_.emptyScore()};
    std::vector<ScoreRecord> records;
    for (const ScoreLocation& location : locations_) {
        records = readLocation(location);
        if (!records.empty()) break;
    }
    sortExchange(records);
    size_t next = 0;
    for (size_t i = 0; i < records.size() && i < size_t(kRanks); ++i)
        if (params_.ranksBefore(records[i].score, params_.emptyScore())) table_[next++] = records[i];
}

bool TopTen::occupied(int rank) const {
    return params_.ranksBefore(entry(rank).score, params_.emptyScore());
}

int TopTen::count() const {
    int n = 0;
    for (int r = 1; r <= kRanks; ++r)
        n += occupied(r) ? 1 : 0;
    return n;
}

int TopTen::rankOfScore(int score) const {
    bool enters = false;
    for (const ScoreRecord& e : table_)
        enters = enters || params_.ranksBefore(score, e.score);
    if (!enters) return 0;
    return params_.ranksBefore(score, table_[0].score) ? 1 : 2;
}

void TopTen::appendScore(const QString& name, int score, int levelCode, const QDateTime& now) {
    ScoreRecord record;
    record.written = toDelphiDateTime(now);
    record.setName(name.toUpper());
    record.score = score;
    record.levelCode = levelCode;
    const QByteArray bytes = record.encode();
    const QString fileName = QString::fromLatin1(params_.scoreFile);
    for (const ScoreLocation& location : locations_) {
        if (location.folder.isEmpty()) continue;
        QString path = findFileNoCase(location.folder, fileName);
        if (path.isEmpty()) path = location.folder + fileName;
        auto file = openScoreFile(location, path, QIODevice::ReadWrite);
        if (!file) continue;
        // A partial record left at the end (an interrupted write) is cut off, so that the new record
        // starts on a record boundary and is read back whole.
        const qint64 size = file->size();
        if (size % ScoreRecord::kSize != 0 && !file->resize(size - size % ScoreRecord::kSize)) continue;
        if (!file->seek(file->size())) continue;
        file->write(bytes);
    }
}

QStringList TopTen::headings() const {
    return gridHeadings(params_);
}

std::vector<QStringList> TopTen::rows() const {
    const QStringList levels = levelNames();
    std::vector<QStringList> out;
    for (int r = 1; r <= kRanks; ++r) {
        if (!occupied(r)) continue;
        const ScoreRecord& e = entry(r);
        const int level = params_.levelIndex(e.levelCode);
        out.push_back({QString::number(r), e.nameText(), level >= 0 ? levels[level] : QString(),
                       QString::number(e.score)});
    }
    return out;
}

} // namespace mm
