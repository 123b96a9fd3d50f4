/*
 * Runs the Mouse Trail game on a grid of picture-button tiles: TrailRound holds the rules and
 * score, and this window shows the round and feeds it the child's steps. A step from a click or an
 * arrow key goes to the round with the time since the step began, and stepped() shows the outcome.
 * A sprung trap stays on show until traptimer clears it. The clock timer counts points down and
 * times a step out, and at the cheese nexttimer waits before the round is handed to finishRound.
 * playing_ gates every input and clock tick.
 */
#include "MousetrailWindow.h"

#include "TrailArt.h"
#include "common/PictureButton.h"
#include "outside/kit/GameArt.h"

#include <QKeyEvent>
#include <QLabel>

namespace mousetrail {

namespace {

// Centres the grid across the 800-pixel-wide window and starts it 124 pixels down, below the score
// and task labels.
constexpr QPoint kOrigin{(800 - kColumns * kTileSize.width()) / 2, 124};

QRect tileRect(QPoint tile) {
    return QRect(kOrigin + QPoint(tile.x() * kTileSize.width(), tile.y() * kTileSize.height()), kTileSize);
}

} // namespace

MousetrailWindow::MousetrailWindow(const outside::GameArgs& args, QWidget* parent)
    : OutsideWindow(args, "mousetrail", parent) {
    setBackground(gardenPicture());
    using outside::label;
    numberlabel->setStyleSheet(QStringLiteral("color: #1e4a1e"));
    pointslabel = label(playpanel, "pointslabel", 24, "#8a3a00", QRect(300, 12, 200, 32));
    scorelabel->setStyleSheet(QStringLiteral("color: #1e4a1e"));
    tasklabel = label(playpanel, "tasklabel", 21, "#ffffff", QRect(40, 46, 720, 34));
    tasklabel->setStyleSheet(
        QStringLiteral("color: #ffffff; background: rgba(40, 90, 40, 150); border-radius: 10px"));
    feedbacklabel = label(playpanel, "feedbacklabel", 22, "#5a1e00", QRect(40, 84, 720, 34));
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const QPoint tile(x, y);
            // Tiles are numbered from 1 row by row, matching their index in tiles.
            const QByteArray name = "tile" + QByteArray::number(y * kColumns + x + 1);
            auto* b = outside::button(playpanel, name.constData(), tileRect(tile).topLeft());
            tiles[size_t(y * kColumns + x)] = b;
            // Without this filter an arrow key on a focused tile would move the focus instead of
            // the mouse.
            b->installEventFilter(this); // the arrows move the mouse, not the focus
            connect(b, &QAbstractButton::clicked, this, [this, tile] { tileClick(tile); });
        }
    mouse = new QLabel(playpanel);
    mouse->setObjectName(QStringLiteral("mouse"));
    mouse->setPixmap(mousePicture());
    mouse->resize(70, 60);
    mouse->setAttribute(Qt::WA_TransparentForMouseEvents);

    setUpTimer(clocktimer, "clocktimer", ClockInterval, &MousetrailWindow::clocktimerTimer);
    setUpTimer(traptimer, "traptimer", TrapShowMs, &MousetrailWindow::traptimerTimer, true);
    setUpTimer(nexttimer, "nexttimer", CheeseShowMs, &MousetrailWindow::nexttimerTimer, true);
    ready();
}

MousetrailWindow::~MousetrailWindow() = default;

QString MousetrailWindow::gameName() const {
    return tr("Mouse Trail");
}

void MousetrailWindow::retranslateGame() {
    if (!round_) return;
    const int t = round_->grid().table;
    tasklabel->setText(
        tr("Multiples of %1: step on %2, %3, %4 … to the cheese").arg(t).arg(t).arg(2 * t).arg(3 * t));
    // After the last step the number stays at kRoundQuestions instead of running past it.
    numberlabel->setText(
        questionNumber(std::min(round_->steps() + 1, outside::kRoundQuestions), outside::kRoundQuestions));
    speak({tasklabel, numberlabel});
}

void MousetrailWindow::startRound(int difficulty) {
    round_ = std::make_unique<TrailRound>(difficulty, random());
    // Clears any trap from the last round before the tiles are drawn.
    trap_ = QPoint(-1, -1);
    feedbacklabel->clear();
    playing_ = true;
    showTiles();
    nextStep();
}

void MousetrailWindow::stopRound() {
    clocktimer.stop();
    traptimer.stop();
    nexttimer.stop();
    playing_ = false;
}

void MousetrailWindow::showTiles() {
    const Grid& g = round_->grid();
    // The first steps() tiles of the trail are the ones already walked.
    const auto walked = g.trail.begin() + round_->steps();
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const QPoint tile(x, y);
            mm::PictureButton* b = tileAt(tile);
            const int n = g.numberAt(tile);
            const QString text = n == 0 ? QString() : QString::number(n);
            // The first matching look wins: start, cheese, walked, trap, then normal; only normal
            // tiles get hover and pressed pictures.
            if (tile == g.start)
                b->setPictures(tilePicture(text, TileLook::Start));
            else if (tile == g.cheese)
                b->setPictures(tilePicture(text, TileLook::Cheese));
            else if (std::find(g.trail.begin(), walked, tile) != walked)
                b->setPictures(tilePicture(text, TileLook::Walked));
            else if (tile == trap_)
                b->setPictures(tilePicture(text, TileLook::Trap));
            else
                b->setPictures(tilePicture(text, TileLook::Normal), tilePicture(text, TileLook::Hover),
                               tilePicture(text, TileLook::Down));
            // The hole and the cheese are named in words, while other tiles carry their number.
            b->setText(tile == g.start ? tr("Mouse hole") : tile == g.cheese ? tr("Cheese") : text);
            b->resize(kTileSize);
        }
}

