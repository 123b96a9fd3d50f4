/*
 * Returns the duel's message and label texts, each through tr so that Qt's installed translator
 * can replace the English. Counts go in by QString::arg, replacing %1. wordRoom picks one of three
 * refusals by the reason it is given. missingFiles is the one text built without tr, so it stays
 * English whatever catalogue is loaded.
 */
#include "DuelTexts.h"

#include "games/lexiduel/WordRules.h"

namespace lexiduel {

QString DuelTexts::invalidPosition() {
    return tr("Invalid position!");
}

QString DuelTexts::beforeRun() {
    return tr("You may only place a letter before another letter\nat the start of a new word. (row/column)");
}

// The reason comes from the word rule. Only kNotEnoughLetters and kNoSpace have their own texts;
// any other value, including an unknown one, gives the text about no word fitting the placed
// letter.
QString DuelTexts::wordRoom(int reason) {
    switch (reason) {
    case kNotEnoughLetters:
        return tr("There are not enough letters left to form a word\nin the available space!");
    case kNoSpace:
        return tr("There are not enough space available to form a\nword that is listed in the wordlist!");
    default:
        return tr(
            "There is no word in the wordlist that can be \nformed with the letter that you have placed!");
    }
}

QString DuelTexts::thinking() {
    return tr("Please wait, I'm thinking...");
}

QString DuelTexts::oneMoveLeft() {
    return tr("You have only 1 move left! Use it wisely.");
}

QString DuelTexts::movesLeft(int n) {
    // %1 takes the number of moves, for example "Number of moves left: 3".
    return tr("Number of moves left: %1").arg(n);
}

QString DuelTexts::computerMovesLeft(int n) {
    return tr("Computer moves left: %1").arg(n);
}

QString DuelTexts::noLettersLeft() {
    return tr("You have no letters left.\nClick on 'STOP game' to end the game.");
}

QString DuelTexts::invalidCell() {
    return tr("Invalid row / column!");
}

QString DuelTexts::stoppedNoMove() {
    return tr("Computer is unable to place more letters. \nThe Game is over!");
}

QString DuelTexts::computerAhead(int n) {
    // n is the most moves the player may still make after the computer has stopped.
    return tr("Computer is unable to place more letters!\nYou have a maximum of %1 moves left.").arg(n);
}

QString DuelTexts::playerAheadOrLevel(int n) {
    return tr("Computer is unable to place more letters. You win!\nYou have %1 moves left to better your "
              "score\nor click on 'STOP game' to end the game.")
        .arg(n);
}

QString DuelTexts::neitherCanMove() {
    return tr("Computer is unable to place more letters.\nYou are unable to place more letters.\nThe Game is "
              "over!");
}

QString DuelTexts::computerMovesUsedUp() {
    return tr("Computer is unable to place more letters! \nThe Game is over!");
}

QString DuelTexts::loading() {
    return tr("Please wait while a new game is loading...");
}

QString DuelTexts::zoomHeld() {
    return tr("Release the left mouse button to return to normal board size.");
}

QString DuelTexts::zoomHeldByKey() {
    return tr("Press + to return to normal board size.");
}

QString DuelTexts::zoomNotNeeded() {
    return tr(
        "There is no need to reduce the size of the board!\nUse the arrows to scroll the letters in view.");
}

QString DuelTexts::player() {
    return tr("Player 1");
}

QString DuelTexts::computer() {
    return tr("Computer");
}

QString DuelTexts::scoreIs() {
    return tr("score = ");
}

QString DuelTexts::wordsCreated() {
    return tr("Words created: ");
}

QString DuelTexts::letterHeading() {
    return tr("Letter");
}

QString DuelTexts::quantityHeading() {
    return tr("Qty.");
}

QString DuelTexts::missingFiles() {
    // Not passed through tr, so this box reads the same in every build.
    return QStringLiteral("Some resource files are missing. Please re-install this program.");
}

QString DuelTexts::noWordList() {
    // The line break in the middle splits the text over two lines in the comment panel.
    return tr("No game can start without the word list.\nPlease ask a grown-up to install this game again.");
}

QString DuelTexts::noLetters() {
    return tr("The word list has no words to play with.\nPlease ask a grown-up to install this game again.");
}

} // namespace lexiduel
