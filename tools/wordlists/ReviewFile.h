#pragma once

#include "tools/wordlists/WordFilter.h"

#include <QString>
#include <QStringList>

namespace wordlists {

// The review of what a language's blocklist does to its dictionary, as text: every word the games could
// take (see isPlainWord) that an entry removes, one a line with the entry and its theme, sorted by theme,
// entry and word; then the words the allowlist keeps although a pattern holds them.
QString removedWordsReview(const QString& title, const QStringList& words, const Blocklist& blocklist);

} // namespace wordlists
