#pragma once

#include "games/lexiduel/BoardWindow.h"
#include "games/lexiduel/LexiduelGame.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QImage>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QScrollBar;
class QTimer;

namespace mm {
class KeyCursor;
}

namespace lexiduel {

class CommentPanel;
class WordListLoader;

// The word duel's main window on the game frame (object name `TForm1`): the supply table, the board view
// with its arrows and zoom, the letter tiles, the created-words panel, the sliding word-list panel and the
// message panel. The rules are the game model's; the window draws, runs the timers, lays its controls out
// by one table and shows and enables them by its screen table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Handlers. Pointer positions are in window coordinates; letters are numbered 1..30.
    void LetMouseDown(int letter, QPoint pos);
    void LetMouseMove(QPoint pos);
    void LetMouseUp(QPoint pos);
    // An arrow of the cross is pressed and released (also by keyboard).
    void PanMouseDown(PanDirection direction);
    void PanMouseUp();
    // The pointer moves over the board view or the window's background.
    void boardMouseMove();
    void pantimerTimer();
    void zoomoutMouseDown();
    void zoomoutMouseUp();
    // Shows the whole board when it is larger than the view; `howBack` tells how to return.
    void zoomOut(const QString& howBack);
    void flickertimerTimer();
    void thinktimerTimer();
    void nextmovetimerTimer();
    void flashwinnerTimer();
    void hidetimerTimer();
    void hoebutClick();
    void terugbutClick();
    void stopbutClick();
    void woordelysbutClick();
    void wlokbutClick();
    void slidetimerTimer();
    void scrollbar1Change();
    void scrollbartimerTimer();

    // The keyboard: the tray cursor picks up a letter (1..30) and hands the keys to the board cursor,
    // whose choice of a cell (row, column) puts the letter there; a choice on the board with no letter
    // picked up hands the keys to the tray.
    void trayCursorSelected(int letter);
    void boardCursorSelected(int row, int column);

    // The computer's answer to a player move, with its effects on the screen.
    void ComputerTurn();
    // The game is over: the pictures, the blinking result, then the top ten.
    void EndGame();

    // Where "wordsa.txt" and "wordsb.txt" are read from (the program folder unless replaced), how a
    // missing word list is reported (an error box unless replaced), and the random source of the games
    // to come.
    void setWordFolder(const QString& folder) { wordFolder_ = folder; }
    void setErrorPresenter(std::function<void(const QString&)> present) { showError_ = std::move(present); }
    void setRandom(mm::RandomInt random);