void MousetrailWindow::placeMouse() {
    const QRect r = tileRect(round_->mouse());
    // Half of the mouse picture's 70 × 60 size, so the mouse sits centred on its tile.
    mouse->move(r.center() - QPoint(35, 30));
    // Raises the mouse so it stays drawn above the tiles.
    mouse->raise();
}

void MousetrailWindow::nextStep() {
    retranslateGame();
    scorelabel->setText(scoreText(round_->score()));
    // A new step always shows the full points, counted at 0 ms.
    pointslabel->setText(QStringLiteral("+%1").arg(round_->level().pointsAt(0)));
    speak({scorelabel});
    placeMouse();
    // Focus on the mouse's tile lets Space or Enter press it.
    tileAt(round_->mouse())->setFocus();
    // Restarts the step clock that points and time-outs are measured against.
    stepStart_ = now();
    clocktimer.start();
}

void MousetrailWindow::tileClick(QPoint tile) {
    if (!playing_) return;
    // The step is timed from stepStart_, so a trap does not restart the clock for the multiple
    // still to find.
    stepped(round_->step(tile, now() - stepStart_), tile);
}

void MousetrailWindow::stepped(TrailRound::Step step, QPoint tile) {
    const int t = round_->grid().table;
    if (step == TrailRound::Step::Trap) {
        // The hint names the multiple still expected: with table 4 and two steps walked it reads 4
        // × 3 = 12.
        const int k = round_->steps() + 1;
        feedbacklabel->setText(wrongText(tr("The next one is %1 × %2 = %3.").arg(t).arg(k).arg(t * k)));
        playSound(outside::Effect::Wrong);
        trap_ = tile;
        traptimer.start();
        showTiles();
    } else if (step == TrailRound::Step::Right) {
        const outside::AnswerRow& row = round_->tally().rows().back();
        // A Right step can still log a row that is not correct, so the praise and the sound follow
        // the row.
        feedbacklabel->setText(row.correct ? rightText() : QString());
        playSound(row.correct ? outside::Effect::Step : outside::Effect::Wrong);
        trap_ = QPoint(-1, -1);
        showTiles();
    } else {
        // Any other step kind leaves the screen untouched.
        return;
    }
    speak({feedbacklabel});
    // Only a Right step moves on; after a trap the same step stays open.
    if (round_->finished())
        atCheese();
    else if (step == TrailRound::Step::Right)
        nextStep();
}

void MousetrailWindow::atCheese() {
    clocktimer.stop();
    // Input stops at once, while the result waits CheeseShowMs so the mouse is seen at the cheese.
    playing_ = false;
    placeMouse();
    feedbacklabel->setText(tr("Yum! The mouse found the cheese."));
    speak({feedbacklabel});
    nexttimer.start();
}

void MousetrailWindow::clocktimerTimer() {
    if (!playing_) return;
    const qint64 elapsed = now() - stepStart_;
    pointslabel->setText(QStringLiteral("+%1").arg(round_->level().pointsAt(elapsed)));
    // Until the level's limit only the points shown count down.
    if (elapsed < round_->level().limitMs()) return;
    // These are read before timeOut, which may change steps(), so the answer shown is the multiple
    // that was missed.
    const int t = round_->grid().table, k = round_->steps() + 1;
    round_->timeOut();
    feedbacklabel->setText(timeUpText(QStringLiteral("%1 × %2 = %3").arg(t).arg(k).arg(t * k)));
    playSound(outside::Effect::Wrong);
    speak({feedbacklabel});
    trap_ = QPoint(-1, -1);
    showTiles();
    if (round_->finished())
        atCheese();
    else
        nextStep();
}

void MousetrailWindow::traptimerTimer() {
    // Stops the timer itself, so the trap shows only once.
    traptimer.stop();
    trap_ = QPoint(-1, -1);
    // The round may be gone by the time the timer fires, so tiles are redrawn only when one
    // exists.
    if (round_) showTiles();
}

void MousetrailWindow::nexttimerTimer() {
    // Stops the timer itself, so finishRound runs only once for the round.
    nexttimer.stop();
    finishRound(round_->result());
}

bool MousetrailWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && playing_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // An arrow key is taken from the tile here only while a round is played; otherwise it goes
        // on to the base class.
        if (stepKey(key->key())) return true;
    }
    return OutsideWindow::eventFilter(watched, event);
}

void MousetrailWindow::keyPressEvent(QKeyEvent* event) {
    // Arrow keys pressed on the window itself, not on a tile, step the mouse too.
    if (!stepKey(event->key())) OutsideWindow::keyPressEvent(event);
}

bool MousetrailWindow::stepKey(int key) {
    QPoint move;
    switch (key) {
    case Qt::Key_Left:
        move = {-1, 0};
        break;
    case Qt::Key_Right:
        move = {1, 0};
        break;
    case Qt::Key_Up:
        move = {0, -1};
        break;
    case Qt::Key_Down:
        move = {0, 1};
        break;
    default:
        break;
    }
    // Keys other than the four arrows leave move at (0, 0) and are not handled.
    if (!playing_ || move.isNull()) return false;
    tileClick(round_->mouse() + move);
    // Focus follows the mouse, unless the step ended the round.
    if (playing_) tileAt(round_->mouse())->setFocus();
    return true;
}

} // namespace mousetrail
