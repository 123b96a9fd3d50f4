/*
 * Tests the LexiduelGame turn flow with no window: the opening letter, the computer's answer to
 * each player move, the end phase that begins when the computer cannot move, STOP and the
 * computer's play-out, and a restart. Each test builds a game in one of two ways. It calls start()
 * with a word list and a seeded or scripted random source, or it calls setPosition() with a
 * crafted board, supply and list. The test then calls playerMove, computerTurn, stop and playOut
 * in the order the game accepts them and checks the phase, scores, board, created words and
 * result.
 */
#include "games/lexiduel/LexiduelGame.h"
#include "games/lexiduel/testkit/DuelFixtures.h"
#include "games/lexiduel/tests/CraftedBoards.h"

#include <gtest/gtest.h>

using namespace lexiduel;
using namespace lexiduel::testing;

namespace {

// "cat" at row 5; the player holds `player`, the computer `computer`, every letter worth 1.
LexiduelGame catGame(const char* list, const char* player, const char* computer) {
    Board board;
    put(board, 5, 5, "cat");
    // A fixed seed keeps every random choice the game makes after setPosition the same from run to
    // run.
    LexiduelGame game(mm::seededRandom(1));
    game.setPosition(board, supplyOf(player, computer), listOf(list));
    return game;
}

} // namespace

TEST(GameStart, TheComputerOpensWithALetterItHoldsAtRowThreeColumnThree) {
    // 30001 draws for the supply (a, b and z), then c (none held) and z.
    std::vector<int> draws(30001, 0);
    // Once the supply is dealt, the opening draw names c, which the computer does not hold, so the
    // game draws again and gets z, which it places.
    draws.insert(draws.end(), {2, 25});
    LexiduelGame game(scripted(draws));
    ASSERT_EQ(game.start(3, listOf("aaaabbbz\n")), StartResult::Started);
    EXPECT_EQ(game.board().letterCount(), 1);
    EXPECT_EQ(game.board().at(3, 3), 'z');
    EXPECT_TRUE(game.board().isComputerPlaced(3, 3));
    // The computer's only z is now on the board, and the player's z is untouched.
    EXPECT_EQ(game.supply().count(Side::Computer, letterNumber('z')), 0);
    EXPECT_EQ(game.supply().count(Side::Player, letterNumber('z')), 1);
    // The player has not moved yet, so its score still equals the score recorded at the start.
    EXPECT_EQ(game.startScore(), game.score(Side::Player));
    EXPECT_GT(game.score(Side::Computer), 0);
    EXPECT_EQ(game.phase(), Phase::PlayerToMove);
    EXPECT_FALSE(game.endPhase());
    EXPECT_FALSE(game.stopped());
    EXPECT_FALSE(game.playerPlacedLetter());
    // The opening letter is both the marked cell on the board and the cell the computer remembers
    // as its last move.
    EXPECT_EQ(game.markedCell(), (Cell{3, 3}));
    EXPECT_EQ(game.computerMemory().lastComputerCell, (Cell{3, 3}));
}

TEST(ComputerTurn, AWordItCompletesIsItsOwn) {
    Board board;
    put(board, 5, 5, "ca");
    LexiduelGame game(mm::seededRandom(1));
    game.setPosition(board, supplyOf("t", "s"), listOf("cats\n"));
    // The player's t makes "cat", and the computer's s can extend it to "cats" in the next cell.
    ASSERT_EQ(game.playerMove(5, 7, 't').verdict, MoveVerdict::Placed);
    const ComputerTurnResult turn = game.computerTurn();
    EXPECT_TRUE(turn.placed);
    EXPECT_EQ(turn.cell, (Cell{5, 8}));
    // The computer's letter completes the word, so the word is counted for the computer and not
    // for the player who placed most of it.
    EXPECT_TRUE(turn.wordCreated);
    EXPECT_EQ(game.created().computerWords(), std::vector<std::string>{"cats"});
    EXPECT_EQ(game.supply().total(Side::Computer), 0);
    EXPECT_EQ(game.markedCell(), (Cell{5, 8}));
    EXPECT_EQ(game.phase(), Phase::PlayerToMove);
    // Without a new player move, a second computerTurn call does nothing.
    EXPECT_FALSE(game.computerTurn().acted) << "one answer per move";
}

