/*
 * Runs the sumfire window. The flow is: startRound, askQuestion starts the fuse timer, each fuse
 * tick updates the bar and the points. A rocket click or key 1..4 goes to choose, a burnt-out fuse
 * goes to timeOut, and both end in answered. answered stops the fuse and starts the flight timer,
 * whose frames animate the result before the next question or finishRound. The answering_ flag is
 * set only while the fuse runs, so input between questions is ignored.
 */
#include "SumfireWindow.h"

#include "FuseBar.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "outside/kit/GameArt.h"

#include <QKeyEvent>
#include <QLabel>

namespace sumfire {

using outside::button;
using outside::label;
using outside::withTextInRound;

namespace {

// All of the game's pictures are loaded from the "sumfire" picture folder.
const mm::PictureFolder picture(QStringLiteral("sumfire"));

} // namespace

SumfireWindow::SumfireWindow(const outside::GameArgs& args, QWidget* parent)
    : OutsideWindow(args, "sumfire", parent) {
    setBackground(picture(QStringLiteral("sky")).toImage());
    setTitlePicture(picture("title"));
    buildPlay();
    // The fuse timer ticks every 100 ms while a question is open. The flight timer ticks every 40
    // ms during the 30 frames after an answer.
    setUpTimer(fusetimer, "fusetimer", FuseInterval, &SumfireWindow::fusetimerTimer);
    setUpTimer(flighttimer, "flighttimer", FlightInterval, &SumfireWindow::flighttimerTimer);
    ready();
}

SumfireWindow::~SumfireWindow() = default;

QString SumfireWindow::gameName() const {
    return QStringLiteral("Sumfire");
}

void SumfireWindow::buildPlay() {
    questionlabel = label(playpanel, "questionlabel", 84, "#ffffff", QRect(0, 70, 800, 120));
    fuse = new FuseBar(playpanel);
    fuse->setObjectName(QStringLiteral("fuse"));
    fuse->setGeometry(150, 196, 500, 34);
    pointslabel = label(playpanel, "pointslabel", 24, "#fff27a", QRect(656, 194, 110, 38),
                        Qt::AlignLeft | Qt::AlignVCenter);
    feedbacklabel = label(playpanel, "feedbacklabel", 34, "#ffffff", QRect(0, 238, 800, 60));
    // Clicks pass through the feedback text to any rocket flying underneath it.
    feedbacklabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    burst = new QLabel(playpanel);
    burst->setObjectName(QStringLiteral("burst"));
    burst->setPixmap(picture("burst"));
    burst->resize(240, 240);
    burst->hide();
    smoke = new QLabel(playpanel);
    smoke->setObjectName(QStringLiteral("smoke"));
    smoke->setPixmap(picture("smoke"));
    smoke->resize(120, 90);
    smoke->hide();
    // Rockets sit 170 px apart, at x 88, 258, 428 and 598. Below each one, a label shows the digit
    // key that fires it.
    for (int i = 0; i < kChoices; ++i) {
        const QByteArray name = "rocket" + QByteArray::number(i + 1);
        rockets[size_t(i)] = button(playpanel, name.constData(), QPoint(88 + i * 170, 318));
        connect(rockets[size_t(i)], &QAbstractButton::clicked, this, [this, i] { rocketClick(i); });
        auto* key = label(playpanel, "", 20, "#c9d3ff", QRect(88 + i * 170, 530, 120, 30));
        key->setObjectName(QStringLiteral("key%1").arg(i + 1));
        key->setText(QString::number(i + 1));
    }
    // Stacking order on the panel: feedback on top, the burst and smoke at the bottom.
    feedbacklabel->raise(); // over a rocket flying past
    burst->lower();         // the fireworks go off behind the texts
    smoke->lower();
}

// ---- a round

void SumfireWindow::startRound(int difficulty) {
    round_ = std::make_unique<SumfireRound>(difficulty, random());
    askQuestion();
}

// Stops both timers and blocks input, so no tick or key can act on the round after it is stopped.
void SumfireWindow::stopRound() {
    fusetimer.stop();
    flighttimer.stop();
    answering_ = false;
}

// With no look given, the rocket gets its normal, hover and pressed pictures. A named look such as
// "rocket_right" is used for every state. The choice's number is painted into each picture and
// also set as the button text.
void SumfireWindow::setRocketLook(int i, const Question& q, const char* look) {
    const QString number = QString::number(q.choices[size_t(i)]);
    // The white of the rocket's round window, inside its ring.
    const QRect window(33, 65, 54, 54);
    auto drawn = [&](const QString& name) {
        return withTextInRound(picture(name), number, 30, QColor(40, 50, 90), window);
    };
    mm::PictureButton* r = rockets[size_t(i)];
    if (look)
        r->setPictures(drawn(QLatin1String(look)));
    else
        r->setPictures(drawn("rocket"), drawn("rocket_hover"), drawn("rocket_down"));
    r->setText(number);
    // Resizes the button to fit the new picture.
    r->resize(r->sizeHint());
}

void SumfireWindow::askQuestion() {
    const Question& q = round_->current();
    // number() is 0-based, so the label reads 1..10.
    numberlabel->setText(questionNumber(round_->number() + 1, SumfireRound::kQuestions));
    scorelabel->setText(scoreText(round_->score()));
    questionlabel->setText(QStringLiteral("%1 × %2 = ?").arg(q.first).arg(q.second));
    feedbacklabel->setText(tr("Fire the rocket with the answer!"));
    for (int i = 0; i < kChoices; ++i) {
        setRocketLook(i, q, nullptr);
        // Puts every rocket back in its row, since the last flight moved the fired rocket up.
        rockets[size_t(i)]->move(88 + i * 170, 318);
    }
    burst->hide();
    smoke->hide();
    fuse->setLeft(1.0);
    pointslabel->setText(QStringLiteral("+%1").arg(round_->pointsAt(0)));
    speak({numberlabel, scorelabel, questionlabel, feedbacklabel});
    questionStart_ = now();
    answering_ = true;
    // Focus on the first rocket lets Space or Return fire it.
    rockets[0]->setFocus();
    fusetimer.start();
}

void SumfireWindow::fusetimerTimer() {
    if (!answering_) return;
    const qint64 elapsed = now() - questionStart_;
    // After the limit this goes negative, and setLeft clamps it to 0.
    fuse->setLeft(1.0 - double(elapsed) / double(round_->limitMs()));
    pointslabel->setText(QStringLiteral("+%1").arg(round_->pointsAt(elapsed)));
    // The choice is -1 because no rocket was fired.
    if (elapsed >= round_->limitMs()) answered(round_->timeOut(), -1);
}

void SumfireWindow::rocketClick(int choice) {
    if (!answering_ || choice < 0 || choice >= kChoices) return;
    // The elapsed time is checked inside choose, so a click that arrives at or past the limit is
    // recorded as a time-out.
    answered(round_->choose(choice, now() - questionStart_), choice);
}

void SumfireWindow::answered(const SumfireRound::Answer& answer, int choice) {
    answering_ = false;
    fusetimer.stop();
    // A stored number of 0 means a time-out, including a click that came too late, so no rocket
    // counts as fired.
    chosen_ = answer.chosen == 0 ? -1 : choice;
    const Question& q = answer.question;
    const int right = q.rightChoice();
    const QString sum = QStringLiteral("%1 × %2 = %3").arg(q.first).arg(q.second).arg(q.product());
    if (answer.correct) {
        feedbacklabel->setText(rightText());
        playSound(outside::Effect::Right);
    } else {
        feedbacklabel->setText(chosen_ == -1 ? timeUpText(sum) : wrongText(sum));
        playSound(outside::Effect::Wrong);
        if (chosen_ != -1) {
            setRocketLook(chosen_, q, "rocket_wrong");
            smoke->move(rockets[size_t(chosen_)]->x(), 240);
            smoke->show();
        }
    }
    // The right rocket is always shown, after a wrong answer or a time-out too.
    setRocketLook(right, q, "rocket_right");
    scorelabel->setText(scoreText(round_->score()));
    // Shows the points this answer actually earned, 0 unless it was right.
    pointslabel->setText(QStringLiteral("+%1").arg(answer.points));
    speak({scorelabel, feedbacklabel});
    frame_ = 0;
    flighttimer.start();
}

void SumfireWindow::flighttimerTimer() {
    ++frame_;
    // Only a right, fired rocket flies. It rises 26 px on each of frames 1..9 (234 px in all). On
    // frame 10 it is hidden and the burst is centred above where it stopped, at y 10.
    if (chosen_ != -1 && round_->answers().back().correct) {
        mm::PictureButton* r = rockets[size_t(chosen_)];
        if (frame_ < BurstFrame) r->move(r->x(), r->y() - 26);
        if (frame_ == BurstFrame) {
            r->hide();
            burst->move(r->x() + r->width() / 2 - burst->width() / 2, 10);
            burst->show();
        }
    }
    // At 40 ms a frame, the 30 frames hold the answer on screen for 1.2 s.
    if (frame_ < FlightFrames) return;
    flighttimer.stop();
    // Shows again the rocket hidden by the burst.
    for (mm::PictureButton* r : rockets)
        r->show();
    if (round_->finished())
        finishRound(round_->result());
    else
        askQuestion();
}

void SumfireWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Digits 1..4 fire a rocket only while a question is open. Every other key, and digits at
    // other times, go to the base window.
    if (answering_ && key >= Qt::Key_1 && key < Qt::Key_1 + kChoices) {
        rocketClick(key - Qt::Key_1);
        return;
    }
    OutsideWindow::keyPressEvent(event);
}

} // namespace sumfire
