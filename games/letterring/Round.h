#pragma once

#include "LetterDraw.h"
#include "Levels.h"
#include "WordLists.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace letterring {

// The value of a word: the values of its folded letters (nothing for them when a character is not one
// of A..Z) plus the level's bonus for its number of characters.
int wordValue(const QString& word, const std::array<int, 26>& values, const Level& level);

struct ComparedWord {
    QString word;
    int score = 0; // counted twice in the total when shared
    bool shared = false;
};

enum class Outcome { Won, Draw, Lost };

// The end of a round: both lists with the shared words first, in the player's order, and the totals.
struct Comparison {
    QList<ComparedWord> player;
    QList<ComparedWord> computer;
    int playerTotal = 0;
    int computerTotal = 0;
    Outcome outcome = Outcome::Draw;
};

// The words a player types in a round, one per row, and their scores against the dictionary.
// A row's score is empty for an empty row, "0" for a word that does not count, else its value.
class Round {
public:
    static constexpr int kStartRows = 100;

    Round(const DrawnLetters& drawn, const Level& level, std::shared_ptr<const Dictionary> dictionary);

    const DrawnLetters& drawn() const { return drawn_; }
    const Level& level() const { return level_; }

    int rowCount() const { return int(rows_.size()); }
    void addRow() { rows_.push_back({}); }
    const QString& text(int row) const { return rows_[size_t(row)].text; }
    const QString& score(int row) const { return rows_[size_t(row)].score; }

    enum class Key {
        Typed,         // the letter was added to the row
        Ignored,       // not a letter, or not one of the round's letters: nothing happens
        AllLettersUsed // every copy of the letter is in the row already
    };
    // A typed character for the row: letters are taken in upper case when the round's letters allow.
    Key type(int row, QChar key);
    // Backspace: the row's last letter goes. False when the row was empty.
    bool backspace(int row);

    enum class Scored { Counted, AlreadyUsed };
    // Scores the row: "0" when another row holds the same word with a score other than "0" (then
    // AlreadyUsed), its value when it is a dictionary word, else "0" (empty for an empty row). A row
    // that scored "0" only because it repeated this row's former word is scored again.
    Scored scoreRow(int row);

    int total() const;
    // Rows scoring above 0.
    int wordsDone() const;

    Comparison compare() const;

private:
    struct Row {
        QString text;
        QString score;
        QString scoredText; // the text when it was scored last
    };
    Scored evaluate(int row);
    // How many of the round's letters are `letter`.
    int copies(QChar letter) const { return int(drawn_.letters.count(letter)); }

    DrawnLetters drawn_;
    const Level& level_;
    std::shared_ptr<const Dictionary> dictionary_;
    std::vector<Row> rows_;
};

// The seconds left of a round's time: the limit less the whole seconds since the start, never below 0.
class Countdown {
public:
    void start(int seconds, qint64 nowMs) {
        limit_ = seconds;
        startMs_ = nowMs;
        heldAtMs_.reset();
    }
    int remaining(qint64 nowMs) const;
    // The time stands still from hold() until resume(); a second hold while held changes nothing.
    void hold(qint64 nowMs);
    void resume(qint64 nowMs);
    // Minutes and seconds, each two digits, joined by ':'.
    static QString text(int seconds);

private:
    int limit_ = 0;
    qint64 startMs_ = 0;
    std::optional<qint64> heldAtMs_;
};

} // namespace letterring
