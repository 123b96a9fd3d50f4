/*
 * Tests the query side of ResultStore against record files written by hand into the shared data
 * folder. The helpers build tprogress, ttableanswer and tanswer records that set only the fields
 * the queries look at. writeRecords encodes them back to back and may add a trailing fragment
 * shorter than a record. Each test writes its files first, then constructs a store over the test
 * folders and checks what one query leaves in sessions(), dayFlags(), tableTally(), tableHistory()
 * or sessionAnswers(). Each later query is expected to replace the earlier result, not add to it.
 */
#include "StoreTestSupport.h"
#include "common/DelphiDateTime.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <limits>

using namespace store;
using storetest::at;

namespace {

// The timed and answer helpers always use kAnna, so kBen owns session records only and never has a
// ".tdw" or ".tda" file. That is why kBen's queries on those files return false.
constexpr qint64 kAnna = 0x1234;
constexpr qint64 kBen = 0x5678;

QString data(const QString& name) {
    return mmtest::sharedDir() + "/TABLESDATA/" + name;
}

// Turns a date into the day-number form that records store as their timestamp; the day-flag test
// writes such numbers directly instead.
double stamp(const QDateTime& t) {
    return mm::toDelphiDateTime(t);
}

// Sets kind 6 and leaves every other counter at its default, because the session queries select on
// user and time only.
tprogress session(qint64 user, double time, qint64 sessionKey) {
    tprogress p;
    p.userKey = user;
    p.timestamp = time;
    p.kind = 6;
    p.sessionKey = sessionKey;
    return p;
}

// Only the time, table, correctness and reaction time vary between calls; the user is always kAnna
// and the multiplier always 3.
ttableanswer timed(double time, int table, bool correct, int reactionMs = 1000) {
    ttableanswer t;
    t.userKey = kAnna;
    t.timestamp = time;
    t.kind = 6;
    t.table = quint8(table);
    t.multiplier = 3;
    t.correct = correct;
    t.reactionMs = reactionMs;
    return t;
}

// The first field carries no meaning here except as a tag, so a test can tell from it which
// records a query kept.
tanswer answer(double time, int kind, qint64 sessionKey, int first) {
    tanswer a;
    a.userKey = kAnna;
    a.timestamp = time;
    a.kind = quint8(kind);
    a.sessionKey = sessionKey;
    a.first = quint8(first);
    return a;
}

// The optional tail stands for a record torn at the end of the file, and every expectation counts
// whole records only. Because ASSERT_TRUE sits in a void helper, a failed write ends only the
// helper, not the calling test.
template <class Record>
void writeRecords(const QString& name, const std::vector<Record>& records, const QByteArray& tail = {}) {
    QByteArray bytes;
    for (const Record& r : records)
        bytes += r.encode();
    ASSERT_TRUE(mmtest::writeFile(data(name), bytes + tail));
}

// Keeps the store's order, so the tests check the order of the loaded sessions as well as which
// ones were loaded.
std::vector<qint64> sessionKeys(const ResultStore& store) {
    std::vector<qint64> keys;
    for (const tprogress& p : store.sessions())
        keys.push_back(p.sessionKey);
    return keys;
}

} // namespace

TEST(Queries, LoadSessionsTakesTheUsersRecordsInRangeInFileOrder) {
    const QDateTime noon = at(2023, 3, 15);
    writeRecords<tprogress>("times_tables.pro",
                            {session(kAnna, stamp(noon), 1), session(kBen, stamp(noon), 2),
                             session(kAnna, stamp(noon.addMSecs(1)), 3),
                             session(kAnna, stamp(noon.addDays(-1)), 4),
                             session(kAnna, stamp(noon.addMSecs(-1)), 5), session(kAnna, stamp(noon), 6)},
                            "partial record");
    ResultStore store{storetest::testFolders()};
    store.LoadSessions(kAnna, noon, noon); // from = to: only that very instant
    // Keys 3 and 5 lie one millisecond after and before noon and are dropped, so both bounds are
    // inclusive at millisecond resolution. Key 2 is dropped because it belongs to kBen.
    EXPECT_EQ(sessionKeys(store), (std::vector<qint64>{1, 6}));
    store.LoadSessions(kAnna, at(2023, 3, 15, 0), at(2023, 3, 15, 23, 59, 59, 999));
    // Key 4 is on the day before and is dropped. Key 5 is earlier than key 3 in time but comes
    // after it, because the results follow file order, not time order.
    EXPECT_EQ(sessionKeys(store), (std::vector<qint64>{1, 3, 5, 6}));
    store.LoadSessions(kBen, at(2023, 3, 1), at(2023, 4, 1));
    EXPECT_EQ(sessionKeys(store), (std::vector<qint64>{2}));
    store.LoadSessions(0x999, at(2023, 3, 1), at(2023, 4, 1));
    // An unknown user empties the list; the previous result is not kept.
    EXPECT_TRUE(store.sessions().empty());
}