    LexiduelGame& game() { return game_; }
    const LexiduelGame& game() const { return game_; }
    // Whether the player may move now: a game is on and no how-to-play or top-ten page covers it.
    bool playing() const;
    bool loading() const { return screen_ == Screen::Loading; }
    ViewOrigin origin() const { return origin_; }
    bool zoomed() const { return zoomed_; }
    bool flashPhase() const { return flashPhase_; }
    bool dragging() const { return dragging_; }
    int winnerBlinks() const { return winnerTicks_; }
    // The picture the board view shows.
    const QImage& boardImage() const { return boardImage_; }
    QRect boardRect() const;
    QLabel* tile(int letter) const { return tiles_[size_t(letter - 1)]; }
    mm::KeyCursor* boardCursor() const { return boardCursor_; }
    mm::KeyCursor* trayCursor() const { return trayCursor_; }
    // The letter picked up by keys; 0 when none.
    int pickedLetter() const;
    // What the cursors tell: a board cell (row, column) and what is on it; a tile's letter, how many
    // the player has and its value.
    QString cellDescription(int row, int column) const;
    QString tileDescription(int letter) const;
    CommentPanel* comment() const { return commentpanel_; }
    QLabel* wordListPanel() const { return wlpanel_; }
    QLabel* resultPicture() const { return resultimg_; }
    QTimer* panTimer() const { return pantimer_; }
    QTimer* flickerTimer() const { return flickertimer_; }
    QTimer* thinkTimer() const { return thinktimer_; }
    QTimer* nextMoveTimer() const { return nextmovetimer_; }
    QTimer* flashWinner() const { return flashwinner_; }
    QTimer* hideTimer() const { return hidetimer_; }
    QTimer* slideTimer() const { return slidetimer_; }
    QTimer* scrollbarTimer() const { return scrollbartimer_; }

protected:
    void StartGame(int levelCode) override;
    int currentScore() const override { return game_.score(lexiduel::Side::Player); }
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window shows of a game; the top-ten table may cover any of them (the rows under it show the
    // same and enable nothing).
    enum class Screen {
        Opening,    // how to play, before a game or when one could not start
        Loading,    // the word list is being read
        Playing,    // the player's turns
        PlayingOut, // after STOP: the computer's last moves
        HowToPlay,  // the page over a game, with its Back button
        Over,       // the result over the board
    };
    QList<mm::Control> controlTable(const QPixmap& title) const;
    static QList<mm::PhaseRow> screenTable();
    void showScreen(Screen screen);
    void wordListLoaded(std::shared_ptr<const WordList> words);
    void beginGame();
    // Back to the start-up picture after a game could not start.
    void noGame(const QString& message);
    // True when the letter was placed.
    bool placeLetter(int row, int column, char letter);
    // The view scrolls as little as needed to show the board cursor's cell.
    void showBoardCursor();
    // Shows what a computer turn did; true when it showed a message of its own.
    bool showComputerTurn(const ComputerTurnResult& turn);
    void startFlash();
    void stopFlash();
    void startPan(PanDirection direction);
    void showMessage(const QString& text, bool error, bool withOk);
    // A message that goes by itself after two seconds.
    void showBriefly(const QString& text);
    void closeWordList();
    void hideEndPictures();
    void stopGameTimers();
    // Enables the buttons, arrows and tiles for the state of the game and the pages shown.
    void syncControls();

    void drawBoard();
    void drawTiles();
    void drawPanels();
    void drawWordList();

    mm::RandomInt random_;
    LexiduelGame game_;
    std::shared_ptr<const WordList> words_;
    WordListLoader* loader_ = nullptr;
    QString wordFolder_;
    std::function<void(const QString&)> showError_;
    int pendingLevel_ = 0;

    QImage boardImage_;
    ViewOrigin origin_;
    PanDirection panDirection_;
    Screen screen_ = Screen::Opening;
    Screen underPage_ = Screen::Opening; // the screen the how-to-play page goes back to
    bool topTenOpen_ = false;            // the frame's top-ten table covers the screen
    QList<mm::PhaseRow> screens_;
    int shownRow_ = -1; // the row of the screen table shown
    bool zoomed_ = false;
    bool flashPhase_ = true;
    int flashCount_ = 0;
    bool dragging_ = false;
    bool dragArmed_ = false;
    int dragLetter_ = 0;
    QPoint dragOffset_;
    QPoint tileHome_;
    int winnerTicks_ = 0;
    int slideStep_ = 0;
    int shownPosition_ = -1;
    int scrollIdle_ = 0;

    QLabel* boardView_ = nullptr;
    mm::KeyCursor* boardCursor_ = nullptr; // over the board view, on the whole board: it scrolls the view
    QWidget* tray_ = nullptr;              // the area of the tiles, for the tray cursor
    mm::KeyCursor* trayCursor_ = nullptr;
    QLabel* letleft_ = nullptr;
    mm::Controls controls_;
    std::array<QLabel*, kLetterCount> tiles_{};
    CommentPanel* commentpanel_ = nullptr;
    QScrollArea* cwords_ = nullptr;
    QLabel* cwordsImage_ = nullptr;
    QLabel* wlpanel_ = nullptr;
    QLabel* wlback_ = nullptr;
    QLabel* wlistimg_ = nullptr;
    QScrollBar* scrollbar1_ = nullptr;
    mm::PictureButton* wlokbut_ = nullptr;
    mm::PictureButton* woordelysbut_ = nullptr;
    mm::PictureButton* hoebut_ = nullptr;
    mm::PictureButton* terugbut_ = nullptr;
    mm::PictureButton* stopbut_ = nullptr;
    std::array<mm::PictureButton*, 4> arrows_{}; // TopPan, botPan, leftpan, rightpan
    mm::PictureButton* zoomout_ = nullptr;
    QLabel* navimgdis_ = nullptr;
    QLabel* howimg_ = nullptr;
    QLabel* gameoverimg_ = nullptr;
    QLabel* flashimg_ = nullptr;
    QLabel* resultimg_ = nullptr;
    QLabel* resultCaption_ = nullptr;

    QTimer* pantimer_ = nullptr; // 100 ms: scrolls while an arrow is held or a tile is dragged past an edge
    QTimer* flickertimer_ = nullptr;   // 100 ms: the computer's letter flashes
    QTimer* thinktimer_ = nullptr;     // the computer answers a moment after the player's letter is shown
    QTimer* nextmovetimer_ = nullptr;  // 2000 ms: the computer's moves after STOP
    QTimer* flashwinner_ = nullptr;    // 300 ms: the result picture blinks
    QTimer* hidetimer_ = nullptr;      // 2000 ms: a passing message goes
    QTimer* slidetimer_ = nullptr;     // 10 ms: the word-list panel slides in
    QTimer* scrollbartimer_ = nullptr; // 50 ms: the word list follows its scroll bar
};

} // namespace lexiduel
