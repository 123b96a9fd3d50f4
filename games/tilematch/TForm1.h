#pragma once

#include "TilematchGame.h"
#include "gameshell/GameFrame.h"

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

// The tile puzzle's main window on the game frame: the board of nine tiles (`TilePanel`) with the
// pointer's layer over it (`mousetracker`), the moving picture (`cursor`), the score, the solution
// view (`imgview`) and the how-to-play page (`howpanel`).
class TForm1 : public mm::GameFrame {
    Q_OBJECT
public:
    explicit TForm1(const mm::GameParams& params, QWidget* parent = nullptr);
    ~TForm1() override;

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

    const tilematch::TilematchGame& game() const { return game_; }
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
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showScore(int score);
    void highlight(int cell);
    void solved();
    QImage checkerboard() const;
    QImage boardOf(const std::array<int, tilematch::kTiles>& tiles, bool ticks) const;

    tilematch::TilematchGame game_;
    QImage block_; // the blank tile
    std::array<QImage, tilematch::kTiles> digits_;
    std::array<QImage, tilematch::kTiles> homePictures_; // tile t at index t - 1
    QImage boardPicture_;
    QImage solutionPicture_;
    QPixmap highlightFrame_;
    QPixmap gameOverPicture_;
    QPoint grabOffset_;
    int highlighted_ = 0;

    QLabel* TilePanel_ = nullptr;
    QLabel* mousetracker_ = nullptr;
    mm::KeyCursor* keyCursor_ = nullptr; // over the tiles: the arrow keys choose a cell
    QLabel* cursor_ = nullptr;
    QLabel* puntepanel_ = nullptr;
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
};
