/*
 * Holds one game and the texts shown around it. start copies the puzzle, keeps a pointer to the
 * level and seeds the player grid with the givens. Letter entry then edits that grid and reports a
 * win, and the cross queries compare it with the solution and the stored sums. The countdown, clue
 * payments and the solve button move the points, where -1 marks a game ended without result. The
 * free functions turn a clue, a level or a word-list state into translated lines for the window.
 */
#include "games/numberword/NumberwordGame.h"

#include <QCoreApplication>

namespace numberword {

const Level* findLevel(int code) {
    // Fields in order: code, clueCost, startPoints, pointsStep, wrongLetterPenalty, cluesOffered.
    // Easy gives 36 letters, charges 250 a clue, starts at 20000 and loses 5 a second and 1000 a
    // wrong letter. The table is static, so the pointers handed out stay valid for the whole run,
    // as level_ needs.
    static constexpr std::array<Level, 3> levels = {{
        {36, 250, 20000, 5, 1000, true},
        {34, 500, 27000, 10, 1500, true},
        {32, 0, 35000, 10, 2000, false},
    }};
    for (const Level& l : levels)
        if (l.code == code) return &l;
    return nullptr;
}

void NumberwordGame::start(const Puzzle& puzzle, const Level& level) {
    puzzle_ = puzzle;
    level_ = &level;
    // The player grid starts as a copy of the givens, so isGiven must read puzzle_.given to tell a
    // given letter from a typed one.
    player_ = puzzle.given;
    points_ = level.startPoints;
    cluePaid_.fill(false);
}

NumberwordGame::Entry NumberwordGame::typeLetter(Cell c, QChar key) {
    const char16_t k = key.unicode();
    // Only ASCII letters count; an accented letter that QChar calls a letter is refused here.
    const bool letter = (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z');
    if (!letter || !isLetterCell(c.row, c.column) || isGiven(c)) return Entry::Refused;
    // Typed letters are stored upper case; solved() lowers them before comparing, so case never
    // makes a typed letter wrong.
    player_.set(c, char(QChar(k).toUpper().unicode()));
    return solved() ? Entry::Won : Entry::Placed;
}

NumberwordGame::Entry NumberwordGame::clearCell(Cell c) {
    if (!isLetterCell(c.row, c.column) || isGiven(c)) return Entry::Refused;
    player_.set(c, ' ');
    return solved() ? Entry::Won : Entry::Placed;
}

bool NumberwordGame::solved() const {
    for (const Cell& c : letterCells())
        if (QChar(player_.at(c)).toLower() != QChar(puzzle_.solution.at(c))) return false;
    return true;
}

int NumberwordGame::currentSum(int k) const {
    bool typed = false;
    int sum = 0;
    for (const Cell& c : crossCells(k)) {
        const bool filled = player_.at(c) != ' ';
        // Given letters count as filled but do not set typed, so a cross with only givens keeps
        // its stored sum. Example: solution values 60, 5, 3, 2, 1 sum to 71; typing a letter worth
        // 4 over the cell worth 3 gives 60 + 5 + 4 + 2 + 1 = 72, each empty cell adding its
        // solution value.
        typed = typed || (filled && !isGiven(c));
        sum += puzzle_.values.value(filled ? player_.at(c) : puzzle_.solution.at(c));
    }
    return typed ? sum : puzzle_.sums[size_t(crossIndex(k))];
}

bool NumberwordGame::complete(int k) const {
    for (const Cell& c : crossCells(k))
        if (player_.at(c) == ' ') return false;
    return true;
}

Clue NumberwordGame::clue(int k) const {
    Clue clue;
    int empty = 0;
    bool wrong = false;
    int rest = 0;
    for (const Cell& c : crossCells(k)) {
        const char p = player_.at(c);
        if (p == ' ') {
            ++empty;
            // rest sums the solution values of the empty cells, which is what the cross misses
            // only while its filled letters are right; a wrong one stops the pairs below.
            rest += puzzle_.values.value(puzzle_.solution.at(c));
        } else if (QChar(p).toLower() != QChar(puzzle_.solution.at(c))) {
            wrong = true;
        }
    }
    if (empty == 0) return clue;
    if (empty == 1) {
        clue.kind = Clue::Kind::LookAtValues;
        return clue;
    }
    if (empty > 2) {
        clue.kind = Clue::Kind::NotAvailable;
        return clue;
    }
    clue.kind = Clue::Kind::Pairs;
    // A wrong filled letter leaves kind Pairs with an empty pairs text, so chargeable ends up
    // false.
    if (wrong) return clue;
    QString used;
    QStringList items;
    for (char x = 'A'; x <= 'Z'; ++x) {
        const int vx = puzzle_.values.value(x);
        // Skips letters absent from the puzzle (value 0) and any x whose partner would be worth
        // less than 1.
        if (vx < 1 || vx > rest - 1) continue;
        const char y = puzzle_.values.letterWorth(rest - vx);
        // used keeps a pair from being listed again from its other end. Example: rest 62 with A =
        // 60, C = 2, E = 50, K = 12 lists "A+C" at A and "E+K" at E; C and K are skipped later.
        // When 2 × vx equals rest, y is x itself.
        if (!y || used.contains(QChar(x)) || used.contains(QChar(y))) continue;
        used += QChar(x);
        used += QChar(y);
        items << QStringLiteral("%1+%2").arg(QChar(x), QChar(y));
    }
    clue.pairs = items.join(QStringLiteral(", "));
    clue.chargeable = !clue.pairs.isEmpty();
    return clue;
}

bool NumberwordGame::payClue(int k) {
    // Crosses out of range or already paid return false and cost nothing.
    if (k < 1 || k > kCrosses || cluePaid_[size_t(crossIndex(k))]) return false;
    cluePaid_[size_t(crossIndex(k))] = true;
    // With fewer points than the price the clue is still marked paid and true is returned, but
    // nothing is taken.
    if (points_ >= level_->clueCost) points_ -= level_->clueCost;
    return true;
}

NumberwordGame::Tick NumberwordGame::tick() {
    // Example with Easy's step 5: at 5 points a tick leaves 0 and returns Counted; the next tick
    // finds 0 below 5, sets -1 and returns TimeUp.
    if (points_ < level_->pointsStep) {
        points_ = -1;
        return Tick::TimeUp;
    }
    points_ -= level_->pointsStep;
    return Tick::Counted;
}

NumberwordGame::Reveal NumberwordGame::solve() {
    Reveal reveal{0, true};
    bool empty = false;
    for (const Cell& c : letterCells()) {
        const char p = player_.at(c);
        if (p == ' ') {
            empty = true;
        } else if (QChar(p).toLower() != QChar(puzzle_.solution.at(c))) {
            ++reveal.wrongLetters;
            // Example on Medium: 27000 points and two wrong letters leave 24000. A penalty is
            // subtracted while points are at least 1, so 500 becomes -500, and a further wrong
            // letter turns that into -1.
            points_ = points_ < 1 ? -1 : points_ - level_->wrongLetterPenalty;
        }
    }
    // An empty cell ends the game without result whatever the points, after the penalties have
    // been counted.
    if (empty || points_ < 1) {
        points_ = -1;
        reveal.result = false;
    }
    return reveal;
}

QString clueText(const Clue& clue, const Level& level) {
    // Checked before the kind, so on a level without clues even a full cross (None) gets this
    // message.
    if (!level.cluesOffered)
        return QCoreApplication::translate("numberword",
                                           "> Clues are NOT available on this level of difficulty!");
    switch (clue.kind) {
    case Clue::Kind::None:
        return {};
    case Clue::Kind::Pairs:
        return clue.pairs;
    case Clue::Kind::LookAtValues:
        return QCoreApplication::translate("numberword",
                                           "> Look at the letter values to find the remaining letter.");
    case Clue::Kind::NotAvailable:
        return QCoreApplication::translate("numberword", "No clues available");
    }
    return {};
}

QString selectionLine(const Clue& clue, const Level& level) {
    if (clue.kind == Clue::Kind::None) return {};
    // On a clue level a Pairs clue shows the price of a right click, not the pairs; the pairs
    // appear only after that click.
    if (level.cluesOffered && clue.kind == Clue::Kind::Pairs)
        return QCoreApplication::translate("numberword",
                                           " Right-click with your mouse for a clue - (minus %1 points)")
            .arg(level.clueCost);
    // Other kinds, and Pairs on a level without clues, show the clue text itself after a space.
    return u' ' + clueText(clue, level);
}

QString clueLine(const QString& clueText) {
    if (clueText.isEmpty()) return {};
    // The hint and refusal texts carry '>' and are shown as they stand; pairs and the no-clues
    // text get the prefix. A translation that drops the '>' moves its text into the second group.
    if (clueText.contains(u'>')) return u' ' + clueText;
    return QCoreApplication::translate("numberword", " Clue = ") + clueText;
}

QString wordListMessage(WordList::Status status, const QString& fileName) {
    switch (status) {
    case WordList::Status::Ready:
        // An empty text is what callers take as leave to start.
        return {};
    case WordList::Status::Missing:
        return QCoreApplication::translate(
            "numberword", "Some resource files are missing. Please re-install this program.");
    case WordList::Status::NoWords:
        return QCoreApplication::translate("numberword", "The word list \"%1\" holds no words that fit the "
                                                         "puzzle. Please re-install this program.")
            .arg(fileName);
    }
    return {};
}

QString generationFailedMessage(const QString& fileName) {
    return QCoreApplication::translate("numberword", "No puzzle could be made from the word list \"%1\". "
                                                     "Please re-install this program.")
        .arg(fileName);
}

} // namespace numberword
