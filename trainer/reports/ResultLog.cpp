/*
 * Turns session and answer records into the texts the result log shows. These are the names of
 * kinds and difficulties, the text of one column of a session, whole lines joined by "|", and the
 * numbered lines of a session's questions. shownInLog filters out damaged records before they
 * reach the log. ResultLogModel only holds the sessions and asks logField for each cell as a view
 * paints it, so nothing is formatted ahead of time. gameQuestion reads an outside-game answer's
 * further numbers, and answerDetails builds the detail panel's lines on top of it.
 */
#include "ResultLog.h"

#include "ReportDays.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace reports {
namespace {

// Looks the source up in the "ReportTexts" context; each QT_TRANSLATE_NOOP below names the same
// context, so both must stay equal for the translations to be found.
QString text(const char* source) {
    return QCoreApplication::translate("ReportTexts", source);
}

// The kinds that take special cases below; they are the numbers kindName gives the names Workbook,
// Ore-Quest and Sumfire.
constexpr int kWorksheet = 6;
constexpr int kDivisionGame = 2; // Ore-Quest
constexpr int kRocketGame = 4;   // Sumfire

} // namespace

QString kindName(int kind) {
    switch (kind) {
    case 1:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Sky Float"));
    case 2:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Ore-Quest"));
    case 3:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Tangle-Box"));
    case 4:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Sumfire"));
    case 5:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Mouse Trail"));
    case 6:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Workbook"));
    default:
        return {};
    }
}

QString difficultyName(int difficulty) {
    switch (difficulty) {
    case 0:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "N/A"));
    case 1:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Easy"));
    case 2:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Medium"));
    case 3:
        return text(QT_TRANSLATE_NOOP("ReportTexts", "Hard"));
    default:
        return {};
    }
}

// The timestamp must be finite because logField floors it into the day number for the date column;
// the kind range 1..6 is the one kindName names.
bool shownInLog(const store::tprogress& s) {
    return s.kind >= 1 && s.kind <= 6 && s.difficulty <= 3 && s.correct >= 0 && s.wrong >= 0 &&
           s.reactionMs >= -1 && std::isfinite(s.timestamp);
}

QString logField(const store::tprogress& s, int column) {
    // Summed in 64 bits so two large counts cannot overflow; 7 correct and 3 wrong give 10.
    const qint64 outOf = qint64(s.correct) + s.wrong;
    switch (column) {
    case DateColumn:
        // Only the whole part of the timestamp goes to dateText; any fraction is dropped.
        return dateText(int(std::floor(s.timestamp)));
    case GameColumn:
        return kindName(s.kind);
    case DifficultyColumn:
        return difficultyName(s.difficulty);
    case CorrectColumn:
        return QString::number(s.correct);
    case OutOfColumn:
        return QString::number(outOf);
    case PercentColumn:
        // Integer division truncates, so 2 of 3 gives 66; with no answers the result is 0 instead
        // of a division by zero.
        return QString::number(outOf < 1 ? 0 : qint64(s.correct) * 100 / outOf);
    case ReactionColumn:
        // -1 marks a session without a reaction time; 350 is shown as "350 ms".
        return s.reactionMs == -1 ? text(QT_TRANSLATE_NOOP("ReportTexts", "n/a"))
                                  : QString::number(s.reactionMs) + QStringLiteral(" ms");
    case ScoreColumn:
        return QString::number(s.score);
    default:
        return {};
    }
}

// Columns are taken from 0 up to LogColumnCount, so the fields follow the LogColumn order.
QString logLine(const store::tprogress& session) {
    QStringList fields;
    for (int c = 0; c < LogColumnCount; ++c)
        fields.append(logField(session, c));
    return fields.join(u'|');
}

