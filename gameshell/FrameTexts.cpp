/*
 * Each text is translated under the mm::FrameTexts context at the moment it is asked for, so the
 * current language applies at the call and nothing is stored.
 */
#include "FrameTexts.h"

namespace mm {

QString FrameTexts::newGame() {
    return tr("New game");
}

QString FrameTexts::startNewGame() {
    return tr("Start a new game");
}

QString FrameTexts::topTen() {
    return tr("Top ten");
}

QString FrameTexts::topTenScores() {
    return tr("The table of top ten scores");
}

QString FrameTexts::howToPlay() {
    return tr("How to play");
}

QString FrameTexts::chooseLevel() {
    return tr("Choose a level");
}

QString FrameTexts::ok() {
    return tr("OK");
}

QString FrameTexts::close() {
    return tr("Close");
}

QString FrameTexts::back() {
    return tr("Back");
}

QString FrameTexts::score() {
    return tr("Score");
}

QString FrameTexts::timeLeft() {
    return tr("Time left");
}

QString FrameTexts::gameOver() {
    return tr("GAME OVER");
}

QString FrameTexts::endTheGame() {
    return tr("End the game - goodbye!");
}

QString FrameTexts::wellDone() {
    return tr("Well done!");
}

QString FrameTexts::savingWait() {
    return tr("Someone else is saving — trying again…");
}

QString FrameTexts::place(int row, int column) {
    // arg is applied after tr, so a translation keeps the %1 and %2 marks and may put them in
    // another order; place(2, 5) gives "row 2, column 5".
    return tr("row %1, column %2").arg(row).arg(column);
}

QString FrameTexts::emptyPlace() {
    return tr("empty");
}

} // namespace mm
