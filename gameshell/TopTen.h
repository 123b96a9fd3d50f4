#pragma once

#include "GameParams.h"
#include "ScoreRecord.h"
#include "common/PendingRecords.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace mm {

// A folder that may hold the score file; noFollow opens files there without following symbolic links;
// a location that is not writable is only read.
struct ScoreLocation {
    QString folder;
    bool noFollow = true;
    bool writable = true;
};

// The score locations in the order they are tried: the program folder, the shared data folder and the
// per-user temporary folder (the shared folder first, so every account sees one table and a temporary
// folder emptied at boot hides nothing). A folder that cannot be had stays empty and yields nothing.
// An installed program folder (mm::isInstalledProgramFolder) is only read: new results go to the others.
std::vector<ScoreLocation> scoreLocations();

// The ten best results of a game, read again from the score file whenever it is consulted. The file is
// a bare sequence of ScoreRecords; new results are appended at its end in every location, under an
// advisory lock on the file (mm::appendRecord), so several games saving at once lose nothing. Only
// regular files are read or written.
class TopTen {
public:
    static constexpr int kRanks = 10;
    static constexpr int kMaxRecords = 1000;

    TopTen(const GameParams& params, std::vector<ScoreLocation> locations);

    // Replaces the table with the best records of the first location whose file holds any real record
    // (ScoreRecord::isReal) among its first kMaxRecords records.
    void load();
    // 1 when score would take rank 1, 2 when it enters below it, 0 when it does not enter.
    int rankOfScore(int score) const;
    // One record (name in capitals, cut to 20) for the score file at every location, to append now
    // (appendScore) or through an mm::RetryingAppender.
    std::vector<RecordWrite> scoreRecords(const QString& name, int score, int levelCode,
                                          const QDateTime& now) const;
    // Appends the records of scoreRecords; a location that fails or whose lock stays busy is skipped.
    void appendScore(const QString& name, int score, int levelCode, const QDateTime& now);

    const GameParams& params() const { return params_; }
    void setLocations(std::vector<ScoreLocation> locations) { locations_ = std::move(locations); }
    // Entry of rank 1..10; a free entry has the empty score and no name.
    const ScoreRecord& entry(int rank) const { return table_[size_t(rank - 1)]; }
    bool occupied(int rank) const;
    int count() const;

    // The grid's heading row and the rows of the occupied entries (rank, name, level name, score).
    QStringList headings() const;
    std::vector<QStringList> rows() const;

private:
    std::vector<ScoreRecord> readLocation(const ScoreLocation& location) const;
    void sortExchange(std::vector<ScoreRecord>& records) const;

    const GameParams& params_;
    std::vector<ScoreLocation> locations_;
    std::array<ScoreRecord, kRanks> table_{};
};

} // namespace mm
