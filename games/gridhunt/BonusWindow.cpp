/*
 * Plays a looping animation in a frameless, fixed-size dialog while a label counts a bonus up, one
 * step per 100 ms tick. Each step is also added to the game score through the callback the caller
 * supplies. Showing the window centres it over its owner and starts the count. Once the count
 * reaches the bonus, a one-shot timer stops the animation and accepts the dialog a second later.
 */
#include "BonusWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>

namespace gridhunt {

BonusWindow::BonusWindow(const QString& moviePath, int bonusPoints, int step,
                         std::function<void(int)> addPoints, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), moviePath_(moviePath), bonusPoints_(bonusPoints),
      step_(std::max(1, step)), addPoints_(std::move(addPoints)) {
    setObjectName(QStringLiteral("Tbonusform"));
    setFixedSize(597, 309);
    setStyleSheet(QStringLiteral("#Tbonusform { background: #3a2fa8; }"));

    bmovie_ = new QLabel(this);
    bmovie_->setObjectName(QStringLiteral("bmovie"));
    bmovie_->setGeometry(rect());
    bmovie_->setAccessibleName(tr("Bonus"));

    bonusscore_ = new QLabel(this);
    bonusscore_->setObjectName(QStringLiteral("bonusscore"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(48);
    font.setBold(true);
    bonusscore_->setFont(font);
    bonusscore_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    bonusscore_->setAlignment(Qt::AlignCenter);
    bonusscore_->setGeometry(198, 120, 201, 80);

    banimatetimer_ = new QTimer(this);
    banimatetimer_->setObjectName(QStringLiteral("banimatetimer"));
    banimatetimer_->setInterval(100);
    connect(banimatetimer_, &QTimer::timeout, this, &BonusWindow::banimatetimerTimer);
    closetimer_ = new QTimer(this);
    closetimer_->setObjectName(QStringLiteral("closetimer"));
    closetimer_->setInterval(1000);
    closetimer_->setSingleShot(true);
    connect(closetimer_, &QTimer::timeout, this, &BonusWindow::closetimerTimer);
}

BonusWindow::~BonusWindow() = default;

void BonusWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QWidget* owner = parentWidget())
        move(owner->mapToGlobal(QPoint((owner->width() - width()) / 2, (owner->height() - height()) / 2)));
    FormActivate();
}

void BonusWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void BonusWindow::FormActivate() {
    // Only the first show starts the count; a window shown again keeps counting instead of
    // restarting at 0.
    if (activated_) return;
    activated_ = true;
    movie_ = new QMovie(moviePath_, QByteArray(), this);
    if (movie_->isValid()) {
        movie_->setCacheMode(QMovie::CacheAll);
        // Round and round while the points are counted, whatever the file says about looping.
        connect(movie_, &QMovie::finished, movie_, &QMovie::start);
        bmovie_->setMovie(movie_);
        movie_->start();
    }
    counter_ = 0;
    banimatetimer_->start();
}

void BonusWindow::banimatetimerTimer() {
    // Each tick shows the value before adding to it. With 50 points in steps of 10 the label shows
    // 0, 10, 20, 30 and 40 while 10 is added each time; the sixth tick shows 50, stops and arms
    // the close timer. With 45 points the same five steps add 50. A bonus of 0 or less adds
    // nothing and closes after one second.
    if (counter_ < bonusPoints_) {
        bonusscore_->setText(QString::number(counter_));
        counter_ += step_;
        addPoints_(step_);
        return;
    }
    bonusscore_->setText(QString::number(counter_));
    banimatetimer_->stop();
    closetimer_->start();
}

void BonusWindow::closetimerTimer() {
    closetimer_->stop();
    if (movie_) movie_->stop();
    accept();
}

} // namespace gridhunt
