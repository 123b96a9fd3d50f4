#pragma once

#include <QStringList>

// The words a game chooses and shows: words a child knows.
namespace wordlists {

// The words of the list that the list of common words also holds, in the list's order.
QStringList commonWords(const QStringList& words, const QStringList& common);

// The Afrikaans words that are a stem of the dictionary or a regular form of one: the stem with a
// plural, adjective, comparison or diminutive ending ("huise", "mooier", "katjie"), its final consonant
// doubled or its long vowel written single before the ending ("katte", "bome"), and the past participle
// with "ge-" ("gespeel", "gebakte"). In the list's order.
QStringList afrikaansRegularForms(const QStringList& words, const QStringList& stems);

} // namespace wordlists
