#pragma once

#include "TrailRound.h"
#include "outside/kit/OutsideWindow.h"

#include <QTimer>
#include <array>
#include <memory>

class QLabel;

namespace mousetrail {

// The Mouse Trail window. The mouse must reach the cheese stepping only on the multiples of the
// round's table in order; the child moves it with the arrow keys, or clicks (or presses Space on) the
// tile next to it. A wrong tile is a trap that sends the mouse back.
class MousetrailWindow : public outside::OutsideWindow {
    Q_OBJECT
public:
    static constexpr int ClockInterval = 100; // ms between looks at the clock
    static constexpr int TrapShowMs = 800;    // a sprung trap shows this long
    static constexpr int CheeseShowMs = 1500; // the mouse at the cheese shows this long

    explicit MousetrailWindow(const outside::GameArgs& args, QWidget* parent = nullptr);
    ~MousetrailWindow() override;

    const TrailRound* round() const { return round_.get(); }

    // Handlers.
    void tileClick(QPoint tile);
    void clocktimerTimer();
    void traptimerTimer();
    void nexttimerTimer();

    QLabel* tasklabel = nullptr;
    QLabel* pointslabel = nullptr;
    QLabel* feedbacklabel = nullptr;
    std::array<mm::PictureButton*, kColumns * kRows> tiles{}; // tile1..tile35, by row
    QLabel* mouse = nullptr;

    QTimer clocktimer;
    QTimer traptimer;
    QTimer nexttimer;

protected:
    void startRound(int difficulty) override;
    void stopRound() override;
    QString gameName() const override;
    void retranslateGame() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    mm::PictureButton* tileAt(QPoint tile) const { return tiles[size_t(tile.y() * kColumns + tile.x())]; }
    void showTiles();
    void placeMouse();
    void stepped(TrailRound::Step step, QPoint tile);
    void nextStep();
    void atCheese();
    // An arrow key steps the mouse while a round is played; returns whether the key was one.
    bool stepKey(int key);

    std::unique_ptr<TrailRound> round_;
    qint64 stepStart_ = 0;
    bool playing_ = false;
    QPoint trap_{-1, -1};
};

} // namespace mousetrail
