#pragma once

#include "DiscstackModel.h"
#include "TowerModel.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QImage>
#include <array>

class QFrame;
class QLabel;
class QTimer;

namespace mm {
class KeyCursor;
class PendingStep;
} // namespace mm

namespace discstack {

// The disc puzzle's main window on the game frame (object name `Form1`): its controls laid out by one
// table, shown and enabled by its phase table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Handlers, pointer positions in play-area coordinates.
    void option1Click(int discs);
    void mousetrackerMouseDown(QPoint pos);
    void mousetrackerMouseMove(QPoint pos);
    void mousetrackerMouseUp(QPoint pos);
    void pointstimerTimer();
    void FormKeyDown(int key);
    void oplosbutClick();
    void closebutClick() override;

    // The demonstration's discs as the model has them.
    void DrawModel();
    // The demonstration's pause between moves (1200 ms; tests make it shorter).
    void setDemonstrationStep(int ms) { demoStepMs_ = ms; }
    // The demonstration's next move while it waits.
    mm::PendingStep* pendingStep() const { return pendingStep_; }

    const DiscstackGame& game() const { return game_; }
    DiscstackGame& game() { return game_; }
    bool solving() const { return solving_; }

    QLabel* movesLabel() const { return moveslabel_; }
    QLabel* scoreLabel() const { return scorelabel_; }
    QLabel* pauseHint() const { return pausehint_; }
    QLabel* captionPanel() const { return hoepanel_; }
    mm::KeyCursor* keyCursor() const { return cursor_; }
    QTimer* pointsTimer() const { return pointstimer_; }
    mm::PictureButton* demoButton() const { return oplosbut_; }
    // Which picture the play area shows: "howtoplay", "pause", "gameover" or empty.
    QString playAreaPicture() const { return playAreaPicture_; }
    bool highlightShown() const;

protected:
    void StartGame(int levelCode) override { option1Click(levelCode); }
    int currentScore() const override { return game_.score(); }
    void gameStartUp() override;
    void setMainButtonsEnabled(bool enabled) override;
    void nameStored() override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window shows and lets be used; the phase table says which controls each phase shows and
    // enables.
    enum class Phase {
        BeforeStart, // until the window is first shown: the frame's buttons rest
        Opening,     // how to play
        Playing,
        Over, // solved or out of time
        Paused,
        Demonstration, // the computer moves the discs
        Practice,      // after a demonstration: moves that do not count
    };
    QList<mm::Control> controlTable() const;

    QString movesText(int moves, int minimum) const;
    QString scoreText(int score) const;
    void solved();
    // After a drop by mouse or keys: the moves label, or the end of the game.
    void dropped(DropResult result);
    // Return, Space or a digit on a peg: picks its top disc up, or puts the held one down there.
    void pegChosen(int peg);
    // What the cursor's peg holds, for screen readers.
    QString pegText(int peg) const;
    bool panelOpen() const;
    void syncDiscs();
    void showHighlight(int disc);
    void hideHighlight();
    void bringToFront(int disc);
    void setPlayAreaPicture(const QString& name);
    void setColours(bool demonstration);
    void nextDemonstrationMove();
    void demonstrationMove();
    void endDemonstration();

    DiscstackGame game_;
    TowerModel tower_;    // the demonstration's discs
    TowerModel solution_; // all its moves, made ahead
    std::array<QImage, kDiscs> discImages_;
    std::array<QImage, kDiscs> highlightImages_;
    QString playAreaPicture_;

    mm::Controls controls_;
    mm::PictureButton* oplosbut_ = nullptr;
    QFrame* playfield_ = nullptr;
    QFrame* puntepanel_ = nullptr;
    QLabel* moveslabel_ = nullptr;
    QLabel* scorelabel_ = nullptr;
    QLabel* pausehint_ = nullptr;
    QLabel* hoepanel_ = nullptr;
    QLabel* mousetracker_ = nullptr;
    mm::KeyCursor* cursor_ = nullptr;
    QTimer* pointstimer_ = nullptr;
    mm::PendingStep* pendingStep_ = nullptr;

    bool solving_ = false;
    bool closeRequested_ = false;
    int demoStepMs_ = 1200;
    mm::PhaseTable<Phase> phases_;
};

} // namespace discstack
