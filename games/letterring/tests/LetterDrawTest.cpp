// Reading the lists and drawing a level's letters with the computer's words.
#include "games/letterring/LetterDraw.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace letterring;

namespace {

// True when `letters` can spell the word, each letter used at most as often as it stands there.
bool spells(const QString& letters, const QString& word) {
    // Matching works on a copy, and each matched letter is removed from it, so a letter the word
    // needs twice must stand twice in `letters`; for example, "ACDERT" cannot spell "tatted".
    QString left = letters;
    for (QChar c : lettersOnly(foldWord(word))) {
        const qsizetype k = left.indexOf(c);
        if (k < 0) return false;
        left.remove(k, 1);
    }
    return true;
}

// LetterDraw takes its list as a shared pointer to const, so one parsed list can serve many draws,
// as the shipped-list test does with `source`.
std::shared_ptr<const SourceList> list(const QStringList& words) {
    return std::make_shared<const SourceList>(words);
}

// Words of wheel 2's letters that "traced" can spell: 15 of them, the longest of 6 letters.
const QStringList kTraced = {"traced", "trace", "cater", "crate", "react", "dear", "read", "dare",
                             "care",   "race",  "acre",  "date",  "rate",  "tear", "cart"};

} // namespace

TEST(WordFile, ReadsLinesOfFourCharactersOrMore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("words.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split right after \xef so the escape ends there and does not take in the
    // following "ef" as more hex digits; the file also mixes CRLF and LF endings, has a blank
    // line, and ends without a newline.
    file.write("abc\r\nword\r\n\r\nna\xef"
               "ef\nhalf-way\nxyz\nlast");
    file.close();
    QStringList words;
    ASSERT_TRUE(readWordFile(path, &words));
    // "abc", "na", "xyz" and the blank line are dropped for having fewer than four characters, the
    // hyphen in "half-way" still counts, and the expected list shows the lone byte read as ï.
    EXPECT_EQ(words, (QStringList{"word", QString::fromUtf8("naïef"), "half-way", "last"}));
    // A file that cannot be opened makes the reader return false.
    EXPECT_FALSE(readWordFile(dir.filePath("missing.txt"), &words));
}

TEST(LetterDraw, DrawsLettersTheComputerAndTheLevelCanUse) {
    QStringList words = kTraced;
    // A folded duplicate and words with joiners count as formable but never as the computer's.
    words << QString::fromUtf8("trâce") << "tra-ce"
          << "dea'r";
    // Every seed must give the same six letters, because these words leave only T R A C E D to
    // draw.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        LetterDraw draw(list(words), wheel(2), *findLevel(6), mm::seededRandom(seed));
        ASSERT_EQ(draw.run(), LetterDraw::State::Done);
        const DrawnLetters& d = draw.result();
        QString sorted = d.letters;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "ACDERT");
        // 18 counts all 15 listed words plus the three added variants, while the computer draws
        // only from the 15 distinct ones.
        EXPECT_EQ(d.formable, 18);
        EXPECT_EQ(d.longest, 6);
        // 0.9 × 15 = 13.5, and the test expects 13, so the share is rounded down.
        EXPECT_EQ(d.computerWords.size(), 13) << "0.9 of the 15 distinct words";
        EXPECT_EQ(QSet<QString>(d.computerWords.begin(), d.computerWords.end()).size(), 13);
        for (const QString& w : d.computerWords)
            EXPECT_TRUE(kTraced.contains(w)) << w.toStdString();
        // Alphabetical steps of 10 over A, C, D, E, R, T.
        EXPECT_EQ(d.values[0], 10);
        // T is the sixth of A, C, D, E, R, T, so it is worth 60; its slot is 'T' − 'A' = 19.
        EXPECT_EQ(d.values[size_t('T' - 'A')], 60);
        // The letters as handed out must not themselves read as a listed word.
        EXPECT_FALSE(SourceList(words).occursIn(d.letters)) << d.letters.toStdString();
    }
}

TEST(LetterDraw, EndsWithoutLettersWhenTheListsCannotServeTheLevel) {
    const Level& hard = *findLevel(6);
    QStringList medium = kTraced;
    medium << "trade"
           << "tread"
           << "rated"
           << "tared"
           << "dater"
           << "acted"
           << "cadet"
           << "caret"
           << "recta"
           << "cedar"
           << "raced"
           << "arced"
           << "tracedqxo";
    const struct {
        const char* what;
        int level;
        QStringList words;
    } cases[] = {
        {"an empty list", 6, {}},
        {"too few words", 6, {"traced", "trace", "care", "race", "dear"}},
        {"letters off the wheel", 6, {"bracket", "blanket", "bracket"} /* B and K are on wheel 1 */},
        {"a letter four times",
         6,
         {"aaaard", "aard", "aaaa", "darr", "raad", "daar", "aardr", "rada", "adar", "arad"}},
        // 27 words of T R A C E D, but Q and X stand in none of them.
        {"two letters in no word", 8, medium},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LetterDraw draw(list(c.words), wheel(2), *findLevel(c.level), mm::seededRandom(7));
        EXPECT_EQ(draw.run(), LetterDraw::State::Failed);
        // Each case fails within at most one attempt per listed word.
        EXPECT_LE(draw.attempts(), c.words.size());
    }
    // The bound holds for a list of many useless candidates.
    QStringList many;
    // "dddddd" holds D six times, more than the three of one letter the shipped-list test allows,
    // so no candidate can succeed.
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("dddddd");
    LetterDraw draw(list(many), wheel(2), hard, mm::seededRandom(7));
    EXPECT_EQ(draw.run(), LetterDraw::State::Failed);
    // With 5000 candidates, the attempt count stops at kMaxAttempts instead of growing with the
    // list.
    EXPECT_EQ(draw.attempts(), LetterDraw::kMaxAttempts);
}

