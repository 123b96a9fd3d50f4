#pragma once

#include "Letters.h"
#include "Levels.h"
#include "WordLists.h"
#include "common/RandomInt.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace letterring {

// The letters of a round and what comes with them.
struct DrawnLetters {
    QString letters;              // upper-case A..Z in the order they are shown and spun
    std::array<int, 26> values{}; // A..Z; 0 for a letter without value
    QStringList computerWords;    // as spelt in the source list
    int formable = 0;             // source-list words the letters can spell
    int longest = 0;              // letters of the longest of them
};

// Gives the letters values: every letter A..Z that occurs in a formable word (`counts` > 0) gets the
// level's value step times its rank in the alphabet among them; each puzzle letter still without value
// then gets one step more than the last of these. Returns how many puzzle letters got that value.
int valueLetters(const QString& puzzleLetters, const std::array<int, 26>& counts, int step,
                 std::array<int, 26>* values);

// Draws a level's letters from a wheel's source list. Each attempt takes a source word of n to n + 2
// letters (n the level's tag) at random, never the same word twice, and keeps its first n letters when
// they all stand on the wheel, none more than three times, they spell more words than the level's
// minimum with one of at least its longest length, and at most one of them occurs in none of those
// words. The kept letters are shuffled until no source word can be read in them (at most 500 rounds),
// and the computer keeps the level's share of the formable words (at most 50), in random order.
//
// Every source word is equally likely to give the letters, as when drawing with replacement, but the
// attempts end: after every candidate word or kMaxAttempts of them the draw has failed. The work runs
// in slices (runFor) so that a window stays live; dropping the object cancels it.
class LetterDraw {
public:
    static constexpr int kMaxAttempts = 2000;
    static constexpr int kShuffleRounds = 500;
    static constexpr int kSwapsPerRound = 20;
    static constexpr int kComputerExchanges = 1000;

    enum class State { Running, Done, Failed };

    LetterDraw(std::shared_ptr<const SourceList> source, const Wheel& wheel, const Level& level,
               mm::RandomInt random);

    State state() const { return state_; }
    // One attempt.
    State step();
    // Attempts until the draw ends or the time budget is spent.
    State runFor(std::chrono::microseconds budget);
    State run();

    const DrawnLetters& result() const { return result_; }
    int attempts() const { return attempts_; }

private:
    bool tryWord(const SourceWord& word);
    void shuffle(QString& letters);
    QStringList computerWords(const std::vector<int>& formable);

    std::shared_ptr<const SourceList> source_;
    const Wheel& wheel_;
    const Level& level_;
    mm::RandomInt random_;
    std::vector<int> candidates_; // source words of the right length not tried yet
    int attempts_ = 0;
    State state_ = State::Running;
    DrawnLetters result_;
};

} // namespace letterring
