/*
 * Builds a CSV export of the children's results. The session file is read once and its log-shown
 * sessions grouped by child key; then for each child the two answer files are read, every answer
 * and session turned into a Line, the lines sorted by time and formatted in the heading's column
 * order. One Reader serves all files: it applies the optional day range and gathers files read as
 * too large. saveExport writes the document through a temporary file beside the target.
 */
#include "ResultExport.h"

#include "ResultLog.h"
#include "common/CsvText.h"
#include "common/DelphiDateTime.h"
#include "trainer/store/AtomicFile.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/OutsideGames.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <deque>

namespace reports {
namespace {

QString text(const char* source) {
    return QCoreApplication::translate("ResultExport", source);
}

// The column order here must match the order of the fields built in fields.
QStringList heading() {
    return {text(QT_TRANSLATE_NOOP("ResultExport", "Entry")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Date and time")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Child")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Activity")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Level")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Table")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Question")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Answer given")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Right or wrong")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Number right")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Out of")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Reaction time (ms)")),
            text(QT_TRANSLATE_NOOP("ResultExport", "Score"))};
}

// The fields of a line, in the order of the heading.
struct Line {
    double timestamp = 0;
    bool question = true; // a question, else the result of an activity
    int kind = 0;
    int difficulty = -1; // -1 when the activity's result is not there
    QString table;
    QString questionText;
    QString answer;
    int correct = -1; // a question: 1 right, 0 wrong
    QString numberRight;
    QString outOf;
    QString reactionMs;
    QString score;
};

QStringList fields(const Line& line, const QString& child) {
    // The verdict stays empty for result lines, whose correct is -1.
    const QString verdict = line.correct < 0 ? QString()
                            : line.correct   ? text(QT_TRANSLATE_NOOP("ResultExport", "right"))
                                             : text(QT_TRANSLATE_NOOP("ResultExport", "wrong"));
    // Only the free-text columns (child, activity, question) pass through csvText; the others are
    // numbers, dates or fixed words.
    return {line.question ? text(QT_TRANSLATE_NOOP("ResultExport", "Question"))
                          : text(QT_TRANSLATE_NOOP("ResultExport", "Result")),
            mm::fromDelphiDateTime(line.timestamp).toString(Qt::ISODate),
            mm::csvText(child),
            mm::csvText(kindName(line.kind)),
            line.difficulty < 0 ? QString() : difficultyName(line.difficulty),
            line.table,
            mm::csvText(line.questionText),
            line.answer,
            verdict,
            line.numberRight,
            line.outOf,
            line.reactionMs,
            line.score};
}

struct Reader {
    std::optional<DayRange> range;
    QStringList damaged;

    // Without a range every record is kept.
    bool inRange(double timestamp) const { return !range || range->contains(timestamp); }

    // Each record's timestamp is checked before it is decoded, so records outside the range are
    // never decoded.
    template <class Record, class Each> void read(const QString& path, Each&& each) {
        const store::FileRead read =
            store::forEachReal<Record>(path, store::kResultBlock, [&](const char* r) {
                if (inRange(store::recordTimestamp(r))) each(Record::decode(r));
            });
        // Only a TooLarge read is reported as damaged; any other result adds nothing to the list.
        if (read == store::FileRead::TooLarge) damaged.append(path);
    }
};