TEST(Queries, DayFlagsMarkTheDaysOfTheUsersRecords) {
    writeRecords<tprogress>("times_tables.pro",
                            {session(kAnna, 45000.999, 1), session(kBen, 45002.5, 2), session(kAnna, 1.0, 3),
                             session(kAnna, 0.5, 4), session(kAnna, 99999.9, 5), session(kAnna, 100000.0, 6),
                             session(kAnna, -3.0, 7),
                             session(kAnna, std::numeric_limits<double>::quiet_NaN(), 8)});
    writeRecords<ttableanswer>(userFileName(kAnna, ".tdw"), {timed(45010.2, 3, true)});
    ResultStore store{storetest::testFolders()};
    const auto setDays = [&] {
        std::vector<int> days;
        // Flag i is reported as day i + 1, so index 0 stands for day 1.
        for (size_t i = 0; i < store.dayFlags().size(); ++i)
            if (store.dayFlags()[i]) days.push_back(int(i) + 1);
        return days;
    };
    store.MarkSessionDays(kAnna);
    // The fractional part is dropped, so 45000.999 marks day 45000. Times 0.5, 100000.0, -3.0 and
    // NaN mark nothing, so only days 1 to 99999 can be flagged. Key 2 belongs to kBen and is
    // ignored.
    EXPECT_EQ(setDays(), (std::vector<int>{1, 45000, 99999}));
    store.MarkWorksheetDays(kAnna); // clears the flags of the earlier query
    EXPECT_EQ(setDays(), (std::vector<int>{45010}));
    store.MarkWorksheetDays(kBen);
    // kBen has no ".tdw" file, so no flag is left set.
    EXPECT_EQ(setDays(), std::vector<int>{});
}

TEST(Queries, CountTableAnswersTalliesEachTableInRange) {
    const double day = stamp(at(2023, 3, 15, 0));
    writeRecords<tprogress>("times_tables.pro", {session(kAnna, day + 0.5, 1)});
    writeRecords<ttableanswer>(userFileName(kAnna, ".tdw"),
                               {timed(day + 0.1, 7, true), timed(day + 0.2, 7, false),
                                timed(day + 0.3, 7, true), timed(day + 0.4, 12, false),
                                timed(day + 1.5, 7, true), timed(day + 0.5, 0, true),
                                timed(day + 0.5, 13, true), timed(day + 0.6, 1, true)},
                               "tail");
    ResultStore store{storetest::testFolders()};
    // The eight records give a total of 5. Table 7 has two correct and one wrong, because the
    // record at day + 1.5 falls on the next day. Table 12 has one wrong and table 1 has one
    // correct. Tables 0 and 13 are skipped as out of range.
    ASSERT_TRUE(store.CountTableAnswers(kAnna, at(2023, 3, 15, 0), at(2023, 3, 15, 23, 59, 59, 999)));
    const auto& tally = store.tableTally();
    // The tally is indexed by table minus one, so tally[6] is table 7 and tally[0] is table 1.
    EXPECT_EQ(tally[6].correct, 2);
    EXPECT_EQ(tally[6].wrong, 1);
    EXPECT_EQ(tally[11].wrong, 1);
    EXPECT_EQ(tally[0].correct, 1);
    int all = 0;
    for (const auto& t : tally)
        all += t.correct + t.wrong;
    EXPECT_EQ(all, 5);
    EXPECT_EQ(sessionKeys(store), std::vector<qint64>{1}); // the sessions come along

    // Without a ".tdw" file: false, every count 0, the sessions still loaded.
    EXPECT_FALSE(store.CountTableAnswers(kBen, at(2023, 3, 15, 0), at(2023, 3, 16, 0)));
    // The failed call still clears every count left over from kAnna's query.
    for (const auto& t : store.tableTally())
        EXPECT_EQ(t.correct + t.wrong, 0);
    // Empty because the session file holds only kAnna's record.
    EXPECT_TRUE(store.sessions().empty());
}

