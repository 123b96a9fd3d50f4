#pragma once

#include "ChartDrill.h"
#include "ClipPlayer.h"
#include "TimeMarks.h"
#include "common/ScreenTable.h"
#include "trainer/practice/print/PrinterChoice.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class TrainerHost;
#include "trainer/host/Sound.h"

namespace mm {
class BoardView;
class LayeredBoard;
class PictureButton;
} // namespace mm

namespace chart {

// The interactive times-tables chart (object name `chartform`): explains how to read the 12 x 12 chart,
// prints it, and runs an open-ended spoken drill in which the child types the number of a blank cell
// ("Multiplication") or fills in eight multiples of a row, which is then read out aloud ("Multiples").
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    // Layer tags of the board.
    enum Layer {
        TitleLayer = 1,
        FrameLayer = 2,
        NumbersLayer = 3,
        ScoreLayer = 4,
        RowArrowLayer = 10,
        ColumnArrowLayer = 11,
        FadeLayer = 99, // black over the board while it fades in
    };
    // The answer box's colours; black waits for an answer.
    enum class BoxColour { Black, Green, Red };

    explicit ChartWindow(TrainerHost& host, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // For tests: the random numbers, the clip player and where printouts go.
    void setRandom(RandomInt random);
    void setClipPlayer(std::unique_ptr<ClipPlayer> player);
    void setPrinterChooser(print::PrinterChooser chooser);

    const ChartDrill& drill() const { return drill_; }
    const mm::LayeredBoard& board() const;
    // The sound player's last status: "Not ready", "Stopped" or "Playing".
    const QString& playerStatus() const { return playerStatus_; }
    const QString& currentClip() const { return currentClip_; }
    const TimeMarks& timeMarks() const { return marks_; }
    BoxColour boxColour() const { return boxColour_; }
    QColor boxBackground() const;

    // Handlers.
    void fadetimerTimer();
    void slidetitletimerTimer();
    void beginbutClick();
    void tabsel1Click();
    void tabsel2Click();
    void startlabelClick();
    void replaybutClick();
    void printbutClick();
    void backbutClick();
    void glowtimerTimer();
    void showcorrecttimerTimer();
    void nexttimerTimer();
    void playertimerTimer();
    void nextquestiontimerTimer();
    void closetimerTimer();
    // The sound player reports a change of its state.
    void sndplayerNotify();
    // A key (Qt::Key) while an answer is awaited: digits, Backspace and Enter count, other typing keys
    // are swallowed. Returns false, leaving the key to the window, when no answer is awaited.
    bool FormKeyDown(int key);

    // Reads the entry from the language's audio container and plays it from memory.
    void PlayClip(const QString& name);
    // Draws the shown cells' numbers into layer 3.
    void drawChartNumbers();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    // Opening: the board fades in. Sliding: the title slides in over the buttons. Explaining: the text
    // on reading the chart. Choosing: the options of a drill. Drilling: questions on the chart.
    enum class ScreenPhase { Opening, Sliding, Explaining, Choosing, Drilling };

    QList<mm::Control> controlTable() const;
    void buildControls();
    void buildOptions();
    void setTexts();
    void playSound(Sound sound);
    void stopTimers(bool keepCloseTimer);
    void stopPlayer();
    void addTitle(int left);
    int titleTarget() const;
    void askNextQuestion();
    // Moves the answer box and the arrows onto a cell.
    void moveCursorTo(const Cell& cell);
    void placeCursor(const Cell& cell);
    void hideCursor();
    void colourBox(BoxColour colour, bool bright);
    void showAnswerMark(ChartDrill::KeyResult result);
    // The sign on the answer box's corner: none, a tick or a cross; Corrected is the right product shown
    // after a wrong answer (a tick, named as following a wrong answer).
    enum Mark { None, Right, Wrong, Corrected };
    void showMark(Mark mark);
    // The answer box is named after the question, the answer typed so far and its mark.
    void nameQuestion();
    void setArrowOpacity(int opacity);
    void drawScorePanel();
    void refuse(StartRefusal refusal);
    TableSelection selectedTables() const;

    TrainerHost& host_;
    const QChar language_;
    const bool soundsOn_;
    const QString programFolder_;
    const QString chartFolder_;
    RandomInt random_;
    std::unique_ptr<ClipPlayer> player_;
    print::PrinterChooser printerChooser_;

    ChartDrill drill_;
    TimeMarks marks_{};
    QString playerStatus_;
    QString currentClip_;
    bool clipErrorShown_ = false;
    bool closing_ = false;
    int fadeOpacity_ = 0;
    int titleLeft_ = 0;
    int glowStep_ = 0;
    int glowDirection_ = 1;
    BoxColour boxColour_ = BoxColour::Black;
    Mark mark_ = None;

    QImage background_;
    QImage title_;
    QFont numberFont_;
    QFont scoreFont_;

    mm::BoardView* board_ = nullptr;
    QWidget* botbuttonpanel_ = nullptr;
    mm::PictureButton* beginbut_ = nullptr;
    mm::PictureButton* replaybut_ = nullptr;
    mm::PictureButton* printbut_ = nullptr;
    mm::PictureButton* backbut_ = nullptr;
    QWidget* infopanel_ = nullptr;
    QLabel* infotext_ = nullptr;
    QWidget* optionpanel_ = nullptr;
    QGroupBox* tables_group_ = nullptr;
    QRadioButton* tabsel1_ = nullptr;
    QRadioButton* tabsel2_ = nullptr;
    std::array<QCheckBox*, TableCount> t_{};
    QGroupBox* typeq_group_ = nullptr;
    QRadioButton* typeq1_ = nullptr;
    QRadioButton* typeq2_ = nullptr;
    QPushButton* startlabel_ = nullptr;
    QLabel* hintlabel_ = nullptr; // why a start was refused
    QLabel* cursor_ = nullptr;    // the answer box
    QFrame* cursorframe_ = nullptr;
    QLabel* answermark_ = nullptr; // the answer's sign: a tick or a cross

    QTimer* fadetimer_ = nullptr;
    QTimer* slidetitletimer_ = nullptr;
    QTimer* glowtimer_ = nullptr;
    QTimer* nexttimer_ = nullptr;
    QTimer* showcorrecttimer_ = nullptr;
    QTimer* playertimer_ = nullptr;
    QTimer* nextquestiontimer_ = nullptr;
    QTimer* closetimer_ = nullptr;

    mm::PhaseTable<ScreenPhase> phases_;
};

} // namespace chart
