/*
 * Unit tests for the word-list tool's pieces, each run on small inline lists. They cover blocklist
 * parsing, matching and exemptions, the review text, common-word selection, the plain-word test
 * and the child-word filter. They also cover each game's length and letter cuts and the
 * Windows-1252 list writer. The words helper splits a space-separated UTF-8 string, so inputs and
 * expected results are written the same way. The ListFile tests write into the folder named by
 * MM_TEST_SCRATCH.
 */
#include "tools/wordlists/WordFilter.h"
#include "tools/wordlists/CommonWords.h"
#include "tools/wordlists/GameLists.h"
#include "tools/wordlists/ListFile.h"
#include "tools/wordlists/ReviewFile.h"

#include "common/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace wordlists;

// GoogleTest calls PrintTo for values it shows in failure messages, so QString arguments appear as
// quoted text.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

QStringList words(const char* utf8) {
    // SkipEmptyParts lets the literals contain runs of spaces.
    return QString::fromUtf8(utf8).split(' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(Blocklist, WholeWordsAndStarPatterns) {
    const Blocklist list = Blocklist::parse(QStringLiteral("# rude words\n"
                                                           "murder   # and only murder\n"
                                                           "kill*\n"
                                                           "*moord\n"
                                                           "*porn*\n"
                                                           "\n"
                                                           "  Stab  \n"
                                                           "*\n"));
    // Five entries: murder, kill*, *moord, *porn* and stab; the comment line, the blank line and
    // the lone "*" add none.
    EXPECT_EQ(list.size(), 5);
    // Lower-casing makes "MURDER" match, and "kill" matches its own prefix pattern.
    for (const char* w : {"murder", "MURDER", "kill", "killer", "stab", "selfmoord", "porn", "pornography"})
        EXPECT_TRUE(list.blocks(QString::fromUtf8(w))) << w;
    // A whole word matches only itself ("murders" passes), a prefix only at the start ("skill"), a
    // suffix only at the end ("moorde"); words that appear only in comments are not entries, and
    // "" matches nothing.
    for (const char* w : {"murders", "skill", "stable", "moorde", "rumours", "", "rude", "only"})
        EXPECT_FALSE(list.blocks(QString::fromUtf8(w))) << w;
}

// "*x*" catches x alone and inside compounds; the allowlist lets innocent look-alikes pass every
// pattern, never a whole-word entry. Each entry carries the theme above it.
TEST(Blocklist, CompoundsAreCaughtAndTheAllowlistKeepsLookAlikes) {
    Blocklist list = Blocklist::parse(QStringLiteral("# --- Slurs and insults about people ---\n"
                                                     "*kaffer*\n"
                                                     "*neger*\n"
                                                     "# --- Alcohol ---\n"
                                                     "*wyn*\n"
                                                     "bier\n"
                                                     "naak*\n"));
    // Exemptions are lower-cased on insert and the matched word is lower-cased too, so case does
    // not matter on either side.
    list.exempt(words("diensverskaffer aalwyn verdwyn negering naakslak bier"));
    struct Case {
        const char* word;
        const char* entry; // nullptr: kept
        const char* theme;
    };
    // "naak*" falls under the Alcohol theme because no theme line comes between them: each entry
    // takes the last theme seen.
    const Case cases[] = {
        {"kaffer", "*kaffer*", "Slurs and insults about people"},
        {"witkaffer", "*kaffer*", "Slurs and insults about people"},
        {"negerlied", "*neger*", "Slurs and insults about people"},
        {"brandewynbottel", "*wyn*", "Alcohol"},
        {"wyn", "*wyn*", "Alcohol"},
        {"bier", "bier", "Alcohol"}, // a whole-word entry wins over the allowlist
        {"naakloper", "naak*", "Alcohol"},
        {"diensverskaffer", nullptr, ""},
        {"aalwyn", nullptr, ""},
        {"verdwyn", nullptr, ""},
        {"negering", nullptr, ""},
        {"naakslak", nullptr, ""},
        {"diensverskaffers", "*kaffer*", "Slurs and insults about people"}, // each form is reviewed
        {"kombuis", nullptr, ""},
    };
    // A null entry in the table means match must return nullptr; otherwise the entry's written
    // text and its theme must both agree.
    for (const Case& c : cases) {
        const Blocklist::Entry* e = list.match(QString::fromUtf8(c.word));
        if (!c.entry) {
            EXPECT_EQ(e, nullptr) << c.word;
            continue;
        }
        // ASSERT stops the test before a null e could be dereferenced below.
        ASSERT_NE(e, nullptr) << c.word;
        EXPECT_EQ(e->text, QString::fromUtf8(c.entry)) << c.word;
        EXPECT_EQ(e->theme, QString::fromUtf8(c.theme)) << c.word;
    }
    // "aalwyn" is exempt and only "*wyn*" holds it, so exemptedBy names that pattern; "kombuis" is
    // not exempt and gets nullptr at once.
    ASSERT_NE(list.exemptedBy(QStringLiteral("aalwyn")), nullptr);
    EXPECT_EQ(list.exemptedBy(QStringLiteral("aalwyn"))->text, QStringLiteral("*wyn*"));
    EXPECT_EQ(list.exemptedBy(QStringLiteral("kombuis")), nullptr);
}

TEST(ReviewFile, NamesEveryRemovedWordsEntryAndThemeAndTheWordsTheAllowlistKept) {
    Blocklist list =
        Blocklist::parse(QStringLiteral("# --- Alcohol ---\n*wyn*\n# --- Abbreviations ---\nens\n"));
    list.exempt(words("aalwyn"));
    const QString review =
        removedWordsReview(QStringLiteral("Test"), words("wyn aalwyn rooiwyn huis ens Wyn rooiwyn"), list);
    const QStringList lines = review.split('\n', Qt::SkipEmptyParts);
    // The body is the lines that do not start with '#'.
    const QStringList body = lines.filter(QRegularExpression(QStringLiteral("^[^#]")));
    // "Wyn" fails isPlainWord as capitalised, "huis" is held by no entry and "rooiwyn" is reviewed
    // once, leaving four lines. Sorting by theme puts Abbreviations before Alcohol, and the kept
    // "aalwyn" comes after every removed word.
    EXPECT_EQ(body, QStringList({"ens\tens\tAbbreviations", "rooiwyn\t*wyn*\tAlcohol", "wyn\t*wyn*\tAlcohol",
                                 "aalwyn\t*wyn*\tAlcohol"}));
    // "aalwyn" must sit below the "# Kept" header, in the allowlist section.
    EXPECT_GT(lines.indexOf("aalwyn\t*wyn*\tAlcohol"), lines.indexOf(QRegularExpression("^# Kept")));
}

TEST(CommonWords, EnglishFromTheCommonListAfrikaansFromStemsAndTheirRegularForms) {
    // Only words the second list holds are kept; "palimpsest" is not in it.
    EXPECT_EQ(commonWords(words("cat palimpsest dog"), words("dog bird cat")), words("cat dog"));
    const QStringList stems = words("huis kat boom mooi speel bak atonies");
    // The forms built from the stems stay, while "huidkuns" and "omspeel" are dropped although
    // each begins with a listed stem.
    EXPECT_EQ(afrikaansRegularForms(words("huis huise katte katjie bome mooier mooiste gespeel gebakte "
                                          "huidkuns huisies omspeel"),
                                    stems),
              words("huis huise katte katjie bome mooier mooiste gespeel gebakte huisies"));
}

TEST(WordFilter, PlainWordsOnly) {
    struct Case {
        const char* word;
        bool plain;
    };
    // "ou" is too short, "mph" has no vowel, and "xiv", "mcmxc" and "mix" (m then ix) spell
    // numerals while "civic" does not. "gym" counts y as a vowel, "naïve" has a Latin-1 letter,
    // and "Ärger" and "日本" fail the lower-case letter test.
    const Case cases[] = {
        {"cat", true},   {"reën", true},     {"môre", true},    {"ou", false},    {"London", false},
        {"NATO", false}, {"o'clock", false}, {"e-mail", false}, {"4x4", false},   {"ice cream", false},
        {"nm.", false},  {"mph", false},     {"xiv", false},    {"mcmxc", false}, {"mix", false},
        {"gym", true},   {"civic", true},    {"Ärger", false},  {"日本", false},  {"naïve", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlainWord(QString::fromUtf8(c.word)), c.plain) << c.word;
}

TEST(WordFilter, ChildWordsDropProperNounsBlockedWordsAndStressMarks) {
    const Blocklist block = Blocklist::parse(QStringLiteral("kill*\nmurder\n"));
    const QStringList source =
        words("zebra London apple killer murder skill Paris daar dáár méns kafé it's apple "
              "xiv");
    const QStringList allow = words("mix killjoy");
    // "killer" falls to "kill*", and so does "killjoy", because the allowlist is not an exemption
    // here; "murder" is a whole word. London and Paris are capitalised, "it's" has an apostrophe
    // and "xiv" is a numeral. "mix" comes in through the allowlist. "dáár" goes because "daar" is
    // kept, "méns" stays because no "mens" is present, and "apple" appears once.
    EXPECT_EQ(childWords(source, block, allow), words("apple daar kafé mix méns skill zebra"));
}

TEST(GameLists, EachGameGetsItsLengthsAndLetters) {
    const QStringList all = words("crossword abbreviation rainfall caterpillar cat bees bees reën "
                                  "dié moeë rêrig ondergrondse flower café ôkay");
    // Only 9 and 11 letters of a..z count: "abbreviation" and "ondergrondse" have 12, and the
    // accented words are out.
    EXPECT_EQ(numberwordWords(all), words("crossword caterpillar"));
    // Duplicates are kept: "bees" appears twice in both input and result.
    EXPECT_EQ(gridhuntWords(all), words("rainfall bees bees flower"));
    const QMap<int, QStringList> swap = swaptileWords(all);
    // A length with no words gets no key, here 5, 7 and 10.
    EXPECT_EQ(swap.keys(), QList<int>({3, 4, 6, 8, 9}));
    EXPECT_EQ(swap.value(3), words("cat"));
    EXPECT_EQ(swap.value(9), words("crossword"));
}

TEST(GameLists, WheelWordsUseOnlyTheWheelsLettersAfterFolding) {
    // Folding upper-cases and drops the marks, so "môre" is checked as MORE.
    EXPECT_EQ(letterring::foldWord(QString::fromUtf8("reën môre Ärger dié")),
              QString::fromUtf8("REEN MORE ARGER DIE"));
    // Wheel 1: B F A H K E M P I S V O W U Z Y.
    const QStringList all = words("wheel home bike mouse môbie hip buzz spy");
    // "wheel" needs an L, which wheel 1 lacks; "hip" and "spy" have under four letters; "môbie"
    // passes once folded to MOBIE.
    EXPECT_EQ(wheelWords(all, letterring::wheel(1)), words("home bike mouse môbie buzz"));
    // Wheel 2: C D A G J E L N I R T O Q U X Y.
    EXPECT_EQ(wheelWords(words("reën rain trail glide ice deal"), letterring::wheel(2)),
              words("reën rain trail glide deal"));
}

TEST(GameLists, DuelWordsInTheDuelsSpellingAndAlphabet) {
    // Since "kafé" becomes "kafe", the duel list holds "kafe" once although both spellings are
    // given; "geïnd" and "brûe" keep letters outside the duel's alphabet and "oom" is too short.
    EXPECT_EQ(duelSpelling(QString::fromUtf8("kafé dùúr àáìòó")), QString::fromUtf8("kafe duur aaioo"));
    // ê, ë, ô and ö are letters of the duel; ï and û are not; words need four letters.
    EXPECT_EQ(duelWords(words("kafé kafe môre reën hoër geïnd brûe oom deur")),
              words("deur hoër kafe môre reën"));
}

TEST(GameLists, EnglishBaseFormsDropPluralsAndVerbForms) {
    const QStringList all =
        words("cat cats box boxes fly flies jump jumped jumping bake baked baking stop stopped "
              "stopping cry cried bus shed she king");
    // "bus", "shed", "she" and "king" stay because no shorter word they could be formed from is in
    // the list.
    EXPECT_EQ(englishBaseForms(all), words("cat box fly jump bake stop cry bus shed she king"));
}

TEST(ListFile, WritesWindows1252LinesThatReadBackTheSame) {
    // writeWordFile has to make the "sub" folder when it is not there.
    const QString path = QDir(qEnvironmentVariable("MM_TEST_SCRATCH")).filePath("sub/words_a.txt");
    const QStringList list = words("môre reën wêreld brûe kafé");
    QString error;
    ASSERT_TRUE(writeWordFile(path, list, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each accented letter takes one byte and every word ends in a bare LF; the literal is split
    // so the hex escape before "e" does not take that letter as a further hex digit.
    EXPECT_EQ(bytes, QByteArray("m\xF4re\nre\xEBn\nw\xEAreld\nbr\xFB"
                                "e\nkaf\xE9\n"));
    // Decoding the file again gives back the exact list.
    EXPECT_EQ(mm::fromCp1252(bytes).split('\n', Qt::SkipEmptyParts), list);
}

TEST(ListFile, RefusesAWordTheCodePageCannotHold) {
    const QString path = QDir(qEnvironmentVariable("MM_TEST_SCRATCH")).filePath("words.txt");
    QString error;
    // "łódź" has letters without a Windows-1252 byte, so the write fails before any file is made,
    // though "ok" came first.
    EXPECT_FALSE(writeWordFile(path, {QStringLiteral("ok"), QString::fromUtf8("łódź")}, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8("łódź")));
    EXPECT_FALSE(QFile::exists(path));
}
