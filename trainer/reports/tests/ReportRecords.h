#pragma once

#include "common/DelphiDateTime.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <unistd.h>

// Result records written for the report tests: the worksheet's through the store at a chosen time, the
// outside games' byte by byte as docs/outside-games.md lays them out, each appended with one write.
namespace reporttest {

inline QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}

inline double stamp(const QDateTime& t) {
    return mm::toDelphiDateTime(t);
}

inline int dayOf(const QDateTime& t) {
    return int(stamp(t));
}

// The store's appends, stamped with a clock the test sets.
class WorksheetWriter {
public:
    WorksheetWriter()
        : store_(
              storetest::testFolders(), [](int, int) { return 0; }, [this] { return now_; }) {}

    void answer(qint64 user, const QDateTime& when, int table, bool correct, int reactionMs,
                qint64 session = 1, int multiplier = 3) {
        now_ = when;
        store_.AppendTimedAnswer(6, table, multiplier, user, session, correct, reactionMs);
        store_.AppendAnswer(6, table, multiplier, user, session, correct);
    }
    void session(qint64 user, const QDateTime& when, int correct, int wrong, int averageMs,
                 qint64 session = 1) {
        now_ = when;
        store_.AppendSession(6, correct, wrong, user, session, 0, averageMs, 0);
    }

private:
    QDateTime now_;
    store::ResultStore store_;
};

namespace detail {
template <class T> void put(QByteArray& record, int offset, T value) {
    qToLittleEndian(value, record.data() + offset);
}
inline void putDouble(QByteArray& record, int offset, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    put<quint64>(record, offset, bits);
}
} // namespace detail

// One tprogress of an outside game: 56 bytes, pads zero.
inline QByteArray gameSession(qint64 user, double timestamp, int kind, qint64 session, int correct, int wrong,
                              int difficulty, int reactionMs, int score) {
    QByteArray r(56, '\0');
    detail::put<qint64>(r, 0, user);
    detail::putDouble(r, 8, timestamp);
    r[16] = char(kind);
    detail::put<qint64>(r, 24, session);
    detail::put<qint32>(r, 32, correct);
    detail::put<qint32>(r, 36, wrong);
    r[40] = char(difficulty);
    detail::put<qint32>(r, 44, reactionMs);
    detail::put<qint32>(r, 48, score);
    return r;
}

// One tanswer of an outside game: 40 bytes.
inline QByteArray gameAnswer(qint64 user, double timestamp, int kind, qint64 session, int first, int second,
                             bool correct, const std::array<quint8, 5>& further = {}) {
    QByteArray r(40, '\0');
    detail::put<qint64>(r, 0, user);
    detail::putDouble(r, 8, timestamp);
    r[16] = char(kind);
    detail::put<qint64>(r, 24, session);
    r[32] = char(first);
    r[33] = char(second);
    r[34] = correct ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        r[35 + i] = char(further[size_t(i)]);
    return r;
}

// Appends bytes to a file of the data folder with one write to a file opened for appending.
inline bool appendToData(const QString& name, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(storetest::testFolders().WritableDataFolder() + name);
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

inline bool appendGameSession(qint64 user, const QDateTime& when, int kind, qint64 session, int correct,
                              int wrong, int difficulty, int reactionMs, int score) {
    return appendToData(
        QStringLiteral("times_tables.pro"),
        gameSession(user, stamp(when), kind, session, correct, wrong, difficulty, reactionMs, score));
}

inline bool appendGameAnswer(qint64 user, const QDateTime& when, int kind, qint64 session, int first,
                             int second, bool correct, const std::array<quint8, 5>& further = {}) {
    return appendToData(store::userFileName(user, QStringLiteral(".tda")),
                        gameAnswer(user, stamp(when), kind, session, first, second, correct, further));
}

} // namespace reporttest

// Texts in test messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
