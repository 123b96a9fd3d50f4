/*
 * Checks that CheckWordRoom, UpdateBlocks, candidateLetters and ComputerMove give the same answers
 * as their plain:: counterparts from PlainScan.h, on positions taken from played games and on
 * randomly scattered boards. Each comparison helper copies its input so both sides start from the
 * same state, and tallies the kind of answer it saw in a Seen. expectAllKindsSeen then fails a
 * test where some kind never came up, so agreement on one trivial answer alone cannot pass. Random
 * sources use fixed seeds, and failing asserts print the board through describe.
 */
#include "games/lexiduel/LexiduelGame.h"
#include "games/lexiduel/testkit/DuelFixtures.h"
#include "games/lexiduel/testkit/PlainScan.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace lexiduel;

namespace {

// How often each kind of answer came up, so that a pass means the answers were really compared.
struct Seen {
    int valid = 0;
    int reason0 = 0;
    int reason100 = 0;
    int reason250 = 0;
    int candidatesWithLetters = 0;
    int candidatesWithout = 0;
    int moves = 0;
    int noMoves = 0;
    int blockedCells = 0;
};

// Prints only the rows that hold something, each as its row number and one character per cell: the
// letter, '#' for a blocked cell, '.' for an empty one. The letter test comes first, so a cell
// with a letter shows the letter even if it is also blocked.
std::string describe(const Board& board) {
    std::string out;
    for (int r = 0; r < kBoardSize; ++r) {
        std::string line;
        for (int c = 0; c < kBoardSize; ++c)
            line += board.hasLetter(r, c) ? board.at(r, c) : board.isBlocked(r, c) ? '#' : '.';
        if (line.find_first_not_of('.') != std::string::npos) out += std::to_string(r) + ": " + line + "\n";
    }
    return out;
}

// The same letters on a board without blocked cells.
Board withoutBlocks(const Board& board) {
    Board out;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (board.hasLetter(r, c)) out.place(r, c, board.at(r, c), board.isComputerPlaced(r, c));
    return out;
}

void compareWordRoom(const Board& board, const Supply& supply, const WordList& list, std::mt19937& rng,
                     int probes, Seen& seen) {
    // The letterCount check means an empty board yields no cells, and the probe loop then does
    // nothing.
    std::vector<Cell> cells;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (!board.hasLetter(r, c) && !board.isBlocked(r, c) && board.CheckPosition(r, c) &&
                board.letterCount() > 0)
                cells.push_back({r, c});
    // Each probe puts a random letter (letterByte of 1..kLetterCount) on a random open cell of a
    // copy, so probes never see each other's letters; about one probe in four runs in the end
    // phase.
    for (int i = 0; i < probes && !cells.empty(); ++i) {
        const Cell cell = cells[rng() % cells.size()];
        const char letter = letterByte(int(rng() % kLetterCount) + 1);
        const bool endPhase = rng() % 4 == 0;
        Board work = board;
        work.place(cell.row, cell.column, letter, false);
        const WordRoom fast = CheckWordRoom(work, cell.row, cell.column, supply, endPhase, list);
        const WordRoom plain = plain::CheckWordRoom(work, cell.row, cell.column, supply, endPhase, list);
        ASSERT_EQ(fast.valid, plain.valid)
            << "letter " << letter << " at " << cell.row << "," << cell.column << "\n"
            << describe(work);
        if (fast.valid) {
            ++seen.valid;
            continue;
        }
        // The reason is only compared when both sides call the move invalid.
        ASSERT_EQ(fast.reason, plain.reason)
            << "letter " << letter << " at " << cell.row << "," << cell.column << "\n"
            << describe(work);
        // Any reason other than 0 or 100 is tallied as reason250.
        ++(fast.reason == 0 ? seen.reason0 : fast.reason == 100 ? seen.reason100 : seen.reason250);
    }
}

void compareBlocks(const Board& board, const Supply& supply, const WordList& list, Seen& seen) {
    // Each start is copied per pass, so both calls of UpdateBlocks begin from the same block
    // marks; blocked cells are summed over both passes.
    for (Board start : {board, withoutBlocks(board)}) {
        Board fast = start;
        Board plain = start;
        UpdateBlocks(fast, supply, list);
        plain::UpdateBlocks(plain, supply, list);
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c) {
                ASSERT_EQ(fast.isBlocked(r, c), plain.isBlocked(r, c)) << r << "," << c << "\n"
                                                                       << describe(start);
                seen.blockedCells += fast.isBlocked(r, c) ? 1 : 0;
            }
    }
}

