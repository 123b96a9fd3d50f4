/*
 * Runs a Sky Float round on screen. startRound builds a SkyfloatRound, and askQuestion sets up to
 * six balloon buttons for the current question. windtimer then moves the balloons every 40 ms
 * until a click, a number key or the time limit ends the question. answered shows the result and
 * starts nexttimer, which asks the next question or finishes the round. answering_ blocks all
 * input between questions, so each question reaches the round once.
 */
#include "SkyfloatWindow.h"

#include "SkyfloatArt.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "outside/kit/GameArt.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace skyfloat {

namespace {

// Six is the largest balloonCount, so one button per possible balloon is built once and reused.
constexpr int kMaxBalloons = 6;
constexpr int kMeadowTop = 440; // a balloon's top while it waits on the meadow
// A full rise of 630 px moves a balloon's top from 440 to -190, so its bottom ends 20 px above the
// window.
constexpr int kRise = kMeadowTop + kBalloonSize.height() + 20;

QString sumText(const outside::Pair& pair) {
    return QStringLiteral("%1 × %2 = %3").arg(pair.table).arg(pair.multiplier).arg(pair.product());
}

} // namespace

SkyfloatWindow::SkyfloatWindow(const outside::GameArgs& args, QWidget* parent)
    : OutsideWindow(args, "skyfloat", parent) {
    setBackground(skyPicture());
    using outside::label;
    for (int i = 0; i < kMaxBalloons; ++i) {
        const QByteArray name = "balloon" + QByteArray::number(i + 1);
        // The buttons start on the meadow; placeBalloons sets their x for each frame.
        balloons.push_back(outside::button(playpanel, name.constData(), QPoint(0, kMeadowTop)));
        connect(balloons.back(), &QAbstractButton::clicked, this, [this, i] { balloonClick(i); });
        keys.push_back(outside::keySign(playpanel, i + 1, QPoint(0, 576)));
    }
    banner = new QLabel(playpanel);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setGeometry(120, 56, 560, 110);
    // The banner, the feedback line and the pop star let mouse clicks pass through to the balloons
    // under them.
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);
    feedbacklabel = label(playpanel, "feedbacklabel", 34, "#ffffff", QRect(0, 170, 800, 56));
    feedbacklabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    feedbacklabel->setStyleSheet(QStringLiteral("color: #ffffff; background: rgba(30, 60, 120, 90)"));
    popstar = new QLabel(playpanel);
    popstar->setObjectName(QStringLiteral("popstar"));
    popstar->setPixmap(popPicture());
    popstar->resize(140, 140);
    popstar->setAttribute(Qt::WA_TransparentForMouseEvents);
    popstar->hide();

    setUpTimer(windtimer, "windtimer", WindInterval, &SkyfloatWindow::windtimerTimer);
    setUpTimer(nexttimer, "nexttimer", ShowAnswerMs, &SkyfloatWindow::nexttimerTimer, true);
    ready();
}

SkyfloatWindow::~SkyfloatWindow() = default;

QString SkyfloatWindow::gameName() const {
    return tr("Sky Float");
}

void SkyfloatWindow::startRound(int difficulty) {
    round_ = std::make_unique<SkyfloatRound>(difficulty, random());
    askQuestion();
}

void SkyfloatWindow::stopRound() {
    windtimer.stop();
    nexttimer.stop();
    // With answering_ cleared, any later timer tick, click or key does nothing.
    answering_ = false;
}

void SkyfloatWindow::askQuestion() {
    const Question& q = round_->current();
    numberlabel->setText(questionNumber(round_->number() + 1, outside::kRoundQuestions));
    scorelabel->setText(scoreText(round_->score()));
    const QString question = QStringLiteral("%1 × %2").arg(q.pair.table).arg(q.pair.multiplier);
    banner->setPixmap(bannerPicture(question));
    banner->setAccessibleName(question + QStringLiteral(" = ?"));
    feedbacklabel->setText(tr("Pop the balloon with the answer!"));
    for (int i = 0; i < kMaxBalloons; ++i) {
        mm::PictureButton* b = balloons[size_t(i)];
        const bool used = i < int(q.balloons.size());
        b->setVisible(used);
        keys[size_t(i)]->setVisible(used);
        // Each key sign is centred under its balloon's lane. With five balloons the lanes are 160
        // px wide, so sign 3 goes to 400 - 16 = 384.
        keys[size_t(i)]->move(int(800.0 / q.balloons.size() * (i + 0.5)) - 16, 562);
        if (!used) continue;
        const int number = q.balloons[size_t(i)].number;
        // The colour follows the button's index, so a lane keeps its colour. The pictures are
        // rebuilt for every question, because the numbers change and a Right picture from the last
        // question must be replaced.
        b->setPictures(balloonPicture(i, number, BalloonLook::Normal),
                       balloonPicture(i, number, BalloonLook::Hover),
                       balloonPicture(i, number, BalloonLook::Down));
        b->setText(QString::number(number));
        b->resize(kBalloonSize);
    }
    popstar->hide();
    speak({numberlabel, scorelabel, feedbacklabel});
    // The start time is taken before the first placement, so placeBalloons(0) and the first wind
    // tick agree on the time.
    questionStart_ = now();
    answering_ = true;
    placeBalloons(0);
    // Focusing the first balloon lets Space or Return pop it straight away.
    balloons[0]->setFocus();
    windtimer.start();
}

