#pragma once

#include "common/DelphiDateTime.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstring>

namespace store {

// The records of the trainer's result files, shared byte for byte with the outside games. Each is
// encoded to and decoded from its little-endian layout explicitly; pad bytes are written as zeros and
// ignored when read. Timestamps are days since 1899-12-30 in local time (mm::toDelphiDateTime).
// isReal(bytes) tells whether encoded bytes can be a record that a writer made; readers skip the others
// (zero-filled blocks after a crash, a torn record completed with mm::kFillerByte, garbage).

inline constexpr qint64 kNoUser = -1;

namespace detail {

template <class T> T get(const char* in, int offset) {
    return qFromLittleEndian<T>(in + offset);
}

inline double getDouble(const char* in, int offset) {
    const quint64 bits = get<quint64>(in, offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline quint8 byteAt(const char* in, int offset) {
    return quint8(in[offset]);
}

// The activity kinds: 1..5 the outside games, 6 the worksheet.
inline bool isKind(quint8 kind) {
    return kind >= 1 && kind <= 6;
}

} // namespace detail

// One user of "times_tables.stu". The names are Windows-1252 bytes, at most 40 each.
// The most records a real file of each kind can hold; a larger file is damaged and is not read. The
// data folder of a school: up to 4 classes of 40 children, each doing up to 10 activities a day on
// 200 school days for 10 years, an activity being one session record and up to 20 answers.
// - users: kMaxUserRecords (ResultStore), far above the 160 children;
// - sessions (shared by everyone): 160 x 10 x 200 x 10 = 3,200,000, capped at 4,000,000 (224 MB);
// - answers and timed answers (one file per child): 10 x 20 x 200 x 10 = 400,000, capped at
//   500,000 (20 MB).
inline constexpr qint64 kMaxSessionRecords = 4000000;
inline constexpr qint64 kMaxAnswerRecords = 500000;

struct tstudent {
    static constexpr int kSize = 96;
    static constexpr qint64 kMaxRecords = 100000;
    static constexpr int kNameMax = 40;

    qint64 key = kNoUser;
    QByteArray firstName;
    QByteArray restOfName;

    // First name, or first name + " " + rest of name.
    QString displayName() const;
    QByteArray encode() const;
    static tstudent decode(const char* bytes);
    // A key other than -1, a first name of 1..40 bytes and a rest of name of at most 40.
    static bool isReal(const char* bytes);
};

// One finished worksheet run or game in "times_tables.pro".
struct tprogress {
    static constexpr int kSize = 56;
    static constexpr qint64 kMaxRecords = kMaxSessionRecords;

    qint64 userKey = kNoUser;
    double timestamp = 0;
    quint8 kind = 0;
    qint64 sessionKey = 0;
    qint32 correct = 0;
    qint32 wrong = 0;
    quint8 difficulty = 0; // 0 the worksheet, 1 Easy, 2 Medium, 3 Hard
    qint32 reactionMs = -1;
    qint32 score = 0;

    QByteArray encode() const;
    static tprogress decode(const char* bytes);
    // A date, an activity kind 1..6, a difficulty 0..3, counts and a score that are not negative and a
    // reaction time of -1 (none) or more.
    static bool isReal(const char* bytes);
};

// One answered question in a user's ".tda" file.
struct tanswer {
    static constexpr int kSize = 40;
    static constexpr qint64 kMaxRecords = kMaxAnswerRecords;

    qint64 userKey = kNoUser;
    double timestamp = 0;
    quint8 kind = 0;
    qint64 sessionKey = 0;
    quint8 first = 0;
    quint8 second = 0;
    bool correct = false;
    std::array<quint8, 5> further{}; // further numbers of the outside games, 0 for none

    QByteArray encode() const;
    static tanswer decode(const char* bytes);
    // A date, an activity kind 1..6 and a correct flag of 0 or 1.
    static bool isReal(const char* bytes);
};

// One worksheet question in a user's ".tdw" file.
struct ttableanswer {
    static constexpr int kSize = 40;
    static constexpr qint64 kMaxRecords = kMaxAnswerRecords;

    qint64 userKey = kNoUser;
    double timestamp = 0;
    quint8 kind = 0;
    qint64 sessionKey = 0;
    quint8 table = 0;
    quint8 multiplier = 0;
    bool correct = false;
    qint32 reactionMs = 0;

    QByteArray encode() const;
    static ttableanswer decode(const char* bytes);
    // A date, an activity kind 1..6, table and multiplier 1..12, a correct flag of 0 or 1 and a
    // reaction time that is not negative.
    static bool isReal(const char* bytes);
};

// The user key and timestamp of an encoded tprogress, tanswer or ttableanswer, read in place.
inline qint64 recordUserKey(const char* bytes) {
    return detail::get<qint64>(bytes, 0);
}

inline double recordTimestamp(const char* bytes) {
    return detail::getDouble(bytes, 8);
}

// The decoders are inline so that the queries' loops read only the fields they use.

inline tprogress tprogress::decode(const char* in) {
    using namespace detail;
    tprogress r;
    r.userKey = get<qint64>(in, 0);
    r.timestamp = getDouble(in, 8);
    r.kind = byteAt(in, 16);
    r.sessionKey = get<qint64>(in, 24);
    r.correct = get<qint32>(in, 32);
    r.wrong = get<qint32>(in, 36);
    r.difficulty = byteAt(in, 40);
    r.reactionMs = get<qint32>(in, 44);
    r.score = get<qint32>(in, 48);
    return r;
}

inline tanswer tanswer::decode(const char* in) {
    using namespace detail;
    tanswer r;
    r.userKey = get<qint64>(in, 0);
    r.timestamp = getDouble(in, 8);
    r.kind = byteAt(in, 16);
    r.sessionKey = get<qint64>(in, 24);
    r.first = byteAt(in, 32);
    r.second = byteAt(in, 33);
    r.correct = byteAt(in, 34) != 0;
    for (int i = 0; i < 5; ++i)
        r.further[size_t(i)] = byteAt(in, 35 + i);
    return r;
}

inline ttableanswer ttableanswer::decode(const char* in) {
    using namespace detail;
    ttableanswer r;
    r.userKey = get<qint64>(in, 0);
    r.timestamp = getDouble(in, 8);
    r.kind = byteAt(in, 16);
    r.sessionKey = get<qint64>(in, 24);
    r.table = byteAt(in, 32);
    r.multiplier = byteAt(in, 33);
    r.correct = byteAt(in, 34) != 0;
    r.reactionMs = get<qint32>(in, 36);
    return r;
}

inline bool tstudent::isReal(const char* in) {
    using namespace detail;
    const quint8 first = byteAt(in, 8);
    return get<qint64>(in, 0) != kNoUser && first >= 1 && first <= kNameMax && byteAt(in, 49) <= kNameMax;
}

inline bool tprogress::isReal(const char* in) {
    using namespace detail;
    return mm::isRecordDate(getDouble(in, 8)) && isKind(byteAt(in, 16)) && byteAt(in, 40) <= 3 &&
           get<qint32>(in, 32) >= 0 && get<qint32>(in, 36) >= 0 && get<qint32>(in, 44) >= -1 &&
           get<qint32>(in, 48) >= 0;
}

inline bool tanswer::isReal(const char* in) {
    using namespace detail;
    return mm::isRecordDate(getDouble(in, 8)) && isKind(byteAt(in, 16)) && byteAt(in, 34) <= 1;
}

inline bool ttableanswer::isReal(const char* in) {
    using namespace detail;
    const auto factor = [](quint8 f) { return f >= 1 && f <= 12; };
    return mm::isRecordDate(getDouble(in, 8)) && isKind(byteAt(in, 16)) && factor(byteAt(in, 32)) &&
           factor(byteAt(in, 33)) && byteAt(in, 34) <= 1 && get<qint32>(in, 36) >= 0;
}

} // namespace store
