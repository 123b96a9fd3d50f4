#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace wordlists {

// Words to keep out of the lists. An entry is a whole word ("murder"), or a pattern with '*' at its
// start and/or end: "kill*" (words starting with "kill"), "*moord" (ending in it), "*porn*" (holding
// it anywhere: alone or inside a compound). Words are compared in lower case. A comment line
// "# --- Theme ---" names the theme of the entries below it.
class Blocklist {
public:
    struct Entry {
        QString text;  // as written: "kill*"
        QString theme; // "Violence and cruelty"; empty before the first theme line
    };

    // One entry a line; '#' starts a comment; blank lines are ignored.
    static Blocklist parse(const QString& text);
    // Adds the entries of another list (the abbreviations join the blocklist this way).
    void add(const Blocklist& other);
    // Words the patterns let pass: innocent words that merely hold a blocked word's letters
    // ("diensverskaffer" holds "kaffer", "naakslak" starts with "naak"). Whole-word entries still apply
    // to them.
    void exempt(const QStringList& words);
    // The entry that keeps the word out (a whole-word entry first, else the first pattern in list order);
    // nullptr when none does.
    const Entry* match(const QString& word) const;
    bool blocks(const QString& word) const { return match(word) != nullptr; }
    // The pattern that holds a word the exemptions let pass; nullptr when none does.
    const Entry* exemptedBy(const QString& word) const;
    qsizetype size() const { return entries_.size(); }

private:
    enum class Kind { Prefix, Suffix, Compound };
    struct Rule {
        Kind kind;
        QString core; // the entry without its stars
        qsizetype entry;
    };
    const Entry* firstMatch(const QString& word, bool exemptions) const;

    QList<Entry> entries_;
    QHash<QString, qsizetype> words_; // whole-word entries: the word and its entry
    QList<Rule> rules_;               // patterns, in list order
    QSet<QString> exempt_;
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