void SkyfloatWindow::placeBalloons(qint64 elapsedMs) {
    const Question& q = round_->current();
    const int count = int(q.balloons.size());
    const double lane = 800.0 / count;
    for (int i = 0; i < count; ++i) {
        mm::PictureButton* b = balloons[size_t(i)];
        // Negative heights are clamped, so a balloon waiting for its start time stays on the
        // meadow.
        const double h = std::max(0.0, round_->heightAt(i, elapsedMs));
        // The sway follows a sine with a period of about 4.4 s. The index shifts its phase, so
        // neighbours do not sway in step.
        const double sway = q.balloons[size_t(i)].sway * std::sin(double(elapsedMs) / 700.0 + i);
        // With four balloons, balloon 1 at height 0.5 sits at x = 300 - 55 = 245 plus its sway,
        // and y = 440 - 315 = 125.
        b->move(int(lane * (i + 0.5) - kBalloonSize.width() / 2.0 + sway), int(kMeadowTop - h * kRise));
        // A balloon that has gone off the top is hidden. If it held focus, focus moves on first,
        // so keys do not act on a hidden button.
        if (!round_->inSky(i, elapsedMs) && b->isVisible()) {
            if (b->hasFocus()) focusNextChild();
            b->hide();
        }
    }
}

void SkyfloatWindow::windtimerTimer() {
    if (!answering_) return;
    const qint64 elapsed = now() - questionStart_;
    // The limit is checked before the balloons move. timeOut gives nullptr once the round is
    // finished, and then nothing is shown.
    if (elapsed >= round_->level().limitMs()) {
        if (const SkyfloatRound::Answer* a = round_->timeOut()) answered(*a, -1);
        return;
    }
    placeBalloons(elapsed);
}

void SkyfloatWindow::balloonClick(int balloon) {
    if (!answering_) return;
    // A pop that arrives after the limit comes back as a time-out with chosen 0. It is passed on
    // as -1, so no pop star is shown.
    if (const SkyfloatRound::Answer* a = round_->pop(balloon, now() - questionStart_))
        answered(*a, a->chosen == 0 ? -1 : balloon);
}

void SkyfloatWindow::answered(const SkyfloatRound::Answer& answer, int balloon) {
    answering_ = false;
    windtimer.stop();
    // record has already moved the round on, so the answered question is the one before number().
    const Question& q = round_->questions()[size_t(round_->number() - 1)];
    if (balloon >= 0) {
        mm::PictureButton* b = balloons[size_t(balloon)];
        // The star is centred on the balloon across, and 60 px below the balloon's top, over its
        // body.
        popstar->move(b->x() + b->width() / 2 - popstar->width() / 2, b->y() + 60 - popstar->height() / 2);
        popstar->show();
        popstar->raise();
        b->hide();
        playSound(outside::Effect::Pop);
    }
    if (answer.correct) {
        feedbacklabel->setText(rightText());
        playSound(outside::Effect::Right);
    } else {
        feedbacklabel->setText(balloon < 0 ? timeUpText(sumText(q.pair)) : wrongText(sumText(q.pair)));
        playSound(outside::Effect::Wrong);
        // Show where the right balloon is (back in view when it had drifted off).
        const int right = q.rightBalloon();
        mm::PictureButton* r = balloons[size_t(right)];
        r->setPictures(balloonPicture(right, q.pair.product(), BalloonLook::Right));
        // If the right balloon had risen above y 180 it is brought down to 240, below the banner
        // and the feedback line.
        if (r->y() < 180) r->move(r->x(), 240);
        r->show();
    }
    scorelabel->setText(scoreText(round_->score()));
    speak({scorelabel, feedbacklabel});
    nexttimer.start();
}

void SkyfloatWindow::nexttimerTimer() {
    nexttimer.stop();
    if (round_->finished())
        finishRound(round_->result());
    else
        askQuestion();
}

void SkyfloatWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Number keys act only for balloons this question uses and only while answering; every other
    // key goes to the base window.
    if (answering_ && key >= Qt::Key_1 && key < Qt::Key_1 + int(round_->current().balloons.size())) {
        balloonClick(key - Qt::Key_1);
        return;
    }
    OutsideWindow::keyPressEvent(event);
}

} // namespace skyfloat
