/*
 * Checks the report's model pieces outside any window: day numbers and their texts, chart axes,
 * table percentages, the reading of one child's record files, the queries that filter those
 * records by a range of days, the result log with its detail lines, the print layout and the
 * thinning of chart points. Each test writes records with the ReportRecords helpers into the test
 * data folder and then reads them with readChildResults. A ReportQueries built from that read
 * answers every question for a DayRange made by orderedDays. The Afrikaans guard switches the
 * texts for the rest of a scope.
 */
#include "ReportRecords.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/reports/ChartAxes.h"
#include "trainer/reports/LogPrintLayout.h"
#include "trainer/reports/PointReduction.h"
#include "trainer/reports/ReportDays.h"
#include "trainer/reports/ReportQueries.h"
#include "trainer/reports/ResultLog.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <gtest/gtest.h>
#include <limits>

using namespace reports;
using namespace reporttest;

namespace {

// Two user keys whose records share files; Ben's records are written only to prove that they never
// appear in Anna's results.
constexpr qint64 kAnna = 0x1234;
constexpr qint64 kBen = 0x5678;

// Sets Afrikaans on construction and English on destruction, so every text produced after its
// declaration is Afrikaans until the scope ends, even when an ASSERT returns early.
class Afrikaans {
public:
    Afrikaans() { EXPECT_TRUE(language::setTrainerLanguage(u'A')); }
    ~Afrikaans() { language::setTrainerLanguage(u'E'); }
};

// Turns times into their day numbers in the given order, for comparing with the sorted day lists
// the queries return.
std::vector<int> days(std::initializer_list<QDateTime> times) {
    std::vector<int> d;
    for (const QDateTime& t : times)
        d.push_back(dayOf(t));
    return d;
}

} // namespace

TEST(ReportDays, ListedDaysAndTheirTexts) {
    // Flag i-1 stands for day i, so the vector covers days 1 to 100000.
    std::vector<quint8> flags(100000, 0);
    const int march5 = dayOf(at(2009, 3, 5));
    flags[size_t(march5 - 1)] = 1;
    flags[0] = 1;     // day 1, 1899-12-31
    flags[99999] = 1; // day 100000 is never listed
    // Only set flags come back, as ascending day numbers; day 100000 is dropped even though its
    // flag is set.
    EXPECT_EQ(listedDays(flags), (std::vector<int>{1, march5}));
    EXPECT_EQ(dateOfDay(1), QDate(1899, 12, 31));

    EXPECT_EQ(dateText(march5), "March 5, 2009");
    // The later day is given first and orderedDays still puts March 5 first; March 5 plus 30 days
    // is April 4.
    EXPECT_EQ(shortRangeText(orderedDays(march5 + 30, march5)), "3/5 - 4/4");
    // From here to the end of the test, dates are written in Afrikaans.
    Afrikaans af;
    EXPECT_EQ(dateText(march5), "5 Maart 2009");
    EXPECT_EQ(dateText(dayOf(at(2024, 12, 25))), "25 Desember 2024");
}

TEST(ReportDays, RangeCoversWholeDaysFromLocalMidnight) {
    // The days are given last first; the range still runs from local midnight of May 1 to the last
    // millisecond of May 3, which makes 3 days.
    const DayRange range = orderedDays(dayOf(at(2024, 5, 3)), dayOf(at(2024, 5, 1)));
    EXPECT_EQ(range.days(), 3);
    EXPECT_EQ(range.start(), at(2024, 5, 1, 0, 0));
    EXPECT_EQ(range.end(), at(2024, 5, 3, 23, 59, 59, 999));
    struct Case {
        QDateTime when;
        int index;
    };
    // indexOf gives the 0-based day within the range, or -1 outside it: one millisecond before May
    // 1 is -1, and 23:59:59.500 on May 3 is still day 2.
    for (const Case& c : {Case{at(2024, 4, 30, 23, 59, 59, 999), -1}, Case{at(2024, 5, 1, 0, 0), 0},
                          Case{at(2024, 5, 2, 13, 0), 1}, Case{at(2024, 5, 3, 23, 59, 59, 500), 2},
                          Case{at(2024, 5, 4, 0, 0), -1}})
        EXPECT_EQ(range.indexOf(stamp(c.when)), c.index) << c.when.toString().toStdString();
    // NaN and 1e300 are not day numbers at all; both must give -1 rather than an index.
    EXPECT_EQ(range.indexOf(std::numeric_limits<double>::quiet_NaN()), -1);
    EXPECT_EQ(range.indexOf(1e300), -1);
}

