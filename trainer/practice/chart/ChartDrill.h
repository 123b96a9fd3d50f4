#pragma once

#include "ChartLists.h"

#include <QChar>
#include <QString>

// The spoken chart drill without its screen: which cells are shown, the question on screen, the
// answer being typed, the counts, and the clips that go with each question.
namespace chart {

class ChartDrill {
public:
    // What a key did to the answer.
    enum class KeyResult {
        Ignored, // not waiting for an answer, or a key that does not count
        Edited,  // the answer changed and waits for more digits
        Right,
        Wrong,
    };

    // language: 'E' or 'A', for the clip names.
    explicit ChartDrill(QChar language = u'E');

    // The chart cells (rows and columns 1..12).
    static int value(int row, int column) { return row * column; }
    bool shown(int row, int column) const { return shown_[size_t(row - 1)][size_t(column - 1)]; }
    void showAllCells();

    // Builds the lists for the chosen tables and asks the first question; counts start at 0. Refused,
    // changing nothing, when the lists cannot be built.
    StartRefusal start(const TableSelection& selected, Kind kind, const RandomInt& random);
    bool started() const { return started_; }
    Kind kind() const { return kind_; }

    // Moves to the next question and waits for its answer. Returns the clip to play for it: the
    // question's own clip, the prompt of a "Multiples" entry at its first step, else nothing.
    QString nextQuestion();

    Cell current() const { return current_; }
    // Whether the typed answer is still open (the box is black).
    bool waiting() const { return waiting_; }
    const QString& text() const { return text_; }
    KeyResult typeDigit(int digit);
    KeyResult backspace();
    KeyResult enter();
    // The answer box shows the product (after a wrong answer), or a single space once it is done.
    void showProduct();
    void clearText();

    int correct() const { return correct_; }
    int wrong() const { return wrong_; }

    // After the eighth step of a "Multiples" entry the whole row is read out.
    bool readOutDue() const;
    // Shows every cell and stops waiting; returns the read-out clip of the row.
    QString beginReadOut();

    // Positions: question index 0..1000, multiples entry 1..125 and its step 0..8.
    int questionIndex() const { return questionIndex_; }
    int entry() const { return entry_; }
    int step() const { return step_; }
    const std::vector<Cell>& questions() const { return questions_; }
    const std::vector<MultiplesEntry>& multiples() const { return multiples_; }

    // Entry names of the clips in the language's audio container.
    static QString questionClip(const Cell& cell);
    static QString promptClip(QChar language, int table);
    static QString readOutClip(QChar language, int table);

private:
    KeyResult check();

    QChar language_;
    std::array<std::array<bool, TableCount>, TableCount> shown_{};
    bool started_ = false;
    Kind kind_ = Kind::Multiplication;
    std::vector<Cell> questions_;
    std::vector<MultiplesEntry> multiples_;
    int questionIndex_ = 0;
    int entry_ = 1;
    int step_ = 0;
    Cell current_;
    bool waiting_ = false;
    QString text_;
    int correct_ = 0;
    int wrong_ = 0;
};

} // namespace chart
