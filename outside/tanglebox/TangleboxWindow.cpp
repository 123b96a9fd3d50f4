/*
 * Runs the Tangle-Box game screen on top of OutsideWindow. It lays five question cards and five
 * answer cards over the box and turns clicks, key focus and mouse drags into calls of
 * TangleRound::tie. After each tie it repaints the cards and rebuilds the strings from the round's
 * state, adding the string being dragged and one shrinking back after a wrong tie. clocktimer
 * counts the box's points down and ends the box at its limit, snaptimer animates the wrong string,
 * and nexttimer holds a finished box on screen before the next box opens or the round finishes.
 * playing_ is false between boxes, so input and clock ticks are ignored then.
 */
#include "TangleboxWindow.h"

#include "TangleArt.h"
#include "common/PictureButton.h"
#include "outside/kit/GameArt.h"

#include <QLabel>
#include <QMouseEvent>

namespace tanglebox {

namespace {

// The first card's top is at y 130 and rows are 88 px apart, so the 64 px cards leave 24 px gaps
// and row 4 starts at 482.
constexpr int kTop = 130, kRow = 88;
constexpr int kQuestionX = 90, kAnswerX = 520;

QString questionText(const outside::Pair& p) {
    return QStringLiteral("%1 × %2").arg(p.table).arg(p.multiplier);
}

} // namespace

TangleboxWindow::TangleboxWindow(const outside::GameArgs& args, QWidget* parent)
    : OutsideWindow(args, "tanglebox", parent) {
    setBackground(boxPicture());
    using outside::label;
    numberlabel->setStyleSheet(QStringLiteral("color: #1d3b5a"));
    pointslabel = label(playpanel, "pointslabel", 24, "#a03a00", QRect(300, 16, 200, 36));
    scorelabel->setStyleSheet(QStringLiteral("color: #1d3b5a"));
    feedbacklabel = label(playpanel, "feedbacklabel", 26, "#ffffff", QRect(40, 54, 720, 40));
    feedbacklabel->setStyleSheet(
        QStringLiteral("color: #ffffff; background: rgba(30, 60, 90, 120); border-radius: 10px"));
    // Created after the cards and covering the whole 800 × 600 panel, the view paints above them;
    // being transparent to the mouse, it still lets the cards take clicks.
    strings = new StringsView(playpanel);
    strings->setObjectName(QStringLiteral("strings"));
    strings->setGeometry(0, 0, 800, 600);
    for (int i = 0; i < kPairsPerBox; ++i) {
        const QByteArray q = "question" + QByteArray::number(i + 1);
        questions[size_t(i)] = outside::button(playpanel, q.constData(), QPoint(kQuestionX, kTop + i * kRow));
        // Only question cards are watched, as a drag always starts on one and Qt sends the moves
        // and release to the pressed widget.
        questions[size_t(i)]->installEventFilter(this);
        connect(questions[size_t(i)], &QAbstractButton::clicked, this, [this, i] { questionClick(i); });
    }
    for (int i = 0; i < kPairsPerBox; ++i) {
        const QByteArray a = "answer" + QByteArray::number(i + 1);
        answers[size_t(i)] = outside::button(playpanel, a.constData(), QPoint(kAnswerX, kTop + i * kRow));
        connect(answers[size_t(i)], &QAbstractButton::clicked, this, [this, i] { answerClick(i); });
    }

    setUpTimer(clocktimer, "clocktimer", ClockInterval, &TangleboxWindow::clocktimerTimer);
    setUpTimer(snaptimer, "snaptimer", SnapInterval, &TangleboxWindow::snaptimerTimer);
    setUpTimer(nexttimer, "nexttimer", ShowBoxMs, &TangleboxWindow::nexttimerTimer, true);
    ready();
}

TangleboxWindow::~TangleboxWindow() = default;

QString TangleboxWindow::gameName() const {
    return tr("Tangle-Box");
}

void TangleboxWindow::retranslateGame() {
    // With no box in play there are no box texts to set; openBox calls this again once playing_ is
    // true.
    if (!round_ || !playing_) return;
    numberlabel->setText(tr("Box %1 of %2").arg(round_->boxNumber() + 1).arg(kBoxes));
    feedbacklabel->setText(tr("Tie each question to its answer!"));
    speak({numberlabel, feedbacklabel});
}

void TangleboxWindow::startRound(int difficulty) {
    round_ = std::make_unique<TangleRound>(difficulty, random());
    openBox();
}

void TangleboxWindow::stopRound() {
    clocktimer.stop();
    snaptimer.stop();
    nexttimer.stop();
    playing_ = false;
    dragging_ = false;
}

QPointF TangleboxWindow::questionPeg(int q) const {
    // The question peg is 12 px right of its card: for q = 2 it is at (292, 338).
    return QPointF(kQuestionX + kCardSize.width() + 12, kTop + q * kRow + kCardSize.height() / 2.0);
}

QPointF TangleboxWindow::answerPeg(int a) const {
    // The answer peg is 12 px left of its card: for a = 0 it is at (508, 162).
    return QPointF(kAnswerX - 12, kTop + a * kRow + kCardSize.height() / 2.0);
}

void TangleboxWindow::openBox() {
    chosen_ = -1;
    snapQuestion_ = -1;
    playing_ = true;
    retranslateGame();
    scorelabel->setText(scoreText(round_->score()));
    pointslabel->setText(QStringLiteral("+%1").arg(round_->level().topPoints));
    speak({scorelabel});
    showCards();
    drawStrings();
    // The box's clock starts here; tie and the countdown both measure from boxStart_.
    boxStart_ = now();
    questions[0]->setFocus();
    clocktimer.start();
}

void TangleboxWindow::showCards() {
    const Box& box = round_->box();
    // Tied cards use the Tied picture for all three states, so they no longer light up or look
    // pressed.
    auto look = [](mm::PictureButton* b, const QString& text, CardLook base) {
        const bool tied = base == CardLook::Tied;
        b->setPictures(cardPicture(text, base), cardPicture(text, tied ? base : CardLook::Hover),
                       cardPicture(text, tied ? base : CardLook::Down));
        b->setText(text);
        b->resize(kCardSize);
    };
    for (int i = 0; i < kPairsPerBox; ++i) {
        const bool tied = round_->tiedTo(i) >= 0;
        look(questions[size_t(i)], questionText(box.questions[size_t(i)]),
             tied           ? CardLook::Tied
             : i == chosen_ ? CardLook::Chosen
                            : CardLook::Normal);
        // An answer counts as taken when any question is tied to its slot.
        bool taken = false;
        for (int q = 0; q < kPairsPerBox; ++q)
            taken = taken || round_->tiedTo(q) == i;
        look(answers[size_t(i)], QString::number(box.answers[size_t(i)]),
             taken ? CardLook::Tied : CardLook::Normal);
    }
}

void TangleboxWindow::drawStrings() {
    std::vector<StringsView::String> lines;
    for (int q = 0; q < kPairsPerBox; ++q)
        if (const int a = round_->tiedTo(q); a >= 0)
            lines.push_back({{questionPeg(q), answerPeg(a)}, stringColour(q)});
    // The dragged string runs from the chosen question's peg to the pointer.
    if (dragging_ && chosen_ >= 0)
        lines.push_back({{questionPeg(chosen_), QPointF(dragEnd_)}, stringColour(chosen_)});
    if (snapQuestion_ >= 0) {
        // The wrong string shrinks back to its question's peg.
        const QPointF from = questionPeg(snapQuestion_);
        // left falls from 1 to 0 over SnapFrames: at frame 2 of 8 the grey string still reaches
        // three quarters of the way to the wrong answer's peg.
        const double left = 1.0 - double(snapFrame_) / SnapFrames;
        lines.push_back({{from, from + (answerPeg(snapAnswer_) - from) * left}, QColor(200, 200, 200)});
    }
    strings->setStrings(std::move(lines));
}

void TangleboxWindow::questionClick(int question) {
    // Tied questions, and clicks while no box is in play, are ignored.
    if (!playing_ || round_->tiedTo(question) >= 0) return;
    chosen_ = question;
    showCards();
    // The hands go on to the answers.
    for (int a = 0; a < kPairsPerBox; ++a) {
        bool taken = false;
        for (int q = 0; q < kPairsPerBox; ++q)
            taken = taken || round_->tiedTo(q) == a;
        // Focus moves to the first free answer, so a keyboard player can go on with Space there.
        if (!taken) {
            answers[size_t(a)]->setFocus();
            break;
        }
    }
}

void TangleboxWindow::answerClick(int answer) {
    // An answer alone does nothing until a question is chosen.
    if (!playing_ || chosen_ < 0) return;
    tryTie(chosen_, answer);
}

void TangleboxWindow::tryTie(int question, int answer) {
    // The round judges the tie by the time since the box opened; for any tie it returns Ignored,
    // the screen is left untouched.
    const TangleRound::Tie tie = round_->tie(question, answer, now() - boxStart_);
    if (tie == TangleRound::Tie::Ignored) return;
    const outside::Pair& p = round_->box().questions[size_t(question)];
    if (tie == TangleRound::Tie::Wrong) {
        feedbacklabel->setText(wrongText(
            QStringLiteral("%1 ≠ %2").arg(questionText(p)).arg(round_->box().answers[size_t(answer)])));
        playSound(outside::Effect::Wrong);
        // chosen_ stays set after a wrong tie, so the same question can be tried on another
        // answer; a new wrong tie restarts the snap at frame 0.
        snapQuestion_ = question;
        snapAnswer_ = answer;
        snapFrame_ = 0;
        snaptimer.start();
    } else {
        feedbacklabel->setText(rightText());
        playSound(outside::Effect::Right);
        // A right tie drops the choice, so the next tie needs a new question.
        chosen_ = -1;
    }
    speak({feedbacklabel});
    scorelabel->setText(scoreText(round_->score()));
    scorelabel->setAccessibleName(scorelabel->text());
    showCards();
    drawStrings();
    // The last tie of a box ends it at once, before any focus moves.
    if (round_->boxDone()) {
        boxOver();
        return;
    }
    // After a right tie, focus goes to the first open question.
    if (tie == TangleRound::Tie::Right)
        for (int q = 0; q < kPairsPerBox; ++q)
            if (round_->tiedTo(q) < 0) {
                questions[size_t(q)]->setFocus();
                break;
            }
}

void TangleboxWindow::boxOver() {
    // With playing_ false, input and clock ticks stop while the finished box shows for ShowBoxMs.
    playing_ = false;
    clocktimer.stop();
    chosen_ = -1;
    showCards();
    drawStrings();
    nexttimer.start();
}

void TangleboxWindow::clocktimerTimer() {
    if (!playing_) return;
    const qint64 elapsed = now() - boxStart_;
    pointslabel->setText(QStringLiteral("+%1").arg(
        outside::countdownPoints(round_->level().topPoints, round_->boxLimitMs(), elapsed)));
    // The points keep falling until the limit; only then are the open questions given their
    // answers and the box closed.
    if (elapsed < round_->boxLimitMs()) return;
    round_->timeOut();
    feedbacklabel->setText(timeUpText(tr("Here are the answers.")));
    speak({feedbacklabel});
    playSound(outside::Effect::Wrong);
    boxOver();
}

void TangleboxWindow::snaptimerTimer() {
    // On the last frame snapQuestion_ is cleared before the redraw, so the grey string disappears.
    if (++snapFrame_ >= SnapFrames) {
        snaptimer.stop();
        snapQuestion_ = -1;
    }
    drawStrings();
}

void TangleboxWindow::nexttimerTimer() {
    nexttimer.stop();
    // Every question is tied by now, after a full box or timeOut, so nextBox moves on to the next
    // box or finishes the round.
    round_->nextBox();
    if (round_->finished())
        finishRound(round_->result());
    else
        openBox();
}

bool TangleboxWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(questions.begin(), questions.end(), watched);
    // Other widgets, and all events while no box is in play, go straight to the base filter.
    if (it == questions.end() || !playing_) return OutsideWindow::eventFilter(watched, event);
    const int q = int(it - questions.begin());
    // Only the mouse cases below read the event as a mouse event.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (round_->tiedTo(q) < 0 && mouse()->button() == Qt::LeftButton) {
            chosen_ = q;
            dragging_ = true;
            // The point is mapped from card to playpanel coordinates, which the answer cards'
            // geometry uses.
            dragEnd_ = questions[size_t(q)]->mapTo(playpanel, mouse()->position().toPoint());
            showCards();
        }
        break;
    case QEvent::MouseMove:
        if (dragging_) {
            dragEnd_ = questions[size_t(q)]->mapTo(playpanel, mouse()->position().toPoint());
            drawStrings();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragging_) {
            dragging_ = false;
            for (int a = 0; a < kPairsPerBox; ++a)
                if (answers[size_t(a)]->geometry().contains(dragEnd_)) tryTie(q, a);
            drawStrings();
        }
        break;
    default:
        break;
    }
    // The event is never consumed here, so the card still gets its press and release and can emit
    // clicked.
    return OutsideWindow::eventFilter(watched, event);
}

} // namespace tanglebox
