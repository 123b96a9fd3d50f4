#include "LetterBag.h"

#include "WordList.h"

#include <utility>

namespace swaptile {
namespace {

// Shuffles a few hundred times before the board is built cell by cell instead.
constexpr int kShuffleRounds = 500;

void shuffle(std::vector<char>& bag, int exchanges, const mm::RandomInt& random) {
    for (int i = 0; i < exchanges; ++i)
        std::swap(bag[0], bag[size_t(random(0, int(bag.size()) - 1))]);
}

// Row by row from the bag; a bag of fewer than 100 letters goes round again.
Board fill(const std::vector<char>& bag) {
    Board board;
    for (int i = 0; i < kCells; ++i)
        board.set({i / kSize + 1, i % kSize + 1}, char(bag[size_t(i) % bag.size()] - 'a' + 'A'));
    return board;
}

// Whether a letter at the cell would finish three equal letters to its left or above it.
bool finishesTriple(const Board& board, Cell cell, char letter) {
    const auto same = [&](int row, int column) { return board.at({row, column}) == letter; };
    return (cell.column > 2 && same(cell.row, cell.column - 1) && same(cell.row, cell.column - 2)) ||
           (cell.row > 2 && same(cell.row - 1, cell.column) && same(cell.row - 2, cell.column));
}

} // namespace

int LetterBag::lettersInPlay(int level) {
    switch (level) {
    case 1:
        return 15;
    case 2:
        return 20;
    case 3:
        return 26;
    default:
        return 0;
    }
}

LetterBag LetterBag::weigh(const WordList& words, int level) {
    LetterBag bag;
    std::array<std::pair<qint64, int>, 26> pairs;
    qint64 total = 0;
    for (int i = 0; i < 26; ++i) {
        pairs[size_t(i)] = {words.letterCounts()[size_t(i)], i};
        total += pairs[size_t(i)].first;
    }
    if (total == 0) return bag;
    // The exchange sort of the counts, most frequent first.
    for (size_t i = 0; i < 25; ++i)
        for (size_t j = 25; j > i; --j)
            if (pairs[i].first < pairs[j].first) std::swap(pairs[i], pairs[j]);
    const int inPlay = lettersInPlay(level);
    for (int i = 0; i < inPlay; ++i) {
        const auto [count, letter] = pairs[size_t(i)];
        const int weight = int(count * 130 / total);
        bag.weights_[size_t(letter)] = weight > 0 ? weight : 1;
    }
    for (int letter = 0; letter < 26; ++letter)
        bag.letters_.insert(bag.letters_.end(), size_t(bag.weights_[size_t(letter)]), char('a' + letter));
    return bag;
}

int LetterBag::letterCount() const {
    int n = 0;
    for (const int w : weights_)
        n += w > 0;
    return n;
}

char LetterBag::draw(const mm::RandomInt& random) const {
    return char(letters_[size_t(random(0, int(letters_.size()) - 1))] - 'a' + 'A');
}

Board LetterBag::newBoard(const mm::RandomInt& random) const {
    std::vector<char> bag = letters_;
    shuffle(bag, 1000, random);
    for (int round = 0; round < kShuffleRounds; ++round) {
        const Board board = fill(bag);
        if (!board.hasTriple()) return board;
        shuffle(bag, 100, random);
    }
    // A bag this lopsided rarely gives a board without three in a line: build it cell by cell, each
    // cell drawing until its letter finishes no line of three (three letters always leave one).
    Board board;
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column) {
            char letter;
            do
                letter = draw(random);
            while (finishesTriple(board, {row, column}, letter));
            board.set({row, column}, letter);
        }
    return board;
}

} // namespace swaptile
