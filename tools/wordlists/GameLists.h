#pragma once

#include "games/letterring/Letters.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Each word game's cut of a language's word list.
namespace wordlists {

// True when every character is one of 'a'..'z'.
bool isAsciiWord(const QString& word);

// The crossword's words: 9 and 11 letters of a..z.
QStringList numberwordWords(const QStringList& words);

// Words of at least four letters whose letters all stand on the wheel once folded as the word wheel folds
// them.
QStringList wheelWords(const QStringList& words, const letterring::Wheel& wheel);

// The word duel's spelling of a word: é, è and É as 'e', ù, ú and Ü as 'u', à and á as 'a', ì as 'i',
// ò and ó as 'o' (as the game converts its list).
QString duelSpelling(const QString& word);
// The duel's words: at least four letters, in its spelling, made of a..z and ê, ë, ô, ö; each once.
QStringList duelWords(const QStringList& words);

// The word search's words: 4, 6 and 8 letters of a..z.
QStringList gridhuntWords(const QStringList& words);

// The letter-swap game's words, 3 to 10 letters of a..z, by length.
QMap<int, QStringList> swaptileWords(const QStringList& words);

// The English words that are not a plural or an -ed or -ing form of another word of the list
// ("cats", "boxes", "flies", "jumped", "baked", "stopped", "cried", "jumping", "baking", "stopping" go
// when "cat", "box", "fly", "jump", "bake", "stop", "cry" are listed).
QStringList englishBaseForms(const QStringList& words);

} // namespace wordlists
