#pragma once

#include "BoardPainter.h"
#include "TargetSumGame.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QImage>

class QLabel;
class QShortcut;
class QTimer;

namespace mm {
class BoardView;
class KeyCursor;
class PendingStep;
class PictureButton;
} // namespace mm

namespace targetsum {

class CalculatorPanel;

// The number-grid game's main window on the game frame (object name `Form1`): the board `grid`, the
// points display, the calculator, and the buttons for giving up (`oplosbut`), the player's attempt
// (`backbut2`) and the how-to-play picture (`hoebut`, `backbut`); its controls laid out by one table,
// shown and enabled by its phase table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    // What the board area shows.
    enum class BoardPicture { HowToPlay, Busy, Board, Solution };

    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // A level option was chosen (level 1..3): a new puzzle after the busy picture's 1.5 s.
    void option1Click(int level);
    void pointstimerTimer();   // the countdown, every second
    void gameovertimerTimer(); // the game-over picture blinks ten times, every 400 ms
    void toggletimerTimer();   // the open cells blink, every 300 ms
    void cursortimerTimer();   // the selected cell blinks, every 200 ms
    void OPLOSBUTClick();      // give up and show the solution
    void backbut2Click();      // back to the player's final attempt
    void HOEBUTClick();        // the how-to-play picture; the countdown pauses
    void backbutClick();       // back from the how-to-play picture
    void gridMouseDown(QPoint boardPos);
    void FormKeyPress(QChar key);
    void LMDGlobalHotKey1KeyDown(); // the Delete key
    // Evaluates the lines, draws the player's board and, when a running game is complete, ends it.
    void DrawBoard();
    void DrawSolution();

    const TargetSumGame& game() const { return game_; }
    BoardPicture boardPicture() const { return boardPicture_; }
    // The picture the board area shows.
    const QImage& boardImage() const;
    bool blinkOn() const { return blinkOn_; }
    bool cursorOn() const { return cursorOn_; }

    mm::BoardView* grid() const { return grid_; }
    mm::KeyCursor* keyCursor() const { return cursor_; }
    QWidget* howToPlayPage() const { return howtopage_; }
    CalculatorPanel* calculator() const { return calculator_panel_; }
    QLabel* pointsText() const { return puntetext_; }
    QLabel* pointsPicture() const { return punte_img_; }
    QLabel* solutionCaption() const { return oplospanel_; }
    QLabel* gameOverPicture() const { return gameover_; }
    mm::PictureButton* solutionButton() const { return oplosbut_; }
    mm::PictureButton* howToPlayButton() const { return hoebut_; }
    mm::PictureButton* backButton() const { return backbut_; }
    mm::PictureButton* attemptButton() const { return backbut2_; }
    QTimer* pointsTimer() const { return pointstimer_; }
    QTimer* blinkTimer() const { return toggletimer_; }
    QTimer* cursorTimer() const { return cursortimer_; }
    QTimer* gameOverTimer() const { return gameovertimer_; }
    // What follows the busy picture (the board) or the congratulations of a score outside the table
    // (they go), while it waits.
    mm::PendingStep* pendingStep() const { return pendingStep_; }
    // How long the busy picture shows at least and how long the congratulations of a score that does not
    // enter the table stay; tests make them shorter.
    void setWaits(int busyMs, int congratulationsMs);

protected:
    void StartGame(int levelCode) override { option1Click(levelCode); }
    int currentScore() const override { return game_.points(); }
    void gameStartUp() override;
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // What the window shows and lets be used; the phase table says which controls each phase shows and
    // enables. The game-over picture blinks on its own.
    enum class ScreenPhase {
        BeforeStart, // until the window is first shown: the frame's buttons rest
        Opening,     // how to play on the board, before the first game
        Busy,        // a new puzzle is made
        Playing,
        Solved,
        TimedOut,
        Solution,        // given up: the solution
        Attempt,         // given up: the player's final attempt
        HowToPlay,       // the how-to-play picture during or after a game that was not solved
        HowToPlaySolved, // the same after a solved game: nothing to give up
    };
    QList<mm::Control> controlTable() const;
    // The how-to-play picture with its words and the keys written on it, and those words for screen
    // readers.
    QImage howToPlayPicture(QString* spoken) const;
    // The phase that shows the game as it stands, with the board.
    ScreenPhase boardPhase() const;

    // A picture of the board area over the part of the window's background it covers.
    QImage underlaid(const QImage& picture) const;
    void showPoints(int points);
    void showBoardPicture(BoardPicture picture, const QImage& image);
    void paint(const BoardCheck& check);
    void success();
    // The puzzle made under the busy picture goes on the board and the countdown starts.
    void beginPrepared();
    void startGameOverBlink();
    void stopGameTimers();
    void playFocusBack();
    // The keyboard cursor on the first open cell of a new board.
    void placeCursor();
    // The keyboard chose the cell at a place: selected as a click selects it.
    void chooseCell(QPoint place);
    // Where a cell is and what it holds, for screen readers; and the same for every place of the
    // keyboard's grid, targets and total included.
    QString cellText(const CellRef& cell) const;
    QString placeText(QPoint place) const;
    QRect placeRect(QPoint place) const;

    TargetSumGame game_;
    QImage background_; // the board under everything drawn
    QImage howToPlay_;
    QImage busy_;
    QImage bitmap_; // the board as last drawn
    BoardPicture boardPicture_ = BoardPicture::HowToPlay;

    mm::Controls controls_;
    mm::BoardView* grid_ = nullptr;
    mm::KeyCursor* cursor_ = nullptr;
    QWidget* howtopage_ = nullptr; // the place screen readers hear the how-to-play picture from
    QLabel* oplospanel_ = nullptr;
    QLabel* punte_img_ = nullptr;
    QLabel* puntetext_ = nullptr;
    QLabel* gameover_ = nullptr;
    CalculatorPanel* calculator_panel_ = nullptr;
    mm::PictureButton* hoebut_ = nullptr;
    mm::PictureButton* oplosbut_ = nullptr;
    mm::PictureButton* backbut_ = nullptr;
    mm::PictureButton* backbut2_ = nullptr;
    QShortcut* LMDGlobalHotKey1_ = nullptr;
    QTimer* pointstimer_ = nullptr;
    QTimer* gameovertimer_ = nullptr;
    QTimer* toggletimer_ = nullptr;
    QTimer* cursortimer_ = nullptr;
    mm::PendingStep* pendingStep_ = nullptr;

    bool blinkOn_ = true;
    int blinkCount_ = 0;
    bool cursorOn_ = false;
    int gameOverBlinks_ = 0;
    int busyMs_ = 1500;
    int congratulationsMs_ = 3000;
    mm::PhaseTable<ScreenPhase> phases_;
};

} // namespace targetsum
