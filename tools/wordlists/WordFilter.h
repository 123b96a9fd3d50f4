#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace wordlists {

// Words to keep out of the lists. An entry is a whole word ("murder"), or a pattern with '*' at its
// start and/or end: "kill*" (words starting with "kill"), "*moord" (ending in it), "*porn*" (holding
// it anywhere). Words are compared in lower case.
class Blocklist {
public:
    // One entry a line; '#' starts a comment; blank lines are ignored.
    static Blocklist parse(const QString& text);
    // Adds the entries of another list (the abbreviations join the blocklist this way).
    void add(const Blocklist& other);
    bool blocks(const QString& word) const;
    qsizetype size() const;

private:
    QSet<QString> words_;
    QStringList prefixes_;
    QStringList suffixes_;
    QStringList infixes_;
};

// One entry a line, '#' comments and blank lines dropped, lower-cased (the allowlists).
QStringList parseWordLines(const QString& text);

// True for a string that only spells a Roman numeral ("xiv", "mcm").
bool isRomanNumeral(const QString& word);

// True for a non-empty string of lower-case letters that Windows-1252 can store.
bool isLetterWord(const QString& word);

// A word as the games take it: at least three lower-case letters that Windows-1252 can store, at least
// one vowel, and not a Roman numeral. So capitalised words (proper nouns, acronyms), and words with an
// apostrophe, hyphen, digit, space or dot, never pass; nor do lower-case abbreviations without a vowel.
bool isPlainWord(const QString& word);

// The plain, unblocked words of the sources together with the allowlist's letter words (which skip the
// vowel and Roman-numeral tests but not the blocklist), sorted, each once. A spelling with acute accents
// is dropped when the same word without them is kept: those are stress marks ("dáár" for "daar").
QStringList childWords(const QStringList& source, const Blocklist& blocklist, const QStringList& allowlist);

} // namespace wordlists
