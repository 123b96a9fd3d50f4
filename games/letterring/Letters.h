#pragma once

#include <QChar>
#include <QString>
#include <array>

namespace letterring {

// The letter folding used wherever words are compared: upper case, and the accented vowels Ä Å à á â ä,
// É è é ê ë, Ö ò ó ô ö, Ü ù ú û ü and ì î ï as their plain letter.
QChar foldLetter(QChar c);
QString foldWord(const QString& word);
// The letters A..Z of a folded word; every other character dropped.
QString lettersOnly(const QString& folded);
// 0..25 for A..Z, -1 for any other character.
inline int letterIndex(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c.unicode() - 'A' : -1;
}
// '-' and '\'' need no letter of the wheel.
inline bool isJoiner(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('\'');
}

enum class ListLanguage { English, Afrikaans };

// One of the two lettered wheels: its 16 letters and the files of its picture and word lists in the
// program folder.
struct Wheel {
    int number; // 1 or 2
    // The letters by position: the letter at 1-based position p stands 22.5 x p degrees clockwise from
    // the pointer on the picture, so the last one starts under it.
    const char* byPosition;
    const char* picture;       // JPEG in the program folder
    const char* dictionary[2]; // English, Afrikaans: the words that count for the player
    const char* sourceList[2]; // English, Afrikaans: the words letters and the computer's words come from

    const char* dictionaryFile(ListLanguage l) const {
        return dictionary[l == ListLanguage::English ? 0 : 1];
    }
    const char* sourceListFile(ListLanguage l) const {
        return sourceList[l == ListLanguage::English ? 0 : 1];
    }
    // A letter's 1-based position; 0 for a letter that is not on the wheel.
    int position(QChar letter) const;
    bool has(QChar letter) const { return position(letter) > 0; }
};

inline constexpr int kWheelLetters = 16;
const Wheel& wheel(int number);

// The angle in degrees that brings the letter of a position under the pointer, and the speed in
// degrees per tick the wheel starts with to get there.
double targetAngle(int position);
double startSpeed(int position);

} // namespace letterring
