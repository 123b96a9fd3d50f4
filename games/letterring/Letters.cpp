/*
 * Folds accented letters to plain upper case for word comparison, and holds the two wheels' fixed
 * layouts together with the angle and starting speed that bring a given position under the
 * pointer.
 */
#include "Letters.h"

#include <cstring>

namespace letterring {

QChar foldLetter(QChar c) {
    switch (c.unicode()) {
    case 0xC4:
    case 0xC5:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE4: // Ä Å à á â ä
        return QLatin1Char('A');
    case 0xC9:
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB: // É è é ê ë
        return QLatin1Char('E');
    case 0xD6:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF6: // Ö ò ó ô ö
        return QLatin1Char('O');
    case 0xDC:
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC: // Ü ù ú û ü
        return QLatin1Char('U');
    case 0xEC:
    case 0xEE:
    case 0xEF: // ì î ï
        return QLatin1Char('I');
    default:
        // Any other character is only upper-cased, so a letter such as Ç stays outside A..Z.
        return c.toUpper();
    }
}

QString foldWord(const QString& word) {
    QString out = word;
    for (QChar& c : out)
        c = foldLetter(c);
    return out;
}

QString lettersOnly(const QString& folded) {
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded)
        if (letterIndex(c) >= 0) out.append(c);
    return out;
}

int Wheel::position(QChar letter) const {
    // The zero check keeps strchr from matching the string's terminating null. On wheel 1, 'F'
    // gives 1 and 'B' gives 16.
    const char* found = letter.unicode() > 0 && letter.unicode() < 128
                            ? std::strchr(byPosition, char(letter.unicode()))
                            : nullptr;
    return found ? int(found - byPosition) + 1 : 0;
}

const Wheel& wheel(int number) {
    static const Wheel wheels[2] = {
        {1,
         "FAHKEMPISVOWUZYB",
         "wiel_let_1b.jpg",
         {"words_e_1.txt", "words_a_1.txt"},
         {"words_e_1b.txt", "words_a_1b.txt"}},
        {2,
         "DAGJELNIRTOQUXYC",
         "wiel_let_2b.jpg",
         {"words_e_2.txt", "words_a_2.txt"},
         {"words_e_2b.txt", "words_a_2b.txt"}},
    };
    // Any number other than 2 gives wheel 1.
    return wheels[number == 2 ? 1 : 0];
}

double targetAngle(int position) {
    // Position 16 gives 360 degrees, a full turn.
    return 22.5 * position;
}

double startSpeed(int position) {
    static const double speeds[kWheelLetters] = {11.8, 11.8, 11.9, 12.0, 12.15, 12.25, 12.4, 12.5,
                                                 12.6, 10.9, 11.0, 11.1, 11.25, 11.32, 11.4, 11.5};
    // A position off the wheel gives 0.0, including the position 0 of a letter not on the wheel.
    return position >= 1 && position <= kWheelLetters ? speeds[position - 1] : 0.0;
}

} // namespace letterring
