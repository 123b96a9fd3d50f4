#pragma once

#include "games/numberword/NumberwordGame.h"
#include "games/numberword/PuzzleGenerator.h"
#include "games/numberword/WordList.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QImage>
#include <memory>

class QFrame;
class QLabel;
class QShortcut;
class QTimer;

namespace mm {
class KeyCursor;
class PictureButton;
} // namespace mm

namespace numberword {

class CalculatorDialog;

// The crossword's main window on the game frame (object name `Form1`): the scaled `board` with `mousetracker`
// and `cursor`, the letter boards `consboard` and `vowelboard`, `ButtonBar` (new game, solve, how to play,
// calculator, top ten and the logo), `puntepanel` with the points, and `infopanel`, the bottom line
// with the clue text (`busytext`) and the loading ball. The window may be resized; everything is laid
// out again in FormResize. Its controls are made by one table and shown and enabled by its phase table.
//
// A new puzzle is made in slices between window events (`slicetimer`), so the loading ball keeps
// moving; choosing a level again drops the puzzle being made.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // The word lists: the program folder's "words_e.txt" or "words_a.txt", read when the window is up
    // (gameStartUp), unless a test gives another file. A list that cannot make puzzles is reported
    // before a game starts.
    void LoadWordList(const QString& path);
    const WordList& wordList() const { return words_; }
    // The puzzles' random generator; tests and benchmarks seed it to replay a puzzle.
    void setRandomSeed(quint32 seed) { random_ = mm::seededRandom(seed); }

    // Handlers. Positions are in `mousetracker` coordinates (the board's).
    void menu_op1Click(int levelCode); // all three level options
    void OPLOSBUTClick();              // solve: the solution with the wrong letters' penalties
    void HOEBUTClick();                // the how-to-play page; a running game pauses or is held
    void BEREKENBUTClick();            // the pocket calculator, through calculatortimer
    void mousetrackerMouseMove(QPoint pos);
    void mousetrackerMouseDown(QPoint pos, Qt::MouseButton button);
    void FormKeyDown(int key);         // F12 pauses and resumes
    bool FormKeyPress(QKeyEvent* key); // the keys while typing; false when the key is not one of them
    void LMDGlobalHotKey1KeyDown();    // Delete empties the cell being typed into
    void LMDGlobalHotKey2KeyDown();    // Shift+F3 ends the running game at the next tick
    void cursortimerTimer();           // the typing cursor blinks, every 300 ms
    void drawcrosstimerTimer();        // the selected cross gets its outline, 50 ms after pointing
    void busytimerTimer();             // the loading ball moves, every 100 ms
    void pointstimerTimer();           // the countdown, every second
    void calculatortimerTimer();       // opens the calculator, once
    void slicetimerTimer();            // one slice of making the puzzle
    // Draws the board: the player's letters, or the solution in reveal mode; with the outline of the
    // selected cross when asked.
    void DrawBoard(bool outline);

    const NumberwordGame& game() const { return game_; }
    // The points count down and the board reacts.
    bool running() const { return phases_.phase() == ScreenPhase::Playing; }
    // A puzzle was made and is on show or paused: F12 works.
    bool started() const;
    // F12 or how to play paused a running game.
    bool paused() const;
    bool typing() const { return typing_; }
    bool generating() const { return generator_ != nullptr; }
    Cell currentCell() const { return current_; }
    int selectedCross() const { return selected_; }
    int outlinedCross() const { return outlined_; }
    // The board picture as last drawn and the artwork's scale in it.
    const QImage& boardImage() const { return boardImage_; }
    double boardScale() const;
    // The centre of a cell in `mousetracker` coordinates.
    QPoint cellCentre(Cell c) const;

