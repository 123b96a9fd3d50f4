#pragma once

#include "SkyfloatRound.h"
#include "outside/kit/OutsideWindow.h"

#include <QTimer>
#include <memory>
#include <vector>

class QLabel;

namespace skyfloat {

// The Sky Float window. A banner shows a multiplication; balloons with numbers float up from the
// meadow, swaying in the wind; the child pops the one with the product (a click, Space or Return on
// the focused balloon, or its key 1..6 from the left) before it drifts off the top.
class SkyfloatWindow : public outside::OutsideWindow {
    Q_OBJECT
public:
    static constexpr int WindInterval = 40;   // ms between frames of the balloons' flight
    static constexpr int ShowAnswerMs = 1500; // the answer shows this long before the next question

    explicit SkyfloatWindow(const outside::GameArgs& args, QWidget* parent = nullptr);
    ~SkyfloatWindow() override;

    const SkyfloatRound* round() const { return round_.get(); }

    // Handlers.
    void balloonClick(int balloon);
    void windtimerTimer();
    void nexttimerTimer();

    QLabel* banner = nullptr;
    QLabel* feedbacklabel = nullptr;
    std::vector<mm::PictureButton*> balloons; // balloon1..balloon6, left to right
    std::vector<QLabel*> keys;                // key1..key6 under them: the keys that pop them
    QLabel* popstar = nullptr;

    QTimer windtimer;
    QTimer nexttimer;

protected:
    void startRound(int difficulty) override;
    void stopRound() override;
    QString gameName() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askQuestion();
    void placeBalloons(qint64 elapsedMs);
    void answered(const SkyfloatRound::Answer& answer, int balloon);

    std::unique_ptr<SkyfloatRound> round_;
    qint64 questionStart_ = 0;
    bool answering_ = false;
};

} // namespace skyfloat
