/*
 * Pins the byte layout of the four record types. Each layout test encodes a record with known
 * fields and compares it with a golden hex string. It then decodes the golden bytes with their pad
 * areas filled with junk and expects the same fields back. The records that are re-encoded must
 * match the golden bytes again, so the junk in the pad bytes is neither read nor written back. The
 * last test covers isReal, which tells a record a writer produced apart from zeroed, torn or
 * out-of-range bytes.
 */
#include "trainer/store/Records.h"

#include <gtest/gtest.h>

using namespace store;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

QByteArray zeros(int n) {
    return QByteArray(n, '\0');
}

// Timestamp 45000.5 (2023-03-15 12:00) and user key -2 in their stored form.
const char* kTime = "0000000010f9e540";
const char* kKey = "feffffffffffffff";

// Fills the given pad bytes with junk, which readers must ignore.
QByteArray withJunk(QByteArray bytes, std::initializer_list<std::pair<int, int>> pads) {
    // Each pair is an offset and a length, and both must stay inside bytes.
    for (const auto& [offset, size] : pads)
        for (int i = 0; i < size; ++i)
            bytes[offset + i] = char(0xAA);
    return bytes;
}

} // namespace

TEST(Records, StudentBytes) {
    const QByteArray golden = hex("0807060504030201"
                                  "04416e6e61") +
                              zeros(36) + hex("05536d697468") + zeros(35) + zeros(6);
    ASSERT_EQ(golden.size(), tstudent::kSize);
    const tstudent anna{0x0102030405060708, "Anna", "Smith"};
    EXPECT_EQ(anna.encode().toHex(), golden.toHex());
    // The junk covers the unused bytes after each name and the last six bytes.
    const tstudent back = tstudent::decode(withJunk(golden, {{13, 36}, {55, 35}, {90, 6}}).constData());
    EXPECT_EQ(back.key, anna.key);
    EXPECT_EQ(back.firstName, "Anna");
    EXPECT_EQ(back.restOfName, "Smith");
    EXPECT_EQ(back.displayName(), "Anna Smith");

    // Names are cut to 40 bytes; a damaged length byte never reads past the field.
    const tstudent longName{1, QByteArray(50, 'x'), ""};
    // Byte 8 is the first name's length byte; a 50-letter name is stored with a length of 40.
    EXPECT_EQ(longName.encode()[8], char(40));
    QByteArray damaged = golden;
    damaged[8] = char(0xFF);
    // A length byte of 0xFF is capped at 40, so decoding stays inside the first-name field.
    EXPECT_EQ(tstudent::decode(damaged.constData()).firstName.size(), 40);
}

TEST(Records, ProgressBytes) {
    const QByteArray golden = hex(kKey) + hex(kTime) +
                              hex("03"
                                  "00000000000000"
                                  "a89f480700000000"
                                  "12000000"
                                  "02000000"
                                  "02"
                                  "000000"
                                  "d2040000"
                                  "f4010000"
                                  "00000000");
    ASSERT_EQ(golden.size(), tprogress::kSize);
    tprogress p;
    p.userKey = -2;
    p.timestamp = 45000.5;
    p.kind = 3;
    p.sessionKey = 122199976;
    p.correct = 18;
    p.wrong = 2;
    p.difficulty = 2;
    p.reactionMs = 1234;
    p.score = 500;
    EXPECT_EQ(p.encode().toHex(), golden.toHex());
    const tprogress back = tprogress::decode(withJunk(golden, {{17, 7}, {41, 3}, {52, 4}}).constData());
    // Re-encoding gives the golden bytes even though decode was given junk in three pad areas.
    EXPECT_EQ(back.encode().toHex(), golden.toHex());
    // All four record types begin with the same key and timestamp bytes, so these two readers work
    // on raw bytes of any type.
    EXPECT_EQ(recordUserKey(golden.constData()), -2);
    EXPECT_EQ(recordTimestamp(golden.constData()), 45000.5);
}

TEST(Records, AnswerBytes) {
    const QByteArray golden = hex(kKey) + hex(kTime) +
                              hex("01"
                                  "00000000000000"
                                  "0700000000000000"
                                  "07"
                                  "08"
                                  "01"
                                  "0102030405");
    ASSERT_EQ(golden.size(), tanswer::kSize);
    tanswer a;
    a.userKey = -2;
    a.timestamp = 45000.5;
    a.kind = 1;
    a.sessionKey = 7;
    a.first = 7;
    a.second = 8;
    a.correct = true;
    a.further = {1, 2, 3, 4, 5};
    EXPECT_EQ(a.encode().toHex(), golden.toHex());
    // Only the seven bytes after kind are padding in this layout.
    EXPECT_EQ(tanswer::decode(withJunk(golden, {{17, 7}}).constData()).encode().toHex(), golden.toHex());
}

