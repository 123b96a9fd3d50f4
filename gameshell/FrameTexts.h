#pragma once

#include <QCoreApplication>
#include <QString>

namespace mm {

// The words of the frame's controls and those every game shows alike, translated once in the game
// shell's catalogue: a game or an outside game uses these and translates none of them again.
class FrameTexts {
    Q_DECLARE_TR_FUNCTIONS(mm::FrameTexts)

public:
    static QString newGame();
    static QString startNewGame();
    static QString topTen();
    static QString topTenScores();
    static QString howToPlay();
    static QString chooseLevel();
    static QString ok();
    static QString close();
    static QString back();
    static QString score();
    static QString timeLeft();
    static QString gameOver();
    static QString endTheGame();
    static QString wellDone();
    static QString savingWait();
    // A square of a board for screen readers: "row 2, column 5" (both counted from 1).
    static QString place(int row, int column);
    // An empty place of a table or board for screen readers.
    static QString emptyPlace();
};

} // namespace mm
