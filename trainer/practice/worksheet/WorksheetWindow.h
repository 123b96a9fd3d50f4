#pragma once

#include "WorksheetRun.h"
#include "common/ScreenTable.h"
#include "trainer/store/ResultStore.h"

#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QTimer;
class TrainerHost;

namespace mm {
class BoardView;
class LedLabel;
class PictureButton;
} // namespace mm

namespace worksheet {

// The worksheet window (object name `wbform`): the child ticks tables, chooses order and time limit,
// answers 20 questions with the keyboard against the stopwatch, and the marked run is stored for the
// reports.
class WorksheetWindow : public QDialog {
    Q_OBJECT
public:
    // Millisecond tick counts of a steady clock.
    using TickSource = std::function<qint64()>;

    explicit WorksheetWindow(TrainerHost& host, QWidget* parent = nullptr);
    ~WorksheetWindow() override;

    // For tests: the clock of the ticks and the random numbers of the questions and session keys.
    void setTickSource(TickSource ticks);
    void setRandom(mm::RandomInt random);

    const WorksheetRun& run() const { return run_; }
    bool tableSelected(int table) const { return selected_[table - 1]; }
    bool settingsLocked() const { return phases_.phase() != ScreenPhase::Choosing; }
    QRgb highlightColour() const { return highlight_; }

    // Handlers.
    void frameClick(int tag);
    void beginbutClick();
    void backbutClick();
    void okbutClick();
    void timer1Timer();
    void curtimerTimer();
    void closetimerTimer();
    // A key (Qt::Key) while answering: digits, Backspace and Enter count, other keys do nothing.
    // Returns false, leaving the key to the window, when no run is being answered.
    bool FormKeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    // Choosing: the settings are open. Answering: a run is going. Marked: its results are shown.
    enum class ScreenPhase { Choosing, Answering, Marked };

    QList<mm::Control> controlTable() const;
    void buildControls();
    void setTexts();
    // Shows and enables what the phase allows; the settings are greyed outside Choosing.
    void showPhase(ScreenPhase phase);
    bool anyTableSelected() const;
    void stopTimers();
    // Paints the 20 lines of the list over the board's part of the window picture, one call a line.
    void drawLines(const std::function<void(QPainter&, const QFontMetrics&, int n, int y)>& drawLine);
    void drawList();
    // The question list is named after the current question and the answer typed so far.
    void nameCurrentQuestion();
    void drawResults();
    void markRun();
    qint64 now() const { return ticks_(); }

    TrainerHost& host_;
    const QChar language_;
    const qint64 userKey_;
    TickSource ticks_;
    RandomInt random_;
    std::unique_ptr<store::ResultStore> results_;

    WorksheetRun run_;
    std::array<bool, TableCount> selected_{};
    bool closing_ = false;
    QRgb highlight_ = 0xFFFFFF00;

    QImage window_;
    QImage checkOn_, checkOff_;

    QLabel* titleE_ = nullptr;
    QLabel* titleA_ = nullptr;
    QLabel* instruct1_ = nullptr;
    std::array<mm::PictureButton*, TableCount> frames_{}; // frame1..frame12: table check boxes
    std::array<QLabel*, TableCount> checks_{};            // check1..check12: their ticks
    std::array<QLabel*, TableCount> tts_{};               // tt1..tt12: "1x".."12x" beside them
    QLabel* orderlabel_ = nullptr;
    QLabel* timelimitlabel_ = nullptr;
    QComboBox* ordercombo_ = nullptr;
    QComboBox* timelimitcombo_ = nullptr;
    mm::PictureButton* beginbut_ = nullptr;
    mm::PictureButton* backbut_ = nullptr;
    mm::LedLabel* Stopwatch_ = nullptr;
    mm::BoardView* board_ = nullptr; // the question list
    QLabel* pencil_ = nullptr;       // shown beside the list while no run is going

    QWidget* resultpanel_ = nullptr;
    QLabel* resultE_ = nullptr;
    QLabel* resultA_ = nullptr;
    QLabel* qcorrectlabel_ = nullptr; // questions answered right
    QLabel* qwronglabel_ = nullptr;   // questions answered wrong
    QLabel* percentlabel_ = nullptr;
    QLabel* timelabel_ = nullptr;  // total time of the run
    QLabel* rtimelabel_ = nullptr; // average reaction time per right answer
    mm::PictureButton* okbut_ = nullptr;
    QLabel* savinglabel_ = nullptr; // shown while results wait for someone else's save

    QTimer* timer1_ = nullptr;     // 50 ms: the stopwatch, and the time limit
    QTimer* curtimer_ = nullptr;   // 333 ms: blinks the current answer box
    QTimer* closetimer_ = nullptr; // closes the window a second after the back button

    mm::PhaseTable<ScreenPhase> phases_;
};

} // namespace worksheet