// Ore-Quest keeps the number divided, the divisor and, further, the answer, the number given and the
// form asked (1 a division, 2 a missing factor); Sumfire keeps the number given third among the further
// numbers; the other games keep the two factors and the number given first.
GameQuestion gameQuestion(int kind, const store::tanswer& a) {
    // further[2] is read for every kind, but it is the form only for Ore-Quest; for Sumfire the
    // same slot holds the number given.
    const int form = a.further[2];
    // An Ore-Quest record with answer 0 or an unknown form falls through to the plain product
    // below.
    if (kind == kDivisionGame && a.further[0] != 0 && (form == 1 || form == 2)) {
        const int answer = a.further[0];
        if (form == 1) {
            // Form 1: first 42, second 6 and answer 7 give asked "42 ÷ 6" and sum "42 ÷ 6 = 7".
            const QString asked = QStringLiteral("%1 ÷ %2").arg(a.first).arg(a.second);
            return {asked, asked + QStringLiteral(" = %1").arg(answer), a.further[1]};
        }
        // Form 2 asks for the missing factor: first 42, second 6 and answer 7 give "? × 6 = 42"
        // and "7 × 6 = 42".
        return {QStringLiteral("? × %1 = %2").arg(a.second).arg(a.first),
                QStringLiteral("%1 × %2 = %3").arg(answer).arg(a.second).arg(a.first), a.further[1]};
    }
    const QString asked = QStringLiteral("%1 × %2").arg(a.first).arg(a.second);
    // The product is worked out from the two factors, not read from the record: 6 and 7 give "6 ×
    // 7 = 42".
    return {asked, asked + QStringLiteral(" = %1").arg(int(a.first) * a.second),
            kind == kRocketGame ? a.further[2] : a.further[0]};
}

std::vector<DetailLine> answerDetails(int kind, const std::vector<store::tanswer>& answers) {
    std::vector<DetailLine> lines;
    // n counts every answer from 1, so the numbers follow the answers' order.
    int n = 0;
    for (const store::tanswer& a : answers) {
        ++n;
        QString body;
        // Worksheet lines use a plain "x" and the words correct or wrong; game lines use × and a
        // tick or a cross.
        if (kind == kWorksheet) {
            body = QStringLiteral("%1 x %2 (").arg(a.first).arg(a.second) +
                   (a.correct ? text(QT_TRANSLATE_NOOP("ReportTexts", "correct"))
                              : text(QT_TRANSLATE_NOOP("ReportTexts", "wrong"))) +
                   u')';
        } else {
            // "6 × 7 = 42 ✓", or with a cross and what the child gave.
            const GameQuestion q = gameQuestion(kind, a);
            body = q.sum + (a.correct ? QStringLiteral(" ✓") : QStringLiteral(" ✗ "));
            // A given number of 0 means no answer, so a wrong answer is shown either as "(no
            // answer)" or with the number.
            if (!a.correct)
                body += q.given == 0 ? text(QT_TRANSLATE_NOOP("ReportTexts", "(no answer)"))
                                     : text(QT_TRANSLATE_NOOP("ReportTexts", "(answered %1)")).arg(q.given);
        }
        // Two spaces below 10 and one from 10 on, so "9.  " and "10. " both take four characters
        // before the text.
        const QString gap = n < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
        lines.push_back({QString::number(n) + u'.' + gap + body, a.correct});
    }
    return lines;
}

// Moves the sessions in and resets the whole model, so attached views reread the row count and
// lose their selection.
void ResultLogModel::setSessions(std::vector<store::tprogress> sessions) {
    beginResetModel();
    sessions_ = std::move(sessions);
    endResetModel();
}

int ResultLogModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, and any valid parent gets none.
    return parent.isValid() ? 0 : int(sessions_.size());
}

int ResultLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LogColumnCount;
}

QVariant ResultLogModel::data(const QModelIndex& index, int role) const {
    // Rows past the current sessions give nothing, for example an index kept from before a
    // setSessions call.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The accessible text equals the shown text, so a screen reader reads the cell as it appears.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return logField(session(index.row()), index.column());
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case CorrectColumn:
        case OutOfColumn:
        case PercentColumn:
        case ReactionColumn:
            // Counts, percentage and reaction time are centred, the score is right-aligned, and
            // date, game and difficulty are left-aligned.
            return int(Qt::AlignCenter);
        case ScoreColumn:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

} // namespace reports
