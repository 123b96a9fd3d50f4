/*
 * Parses blocklists into whole-word entries and star patterns, answers which entry blocks a word,
 * and cuts a source list down to the plain, unblocked words the games take. Each entry is stored
 * in entries_, and words_ and rules_ hold indexes into it, so add has to shift the other list's
 * indexes by the current size. Matching lower-cases the word and tries the whole-word table first.
 * It then checks the exemptions and walks the patterns in list order. childWords filters through
 * blocks, then drops accented spellings whose plain form is also kept.
 */
#include "tools/wordlists/WordFilter.h"

#include <QRegularExpression>
#include <algorithm>

namespace wordlists {

Blocklist Blocklist::parse(const QString& text) {
    // The capture must end on a non-space, so "# --- Alcohol ---" gives "Alcohol" without the
    // spaces around it.
    static const QRegularExpression themeLine(QStringLiteral("^\\s*#\\s*---\\s*(.*\\S)\\s*---\\s*$"));
    Blocklist list;
    QString theme;
    for (const QString& line : text.split('\n')) {
        const QRegularExpressionMatch m = themeLine.match(line);
        if (m.hasMatch()) {
            theme = m.captured(1);
            continue;
        }
        // parseWordLines strips the comment, trims and lower-cases, so an empty result means a
        // blank or comment-only line; only the first entry of the line is used.
        const QStringList entries = parseWordLines(line);
        if (entries.isEmpty()) continue;
        const QString& entry = entries.front();
        const bool head = entry.startsWith('*');
        // The size test stops a lone "*" from counting as both head and tail: it is then a head
        // only, its core is empty, and the check below skips it.
        const bool tail = entry.endsWith('*') && entry.size() > 1;
        const QString core = entry.mid(head ? 1 : 0, entry.size() - (head ? 1 : 0) - (tail ? 1 : 0));
        if (core.isEmpty() || core.contains('*')) continue;
        if (!head && !tail)
            list.words_.insert(core, list.entries_.size());
        else
            list.rules_.append({head && tail ? Kind::Compound
                                : head       ? Kind::Suffix
                                             : Kind::Prefix,
                                core, list.entries_.size()});
        list.entries_.append({entry, theme});
    }
    return list;
}

void Blocklist::add(const Blocklist& other) {
    const qsizetype offset = entries_.size();
    // A word already listed keeps its first entry; the other list's entry still joins entries_
    // below, so size() counts it.
    for (auto it = other.words_.begin(); it != other.words_.end(); ++it)
        if (!words_.contains(it.key())) words_.insert(it.key(), it.value() + offset);
    for (Rule rule : other.rules_) {
        // rule is a copy, so shifting its index leaves the other list unchanged.
        rule.entry += offset;
        rules_.append(rule);
    }
    entries_.append(other.entries_);
    exempt_.unite(other.exempt_);
}

void Blocklist::exempt(const QStringList& words) {
    for (const QString& w : words)
        exempt_.insert(w.toLower());
}

const Blocklist::Entry* Blocklist::firstMatch(const QString& word, bool exemptions) const {
    const QString w = word.toLower();
    // The whole-word lookup comes before the exemption check, so an allowlisted word that is also
    // a whole-word entry stays blocked.
    if (const auto it = words_.find(w); it != words_.end()) return &entries_.at(it.value());
    if (exemptions && exempt_.contains(w)) return nullptr;
    for (const Rule& r : rules_) {
        // The first pattern in list order that fits wins; "naakloper" meets "naak*" as a Prefix
        // rule.
        const bool hit = r.kind == Kind::Prefix   ? w.startsWith(r.core)
                         : r.kind == Kind::Suffix ? w.endsWith(r.core)
                                                  : w.contains(r.core);
        if (hit) return &entries_.at(r.entry);
    }
    return nullptr;
}

const Blocklist::Entry* Blocklist::match(const QString& word) const {
    return firstMatch(word, true);
}

const Blocklist::Entry* Blocklist::exemptedBy(const QString& word) const {
    // Only a word that is exempt and that match lets pass is reported; the second search ignores
    // exemptions to find the pattern that would have caught it, or returns nullptr when none
    // would.
    if (!exempt_.contains(word.toLower()) || match(word)) return nullptr;
    return firstMatch(word, false);
}

QStringList parseWordLines(const QString& text) {
    QStringList out;
    for (QString line : text.split('\n')) {
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0) line.truncate(hash);
        line = line.trimmed().toLower();
        if (!line.isEmpty()) out.append(line);
    }
    return out;
}

bool isRomanNumeral(const QString& word) {
    static const QRegularExpression numeral(
        QStringLiteral("^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$"));
    // Every group of the pattern can match nothing, so the empty string would match without this
    // check.
    return !word.isEmpty() && numeral.match(word).hasMatch();
}

namespace {

// Lower-case letters with a byte in Windows-1252: Latin-1 and the code page's š, œ, ž.
bool isStorableLowerLetter(QChar c) {
    return c.isLetter() && c.isLower() &&
           (c.unicode() <= 0xFF || c == QChar(0x0161) || c == QChar(0x0153) || c == QChar(0x017E));
}

bool isVowel(QChar c) {
    static const QString vowels = QString::fromUtf8("aeiouyáàâäåéèêëíìîïóòôöúùûüýÿ");
    return vowels.contains(c);
}

// The word without acute accents, the stress marks of written Afrikaans ("dáár" -> "daar").
QString withoutStressMarks(const QString& word) {
    static const QString marked = QString::fromUtf8("áéíóúý"), plain = QStringLiteral("aeiouy");
    QString out = word;
    for (QChar& c : out) {
        const qsizetype k = marked.indexOf(c);
        if (k >= 0) c = plain.at(k);
    }
    return out;
}

} // namespace

bool isLetterWord(const QString& word) {
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), isStorableLowerLetter);
}

bool isPlainWord(const QString& word) {
    return word.size() >= 3 && isLetterWord(word) && std::any_of(word.begin(), word.end(), isVowel) &&
           !isRomanNumeral(word);
}

QStringList childWords(const QStringList& source, const Blocklist& blocklist, const QStringList& allowlist) {
    QSet<QString> kept;
    for (const QString& w : source)
        if (isPlainWord(w) && !blocklist.blocks(w)) kept.insert(w);
    for (const QString& w : allowlist)
        if (isLetterWord(w) && !blocklist.blocks(w)) kept.insert(w);
    QStringList out;
    for (const QString& w : kept) {
        const QString plain = withoutStressMarks(w);
        // With "daar" and "dáár" both kept, only "daar" is output; "méns" stays because "mens" is
        // not in the set.
        if (plain == w || !kept.contains(plain)) out.append(w);
    }
    // QSet iteration has no fixed order, so the sort makes the output repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace wordlists
