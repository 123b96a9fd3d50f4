#pragma once

#include "SumfireRound.h"
#include "outside/kit/OutsideWindow.h"

#include <QTimer>
#include <array>
#include <memory>

class QLabel;

namespace sumfire {

class FuseBar;

// The sumfire window. A round asks ten multiplications, each answered by firing one of four rockets (a
// click, Space or Return on the focused rocket, or its key 1..4) before the fuse burns down.
class SumfireWindow : public outside::OutsideWindow {
    Q_OBJECT
public:
    static constexpr int FuseInterval = 100;  // ms between fuse steps
    static constexpr int FlightInterval = 40; // ms between frames of the rocket's flight
    static constexpr int FlightFrames = 30;   // frames the answer shows before the next question
    static constexpr int BurstFrame = 10;     // frame at which a right rocket bursts

    explicit SumfireWindow(const outside::GameArgs& args, QWidget* parent = nullptr);
    ~SumfireWindow() override;

    const SumfireRound* round() const { return round_.get(); }

    // Handlers.
    void rocketClick(int choice);
    void fusetimerTimer();
    void flighttimerTimer();

    QLabel* questionlabel = nullptr;
    FuseBar* fuse = nullptr;
    QLabel* pointslabel = nullptr;
    QLabel* feedbacklabel = nullptr;
    std::array<mm::PictureButton*, kChoices> rockets{};
    QLabel* burst = nullptr;
    QLabel* smoke = nullptr;

    QTimer fusetimer;
    QTimer flighttimer;

protected:
    void startRound(int difficulty) override;
    void stopRound() override;
    QString gameName() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPlay();
    void askQuestion();
    void answered(const SumfireRound::Answer& answer, int choice);
    void setRocketLook(int i, const Question& q, const char* look);

    std::unique_ptr<SumfireRound> round_;
    qint64 questionStart_ = 0;
    bool answering_ = false;
    int chosen_ = -1; // the rocket fired, -1 when the time ran out
    int frame_ = 0;
};

} // namespace sumfire
