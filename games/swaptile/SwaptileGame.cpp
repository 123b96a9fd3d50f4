/*
 * The rules of one game without any widgets. start() weighs a letter bag from the word list and
 * fills a board. claim() and exchange() change the board at once and return every removal that
 * followed, in order, so a view can replay them afterwards. The kept score and the shown score are
 * separate, and stepShownScore() moves the display one point at a time. time() works out the
 * clock's state afresh on each call from the start tick, the limit and any running pause.
 * setWords() must come before setHintWords() and start().
 */
#include "SwaptileGame.h"

#include <algorithm>
#include <cmath>

namespace swaptile {

// Lengths up to 2 give 0 before the switch; any length of 7 or more falls to the default, so 9
// letters give 100.
int pointsFor(int length) {
    if (length <= 2) return 0;
    switch (length) {
    case 3:
        return 10;
    case 4:
        return 40;
    case 5:
        return 60;
    case 6:
        return 80;
    default:
        return 100;
    }
}

SwaptileGame::SwaptileGame(mm::RandomInt random, Clock clock)
    : random_(std::move(random)), clock_(std::move(clock)) {}

// The bag is weighed into a local first, so a failed start leaves the running game, its level and
// started() exactly as they were.
bool SwaptileGame::start(int level) {
    LetterBag bag = LetterBag::weigh(words_, level);
    if (!bag.canFillBoard()) return false;
    bag_ = std::move(bag);
    level_ = level;
    claimed_.clear();
    board_ = bag_.newBoard(random_);
    score_ = 0;
    shown_ = 0;
    limit_ = kStartSeconds;
    startTick_ = clock_();
    paused_ = false;
    return true;
}

// Counts down as well as up; a hint lowers score_, so after one the shown score steps down to it.
bool SwaptileGame::stepShownScore() {
    if (shown_ == score_) return false;
    shown_ += shown_ < score_ ? 1 : -1;
    return true;
}

std::optional<QByteArray> SwaptileGame::wordBetween(Cell a, Cell b) const {
    const std::optional<Span> span = spanBetween(a, b);
    if (!span) return std::nullopt;
    return board_.word(*span);
}

// Text that is not a word, or a span shorter than kMinWord, returns nothing and changes neither
// the score nor the claim times.
std::optional<Claim> SwaptileGame::claim(Cell a, Cell b) {
    const std::optional<Span> span = spanBetween(a, b);
    if (!span || span->length < kMinWord) return std::nullopt;
    Claim claim{.word = board_.word(*span), .span = *span, .points = pointsFor(span->length)};
    if (!words_.contains(claim.word)) return std::nullopt;

    const qint64 now = clock_();
    claimed_.push_back(now);
    // A bonus is the third claim within 3500 ms of the claim two before it. Claims at 1000, 2500
    // and 4400 ms give 4400 - 1000 = 3400, so a bonus; clearing the times means the next bonus
    // needs three fresh claims.
    if (claimed_.size() >= 3 && now - claimed_[claimed_.size() - 3] <= kBonusWithinMs) {
        claim.bonus = true;
        claimed_.clear();
    }
    score_ += claim.points + (claim.bonus ? kBonusPoints : 0);
    // The word's own removal comes first, then any lines of three that its falling tiles formed.
    claim.removals.push_back(remove(*span));
    removeTriples(claim.removals);
    return claim;
}

Exchange SwaptileGame::exchange(Cell a, Cell b) {
    Exchange result{.a = a, .b = b};
    // Cells off the board or not side by side return kept = false with the board untouched.
    if (!a.onBoard() || !b.onBoard() || !a.neighbours(b)) return result;
    board_.exchange(a, b);
    result.kept = makesWord(board_, words_, a, b) || board_.hasTriple();
    // An exchange that makes neither a word nor a line of three is undone on the board, and its
    // removals stay empty.
    if (!result.kept) {
        board_.exchange(a, b);
        return result;
    }
    removeTriples(result.removals);
    return result;
}

void SwaptileGame::setHintWords(const WordList& words) {
    // Only words the game's list also holds are kept, so this depends on setWords() having run.
    hintWords_ = {};
    for (int i = 0; i < words.size(); ++i)
        if (words_.contains(words.word(i))) hintWords_.add(words.word(i));
}

Hint SwaptileGame::hint() {
    std::optional<PlacedWord> word = hintWord(board_, hintWords_);
    if (!word) word = hintWord(board_, words_);
    if (word) {
        const int cost = pointsFor(word->span.length);
        // The score cannot go below 0, but the full cost is still reported: with 30 points a
        // 4-letter hint takes the score to 0 and reports cost 40.
        score_ = std::max(0, score_ - cost);
        return {Hint::Kind::Word, word->span.start, cost};
    }
    if (const std::optional<Cell> cell = tripleExchange(board_)) return {Hint::Kind::Exchange, *cell};
    // A default Hint has kind Renewal: neither a word nor a useful exchange was found.
    return {};
}

void SwaptileGame::renew() {
    // The claim times are cleared, so a bonus never counts words from the board before.
    claimed_.clear();
    board_ = bag_.newBoard(random_);
    limit_ += kRenewalSeconds;
}

TimeState SwaptileGame::time() const {
    const qint64 now = clock_();
    TimeState t;
    t.limit = limit_;
    // Whole seconds are taken of each part apart: 125400 ms since the start with a pause begun
    // 3700 ms ago gives 125 - 3 = 122.
    t.elapsed = int((now - startTick_) / 1000) - (paused_ ? int((now - pauseTick_) / 1000) : 0);
    t.over = t.elapsed >= limit_;
    // With limit 900 and 450 seconds elapsed, 0.5 * 113 = 56.5 rounds to 57 pixels.
    t.barWidth = t.over ? 0 : int(std::lround(double(limit_ - t.elapsed) / limit_ * kTimeBarWidth));
    return t;
}

void SwaptileGame::pause() {
    if (paused_) return;
    paused_ = true;
    pauseTick_ = clock_();
}

void SwaptileGame::resume() {
    if (!paused_) return;
    paused_ = false;
    // Moving the start tick forward by the pause's length keeps the elapsed time where it stood
    // when the pause began.
    startTick_ += clock_() - pauseTick_;
}

void SwaptileGame::removeTriples(std::vector<Removal>& removals) {
    // Each removal changes the board and can form new lines, so the search repeats until
    // findTriple() finds none.
    while (const std::optional<Span> run = board_.findTriple())
        removals.push_back(remove(*run));
}

// The removal records the board before and after. New letters are drawn first, one per removed
// tile.
Removal SwaptileGame::remove(const Span& run) {
    Removal removal{run, board_, board_};
    Board& b = removal.after;
    std::vector<char> fresh;
    for (int i = 0; i < run.length; ++i)
        fresh.push_back(bag_.draw(random_));
    if (run.orientation == Orientation::Horizontal) {
        for (int i = 0; i < run.length; ++i) {
            const int column = run.start.column + i;
            // A horizontal run drops each of its columns by one cell from the run's row upward,
            // and a new letter fills row 1.
            for (int row = run.start.row; row > 1; --row)
                b.set({row, column}, b.at({row - 1, column}));
            b.set({1, column}, fresh[size_t(i)]);
        }
    } else {
        const int column = run.start.column;
        // A vertical run of rows 4..6 moves rows 3, 2 and 1 down into rows 6, 5 and 4; rows 1..3
        // then take the new letters.
        for (int row = run.last().row; row > run.length; --row)
            b.set({row, column}, b.at({row - run.length, column}));
        for (int i = 0; i < run.length; ++i)
            b.set({i + 1, column}, fresh[size_t(i)]);
    }
    board_ = b;
    return removal;
}

} // namespace swaptile
