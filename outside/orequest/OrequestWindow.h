#pragma once

#include "OrequestRound.h"
#include "outside/kit/OutsideWindow.h"

#include <QTimer>
#include <memory>
#include <vector>

class QLabel;

namespace orequest {

class ShaftView;

// The Ore-Quest window. Beside the shaft a layer asks a division ("42 ÷ 6 = ?" or "? × 6 = 42"); the
// child picks the nugget with the answer (a click, Space or Return on the focused nugget, or its key
// 1..5 from the left) before the time is up, and the miner digs one layer deeper, down to the treasure.
class OrequestWindow : public outside::OutsideWindow {
    Q_OBJECT
public:
    static constexpr int ClockInterval = 100; // ms between looks at the clock
    static constexpr int DigInterval = 40;    // ms between frames of the digging
    static constexpr int DigFrames = 30;      // frames the answer shows while the miner digs

    explicit OrequestWindow(const outside::GameArgs& args, QWidget* parent = nullptr);
    ~OrequestWindow() override;

    const OrequestRound* round() const { return round_.get(); }

    // Handlers.
    void nuggetClick(int nugget);
    void clocktimerTimer();
    void digtimerTimer();

    QLabel* questionlabel = nullptr;
    QLabel* pointslabel = nullptr;
    QLabel* feedbacklabel = nullptr;
    std::vector<mm::PictureButton*> nuggets; // nugget1..nugget5, left to right
    std::vector<QLabel*> keys;               // key1..key5 beside them: the keys that pick them
    ShaftView* shaft = nullptr;
    QLabel* miner = nullptr;

    QTimer clocktimer;
    QTimer digtimer;

protected:
    void startRound(int difficulty) override;
    void stopRound() override;
    QString gameName() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askQuestion();
    void answered(const OrequestRound::Answer& answer, int nugget);
    void placeMiner(double depth);

    std::unique_ptr<OrequestRound> round_;
    qint64 questionStart_ = 0;
    bool answering_ = false;
    int frame_ = 0;
};

} // namespace orequest
