/*
 * English display strings for the disc puzzle: fixed labels as inline constants, and two
 * formatters that fill in the move count with its minimum, and the score.
 */
#pragma once

#include <QString>

// The runtime texts of the disc puzzle (an English build).
namespace discstack::texts {

inline QString moves(int moves, int minimum) {
    return QStringLiteral("No. of moves: %1 (%2)").arg(moves).arg(minimum);
}
inline QString score(int score) {
    return QStringLiteral("Score: %1").arg(score);
}
inline const QString pauseHint = QStringLiteral("<< Press F12 to pause the game >>");
inline const QString howToPlay = QStringLiteral("<< HOW TO PLAY >>");
inline const QString newGame = QStringLiteral("New game");
inline const QString topTen = QStringLiteral("Top ten");
inline const QString showMe = QStringLiteral("Show me");

} // namespace discstack::texts
