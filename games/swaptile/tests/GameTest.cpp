#include "games/swaptile/SwaptileGame.h"
#include "games/swaptile/testkit/Boards.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>

using namespace swaptile;
using namespace swaptile::testkit;

namespace {

WordList testWords() {
    WordList w;
    for (const char* word : {"kat", "hond", "appel", "son", "gym", "boom", "tafels", "blomme"})
        w.add(word);
    return w;
}

// A game on the test words at the hard level (every letter in the bag), its clock in the test's hands
// and its new letters drawn as the test asks (else from a seeded generator).
class Game : public ::testing::Test {
protected:
    Game() {
        game.setWords(testWords());
        EXPECT_TRUE(game.start(3));
        game.setBoard(latinBoard());
    }
    // The next letters drawn from the bag.
    void draw(const char* letters) {
        const std::vector<char>& bag = game.bag().letters();
        for (int i = 0; letters[i]; ++i) {
            const auto at = std::find(bag.begin(), bag.end(), char(letters[i] - 'A' + 'a'));
            ASSERT_NE(at, bag.end()) << letters[i];
            script->push_back(int(at - bag.begin()));
        }
    }
    qint64 now = 50'000;
    std::shared_ptr<std::deque<int>> script = std::make_shared<std::deque<int>>();
    SwaptileGame game{[script = script, fallback = mm::seededRandom(11)](int lo, int hi) {
                          if (script->empty()) return fallback(lo, hi);
                          const int v = script->front();
                          script->pop_front();
                          return std::clamp(v, lo, hi);
                      },
                      [this] { return now; }};
};

} // namespace

TEST(LetterBag, WeighsTheMostFrequentLettersOfTheLevel) {
    WordList w;
    for (const char* word : {"eeeee", "aaa", "rrr", "sst"})
        w.add(word);
    const LetterBag easy = LetterBag::weigh(w, 1);
    // The exchange sort leaves the uncounted letters out of order: f .. o make up the fifteen.
    const std::pair<char, int> expected[] = {{'e', 5 * 130 / 14},
                                             {'a', 3 * 130 / 14},
                                             {'r', 3 * 130 / 14},
                                             {'s', 2 * 130 / 14},
                                             {'t', 130 / 14},
                                             {'f', 1},
                                             {'o', 1},
                                             {'b', 0},
                                             {'p', 0}};
    for (auto [letter, weight] : expected)
        EXPECT_EQ(easy.weights()[size_t(letter - 'a')], weight) << letter;
    EXPECT_EQ(easy.letterCount(), 15);
    EXPECT_EQ(LetterBag::weigh(w, 2).letterCount(), 20);
    EXPECT_EQ(LetterBag::weigh(w, 3).letterCount(), 26);
    EXPECT_EQ(int(easy.letters().size()), 46 + 27 + 27 + 18 + 9 + 10);

    // No letters at all: nothing to weigh, no game.
    EXPECT_FALSE(LetterBag::weigh(WordList(), 3).canFillBoard());
    SwaptileGame game(mm::seededRandom(1), [] { return 0; });
    EXPECT_FALSE(game.start(1));
    EXPECT_FALSE(game.started());
}

TEST(LetterBag, NewBoardsNeverStartWithThreeInALine) {
    const WordList shipped = WordList::load(QStringLiteral(MM_PROGRAMS_DIR "/swaptile"));
    ASSERT_FALSE(shipped.isEmpty());
    WordList lopsided; // one letter so frequent that shuffled boards nearly always hold three of it
    for (int i = 0; i < 100; ++i)
        lopsided.add("aaaaaaaaaa");
    lopsided.add("bcd");
    for (const WordList* words : {&shipped, static_cast<const WordList*>(&lopsided)})
        for (int level = 1; level <= 3; ++level) {
            const LetterBag bag = LetterBag::weigh(*words, level);
            const mm::RandomInt random = mm::seededRandom(quint32(level));
            for (int seed = 0; seed < 40; ++seed) {
                const Board b = bag.newBoard(random);
                ASSERT_FALSE(b.hasTriple()) << level << " " << seed;
                for (int cell = 0; cell < kCells; ++cell)
                    ASSERT_GT(bag.weights()[size_t(b.at({cell / 10 + 1, cell % 10 + 1}) - 'A')], 0);
            }
        }
}

