#pragma once

#include "common/RandomInt.h"
#include "games/lexiduel/Board.h"
#include "games/lexiduel/ComputerMove.h"
#include "games/lexiduel/Supply.h"
#include "games/lexiduel/WordList.h"
#include "games/lexiduel/WordRules.h"

#include <memory>

namespace lexiduel {

// Where a game stands; the form shows the messages and runs the pauses between the steps.
enum class Phase {
    NoGame,
    PlayerToMove,   // also in the end phase, while the player has moves left
    ComputerToMove, // the player has placed a letter; computerTurn() follows
    PlayingOut,     // after STOP: playOut() every two seconds
    Over
};

enum class GameResult { None, PlayerWins, ComputerWins, Draw };

enum class StartResult {
    Started,
    UnknownLevel,
    NoLetters // the word list gives the computer no letter to open with
};

enum class MoveVerdict {
    Ignored,         // not the player's turn, a cell off the board, taken or blocked, a letter not in hand
    InvalidPosition, // the position rule
    BeforeRun,       // directly in front of two or more letters
    NoWordRoom,      // CheckWordRoom refused it; see reason
    Placed
};

struct PlayerMoveResult {
    MoveVerdict verdict = MoveVerdict::Ignored;
    int reason = kNoWordBegins; // with NoWordRoom
    bool wordCreated = false;
};

// Why the computer could not move, which decides the message and what follows.
enum class NoMove {
    None,
    GameOver,          // the game was stopped already: it ends
    NeitherCanMove,    // the player holds no letters either: it ends
    ComputerAhead,     // the player gets `offered` more moves
    PlayerAheadOrLevel // likewise, and may stop at once
};

struct ComputerTurnResult {
    bool acted = false; // false when it was not the computer's turn
    bool placed = false;
    Cell cell;
    char letter = kEmpty;
    bool wordCreated = false;
    NoMove noMove = NoMove::None;
    int offered = 0; // moves left to the player after ComputerAhead or PlayerAheadOrLevel
};

enum class StopResult { Ignored, Ended, PlayingOut };

// One move of the computer's play-out after STOP.
struct PlayOutStep {
    bool acted = false;
    int movesLeftShown = 0; // "Computer moves left: " before the move
    ComputerTurnResult turn;
    bool movesUsedUp = false; // that was the last of them
    bool ended = false;
};

// One word duel from the opening letter to the result: the board, both supplies, the created words,
// and the turns as the rules order them.
class LexiduelGame {
public:
    explicit LexiduelGame(mm::RandomInt random);

    // A new game on level 1..3 with the list's supplies; the computer opens at row 3, column 3.
    StartResult start(int level, std::shared_ptr<const WordList> words);

    // The player drops a letter on a cell.
    PlayerMoveResult playerMove(int row, int column, char letter);
    // The computer's answer to a player move.
    ComputerTurnResult computerTurn();
    // STOP: in the end phase the game ends at once; otherwise the computer plays out up to five moves.
    StopResult stop();
    PlayOutStep playOut();

    Phase phase() const { return phase_; }
    bool inProgress() const {
        return phase_ == Phase::PlayerToMove || phase_ == Phase::ComputerToMove ||
               phase_ == Phase::PlayingOut;
    }
    bool endPhase() const { return endPhase_; }
    bool stopped() const { return stopped_; }
    int movesLeft() const { return movesLeft_; }
    int computerMovesLeft() const { return computerMovesLeft_; }
    int level() const { return level_; }
    // True when the player may pick up this letter now.
    bool canDrag(char letter) const;

    const Board& board() const { return board_; }
    const Supply& supply() const { return supply_; }
    const CreatedWords& created() const { return created_; }
    const WordList* wordList() const { return words_.get(); }
    const ComputerMemory& computerMemory() const { return memory_; }
    // The cell placed last, by either side.
    Cell markedCell() const { return marked_; }

    int score(Side side) const { return supply_.score(side); }
    int startScore() const { return startScore_; }
    // Only a player who placed a letter may enter the top ten.
    bool playerPlacedLetter() const { return phase_ != Phase::NoGame && score(Side::Player) != startScore_; }
    GameResult result() const { return result_; }

    // Crafted positions for tests and benchmarks: a game in progress on this board and supply.
    void setPosition(const Board& board, const Supply& supply, std::shared_ptr<const WordList> words);

private:
    // The player to move in a fresh game.
    void beginPlay();
    ComputerTurnResult turn();
    void endGame();

    mm::RandomInt random_;
    std::shared_ptr<const WordList> words_;
    Board board_;
    Supply supply_;
    CreatedWords created_;
    ComputerMemory memory_;
    Phase phase_ = Phase::NoGame;
    int level_ = 0;
    bool endPhase_ = false;
    bool stopped_ = false;
    int movesLeft_ = 0;
    int computerMovesLeft_ = 0;
    int startScore_ = 0;
    Cell marked_;
    GameResult result_ = GameResult::None;
};

} // namespace lexiduel
