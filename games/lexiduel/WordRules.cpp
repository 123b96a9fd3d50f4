/*
 * Judges placements from the board's letters and blocked cells: whether a placed letter still
 * leaves some list word possible, which empty cells must be blocked, and which words a move
 * credits. Each judgement starts with readRunLine, which walks back to a run's first letter and
 * reads the run, the cells ahead and the room before a crossing letter. CheckWordRoom and the
 * blocking rule turn these into word-index queries, and the blocking rule takes its run test as a
 * RunIsOpen.
 */
#include "WordRules.h"

#include "games/lexiduel/WordList.h"

#include <algorithm>

namespace lexiduel {
namespace {

constexpr int kRunToBlock = 4; // runs this long or longer cannot grow in front

struct Step {
    int dr;
    int dc;
};

// Row advances the column and Column the row; letterBeside swaps the two parts to get the
// perpendicular step.
Step along(Direction d) {
    return d == Direction::Row ? Step{0, 1} : Step{1, 0};
}

// The cells beside a line cell: above and below a row, left and right of a column.
bool letterBeside(const Board& board, int row, int column, Direction d) {
    const Step s = along(d);
    return board.hasLetter(row - s.dc, column - s.dr) || board.hasLetter(row + s.dc, column + s.dr);
}

std::string readRun(const Board& board, int row, int column, Direction d) {
    const Step s = along(d);
    std::string run;
    // Stops at the first cell without a letter, so callers pass the run's first letter, as
    // readRunLine does.
    for (; board.hasLetter(row, column); row += s.dr, column += s.dc)
        run.push_back(board.at(row, column));
    return run;
}

} // namespace

std::string readPattern(const Board& board, int row, int column, Direction direction) {
    const Step s = along(direction);
    std::string pattern;
    // Empty cells stay in the pattern; only a blocked cell or the board's edge ends it.
    for (; onBoard(row, column) && !board.isBlocked(row, column); row += s.dr, column += s.dc)
        pattern.push_back(board.at(row, column));
    return pattern;
}

RunLine readRunLine(const Board& board, int row, int column, Direction direction) {
    const Step s = along(direction);
    // Walks back first so run, pattern and room all start at the run's first letter, whichever of
    // its letters was given.
    while (board.hasLetter(row - s.dr, column - s.dc)) {
        row -= s.dr;
        column -= s.dc;
    }
    RunLine line;
    line.run = readRun(board, row, column, direction);
    line.pattern = readPattern(board, row, column, direction);
    line.room = int(line.pattern.size());
    // E.g. a row pattern CAT, then three empty cells with a letter above the second of them: room
    // becomes 4, the index of that cell.
    for (int i = 0; i < int(line.pattern.size()); ++i)
        if (line.pattern[size_t(i)] == kEmpty &&
            letterBeside(board, row + i * s.dr, column + i * s.dc, direction)) {
            line.room = i;
            break;
        }
    return line;
}

RunLine decidingLine(const Board& work, int row, int column) {
    RunLine rowLine = readRunLine(work, row, column, Direction::Row);
    RunLine colLine = readRunLine(work, row, column, Direction::Column);
    // The column wins only when strictly longer, so a tie, such as a lone letter, judges the row.
    return colLine.run.size() > rowLine.run.size() ? colLine : rowLine;
}

PatternQuery patternQuery(std::string_view pattern) {
    PatternQuery q;
    q.length = std::min(int(pattern.size()), kBoardSize);
    for (int i = 0; i < q.length; ++i)
        q.cells[size_t(i)] = std::uint8_t(letterNumber(pattern[size_t(i)]));
    q.longest = q.length;
    return q;
}

WordRoom CheckWordRoom(const Board& work, int row, int column, const Supply& supply, bool endPhase,
                       const WordList& words) {
    const RunLine line = decidingLine(work, row, column);
    const int n = int(line.run.size());

    // Words must be at least as long as the run and end within the room; supplyFrom is n, the
    // first cell after the run's letters.
    PatternQuery q = patternQuery(line.pattern);
    q.shortest = n;
    q.longest = std::min(line.room, q.length);
    q.supplyFrom = n;
    q.supply = endPhase ? supply.counts(Side::Player) : supply.bothCounts();
    const WordIndex& index = words.index();
    // The queries go from strictest to loosest, so the reason names the first test that fails:
    // with the letters left, then without them, then the run alone as a prefix.
    if (index.anyMatch(q)) return {true, kNoWordBegins};
    q.useSupply = false;
    if (index.anyMatch(q)) return {false, kNotEnoughLetters};
    if (index.anyWithPrefix(std::span(q.cells.data(), size_t(n)), q.longest)) return {false, kNoSpace};
    return {false, kNoWordBegins};
}

void UpdateBlocks(Board& board, const Supply& supply, const WordList& words) {
    const auto both = supply.bothCounts();
    UpdateBlocks(board, [&](const Board& b, const TCompwords& run, Direction d) {
        PatternQuery q = patternQuery(readPattern(b, run.row, run.column, d));
        // A run is open only when some word grows at least one letter past it: a run of 4 needs a
        // word of 5 or more.
        q.shortest = run.length + 1;
        q.supplyFrom = run.length;
        q.supply = both;
        return words.index().anyMatch(q);
    });
}

void UpdateBlocks(Board& board, const RunIsOpen& isOpen) {
    // First pass: an empty cell with letters on two or more sides is blocked when the position
    // rule rejects it; runs are found only after this pass.
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            if (board.hasLetter(r, c)) continue;
            const int around = int(board.hasLetter(r, c - 1)) + int(board.hasLetter(r, c + 1)) +
                               int(board.hasLetter(r - 1, c)) + int(board.hasLetter(r + 1, c));
            if (around >= 2 && !board.CheckPosition(r, c)) board.block(r, c);
        }