// An exchange stays when it makes a word over one of its two tiles (anywhere else on the board the
// same word may lie already) or three equal letters in a line; otherwise it is undone.
TEST_F(Game, ExchangesStayOnlyForAWordOrThreeInALine) {
    struct Case {
        const char* name;
        std::function<void(Board&)> craft;
        Cell a, b;
        bool kept;
        int removals;
    };
    const Case cases[] = {
        {"word through the tile",
         [](Board& b) {
             put(b, {1, 1}, Orientation::Horizontal, "KA"), b.set({2, 3}, 'T');
         },
         {2, 3},
         {1, 3},
         true,
         0},
        {"word through the other tile",
         [](Board& b) {
             put(b, {4, 6}, Orientation::Vertical, "SO"), b.set({6, 5}, 'N');
         },
         {6, 5},
         {6, 6},
         true,
         0},
        {"word with only a y",
         [](Board& b) {
             put(b, {9, 1}, Orientation::Horizontal, "GY"), b.set({10, 3}, 'M');
         },
         {9, 3},
         {10, 3},
         true,
         0},
        {"same word already elsewhere",
         [](Board& b) {
             put(b, {1, 1}, Orientation::Horizontal, "KAT");
             put(b, {10, 4}, Orientation::Horizontal, "KA");
             b.set({9, 6}, 'T');
         },
         {10, 6},
         {9, 6},
         true,
         0},
        {"three equal letters",
         [](Board& b) {
             put(b, {5, 1}, Orientation::Horizontal, "XX"), b.set({5, 4}, 'X');
         },
         {5, 3},
         {5, 4},
         true,
         1},
        {"neither", [](Board&) {}, {8, 8}, {8, 9}, false, 0},
        {"a word elsewhere only",
         [](Board& b) {
             put(b, {3, 1}, Orientation::Horizontal, "SON");
         },
         {7, 7},
         {7, 8},
         false,
         0},
        {"not neighbours",
         [](Board& b) {
             put(b, {1, 1}, Orientation::Horizontal, "KA"), b.set({2, 4}, 'T');
         },
         {2, 4},
         {1, 3},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board start = latinBoard();
        c.craft(start);
        ASSERT_FALSE(start.hasTriple());
        game.setBoard(start);
        draw("BCDFG");
        const Exchange e = game.exchange(c.a, c.b);
        script->clear();
        EXPECT_EQ(e.kept, c.kept);
        EXPECT_EQ(int(e.removals.size()), c.removals);
        if (!c.kept) {
            EXPECT_EQ(game.board(), start);
        } else if (c.removals == 0) {
            Board swapped = start;
            swapped.exchange(c.a, c.b);
            EXPECT_EQ(game.board(), swapped);
        }
        EXPECT_FALSE(game.board().hasTriple());
    }
}

// The tiles above a removed row fall one row; a removed column's tiles above fall by its length; new
// letters from the bag fill the top, and lines of three they make go in turn.
TEST_F(Game, RemovalsDropTheTilesAboveAndFillTheTop) {
    Board start = latinWith({5, 1}, Orientation::Horizontal, "XXQX");
    game.setBoard(start);
    draw("PQR");
    const Exchange row = game.exchange({5, 3}, {5, 4});
    ASSERT_TRUE(row.kept);
    ASSERT_EQ(row.removals.size(), 1u);
    EXPECT_EQ(row.removals[0].run, (Span{{5, 1}, Orientation::Horizontal, 3}));
    const Board& after = game.board();
    EXPECT_EQ(after, row.removals[0].after);
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(after.at({1, column}), "PQR"[column - 1]);
        for (int r = 2; r <= 5; ++r)
            EXPECT_EQ(after.at({r, column}), start.at({r - 1, column}));
        for (int r = 6; r <= 10; ++r)
            EXPECT_EQ(after.at({r, column}), start.at({r, column}));
    }
    EXPECT_EQ(after.at({5, 4}), 'Q'); // the exchanged tile
    for (int r = 1; r <= 10; ++r)
        for (int column = 5; column <= 10; ++column)
            EXPECT_EQ(after.at({r, column}), start.at({r, column}));

    // A column of four: the tiles above fall four rows, the new letters come in in their order.
    start = latinBoard();
    put(start, {6, 4}, Orientation::Vertical, "YYY");
    start.set({9, 5}, 'Y');
    game.setBoard(start);
    draw("STUV");
    const Exchange column = game.exchange({9, 4}, {9, 5});
    ASSERT_TRUE(column.kept);
    ASSERT_EQ(column.removals.size(), 1u);
    EXPECT_EQ(column.removals[0].run, (Span{{6, 4}, Orientation::Vertical, 4}));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(game.board().at({r, 4}), "STUV"[r - 1]);
    for (int r = 5; r <= 9; ++r)
        EXPECT_EQ(game.board().at({r, 4}), start.at({r - 4, 4}));
    EXPECT_EQ(game.board().at({10, 4}), start.at({10, 4}));
    EXPECT_EQ(game.board().at({9, 5}), start.at({9, 4}));

    // New letters that make three in a line go too.
    start = latinBoard();
    put(start, {5, 1}, Orientation::Horizontal, "XXQX");
    game.setBoard(start);
    draw("ZZZBCD");
    const Exchange cascade = game.exchange({5, 3}, {5, 4});
    ASSERT_EQ(cascade.removals.size(), 2u);
    EXPECT_EQ(cascade.removals[1].run, (Span{{1, 1}, Orientation::Horizontal, 3}));
    EXPECT_EQ(cascade.removals[1].before, cascade.removals[0].after);
    EXPECT_FALSE(game.board().hasTriple());
}

