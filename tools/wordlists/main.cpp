// mm_wordlists: writes every word game's list files into the program folders.
//
//   mm_wordlists <british-english> <afrikaans words> <af_ZA.dic> <data folder> <programs folder>
//
// The English words come from wbritish; the Afrikaans words are hunspell-af's dictionary expanded by
// unmunch, and its stems (the .dic entries) make the word wheel's Afrikaans source lists. The data
// folder holds the blocklists, abbreviation lists and allowlists of each language.
#include "tools/wordlists/GameLists.h"
#include "tools/wordlists/ListFile.h"
#include "tools/wordlists/WordFilter.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace wordlists;

namespace {

struct Language {
    QStringList words;      // every child-appropriate word
    QStringList sourceList; // the words the word wheel draws from and plays itself
};

bool loadLanguage(const QString& dataDir, const QString& code, const QStringList& source,
                  const QStringList* stems, Language* out, QString* error) {
    QString block, abbreviations, allow;
    if (!readUtf8File(dataDir + "/blocklist-" + code + ".txt", &block, error) ||
        !readUtf8File(dataDir + "/abbreviations-" + code + ".txt", &abbreviations, error) ||
        !readUtf8File(dataDir + "/allowlist-" + code + ".txt", &allow, error))
        return false;
    Blocklist blocklist = Blocklist::parse(block);
    blocklist.add(Blocklist::parse(abbreviations));
    const QStringList allowed = parseWordLines(allow);
    for (const QString& w : allowed) {
        if (w.size() < 3 || !isLetterWord(w)) {
            *error =
                QStringLiteral("allowlist-%1.txt: \"%2\" is not a word of lower-case letters").arg(code, w);
            return false;
        }
    }
    out->words = childWords(source, blocklist, allowed);
    if (!stems) // English words spelt with accents ("café", "fête") have plain spellings in the list
        out->words.removeIf([](const QString& w) { return !isAsciiWord(w); });
    out->sourceList = stems ? childWords(*stems, blocklist, allowed) : englishBaseForms(out->words);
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
    if (args.size() != 6) {
        err << "usage: mm_wordlists <british-english> <afrikaans words> <af_ZA.dic> <data folder> "
               "<programs folder>\n";
        return 2;
    }
    const QString dataDir = args.at(4), programs = args.at(5);
    QString error, english, afrikaans, dic;
    Language en, af;
    if (!readUtf8File(args.at(1), &english, &error) || !readUtf8File(args.at(2), &afrikaans, &error) ||
        !readUtf8File(args.at(3), &dic, &error) ||
        !loadLanguage(dataDir, "en", lines(english), nullptr, &en, &error)) {
        err << "mm_wordlists: " << error << "\n";
        return 1;
    }
    const QStringList stems = dictionaryStems(dic);
    if (!loadLanguage(dataDir, "af", lines(afrikaans), &stems, &af, &error)) {
        err << "mm_wordlists: " << error << "\n";
        return 1;
    }

    QList<std::pair<QString, QStringList>> files = {
        {"numberword-en/words_e.txt", numberwordWords(en.words)},
        {"numberword-af/words_a.txt", numberwordWords(af.words)},
        {"letterring/words_e_1.txt", wheelWords(en.words, letterring::wheel(1))},
        // Wheel 1's consonants (B F H K M P S V W Z) make too few English base forms of ten letters and
        // more for the Easy level: its source list keeps every form of its words.
        {"letterring/words_e_1b.txt", wheelWords(en.words, letterring::wheel(1))},
        {"letterring/words_e_2.txt", wheelWords(en.words, letterring::wheel(2))},
        {"letterring/words_e_2b.txt", wheelWords(en.sourceList, letterring::wheel(2))},
        {"letterkring/words_a_1.txt", wheelWords(af.words, letterring::wheel(1))},
        {"letterkring/words_a_1b.txt", wheelWords(af.sourceList, letterring::wheel(1))},
        {"letterkring/words_a_2.txt", wheelWords(af.words, letterring::wheel(2))},
        {"letterkring/words_a_2b.txt", wheelWords(af.sourceList, letterring::wheel(2))},
        {"lexiduel/wordsa.txt", duelWords(en.words)},
        {"leksiduel/wordsa.txt", duelWords(af.words)},
        {"gridhunt/lib7/lang_A.dat", gridhuntWords(af.words)},
    };
    const QMap<int, QStringList> swaps = swaptileWords(af.words);
    for (auto it = swaps.begin(); it != swaps.end(); ++it)
        files.append({QStringLiteral("swaptile/10wlys%1.txt").arg(it.key()), it.value()});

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
    return 0;
}
