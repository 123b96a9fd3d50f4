// mm_wordlists: writes every word game's list files into the program folders, and the review of the
// words the blocklists remove.
//
//   mm_wordlists <british-english> <british-english-small> <afrikaans words> <af_ZA.dic> <data folder>
//                <programs folder> <review folder>
//
// The English words come from wbritish, the common English words from wbritish-small; the Afrikaans
// words are hunspell-af's dictionary expanded by unmunch, and its stems (the .dic entries) decide the
// common Afrikaans words. The data folder holds the blocklists, abbreviation lists, allowlists and
// lists of uncommon words of each language. The review folder gets "removed-en.txt" and
// "removed-af.txt".
#include "tools/wordlists/CommonWords.h"
#include "tools/wordlists/GameLists.h"
#include "tools/wordlists/ListFile.h"
#include "tools/wordlists/ReviewFile.h"
#include "tools/wordlists/WordFilter.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace wordlists;

namespace {

struct Language {
    QStringList words;      // every child-appropriate word: what a child may type
    QStringList common;     // the words a child knows: what the games choose and show
    QStringList sourceList; // the common base forms: the word wheel's letters and its own words
    QString review;         // what the blocklist removes, for removed-<code>.txt
};

bool readList(const QString& dataDir, const QString& name, Blocklist* list, QString* error) {
    QString text;
    if (!readUtf8File(dataDir + "/" + name, &text, error)) return false;
    list->add(Blocklist::parse(text));
    return true;
}

// The source words as the language's lists take them; `stems` is null for English, whose common
// words are `known` (wbritish-small), and Afrikaans's dictionary stems otherwise.
bool loadLanguage(const QString& dataDir, const QString& code, const QStringList& source,
                  const QStringList& known, const QStringList* stems, Language* out, QString* error) {
    Blocklist blocklist, uncommon;
    QString allow;
    if (!readList(dataDir, "blocklist-" + code + ".txt", &blocklist, error) ||
        !readList(dataDir, "abbreviations-" + code + ".txt", &blocklist, error) ||
        !readList(dataDir, "uncommon-" + code + ".txt", &uncommon, error) ||
        !readUtf8File(dataDir + "/allowlist-" + code + ".txt", &allow, error))
        return false;
    const QStringList allowed = parseWordLines(allow);
    for (const QString& w : allowed) {
        if (w.size() < 3 || !isLetterWord(w)) {
            *error =
                QStringLiteral("allowlist-%1.txt: \"%2\" is not a word of lower-case letters").arg(code, w);
            return false;
        }
    }
    blocklist.exempt(allowed);
    out->review = removedWordsReview(
        QStringLiteral("Words that blocklist-%1.txt and abbreviations-%1.txt remove from the dictionary")
            .arg(code),
        source + allowed, blocklist);
    out->words = childWords(source, blocklist, allowed);
    if (!stems) // English words spelt with accents ("café", "fête") have plain spellings in the list
        out->words.removeIf([](const QString& w) { return !isAsciiWord(w); });
    out->common = stems ? afrikaansRegularForms(out->words, known) : commonWords(out->words, known);
    out->common.removeIf([&](const QString& w) { return uncommon.blocks(w); });
    out->sourceList = stems ? commonWords(out->common, *stems) : englishBaseForms(out->common);
    return true;
}

QStringList lines(const QString& text) {
    QStringList out = text.split('\n', Qt::SkipEmptyParts);
    for (QString& l : out)
        if (l.endsWith('\r')) l.chop(1);
    return out;
}

// The stems of a hunspell dictionary: each entry up to its flags ("woord/ABC"); the first line is a count.
QStringList dictionaryStems(const QString& dic) {
    QStringList out;
    const QStringList entries = lines(dic);
    for (qsizetype i = 1; i < entries.size(); ++i)
        out.append(entries.at(i).section('/', 0, 0).section('\t', 0, 0).trimmed());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 8) {
        err << "usage: mm_wordlists <british-english> <british-english-small> <afrikaans words> <af_ZA.dic> "
               "<data folder> <programs folder> <review folder>\n";
        return 2;
    }
    const QString dataDir = args.at(5), programs = args.at(6), reviews = args.at(7);
    QString error, english, englishSmall, afrikaans, dic;
    Language en, af;
    if (!readUtf8File(args.at(1), &english, &error) || !readUtf8File(args.at(2), &englishSmall, &error) ||
        !readUtf8File(args.at(3), &afrikaans, &error) || !readUtf8File(args.at(4), &dic, &error) ||
        !loadLanguage(dataDir, "en", lines(english), lines(englishSmall), nullptr, &en, &error)) {
        err << "mm_wordlists: " << error << "\n";
        return 1;
    }
    const QStringList stems = dictionaryStems(dic);
    if (!loadLanguage(dataDir, "af", lines(afrikaans), stems, &stems, &af, &error)) {
        err << "mm_wordlists: " << error << "\n";
        return 1;
    }

    // Where a game both chooses words and checks the child's, the choosing side has a file of its own.
    QList<std::pair<QString, QStringList>> files = {
        {"numberword-en/words_e.txt", numberwordWords(en.common)},
        {"numberword-af/words_a.txt", numberwordWords(af.common)},
        {"letterring/words_e_1.txt", wheelWords(en.words, letterring::wheel(1))},
        // Wheel 1's consonants (B F H K M P S V W Z) make too few English base forms of ten letters and
        // more for the Easy level: its source list keeps every form of its words.
        {"letterring/words_e_1b.txt", wheelWords(en.common, letterring::wheel(1))},
        {"letterring/words_e_2.txt", wheelWords(en.words, letterring::wheel(2))},
        {"letterring/words_e_2b.txt", wheelWords(en.sourceList, letterring::wheel(2))},
        {"letterkring/words_a_1.txt", wheelWords(af.words, letterring::wheel(1))},
        {"letterkring/words_a_1b.txt", wheelWords(af.sourceList, letterring::wheel(1))},
        {"letterkring/words_a_2.txt", wheelWords(af.words, letterring::wheel(2))},
        {"letterkring/words_a_2b.txt", wheelWords(af.sourceList, letterring::wheel(2))},
        {"lexiduel/wordsa.txt", duelWords(en.words)},
        {"lexiduel/wordsb.txt", duelWords(en.common)},
        {"leksiduel/wordsa.txt", duelWords(af.words)},
        {"leksiduel/wordsb.txt", duelWords(af.common)},
        {"gridhunt/lib7/lang_A.dat", gridhuntWords(af.common)},
    };
    const QMap<int, QStringList> swaps = swaptileWords(af.words), hints = swaptileWords(af.common);
    for (auto it = swaps.begin(); it != swaps.end(); ++it)
        files.append({QStringLiteral("swaptile/10wlys%1.txt").arg(it.key()), it.value()});
    for (auto it = hints.begin(); it != hints.end(); ++it)
        files.append({QStringLiteral("swaptile/10wenk%1.txt").arg(it.key()), it.value()});

    for (const auto& [name, words] : files) {
        if (words.isEmpty()) {
            err << "mm_wordlists: no words for " << name << "\n";
            return 1;
        }
        if (!writeWordFile(programs + "/" + name, words, &error)) {
            err << "mm_wordlists: " << error << "\n";
            return 1;
        }
    }
    if (!writeUtf8File(reviews + "/removed-en.txt", en.review, &error) ||
        !writeUtf8File(reviews + "/removed-af.txt", af.review, &error)) {
        err << "mm_wordlists: " << error << "\n";
        return 1;
    }
    return 0;
}
