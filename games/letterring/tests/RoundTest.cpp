// Typing and scoring the player's words, and the comparison with the computer's.
#include "games/letterring/Round.h"

#include <gtest/gtest.h>

using namespace letterring;

namespace {

// Medium (8 letters): A 5, E 10, L 15, O 20, P 25, R 30, S 35, T 40; 5 letters +200, 6 letters +400.
class RoundOnFixedLetters : public ::testing::Test {
protected:
    // Each test gets a round on the letters RSTAEPLO at level 8. The computer found plate, stare,
    // petrol and rose, and the dictionary holds eight words.
    RoundOnFixedLetters() : round(drawn({"plate", "stare", "petrol", "rose"}), *findLevel(8), dictionary()) {}

    static DrawnLetters drawn(const QStringList& computer) {
        DrawnLetters d;
        d.letters = QStringLiteral("RSTAEPLO");
        const std::pair<char, int> values[] = {{'A', 5},  {'E', 10}, {'L', 15}, {'O', 20},
                                               {'P', 25}, {'R', 30}, {'S', 35}, {'T', 40}};
        for (auto [c, v] : values)
            d.values[size_t(c - 'A')] = v;
        d.computerWords = computer;
        return d;
    }
    static std::shared_ptr<const Dictionary> dictionary() {
        return std::make_shared<const Dictionary>(
            QStringList{"plate", "stare", "petrol", "rose", "rate", "tears", "pole", "sore"});
    }
    // Types a word into a row and scores it as the form does on each key release.
    Round::Scored enter(int row, const QString& word) {
        // Counted is what an empty word returns, because the loop never runs.
        Round::Scored scored = Round::Scored::Counted;
        for (QChar c : word) {
            round.type(row, c);
            // Scoring after every key matches the form; only the result after the last letter is
            // returned.
            scored = round.scoreRow(row);
        }
        return scored;
    }

    Round round;
};

} // namespace

TEST_F(RoundOnFixedLetters, TypingTakesOnlyTheRoundsLettersAsOftenAsTheyAre) {
    EXPECT_EQ(round.rowCount(), Round::kStartRows);
    EXPECT_EQ(round.type(0, 's'), Round::Key::Typed);
    // RSTAEPLO holds one S, so a second S is refused as all used rather than ignored.
    EXPECT_EQ(round.type(0, 's'), Round::Key::AllLettersUsed);
    // Undrawn letters, a digit, a space, a hyphen and accented letters are all ignored; typing
    // does no folding.
    for (QChar c : {QChar('x'), QChar('1'), QChar(' '), QChar('-'), QChar(0xE9) /* é */, QChar(0xCA) /* Ê */})
        EXPECT_EQ(round.type(0, c), Round::Key::Ignored) << int(c.unicode());
    // A letter typed in lower case is stored as a capital.
    EXPECT_EQ(round.text(0), "S");
    // A 200-character entry: each letter only as often as it was drawn.
    for (int i = 0; i < 200; ++i)
        round.type(1, QChar("rstaeplox"[i % 9]));
    // The cycle of nine includes x, which was never drawn, so only the eight drawn letters land,
    // once each, in typing order.
    EXPECT_EQ(round.text(1), "RSTAEPLO");
    // backspace removes the last letter and reports true; on an empty row it reports false.
    EXPECT_TRUE(round.backspace(1));
    EXPECT_EQ(round.text(1), "RSTAEPL");
    EXPECT_FALSE(round.backspace(2));
}

TEST_F(RoundOnFixedLetters, ScoresWordsRepeatsAndUnknownWords) {
    EXPECT_EQ(enter(0, "stare"), Round::Scored::Counted);
    EXPECT_EQ(round.score(0), "320"); // 35 + 40 + 5 + 30 + 10 + 200
    // TEARS uses the same letters as STARE but is another word, so it scores the full 320 too.
    enter(1, "TEARS");
    EXPECT_EQ(round.score(1), "320");
    // The same word in a later row scores 0 and is reported as already used.
    EXPECT_EQ(enter(2, "stare"), Round::Scored::AlreadyUsed);
    EXPECT_EQ(round.score(2), "0");
    // rots is not in the dictionary, so it scores 0.
    enter(3, "rots");
    EXPECT_EQ(round.score(3), "0");
    EXPECT_EQ(enter(4, "rots"), Round::Scored::Counted) << "a repeated word that scores nothing is no repeat";
    enter(5, "pole");
    // pole is 25 + 20 + 15 + 10, four letters with no bonus.
    EXPECT_EQ(round.score(5), "70");
    round.scoreRow(6);
    EXPECT_EQ(round.score(6), "") << "an empty row shows no score";
    // Three rows count: STARE, TEARS and POLE.
    EXPECT_EQ(round.total(), 320 + 320 + 70);
    EXPECT_EQ(round.wordsDone(), 3);

    // The first row gives up the word: its repeat counts now.
    round.backspace(0);
    // Row 0 now reads STAR, which is no dictionary word. Rescoring it hands the word to row 2, so
    // the 320 moves from row 0 to row 2 and the total stays the same.
    round.scoreRow(0);
    EXPECT_EQ(round.score(0), "0");
    EXPECT_EQ(round.score(2), "320");
    EXPECT_EQ(round.total(), 320 + 320 + 70);
}