// A word dragged either way is claimed once, by its length; text that is no list word changes nothing.
TEST_F(Game, ClaimsScoreByLength) {
    for (auto [length, points] : {std::pair{2, 0}, {3, 10}, {4, 40}, {5, 60}, {6, 80}, {7, 100}, {10, 100}})
        EXPECT_EQ(pointsFor(length), points) << length;

    Board start = latinBoard();
    put(start, {3, 7}, Orientation::Vertical, "HOND");
    put(start, {8, 2}, Orientation::Horizontal, "BOOM");
    game.setBoard(start);
    EXPECT_FALSE(game.claim({8, 2}, {8, 4})); // "boo"
    EXPECT_FALSE(game.claim({8, 2}, {9, 3}));
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.score(), 0);

    const std::optional<Claim> up = game.claim({6, 7}, {3, 7});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->word, "hond");
    EXPECT_EQ(up->span, (Span{{3, 7}, Orientation::Vertical, 4}));
    EXPECT_EQ(up->points, 40);
    ASSERT_FALSE(up->removals.empty());
    EXPECT_EQ(up->removals[0].run, up->span);
    EXPECT_EQ(game.score(), 40);
    EXPECT_EQ(game.claimedWords(), 1);
}

// Three words within 3.5 s earn 50 more, once; the count starts again after a bonus.
TEST_F(Game, ThreeQuickWordsEarnABonus) {
    Board start = latinWith({2, 2}, Orientation::Horizontal, "KAT");
    const auto claimAt = [&](qint64 at) {
        now = at;
        game.setBoard(start);
        const std::optional<Claim> c = game.claim({2, 2}, {2, 4});
        EXPECT_TRUE(c);
        return c && c->bonus;
    };
    EXPECT_FALSE(claimAt(100'000));
    EXPECT_FALSE(claimAt(101'000));
    EXPECT_TRUE(claimAt(103'500));
    EXPECT_EQ(game.score(), 3 * 10 + 50);
    EXPECT_EQ(game.claimedWords(), 0);
    EXPECT_FALSE(claimAt(103'600)); // the next bonus needs two more
    EXPECT_FALSE(claimAt(103'700));
    EXPECT_TRUE(claimAt(103'800));
    EXPECT_EQ(game.score(), 6 * 10 + 2 * 50);

    EXPECT_FALSE(claimAt(200'000));
    EXPECT_FALSE(claimAt(201'000));
    EXPECT_FALSE(claimAt(203'501)); // too slow by a millisecond
    EXPECT_EQ(game.claimedWords(), 3);
    EXPECT_TRUE(claimAt(204'000)); // the last three were quick enough
}

// Two quick claims both count in full while the display is still counting up.
TEST_F(Game, TheShownScoreCountsTowardsTheScore) {
    Board start = latinBoard();
    put(start, {2, 2}, Orientation::Horizontal, "KAT");
    put(start, {6, 1}, Orientation::Vertical, "HOND");
    game.setBoard(start);
    ASSERT_TRUE(game.claim({2, 2}, {2, 4}));
    ASSERT_TRUE(game.stepShownScore());
    EXPECT_EQ(game.shownScore(), 1);
    game.setBoard(start);
    ASSERT_TRUE(game.claim({6, 1}, {9, 1}));
    EXPECT_EQ(game.score(), 50);
    int steps = 0;
    while (game.stepShownScore())
        ++steps;
    EXPECT_EQ(steps, 49);
    EXPECT_EQ(game.shownScore(), 50);
    EXPECT_FALSE(game.stepShownScore());
}

// The hint points to the first letter of the longest word and costs its points, never going below 0;
// without words, to an exchange that makes three in a line, for free; without either, the board is
// renewed with 180 more seconds.
TEST_F(Game, HintsFindTheLongestWordThenAnExchangeThenRenew) {
    Board start = latinBoard();
    put(start, {2, 2}, Orientation::Horizontal, "KAT");
    put(start, {4, 9}, Orientation::Vertical, "APPEL");
    put(start, {9, 3}, Orientation::Horizontal, "GYM"); // no a, e, i, o or u: never hinted
    game.setBoard(start);
    ASSERT_TRUE(anyMoveLeft(start, game.words()));
    for (qint64 at : {0, 10'000, 20'000}) { // three words, slowly: a score of 30
        now = at;
        game.setBoard(start);
        ASSERT_TRUE(game.claim({2, 2}, {2, 4}));
    }
    ASSERT_EQ(game.score(), 30);
    game.setBoard(start);
    const Hint word = game.hint();
    EXPECT_EQ(word.kind, Hint::Kind::Word);
    EXPECT_EQ(word.cell, (Cell{4, 9}));
    EXPECT_EQ(word.cost, 60);
    EXPECT_EQ(game.score(), 0);

    // A hint word on the board comes before a longer word a child may not know; a hint word the game's
    // words lack is none.
    WordList hints;
    hints.add("pel"); // in APPEL, but no word of the game
    hints.add("kat");
    game.setHintWords(hints);
    game.setBoard(start);
    EXPECT_EQ(game.hint().cell, (Cell{2, 2}));
    game.setHintWords({});

    start = latinBoard();
    put(start, {9, 3}, Orientation::Horizontal, "GYM");
    put(start, {5, 1}, Orientation::Horizontal, "XX");
    start.set({6, 3}, 'X');
    game.setBoard(start);
    const Hint exchange = game.hint();
    EXPECT_EQ(exchange.kind, Hint::Kind::Exchange);
    EXPECT_EQ(exchange.cell, (Cell{5, 3}));
    EXPECT_EQ(exchange.cost, 0);
    EXPECT_EQ(game.board(), start);

    game.setBoard(latinBoard());
    EXPECT_FALSE(anyMoveLeft(latinBoard(), game.words()));
    EXPECT_EQ(game.hint().kind, Hint::Kind::Renewal);
    const TimeState before = game.time();
    game.renew();
    EXPECT_EQ(game.time().limit, before.limit + kRenewalSeconds);
    EXPECT_EQ(game.time().elapsed, before.elapsed);
    EXPECT_NE(game.board(), latinBoard());
    EXPECT_FALSE(game.board().hasTriple());
}

// The time bar shrinks with the whole seconds played; pauses do not count.
TEST_F(Game, TimeRunsOutlessThePauses) {
    const qint64 start = now;
    EXPECT_EQ(game.time().barWidth, kTimeBarWidth);
    now = start + 10'999;
    EXPECT_EQ(game.time().elapsed, 10);
    EXPECT_EQ(game.time().barWidth, 112); // 890 / 900 of 113
    game.pause();
    now += 100'000;
    EXPECT_EQ(game.time().elapsed, 10);
    EXPECT_EQ(game.time().barWidth, 112);
    game.resume();
    now += 5'000;
    EXPECT_EQ(game.time().elapsed, 15);
    now = start + 100'000 + 899'999;
    EXPECT_FALSE(game.time().over);
    now += 1;
    EXPECT_TRUE(game.time().over);
    EXPECT_EQ(game.time().barWidth, 0);
    game.renew();
    EXPECT_FALSE(game.time().over);
    EXPECT_EQ(game.time().barWidth, int(std::lround(180.0 / 1080 * kTimeBarWidth)));
}