TEST(ComputerTurn, WhenTheComputerCannotMove) {
    // The player completes "cats"; the computer has nothing that leads to a word.
    struct Case {
        const char* what;
        const char* player;
        const char* computer;
        NoMove noMove;
        int offered;
        Phase phase;
    };
    // In these cases, with every letter worth 1, the kind of NoMove follows the letters each side
    // has left after the player's s, and a lower count puts a side ahead. The offer is the
    // player's remaining letters, held to at most five: seven letters left still give five moves,
    // and none left ends the game at once.
    const Case cases[] = {
        {"computer ahead", "sxx", "", NoMove::ComputerAhead, 2, Phase::PlayerToMove},
        {"player ahead", "sx", "xx", NoMove::PlayerAheadOrLevel, 1, Phase::PlayerToMove},
        {"level", "sx", "x", NoMove::PlayerAheadOrLevel, 1, Phase::PlayerToMove},
        {"many letters left: five moves", "sxxxxxxx", "", NoMove::ComputerAhead, 5, Phase::PlayerToMove},
        {"neither can move", "s", "", NoMove::NeitherCanMove, 0, Phase::Over},
    };
    for (const Case& c : cases) {
        LexiduelGame game = catGame("cats\n", c.player, c.computer);
        ASSERT_EQ(game.playerMove(5, 8, 's').verdict, MoveVerdict::Placed) << c.what;
        const int computerScore = game.score(Side::Computer);
        const ComputerTurnResult turn = game.computerTurn();
        EXPECT_FALSE(turn.placed) << c.what;
        EXPECT_EQ(turn.noMove, c.noMove) << c.what;
        EXPECT_EQ(turn.offered, c.offered) << c.what;
        EXPECT_EQ(game.phase(), c.phase) << c.what;
        EXPECT_TRUE(game.endPhase()) << c.what;
        EXPECT_EQ(game.movesLeft(), c.offered) << c.what;
        // Reporting that it cannot move leaves the computer's supply and score unchanged.
        EXPECT_EQ(game.score(Side::Computer), computerScore) << c.what << ": nothing taken";
        // c, a and t plus the player's s; the computer adds nothing.
        EXPECT_EQ(game.board().letterCount(), 4) << c.what;
    }
}

TEST(EndPhase, ThePlayerAloneMovesUntilTheMovesAreUsedAndEqualScoresDraw) {
    Board board;
    put(board, 5, 5, "cat");
    put(board, 10, 5, "do");
    put(board, 15, 5, "he");
    LexiduelGame game(mm::seededRandom(1));
    // The computer holds nothing, so after "cats" the end phase begins, and the player's four
    // remaining letters become its four moves.
    game.setPosition(board, supplyOf("sgsns", ""), listOf("cats\ndogs\nhens\n"));
    ASSERT_EQ(game.playerMove(5, 8, 's').verdict, MoveVerdict::Placed);
    ASSERT_EQ(game.computerTurn().noMove, NoMove::ComputerAhead);
    ASSERT_EQ(game.movesLeft(), 4);

    const Cell moves[] = {{10, 7}, {10, 8}, {15, 7}, {15, 8}};
    const char letters[] = {'g', 's', 'n', 's'};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(game.playerMove(moves[i].row, moves[i].column, letters[i]).verdict, MoveVerdict::Placed)
            << i;
        EXPECT_EQ(game.movesLeft(), 3 - i);
        // In the end phase the computer never answers, and only the moves counter goes down.
        EXPECT_FALSE(game.computerTurn().acted) << "the computer has stopped";
    }
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_TRUE(game.stopped());
    // Every player letter has been placed and the computer's supply is empty, so both scores are 0
    // and the result is a draw.
    EXPECT_EQ(game.score(Side::Player), 0);
    EXPECT_EQ(game.result(), GameResult::Draw);
    EXPECT_TRUE(game.playerPlacedLetter());
    EXPECT_EQ(game.created().playerWords(), (std::vector<std::string>{"cats", "dogs", "hens"}));
}

