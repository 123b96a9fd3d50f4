/*
 * Checks how WordList turns text into places and words: short lines are skipped, lines with other
 * characters keep an empty place, and Windows-1252 accented letters are folded or kept. Then it
 * covers loading from files, including a second file that narrows the words the computer plays. It
 * ends with a million-line list that starts a game and with lists or levels from which no game can
 * start.
 */
#include "games/lexiduel/WordList.h"
#include "games/lexiduel/LexiduelGame.h"
#include "games/lexiduel/tests/CraftedBoards.h"
#include "testsupport/TestFolders.h"

#include <gtest/gtest.h>

using namespace lexiduel;
using lexiduel::testing::listOf;

namespace {

// Collects every place in index order, empty places included.
std::vector<std::string> placesOf(const WordList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.placeCount(); ++i)
        out.emplace_back(list.place(i));
    return out;
}

} // namespace

TEST(WordListLines, ShortLinesSkippedRejectedLinesKeepAnEmptyPlace) {
    // Windows-1252: C9 É, E8 è, E9 é, DC Ü, F9 ù, FA ú, E0 à, E1 á, EC ì, F2 ò, F3 ó, EA ê, EF ï.
    const std::string text = "cat\r\n"                // shorter than 4: no place
                             "Dogs\r\n"               // A..Z lower-cased
                             "two words\n"            // space
                             "se7en\n"                // digit
                             "it's\n"                 // apostrophe
                             "well-made\n"            // hyphen
                             "\xC9tude\n"             // É -> e
                             "\xE8\xE9\xDC\xF9\xFA\n" // -> eeuuu
                             "\xE0\xE1\xEC\xF2\xF3\n" // -> aaioo
                             "b\xEAre\n"              // ê stays
                             "na\xEFve\n"             // ï stays (outside the alphabet)
                             "ab\n"
                             "\n"
                             "last"; // no line end
    const WordList list = WordList::fromText(text);
    // "cat", "ab" and the empty line leave no place, while the four rejected lines each keep "".
    EXPECT_EQ(placesOf(list), (std::vector<std::string>{"dogs", "", "", "", "", "etude", "eeuuu", "aaioo",
                                                        "b\xEAre", "na\xEFve", "last"}));
    // Seven non-empty places count as words, naïve among them, though isListWord refuses it.
    EXPECT_EQ(list.wordCount(), 7);
    EXPECT_TRUE(list.isListWord("b\xEAre"));
    EXPECT_FALSE(list.isListWord("na\xEFve")); // only words of alphabet letters can lie on the board
    EXPECT_FALSE(list.isListWord("dog"));
    EXPECT_FALSE(list.isListWord(""));
}

// The line of every byte holds a space and so keeps only an empty place; the other three lines
// count as words.
TEST(WordListLines, AnyBytesAndWordsTooLongForTheBoard) {
    std::string every;
    for (int b = 0; b < 256; ++b)
        if (b != '\n') every.push_back(char(b));
    const std::string longest(kBoardSize, 'a');
    const WordList list =
        WordList::fromText(every + "\n" + std::string(200000, 'b') + "\n" + longest + "\n" + longest + "a\n");
    EXPECT_EQ(list.placeCount(), 4);
    EXPECT_EQ(list.wordCount(), 3);
    EXPECT_TRUE(list.isListWord(longest));
    // A line of kBoardSize letters is still a list word, one letter more is not, though it is
    // counted by wordCount.
    EXPECT_FALSE(list.isListWord(longest + "a")) << "longer than a board line";
}

TEST(WordListFile, MissingEmptyAndReadFromDisk) {
    const QString dir = mmtest::scratchDir();
    // A missing file gives no list, while an empty file gives a list without places.
    EXPECT_FALSE(WordList::LoadWordList(dir + "/wordsa.txt").has_value());

    ASSERT_TRUE(mmtest::writeFile(dir + "/empty.txt", {}));
    const auto empty = WordList::LoadWordList(dir + "/empty.txt");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->placeCount(), 0);

    ASSERT_TRUE(mmtest::writeFile(dir + "/wordsa.txt", "v\xEBrre\r\nhuis\r\n"));
    // The second file does not exist yet at this point.
    const auto list = WordList::LoadWordList(dir + "/wordsa.txt", dir + "/wordsb.txt");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(placesOf(*list), (std::vector<std::string>{"v\xEBrre", "huis"}));
    EXPECT_EQ(placesOf(list->computerWords()), placesOf(*list))
        << "without its file the computer plays every word";

    ASSERT_TRUE(mmtest::writeFile(dir + "/wordsb.txt", "huis\r\nboom\r\n"));
    const auto withCommon = WordList::LoadWordList(dir + "/wordsa.txt", dir + "/wordsb.txt");
    ASSERT_TRUE(withCommon.has_value());
    // Only huis, found in both files, is left for the computer; boom is only in the second file.
    EXPECT_EQ(placesOf(withCommon->computerWords()), (std::vector<std::string>{"huis"}));
}

TEST(WordListFile, AMillionLinesLoadAndAGameStarts) {
    std::string text;
    const char* words[] = {"house\n", "garden\n", "tree\n", "x y z\n", "flower\n"};
    for (int i = 0; i < 1'000'000; ++i)
        text += words[i % 5];
    const auto list = listOf(text);
    EXPECT_EQ(list->placeCount(), 1'000'000);
    EXPECT_EQ(list->wordCount(), 800'000);
    LexiduelGame game(mm::seededRandom(3));
    EXPECT_EQ(game.start(1, list), StartResult::Started);
}

TEST(WordListFile, ListsWithoutLettersToOpenWithStartNoGame) {
    // Equal supplies come from the list; with no letter a..z in it the opening letter cannot be drawn.
    for (const std::string text : {"", "ab\ncd\n", "two words\nse7en\n", "\xEA\xEA\xEA\xEA\n"}) {
        LexiduelGame game(mm::seededRandom(1));
        EXPECT_EQ(game.start(2, listOf(text)), StartResult::NoLetters) << text;
        EXPECT_EQ(game.phase(), Phase::NoGame);
    }
    LexiduelGame game(mm::seededRandom(1));
    // Level 4 is refused before the list is looked at; a null list counts as having no letters.
    EXPECT_EQ(game.start(4, listOf("word\n")), StartResult::UnknownLevel);
    EXPECT_EQ(game.start(1, nullptr), StartResult::NoLetters);
}
