#include "ResultLog.h"

#include "ReportDays.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace reports {
namespace {

QString text(const char* source) {
    return QCoreApplication::translate("ReportTexts", source);
}

constexpr int kMultiplesGame = 4;   // asks for the multiples of a number
constexpr int kFactorPairsGame = 2; // at Easy, asks for a pair of factors

bool listsMultiples(int kind, int difficulty) {
    return kind == kMultiplesGame || (kind == kFactorPairsGame && difficulty == 1);
}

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

bool shownInLog(const store::tprogress& s) {
    return s.kind >= 1 && s.kind <= 6 && s.difficulty <= 3 && s.correct >= 0 && s.wrong >= 0 &&
           s.reactionMs >= -1 && std::isfinite(s.timestamp);
}

QString logField(const store::tprogress& s, int column) {
    const qint64 outOf = qint64(s.correct) + s.wrong;
    switch (column) {
    case DateColumn:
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
        return QString::number(outOf < 1 ? 0 : qint64(s.correct) * 100 / outOf);
    case ReactionColumn:
        return s.reactionMs == -1 ? text(QT_TRANSLATE_NOOP("ReportTexts", "n/a"))
                                  : QString::number(s.reactionMs) + QStringLiteral(" ms");
    case ScoreColumn:
        return QString::number(s.score);
    default:
        return {};
    }
}

QString logLine(const store::tprogress& session) {
    QStringList fields;
    for (int c = 0; c < LogColumnCount; ++c)
        fields.append(logField(session, c));
    return fields.join(u'|');
}

QString questionText(int kind, int difficulty, const store::tanswer& a) {
    if (kind == kMultiplesGame) {
        QStringList numbers;
        for (quint8 f : a.further) {
            if (f == 0) break;
            numbers.append(QString::number(f));
        }
        return numbers.join(u',');
    }
    if (listsMultiples(kind, difficulty)) return QStringLiteral("%1,%2").arg(a.first).arg(a.second);
    return QStringLiteral("%1 x %2").arg(a.first).arg(a.second);
}

AnswerDetails answerDetails(int kind, int difficulty, const std::vector<store::tanswer>& answers) {
    AnswerDetails details;
    if (answers.empty()) return details;
    const bool multiples = listsMultiples(kind, difficulty);
    if (multiples) details.heading = text(QT_TRANSLATE_NOOP("ReportTexts", "Multiples: "));
    int n = 0;
    for (const store::tanswer& a : answers) {
        ++n;
        const QString body = questionText(kind, difficulty, a);
        const QString verdict = a.correct ? text(QT_TRANSLATE_NOOP("ReportTexts", "correct"))
                                          : text(QT_TRANSLATE_NOOP("ReportTexts", "wrong"));
        const QString gap = n < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
        details.lines.push_back(
            {QString::number(n) + u'.' + gap + body + QStringLiteral(" (") + verdict + u')', a.correct});
    }
    return details;
}

void ResultLogModel::setSessions(std::vector<store::tprogress> sessions) {
    beginResetModel();
    sessions_ = std::move(sessions);
    endResetModel();
}

int ResultLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(sessions_.size());
}

int ResultLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LogColumnCount;
}

QVariant ResultLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return logField(session(index.row()), index.column());
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case CorrectColumn:
        case OutOfColumn:
        case PercentColumn:
        case ReactionColumn:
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