TEST(Queries, LoadTableHistoryKeepsOneTableInRange) {
    const double day = stamp(at(2023, 3, 15, 0));
    writeRecords<ttableanswer>(userFileName(kAnna, ".tdw"),
                               {timed(day + 0.1, 7, true, 1500), timed(day + 0.2, 8, true),
                                timed(day + 0.3, 7, false, 0), timed(day - 0.1, 7, true)});
    ResultStore store{storetest::testFolders()};
    // The table-8 record and the table-7 record at day - 0.1 are dropped; the two that remain keep
    // their file order.
    ASSERT_TRUE(store.LoadTableHistory(7, kAnna, at(2023, 3, 15, 0), at(2023, 3, 16, 0)));
    ASSERT_EQ(store.tableHistory().size(), 2u);
    EXPECT_EQ(store.tableHistory()[0].reactionMs, 1500);
    EXPECT_TRUE(store.tableHistory()[0].correct);
    EXPECT_FALSE(store.tableHistory()[1].correct);
    EXPECT_FALSE(store.LoadTableHistory(7, kBen, at(2023, 3, 15, 0), at(2023, 3, 16, 0)));
    // A failed load also clears the history left from the previous call.
    EXPECT_TRUE(store.tableHistory().empty());
}

TEST(Queries, LoadSessionAnswersKeepsTheSessionsAnswersOfThatCalendarDay) {
    const QDateTime lastMs = at(2023, 3, 15, 23, 59, 59, 999);
    writeRecords<tanswer>(userFileName(kAnna, ".tda"),
                          {answer(stamp(at(2023, 3, 15, 0)), 1, 42, 1), answer(stamp(lastMs), 1, 42, 2),
                           answer(stamp(at(2023, 3, 16, 0)), 1, 42, 3),
                           answer(stamp(at(2023, 3, 15, 8)), 2, 42, 4),
                           answer(stamp(at(2023, 3, 15, 9)), 1, 43, 5)});
    ResultStore store{storetest::testFolders()};
    // The 17:00 time only picks the calendar day. Answers from midnight up to the last millisecond
    // of that day are kept, and the one at the next midnight is dropped. The kind-2 answer and the
    // session-43 answer are dropped as well.
    ASSERT_TRUE(store.LoadSessionAnswers(1, kAnna, at(2023, 3, 15, 17), 42));
    std::vector<int> firsts;
    for (const tanswer& a : store.sessionAnswers())
        firsts.push_back(a.first);
    EXPECT_EQ(firsts, (std::vector<int>{1, 2}));
    EXPECT_FALSE(store.LoadSessionAnswers(1, kBen, lastMs, 42));
    EXPECT_TRUE(store.sessionAnswers().empty());
}

TEST(Queries, DamagedFilesNeverBreakTheQueries) {
    QRandomGenerator random(42);
    for (const QString& name : {QStringLiteral("times_tables.pro"), userFileName(kAnna, ".tdw"),
                                userFileName(kAnna, ".tda"), QStringLiteral("times_tables.stu")}) {
        // The seeded generator gives the same noise on every run, so a failure can be repeated.
        QByteArray noise(40 * 1001 + 13, '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        ASSERT_TRUE(mmtest::writeFile(data(name), noise));
    }
    ResultStore store{storetest::testFolders()};
    const QDateTime from = at(1899, 12, 30, 0), to = at(2200, 1, 1);
    store.LoadSessions(kAnna, from, to);
    store.MarkSessionDays(kAnna);
    store.MarkWorksheetDays(kAnna);
    // The test expects true because each file exists, even though its contents are random.
    EXPECT_TRUE(store.CountTableAnswers(kAnna, from, to));
    EXPECT_TRUE(store.LoadTableHistory(5, kAnna, from, to));
    EXPECT_TRUE(store.LoadSessionAnswers(1, kAnna, from, 0));
    // Random records that cannot be users are skipped.
    const int users = store.LoadUsers();
    // Fewer users than whole tstudent records fit in the file, so at least one noise record must
    // have been rejected.
    EXPECT_LT(users, (40 * 1001 + 13) / tstudent::kSize);
    for (int i = 0; i < users; ++i)
        EXPECT_TRUE(store.users()[size_t(i)].firstName.size() >= 1 &&
                    store.users()[size_t(i)].key != kNoUser);
    EXPECT_EQ(store.FindUserKey("nobody"), kNoUser);
}
