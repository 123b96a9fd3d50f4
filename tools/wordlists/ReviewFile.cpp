/*
 * Builds the review text of a blocklist. Each distinct plain word is matched once: its blocking
 * entry is recorded, or else the pattern an allowlist exemption let it pass. Each record carries
 * the entry's theme. The two groups are sorted and written as tab-separated lines under '#'
 * headers.
 */
#include "tools/wordlists/ReviewFile.h"

#include <QSet>
#include <algorithm>
#include <tuple>

namespace wordlists {

QString removedWordsReview(const QString& title, const QStringList& words, const Blocklist& blocklist) {
    using Line = std::tuple<QString, QString, QString>; // theme, entry, word
    QList<Line> removed, kept;
    // A word given twice (as "rooiwyn" is in the tests) would otherwise produce the same line
    // twice.
    const QSet<QString> distinct(words.begin(), words.end());
    for (const QString& w : distinct) {
        if (!isPlainWord(w)) continue;
        if (const Blocklist::Entry* e = blocklist.match(w))
            removed.append({e->theme, e->text, w});
        else if (const Blocklist::Entry* c = blocklist.exemptedBy(w))
            kept.append({c->theme, c->text, w});
    }
    std::sort(removed.begin(), removed.end());
    std::sort(kept.begin(), kept.end());
    QString out =
        QStringLiteral("# %1\n"
                       "# Written by mm_wordlists; a change of the dictionary or the lists shows here.\n"
                       "# Removed: word, entry, theme.\n")
            .arg(title);
    for (const auto& [theme, entry, word] : removed)
        out += word + '\t' + entry + '\t' + theme + '\n';
    out += QStringLiteral("# Kept by the allowlist although a pattern holds them: word, entry, theme.\n");
    for (const auto& [theme, entry, word] : kept)
        out += word + '\t' + entry + '\t' + theme + '\n';
    return out;
}

} // namespace wordlists