// Compares the letters of up to `sample` candidates (all when 0), then the whole move.
void compareComputer(const Board& board, const Supply& supply, const CreatedWords& created,
                     const ComputerMemory& memory, const WordList& list, std::mt19937& rng, size_t sample,
                     Seen& seen) {
    // Candidates are collected and ordered once, and both implementations read the same list; the
    // plain side is checked both without and with that list passed in.
    std::vector<TCompShortlist> candidates = collectCandidates(board, board.FindRuns(), created);
    orderCandidates(candidates);
    std::vector<size_t> picked(candidates.size());
    std::iota(picked.begin(), picked.end(), 0);
    std::shuffle(picked.begin(), picked.end(), rng);
    // A sample of 0 keeps every candidate; otherwise, with 30 candidates and a sample of 6, six
    // shuffled indexes are checked.
    if (sample > 0 && picked.size() > sample) picked.resize(sample);
    for (const size_t i : picked) {
        const TCompShortlist& c = candidates[i];
        const std::string fast = candidateLetters(c, supply, list);
        ASSERT_EQ(fast, plain::candidateLetters(c, supply, list)) << c.tags << " " << c.pattern;
        ASSERT_EQ(fast, plain::candidateLetters(c, supply, list, &candidates)) << c.tags << " " << c.pattern;
        ++(fast.empty() ? seen.candidatesWithout : seen.candidatesWithLetters);
    }

    // One draw is fixed before either move, so for the same bounds both moves get the same number
    // however often they ask: with draw 17, lo 0 and hi 4 the answer is 0 + 17 % 5 = 2.
    const unsigned draw = rng();
    const mm::RandomInt random = [draw](int lo, int hi) { return lo + int(draw % unsigned(hi - lo + 1)); };
    // Board, created words and memory are copied per side, so whatever one ComputerMove changes
    // cannot feed into the other.
    Board fastBoard = board;
    Board plainBoard = board;
    CreatedWords fastCreated = created;
    CreatedWords plainCreated = created;
    ComputerMemory fastMemory = memory;
    ComputerMemory plainMemory = memory;
    const Runs runs = board.FindRuns();
    const ComputerMoveResult fast =
        ComputerMove(fastBoard, runs, supply, list, fastCreated, fastMemory, random);
    const ComputerMoveResult plain =
        plain::ComputerMove(plainBoard, runs, supply, list, plainCreated, plainMemory, random);
    ASSERT_EQ(fast.placed, plain.placed) << describe(board);
    ASSERT_EQ(fast.cell, plain.cell) << describe(board);
    ASSERT_EQ(fast.letter, plain.letter) << describe(board);
    ASSERT_EQ(fastMemory.lastRunTags, plainMemory.lastRunTags);
    ASSERT_EQ(fastCreated.playerWords(), plainCreated.playerWords());
    ASSERT_EQ(fastCreated.computerWords(), plainCreated.computerWords());
    ++(fast.placed ? seen.moves : seen.noMoves);
}