TEST(ChartAxes, DateTicksFallOnMidnightsAndCoverTheLastDay) {
    const int dec8 = dayOf(at(2026, 12, 8));
    const struct {
        const char* what;
        DayRange range;
        int maxIntervals;
        int step;
        int intervals;
        QString firstLabel, lastLabel;
    } cases[] = {
        {"1 day", {dec8, dec8}, 8, 1, 1, "12/08", "12/09"},
        {"6 days, a tick a day", {dec8, dec8 + 5}, 8, 1, 6, "12/08", "12/14"},
        {"6 days in little room", {dec8, dec8 + 5}, 4, 2, 3, "12/08", "12/14"},
        {"40 days, weekly", {dec8 - 39, dec8}, 8, 7, 6, "10/30", "12/11"},
        {"10 years", {dec8 - 3652, dec8}, 3, 1218, 3, "12/08/2016", "12/10/2026"},
    };
    // Worked case "40 days, weekly": with at most 8 intervals, a step of 7 needs 6 intervals,
    // which make 42 days from October 30, so the last tick is December 11.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DayAxis axis = dayAxis(c.range, c.maxIntervals);
        EXPECT_EQ(axis.first, c.range.first);
        EXPECT_EQ(axis.step, c.step);
        EXPECT_EQ(axis.intervals, c.intervals);
        EXPECT_LE(axis.intervals, c.maxIntervals);
        // The last day ends on or before the last tick, less than a step before it.
        EXPECT_GE(axis.end(), c.range.last + 1);
        // For the ten-year case, 3653 days at a step of 1218 over 3 intervals end 3654 days on,
        // one day past the range and less than a step.
        EXPECT_LT(axis.end() - (c.range.last + 1), axis.step);
        const std::vector<int> ticks = axis.tickDays();
        ASSERT_EQ(ticks.size(), size_t(c.intervals + 1));
        // Labels carry the year only in the ten-year case; the shorter ranges show month and day.
        EXPECT_EQ(axis.label(ticks.front()), c.firstLabel);
        EXPECT_EQ(axis.label(ticks.back()), c.lastLabel);
    }
}