// The lines of one child: the answers of the answer files, then the results; sorted by date and time.
std::vector<Line> childLines(const QString& dataFolder, qint64 key,
                             const std::vector<store::tprogress>& sessions, Reader& reader) {
    // When several sessions share a key, the first one wins; the pointers are used only while
    // sessions is alive inside this call.
    QHash<qint64, const store::tprogress*> sessionOf;
    for (const store::tprogress& s : sessions)
        if (!sessionOf.contains(s.sessionKey)) sessionOf.insert(s.sessionKey, &s);
    // An answer whose session is not among the child's sessions gets difficulty -1, which leaves
    // the Level column empty.
    const auto difficultyOf = [&](qint64 sessionKey) {
        const store::tprogress* s = sessionOf.value(sessionKey);
        return s ? int(s->difficulty) : -1;
    };

    std::vector<Line> lines;
    // The worksheet writes each question to both answer files: the ".tda" one keeps the factors in the
    // order shown, the ".tdw" one the table and the reaction time.
    QHash<qint64, std::deque<store::tanswer>> shown;
    // The ".tda" file must be read before the ".tdw" one, because the worksheet entries queued
    // here are used by the ".tdw" reader below. Worksheet answers are only queued; answers of
    // other kinds become question lines at once.
    reader.read<store::tanswer>(dataFolder + store::userFileName(key, QStringLiteral(".tda")),
                                [&](const store::tanswer& a) {
                                    if (a.kind == store::kWorksheetKind) {
                                        shown[a.sessionKey].push_back(a);
                                        return;
                                    }
                                    Line line;
                                    line.timestamp = a.timestamp;
                                    line.kind = a.kind;
                                    line.difficulty = difficultyOf(a.sessionKey);
                                    const GameQuestion q = gameQuestion(a.kind, a);
                                    line.questionText = q.asked;
                                    // A given answer of 0 leaves the Answer column empty.
                                    if (q.given != 0) line.answer = QString::number(q.given);
                                    line.correct = a.correct ? 1 : 0;
                                    lines.push_back(line);
                                });
    reader.read<store::ttableanswer>(
        dataFolder + store::userFileName(key, QStringLiteral(".tdw")), [&](const store::ttableanswer& a) {
            Line line;
            line.timestamp = a.timestamp;
            line.kind = a.kind;
            line.difficulty = difficultyOf(a.sessionKey);
            line.table = QString::number(a.table);
            line.questionText = QStringLiteral("%1 x %2").arg(a.multiplier).arg(a.table);
            // Worksheet answers are paired by position within their session key. If the queued
            // entry has the same two factors in either order, its shown order is used: queued 7 x
            // 3 against table 3, multiplier 7 prints "7 x 3". The front is popped even on a
            // mismatch, so the pairing keeps moving.
            std::deque<store::tanswer>& asked = shown[a.sessionKey];
            if (!asked.empty()) {
                const store::tanswer& s = asked.front();
                if (std::minmax(s.first, s.second) == std::minmax(a.table, a.multiplier))
                    line.questionText = QStringLiteral("%1 x %2").arg(s.first).arg(s.second);
                asked.pop_front();
            }
            line.correct = a.correct ? 1 : 0;
            // For a right answer the answer given is the product of the two factors; a wrong one
            // has no answer or reaction time.
            if (a.correct) {
                line.answer = QString::number(int(a.table) * int(a.multiplier));
                line.reactionMs = QString::number(a.reactionMs);
            }
            lines.push_back(line);
        });
    // Each session becomes one result line carrying its totals, appended after all the question
    // lines.
    for (const store::tprogress& s : sessions) {
        Line line;
        line.timestamp = s.timestamp;
        line.question = false;
        line.kind = s.kind;
        line.difficulty = s.difficulty;
        line.numberRight = QString::number(s.correct);
        // The sum is widened to 64 bits so that two large counts cannot overflow.
        line.outOf = QString::number(qint64(s.correct) + s.wrong);
        // A reaction time of -1 leaves the column empty.
        if (s.reactionMs != -1) line.reactionMs = QString::number(s.reactionMs);
        line.score = QString::number(s.score);
        lines.push_back(line);
    }
    // A result is stamped when its activity ends, after its questions.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.timestamp < b.timestamp; });
    return lines;
}

} // namespace

ExportedResults exportResults(const QString& dataFolder, const std::vector<ExportChild>& children,
                              const std::optional<DayRange>& range) {
    // One reader for every file, so the damaged list gathers all files of all children.
    Reader reader{range, {}};
    QHash<qint64, std::vector<store::tprogress>> sessions;
    // Only the listed children's keys are entered, so sessions of any other user are dropped when
    // the file is read.
    for (const ExportChild& child : children)
        sessions.insert(child.key, {});
    reader.read<store::tprogress>(dataFolder + store::kSessionFile, [&](const store::tprogress& s) {
        const auto found = sessions.find(s.userKey);
        if (found != sessions.end() && shownInLog(s)) found->push_back(s);
    });

    // The heading is the first row, followed by each child's lines in the order of children.
    std::vector<QStringList> rows{heading()};
    for (const ExportChild& child : children)
        for (const Line& line : childLines(dataFolder, child.key, sessions.value(child.key), reader))
            rows.push_back(fields(line, child.name));
    return {mm::csvDocument(rows), reader.damaged};
}

ExportedResults exportAllResults(const store::DataFolders& folders) {
    store::ResultStore users(folders);
    users.LoadUsers();
    std::vector<ExportChild> children;
    for (const store::tstudent& u : users.users())
        if (u.key != store::kNoUser) children.push_back({u.key, u.displayName()});
    ExportedResults results = exportResults(folders.DataFolder(), children);
    // A damaged user file is put first in the list, ahead of the files reported while reading.
    if (users.userFileDamaged()) results.damagedFiles.prepend(folders.DataFolder() + store::kUserFile);
    return results;
}

bool saveExport(const QString& path, const QByteArray& csv) {
    const QFileInfo target(path);
    // The temporary sits in the target's folder: "/a/b/out.csv" writes through
    // "/a/b/.out.csv.part".
    const QString temporary =
        target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
    return store::writeFileAtomically(target.absoluteFilePath(), temporary, csv);
}

} // namespace reports
