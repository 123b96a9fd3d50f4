/*
 * Holds the rules and geometry of the disc-stacking puzzle. Discs are stored only as top-left
 * positions on a DiscBoard, and a disc's peg is read back from the x of its left edge through
 * fixed ranges. DiscstackGame runs a game through pick, dragTo and drop, or through moveTop for
 * the keyboard. It counts moves, runs the score down on each tick and adds a bonus when every
 * shown disc ends on peg 2. Pausing and timing out cancel any drag first, and after a
 * demonstration play goes on as practice with no bonus.
 */
#include "DiscstackModel.h"

#include <algorithm>

namespace discstack {
namespace {

// findLevel searches only these three rows, so any other disc count yields nullptr.
constexpr std::array<Level, 3> kLevels = {{
    {4, 15, 2000, 3, 3},
    {5, 31, 5000, 5, 6},
    {6, 63, 7000, 9, 10},
}};
// Widths of discs 1 to 6, smallest first, indexed by disc - 1; a larger number is always a wider
// disc.
constexpr std::array<int, kDiscs> kWidths = {74, 99, 124, 150, 172, 200};

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The column of a play-area x; -1 between the columns.
int columnAt(int x) {
    // Columns are 200 wide in play-area x. The gaps 246..284 and 486..529, and anything outside,
    // give -1.
    if (inRange(x, 45, 245)) return 0;
    if (inRange(x, 285, 485)) return 1;
    if (inRange(x, 530, 730)) return 2;
    return -1;
}

// Unlike QRect::contains, this also takes the pixel just past the right and bottom edges, since
// QRect::right() is left + width - 1.
bool containsWithEdges(const QRect& r, QPoint p) {
    return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() &&
           p.y() <= r.top() + r.height();
}

} // namespace

const Level* findLevel(int discs) {
    for (const Level& l : kLevels)
        if (l.discs == discs) return &l;
    return nullptr;
}

int discWidth(int disc) {
    return kWidths[size_t(disc - 1)];
}

QPoint discPlace(int disc, int peg, int j) {
    // Centres the disc on the 200-wide peg base and stacks it 32 pixels higher per level. For disc
    // 6 (200 wide) on peg 1 at j 0: x = 298 + 100 - 100 = 298 and y = 477; disc 1 at j 1 would be
    // at 298 + 100 - 37 = 361 and y 445.
    return {kPegBase[size_t(peg)] + 200 / 2 - discWidth(disc) / 2, kBottomTop - kDiscHeight * j};
}

// A centred disc's left edge on peg 0 runs from 49 (disc 6) to 112 (disc 1), inside 45..120. Peg 1
// gives 298..361 and peg 2 gives 550..613, and the hidden x of -800 matches none.
int countingPeg(int left) {
    if (inRange(left, 45, 120)) return 0;
    if (inRange(left, 285, 375)) return 1;
    if (inRange(left, 530, 630)) return 2;
    return -1;
}

// These ranges cover 45 to 830 without gaps. A dragged disc is kept at x 22 or more, so it is off
// the pegs only when dropped with its left edge below 45.
int droppingPeg(int left) {
    if (inRange(left, 45, 284)) return 0;
    if (inRange(left, 285, 529)) return 1;
    if (inRange(left, 530, 830)) return 2;
    return -1;
}

DiscBoard::DiscBoard() {
    // Every disc starts hidden at kHiddenLeft.
    hideAll();
}

QRect DiscBoard::rect(int disc) const {
    return QRect(pos(disc), QSize(discWidth(disc), kDiscHeight));
}

void DiscBoard::hideAll() {
    for (int d = 1; d <= kDiscs; ++d)
        setPos(d, {kHiddenLeft, kBottomTop});
}

// Disc n goes at the bottom with j 0 and disc 1 on top with j n - 1; discs above n stay hidden.
void DiscBoard::placeStartStack(int n) {
    hideAll();
    for (int d = n; d >= 1; --d)
        setPos(d, discPlace(d, 0, n - d));
}

// Returns only the top disc of a column. The candidate is the highest-numbered disc whose
// rectangle holds the point, and the point must lie in the slot of the column's top level, where h
// discs give slotTop = 477 - 32 × (h - 1). For example, with 3 discs on peg 0 the slot top is 413,
// so a press on the bottom disc's row at y 477 returns 0.
int DiscBoard::discAt(QPoint playAreaPoint) const {
    // Disc positions are in window coordinates, while the pointer comes in play-area coordinates.
    const QPoint p = playAreaPoint + kPlayArea.topLeft();
    int candidate = 0;
    for (int d = 1; d <= kDiscs; ++d)
        if (countingPeg(pos(d).x()) >= 0 && containsWithEdges(rect(d), p)) candidate = d;
    const int column = columnAt(playAreaPoint.x());
    if (candidate == 0 || column < 0) return 0;
    const int h = countsOnPegs(0)[size_t(column)];
    if (h < 1) return 0;
    const int slotTop = kBottomTop - kDiscHeight * (h - 1);
    const int slotBottom = slotTop + kDiscHeight;
    if (p.y() < slotTop || p.y() > slotBottom) return 0;
    const QRect c = rect(candidate);
    return c.top() <= slotTop && c.top() + kDiscHeight >= slotBottom ? candidate : 0;
}

std::array<int, 3> DiscBoard::countsOnPegs(int except) const {
    std::array<int, 3> counts{};
    for (int d = 1; d <= kDiscs; ++d) {
        const int peg = countingPeg(pos(d).x());
        if (d != except && peg >= 0) ++counts[size_t(peg)];
    }
    return counts;
}

void DiscstackGame::start(int discs) {
    level_ = findLevel(discs);
    if (!level_) return;
    board_.placeStartStack(discs);
    playing_ = true;
    paused_ = false;
    dragging_ = false;
    practice_ = false;
    dragged_ = 0;
    moves_ = 0;
    score_ = level_->startScore;
    lastBonus_ = 0;
}

int DiscstackGame::hover(QPoint playAreaPoint) const {
    return playing_ && !dragging_ ? board_.discAt(playAreaPoint) : 0;
}

int DiscstackGame::pick(QPoint playAreaPoint) {
    if (!playing_ || dragging_) return 0;
    // The drag starts even over empty space, with dragged_ 0, so the mouse up still reaches drop,
    // which then returns None.
    dragging_ = true;
    dragged_ = board_.discAt(playAreaPoint);
    if (dragged_ != 0) {
        origin_ = board_.pos(dragged_);
        // grab_ keeps the pointer's offset inside the disc, so the disc does not jump to put its
        // corner under the pointer.
        grab_ = playAreaPoint + kPlayArea.topLeft() - origin_;
    }
    return dragged_;
}

QPoint DiscstackGame::dragTo(QPoint playAreaPoint, bool* limited) {
    if (limited) *limited = false;
    if (!dragging_ || dragged_ == 0) return playAreaPoint;
    const QPoint wanted = playAreaPoint + kPlayArea.topLeft() - grab_;
    const int w = discWidth(dragged_);
    // The disc's rectangle stays two pixels inside the play area's right and bottom edges.
    const int maxLeft = kPlayArea.left() + kPlayArea.width() - 2 - w;
    const int maxTop = kPlayArea.top() + kPlayArea.height() - 2 - kDiscHeight;
    const QPoint kept(std::clamp(wanted.x(), int(kPlayArea.left()), maxLeft),
                      std::clamp(wanted.y(), int(kPlayArea.top()), maxTop));
    board_.setPos(dragged_, kept);
    // When the disc was clamped, the pointer position that would hold it where it is kept is
    // returned instead, so the caller can move the real pointer back.
    if (kept == wanted) return playAreaPoint;
    if (limited) *limited = true;
    return kept + grab_ - kPlayArea.topLeft();
}

DropResult DiscstackGame::drop() {
    const int disc = dragged_;
    const bool wasDragging = dragging_;
    dragging_ = false;
    dragged_ = 0;
    if (!playing_ || !wasDragging || disc == 0) return DropResult::None;
    // Counts leave out the dropped disc, so counts[target] is the level it lands on.
    const std::array<int, 3> counts = board_.countsOnPegs(disc);
    // others counts every shown disc besides this one; the puzzle is solved when all of them sit
    // on peg 2 under it.
    int others = 0;
    for (int d = 1; d <= kDiscs; ++d)
        others += d != disc && board_.shown(d) ? 1 : 0;
    const int target = droppingPeg(board_.pos(disc).x());
    if (target < 0) {
        board_.setPos(disc, origin_);
        return DropResult::OffPegs;
    }
    // Any smaller-numbered disc on the target peg is narrower, so the drop is refused and the disc
    // goes back.
    for (int d = 1; d < disc; ++d)
        if (countingPeg(board_.pos(d).x()) == target) {
            board_.setPos(disc, origin_);
            return DropResult::Illegal;
        }
    const QPoint place = discPlace(disc, target, counts[size_t(target)]);
    board_.setPos(disc, place);
    // Landing back on the exact place it was picked from gives Placed and costs no move.
    const bool moved = place != origin_;
    if (moved) ++moves_;
    // Solved only when the target is peg 2 and it already holds every other shown disc.
    if (target != 2 || counts[2] != others) return moved ? DropResult::Moved : DropResult::Placed;

    playing_ = false;
    lastBonus_ = 0;
    if (!practice_) {
        const int over = moves_ - level_->minimum;
        // On level 4 (minimum 15, allowance 3), 15 moves give 50 × 4 = 200, 18 moves give 50, and
        // 19 or more give no bonus.
        if (over <= level_->bonusAllowance) lastBonus_ = 50 * (level_->bonusAllowance - over + 1);
        score_ += lastBonus_;
    }
    return DropResult::Solved;
}

int DiscstackGame::topDisc(int peg) const {
    // The top disc is the one with the smallest y, the highest on screen.
    int top = 0;
    for (int d = 1; d <= kDiscs; ++d)
        if (countingPeg(board_.pos(d).x()) == peg && (top == 0 || board_.pos(d).y() < board_.pos(top).y()))
            top = d;
    return top;
}

DropResult DiscstackGame::moveTop(int from, int to) {
    const int disc = topDisc(from);
    if (!playing_ || dragging_ || disc == 0) return DropResult::None;
    dragging_ = true;
    dragged_ = disc;
    origin_ = board_.pos(disc);
    // Only x moves, to the column of the target peg, so drop applies the same checks and placement
    // as a mouse drop. Choosing the same peg lands the disc on its own place and gives Placed.
    board_.setPos(disc, {discPlace(disc, to, 0).x(), origin_.y()}); // held over the other peg
    return drop();
}

void DiscstackGame::cancelDrag() {
    if (dragging_ && dragged_ != 0) board_.setPos(dragged_, origin_);
    dragging_ = false;
    dragged_ = 0;
}

TickResult DiscstackGame::tick() {
    if (!playing_) return TickResult::Stopped;
    // While countDown returns true the clock is still counting; otherwise time is up and the game
    // ends with score 0.
    if (mm::countDown(score_, level_->lossPerTick)) return TickResult::Counted;
    cancelDrag();
    score_ = 0;
    playing_ = false;
    return TickResult::TimeOut;
}

PauseResult DiscstackGame::togglePause(bool clockRunning) {
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return PauseResult::Resumed;
    }
    // A game can be paused only while it is played and the score clock runs.
    if (playing_ && clockRunning) {
        cancelDrag();
        paused_ = true;
        playing_ = false;
        return PauseResult::Paused;
    }
    return PauseResult::None;
}

void DiscstackGame::beginDemonstration() {
    cancelDrag();
    playing_ = false;
    paused_ = false;
    moves_ = 0;
}

void DiscstackGame::endDemonstration(const DiscBoard& shown, int moves) {
    // The board is copied from the demonstration, so the move count and the solved check go on
    // from its end position.
    board_ = shown;
    moves_ = moves;
    practice_ = true;
    playing_ = true;
}

} // namespace discstack
