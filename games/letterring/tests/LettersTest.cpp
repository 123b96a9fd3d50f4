// Letter folding, the wheels, the turning wheel and word values.
#include "games/letterring/Letters.h"
#include "games/letterring/LetterDraw.h"
#include "games/letterring/Levels.h"
#include "games/letterring/Round.h"
#include "games/letterring/WheelSpin.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace letterring;

// Each pair is an input and what foldWord must return for it: the accented vowels listed fold to
// their plain capital, plain letters are only upper-cased, and apostrophes and hyphens pass
// through unchanged.
TEST(Letters, FoldingTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"ÄÅàáâä", "AAAAAA"},
        {"Éèéêë", "EEEEE"},
        {"Öòóôö", "OOOOO"},
        {"Üùúûü", "UUUUU"},
        {"ìîï", "III"},
        {"aangeë", "AANGEE"},
        {"naïef", "NAIEF"},
        {"o'clock", "O'CLOCK"},
        {"half-way", "HALF-WAY"},
        // Not folded: letters the rule leaves alone stay as they are, upper-cased.
        {"íÍñç", "ÍÍÑÇ"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(foldWord(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // foldWord keeps the apostrophe and hyphen, so it is lettersOnly that drops them:
    // "o'clock-één" folds to "O'CLOCK-EEN" and ends as the nine letters OCLOCKEEN.
    EXPECT_EQ(lettersOnly(foldWord(QString::fromUtf8("o'clock-één"))), "OCLOCKEEN");
}

// position gives a letter's place on a wheel, counted from 1, and 0 for a letter the wheel does
// not carry: C is 0 on wheel 1 but 16 on wheel 2, and B the other way round.
TEST(Letters, WheelPositionsAndSpeeds) {
    const Wheel& one = wheel(1);
    const Wheel& two = wheel(2);
    EXPECT_EQ(one.position('F'), 1);
    EXPECT_EQ(one.position('Y'), 15);
    EXPECT_EQ(one.position('B'), 16);
    EXPECT_EQ(one.position('C'), 0);
    EXPECT_EQ(two.position('D'), 1);
    EXPECT_EQ(two.position('C'), 16);
    EXPECT_EQ(two.position('B'), 0);
    // A character outside A..Z also reads as 0; it is not folded before the lookup.
    EXPECT_EQ(one.position(QChar(0xC9)), 0);
    // Between them the two wheels carry every letter of the alphabet.
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(one.has(c) || two.has(c)) << c;
    // EXPECT_EQ on doubles demands exact results, so targetAngle and startSpeed must keep
    // producing exactly 360.0, 12.6 and 10.9 for these inputs.
    EXPECT_EQ(targetAngle(16), 360.0);
    EXPECT_EQ(startSpeed(9), 12.6);
    EXPECT_EQ(startSpeed(10), 10.9);
    // The word file names are compared literally, one per wheel and list language.
    EXPECT_STREQ(one.dictionaryFile(ListLanguage::Afrikaans), "words_a_1.txt");
    EXPECT_STREQ(two.sourceListFile(ListLanguage::English), "words_e_2b.txt");
}

// Every letter comes to rest under the pointer, after two full turns, within a few seconds of 20 ms ticks.
TEST(WheelSpin, EveryPositionStopsUnderThePointer) {
    for (int p = 1; p <= kWheelLetters; ++p) {
        SCOPED_TRACE(p);
        WheelSpin spin;
        spin.start(p);
        int ticks = 0;
        bool arrived = false;
        // The 2000-tick cap ends the loop if a spin never arrives, so the failure shows at
        // ASSERT_TRUE instead of hanging the test.
        while (!arrived && ticks < 2000) {
            arrived = spin.tick();
            ++ticks;
        }
        ASSERT_TRUE(arrived);
        EXPECT_FALSE(spin.running());
        // The resting angle may miss its target by half a degree.
        EXPECT_LE(std::abs(spin.angle() - targetAngle(p)), 0.5);
        EXPECT_GE(spin.fullTurns(), 2);
        // 400 ticks of 20 ms each make the 8 seconds.
        EXPECT_LT(ticks, 400); // under 8 s
        // Once it has arrived, the spin is stopped and a further tick reports no second arrival.
        EXPECT_FALSE(spin.tick());
    }
}

// Only A to K are worth 10 each. The level sets the length bonus: level 6 gives 1000, 2000 and
// 5000 for five, six and seven letters, and level 10 gives 100 for five, 2000 for ten and 5000
// beyond.
TEST(WordValue, LetterValuesAndLengthBonus) {
    std::array<int, 26> values{};
    for (char c : {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'})
        values[size_t(c - 'A')] = 10;
    // findLevel gives nullptr for an unknown tag, so these dereferences need tags 10 and 6 to
    // exist.
    const Level& easy = *findLevel(10);
    const Level& hard = *findLevel(6);
    // "AB-CD" still earns the level-6 bonus of 1000 for five characters, so the length bonus
    // counts the hyphen too; "abcde" is upper-cased before its letters are looked up.
    const struct {
        const Level& level;
        const char* word;
        int value;
    } cases[] = {
        {hard, "ABCD", 40},                // four letters: no bonus
        {hard, "ABCDE", 50 + 1000},        // five
        {hard, "ABCDEF", 60 + 2000},       // six
        {hard, "ABCDEFG", 70 + 5000},      // seven
        {easy, "ABCDEFGHIJ", 100 + 2000},  // ten
        {easy, "ABCDEFGHIJK", 110 + 5000}, // more than ten
        {easy, "abcde", 50 + 100},         // folded
        {hard, "ZZZZ", 0},                 // letters without value
        {hard, "AB-CD", 0 + 1000},         // a character that is no letter: the letters count nothing
        {hard, "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordValue(QString::fromLatin1(c.word), values, c.level), c.value) << c.word;
}

// A, E, R and T are each in two words and every other letter is in none. valueLetters returns how
// many drawn letters are in no word and writes every letter's value.
TEST(LetterValues, AlphabeticalStepsAndOneStepMoreForALetterInNoWord) {
    std::array<int, 26> counts{}, values{};
    for (char c : {'A', 'E', 'R', 'T'})
        counts[size_t(c - 'A')] = 2;
    EXPECT_EQ(valueLetters("TREAX", counts, 10, &values), 1);
    // The word letters take steps of 10 in alphabetical order, 10 to 40. X is in no word and gets
    // 60, one step past the 50 a fifth letter would take. B was not drawn and stays 0.
    const std::pair<char, int> expected[] = {{'A', 10}, {'E', 20}, {'R', 30}, {'T', 40}, {'X', 60}, {'B', 0}};
    for (auto [letter, value] : expected)
        EXPECT_EQ(values[size_t(letter - 'A')], value) << letter;
    // Two letters in no word are both reported; a letter twice counts once.
    EXPECT_EQ(valueLetters("TREAXXQ", counts, 10, &values), 2);
    // Q comes before R and T in the alphabet yet also gets 60, so letters in no word are not
    // ranked among the others.
    EXPECT_EQ(values[size_t('Q' - 'A')], 60);
}

// Tag 7 has no level, so findLevel returns nullptr for it.
TEST(Levels, Parameters) {
    EXPECT_EQ(findLevel(7), nullptr);
    const struct {
        int tag, seconds, minWords, longest, step, keepOf100, keepOf21, bonus5, bonusMore;
    } cases[] = {
        {10, 900, 40, 7, 2, 50, 10, 100, 5000},
        {8, 600, 20, 6, 5, 60, 12, 200, 5000},
        {6, 300, 8, 5, 10, 90, 18, 1000, 9000},
    };
    for (const auto& c : cases) {
        const Level* l = findLevel(c.tag);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->seconds, c.seconds);
        EXPECT_EQ(l->minWords, c.minWords);
        EXPECT_EQ(l->longestAtLeast, c.longest);
        EXPECT_EQ(l->valueStep, c.step);
        // keep rounds down: 60 percent of 21 is 12.6 and gives 12, 50 percent is 10.5 and gives
        // 10, and 90 percent is 18.9 and gives 18.
        EXPECT_EQ(l->keep(100), c.keepOf100);
        EXPECT_EQ(l->keep(21), c.keepOf21);
        EXPECT_EQ(l->lengthBonus(5), c.bonus5);
        EXPECT_EQ(l->lengthBonus(15), c.bonusMore);
    }
    // 0.6 of 15 is 9, not 8.999...
    EXPECT_EQ(findLevel(8)->keep(15), 9);
}

TEST(Countdown, WholeSecondsLeftAsMinutesAndSeconds) {
    Countdown c;
    // start takes the seconds to run and the start time in milliseconds. remaining drops a second
    // only after a whole 1000 ms, so at 999 ms in it still shows 900.
    c.start(900, 5000);
    EXPECT_EQ(c.remaining(5000), 900);
    EXPECT_EQ(c.remaining(5999), 900);
    EXPECT_EQ(c.remaining(6000), 899);
    // At and past the end it stays at 0 and never goes negative.
    EXPECT_EQ(c.remaining(5000 + 900000), 0);
    EXPECT_EQ(c.remaining(5000 + 2000000), 0);
    // text pads minutes and seconds to two digits each.
    EXPECT_EQ(Countdown::text(900), "15:00");
    EXPECT_EQ(Countdown::text(61), "01:01");
    EXPECT_EQ(Countdown::text(0), "00:00");
}

TEST(Countdown, StandsStillWhileHeld) {
    Countdown c;
    c.start(60, 0);
    // Held at 10 s, the clock still shows 50 seconds left at 40 s.
    c.hold(10000);
    EXPECT_EQ(c.remaining(40000), 50);
    c.hold(30000); // held already: the first moment counts
    c.resume(70000);
    // Resumed at 70 s, the 60 held seconds are not counted: 50 are left, and 45 five seconds
    // later.
    EXPECT_EQ(c.remaining(70000), 50);
    EXPECT_EQ(c.remaining(75000), 45);
    c.resume(90000); // not held: nothing changes
    // Running from 70 s to 90 s takes 50 down to 30.
    EXPECT_EQ(c.remaining(90000), 30);
}
