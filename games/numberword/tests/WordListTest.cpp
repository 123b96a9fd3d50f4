/*
 * Tests reading the numberword word list from a scratch file. It checks which lines become words,
 * the status and message reported for lists that cannot be played, and drawing a word that fits
 * fixed letters. Every list is written as words.txt in the folder named by MM_TEST_SCRATCH, so
 * each writeList call replaces the previous file.
 */
#include "games/numberword/WordList.h"
#include "games/numberword/NumberwordGame.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace numberword;

namespace {

// Writes the bytes to words.txt in the scratch folder and returns its path. The QFile closes when
// this returns, so the bytes are in the file before the caller loads it.
QString writeList(const QByteArray& bytes) {
    const QString path = QDir(qEnvironmentVariable("MM_TEST_SCRATCH")).filePath("words.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Collects every word of one length in a set. word() is read as exactly `length` chars, so no
// terminating zero is needed.
std::set<std::string> words(const WordList& list, int length) {
    std::set<std::string> out;
    for (int i = 0; i < list.count(length); ++i)
        out.insert(std::string(list.word(length, i), size_t(length)));
    return out;
}

} // namespace

TEST(LoadWordList, TakesNineAndElevenLetterLinesOnly) {
    const WordList list = LoadWordList(writeList("crossword\n"     // 9
                                                 "Caterpillar\r\n" // 11, CR LF, capital
                                                 "abbreviate\n"    // 10
                                                 "crossword \n"    // 9 and a trailing space
                                                 "ice cream\n"     // 9 with a space
                                                 "r\xEA"
                                                 "enboogie\n" // 9 with a Windows-1252 letter
                                                 "\n"
                                                 "butterfly")); // last line without an end
    // Only "crossword", "butterfly" and "caterpillar" pass. The others fail because of their
    // length, a trailing or inner space, or a non-ASCII byte. A CR LF ending, a capital letter and
    // a last line without a line break are all accepted.
    EXPECT_EQ(list.status(), WordList::Status::Ready);
    EXPECT_EQ(words(list, 9), (std::set<std::string>{"crossword", "butterfly"}));
    EXPECT_EQ(words(list, 11), (std::set<std::string>{"caterpillar"}));
}

TEST(LoadWordList, MissingEmptyOrOneLengthShortListsAreReportedBeforePlay) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool missing;
        WordList::Status status;
    };
    const Case cases[] = {
        {"missing file", {}, true, WordList::Status::Missing},
        {"empty file", "", false, WordList::Status::NoWords},
        {"no eleven-letter words", "crossword\nbutterfly\n", false, WordList::Status::NoWords},
        {"no nine-letter words", "caterpillar\n", false, WordList::Status::NoWords},
    };
    for (const Case& c : cases) {
        // The missing case reads a path that does not exist, and the other cases write their bytes
        // first.
        const QString path = c.missing ? QStringLiteral("/nonexistent/words_e.txt") : writeList(c.bytes);
        const WordList list = LoadWordList(path);
        EXPECT_EQ(list.status(), c.status) << c.what;
        // Every status other than Ready comes with a message for the player, so the test checks
        // that the text is not empty.
        EXPECT_FALSE(wordListMessage(list.status(), "words_e.txt").isEmpty()) << c.what;
        // A generation cannot start on such a list: it fails at once instead of searching.
        PuzzleGenerator generator(list, 36, mm::seededRandom(1));
        EXPECT_EQ(generator.state(), PuzzleGenerator::State::Failed) << c.what;
    }
    EXPECT_EQ(wordListMessage(WordList::Status::Missing, "words_e.txt"),
              "Some resource files are missing. Please re-install this program.");
    EXPECT_TRUE(wordListMessage(WordList::Status::NoWords, "words_a.txt").contains("\"words_a.txt\""));
    // A Ready list gives an empty message, which is how a caller can tell that there is nothing to
    // report.
    EXPECT_TRUE(wordListMessage(WordList::Status::Ready, "words_e.txt").isEmpty());
}

// What mm::readWordListFile refuses (its own test has every case) is a missing list to the game.
TEST(LoadWordList, AListWithAHugeLineIsReportedAsMissing) {
    // 64 << 20 is 67,108,864 bytes, followed by two valid words that must still be rejected.
    QByteArray bytes(64 << 20, 'x'); // one line of 64 MB
    bytes += "\ncrossword\ncaterpillar\n";
    const WordList list = LoadWordList(writeList(bytes));
    EXPECT_EQ(list.status(), WordList::Status::Missing);
    // A list that is refused ends up with no words at all, not just the valid lines after the long
    // one.
    EXPECT_EQ(list.count(9), 0);
}

TEST(WordList, DrawFittingPicksEveryFittingWordAndNothingElse) {
    WordList list;
    for (const char* w : {"crossword", "arosswood", "broadside", "trombones", "elephants"})
        list.add(w, 9);
    list.add("caterpillar", 11);
    list.finish();
    // A fixed seed makes the draws the same on every run.
    const mm::RandomInt random = mm::seededRandom(3);
    // Position 1 is the second letter. Crossword, arosswood, broadside and trombones have r there;
    // elephants does not.
    const Fixed secondIsR[] = {{1, 'r'}};
    std::set<int> seen;
    // 200 draws are made so that each of the four fitting words is seen at least once.
    for (int i = 0; i < 200; ++i)
        seen.insert(list.drawFitting(9, secondIsR, random));
    std::set<std::string> drawn;
    for (int w : seen)
        drawn.insert(std::string(list.word(9, w), 9));
    EXPECT_EQ(drawn, (std::set<std::string>{"crossword", "arosswood", "broadside", "trombones"}));
    // Adding s as the fourth letter (position 3) leaves only crossword and arosswood. Broadside
    // has a and trombones has m in that place.
    const Fixed two[] = {{1, 'r'}, {3, 's'}};
    for (int i = 0; i < 50; ++i) {
        const int w = list.drawFitting(9, two, random);
        ASSERT_GE(w, 0);
        EXPECT_TRUE(std::string(list.word(9, w), 9) == "crossword" ||
                    std::string(list.word(9, w), 9) == "arosswood");
    }
    const Fixed none[] = {{1, 'q'}};
    // -1 means no word fits. No nine-letter word here has q as its second letter.
    EXPECT_EQ(list.drawFitting(9, none, random), -1);
}