TEST(LetterDraw, SlicesGiveTheSameLettersAsOneRun) {
    QStringList words = kTraced;
    // The 300 failing candidates come first, so reaching a good word takes long enough to be cut
    // into slices of one microsecond.
    for (int i = 0; i < 300; ++i)
        words.prepend(QStringLiteral("ddddd%1").arg(QChar('a' + i % 26))); // candidates that fail
    LetterDraw whole(list(words), wheel(2), *findLevel(6), mm::seededRandom(3));
    // Both draws share a seed, so equal results show that pausing between slices does not change
    // the random sequence or the outcome.
    LetterDraw sliced(list(words), wheel(2), *findLevel(6), mm::seededRandom(3));
    ASSERT_EQ(whole.run(), LetterDraw::State::Done);
    int slices = 0;
    // runFor returns Running while work is left; the loop counts how many slices ended that way.
    while (sliced.runFor(std::chrono::microseconds(1)) == LetterDraw::State::Running)
        ++slices;
    EXPECT_GT(slices, 0);
    EXPECT_EQ(sliced.result().letters, whole.result().letters);
    EXPECT_EQ(sliced.result().computerWords, whole.result().computerWords);
}

// The shipped lists serve every level of both wheels in both languages, within the bound.
TEST(LetterDraw, ShippedListsServeEveryLevel) {
    for (const auto& [folder, language] :
         {std::pair{"letterring", ListLanguage::English}, std::pair{"letterkring", ListLanguage::Afrikaans}})
        for (int number : {1, 2}) {
            const Wheel& w = wheel(number);
            QStringList words;
            // MM_PROGRAMS_DIR is a string literal joined at compile time with the path pattern,
            // and each wheel names its own list file for the language.
            ASSERT_TRUE(readWordFile(
                QStringLiteral(MM_PROGRAMS_DIR "/%1/%2")
                    .arg(QLatin1StringView(folder), QLatin1StringView(w.sourceListFile(language))),
                &words));
            QStringList dictionaryWords;
            ASSERT_TRUE(readWordFile(
                QStringLiteral(MM_PROGRAMS_DIR "/%1/%2")
                    .arg(QLatin1StringView(folder), QLatin1StringView(w.dictionaryFile(language))),
                &dictionaryWords));
            const auto source = list(words);
            // The dictionary is read only to check that every computer word is a real word.
            const Dictionary dictionary(dictionaryWords);
            // A level's tag is also its letter count, as the size check below requires.
            for (int tag : {10, 8, 6}) {
                SCOPED_TRACE(
                    QStringLiteral("%1 wheel %2 level %3").arg(folder).arg(number).arg(tag).toStdString());
                const Level& level = *findLevel(tag);
                QSet<QString> letterSets;
                for (quint32 seed = 1; seed <= 40; ++seed) {
                    LetterDraw draw(source, w, level, mm::seededRandom(seed));
                    ASSERT_EQ(draw.run(), LetterDraw::State::Done) << "seed " << seed;
                    const DrawnLetters& d = draw.result();
                    ASSERT_EQ(d.letters.size(), tag);
                    for (QChar c : d.letters) {
                        EXPECT_TRUE(w.has(c));
                        EXPECT_LE(d.letters.count(c), 3);
                        EXPECT_GT(d.values[size_t(c.unicode() - 'A')], 0);
                    }
                    // The formable count must be strictly above the level's minimum.
                    EXPECT_GT(d.formable, level.minWords);
                    EXPECT_GE(d.longest, level.longestAtLeast);
                    // The lower bound uses integer division: the computer keeps at least half of
                    // what the level would keep from one word past the minimum.
                    EXPECT_GE(d.computerWords.size(), level.keep(level.minWords + 1) / 2);
                    // Words come from the drawn letters, so the computer never keeps more than the
                    // level allows for the formable count, and never more than kMaxComputerWords.
                    EXPECT_LE(d.computerWords.size(), std::min(level.keep(d.formable), kMaxComputerWords));
                    QSet<QString> distinct;
                    for (const QString& cw : d.computerWords) {
                        EXPECT_TRUE(spells(d.letters, cw)) << cw.toStdString();
                        EXPECT_TRUE(dictionary.contains(lettersOnly(foldWord(cw)))) << cw.toStdString();
                        distinct.insert(foldWord(cw));
                    }
                    // Words are compared in folded form, so two spellings that fold alike would
                    // shrink the set and fail this check.
                    EXPECT_EQ(distinct.size(), d.computerWords.size());
                    EXPECT_FALSE(source->occursIn(d.letters)) << d.letters.toStdString();
                    QString sorted = d.letters;
                    std::sort(sorted.begin(), sorted.end());
                    letterSets.insert(sorted);
                }
                // Across 40 seeds, at least three different letter sets, compared after sorting,
                // must appear.
                EXPECT_GE(letterSets.size(), 3) << "the letters vary from game to game";
            }
        }
}