void comparePlayedGames(std::shared_ptr<const WordList> list, int games, int every, size_t sample,
                        Seen& seen) {
    std::mt19937 rng(99);
    for (int g = 0; g < games; ++g) {
        // Games cycle through levels 1, 2 and 3 with seeds from 1000 on, and every `every`-th
        // position of each game is checked.
        const auto positions = fixtures::playGame(list, 1 + g % 3, unsigned(1000 + g));
        for (size_t i = 0; i < positions.size(); i += size_t(every)) {
            const LexiduelGame& game = positions[i].game;
            SCOPED_TRACE("game " + std::to_string(g) + ", " + std::to_string(positions[i].placements) +
                         " letters");
            compareWordRoom(game.board(), game.supply(), *list, rng, 12, seen);
            compareBlocks(game.board(), game.supply(), *list, seen);
            compareComputer(game.board(), game.supply(), game.created(), game.computerMemory(), *list, rng,
                            sample, seen);
            // An ASSERT in a helper only leaves that helper, so this check stops the loop after
            // the first fatal failure.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

void compareScatteredBoards(const WordList& list, int boards, int mostWords, size_t sample, Seen& seen) {
    std::mt19937 rng(7);
    for (int b = 0; b < boards; ++b) {
        SCOPED_TRACE("board " + std::to_string(b));
        // The word count lies between 5 and mostWords + 4, so mostWords has to be above 0.
        const Board board = fixtures::scatteredBoard(list, rng, 5 + int(rng() % unsigned(mostWords)));
        const Supply supply = fixtures::randomSupply(rng, 1 + int(rng() % 4));
        // Remember a run it might have lengthened last, so that continuing is tried as well.
        ComputerMemory memory;
        std::vector<TCompShortlist> candidates = collectCandidates(board, board.FindRuns(), {});
        if (!candidates.empty() && rng() % 2 == 0)
            memory.lastRunTags = candidates[rng() % candidates.size()].tags;
        CreatedWords created;
        const Runs runs = board.FindRuns();
        // Row runs longer than 3 that are list words are recorded as player words about half the
        // time, so candidates blocked by created words are also compared.
        for (const TCompwords& run : runs.rowRuns)
            if (run.length > 3 && list.isListWord(run.text) && rng() % 2 == 0)
                created.AddCreatedWord(run.text, Side::Player);
        compareWordRoom(board, supply, list, rng, 25, seen);
        compareBlocks(board, supply, list, seen);
        compareComputer(board, supply, created, memory, list, rng, sample, seen);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// noMoves is not required here; only the accented-list test demands a position without a move.
void expectAllKindsSeen(const Seen& s) {
    EXPECT_GT(s.valid, 0);
    EXPECT_GT(s.reason0, 0);
    EXPECT_GT(s.reason100, 0);
    EXPECT_GT(s.reason250, 0);
    EXPECT_GT(s.candidatesWithLetters, 0);
    EXPECT_GT(s.candidatesWithout, 0);
    EXPECT_GT(s.moves, 0);
    EXPECT_GT(s.blockedCells, 0);
}

} // namespace

// The lists the programs ship, as the build writes them into their program folders.
class ShippedList : public ::testing::TestWithParam<const char*> {
protected:
    // Loads the list anew on each call and gives nullptr when it cannot be read.
    std::shared_ptr<const WordList> list() const {
        auto loaded = WordList::LoadWordList(
            QStringLiteral(LEXIDUEL_PROGRAMS_DIR "/%1/wordsa.txt").arg(QLatin1StringView(GetParam())));
        return loaded ? std::make_shared<const WordList>(std::move(*loaded)) : nullptr;
    }
};

TEST_P(ShippedList, IndexAgreesWithThePlainScanInPlayedGames) {
    const auto words = list();
    // Requiring more than 10000 words makes a missing or nearly empty list fail here and not
    // inside the comparisons.
    ASSERT_TRUE(words && words->wordCount() > 10000) << "the build writes the list";
    Seen seen;
    // Three games, every eighth position, six sampled candidates per position.
    comparePlayedGames(words, 3, 8, 6, seen);
    expectAllKindsSeen(seen);
}

TEST_P(ShippedList, IndexAgreesWithThePlainScanOnScatteredBoards) {
    const auto words = list();
    ASSERT_TRUE(words && words->wordCount() > 10000) << "the build writes the list";
    Seen seen;
    compareScatteredBoards(*words, 10, 20, 6, seen);
    expectAllKindsSeen(seen);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedList, ::testing::Values("lexiduel", "leksiduel"));

TEST(WordIndex, AgreesWithThePlainScanWithAccentedLettersAndOddLines) {
    const auto list = fixtures::accentedList();
    Seen seen;
    // A sample of 0 compares every candidate, on 300 boards and on every position of six games.
    compareScatteredBoards(*list, 300, 40, 0, seen);
    comparePlayedGames(list, 6, 1, 0, seen);
    expectAllKindsSeen(seen);
    EXPECT_GT(seen.noMoves, 0);
}
