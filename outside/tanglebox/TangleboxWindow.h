#pragma once

#include "TangleRound.h"
#include "outside/kit/OutsideWindow.h"

#include <QPoint>
#include <QTimer>
#include <array>
#include <memory>

class QLabel;

namespace tanglebox {

class StringsView;

// The Tangle-Box window. Five questions on the left of the box, their answers shuffled on the right;
// the child ties each question to its answer with a string: drag from a question to an answer, or
// choose a question and then an answer (click, or Space on the focused card). A wrong pair snaps back.
// Two boxes make a round.
class TangleboxWindow : public outside::OutsideWindow {
    Q_OBJECT
public:
    static constexpr int ClockInterval = 100; // ms between looks at the clock
    static constexpr int SnapInterval = 40;   // ms between frames of a string snapping back
    static constexpr int SnapFrames = 8;
    static constexpr int ShowBoxMs = 1500; // a finished box shows this long before the next

    explicit TangleboxWindow(const outside::GameArgs& args, QWidget* parent = nullptr);
    ~TangleboxWindow() override;

    const TangleRound* round() const { return round_.get(); }
    int chosenQuestion() const { return chosen_; }

    // Handlers.
    void questionClick(int question);
    void answerClick(int answer);
    void clocktimerTimer();
    void snaptimerTimer();
    void nexttimerTimer();

    QLabel* pointslabel = nullptr;
    QLabel* feedbacklabel = nullptr;
    std::array<mm::PictureButton*, kPairsPerBox> questions{}; // question1..question5
    std::array<mm::PictureButton*, kPairsPerBox> answers{};   // answer1..answer5
    StringsView* strings = nullptr;

    QTimer clocktimer;
    QTimer snaptimer;
    QTimer nexttimer;

protected:
    void startRound(int difficulty) override;
    void stopRound() override;
    QString gameName() const override;
    void retranslateGame() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openBox();
    void tryTie(int question, int answer);
    void boxOver();
    void showCards();
    void drawStrings();
    QPointF questionPeg(int q) const;
    QPointF answerPeg(int a) const;

    std::unique_ptr<TangleRound> round_;
    qint64 boxStart_ = 0;
    bool playing_ = false;
    int chosen_ = -1;
    bool dragging_ = false;
    QPoint dragEnd_;
    int snapQuestion_ = -1, snapAnswer_ = -1, snapFrame_ = 0;
};

} // namespace tanglebox
