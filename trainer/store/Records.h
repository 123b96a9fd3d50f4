#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace store {

// The records of the trainer's result files, shared byte for byte with the outside games. Each is
// encoded to and decoded from its little-endian layout explicitly; pad bytes are written as zeros and
// ignored when read. Timestamps are days since 1899-12-30 in local time (mm::toDelphiDateTime).

inline constexpr qint64 kNoUser = -1;

// One user of "times_tables.stu". The names are Windows-1252 bytes, at most 40 each.
struct tstudent {
    static constexpr int kSize = 96;
    static constexpr int kNameMax = 40;

    qint64 key = kNoUser;
    QByteArray firstName;
    QByteArray restOfName;

    // First name, or first name + " " + rest of name.
    QString displayName() const;
    QByteArray encode() const;
    static tstudent decode(const char* bytes);
};

// One finished worksheet run or game in "times_tables.pro".
struct tprogress {
    static constexpr int kSize = 56;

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
};

// One answered question in a user's ".tda" file.
struct tanswer {
    static constexpr int kSize = 40;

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
};

// One worksheet question in a user's ".tdw" file.
struct ttableanswer {
    static constexpr int kSize = 40;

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
};

// The user key and timestamp of an encoded tprogress, tanswer or ttableanswer, read in place.
qint64 RecordUserKey(const char* bytes);
double RecordTimestamp(const char* bytes);

} // namespace store
