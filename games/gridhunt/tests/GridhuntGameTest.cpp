#include "games/gridhunt/GridhuntGame.h"
#include "games/gridhunt/GridGeometry.h"

#include <gtest/gtest.h>

using namespace gridhunt;

namespace {

// Three words: "kamers" to the right from (1, 1), "olifante" down from (1, 15) and "boom" written
// backwards up-right from (8, 1), so its first recorded cell holds its last letter.
Puzzle threeWords() {
    Puzzle p;
    const auto put = [&p](const char* word, Cell start, int dr, int dc, bool backwards) {
        GameWord w{QString::fromLatin1(word), {}, false};
        QByteArray letters(word);
        if (backwards) std::reverse(letters.begin(), letters.end());
        for (int i = 0; i < letters.size(); ++i) {
            const Cell c{start.row + dr * i, start.column + dc * i};
            p.set(c, letters[i]);
            w.cells.push_back(c);
        }
        p.words().push_back(w);
    };
    put("kamers", {1, 1}, 0, 1, false);
    put("olifante", {1, 15}, 1, 0, false);
    put("boom", {8, 1}, -1, 1, true);
    return p;
}

TEST(Geometry, LettersAndTheNearestToAPoint) {
    EXPECT_EQ(letterRect({1, 1}), QRect(30, 125, 45, 42));
    EXPECT_EQ(letterRect({8, 15}), QRect(730, 461, 45, 42));
    EXPECT_EQ(letterRect({3, 6}).left(), 279);
    EXPECT_EQ(letterRect({5, 6}).left(), 280);
    EXPECT_EQ(letterCentre({1, 1}), QPoint(52, 146));
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            ASSERT_EQ(NearestLetter(letterCentre({r, c})), (Cell{r, c}));
    struct Case {
        QPoint p;
        Cell nearest;
    };
    for (const Case c : {Case{{-500, -500}, {1, 1}},
                         {{5000, 5000}, {8, 15}},
                         {{76, 146}, {1, 1}},  // between columns 1 (52) and 2 (101): nearer 1
                         {{77, 146}, {1, 2}},  // nearer 2
                         {{52, 170}, {1, 1}},  // halfway between rows 1 and 2: the first scanned
                         {{400, 600}, {8, 8}}, // below the grid
                         {{303, 170}, {1, 6}}, // column 6 stands further left in row 2
                         {{300, 170}, {2, 6}}}) {
        SCOPED_TRACE(c.p.x() * 10000 + c.p.y());
        EXPECT_EQ(NearestLetter(c.p), c.nearest);
    }
}

TEST(Geometry, StraightLines) {
    struct Case {
        Cell a, b;
        bool straight;
    };
    for (const Case c : {Case{{1, 1}, {1, 15}, true},
                         {{8, 3}, {1, 3}, true},
                         {{2, 2}, {7, 7}, true},
                         {{8, 1}, {1, 8}, true},
                         {{5, 5}, {5, 5}, true},
                         {{1, 1}, {2, 3}, false},
                         {{8, 1}, {1, 9}, false}}) {
        EXPECT_EQ(IsStraight(c.a, c.b), c.straight) << c.a.row << c.a.column << c.b.row << c.b.column;
        EXPECT_EQ(IsStraight(c.b, c.a), c.straight);
    }
}

TEST(GridhuntGame, MarksWordsEitherWayRoundOnlyFromEndToEnd) {
    GridhuntGame game;
    game.start(*findLevel(1), threeWords(), 0);
    struct Case {
        Cell a, b;
        int word;
    };
    for (const Case c : {Case{{1, 1}, {1, 6}, 0},
                         {{1, 6}, {1, 1}, 0},
                         {{8, 15}, {1, 15}, 1},
                         {{8, 1}, {5, 4}, 2}, // a backward word from its last letter to its first
                         {{5, 4}, {8, 1}, 2},
                         {{1, 1}, {1, 5}, -1}, // one letter short
                         {{1, 1}, {1, 7}, -1}, // one letter too many
                         {{1, 2}, {1, 6}, -1},
                         {{1, 1}, {8, 15}, -1}}) {
        EXPECT_EQ(game.MatchWord(c.a, c.b), c.word) << c.a.row << c.a.column << c.b.row << c.b.column;
    }
    // A line that is not straight counts for nothing, even between a word's ends.
    Puzzle bent;
    bent.words().push_back({"kamers", {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {2, 6}}, false});
    GridhuntGame other;
    other.start(*findLevel(1), bent, 0);
    EXPECT_EQ(other.MatchWord({1, 1}, {2, 6}), 0);
    EXPECT_EQ(other.mark({1, 1}, {2, 6}, 0).kind, MarkResult::Kind::None);
    EXPECT_EQ(other.score(), 5000);
}

TEST(GridhuntGame, PointsBonusAndWinning) {
    GridhuntGame game;
    game.start(*findLevel(2), threeWords(), 1000);
    EXPECT_EQ(game.score(), 8000);

    // Found 4 s after the start: bonus. Its points come from the bonus window, 4 at a time.
    MarkResult r = game.mark({1, 6}, {1, 1}, 5000);
    EXPECT_EQ(r.kind, MarkResult::Kind::NewWord);
    EXPECT_TRUE(r.bonus);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(game.score(), 8015);
    EXPECT_EQ(game.bonusStep() * kBonusSteps, 200);

    // The same word again: no points, no bonus, but the bonus clock starts again.
    r = game.mark({1, 1}, {1, 6}, 20000);
    EXPECT_EQ(r.kind, MarkResult::Kind::FoundAgain);
    EXPECT_FALSE(r.bonus);
    EXPECT_EQ(game.score(), 8015);

    // 4001 ms after the last match: too late for a bonus.
    r = game.mark({8, 15}, {1, 15}, 24001);
    EXPECT_EQ(r.kind, MarkResult::Kind::NewWord);
    EXPECT_FALSE(r.bonus);
    EXPECT_EQ(game.score(), 8030);
    EXPECT_EQ(game.foundCount(), 2);

    // A miss leaves the bonus clock alone; the last word wins, without a bonus.
    EXPECT_EQ(game.mark({1, 1}, {8, 8}, 24500).kind, MarkResult::Kind::None);
    r = game.mark({5, 4}, {8, 1}, 25000);
    EXPECT_TRUE(r.won);
    EXPECT_FALSE(r.bonus);
    EXPECT_EQ(game.phase(), Phase::Won);
    EXPECT_EQ(game.score(), 8045);
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    EXPECT_EQ(game.mark({1, 1}, {1, 6}, 25000).kind, MarkResult::Kind::None);
}

TEST(GridhuntGame, BonusWindowPerLevel) {
    for (auto [code, window, bonus] : {std::tuple{1, 4000, 50}, {2, 4000, 200}, {3, 5000, 250}}) {
        SCOPED_TRACE(code);
        for (const qint64 after : {qint64(window), qint64(window) + 1}) {
            GridhuntGame game;
            game.start(*findLevel(code), threeWords(), 0);
            EXPECT_EQ(game.mark({1, 1}, {1, 6}, after).bonus, after <= window);
        }
        EXPECT_EQ(findLevel(code)->bonusPoints, bonus);
        EXPECT_EQ(findLevel(code)->bonusPoints % kBonusSteps, 0);
    }
    EXPECT_EQ(findLevel(0), nullptr);
    EXPECT_EQ(findLevel(4), nullptr);
}

TEST(GridhuntGame, TimeRunsOutAfterTheLevelsSeconds) {
    for (auto [code, seconds] : {std::pair{1, 500}, {2, 400}, {3, 300}}) {
        SCOPED_TRACE(code);
        GridhuntGame game;
        game.start(*findLevel(code), threeWords(), 0);
        for (int s = 1; s < seconds; ++s)
            ASSERT_EQ(game.tick(), TickResult::Counted) << s;
        EXPECT_EQ(game.score(), findLevel(code)->step);
        EXPECT_EQ(game.tick(), TickResult::TimeOut);
        EXPECT_EQ(game.score(), -1);
        EXPECT_EQ(game.shownScore(), 0);
        EXPECT_EQ(game.phase(), Phase::TimedOut);
        EXPECT_EQ(game.mark({1, 1}, {1, 6}, 0).kind, MarkResult::Kind::None);
    }
}

TEST(GridhuntGame, GivingUpScoresNothing) {
    GridhuntGame game;
    game.start(*findLevel(3), threeWords(), 0);
    game.tick();
    game.giveUp();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.phase(), Phase::GaveUp);
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    // A new game starts afresh.
    game.start(*findLevel(1), threeWords(), 0);
    EXPECT_EQ(game.score(), 5000);
    EXPECT_EQ(game.foundCount(), 0);
}

} // namespace