// The player's five rows hold one shared word, two words of the player's own, an unknown word and
// a repeat.
TEST_F(RoundOnFixedLetters, ComparisonPutsSharedWordsFirstAndCountsThemTwice) {
    enter(0, "pole");
    enter(1, "tears");
    enter(2, "stare");
    enter(3, "rots");
    enter(4, "stare");
    const Comparison c = round.compare();

    // Only words that scored reach the comparison: the unknown rots and the repeated stare drop
    // out.
    ASSERT_EQ(c.player.size(), 3);
    EXPECT_EQ(c.player[0].word, "STARE");
    EXPECT_TRUE(c.player[0].shared);
    EXPECT_EQ(c.player[0].score, 320);
    // After the shared word come the player's own words, POLE and then TEARS.
    EXPECT_EQ(c.player[1].word, "POLE");
    EXPECT_EQ(c.player[2].word, "TEARS");
    EXPECT_FALSE(c.player[1].shared || c.player[2].shared);
    // The shared STARE counts twice for the player, making 1030 in all.
    EXPECT_EQ(c.playerTotal, 2 * 320 + 70 + 320);

    // The computer's list keeps its order, except that the shared STARE moves to the front.
    const QStringList computer = {"STARE", "PLATE", "PETROL", "ROSE"};
    ASSERT_EQ(c.computer.size(), computer.size());
    for (int i = 0; i < computer.size(); ++i) {
        EXPECT_EQ(c.computer[i].word, computer[i]);
        EXPECT_EQ(c.computer[i].shared, i == 0);
    }
    EXPECT_EQ(c.computer[2].score, 25 + 10 + 40 + 30 + 20 + 15 + 400);
    // PLATE is 25 + 15 + 5 + 40 + 10 + 200 = 295 and ROSE is 30 + 20 + 35 + 10 = 95. The shared
    // STARE counts once for the computer, making 1250, so the player's 1030 loses.
    EXPECT_EQ(c.computerTotal, 320 + 295 + 540 + 95);
    EXPECT_EQ(c.outcome, Outcome::Lost);
}

TEST_F(RoundOnFixedLetters, WinnerByTotals) {
    // Each call builds a fresh round in which the computer found only rose, worth 95.
    const auto outcome = [&](const QStringList& words) {
        Round r(drawn({"rose"}), *findLevel(8), dictionary());
        for (int row = 0; row < words.size(); ++row) {
            for (QChar c : words[row])
                r.type(row, c);
            r.scoreRow(row);
        }
        return r.compare();
    };
    // No words give 0 against 95.
    EXPECT_EQ(outcome({}).outcome, Outcome::Lost);
    EXPECT_EQ(outcome({"rose"}).outcome, Outcome::Won); // 190 against 95
    // sore has rose's letters but is another word, so it is not shared and each side has 95.
    const Comparison draw = outcome({"sore"});
    EXPECT_EQ(draw.playerTotal, 95);
    EXPECT_EQ(draw.computerTotal, 95);
    EXPECT_EQ(draw.outcome, Outcome::Draw);
}

TEST(Round, ComputerWordsWithAccentsAreSharedWhenTypedPlain) {
    DrawnLetters d;
    // Only A's value is set. The computer's word carries an ë, which the player can only type as a
    // plain e.
    d.letters = QStringLiteral("AANGEER");
    d.values[0] = 5;
    d.computerWords = {QString::fromUtf8("aangeë")};
    Round round(d, *findLevel(6),
                std::make_shared<const Dictionary>(QStringList{QString::fromUtf8("aangeë")}));
    for (QChar c : QStringLiteral("aangee"))
        round.type(0, c);
    round.scoreRow(0);
    // The typed AANGEE scores as the dictionary's aangeë: two A's at 5 each plus the six-letter
    // bonus of 2000 at level 6.
    EXPECT_EQ(round.score(0), QString::number(5 + 5 + 2000));
    const Comparison c = round.compare();
    ASSERT_EQ(c.computer.size(), 1);
    EXPECT_TRUE(c.player[0].shared);
    // The computer's word is shown upper-cased with its accent kept. Because the word is shared,
    // the player's total is double the computer's.
    EXPECT_EQ(c.computer[0].word, QString::fromUtf8("AANGEË"));
    EXPECT_EQ(c.playerTotal, 2 * c.computerTotal);
}
