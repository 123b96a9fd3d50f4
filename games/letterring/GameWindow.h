#pragma once

#include "Letters.h"
#include "Levels.h"
#include "Round.h"
#include "WheelSpin.h"
#include "common/RandomInt.h"
#include "gameshell/GameFrame.h"
#include "gameshell/ScreenTable.h"

#include <QImage>
#include <QMessageBox>
#include <functional>
#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QScrollArea;
class QTableWidget;
class QTimer;

namespace mm {
class PendingStep;
}

namespace letterring {

class LetterDraw;

// The word wheel's main window on the game frame (object name `TForm1`): the wheel spun letter by
// letter, the words typed against the clock, and the comparison with the computer's words. Its controls
// are laid out by one table, shown and enabled by its phase table.
class GameWindow : public mm::GameFrame {
    Q_OBJECT
public:
    explicit GameWindow(const mm::GameParams& params, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Handlers.
    void option1Click(int levelTag);
    void spinbutClick();
    void animatetimerTimer();
    // A key for the word grid; true when the grid takes it.
    bool wordsEditKeyPress(QKeyEvent* event);
    void wordsEditKeyUp();
    void wordsEditSelectCell(int row, int column);
    void timeouttimerTimer();
    void flashtimetimerTimer();
    void hidemsgboxtimerTimer();
    // Ends the round. (The frame's okbutClick, of the top-ten panel's OK button, is okbut2Click here.)
    void okbutClick();
    void okbut2Click() { GameFrame::okbutClick(); }
    // A slice of drawing the level's letters.
    void drawtimerTimer();

    void ScoreRow(int row);
    void ShowComparison();

    // Where the word lists and wheel pictures are read from: the program folder unless replaced.
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    void setRandom(mm::RandomInt random) { random_ = std::move(random); }
    // Milliseconds of a steady clock for the round's time.
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }
    // Where error and information boxes go (tests record them).
    void setMessagePresenter(std::function<void(QMessageBox::Icon, const QString&)> present) {
        message_ = std::move(present);
    }
    // The waits after the comparison (3000 ms each; tests make them shorter).
    void setComparisonWait(int ms) { comparisonWaitMs_ = ms; }
    mm::PendingStep* pendingStep() const { return pendingStep_; }

    const letterring::Level* level() const { return level_; }
    const letterring::Wheel* wheel() const { return wheel_; }
    // The letters of the round once drawn (empty while drawing).
    QString puzzleLetters() const;
    const QString& revealedLetters() const { return revealed_; }
    const letterring::Round* round() const { return round_.get(); }
    const letterring::Comparison& comparison() const { return comparison_; }
    bool drawing() const { return draw_ != nullptr; }
    bool entryRunning() const { return entryRunning_; }
    const QImage& wheelPicture() const { return srcImage_; }
    const QImage& comparisonPicture() const { return comparisonImage_; }

protected:
    void StartGame(int levelCode) override { option1Click(levelCode); }
    int currentScore() const override { return playerTotal_; }
    void FormClose() override;
    void gameHeld(bool held) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window shows: the wheel until its letters are out, then the word grid, then the
    // comparison over it.
    enum class Phase {
        Idle,     // before a level is chosen, or when its letters could not be drawn
        Drawing,  // the level's letters are being drawn
        Spinning, // the wheel gives the letters one spin at a time
        Entry,    // the words are typed against the clock
        Comparison,
    };
    QList<mm::Control> controlTable() const;
    static QString howToPlayText();
    static QStringList ownKeys();
    void setPhase(Phase phase);
    bool loadWheel(int number);
    void startDraw();
    void drawFinished();
    void lettersUnavailable();
    void missingResources();
    void DrawLetterCircles();
    void drawWheel(double angle);
    void StartEntry();
    void showInstruction(const QPixmap& picture, const QString& caption);
    void refreshRow(int row);
    // The words found so far against the computer's.
    void showWordsDone(int done);
    void showHint(const QString& text, int row);
    void hideHint();
    void endRound();
    // The comparison's wait is over: the round's total is ranked.
    void rankRound();
    qint64 now() const { return clock_(); }

    mm::Controls controls_;
    mm::PictureButton* spinbut_ = nullptr;
    mm::PictureButton* okbut_ = nullptr; // ends the round
    QLabel* instructImg_ = nullptr;
    QLabel* klikspin_ = nullptr;    // hidden: the click-to-spin instruction picture
    QLabel* wielinaksie_ = nullptr; // hidden: the wheel-in-action instruction picture
    QLabel* Src_ = nullptr;         // hidden: the wheel picture
    QLabel* Dst_ = nullptr;         // the wheel as it turns
    QLabel* letterpanel_ = nullptr;
    QLabel* headingpanel_ = nullptr;
    QFrame* punteinfopanel_ = nullptr;
    QLabel* LetPunte1_ = nullptr;
    QLabel* LetPunte2_ = nullptr;
    QLabel* Bonus1_ = nullptr;
    QLabel* Bonus2_ = nullptr;
    QLabel* Bonus3_ = nullptr;
    QTableWidget* wordsEdit_ = nullptr;
    QFrame* numwordspanel_ = nullptr;
    QLabel* wordsdone_ = nullptr;
    QLabel* wordsof_ = nullptr;
    QLabel* wordstotal_ = nullptr;
    QLabel* wordsheadingpanel_ = nullptr;
    QLabel* hline1_ = nullptr;
    QLabel* hline2_ = nullptr;
    QLabel* puntelabel_ = nullptr;
    QFrame* vertline_ = nullptr;
    QFrame* totalpanel_ = nullptr;
    QLabel* totalscorelabel_ = nullptr;
    QFrame* timepanel_ = nullptr;
    QLabel* timelabel_ = nullptr;
    QScrollArea* comparepanel_ = nullptr;
    QLabel* compareimg_ = nullptr;
    QLabel* hintbox_ = nullptr;
    QTimer* animatetimer_ = nullptr;         // 20 ms: one step of the turning wheel
    QTimer* timeouttimer_ = nullptr;         // 500 ms: the round's time
    QTimer* flashtimetimer_ = nullptr;       // 200 ms: the time flashes when it is up
    QTimer* hidemsgboxtimer_ = nullptr;      // 5000 ms: the hint goes
    QTimer* drawtimer_ = nullptr;            // slices of drawing the letters
    mm::PendingStep* pendingStep_ = nullptr; // after the comparison: the ranking, then the congratulations go

    QImage background1_, background2_, introWheel_;
    QPixmap introPicture_;

    // Game state.
    const letterring::Level* level_ = nullptr;
    const letterring::Wheel* wheel_ = nullptr;
    std::shared_ptr<const letterring::Dictionary> dictionary_;
    std::shared_ptr<const letterring::SourceList> source_;
    std::unique_ptr<letterring::LetterDraw> draw_;
    int wheelsTried_ = 0;
    letterring::DrawnLetters drawn_;
    QString revealed_;
    letterring::WheelSpin spin_;
    std::unique_ptr<letterring::Round> round_;
    letterring::Countdown countdown_;
    int flashes_ = 0;
    bool entryRunning_ = false;
    letterring::Comparison comparison_;
    int playerTotal_ = 0;
    QImage srcImage_, comparisonImage_;

    QString dataFolder_;
    mm::RandomInt random_;
    std::function<qint64()> clock_;
    std::function<void(QMessageBox::Icon, const QString&)> message_;
    int comparisonWaitMs_ = 3000;
    mm::PhaseTable<Phase> phases_;
};

} // namespace letterring
