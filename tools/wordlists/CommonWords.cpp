/*
 * Filters word lists by membership: commonWords keeps words found in a common list, and
 * afrikaansRegularForms keeps words that reduce to a known stem by stripping one listed ending
 * and, as a second try, a leading "ge". Both build a QSet for the lookups and keep the input's
 * order and any duplicates.
 */
#include "tools/wordlists/CommonWords.h"

#include <QSet>
#include <array>

namespace wordlists {

QStringList commonWords(const QStringList& words, const QStringList& common) {
    const QSet<QString> known(common.begin(), common.end());
    QStringList out;
    for (const QString& w : words)
        if (known.contains(w)) out.append(w);
    return out;
}

namespace {

// Only the five lowercase ASCII vowels count; 'y' and accented letters are treated as consonants.
bool isVowel(QChar c) {
    return QStringLiteral("aeiou").contains(c);
}

// The stems a word body may be written for: itself, without a doubled final consonant ("katt" for
// "kat"), with its single vowel before the final consonant written long ("bom" for "boom").
QStringList stemSpellings(const QString& body) {
    QStringList out{body};
    const qsizetype n = body.size();
    if (n >= 3 && body.at(n - 1) == body.at(n - 2) && !isVowel(body.at(n - 1))) out.append(body.chopped(1));
    // E.g. "bom": b, o, m is consonant, vowel, consonant, so the vowel is repeated to give "boom".
    if (n >= 3 && isVowel(body.at(n - 2)) && !isVowel(body.at(n - 1)) && !isVowel(body.at(n - 3)))
        out.append(body.left(n - 1) + body.at(n - 2) + body.at(n - 1));
    return out;
}

} // namespace

QStringList afrikaansRegularForms(const QStringList& words, const QStringList& stems) {
    // The empty ending comes first, so a word that is itself a stem matches at once.
    static const std::array<const char*, 22> endings = {
        "",      "e",   "s",    "es", "ens", "er",  "ere",  "ste", "de",   "te",    "tjie",
        "tjies", "jie", "jies", "ie", "ies", "pie", "pies", "kie", "kies", "etjie", "etjies"};
    const QSet<QString> known(stems.begin(), stems.end());
    const auto formOf = [&](const QString& w) {
        for (const char* e : endings) {
            const QString ending = QLatin1String(e);
            // The body left after the ending must keep at least two letters, so "se" is never read
            // as "s" plus "e".
            if (!w.endsWith(ending) || w.size() - ending.size() < 2) continue;
            for (const QString& stem : stemSpellings(w.chopped(ending.size())))
                if (known.contains(stem)) return true;
        }
        return false;
    };
    QStringList out;
    for (const QString& w : words)
        if (formOf(w) || (w.startsWith(QLatin1String("ge")) && formOf(w.mid(2)))) out.append(w);
    return out;
}

} // namespace wordlists
