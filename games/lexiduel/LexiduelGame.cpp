/*
 * Runs one word duel's turn order. start deals the supplies and places the computer's opening
 * letter. After that, playerMove and computerTurn alternate, and stop and playOut cover the
 * finish. The phase gates every call: playerMove and stop act only on the player's turn,
 * computerTurn only on the computer's turn, and playOut only while playing out; at any other time
 * they return an empty result. When the computer finds no move, the end phase begins. endGame
 * fixes the result once, and since the scores count the value still held in each supply, the lower
 * score wins.
 */
#include "LexiduelGame.h"

#include <algorithm>

namespace lexiduel {
namespace {

constexpr Cell kOpening{3, 3};
constexpr int kMostExtraMoves = 5;  // in the end phase, and for the computer after STOP
constexpr int kOpeningLetters = 26; // the computer opens with one of 'a'..'z'

} // namespace

LexiduelGame::LexiduelGame(mm::RandomInt random) : random_(std::move(random)) {}

StartResult LexiduelGame::start(int level, std::shared_ptr<const WordList> words) {
    // All checks come before any member is assigned, so a start that fails leaves the previous
    // game as it was.
    if (Supply::sizeForLevel(level) == 0) return StartResult::UnknownLevel;
    Supply supply = words ? Supply::MakeSupply(*words, level, random_) : Supply();
    // Drawing 'a'..'z' until one is in hand would never end when none is.
    bool canOpen = false;
    for (int letter = 1; letter <= kOpeningLetters; ++letter)
        canOpen = canOpen || supply.count(Side::Computer, letter) > 0;
    if (!canOpen) return StartResult::NoLetters;

    words_ = std::move(words);
    supply_ = supply;
    level_ = level;
    board_.clear();
    created_.clear();
    int letter = 0;
    // Draws 1..26 until the computer holds that letter; the check above ensures this loop ends.
    do
        letter = random_(1, kOpeningLetters);
    while (supply_.count(Side::Computer, letter) == 0);
    board_.place(kOpening.row, kOpening.column, letterByte(letter), true);
    supply_.take(Side::Computer, letter);
    // The opening cell is both the last placed cell and the computer's last cell.
    marked_ = kOpening;
    memory_.lastComputerCell = kOpening;
    // The start score is taken after the opening letter, so playerPlacedLetter compares against
    // the player's untouched supply.
    beginPlay();
    return StartResult::Started;
}

void LexiduelGame::setPosition(const Board& board, const Supply& supply,
                               std::shared_ptr<const WordList> words) {
    words_ = std::move(words);
    board_ = board;
    supply_ = supply;
    created_.clear();
    // The computer memory and the marked cell are kept from before, not reset here.
    level_ = 1;
    beginPlay();
}

void LexiduelGame::beginPlay() {
    phase_ = Phase::PlayerToMove;
    endPhase_ = false;
    stopped_ = false;
    movesLeft_ = 0;
    computerMovesLeft_ = 0;
    result_ = GameResult::None;
    startScore_ = score(Side::Player);
}

bool LexiduelGame::canDrag(char letter) const {
    return phase_ == Phase::PlayerToMove && supply_.count(Side::Player, letterNumber(letter)) > 0;
}

PlayerMoveResult LexiduelGame::playerMove(int row, int column, char letter) {
    // Moves that are impossible right now return the default Ignored verdict; only rule breaches
    // below get a verdict of their own.
    if (!canDrag(letter) || !onBoard(row, column) || board_.hasLetter(row, column) ||
        board_.isBlocked(row, column))
        return {};
    if (!board_.CheckPosition(row, column)) return {MoveVerdict::InvalidPosition};
    // Refuses a letter placed directly left of, or directly above, two letters in a row.
    if ((board_.hasLetter(row, column + 1) && board_.hasLetter(row, column + 2)) ||
        (board_.hasLetter(row + 1, column) && board_.hasLetter(row + 2, column)))
        return {MoveVerdict::BeforeRun};
    // The letter is tried on a copy, so a refused move leaves the board unchanged.
    Board work = board_;
    work.place(row, column, letter, false);
    const WordRoom room = CheckWordRoom(work, row, column, supply_, endPhase_, *words_);
    if (!room.valid) return {MoveVerdict::NoWordRoom, room.reason};

    board_ = work;
    marked_ = {row, column};
    UpdateBlocks(board_, supply_, *words_);
    supply_.take(Side::Player, letterNumber(letter));
    PlayerMoveResult result{MoveVerdict::Placed};
    result.wordCreated = CreditWords(board_, row, column, Side::Player, *words_, created_);

    // Outside the end phase, the computer answers next. In the end phase the player keeps moving
    // until the offered moves run out; for example, with 3 offered, the third placed letter brings
    // movesLeft_ to 0 and ends the game.
    if (!endPhase_) {
        phase_ = Phase::ComputerToMove;
    } else if (--movesLeft_ <= 0) {
        stopped_ = true;
        endGame();
    }
    return result;
}

ComputerTurnResult LexiduelGame::computerTurn() {
    if (phase_ != Phase::ComputerToMove) return {};
    ComputerTurnResult result = turn();
    // turn may have ended the game already, so the move only goes back to the player if the phase
    // is unchanged.
    if (phase_ == Phase::ComputerToMove) phase_ = Phase::PlayerToMove;
    return result;
}

// Shared by computerTurn and playOut; a result with no placement means the computer is out of
// moves and the end phase starts.
ComputerTurnResult LexiduelGame::turn() {
    ComputerTurnResult result;
    result.acted = true;
    const Runs runs = board_.FindRuns();
    const ComputerMoveResult move = ComputerMove(board_, runs, supply_, *words_, created_, memory_, random_);
    UpdateBlocks(board_, supply_, *words_);
    if (move.placed) {
        result.placed = true;
        result.cell = move.cell;
        result.letter = move.letter;
        marked_ = move.cell;
        supply_.take(Side::Computer, letterNumber(move.letter));
        result.wordCreated =
            CreditWords(board_, move.cell.row, move.cell.column, Side::Computer, *words_, created_);
        return result;
    }

    endPhase_ = true;
    // The game was already stopped (during play-out), so a computer with no move ends it.
    if (stopped_) {
        result.noMove = NoMove::GameOver;
        endGame();
        return result;
    }
    // The player gets at most five more moves, and no more than the letters they hold; holding 3
    // letters gives 3.
    const int n = std::min(kMostExtraMoves, supply_.total(Side::Player));
    if (n == 0) {
        result.noMove = NoMove::NeitherCanMove;
        stopped_ = true;
        endGame();
        return result;
    }
    result.noMove =
        score(Side::Computer) < score(Side::Player) ? NoMove::ComputerAhead : NoMove::PlayerAheadOrLevel;
    result.offered = n;
    movesLeft_ = n;
    return result;
}

StopResult LexiduelGame::stop() {
    if (phase_ != Phase::PlayerToMove) return StopResult::Ignored;
    stopped_ = true;
    if (endPhase_) {
        endGame();
        return StopResult::Ended;
    }
    // For example, a computer holding 8 letters plays out 5 moves, and one holding 2 plays out 2.
    computerMovesLeft_ = std::min(kMostExtraMoves, supply_.total(Side::Computer));
    phase_ = Phase::PlayingOut;
    return StopResult::PlayingOut;
}

PlayOutStep LexiduelGame::playOut() {
    PlayOutStep step;
    if (phase_ != Phase::PlayingOut) return step;
    step.acted = true;
    // The count shown is taken before the move; when it is 1, this move is the last.
    step.movesLeftShown = computerMovesLeft_;
    step.turn = turn();
    --computerMovesLeft_;
    if (step.movesLeftShown == 1) {
        endPhase_ = true;
        step.movesUsedUp = true;
    }
    // The end phase is set either here, when the moves are used up, or by turn, when the computer
    // cannot move; in both cases the game ends, and the guard in endGame makes a repeated call
    // harmless.
    if (endPhase_) endGame();
    step.ended = phase_ == Phase::Over;
    return step;
}

void LexiduelGame::endGame() {
    if (phase_ == Phase::Over) return;
    stopped_ = true;
    phase_ = Phase::Over;
    const int player = score(Side::Player);
    const int computer = score(Side::Computer);
    result_ = player < computer   ? GameResult::PlayerWins
              : player > computer ? GameResult::ComputerWins
                                  : GameResult::Draw;
}

} // namespace lexiduel
