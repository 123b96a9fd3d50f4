#pragma once

#include "common/RandomInt.h"
#include "games/gridhunt/GridhuntGame.h"
#include "games/gridhunt/WordLists.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QTimer;

namespace mm {
class KeyCursor;
}

namespace gridhunt {

class BonusWindow;

// The word search's main window on the game frame (object name `Twordmatrixform`): the grid of 120 letter
// labels under a transparent mouse area, the marker pen that follows the pointer, the lines drawn on the
// board below the letters, the rolling word list, the countdown score and the bonus window. Its controls
// are laid out by one table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Where the word list (lib7/) and the bonus animation are read: the program folder unless replaced
    // before the first activation.
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    // The random generator (letters of the scramble, and the seed of each grid) and the steady clock in
    // milliseconds that times the bonus; tests replace them.
    void setRandom(mm::RandomInt random) { random_ = std::move(random); }
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    // Handlers; pointer positions in the coordinates of the mouse area.
    void option1Click(int level);
    void scrambletimerTimer();
    void pointstimerTimer();
    void mousetrackMouseDown(QPoint pos);
    void mousetrackMouseMove(QPoint pos);
    void mousetrackMouseUp(QPoint pos);
    // The keyboard cursor on a letter chose it: the first choice starts a marker line there, the second
    // ends it, as a press and a release of the pen do.
    void keyCursorSelected(Cell cell);
    void keyCursorMoved(Cell cell);
    void wordbutClick();
    void rollouttimerTimer();
    void wysbutClick();

    void LoadWordLists();
    void DrawWordList();
    void ShowScore();
    void ShowSolution();
    void RunBonus();

    const GridhuntGame& game() const { return game_; }
    const WordLists& wordLists() const { return *lists_; }
    bool playing() const { return game_.playing(); }
    bool scrambling() const;
    bool marking() const { return marking_; }
    Cell startCell() const { return start_; }

    QLabel* letter(Cell c) const { return letters_[size_t((c.row - 1) * kColumns + c.column - 1)]; }
    QLabel* mouseTrack() const { return mousetrack_; }
    mm::KeyCursor* keyCursor() const { return keyCursor_; }
    // What the keyboard cursor tells of a letter: where it is, the letter, and where a line begins.
    QString cellDescription(Cell cell) const;
    QLabel* highlighter() const { return highlighter_; }
    QLabel* wordList() const { return wordlist_; }
    QLabel* scoreText() const { return scoretext_; }
    QLabel* scoreCaption() const { return puntelabel_; }
    QLabel* instruction() const { return instruct_; }
    mm::PictureButton* solutionButton() const { return wysbut_; }
    mm::PictureButton* wordListButton() const { return wordbut_; }
    QTimer* scrambleTimer() const { return scrambletimer_; }
    QTimer* pointsTimer() const { return pointstimer_; }
    QTimer* rolloutTimer() const { return rollouttimer_; }
    // The bonus window while it is open.
    BonusWindow* bonusForm() const;
    // The game-over picture is over the grid.
    bool gameOverShown() const { return gameOver_; }
    // The lines on the board: the one being drawn, the words found, the solution.
    bool markerLineShown() const;
    bool foundLinesShown() const;
    bool solutionShown() const;
    // The board as the player sees it below the letters.
    QImage boardPicture() const;

    // The files the game reads, in the data folder; the letter of the language is in their names.
    QChar languageLetter() const;
    QString wordListName() const;
    QString wordListPath() const;
    QString moviePath() const;

protected:
    void StartGame(int levelCode) override { option1Click(levelCode); }
    int currentScore() const override { return game_.score(); }
    void gameStartUp() override;
    void setMainButtonsEnabled(bool enabled) override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void gameHeld(bool held) override;

private:
    QList<mm::Control> controlTable() const;
    static QString howToPlayText();
    static QStringList ownKeys();
    void showLetters(const std::function<char(Cell)>& letterAt);
    void startGrid(const Level& level);
    void cancelGrid();
    void beginPlay(Puzzle puzzle);
    bool listsUsable();
    void setGameOver(bool shown);
    void drawLine(int tag, Cell from, Cell to, QColor colour, int width);
    void hideMarker();
    // A marker line begins at a letter, follows to another, ends at a third.
    void beginMark(Cell cell);
    void markTo(Cell cell);
    void endMark(Cell cell);
    void hideWordList();
    void won();
    QPoint toWindow(QPoint trackPos) const;

    GridhuntGame game_;
    std::shared_ptr<const WordLists> lists_;
    mm::RandomInt random_;
    std::function<qint64()> clock_;
    std::optional<qint64> heldSince_; // while the game stands still
    QString dataFolder_;

    // The grid being built while the letters scramble; setting the flag abandons it.
    std::future<std::optional<Puzzle>> making_;
    std::shared_ptr<std::atomic<bool>> cancelMaking_;
    const Level* pendingLevel_ = nullptr;
    int scrambles_ = 0;

    bool marking_ = false;
    Cell start_;
    Cell current_;
    bool gameOver_ = false;
    int listWidth_ = 0;

    mm::Controls controls_;
    std::array<QLabel*, kRows * kColumns> letters_{}; // l<column>_r<row>
    QLabel* mousetrack_ = nullptr;         // the transparent area over the grid; the game-over picture
    mm::KeyCursor* keyCursor_ = nullptr;   // over the grid: the arrow keys choose a letter
    QLabel* highlighter_ = nullptr;        // the marker pen following the pointer
    QLabel* wordlist_ = nullptr;           // the rolling word-list panel
    QFrame* puntepanel_ = nullptr;         // the score box ("punte": points)
    QLabel* puntelabel_ = nullptr;         // its caption
    QLabel* scoretext_ = nullptr;          // the score, four digits at least
    QLabel* instruct_ = nullptr;           // instruct_a (Afrikaans) or instruct_e: how to play
    mm::PictureButton* wysbut_ = nullptr;  // "wys": show the solution
    mm::PictureButton* wordbut_ = nullptr; // "W": rolls out the word list
    QTimer* scrambletimer_ = nullptr;      // 50 ms: the letters tumble before a grid
    QTimer* pointstimer_ = nullptr;        // 1000 ms: the countdown
    QTimer* rollouttimer_ = nullptr;       // 30 ms: the word list rolls out
    QPointer<BonusWindow> bonusform_;
    QPixmap gameOverPicture_;
};

} // namespace gridhunt
