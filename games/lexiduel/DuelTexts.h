#pragma once

#include <QCoreApplication>
#include <QString>

namespace lexiduel {

// The texts the word duel shows, in the language of the installed catalogue. Messages of two or three
// lines hold a line break between their lines.
class DuelTexts {
    Q_DECLARE_TR_FUNCTIONS(DuelTexts)
public:
    // Placing a letter.
    static QString invalidPosition();
    static QString beforeRun();
    // The word rule's refusal by its reason (0, 100 or 250).
    static QString wordRoom(int reason);
    static QString thinking();
    static QString oneMoveLeft();
    static QString movesLeft(int n);
    static QString computerMovesLeft(int n);
    static QString noLettersLeft();
    static QString invalidCell();

    // The computer cannot move.
    static QString stoppedNoMove();
    static QString computerAhead(int n);
    static QString playerAheadOrLevel(int n);
    static QString neitherCanMove();
    static QString computerMovesUsedUp();

    // The board view.
    static QString loading();
    static QString zoomHeld();
    // The whole board shown by the minus key.
    static QString zoomHeldByKey();
    static QString zoomNotNeeded();

    // The panels.
    static QString player();
    static QString computer();
    static QString scoreIs();
    static QString wordsCreated();
    static QString letterHeading();
    static QString quantityHeading();

    // Without a usable word list no game starts. The first is the box every build shows in English.
    static QString missingFiles();
    static QString noWordList();
    static QString noLetters();
};

} // namespace lexiduel
