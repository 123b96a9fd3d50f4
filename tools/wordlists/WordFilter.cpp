#include "tools/wordlists/WordFilter.h"

#include <QRegularExpression>
#include <algorithm>

namespace wordlists {

Blocklist Blocklist::parse(const QString& text) {
    Blocklist list;
    for (const QString& entry : parseWordLines(text)) {
        const bool head = entry.startsWith('*');
        const bool tail = entry.endsWith('*') && entry.size() > 1;
        const QString core = entry.mid(head ? 1 : 0, entry.size() - (head ? 1 : 0) - (tail ? 1 : 0));
        if (core.isEmpty() || core.contains('*')) continue;
        if (head && tail)
            list.infixes_.append(core);
        else if (head)
            list.suffixes_.append(core);
        else if (tail)
            list.prefixes_.append(core);
        else
            list.words_.insert(core);
    }
    return list;
}

void Blocklist::add(const Blocklist& other) {
    words_.unite(other.words_);
    prefixes_.append(other.prefixes_);
    suffixes_.append(other.suffixes_);
    infixes_.append(other.infixes_);
}

bool Blocklist::blocks(const QString& word) const {
    const QString w = word.toLower();
    if (words_.contains(w)) return true;
    const auto any = [&](const QStringList& parts, auto test) {
        return std::any_of(parts.begin(), parts.end(), test);
    };
    return any(prefixes_, [&](const QString& p) { return w.startsWith(p); }) ||
           any(suffixes_, [&](const QString& s) { return w.endsWith(s); }) ||
           any(infixes_, [&](const QString& i) { return w.contains(i); });
}

qsizetype Blocklist::size() const {
    return words_.size() + prefixes_.size() + suffixes_.size() + infixes_.size();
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
        if (plain == w || !kept.contains(plain)) out.append(w);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace wordlists