    QLabel* boardView() const { return board_; }
    QWidget* mouseTracker() const { return mousetracker_; }
    mm::KeyCursor* keyCursor() const { return keycursor_; }
    QLabel* cursorShape() const { return cursor_; }
    QLabel* consonantBoard() const { return consboard_; }
    QLabel* vowelBoard() const { return vowelboard_; }
    QFrame* buttonBar() const { return ButtonBar_; }
    mm::PictureButton* solveButton() const { return OPLOSBUT_; }
    mm::PictureButton* howToPlayButton() const { return HOEBUT_; }
    mm::PictureButton* calculatorButton() const { return BEREKENBUT_; }
    QFrame* pointsPanel() const { return puntepanel_; }
    QLabel* pointsLabel() const { return pointslabel_; }
    QFrame* infoPanel() const { return infopanel_; }
    QLabel* busyText() const { return busytext_; }
    QLabel* ballBar() const { return ballbar_; }
    QLabel* ball() const { return ball_; }
    QLabel* introPicture() const { return intro_img_; }
    QLabel* pausePicture() const { return pause_img_; }
    QLabel* gameOverPicture() const { return gameover_; }
    CalculatorDialog* calculator() const { return calculator_; }
    QTimer* cursorTimer() const { return cursortimer_; }
    QTimer* drawCrossTimer() const { return drawcrosstimer_; }
    QTimer* busyTimer() const { return busytimer_; }
    QTimer* pointsTimer() const { return pointstimer_; }
    QTimer* calculatorTimer() const { return calculatortimer_; }
    QTimer* sliceTimer() const { return slicetimer_; }

protected:
    void StartGame(int levelCode) override { menu_op1Click(levelCode); }
    int currentScore() const override { return game_.points(); }
    void gameStartUp() override;
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    void FormResize() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window shows and lets be used; the phase table says which controls each phase shows and
    // enables. The game-over picture comes and goes on its own; the loading line's text with showLine.
    enum class ScreenPhase {
        Opening, // the intro picture, before a puzzle or after one could not be made
        Making,  // a new puzzle is made: the loading ball moves
        Playing,
        Paused,         // F12: the pause picture over the board
        HowToPlayPause, // the same with the points and the way back written below, while the page is open
        Won,
        TimedOut,
        Solved, // the solution on the board
    };
    QList<mm::Control> controlTable() const;
    // Applies a phase; while the top-ten panel has the buttons resting, they stay so.
    void showPhase(ScreenPhase phase);

    QString wordListName() const;
    QString howToPlayName() const;
    void puzzleReady();
    void generationFailed();
    void showPoints(int points);
    void selectCross(int k);
    void showLine(const QString& line);
    void showCursor(Cell c);
    void paintCursor();
    void pause(bool showHint);
    void resume();
    void Winning();
    void stopTimers();
    void placePanels();
    void placeBusyPieces();
    void DrawLetterBoards();
    void scalePictures();
    bool panelOpen() const;
    // The keyboard cursor moved to a cell: it points there as the mouse does.
    void keyCursorMoved(Cell cell);
    // Where a cell is and what it holds, for screen readers.
    QString cellText(Cell cell) const;

    WordList words_;
    mm::RandomInt random_ = mm::systemRandom();
    std::unique_ptr<PuzzleGenerator> generator_;
    const Level* level_ = nullptr;
    NumberwordGame game_;

    QImage artwork_;       // the empty board as drawn
    QImage scaledArtwork_; // the same at the board's current scale
    QImage boardImage_;
    QImage introPicture_, pausePicture_;

    mm::Controls controls_;
    QLabel* board_ = nullptr;
    QWidget* mousetracker_ = nullptr;
    mm::KeyCursor* keycursor_ = nullptr;
    QLabel* cursor_ = nullptr;
    QLabel* consboard_ = nullptr;
    QLabel* vowelboard_ = nullptr;
    QFrame* ButtonBar_ = nullptr;
    mm::PictureButton* OPLOSBUT_ = nullptr;
    mm::PictureButton* HOEBUT_ = nullptr;
    mm::PictureButton* BEREKENBUT_ = nullptr;
    QFrame* puntepanel_ = nullptr;
    QLabel* pointslabel_ = nullptr;
    QFrame* infopanel_ = nullptr;
    QLabel* busytext_ = nullptr;
    QLabel* ballbar_ = nullptr;
    QLabel* ball_ = nullptr;
    QLabel* intro_img_ = nullptr;
    QLabel* pause_img_ = nullptr;
    QLabel* gameover_ = nullptr;
    CalculatorDialog* calculator_ = nullptr;
    QShortcut* LMDGlobalHotKey1_ = nullptr;
    QShortcut* LMDGlobalHotKey2_ = nullptr;
    QTimer* cursortimer_ = nullptr;
    QTimer* drawcrosstimer_ = nullptr;
    QTimer* busytimer_ = nullptr;
    QTimer* pointstimer_ = nullptr;
    QTimer* calculatortimer_ = nullptr;
    QTimer* slicetimer_ = nullptr;

    bool typing_ = false; // the current cell waits for a key
    bool blink_ = false;  // the typing cursor's hatching
    bool ballRight_ = true;
    Cell current_{-1, -1};
    int selected_ = 0;   // the cross last pointed at
    int outlined_ = 0;   // the cross the board outline was last drawn for
    int chargeable_ = 0; // the selected cross when its clue lists pairs, else 0
    QString clueText_;
    mm::PhaseTable<ScreenPhase> phases_;
};

} // namespace numberword