TEST(EndPhase, StopEndsAtOnceAndTheLowerScoreWins) {
    LexiduelGame game = catGame("cats\n", "sxx", "");
    ASSERT_EQ(game.playerMove(5, 8, 's').verdict, MoveVerdict::Placed);
    ASSERT_EQ(game.computerTurn().noMove, NoMove::ComputerAhead);
    // In the end phase STOP ends the game at once with no play-out. The computer's 0 letters
    // against the player's 2 make the computer the winner.
    EXPECT_EQ(game.stop(), StopResult::Ended);
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(game.result(), GameResult::ComputerWins);
    // After the game is over, a further STOP is ignored.
    EXPECT_EQ(game.stop(), StopResult::Ignored);
}

TEST(Stop, TheComputerPlaysOutAtMostFiveMoves) {
    const auto list = fixtures::dictionaryList();
    // The play-out needs a large real word list so that the computer can always find five moves.
    ASSERT_GT(list->wordCount(), 10000) << "needs the wbritish dictionary";
    LexiduelGame game(mm::seededRandom(11));
    ASSERT_EQ(game.start(1, list), StartResult::Started);
    // Stopping before the player's first move hands the board to the computer for a play-out of
    // five moves.
    ASSERT_EQ(game.stop(), StopResult::PlayingOut);
    EXPECT_TRUE(game.stopped());
    EXPECT_EQ(game.computerMovesLeft(), 5);
    // While the play-out runs, player moves are refused.
    EXPECT_EQ(game.playerMove(3, 4, 'a').verdict, MoveVerdict::Ignored) << "the computer is playing out";

    std::vector<int> shown;
    PlayOutStep step;
    do {
        step = game.playOut();
        ASSERT_TRUE(step.acted);
        shown.push_back(step.movesLeftShown);
        EXPECT_TRUE(step.turn.placed);
    } while (!step.ended);
    // Each step reports how many moves were left before it, counting down from five to one.
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(step.movesUsedUp);
    // The opening letter plus the five play-out letters.
    EXPECT_EQ(game.board().letterCount(), 6);
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(game.result(), GameResult::ComputerWins) << "it has fewer letters left";
    EXPECT_FALSE(game.playerPlacedLetter()) << "no top-ten entry without a letter placed";
    // Once the play-out has ended, further steps do nothing.
    EXPECT_FALSE(game.playOut().acted);
}

TEST(Stop, AComputerThatCannotMoveEndsThePlayOut) {
    // Stopped with nothing the computer can place: the game ends on the first step.
    LexiduelGame game = catGame("cats\n", "x", "q");
    ASSERT_EQ(game.stop(), StopResult::PlayingOut);
    // The computer holds only q and is given one play-out move.
    EXPECT_EQ(game.computerMovesLeft(), 1);
    const PlayOutStep step = game.playOut();
    // Its one letter leads to no word, so the first step ends the game. With one letter worth 1 on
    // each side, the result is a draw.
    EXPECT_EQ(step.turn.noMove, NoMove::GameOver);
    EXPECT_TRUE(step.ended);
    EXPECT_EQ(game.result(), GameResult::Draw);
}

TEST(GameStart, ANewGameMidGameDropsTheOldTurns) {
    const auto list = listOf("cats\ncast\ncart\ncard\nsand\nsent\ntent\ntend\nrest\nnest\n");
    LexiduelGame game(mm::seededRandom(5));
    ASSERT_EQ(game.start(1, list), StartResult::Started);
    game.stop();
    ASSERT_EQ(game.phase(), Phase::PlayingOut);
    // Starting again during a play-out discards its pending steps, as the next two checks show.
    ASSERT_EQ(game.start(2, list), StartResult::Started);
    EXPECT_FALSE(game.playOut().acted);
    EXPECT_FALSE(game.computerTurn().acted);
    // Only the new game's opening letter is on the board.
    EXPECT_EQ(game.board().letterCount(), 1);
    EXPECT_EQ(game.level(), 2);
    EXPECT_FALSE(game.stopped());
    EXPECT_TRUE(game.created().playerWords().empty());
}
