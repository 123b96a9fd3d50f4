/*
 * Keeps a game's top-ten table in memory; load fills it from the score files and rows shows it.
 * load walks the locations in order: readLocation decodes and filters one file, and sortExchange
 * orders the records before the best of them fill table_. New results never change the table
 * directly. scoreRecords and appendScore append them to the files, so a later load picks them up.
 * Every free entry holds the game's empty score, and occupied, count and rankOfScore all compare
 * against it.
 */
#include "TopTen.h"

#include "common/DelphiDateTime.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/RecordAppend.h"
#include "common/RegularFile.h"

namespace mm {
namespace {

Links linksOf(const ScoreLocation& location) {
    return location.noFollow ? Links::NoFollow : Links::Follow;
}

} // namespace

std::vector<ScoreLocation> scoreLocations() {
    const QString program = programFolder();
    // Only the program folder follows symbolic links, and it takes new results only when it is not
    // an installed folder.
    return {
        {program, false, !isInstalledProgramFolder(program)}, {sharedFolder(), true}, {tempFolder(), true}};
}

TopTen::TopTen(const GameParams& params, std::vector<ScoreLocation> locations)
    : params_(params), locations_(std::move(locations)) {
    // Free entries carry the empty score, so before any load occupied is false for all ten ranks.
    for (ScoreRecord& e : table_)
        e = ScoreRecord{.score = params_.emptyScore()};
}

std::vector<ScoreRecord> TopTen::readLocation(const ScoreLocation& location) const {
    std::vector<ScoreRecord> records;
    if (location.folder.isEmpty()) return records;
    // The file is found in any letter case; when there is no file, the location yields no records.
    const QString path = findFileNoCase(location.folder, QString::fromLatin1(params_.scoreFile));
    if (path.isEmpty()) return records;
    // Whole records up to the limit; the rest of the file is never looked at.
    const std::optional<QByteArray> bytes =
        readRegularFile(path, qint64(kMaxRecords) * ScoreRecord::kSize, linksOf(location));
    if (!bytes) return records;
    // Integer division drops a torn last record: 85 bytes, for example, give 2 records and leave 5
    // bytes unread.
    const qsizetype n = bytes->size() / ScoreRecord::kSize;
    records.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const ScoreRecord r = ScoreRecord::decode(bytes->constData() + i * ScoreRecord::kSize);
        // A record that fails isReal is dropped without stopping the read, so one damaged record
        // does not hide the rest.
        if (r.isReal()) records.push_back(r);
    }
    return records;
}

// The exchange sort fixes the order of equal scores: for i, the later records are compared from the
// end of the list backwards, and equal scores never swap.
void TopTen::sortExchange(std::vector<ScoreRecord>& records) const {
    const size_t n = records.size();
    // Each pass i pulls the best remaining record into place i. Example, with higher scores first
    // and records A, B, C scoring 5, 9, 9: at i=0, C swaps with A, and B stays because 9 does not
    // rank before 9, giving C, B, A. Of two equal scores, the later record therefore ends up
    // first.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = n - 1; j > i; --j)
            if (params_.ranksBefore(records[j].score, records[i].score)) std::swap(records[i], records[j]);
}

void TopTen::load() {
    // Reset first, so that a load that finds no real records leaves an empty table rather than the
    // previous one.
    for (ScoreRecord& e : table_)
        e = ScoreRecord{.score = params_.emptyScore()};
    std::vector<ScoreRecord> records;
    for (const ScoreLocation& location : locations_) {
        records = readLocation(location);
        // The first location with any real record wins; later locations are not read, even if they
        // hold better scores.
        if (!records.empty()) break;
    }
    sortExchange(records);
    size_t next = 0;
    // The records are sorted, so every record that fails to beat the empty score comes after all
    // those that do; next packs the qualifying ones from rank 1 onwards.
    for (size_t i = 0; i < records.size() && i < size_t(kRanks); ++i)
        if (params_.ranksBefore(records[i].score, params_.emptyScore())) table_[next++] = records[i];
}

bool TopTen::occupied(int rank) const {
    // The empty score never ranks before itself, so a free entry reads as unoccupied.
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
    // While any rank is free, it holds the empty score, so every score that beats the empty score
    // enters.
    for (const ScoreRecord& e : table_)
        enters = enters || params_.ranksBefore(score, e.score);
    if (!enters) return 0;
    // Example, with higher scores first and rank 1 holding 900: a score of 950 gives 1. A score of
    // 900 gives 2 if it beats some lower entry, because an equal score does not rank before rank
    // 1.
    return params_.ranksBefore(score, table_[0].score) ? 1 : 2;
}

std::vector<RecordWrite> TopTen::scoreRecords(const QString& name, int score, int levelCode,
                                              const QDateTime& now) const {
    ScoreRecord record;
    record.written = toDelphiDateTime(now);
    // Upper-cased before setName cuts the name to 20 bytes.
    record.setName(name.toUpper());
    record.score = score;
    record.levelCode = levelCode;
    const QByteArray bytes = record.encode();
    const QString fileName = QString::fromLatin1(params_.scoreFile);
    std::vector<RecordWrite> writes;
    for (const ScoreLocation& location : locations_) {
        // Folders that are unavailable or only read get no write.
        if (location.folder.isEmpty() || !location.writable) continue;
        QString path = findFileNoCase(location.folder, fileName);
        // A new file's path is the folder text followed directly by the file name, so the folder
        // text needs its trailing separator.
        if (path.isEmpty()) path = location.folder + fileName;
        // The same encoded bytes go to every location, with an empty lock path and each location's
        // own link rule.
        writes.push_back({path, bytes, {}, linksOf(location)});
    }
    return writes;
}

void TopTen::appendScore(const QString& name, int score, int levelCode, const QDateTime& now) {
    for (const RecordWrite& w : scoreRecords(name, score, levelCode, now))
        appendRecord(w.path, w.record, w.lockPath, w.links);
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
        // A level code that this game does not list gives a negative index and an empty Level
        // cell.
        const int level = params_.levelIndex(e.levelCode);
        out.push_back({QString::number(r), e.nameText(), level >= 0 ? levels[level] : QString(),
                       QString::number(e.score)});
    }
    return out;
}

} // namespace mm
