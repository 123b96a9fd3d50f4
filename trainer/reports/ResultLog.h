#pragma once

#include "trainer/store/Records.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace reports {

// The name of an activity kind (1..5 the outside games, 6 the worksheet) and of a difficulty (0 none,
// 1 Easy .. 3 Hard) in the current language; empty for any other value.
QString kindName(int kind);
QString difficultyName(int difficulty);

// Whether a session record can be shown: a known kind and difficulty, counts that are not negative
// and a reaction time of -1 (none) or more. Records that fail are damaged and left out of the log.
bool shownInLog(const store::tprogress& session);

// The columns of the result log.
enum LogColumn {
    DateColumn,
    GameColumn,
    DifficultyColumn,
    CorrectColumn,
    OutOfColumn,
    PercentColumn,
    ReactionColumn,
    ScoreColumn,
    LogColumnCount
};

// The text of one column of a session's log line.
QString logField(const store::tprogress& session, int column);
// The whole line, its fields joined by "|".
QString logLine(const store::tprogress& session);

// One outside-game answer: the question as asked ("6 × 7", "42 ÷ 6", "? × 6 = 42"), the whole sum as
// the report shows it ("6 × 7 = 42", "42 ÷ 6 = 7", "7 × 6 = 42") and the number the child gave (0 for
// none).
struct GameQuestion {
    QString asked;
    QString sum;
    int given = 0;
};
GameQuestion gameQuestion(int kind, const store::tanswer& answer);

// The questions of one log entry, as the detail panel lists them: the worksheet's as "1.  7 x 8
// (correct)", an outside game's as the question with its answer, "1.  6 × 7 = 42 ✓", or when it was
// wrong "2.  42 ÷ 6 = 7 ✗ (answered 8)" ("(no answer)" when the time ran out).
struct DetailLine {
    QString text;
    bool correct = false;
};
std::vector<DetailLine> answerDetails(int kind, const std::vector<store::tanswer>& answers);

// The log list: one row per session, its columns as logField gives them. The rows are formatted only
// when shown, so a list of years of sessions fills at once.
class ResultLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSessions(std::vector<store::tprogress> sessions);
    const std::vector<store::tprogress>& sessions() const { return sessions_; }
    // The session of a row; the row must exist.
    const store::tprogress& session(int row) const { return sessions_[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<store::tprogress> sessions_;
};

} // namespace reports