TEST(Records, TableAnswerBytes) {
    const QByteArray golden = hex(kKey) + hex(kTime) +
                              hex("06"
                                  "00000000000000"
                                  "0700000000000000"
                                  "0c"
                                  "0b"
                                  "01"
                                  "00"
                                  "d2040000");
    ASSERT_EQ(golden.size(), ttableanswer::kSize);
    ttableanswer t;
    t.userKey = -2;
    t.timestamp = 45000.5;
    t.kind = 6;
    t.sessionKey = 7;
    t.table = 12;
    t.multiplier = 11;
    t.correct = true;
    t.reactionMs = 1234;
    EXPECT_EQ(t.encode().toHex(), golden.toHex());
    // Byte 35 lies between the correct flag and the reaction time, and it is padding too.
    EXPECT_EQ(ttableanswer::decode(withJunk(golden, {{17, 7}, {35, 1}}).constData()).encode().toHex(),
              golden.toHex());
}

TEST(Records, TornAndZeroRecordsAreNotReal) {
    tstudent user{0x0102030405060708, "Anna", "Smith"};
    tprogress session;
    session.userKey = 7;
    session.timestamp = 45000.5;
    session.kind = 2;
    session.sessionKey = 12345;
    session.correct = 9;
    session.wrong = 1;
    session.difficulty = 2;
    session.reactionMs = 1500;
    session.score = 4200;
    tanswer answer;
    answer.userKey = 7;
    answer.timestamp = 45000.5;
    answer.kind = 2;
    answer.sessionKey = 12345;
    answer.first = 6;
    answer.second = 7;
    answer.correct = true;
    answer.further = {1, 2, 3, 4, 5};
    ttableanswer timed;
    timed.userKey = 7;
    timed.timestamp = 45000.5;
    timed.kind = 6;
    timed.sessionKey = 12345;
    timed.table = 6;
    timed.multiplier = 7;
    timed.correct = true;
    timed.reactionMs = 900;

    // A record torn after `whole` bytes and completed with the filler byte is skipped as long as any
    // field a report shows is incomplete; the bytes after `whole` hold only the last names' letters or
    // the outside games' further numbers.
    const struct {
        const char* kind;
        QByteArray bytes;
        bool (*isReal)(const char*);
        int whole;
    } kinds[] = {
        {"tstudent", user.encode(), &tstudent::isReal, 50},
        {"tprogress", session.encode(), &tprogress::isReal, 52},
        {"tanswer", answer.encode(), &tanswer::isReal, 35},
        {"ttableanswer", timed.encode(), &ttableanswer::isReal, 40},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_TRUE(k.isReal(k.bytes.constData()));
        // An all-zero record of any type is rejected.
        EXPECT_FALSE(k.isReal(zeros(int(k.bytes.size())).constData()));
        for (int torn = 0; torn < k.whole; ++torn) {
            // The bytes from torn onwards are filled with 0xFF, as the filler byte, and every such
            // record must be rejected.
            const QByteArray padded = k.bytes.left(torn) + QByteArray(k.bytes.size() - torn, char(0xFF));
            EXPECT_FALSE(k.isReal(padded.constData())) << torn;
        }
    }

    // Values no writer produces.
    const auto changed = [](QByteArray bytes, int offset, const QByteArray& value) {
        bytes.replace(offset, value.size(), value);
        return bytes;
    };
    const QByteArray nan = hex("000000000000f87f");
    // A NaN timestamp at offset 8 is rejected.
    EXPECT_FALSE(tprogress::isReal(changed(session.encode(), 8, nan).constData()));
    // These offsets follow the golden layouts: kind 7 at offset 16 and difficulty 4 at offset 40
    // are rejected in a session record.
    EXPECT_FALSE(tprogress::isReal(changed(session.encode(), 16, hex("07")).constData()));
    EXPECT_FALSE(tprogress::isReal(changed(session.encode(), 40, hex("04")).constData()));
    // A correct byte of 2 in an answer is rejected, and so are table 13 and multiplier 0 in a
    // timed answer.
    EXPECT_FALSE(tanswer::isReal(changed(answer.encode(), 34, hex("02")).constData()));
    EXPECT_FALSE(ttableanswer::isReal(changed(timed.encode(), 32, hex("0d")).constData()));
    EXPECT_FALSE(ttableanswer::isReal(changed(timed.encode(), 33, hex("00")).constData()));
    EXPECT_FALSE(tstudent::isReal(tstudent{kNoUser, "Anna", ""}.encode().constData()));
    EXPECT_FALSE(tstudent::isReal(changed(user.encode(), 8, hex("29")).constData())); // 41 letters
    // The worksheet's own values are real: difficulty 0, score 0, no reaction time for a wrong answer.
    session.kind = 6;
    session.difficulty = 0;
    session.score = 0;
    session.reactionMs = -1;
    timed.correct = false;
    timed.reactionMs = 0;
    // Worksheet sessions, kind 6, pass with difficulty 0, score 0 and reaction time -1, and a
    // wrong timed answer passes with 0 ms.
    EXPECT_TRUE(tprogress::isReal(session.encode().constData()));
    EXPECT_TRUE(ttableanswer::isReal(timed.encode().constData()));
}
