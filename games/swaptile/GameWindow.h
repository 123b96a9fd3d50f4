#pragma once

#include "SwaptileGame.h"
#include "common/PictureButton.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QLabel>
#include <QPixmap>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace mm {
class KeyCursor;
class LedLabel;
} // namespace mm

namespace swaptile {

class SwapFrame;

// The letter-swap game's main window on the game frame (object name `Form1`): the 10 x 10 letter tiles
// (`B1_1` .. `B10_10` in `letblockpanel`) with the pointer's layer over them (`mousemove`), the outline
// of the tiles being dragged over or exchanged (`swopframe`), the hint marker (`blinker`), the point
// pictures, the score and time bar (`timepanel`), the how-to-play picture (`hoepanel`) and the level
// shown (`vlakpanel`). Its controls are laid out by one table and shown and enabled by its phase table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    static constexpr int kTile = 58; // a tile's width and height in pixels

    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Where the word lists and the letter pictures are read from: the program folder unless replaced.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }

    // A level option was chosen (1..3): a new game at once.
    void option1Click(int level);
    // The pointer on the board, in board coordinates.
    void mousemoveMouseDown(QPoint pos, Qt::MouseButton button);
    void mousemoveMouseMove(QPoint pos, Qt::MouseButtons buttons);
    void mousemoveMouseUp(QPoint pos, Qt::MouseButton button);
    // The pointer on the background around the board.
    void Image1MouseMove();
    // The keyboard cursor chose a tile: the first choice marks where a word begins, the second where it
    // ends, as a drag over it does. Moved on, it shows the tiles between; Shift with an arrow exchanges
    // the tile with its neighbour that way.
    void keyCursorSelected(Cell cell);
    void keyCursorMoved(Cell cell);
    void keyCursorShifted(Cell cell, QPoint direction);
    void wenkbutClick(); // the hint
    void hoebutClick();  // how to play: pauses the game
    void okbutClick();   // closes how to play and goes on
    void okbut2Click();  // the top-ten panel's OK

    void timeouttimerTimer();       // the time bar, every 500 ms
    void scoreanimatetimerTimer();  // the score display counts one point, every 20 ms
    void pointsAnimateTimerTimer(); // the point picture rises, every 130 ms
    void bonusAnimateTimerTimer();  // the bonus picture blinks
    void hinttimerTimer();          // the hint marker blinks, every 200 ms
    void hidemsgtimerTimer();       // the not-a-word picture goes after 2 s
    void showtoptentimerTimer();    // the table with name entry, 2 s after the time ran out
    void movetimerTimer();          // one step of sliding or falling tiles, every 20 ms
    void renewtimerTimer();         // play goes on 2 s after the board was renewed

    const SwaptileGame& game() const { return game_; }
    SwaptileGame& game() { return game_; }
    bool playing() const { return playing_; }
    // An exchange or removal is being shown; the board takes no input meanwhile.
    bool busy() const { return busy_; }
    // The cell chosen for an exchange; (0, 0) when none.
    Cell swapCell() const { return swapCell_; }
    // Shows the game's board on the tiles at once (tests).
    void showBoard();

    // The tile widget of a cell and the letter it shows.
    QLabel* tile(Cell cell) const;
    char tileLetter(Cell cell) const;
    // Where a cell's tile lies in the window.
    QRect tileRect(Cell cell) const;

    QWidget* letterBoard() const { return controls_.get("letblockpanel"); }
    QLabel* pointerLayer() const { return controls_.get<QLabel>("mousemove"); }
    mm::KeyCursor* keyCursor() const { return keyCursor_; }
    // What the keyboard cursor tells of a tile: where it is, its letter, a hint on it and where a word
    // being marked begins.
    QString cellDescription(Cell cell) const;
    SwapFrame* swapFrame() const { return swopframe_; }
    QLabel* hintMarker() const { return controls_.get<QLabel>("blinker"); }
    QLabel* notAWord() const { return controls_.get<QLabel>("msg1"); }
    QLabel* bonusPicture() const { return controls_.get<QLabel>("bonusImg"); }
    QLabel* renewedPicture() const { return controls_.get<QLabel>("bonusblok"); }
    QLabel* gameOverPicture() const { return controls_.get<QLabel>("gameover"); }
    QLabel* newGamePicture() const { return controls_.get<QLabel>("nuwespel"); }
    QLabel* pointPicture(int points, int frame) const;
    QLabel* timePanel() const { return controls_.get<QLabel>("timepanel"); }
    mm::LedLabel* scoreLed() const { return punteLed_; }
    QLabel* timeBar() const { return controls_.get<QLabel>("timeleft"); }
    QLabel* howToPlay() const { return controls_.get<QLabel>("hoepanel"); }
    mm::PictureButton* howToPlayOk() const { return controls_.get<mm::PictureButton>("okbut"); }
    QLabel* levelShown() const { return controls_.get<QLabel>("vlakpanel"); }
    QLabel* letterCount() const { return controls_.get<QLabel>("numletters"); }
    mm::PictureButton* hintButton() const { return controls_.get<mm::PictureButton>("wenkbut"); }
    mm::PictureButton* howToPlayButton() const { return controls_.get<mm::PictureButton>("hoebut"); }
    // Whether the board is covered by a picture (a new game being made, the top-ten table).
    bool boardCovered() const;

    QTimer* pointsAnimateTimer() const { return pointsAnimateTimer_; }
    QTimer* hintTimer() const { return hinttimer_; }
    QTimer* hideMsgTimer() const { return hidemsgtimer_; }
    QTimer* scoreAnimateTimer() const { return scoreanimatetimer_; }
    QTimer* timeoutTimer() const { return timeouttimer_; }
    QTimer* showTopTenTimer() const { return showtoptentimer_; }
    QTimer* bonusAnimateTimer() const { return bonusAnimateTimer_; }
    QTimer* moveTimer() const { return movetimer_; }
    QTimer* renewTimer() const { return renewtimer_; }

