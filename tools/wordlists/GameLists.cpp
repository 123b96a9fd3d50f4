/*
 * Chooses the words each game uses from a word list: lowercase ASCII words of fixed lengths, words
 * whose folded letters all sit on a letter wheel, duel spellings with some accents replaced, words
 * grouped by length, and English words that are not plain inflections of another listed word. Each
 * function filters in one pass; only duelWords deduplicates and sorts.
 */
#include "tools/wordlists/GameLists.h"

#include <QSet>
#include <algorithm>

namespace wordlists {
namespace {

// Keeps words whose length is one of `lengths` and whose letters are all a to z, in input order
// with duplicates.
QStringList withLengths(const QStringList& words, std::initializer_list<int> lengths) {
    QStringList out;
    for (const QString& w : words)
        if (std::find(lengths.begin(), lengths.end(), w.size()) != lengths.end() && isAsciiWord(w))
            out.append(w);
    return out;
}

// Sorts with QString's operator<, which compares UTF-16 code units, so words holding ê or ô sort
// after plain a to z letters at the same position.
QStringList sortedUnique(QSet<QString> set) {
    QStringList out(set.begin(), set.end());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

bool isAsciiWord(const QString& word) {
    // An empty word passes, since all_of over nothing is true.
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c >= 'a' && c <= 'z'; });
}

QStringList numberwordWords(const QStringList& words) {
    return withLengths(words, {9, 11});
}

QStringList wheelWords(const QStringList& words, const letterring::Wheel& wheel) {
    QStringList out;
    for (const QString& w : words) {
        // Membership is checked on the folded form, but the word itself is kept.
        if (w.size() < 4) continue;
        const QString folded = letterring::foldWord(w);
        if (std::all_of(folded.begin(), folded.end(), [&](QChar c) { return wheel.has(c); })) out.append(w);
    }
    return out;
}

QString duelSpelling(const QString& word) {
    // `from` and `to` pair up by position, so both must keep the same length; uppercase É maps to
    // lowercase e.
    static const QString from = QString::fromUtf8("ÉèéÜùúàáìòó"), to = QStringLiteral("eeeuuuaaioo");
    QString out = word;
    for (QChar& c : out) {
        const qsizetype k = from.indexOf(c);
        if (k >= 0) c = to.at(k);
    }
    return out;
}

QStringList duelWords(const QStringList& words) {
    static const QString extra = QString::fromUtf8("êëôö");
    QSet<QString> out;
    for (const QString& w : words) {
        const QString d = duelSpelling(w);
        // After mapping, only a to z and ê, ë, ô and ö may remain; a word with any other letter,
        // uppercase included, is dropped.
        if (d.size() >= 4 && std::all_of(d.begin(), d.end(),
                                         [](QChar c) { return (c >= 'a' && c <= 'z') || extra.contains(c); }))
            out.insert(d);
    }
    return sortedUnique(out);
}

QStringList gridhuntWords(const QStringList& words) {
    return withLengths(words, {4, 6, 8});
}

QMap<int, QStringList> swaptileWords(const QStringList& words) {
    QMap<int, QStringList> out;
    // Keys are the lengths 3 to 10, each present only when some word has that length.
    for (const QString& w : withLengths(words, {3, 4, 5, 6, 7, 8, 9, 10}))
        out[int(w.size())].append(w);
    return out;
}

QStringList englishBaseForms(const QStringList& words) {
    const QSet<QString> all(words.begin(), words.end());
    const auto listed = [&](const QString& w) { return all.contains(w); };
    // A base for the ending: the stem, the stem + 'e', the stem less a doubled consonant, 'i' -> 'y'.
    // Stems shorter than three letters do not count ("bus" is no plural of "be").
    const auto hasBase = [&](const QString& w, int cut) {
        const QString stem = w.left(w.size() - cut);
        if (stem.size() < 3) return false;
        // E.g. "hoped" cut by 2 gives "hop", and a listed "hope" matches; "stopped" reaches "stop"
        // through the doubled consonant, "tried" reaches "try" through 'i' to 'y'.
        if (listed(stem) || listed(stem + 'e')) return true;
        if (stem.size() >= 2 && stem.back() == stem.at(stem.size() - 2) && listed(stem.chopped(1)))
            return true;
        return stem.endsWith('i') && listed(stem.chopped(1) + 'y');
    };
    QStringList out;
    for (const QString& w : words) {
        // A plain 's' needs only the word without it listed, with no stem length limit; "es", "ed"
        // and "ing" go through hasBase. E.g. "cats" is dropped when "cat" is listed.
        const bool inflected = (w.endsWith('s') && listed(w.chopped(1))) ||
                               (w.endsWith(QLatin1String("es")) && hasBase(w, 2)) ||
                               (w.endsWith(QLatin1String("ed")) && hasBase(w, 2)) ||
                               (w.endsWith(QLatin1String("ing")) && hasBase(w, 3));
        // Kept words stay in input order, and the base words themselves are kept.
        if (!inflected) out.append(w);
    }
    return out;
}

} // namespace wordlists
