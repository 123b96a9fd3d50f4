#include "games/swaptile/WordList.h"
#include "testsupport/Fifo.h"
#include "testsupport/TestFolders.h"

#include <gtest/gtest.h>

using namespace swaptile;

// Lines are lower-cased with their spaces and '*' dropped, kept at 3 to 10 characters; CR LF ends are
// read as line ends; letters outside a..z count for nothing but stay in the list.
TEST(WordList, ReadsLinesAsTheGameWantsThem) {
    WordList list;
    list.addLines("KAT\r\nhond\n  s*on  \nab\nabcdefghij\nabcdefghijk\nbr\xfb"
                  "e\n\n**\r\nlaaste");
    ASSERT_EQ(list.size(), 6);
    EXPECT_EQ(list.word(0), "kat");
    EXPECT_EQ(list.word(2), "son");
    EXPECT_EQ(list.word(3), "abcdefghij");
    EXPECT_EQ(list.word(5), "laaste");
    EXPECT_EQ(list.indexOf("hond"), 1);
    EXPECT_TRUE(list.contains("abcdefghij"));
    EXPECT_FALSE(list.contains("abcdefghijk"));
    EXPECT_FALSE(list.contains("ab"));
    EXPECT_EQ(list.word(4), "br\xfb"
                            "e");
    EXPECT_FALSE(list.contains("br\xfb"
                               "e"));
    EXPECT_EQ(list.letterCounts()['a' - 'a'], 1 + 1 + 2); // kat, abcdefghij, laaste
    EXPECT_EQ(list.letterCounts()['b' - 'a'], 2);         // abcdefghij, brûe
    EXPECT_EQ(list.letterCounts()['z' - 'a'], 0);

    // A word listed twice keeps its first place.
    list.add("kat");
    EXPECT_EQ(list.indexOf("kat"), 0);
}

TEST(WordList, LoadsEveryListFileOfTheFolderInNameOrder) {
    const QString dir = mmtest::scratchDir();
    ASSERT_TRUE(mmtest::writeFile(dir + "/10wlys4.txt", "boom\n"));
    ASSERT_TRUE(mmtest::writeFile(dir + "/10WLYS3.TXT", "kat\n"));
    ASSERT_TRUE(mmtest::writeFile(dir + "/woorde.txt", "huis\n"));
    // No lists, skipped: a FIFO and one huge line.
    ASSERT_TRUE(mmtest::makeFifo(dir + "/10wlys5.txt"));
    ASSERT_TRUE(mmtest::writeFile(dir + "/10wlys6.txt", QByteArray(64 << 20, 'a')));
    WordList list;
    EXPECT_TRUE(mmtest::finishesDespiteFifos({dir + "/10wlys5.txt"}, [&] { list = WordList::load(dir); }));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.word(0), "kat");
    EXPECT_EQ(list.word(1), "boom");
    EXPECT_TRUE(WordList::load(dir + "/missing").isEmpty());
}

TEST(WordList, ShippedListsHoldWordsOfEveryLength) {
    const WordList list = WordList::load(QStringLiteral(MM_PROGRAMS_DIR "/swaptile"));
    std::array<int, kMaxWord + 1> byLength{};
    for (int i = 0; i < list.size(); ++i) {
        const QByteArray& w = list.word(i);
        ASSERT_GE(w.size(), kMinWord);
        ASSERT_LE(w.size(), kMaxWord);
        ASSERT_GE(list.indexOf(w), 0) << w.constData(); // a..z only, so every word can lie on the board
        ++byLength[size_t(w.size())];
    }
    for (int n = kMinWord; n <= kMaxWord; ++n)
        EXPECT_GT(byLength[size_t(n)], 100) << n;
    EXPECT_TRUE(list.contains("kat"));
}
