#pragma once

#include "SumfirePlayer.h"
#include "SumfireRound.h"
#include "common/RetryingAppender.h"
#include "trainer/launcher/GamesMenuClient.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace mm {
class BoardView;
class PictureButton;
} // namespace mm

namespace store {
class ResultStore;
}

namespace sumfire {

class FuseBar;

// The sumfire window. The title screen greets the player and offers three levels and the top ten; a
// round asks ten multiplications, each answered by firing one of four rockets (a click, Space or
// Return on the focused rocket, or its key 1..4) before the fuse burns down; the end screen shows how
// it went. A finished round goes to the trainer's result files and, when good enough, to the top ten.
// The window tells the games menu that started it when it has come up and when it closes.
class SumfireWindow : public QWidget {
    Q_OBJECT
public:
    // Millisecond tick counts of a steady clock.
    using TickSource = std::function<qint64()>;

    static constexpr int FuseInterval = 100;  // ms between fuse steps
    static constexpr int FlightInterval = 40; // ms between frames of the rocket's flight
    static constexpr int FlightFrames = 30;   // frames the answer shows before the next question
    static constexpr int BurstFrame = 10;     // frame at which a right rocket bursts
    static constexpr int HighscoreLevels = 3;

    explicit SumfireWindow(const GameArgs& args, QWidget* parent = nullptr);
    ~SumfireWindow() override;

    // For tests: the clock of the question times and the random numbers of the questions.
    void setTickSource(TickSource ticks) { ticks_ = std::move(ticks); }
    void setRandom(Random random) { random_ = std::move(random); }

    const SumfireRound* round() const { return round_.get(); }
    const QString& playerName() const { return name_; }
    launcher::GamesMenuClient& menu() { return menu_; }

    // Handlers.
    void levelbutClick(int difficulty);
    void rocketClick(int choice);
    void againbutClick();
    void closebutClick();
    void fusetimerTimer();
    void flighttimerTimer();

    mm::BoardView* board = nullptr;
    mm::PictureButton* closebut = nullptr;

    QWidget* titlepanel = nullptr;
    QLabel* hellolabel = nullptr;
    std::array<mm::PictureButton*, 3> levelbuts{}; // easybut, mediumbut, hardbut
    QLabel* toptenlabel = nullptr;

    QWidget* playpanel = nullptr;
    QLabel* numberlabel = nullptr;
    QLabel* scorelabel = nullptr;
    QLabel* questionlabel = nullptr;
    FuseBar* fuse = nullptr;
    QLabel* pointslabel = nullptr;
    QLabel* feedbacklabel = nullptr;
    std::array<mm::PictureButton*, kChoices> rockets{};
    QLabel* burst = nullptr;
    QLabel* smoke = nullptr;

    QWidget* endpanel = nullptr;
    QLabel* resultlabel = nullptr;
    QLabel* endscorelabel = nullptr;
    QLabel* newbestlabel = nullptr;
    QLabel* savedlabel = nullptr;
    mm::PictureButton* againbut = nullptr;

    QTimer fusetimer;
    QTimer flighttimer;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTitle();
    void buildPlay();
    void buildEnd();
    void retranslate();
    void showTitle();
    void askQuestion();
    void answered(const SumfireRound::Answer& answer, int choice);
    void finishRound();
    // Says what became of the round's records: saved, waiting for someone else's save, or not saved.
    void showSaved(mm::RetryingAppender::Outcome outcome);
    void fillTopTen();
    void setRocketLook(int i, const Question& q, const char* look);
    QString levelName(int difficulty) const;
    qint64 now() const { return ticks_(); }

    GameArgs args_;
    launcher::GamesMenuClient menu_;
    std::unique_ptr<store::ResultStore> results_;
    // Results and scores held while someone else keeps a file locked; kept over a restart.
    mm::RetryingAppender writer_{mm::pendingRecordsFile(QStringLiteral("sumfire"))};
    QString name_;
    TickSource ticks_;
    Random random_;
    std::unique_ptr<SumfireRound> round_;
    qint64 questionStart_ = 0;
    bool answering_ = false;
    int chosen_ = -1; // the rocket fired, -1 when the time ran out
    int frame_ = 0;
    int rank_ = 0;
    bool focussedSent_ = false;
    bool closedSent_ = false;
};

} // namespace sumfire