protected:
    void StartGame(int levelCode) override { option1Click(levelCode); }
    int currentScore() const override { return game_.score(); }
    void gameStartUp() override;
    void beforeLevelPanel() override;
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A tile moving home: its cell, how far from home it still is, in pixels, and which way it bows
    // out of its straight path on the way (+1, -1; 0 for a straight fall), so that two exchanged tiles
    // pass each other instead of one hiding the other.
    struct Motion {
        Cell cell;
        QPoint offset;
        int bow = 0;
    };
    // One shown step: the board after it, the tiles moving into it, their speed per 20 ms, and the
    // ticks to wait once they are home.
    struct Step {
        Board after;
        std::vector<Motion> motions;
        int speed = 0;
        int pauseTicks = 0;
    };
    // What the window shows and lets be used; the phase table says which controls each phase shows and
    // enables.
    enum class Phase {
        BeforeStart, // the how-to-play page until the window is first shown
        Opening,     // the how-to-play page; no game (also when the word lists are missing)
        Starting,    // the new-game picture covers the board
        Playing,
        Renewing, // the board has been renewed; play goes on in 2 s
        TimeUp,
        WaitingForTable, // time is up and the score ranks: the table opens in 2 s
        Paused,          // how to play, with its OK button
        TableBeforeGame, // the top-ten table over the covered board
        TableInGame,
    };
    // A phase to go back to, with whether the hint button was there.
    struct Return {
        Phase phase = Phase::Opening;
        bool hint = false;
    };

    // The letter pictures of the program folder, read once.
    void loadLetters();
    bool boardTakesInput() const;
    Cell cellAt(QPoint pos) const;
    void setTile(Cell cell, char letter);
    void showBoard(const Board& board);
    void frameSpan(const Span& span, const QColor& colour);
    void hideSwapFrame();
    void cancelDrag();
    // The tiles from one cell to another were chosen: two neighbours are exchanged, a longer line is
    // claimed when it is a word.
    void chooseSpan(Cell start, Cell end);
    void exchangeTiles(Cell a, Cell b);
    void ClaimWord(const Span& span);
    void showPoints(int points, Cell middle);
    // The point and bonus pictures go at once (a panel covers the board).
    void hidePointPictures();
    void startHint(Cell cell);
    void stopHint();
    void hideHintButton();
    void renewBoard();
    void showTimeBar(int width);
    void showScore(int score);
    void timeUp();
    void cover(const QPixmap& picture);
    void uncover();
    // The controls of the window in one table.
    QList<mm::Control> controlTable(const QPixmap& howToPlayPage, const QString& howToPlayText) const;
    QPixmap howToPlayPage(const QString& text, const QString& keys) const;
    void makeTimers();
    void goBack(const Return& back);
    // The shown steps: each starts when the one before it has ended; `done` runs after the last.
    void play(std::vector<Step> steps, std::function<void()> done);
    void startStep();
    void finishSteps();
    Step slide(Cell a, Cell b, const Board& after) const;
    Step fall(const Removal& removal) const;

    SwaptileGame game_;
    QString programFolder_;
    std::array<QPixmap, 26> letterPictures_; // null where the picture file is missing
    bool lettersLoaded_ = false;
    std::array<QLabel*, kCells> tiles_{};
    QPixmap coverPicture_;
    QPixmap logoCover_;
    std::array<std::array<QLabel*, 5>, 5> pointPictures_{}; // by value (10, 40, 60, 80, 100), frame

    mm::Controls controls_;
    mm::KeyCursor* keyCursor_ = nullptr; // over the tiles: the arrow keys choose a tile
    SwapFrame* swopframe_ = nullptr;
    mm::LedLabel* punteLed_ = nullptr;
    std::array<QLabel*, 3> vlak_{};

    QTimer* pointsAnimateTimer_ = nullptr;
    QTimer* hinttimer_ = nullptr;
    QTimer* hidemsgtimer_ = nullptr;
    QTimer* scoreanimatetimer_ = nullptr;
    QTimer* timeouttimer_ = nullptr;
    QTimer* showtoptentimer_ = nullptr;
    QTimer* bonusAnimateTimer_ = nullptr;
    QTimer* movetimer_ = nullptr;
    QTimer* renewtimer_ = nullptr;

    bool playing_ = false;
    bool busy_ = false;
    bool dragging_ = false;
    Cell dragStart_;
    Cell swapCell_;
    Cell hintCell_;       // where the hint marker blinks
    int pointsValue_ = 0; // the value whose pictures rise, and the tick reached
    int pointsTick_ = 0;
    QPoint pointsAt_;
    int bonusCount_ = 0;
    std::deque<Step> steps_;
    std::function<void()> stepsDone_;
    mm::PhaseTable<Phase> phases_;
    Return beforePause_;
    std::optional<Return> beforeTable_;
};

} // namespace swaptile