// Each case gives a highest value and the round maximum and step expected for it; 0 gives the
// default scale of 100 by 20.
TEST(ChartAxes, FittedValueAxisIsRoundAndTheSameForTheSameValues) {
    const struct {
        double highest, maximum, step;
    } cases[] = {
        {0, 100, 20},       {2000, 2500, 500}, {2727, 3000, 1000},
        {3600, 4000, 1000}, {95, 150, 50},     {0.5, 0.6, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        const ValueAxis axis = fittedValueAxis(c.highest);
        EXPECT_DOUBLE_EQ(axis.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
        // The maximum leaves at least 10 % headroom: 95 needs 104.5, which becomes 150 in steps of
        // 50, and 2727 needs 2999.7, which becomes 3000.
        EXPECT_GE(axis.maximum, c.highest * 1.1 - 1e-9);
    }
}

// The percentage is truncated and the bar is 1.5 times it: 2 of 3 gives 66 %, and 66 × 1.5 gives
// 99; 29 % gives 43.5, which becomes 43.
TEST(TablesSummary, PercentLabelAndBarPerTable) {
    struct Case {
        int correct, wrong;
        const char* label;
        int bar;
    };
    // No answers at all shows "---" with no bar, which sets it apart from 0 % when every answer is
    // wrong.
    for (const Case& c : {Case{0, 0, "---", 0}, Case{2, 1, "66%", 99}, Case{1, 0, "100%", 150},
                          Case{29, 71, "29%", 43}, Case{0, 5, "0%", 0}}) {
        const TableStats s{c.correct, c.wrong};
        EXPECT_EQ(s.percentText(), c.label) << c.correct << "/" << c.wrong;
        EXPECT_EQ(s.barHeight(), c.bar) << c.correct << "/" << c.wrong;
    }
}

// Anna has one worksheet answer for table 7, a session (77) and a game answer; Ben's worksheet
// answer and his session 70 sit in the same files but must be left out.
TEST(ChildResults, OneReadHoldsTheChildsRecordsOfEveryFileAndCanBeStopped) {
    WorksheetWriter w;
    w.answer(kAnna, at(2024, 5, 2, 9), 7, true, 1000);
    w.answer(kBen, at(2024, 5, 3, 9), 7, true, 1000);
    ASSERT_TRUE(appendGameSession(kBen, at(2024, 5, 3, 10), 4, 70, 1, 1, 2, -1, 120));
    ASSERT_TRUE(appendGameSession(kAnna, at(2024, 5, 4, 10), 4, 77, 1, 1, 2, -1, 120));
    ASSERT_TRUE(appendGameAnswer(kAnna, at(2024, 5, 4, 10), 4, 77, 6, 3, true, {6, 3, 18, 0, 0}));

    const ChildResults r = readChildResults(storetest::testFolders().DataFolder(), kAnna);
    EXPECT_EQ(r.userKey, kAnna);
    // tableAnswers is indexed table minus 1, so only index 6 holds an answer.
    for (int t = 1; t <= 12; ++t)
        EXPECT_EQ(r.tableAnswers[size_t(t - 1)].size(), t == 7 ? 1u : 0u) << t;
    ASSERT_EQ(r.sessions.size(), 1u);
    EXPECT_EQ(r.sessions[0].sessionKey, 77);
    // The answers list holds Anna's worksheet answer and her game answer, but only one session,
    // 77; worksheet days and session days are kept apart.
    ASSERT_EQ(r.answers.size(), 2u); // the worksheet's and the game's
    EXPECT_EQ(r.worksheetDays, days({at(2024, 5, 2)}));
    EXPECT_EQ(r.sessionDays, days({at(2024, 5, 4)}));
    EXPECT_TRUE(r.damagedFiles.isEmpty());

    // A read stopped before it begins has read nothing.
    const std::atomic_bool stop{true};
    const ChildResults stopped = readChildResults(storetest::testFolders().DataFolder(), kAnna, &stop);
    EXPECT_TRUE(stopped.tableAnswers[6].empty());
    EXPECT_TRUE(stopped.sessions.empty());
    EXPECT_TRUE(stopped.answers.empty());
}

TEST(ReportQueries, SummaryCountsEachTableWithinTheDaysOnly) {
    WorksheetWriter w;
    // Anna's answers straddle the edges of May 2 to 3 to the millisecond; Ben's answer falls
    // inside the range but belongs to another user.
    w.answer(kAnna, at(2024, 5, 1, 23, 59, 59, 999), 7, true, 900); // the day before
    w.answer(kAnna, at(2024, 5, 2, 0, 0), 7, true, 1000);
    w.answer(kAnna, at(2024, 5, 2, 9, 0), 7, false, 0);
    w.answer(kAnna, at(2024, 5, 3, 10, 0), 7, true, 1200);
    w.answer(kAnna, at(2024, 5, 3, 23, 59, 59, 500), 12, false, 0); // late on the last day: counted
    w.answer(kAnna, at(2024, 5, 4, 0, 0), 12, false, 0);            // the day after
    w.answer(kBen, at(2024, 5, 2, 9, 0), 7, false, 0);

    const ReportQueries queries(readChildResults(storetest::testFolders().DataFolder(), kAnna));
    // worksheetDays lists every day that has one of Anna's answers, including the days outside the
    // range asked for below.
    EXPECT_EQ(queries.worksheetDays(),
              days({at(2024, 5, 1), at(2024, 5, 2), at(2024, 5, 3), at(2024, 5, 4)}));
    // Within May 2 to 3, table 7 has 2 right and 1 wrong (66 %); index 11 is table 12, whose
    // 23:59:59.500 answer on May 3 is counted.
    const TablesSummary s = queries.tablesSummary(orderedDays(dayOf(at(2024, 5, 3)), dayOf(at(2024, 5, 2))));
    EXPECT_EQ(s[6].correct, 2);
    EXPECT_EQ(s[6].wrong, 1);
    EXPECT_EQ(s[6].percentText(), "66%");
    EXPECT_EQ(s[11].correct, 0);
    EXPECT_EQ(s[11].wrong, 1);
    for (int t : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
        EXPECT_EQ(s[size_t(t - 1)].total(), 0) << t;

    // A user without an answer file: no days, every table empty.
    const ReportQueries nobody(readChildResults(storetest::testFolders().DataFolder(), 0x9999));
    EXPECT_TRUE(nobody.worksheetDays().empty());
    for (const TableStats& t : nobody.tablesSummary(orderedDays(1, 99999)))
        EXPECT_EQ(t.total(), 0);
}

TEST(ReportQueries, DamagedAnswerFilesGiveWhatIsWhole) {
    WorksheetWriter w;
    w.answer(kAnna, at(2024, 5, 2, 9, 0), 3, true, 800);
    // The path of Anna's timed answer file, built with the suffix ".tdw".
    const QString tdw = storetest::testFolders().DataFolder() + store::userFileName(kAnna, ".tdw");
    store::ttableanswer nan;
    nan.userKey = kAnna;
    nan.timestamp = std::numeric_limits<double>::quiet_NaN();
    nan.kind = 6;
    nan.table = 3;
    nan.correct = true;
    store::ttableanswer future = nan;
    // Day 3 000 000 lies beyond any range made below, so this record adds no day and no count.
    future.timestamp = 3.0e6;
    ASSERT_TRUE(appendToData(store::userFileName(kAnna, ".tdw"), nan.encode() + future.encode()));
    // A torn last record.
    ASSERT_TRUE(appendToData(store::userFileName(kAnna, ".tdw"), future.encode().left(23)));

    const ReportQueries queries(readChildResults(storetest::testFolders().DataFolder(), kAnna));
    // Only the one whole, well-dated answer shows: the NaN record, the far-future record and the
    // 23-byte torn tail add no day, count or point.
    EXPECT_EQ(queries.worksheetDays(), days({at(2024, 5, 2)}));
    const DayRange all = orderedDays(1, 99999);
    EXPECT_EQ(queries.tablesSummary(all)[2].total(), 1);
    const TableProgress p = queries.tableProgress(3, all);
    EXPECT_EQ(p.accuracy, (std::vector<DayPoint>{{dayOf(at(2024, 5, 2)), 100.0}}));
    EXPECT_EQ(p.reaction, (std::vector<DayPoint>{{dayOf(at(2024, 5, 2)), 800.0}}));
}

// Table 7 on June 10 has 3 right of 4, which gives 75 %, and the reaction point is the mean of the
// right answers only: (1000 + 2000 + 3000) / 3 = 2000.
TEST(ProgressSeries, TableProgressGivesOnePointPerDayWithAnswers) {
    WorksheetWriter w;
    // 3 correct (1000, 2000, 3000 ms) and 1 wrong of the 7 table on one day.
    for (int ms : {1000, 2000, 3000})
        w.answer(kAnna, at(2024, 6, 10, 8, ms / 1000), 7, true, ms);
    w.answer(kAnna, at(2024, 6, 10, 8, 9), 7, false, 0);
    // Two days later one wrong answer only: a percentage of 0 and no reaction point.
    w.answer(kAnna, at(2024, 6, 12, 8, 0), 7, false, 0);
    // June 11 has only a table 8 answer, so table 7 gets no point that day, not even a 0.
    w.answer(kAnna, at(2024, 6, 11, 8, 0), 8, true, 500); // another table

    const ReportQueries queries(readChildResults(storetest::testFolders().DataFolder(), kAnna));
    const DayRange range = orderedDays(dayOf(at(2024, 6, 9)), dayOf(at(2024, 6, 12)));
    const TableProgress p = queries.tableProgress(7, range);
    const int d10 = dayOf(at(2024, 6, 10)), d12 = dayOf(at(2024, 6, 12));
    EXPECT_EQ(p.accuracy, (std::vector<DayPoint>{{d10, 75.0}, {d12, 0.0}}));
    EXPECT_EQ(p.reaction, (std::vector<DayPoint>{{d10, 2000.0}}));
    EXPECT_TRUE(p.hasData());
    // A range holding only June 11 has no table 7 answers, so hasData is false.
    EXPECT_FALSE(queries.tableProgress(7, orderedDays(d10 + 1, d10 + 1)).hasData());
}

// The arguments after the time are kind, session key, right, wrong, difficulty, reaction ms and
// score; the series index is difficulty minus 1.
TEST(ProgressSeries, GameProgressSumsTheDaysGamesPerDifficulty) {
    const QDateTime day = at(2024, 7, 1, 10, 0);
    // Sky Float at Easy twice on one day: 3 of 4 and 1 of 4 give 50 %, not an average of percentages;
    // the reaction average leaves out the game that measured none.
    ASSERT_TRUE(appendGameSession(kAnna, day, 1, 11, 3, 1, 1, 1200, 40));
    ASSERT_TRUE(appendGameSession(kAnna, day.addSecs(600), 1, 12, 1, 3, 1, -1, 10));
    ASSERT_TRUE(appendGameSession(kAnna, day.addDays(1), 1, 13, 5, 5, 3, 800, 90));
    // Left out: another game, difficulty 0 and 7, another user.
    ASSERT_TRUE(appendGameSession(kAnna, day, 2, 14, 9, 1, 1, 100, 1));
    ASSERT_TRUE(appendGameSession(kAnna, day, 1, 15, 9, 1, 0, 100, 1));
    ASSERT_TRUE(appendGameSession(kAnna, day, 1, 16, 9, 1, 7, 100, 1));
    ASSERT_TRUE(appendGameSession(kBen, day, 1, 17, 9, 1, 1, 100, 1));

    const ReportQueries queries(readChildResults(storetest::testFolders().DataFolder(), kAnna));
    const int d1 = dayOf(day);
    const GameProgress g = queries.gameProgress(1, orderedDays(d1, d1 + 1));
    // Day 1 pools both Easy games, (3 + 1) right of (4 + 4) = 50 %, and only the 1200 ms game
    // counts toward reaction because the other has -1.
    EXPECT_EQ(g.accuracy[0], (std::vector<DayPoint>{{d1, 50.0}}));
    EXPECT_EQ(g.reaction[0], (std::vector<DayPoint>{{d1, 1200.0}}));
    EXPECT_TRUE(g.accuracy[1].empty());
    // The Hard game on day 2 gives 5 of 10 = 50 % and 800 ms, and difficulty 2 has no games at
    // all.
    EXPECT_EQ(g.accuracy[2], (std::vector<DayPoint>{{d1 + 1, 50.0}}));
    EXPECT_EQ(g.reaction[2], (std::vector<DayPoint>{{d1 + 1, 800.0}}));
    // No session in the range is of kind 3, so its progress has no data.
    EXPECT_FALSE(queries.gameProgress(3, orderedDays(d1, d1 + 1)).hasData());
}

// Of the six sessions written, three are dropped for kind 9, difficulty 7 and a negative count,
// leaving the worksheet session and two game sessions.
TEST(ResultLog, LinesOfWorksheetsAndGamesInFileOrderWithoutDamagedRecords) {
    const QDateTime day = at(2009, 3, 5, 15, 0);
    WorksheetWriter w;
    w.session(kAnna, day, 17, 3, 1834);
    ASSERT_TRUE(appendGameSession(kAnna, day.addSecs(60), 5, 21, 8, 2, 2, -1, 350));
    ASSERT_TRUE(appendGameSession(kAnna, day.addSecs(120), 9, 22, 8, 2, 2, 10, 1));  // unknown kind
    ASSERT_TRUE(appendGameSession(kAnna, day.addSecs(180), 3, 23, 8, 2, 7, 10, 1));  // unknown difficulty
    ASSERT_TRUE(appendGameSession(kAnna, day.addSecs(240), 3, 24, -8, 2, 1, 10, 1)); // negative count
    ASSERT_TRUE(appendGameSession(kAnna, day.addSecs(300), 3, 25, 0, 0, 3, 0, 0));

    const ReportQueries queries(readChildResults(storetest::testFolders().DataFolder(), kAnna));
    const std::vector<store::tprogress> log = queries.resultLog(orderedDays(dayOf(day), dayOf(day)));
    ASSERT_EQ(log.size(), 3u);
    // The line fields are date, activity, level, right, out of, percent, reaction and score: 17 of
    // 17 + 3 = 20 gives 85 %.
    EXPECT_EQ(logLine(log[0]), "March 5, 2009|Workbook|N/A|17|20|85|1834 ms|0");
    EXPECT_EQ(logLine(log[1]), "March 5, 2009|Mouse Trail|Medium|8|10|80|n/a|350");
    // A reaction of -1 prints as n/a, while 0 prints as "0 ms"; 0 of 0 gives 0 %.
    EXPECT_EQ(logLine(log[2]), "March 5, 2009|Tangle-Box|Hard|0|0|0|0 ms|0");
    Afrikaans af;
    EXPECT_EQ(logLine(log[0]), "5 Maart 2009|Werkboek|NVT|17|20|85|1834 ms|0");
    EXPECT_EQ(logLine(log[1]), "5 Maart 2009|Muis-Roete|Matig|8|10|80|NVT|350");
}

TEST(ResultLog, DetailsListTheQuestionsOfTheEntry) {
    // The last millisecond of a leap day: the ten answers fall 19 to 10 seconds before it, so all
    // of them are on the same day.
    const QDateTime day = at(2024, 2, 29, 23, 59, 59, 999);
    WorksheetWriter w;
    for (int i = 1; i <= 10; ++i)
        w.answer(kAnna, day.addSecs(-20 + i), i, i != 2, 1000, 7, 8);
    w.session(kAnna, day, 9, 1, 1000, 7);
    // These game answers share the session key 7 but have another kind or fall on March 1, so they
    // are not among the worksheet entry's details.
    ASSERT_TRUE(appendGameAnswer(kAnna, day, 4, 7, 3, 0, true, {3, 6, 9, 0, 12})); // same key, other kind
    ASSERT_TRUE(appendGameAnswer(kAnna, day.addSecs(1), 6, 7, 9, 9, true));        // same key, next day

    const ReportQueries queries(readChildResults(storetest::testFolders().DataFolder(), kAnna));
    const auto log = queries.resultLog(orderedDays(dayOf(day), dayOf(day)));
    ASSERT_EQ(log.size(), 1u);
    const std::vector<DetailLine> d = answerDetails(log[0].kind, queries.sessionAnswers(log[0]));
    ASSERT_EQ(d.size(), 10u);
    // The question number is padded so that "1.  " and "10. " have the same width.
    EXPECT_EQ(d[0].text, "1.  1 x 8 (correct)");
    EXPECT_EQ(d[1].text, "2.  2 x 8 (wrong)");
    EXPECT_FALSE(d[1].correct);
    EXPECT_EQ(d[9].text, "10. 10 x 8 (correct)");
}

// Kinds 1, 3 and 5 read the answer given from further[0], and kind 4 from further[2], where 0
// reads as no answer. Kind 2 shows a right answer as a division; a wrong one is shown as
// further[0] × second = first, with further[1] as the answer given.
TEST(ResultLog, AnOutsideGamesQuestionsReadAsSumsWithTheirAnswers) {
    // kind, first, second, correct, further numbers -> the line
    struct Case {
        int kind, first, second;
        bool correct;
        std::array<quint8, 5> further;
        const char* line;
        const char* afrikaans;
    };
    const Case cases[] = {
        {1, 6, 7, true, {42}, "1.  6 × 7 = 42 ✓", "1.  6 × 7 = 42 ✓"},
        {1, 6, 7, false, {48}, "1.  6 × 7 = 42 ✗ (answered 48)", "1.  6 × 7 = 42 ✗ (antwoord 48)"},
        {5, 9, 4, false, {}, "1.  9 × 4 = 36 ✗ (no answer)", "1.  9 × 4 = 36 ✗ (geen antwoord)"},
        {4, 4, 2, true, {4, 2, 8}, "1.  4 × 2 = 8 ✓", "1.  4 × 2 = 8 ✓"},
        {4, 10, 3, false, {10, 3, 0}, "1.  10 × 3 = 30 ✗ (no answer)", "1.  10 × 3 = 30 ✗ (geen antwoord)"},
        {4,
         12,
         12,
         false,
         {12, 12, 154},
         "1.  12 × 12 = 144 ✗ (answered 154)",
         "1.  12 × 12 = 144 ✗ (antwoord 154)"},
        {2, 42, 6, true, {7, 7, 1}, "1.  42 ÷ 6 = 7 ✓", "1.  42 ÷ 6 = 7 ✓"},
        {2, 42, 6, false, {7, 8, 2}, "1.  7 × 6 = 42 ✗ (answered 8)", "1.  7 × 6 = 42 ✗ (antwoord 8)"},
        {2, 3, 4, true, {}, "1.  3 × 4 = 12 ✓", "1.  3 × 4 = 12 ✓"}, // not Ore-Quest's layout
        {3, 12, 11, true, {132}, "1.  12 × 11 = 132 ✓", "1.  12 × 11 = 132 ✓"},
    };
    for (const Case& c : cases) {
        // The bytes built by gameAnswer are decoded as one record would be read from the file.
        const std::vector<store::tanswer> answers{store::tanswer::decode(
            gameAnswer(kAnna, 1, c.kind, 1, c.first, c.second, c.correct, c.further).constData())};
        const std::vector<DetailLine> lines = answerDetails(c.kind, answers);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, QString::fromUtf8(c.line));
        EXPECT_EQ(lines[0].correct, c.correct);
        // A fresh guard for each case switches to Afrikaans and switches back at the end of the
        // iteration.
        Afrikaans af;
        EXPECT_EQ(answerDetails(c.kind, answers)[0].text, QString::fromUtf8(c.afrikaans));
    }
}

TEST(LogPrintLayout, RowsMoveToANewPageBelowItsHeadings) {
    // A 257 mm page: rows may start down to 206 mm, so 46 rows fit under the first headings (26..206)
    // and 51 on every further page (4..204).
    EXPECT_EQ(layoutLogRows(0, 257).pages, 0);
    EXPECT_EQ(layoutLogRows(46, 257).pages, 1);
    // 97 rows need two pages: rows are 4 mm apart, so row 45 starts at 26 + 45 × 4 = 206, and the
    // last of the 51 rows on page 1 starts at 4 + 50 × 4 = 204.
    const LogPrintLayout two = layoutLogRows(47 + 50, 257);
    EXPECT_EQ(two.pages, 2);
    EXPECT_EQ(two.rows.front(), (LogPrintLayout::Row{0, 26}));
    EXPECT_EQ(two.rows[45], (LogPrintLayout::Row{0, 206}));
    EXPECT_EQ(two.rows[46], (LogPrintLayout::Row{1, 4}));
    EXPECT_EQ(two.rows.back(), (LogPrintLayout::Row{1, 204}));
    // One row more than two pages hold starts a third page.
    EXPECT_EQ(layoutLogRows(98, 257).pages, 3);
}

TEST(PointReduction, KeepsTheEndsAndEveryColumnsExtremesInOrder) {
    // Ten years of days over 100 columns: a zigzag with one spike up and one down somewhere inside.
    QList<QPointF> line;
    for (int day = 0; day < 3650; ++day)
        line.append(QPointF(day + 0.5, 50 + (day % 7) - (day % 3)));
    line[1234].setY(104);
    line[2345].setY(-3);
    // 3650 days over 100 columns gives 36.5 days per column; with the two ends and each column's
    // lowest and highest value, at most 400 points can be kept.
    const QList<QPointF> kept = reducedPoints(line, 0, 3650, 100);
    EXPECT_LE(kept.size(), 400);
    EXPECT_EQ(kept.first(), line.first());
    EXPECT_EQ(kept.last(), line.last());
    EXPECT_TRUE(kept.contains(line[1234]));
    EXPECT_TRUE(kept.contains(line[2345]));
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    // Every column keeps its lowest and highest value.
    for (int column = 0; column < 100; ++column) {
        double low = 1e9, high = -1e9, keptLow = 1e9, keptHigh = -1e9;
        // A point is in a column when its x divided by the column width of 36.5 truncates to that
        // column's number.
        const auto within = [&](const QPointF& p) { return int(p.x() / 36.5) == column; };
        for (const QPointF& p : line)
            if (within(p)) low = std::min(low, p.y()), high = std::max(high, p.y());
        for (const QPointF& p : kept)
            if (within(p)) keptLow = std::min(keptLow, p.y()), keptHigh = std::max(keptHigh, p.y());
        EXPECT_EQ(keptLow, low) << column;
        EXPECT_EQ(keptHigh, high) << column;
    }
}

TEST(PointReduction, ShortLinesComeBackWhole) {
    const QList<QPointF> few{{0.5, 10}, {1.5, 30}, {2.5, 20}};
    // Three points come back unchanged, even with 0 columns, and an empty line stays empty.
    EXPECT_EQ(reducedPoints(few, 0, 3, 1), few);
    EXPECT_EQ(reducedPoints(few, 0, 3, 0), few);
    EXPECT_EQ(reducedPoints({}, 0, 3, 10), QList<QPointF>{});
}
