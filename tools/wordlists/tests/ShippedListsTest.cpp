// The list files the build wrote into the games' program folders.
#include "tools/wordlists/GameLists.h"
#include "tools/wordlists/WordFilter.h"

#include "common/Cp1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace wordlists;

namespace {

// Reads a file from the programs folder as the games store it, in Windows-1252 with one word a
// line; a file that cannot be opened is recorded as a failure and gives an empty list.
QStringList shipped(const QString& name) {
    QFile file(QStringLiteral(MM_PROGRAMS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << name.toStdString();
        return {};
    }
    // SkipEmptyParts drops the empty piece after the last newline.
    return mm::fromCp1252(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Data files are UTF-8; a file that cannot be opened fails the test and reads as an empty string.
QString dataFile(const QString& name) {
    QFile file(QStringLiteral(MM_WORDLIST_DATA "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The blocklist and abbreviations of a language, with the allowlist's exceptions to its patterns.
Blocklist keptOut(const QString& language) {
    // Built in the same order as the tool's loadLanguage (blocklist, then abbreviations, then
    // exemptions), so match order and whole-word precedence agree with what produced the files.
    Blocklist list;
    for (const QString& name : {"blocklist-", "abbreviations-"})
        list.add(Blocklist::parse(dataFile(name + language + ".txt")));
    list.exempt(parseWordLines(dataFile("allowlist-" + language + ".txt")));
    return list;
}

// The terms for one shipped file: the language whose blocklist applies, the test each word must
// pass, and the least number of words it must hold.
struct ListRule {
    QString file;
    QString language;
    std::function<bool(const QString&)> fits;
    qsizetype atLeast;
};

} // namespace

TEST(ShippedLists, EveryGameFileHoldsOnlyItsKindOfChildSafeWords) {
    // Anchors every alternative, so "[a-z]{9}|[a-z]{11}" becomes "^(?:[a-z]{9}|[a-z]{11})$" and a
    // longer word cannot match on a part of itself.
    const auto letters = [](const QString& pattern) {
        const QRegularExpression re(QStringLiteral("^(?:%1)$").arg(pattern));
        return [re](const QString& w) { return re.match(w).hasMatch(); };
    };
    // A word fits a wheel when wheelWords keeps it as the only entry of a one-word list, so the
    // check uses the tool's own folding; the four-letter minimum is also checked directly.
    const auto wheel = [](int number) {
        return [number](const QString& w) {
            return w.size() >= 4 && wheelWords({w}, letterring::wheel(number)) == QStringList{w};
        };
    };
    QList<ListRule> rules = {
        {"numberword-en/words_e.txt", "en", letters(QString::fromUtf8("[a-z]{9}|[a-z]{11}")), 5000},
        {"numberword-af/words_a.txt", "af", letters(QString::fromUtf8("[a-z]{9}|[a-z]{11}")), 5000},
        {"letterring/words_e_1.txt", "en", wheel(1), 500},
        {"letterring/words_e_1b.txt", "en", wheel(1), 300},
        {"letterring/words_e_2.txt", "en", wheel(2), 500},
        {"letterring/words_e_2b.txt", "en", wheel(2), 300},
        {"letterkring/words_a_1.txt", "af", wheel(1), 500},
        {"letterkring/words_a_1b.txt", "af", wheel(1), 300},
        {"letterkring/words_a_2.txt", "af", wheel(2), 500},
        {"letterkring/words_a_2b.txt", "af", wheel(2), 300},
        {"lexiduel/wordsa.txt", "en", letters(QString::fromUtf8("[a-z]{4,}")), 20000},
        {"lexiduel/wordsb.txt", "en", letters(QString::fromUtf8("[a-z]{4,}")), 10000},
        {"leksiduel/wordsa.txt", "af", letters(QString::fromUtf8("[a-zêëôö]{4,}")), 20000},
        {"leksiduel/wordsb.txt", "af", letters(QString::fromUtf8("[a-zêëôö]{4,}")), 10000},
        {"gridhunt/lib7/lang_A.dat", "af", letters(QString::fromUtf8("[a-z]{4}|[a-z]{6}|[a-z]{8}")), 1000},
    };
    // Adds sixteen swap-tile files: a full list and a hint list for each length from 3 to 10, each
    // with at least 300 words of exactly that length.
    for (int n = 3; n <= 10; ++n)
        for (const char* file : {"swaptile/10wlys%1.txt", "swaptile/10wenk%1.txt"})
            rules.append(
                {QString::fromLatin1(file).arg(n), "af", letters(QStringLiteral("[a-z]{%1}").arg(n)), 300});
    // Built once and looked up for each file by its language, "en" or "af".
    const QMap<QString, Blocklist> blocklists = {{"en", keptOut("en")}, {"af", keptOut("af")}};
    for (const ListRule& rule : rules) {
        const QStringList words = shipped(rule.file);
        EXPECT_GE(words.size(), rule.atLeast) << rule.file.toStdString();
        int bad = 0;
        for (const QString& w : words) {
            // A word fails when it breaks its file's shape or a blocklist entry holds it; bad
            // counts every failure, but only the first five of a file are logged.
            const bool ok = rule.fits(w) && !blocklists[rule.language].blocks(w);
            if (!ok && ++bad <= 5) ADD_FAILURE() << rule.file.toStdString() << ": " << w.toStdString();
        }
    }
}

// What the games choose and show is a part of what a child may type.
TEST(ShippedLists, ChosenWordsAreCommonWordsOfTheFullList) {
    struct Pair {
        const char* chosen;
        const char* full;
    };
    // For the swap tiles only the nine-letter pair is compared.
    for (const Pair& p : {Pair{"lexiduel/wordsb.txt", "lexiduel/wordsa.txt"},
                          Pair{"leksiduel/wordsb.txt", "leksiduel/wordsa.txt"},
                          Pair{"letterring/words_e_1b.txt", "letterring/words_e_1.txt"},
                          Pair{"letterring/words_e_2b.txt", "letterring/words_e_2.txt"},
                          Pair{"letterkring/words_a_1b.txt", "letterkring/words_a_1.txt"},
                          Pair{"letterkring/words_a_2b.txt", "letterkring/words_a_2.txt"},
                          Pair{"swaptile/10wenk9.txt", "swaptile/10wlys9.txt"}}) {
        // A file that cannot be opened reads as empty, and then the size check below fails as
        // well.
        const QStringList chosen = shipped(p.chosen), full = shipped(p.full);
        const QSet<QString> all(full.begin(), full.end());
        // A chosen list as large as its full list would show that the common-word cut removed
        // nothing.
        EXPECT_LT(chosen.size(), full.size()) << p.chosen;
        for (const QString& w : chosen)
            EXPECT_TRUE(all.contains(w)) << p.chosen << ": " << w.toStdString();
    }
    const QStringList numberword = shipped("numberword-en/words_e.txt");
    const QStringList duel = shipped("lexiduel/wordsb.txt"), gridhunt = shipped("gridhunt/lib7/lang_A.dat");
    // Spot checks that particular words stay out of the common-word files of three games.
    for (const char* w : {"palimpsests", "menservants", "numerates", "datelined"})
        EXPECT_FALSE(numberword.contains(QString::fromUtf8(w))) << w;
    for (const char* w : {"aeon", "ipso", "moab", "nett"})
        EXPECT_FALSE(duel.contains(QString::fromUtf8(w))) << w;
    for (const char* w : {"atoniese", "huidkuns", "komtor"})
        EXPECT_FALSE(gridhunt.contains(QString::fromUtf8(w))) << w;
}

// The committed review files are the ones the tool writes from today's dictionaries and lists: a
// change of either shows as a diff of data/wordlists/removed-*.txt.
TEST(ShippedLists, CommittedReviewFilesAreCurrent) {
    // Compares bytes: the review the build just wrote against the committed copy in the data
    // folder, so any change to the dictionaries or lists fails here until the copy is updated.
    for (const char* name : {"removed-en.txt", "removed-af.txt"}) {
        QFile built(QStringLiteral(MM_WORDLIST_REVIEWS "/") + name);
        // ASSERT ends the whole test, so the second review is not checked when the first cannot be
        // opened.
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(built.readAll() == dataFile(name).toUtf8())
            << "data/wordlists/" << name << " is stale: read the difference to build/tools/wordlists/" << name
            << " and copy it over";
    }
}

TEST(ShippedLists, NoRudeWordsNoNamesAndAfrikaansLettersSurvive) {
    // The full duel lists take every child word of four letters or more; the three-letter
    // swap-tile list also covers the short Afrikaans entries.
    const QStringList en = shipped("lexiduel/wordsa.txt"), af = shipped("leksiduel/wordsa.txt");
    const QStringList af3 = shipped("swaptile/10wlys3.txt");
    for (const char* w : {"murderous", "pornography", "bastards", "london", "paris", "aren't", "bestiality",
                          "whiskey", "beer", "wine", "sambo", "cigars"})
        EXPECT_FALSE(en.contains(QString::fromUtf8(w))) << w;
    // Each word is checked against both Afrikaans files at once.
    for (const char* w :
         {"moordenaar", "verkragter", "dagga",       "kaffer",          "pretoria",  "witkaffer", "hottentot",
          "negerlied",  "pederaste",  "molestasies", "nudistekamp",     "naakloper", "marijuana", "brandewyn",
          "jenewer",    "alkoholis",  "likeur",      "sjampanje",       "tequila",   "sigaar",    "kummel",
          "zol",        "cum",        "sambo",       "brandewynbottel", "bier"})
        EXPECT_FALSE(af.contains(QString::fromUtf8(w)) || af3.contains(QString::fromUtf8(w))) << w;
    // Words that must survive the filters, so a blocklist that grows too wide fails here too.
    for (const char* w : {"wonderful", "elephant", "butterfly"})
        EXPECT_TRUE(en.contains(QString::fromUtf8(w))) << w;
    // The accented words check that ê, ë and ô reach the Afrikaans duel list; the compound words
    // check pattern look-alikes that must stay in.
    for (const char* w : {"môre", "reën", "wêreld", "skoenlapper", "olifant", "diensverskaffer", "aalwyn"})
        EXPECT_TRUE(af.contains(QString::fromUtf8(w))) << w;
}
