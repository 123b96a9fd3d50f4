#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Each word game's cut of a language's word list.
namespace wordlists {

// The letters of the two word wheels, in picture order.
inline const QString kWheel1Letters = QStringLiteral("BFAHKEMPISVOWUZY");
inline const QString kWheel2Letters = QStringLiteral("CDAGJELNIRTOQUXY");

// True when every character is one of 'a'..'z'.
bool isAsciiWord(const QString& word);

// The crossword's words: 9 and 11 letters of a..z.
QStringList numberwordWords(const QStringList& words);

// The word wheel's letter folding: upper case, and the accented vowels Ä Å à á â ä, É è é ê ë, Ö ò ó ô ö,
// Ü ù ú û ü, ì î ï as their plain letter. Other characters stay as they are (upper-cased).
QString foldWord(const QString& word);
// Words of at least four letters whose folded letters all belong to the wheel.
QStringList wheelWords(const QStringList& words, const QString& wheelLetters);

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
