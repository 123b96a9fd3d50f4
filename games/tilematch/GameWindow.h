#pragma once

#include "TilematchGame.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QImage>
#include <array>

class QLabel;
class QScrollArea;
class QTextBrowser;
class QTimer;

namespace mm {
class KeyCursor;
class PictureButton;
} // namespace mm

namespace tilematch {

// The tile puzzle's main window on the game frame (object name `Form1`): the board of nine tiles
// (`TilePanel`) with the pointer's layer over it (`mousetracker`), the moving picture (`cursor`), the
// score, the solution view (`imgview`) and the how-to-play page (`howpanel`); its controls laid out by
// one table, shown and enabled by its phase table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // A level option was chosen (level 1..3): new tiles, shuffled, and the score clock.
    void option1Click(int level);
    // The pointer on the board, in board coordinates.
    void mousetrackerMouseDown(QPoint pos);
    void mousetrackerMouseMove(QPoint pos);
    void mousetrackerMouseUp(QPoint pos);
    // The keyboard cursor on a cell (1..9) chose it: the first choice picks its tile up, the second
    // swaps it with the tile there.
    void keyCursorSelected(int cell);
    void pointstimerTimer(); // the score clock, every second
    void focustimerTimer();  // the name field takes the keys, 500 ms after the table opened
    void oplosbutClick();    // the solution and the player's attempt
    void hoebutClick();      // shows or hides the how-to-play page

    // Draws a tile's numbers on the blank tile.
    void RenderTile(int tile);
    // Shows the nine cells on the board; a tile being dragged leaves a checkerboard in its cell.
    void RedrawBoard();

    const TilematchGame& game() const { return game_; }
    // The board as shown, the solution picture as built (555 x 1350), a tile's picture.
    const QImage& boardPicture() const { return boardPicture_; }
    const QImage& solutionPicture() const { return solutionPicture_; }
    const QImage& tilePicture(int tile) const { return homePictures_[size_t(tile - 1)]; }
    // The cell the highlight frame is on; 0 when it is not shown.
    int highlightedCell() const { return highlighted_; }

    QLabel* tilePanel() const { return TilePanel_; }
    QLabel* mouseTracker() const { return mousetracker_; }
    mm::KeyCursor* keyCursor() const { return keyCursor_; }
    // What the keyboard cursor tells of a cell: where it is and the tile's four numbers.
    QString cellDescription(int cell) const;
    QLabel* cursor() const { return cursor_; }
    QLabel* scoreText() const { return puntetext_; }
    QLabel* instructions() const { return instruksies_; }
    QScrollArea* solutionView() const { return imgview_; }
    QWidget* howPanel() const { return howpanel_; }
    QTextBrowser* howBrowser() const { return howbrowser_; }
    mm::PictureButton* solutionButton() const { return oplosbut_; }
    mm::PictureButton* howToPlayButton() const { return hoebut_; }
    QTimer* pointsTimer() const { return pointstimer_; }
    QTimer* focusTimer() const { return focustimer_; }
    // Whether the game-over picture lies over the board.
    bool gameOverShown() const;

protected:
    void StartGame(int levelCode) override { option1Click(levelCode); }
    int currentScore() const override { return game_.score(); }
    void gameStartUp() override;
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window shows and lets be used; the phase table says which controls each phase shows and
    // enables. The how-to-play page lies over any of them.
    enum class ScreenPhase {
        BeforeStart, // until the window is first shown: the frame's buttons rest
        Opening,     // how to play, on the card
        Playing,     // the tiles and the score; out of time too, under the game-over picture
        Solved,
        Solution, // the solution view over the board
    };
    QList<mm::Control> controlTable() const;
    // The how-to-play card with its words and keys written on it, and those words for screen readers.
    QPixmap instructionCard(QString* spoken) const;

    void showScore(int score);
    void highlight(int cell);
    void solved();
    QImage checkerboard() const;
    QImage boardOf(const std::array<int, kTiles>& tiles, bool ticks) const;

    TilematchGame game_;
    QImage block_; // the blank tile
    std::array<QImage, kTiles> digits_;
    std::array<QImage, kTiles> homePictures_; // tile t at index t - 1
    QImage boardPicture_;
    QImage solutionPicture_;
    QPixmap highlightFrame_;
    QPixmap gameOverPicture_;
    QPoint grabOffset_;
    int highlighted_ = 0;

    mm::Controls controls_;
    QLabel* TilePanel_ = nullptr;
    QLabel* mousetracker_ = nullptr;
    mm::KeyCursor* keyCursor_ = nullptr; // over the tiles: the arrow keys choose a cell
    QLabel* cursor_ = nullptr;
    QLabel* puntetext_ = nullptr;
    QLabel* instruksies_ = nullptr;
    QScrollArea* imgview_ = nullptr;
    QLabel* solutionLabel_ = nullptr;
    QWidget* howpanel_ = nullptr;
    QTextBrowser* howbrowser_ = nullptr;
    mm::PictureButton* hoebut_ = nullptr;
    mm::PictureButton* oplosbut_ = nullptr;
    QTimer* pointstimer_ = nullptr;
    QTimer* focustimer_ = nullptr;
    mm::PhaseTable<ScreenPhase> phases_;
};

} // namespace tilematch
