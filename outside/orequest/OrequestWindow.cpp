/*
 * Runs the Ore-Quest window on top of OutsideWindow. startRound creates an OrequestRound, and
 * askQuestion lays out the current layer. A nugget click, a digit key or the clock timer passes a
 * pick or timeout to the round, and answered shows the result. The dig timer then animates the
 * miner down one layer before the next question or the end of the round. answering_ gates all
 * input, so only one answer per layer reaches the round.
 */
#include "OrequestWindow.h"

#include "OrequestArt.h"
#include "common/PictureButton.h"
#include "outside/kit/GameArt.h"

#include <QKeyEvent>
#include <QLabel>

namespace orequest {

namespace {

constexpr int kMaxNuggets = 5;
// The same band height that ShaftView draws, the shaft split into eleven bands.
constexpr double kLayerHeight = double(kShaft.height()) / 11;

// The question as the layer asks it, with the answer or "?".
QString questionText(const Layer& layer, const QString& answer) {
    const outside::Pair& p = layer.pair;
    return layer.form == Form::Division
               ? QStringLiteral("%1 ÷ %2 = %3").arg(p.product()).arg(p.table).arg(answer)
               : QStringLiteral("%1 × %2 = %3").arg(answer).arg(p.table).arg(p.product());
}

} // namespace

OrequestWindow::OrequestWindow(const outside::GameArgs& args, QWidget* parent)
    : OutsideWindow(args, "orequest", parent) {
    setBackground(minePicture());
    using outside::label;
    shaft = new ShaftView(playpanel);
    shaft->setObjectName(QStringLiteral("shaft"));
    shaft->setGeometry(kShaft);
    miner = new QLabel(playpanel);
    miner->setObjectName(QStringLiteral("miner"));
    miner->setPixmap(minerPicture());
    miner->resize(80, 90);
    miner->setAttribute(Qt::WA_TransparentForMouseEvents);
    questionlabel = label(playpanel, "questionlabel", 72, "#fff6d0", QRect(260, 130, 530, 100));
    pointslabel = label(playpanel, "pointslabel", 24, "#fff27a", QRect(260, 230, 530, 34));
    feedbacklabel = label(playpanel, "feedbacklabel", 30, "#ffffff", QRect(260, 270, 530, 56));
    feedbacklabel->setWordWrap(true);
    for (int i = 0; i < kMaxNuggets; ++i) {
        const QByteArray name = "nugget" + QByteArray::number(i + 1);
        nuggets.push_back(outside::button(playpanel, name.constData(), QPoint(0, 380)));
        // i is captured by value, so each button reports its own index.
        connect(nuggets.back(), &QAbstractButton::clicked, this, [this, i] { nuggetClick(i); });
        keys.push_back(outside::keySign(playpanel, i + 1, QPoint(0, 0)));
    }

    setUpTimer(clocktimer, "clocktimer", ClockInterval, &OrequestWindow::clocktimerTimer);
    setUpTimer(digtimer, "digtimer", DigInterval, &OrequestWindow::digtimerTimer);
    // Called last, once every widget and timer exists.
    ready();
}

OrequestWindow::~OrequestWindow() = default;

QString OrequestWindow::gameName() const {
    return tr("Ore-Quest");
}

void OrequestWindow::startRound(int difficulty) {
    round_ = std::make_unique<OrequestRound>(difficulty, random());
    // Clears the dug layers left over from the previous round.
    shaft->setDug({});
    askQuestion();
}

void OrequestWindow::stopRound() {
    clocktimer.stop();
    digtimer.stop();
    answering_ = false;
}

void OrequestWindow::placeMiner(double depth) {
    // Centres the 80 px miner over the shaft. At depth 0 the top is at 120 - 86 = 34, so the miner
    // stands on the shaft; each layer lowers him by one band height.
    miner->move(kShaft.left() + kShaft.width() / 2 - 40, int(kShaft.top() - 86 + depth * kLayerHeight));
}

void OrequestWindow::askQuestion() {
    const Layer& layer = round_->current();
    numberlabel->setText(questionNumber(round_->depth() + 1, outside::kRoundQuestions));
    scorelabel->setText(scoreText(round_->score()));
    questionlabel->setText(questionText(layer, QStringLiteral("?")));
    feedbacklabel->setText(tr("Pick the nugget with the answer!"));
    pointslabel->setText(QStringLiteral("+%1").arg(round_->level().pointsAt(0)));
    const int count = int(layer.nuggets.size());
    // Nuggets share 530 px evenly. With 3 nuggets the spacing is 176, so their left edges fall at
    // 283, 459 and 635.
    const int spacing = 530 / count;
    for (int i = 0; i < kMaxNuggets; ++i) {
        mm::PictureButton* n = nuggets[size_t(i)];
        n->setVisible(i < count);
        keys[size_t(i)]->setVisible(i < count);
        if (i >= count) continue;
        const int number = layer.nuggets[size_t(i)];
        n->setPictures(nuggetPicture(number, NuggetLook::Normal), nuggetPicture(number, NuggetLook::Hover),
                       nuggetPicture(number, NuggetLook::Down));
        n->setText(QString::number(number));
        n->resize(kNuggetSize);
        // Odd-indexed nuggets drop 60 px, so neighbouring nuggets are staggered.
        n->move(260 + spacing * i + (spacing - kNuggetSize.width()) / 2, 380 + (i % 2) * 60);
        keys[size_t(i)]->move(n->x() + kNuggetSize.width() / 2 - 16, n->y() + kNuggetSize.height() + 2);
    }
    placeMiner(round_->depth());
    speak({numberlabel, scorelabel, questionlabel, feedbacklabel});
    // The step's time is measured from here, as questionStart_ is read on each pick and clock
    // tick.
    questionStart_ = now();
    answering_ = true;
    nuggets[0]->setFocus();
    clocktimer.start();
}

void OrequestWindow::clocktimerTimer() {
    if (!answering_) return;
    const qint64 elapsed = now() - questionStart_;
    pointslabel->setText(QStringLiteral("+%1").arg(round_->level().pointsAt(elapsed)));
    // timeOut returns nullptr once the round is over, so a late tick does nothing.
    if (elapsed >= round_->level().limitMs())
        if (const OrequestRound::Answer* a = round_->timeOut()) answered(*a, -1);
}

void OrequestWindow::nuggetClick(int nugget) {
    if (!answering_) return;
    if (const OrequestRound::Answer* a = round_->pick(nugget, now() - questionStart_))
        answered(*a, a->chosen == 0 ? -1 : nugget);
}

void OrequestWindow::answered(const OrequestRound::Answer& answer, int nugget) {
    // Input stays closed until askQuestion of the next layer.
    answering_ = false;
    clocktimer.stop();
    const Layer& layer = answer.layer;
    const QString sum = questionText(layer, QString::number(layer.pair.multiplier));
    questionlabel->setText(sum);
    if (answer.correct) {
        feedbacklabel->setText(rightText());
        playSound(outside::Effect::Right);
    } else {
        feedbacklabel->setText(nugget < 0 ? timeUpText(sum) : wrongText(sum));
        playSound(outside::Effect::Wrong);
        // Only an actual wrong pick turns its nugget to rock; on a timeout no nugget changes.
        if (nugget >= 0) nuggets[size_t(nugget)]->setPictures(nuggetPicture(answer.chosen, NuggetLook::Rock));
    }
    const int right = layer.rightNugget();
    // The right nugget is always outlined, whether the pick was right or not.
    nuggets[size_t(right)]->setPictures(nuggetPicture(layer.pair.multiplier, NuggetLook::Right));
    pointslabel->setText(QStringLiteral("+%1").arg(answer.points));
    scorelabel->setText(scoreText(round_->score()));
    shaft->setDug(round_->gold());
    speak({scorelabel, questionlabel, feedbacklabel});
    frame_ = 0;
    digtimer.start();
}

void OrequestWindow::digtimerTimer() {
    ++frame_;
    // The miner digs down through the layer just answered.
    const int from = round_->depth() - 1;
    // The miner descends one band over the first half of DigFrames and waits for the rest.
    placeMiner(from + double(std::min(frame_, DigFrames / 2)) / (DigFrames / 2));
    // Step sounds play on frames 1, 7, 13 and so on.
    if (frame_ % 6 == 1) playSound(outside::Effect::Step);
    if (frame_ < DigFrames) return;
    digtimer.stop();
    if (round_->finished())
        finishRound(round_->result());
    else
        askQuestion();
}

void OrequestWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Digit keys 1 up to the number of nuggets pick the nugget with that index while answering;
    // all other keys go to OutsideWindow.
    if (answering_ && key >= Qt::Key_1 && key < Qt::Key_1 + int(round_->current().nuggets.size())) {
        nuggetClick(key - Qt::Key_1);
        return;
    }
    OutsideWindow::keyPressEvent(event);
}

} // namespace orequest
