/*
 * Tests the loading of word lists. A file written to a scratch folder shows which lines
 * LoadWordLists keeps, and lists built in memory show how the counts of eight- and six-letter
 * words set the status and shortLength. Four-letter words are kept too, but take no part in the
 * status.
 */
#include "games/gridhunt/WordLists.h"
#include "testsupport/TestFolders.h"

#include <gtest/gtest.h>

using namespace gridhunt;

namespace {

// Turns C strings into QByteArrays so that they can be compared with what words() returns.
std::vector<QByteArray> bytes(std::initializer_list<const char*> words) {
    std::vector<QByteArray> out;
    for (const char* w : words)
        out.emplace_back(w);
    return out;
}

// Only lines of four, six or eight lowercase a-z letters are kept, each once and in file order. CR
// LF line ends and a last line without an end are accepted. With three eight-letter words and one
// six-letter word both lengths fall short, and shortLength reports 8, the eight-letter length
// first.
TEST(WordLists, TakesOnlyLinesOfFourSixOrEightLettersOnce) {
    QByteArray file = "boom\r\n" // CR LF
                      "appel\n"  // five letters
                      "kamers\n" // six
                      "Kamers\n" // a capital
                      "kamers\n" // again
                      "s\xEA"
                      "ntje\n"        // a letter outside a..z (Windows-1252)
                      "kas te\n"      // a space
                      "\n"            // empty
                      "olifante\n"    // eight
                      "olifanter\n"   // nine
                      "rivier \n"     // a trailing space
                      "hondjies\r\n"; // eight, CR LF
    file += "abcdefghijk\nseuntjie";  // eleven letters; the last line without a line end
    const QString path = mmtest::scratchDir() + "/lang_A.dat";
    ASSERT_TRUE(mmtest::writeFile(path, file));

    const WordLists lists = LoadWordLists(path);
    EXPECT_EQ(lists.words(4), bytes({"boom"}));
    EXPECT_EQ(lists.words(6), bytes({"kamers"}));
    EXPECT_EQ(lists.words(8), bytes({"olifante", "hondjies", "seuntjie"}));
    EXPECT_TRUE(lists.words(5).empty());
    EXPECT_EQ(lists.status(), WordLists::Status::TooFew);
    EXPECT_EQ(lists.shortLength(), 8);
}

// A file that does not exist is Missing, and an empty one is TooFew. Ready needs at least five
// words of each length; otherwise shortLength names the length that falls short, 8 before 6. For
// example, 9 eights and 4 sixes give 6, and 5 eights with no sixes give 6.
TEST(WordLists, StatusByWordsOfEachLength) {
    EXPECT_EQ(LoadWordLists(mmtest::scratchDir() + "/none.dat").status(), WordLists::Status::Missing);
    const QString path = mmtest::scratchDir() + "/lang_A.dat";
    ASSERT_TRUE(mmtest::writeFile(path, ""));
    EXPECT_EQ(LoadWordLists(path).status(), WordLists::Status::TooFew);

    struct Case {
        int eights, sixes, shortLength;
    };
    for (const Case c : {Case{5, 5, 0}, {4, 9, 8}, {9, 4, 6}, {5, 0, 6}}) {
        SCOPED_TRACE(c.eights * 10 + c.sixes);
        WordLists lists;
        lists.setReadable();
        for (int i = 0; i < c.eights; ++i)
            lists.add(QByteArray("aaaaaaa") + char('a' + i));
        for (int i = 0; i < c.sixes; ++i)
            lists.add(QByteArray("bbbbb") + char('a' + i));
        EXPECT_EQ(lists.shortLength(), c.shortLength);
        EXPECT_EQ(lists.status(), c.shortLength ? WordLists::Status::TooFew : WordLists::Status::Ready);
    }
}

} // namespace
