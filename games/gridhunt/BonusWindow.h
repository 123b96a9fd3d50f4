#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QMovie;
class QTimer;

namespace gridhunt {

// The bonus window (object name `Tbonusform`): the bonus animation plays in a loop while the bonus points are
// counted into the game score in equal steps, 100 ms apart; a second after the last step the window closes
// itself.
class BonusWindow : public QDialog {
    Q_OBJECT
public:
    // `addPoints` adds one step's points to the game score and shows it.
    BonusWindow(const QString& moviePath, int bonusPoints, int step, std::function<void(int)> addPoints,
                QWidget* parent);
    ~BonusWindow() override;

    // The first activation: the animation starts and the counting begins.
    void FormActivate();
    void banimatetimerTimer();
    void closetimerTimer();

    int counter() const { return counter_; }
    QLabel* scoreLabel() const { return bonusscore_; }
    QMovie* movie() const { return movie_; }
    QTimer* animateTimer() const { return banimatetimer_; }
    QTimer* closeTimer() const { return closetimer_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The bonus counts to its end: no key closes the window early.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString moviePath_;
    int bonusPoints_ = 0;
    int step_ = 0;
    std::function<void(int)> addPoints_;
    int counter_ = 0;
    bool activated_ = false;

    QLabel* bmovie_ = nullptr;     // the animation, filling the window
    QLabel* bonusscore_ = nullptr; // the points counted so far
    QMovie* movie_ = nullptr;
    QTimer* banimatetimer_ = nullptr; // 100 ms: one step of the count
    QTimer* closetimer_ = nullptr;    // 1000 ms after the last step: the window closes
};

} // namespace gridhunt