    struct Candidate {
        const TCompwords* run;
        Direction direction;
        Cell after;
    };
    const Runs runs = board.FindRuns();
    std::vector<Candidate> candidates;
    const auto consider = [&](const TCompwords& run, Direction d) {
        if (run.length < kRunToBlock) return;
        const Step s = along(d);
        // The cell before a long run is blocked as soon as the run is seen, so isOpen already sees
        // those blocks.
        board.block(run.row - s.dr, run.column - s.dc);
        const Cell after{run.row + run.length * s.dr, run.column + run.length * s.dc};
        if (onBoard(after.row, after.column) && !board.isBlocked(after.row, after.column))
            candidates.push_back({&run, d, after});
    };
    for (const TCompwords& run : runs.rowRuns)
        consider(run, Direction::Row);
    for (const TCompwords& run : runs.colRuns)
        consider(run, Direction::Column);

    // All candidates are judged before any of them closes.
    std::vector<Cell> closed;
    for (const Candidate& c : candidates)
        if (!isOpen(board, *c.run, c.direction)) closed.push_back(c.after);
    for (const Cell& cell : closed)
        board.block(cell.row, cell.column);
}

void CreatedWords::clear() {
    playerWords_.clear();
    computerWords_.clear();
}

bool CreatedWords::AddCreatedWord(std::string_view word, Side side) {
    if (IsCreatedWord(word)) return false;
    (side == Side::Player ? playerWords_ : computerWords_).emplace_back(word);
    return true;
}

bool CreatedWords::IsCreatedWord(std::string_view word) const {
    return std::find(playerWords_.begin(), playerWords_.end(), word) != playerWords_.end() ||
           std::find(computerWords_.begin(), computerWords_.end(), word) != computerWords_.end();
}

bool CreditWords(const Board& board, int row, int column, Side side, const WordList& words,
                 CreatedWords& created) {
    bool listed = false;
    for (const Direction d : {Direction::Row, Direction::Column}) {
        const RunLine line = readRunLine(board, row, column, d);
        // The row and the column are both tried, so one letter can credit two words.
        if (!words.isListWord(line.run)) continue;
        // A repeat that AddCreatedWord refuses still leaves the result true.
        created.AddCreatedWord(line.run, side);
        listed = true;
    }
    return listed;
}

} // namespace lexiduel
