#include "TForm1.h"

#include "CalculatorPanel.h"
#include "common/BoardView.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "gameshell/HoverLooks.h"

#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

using namespace targetsum;

namespace {

QPixmap picture(const char* name) {
    return QPixmap(QStringLiteral(":/targetsum/%1.png").arg(QLatin1StringView(name)));
}

QTimer* makeTimer(QObject* parent, const char* name, int ms) {
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    return t;
}

mm::PictureButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new mm::PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A button's picture with its caption, its hint and its place. Clicks do not take the keyboard focus
// from the board: Space there blanks a cell and must never press a button.
void dress(mm::PictureButton* b, const char* blank, const QString& caption, const QString& hint, QPoint at) {
    mm::setButtonLooks(b, picture(blank), caption);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::TabFocus);
    b->move(at);
}

constexpr QPoint kGridAt(24, 100);

} // namespace

TForm1::TForm1(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), game_(mm::systemRandom()) {
    board()->board().setBackground(QImage(QStringLiteral(":/targetsum/background.png")));
    dragPicture()->setPixmap(mm::withCaption(picture("titlebar"), QString::fromUtf8(params.displayName), 30,
                                             Qt::white, {70, 0, 400, 56}));
    dragPicture()->setGeometry(0, 0, 800, 56);
    minButton()->move(714, 10);
    closeButton()->move(756, 10);
    logo()->move(632, 440);

    grid_ = new mm::BoardView(this, kBoardPictureSize);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setAccessibleName(tr("Number grid"));
    grid_->move(kGridAt);
    background_ = underlaid(QImage(QStringLiteral(":/targetsum/board.png")));
    grid_->setFocusPolicy(Qt::StrongFocus);
    connect(grid_, &mm::BoardView::boardMousePress, this, [this](QPoint pos, Qt::MouseButton button) {
        if (button == Qt::LeftButton) gridMouseDown(pos);
    });
    setPlayFocus(grid_);

    oplospanel_ = new QLabel(this);
    oplospanel_->setObjectName(QStringLiteral("oplospanel"));
    oplospanel_->setGeometry(24, 62, 413, 34);
    oplospanel_->setAlignment(Qt::AlignCenter);
    oplospanel_->setFont(mm::suiteFont(18, true));
    oplospanel_->setStyleSheet(QStringLiteral("#oplospanel { background: #fff3b0; color: #c85a00; border: "
                                              "3px solid #f07800; border-radius: 12px; }"));
    oplospanel_->hide();

    punte_img_ = new QLabel(this);
    punte_img_->setObjectName(QStringLiteral("punte_img"));
    punte_img_->setAccessibleName(tr("Points"));
    punte_img_->setPixmap(picture("punte_img"));
    punte_img_->setGeometry(478, 64, 150, 50);
    punte_img_->hide();
    puntetext_ = new QLabel(this);
    puntetext_->setObjectName(QStringLiteral("puntetext"));
    puntetext_->setGeometry(520, 64, 104, 50);
    puntetext_->setAlignment(Qt::AlignCenter);
    QFont pointsFont(QStringLiteral("Liberation Sans"));
    pointsFont.setPixelSize(26); // 19 points
    pointsFont.setBold(true);
    puntetext_->setFont(pointsFont);
    puntetext_->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    auto* shadow = new QGraphicsDropShadowEffect(puntetext_);
    shadow->setColor(Qt::black);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(0);
    puntetext_->setGraphicsEffect(shadow);
    puntetext_->hide();

    calculator_panel_ = new CalculatorPanel(this);
    calculator_panel_->move(478, 130);
    calculator_panel_->hide();

    gameover_ = new QLabel(this);
    gameover_->setObjectName(QStringLiteral("gameover"));
    gameover_->setAccessibleName(tr("GAME OVER"));
    gameover_->setPixmap(
        mm::withCaption(picture("gameover"), gameover_->accessibleName(), 22, Qt::white, {0, 80, 150, 52}));
    gameover_->setGeometry(478, 140, 150, 140);
    gameover_->setAttribute(Qt::WA_TransparentForMouseEvents);
    gameover_->hide();

    dress(beginButton(), "button_orange", tr("New game"), tr("Start a new game"), {632, 64});
    dress(topTenButton(), "button_blue", tr("Top ten"), tr("The top ten scores"), {632, 116});
    hoebut_ = makeButton(this, "hoebut");
    dress(hoebut_, "button_green", tr("How to play"), tr("How to play Target Sum"), {632, 168});
    backbut_ = makeButton(this, "backbut");
    dress(backbut_, "button_green", tr("Back"), tr("Back to the game"), {632, 168});
    oplosbut_ = makeButton(this, "oplosbut");
    dress(oplosbut_, "button_red", tr("Solution"), tr("Give up and see the solution"), {632, 220});
    backbut2_ = makeButton(this, "backbut2");
    dress(backbut2_, "button_purple", tr("My attempt"), tr("Back to your final attempt"), {632, 220});
    hoebut_->setEnabled(false);
    oplosbut_->setEnabled(false);
    backbut_->hide();
    backbut2_->hide();
    connect(hoebut_, &QAbstractButton::clicked, this, &TForm1::HOEBUTClick);
    connect(backbut_, &QAbstractButton::clicked, this, &TForm1::backbutClick);
    connect(oplosbut_, &QAbstractButton::clicked, this, &TForm1::OPLOSBUTClick);
    connect(backbut2_, &QAbstractButton::clicked, this, &TForm1::backbut2Click);

    levelPanel()->setPixmap(
        mm::withCaption(picture("Difpanel"), tr("Choose a level"), 22, Qt::white, {0, 8, 320, 50}));
    levelPanel()->adjustSize();
    levelPanel()->move(70, 150);
    const QStringList levels = mm::levelNames();
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), picture(qPrintable(QStringLiteral("option%1").arg(i + 1))), levels[i],
                           24);
        option(i)->move(58, 66 + 74 * i);
    }
    marker()->setPixmap(picture("arrcursor"));
    marker()->adjustSize();
    marker()->move(12, 66 + 13);
    topTenPanel()->move(10, 96);
    gelukPanel()->move(90, 160);

    LMDGlobalHotKey1_ = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    LMDGlobalHotKey1_->setObjectName(QStringLiteral("LMDGlobalHotKey1"));
    connect(LMDGlobalHotKey1_, &QShortcut::activated, this, &TForm1::LMDGlobalHotKey1KeyDown);

    pointstimer_ = makeTimer(this, "pointstimer", 1000);
    connect(pointstimer_, &QTimer::timeout, this, &TForm1::pointstimerTimer);
    gameovertimer_ = makeTimer(this, "gameovertimer", 400);
    connect(gameovertimer_, &QTimer::timeout, this, &TForm1::gameovertimerTimer);
    toggletimer_ = makeTimer(this, "toggletimer", 300);
    connect(toggletimer_, &QTimer::timeout, this, &TForm1::toggletimerTimer);
    cursortimer_ = makeTimer(this, "cursortimer", 200);
    connect(cursortimer_, &QTimer::timeout, this, &TForm1::cursortimerTimer);
    pendingStep_ = new mm::PendingStep(this);

    busy_ = underlaid(
        mm::withCaption(picture("busy"), tr("Making a new puzzle..."), 22, Qt::white, {0, 300, 413, 60})
            .toImage());
    howToPlay_ = underlaid(QImage(QStringLiteral(":/targetsum/hoespeel.png")));
    {
        QPainter p(&howToPlay_);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(Qt::white);
        p.setFont(mm::suiteFont(24, true));
        p.drawText(QRect(0, 10, 413, 40), Qt::AlignCenter, tr("How to play"));
        p.setFont(mm::suiteFont(15, false));
        const QStringList paragraphs = {
            tr("Every row and every column is a sum. Its answer, the target, stands at its end."),
            tr("Click a flashing box and type a number, or click a flashing circle and type + - x or /."),
            tr("Space or Backspace empties the box or circle again."),
            tr("A target turns green when its sum is right. Make them all green before your points run out!"),
            tr("Easy: numbers are missing. Medium: numbers and signs. Hard: only signs."),
        };
        const QColor bullets[] = {0xff9f1c, 0x4cc96b, 0x1c8fd6, 0xff5a5f, 0xb38cf0};
        int top = 72;
        for (int i = 0; i < int(paragraphs.size()); ++i) {
            const QRect area(48, top, 345, 90);
            const QRect used = p.boundingRect(area, Qt::TextWordWrap, paragraphs[i]);
            p.setPen(Qt::NoPen);
            p.setBrush(bullets[i % 5]);
            p.drawEllipse(QPointF(32, top + 10), 7, 7);
            p.setPen(QColor(0x20, 0x30, 0x40));
            p.drawText(area, Qt::TextWordWrap, paragraphs[i]);
            top += used.height() + 14;
        }
    }
    showBoardPicture(BoardPicture::HowToPlay, howToPlay_);
}

TForm1::~TForm1() = default;

QImage TForm1::underlaid(const QImage& picture) const {
    QImage out = board()->board().background().copy(QRect(kGridAt, picture.size()));
    out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter(&out).drawImage(0, 0, picture);
    return out;
}

void TForm1::setWaits(int busyMs, int congratulationsMs) {
    busyMs_ = busyMs;
    congratulationsMs_ = congratulationsMs;
}

const QImage& TForm1::boardImage() const {
    return grid_->board().background();
}

void TForm1::showBoardPicture(BoardPicture which, const QImage& image) {
    boardPicture_ = which;
    grid_->board().setBackground(image);
}

void TForm1::showPoints(int points) {
    puntetext_->setText(QString::number(points));
    puntetext_->setAccessibleName(puntetext_->text());
    punte_img_->show();
    puntetext_->show();
}

void TForm1::playFocusBack() {
    if (!topTenPanel()->isVisible() && !levelPanel()->isVisible()) grid_->setFocus();
}

void TForm1::stopGameTimers() {
    toggletimer_->stop();
    cursortimer_->stop();
    pointstimer_->stop();
    gameovertimer_->stop();
    pendingStep_->cancel();
}

void TForm1::option1Click(int level) {
    if (!findLevel(level)) return;
    stopGameTimers();
    oplospanel_->hide();
    punte_img_->hide();
    puntetext_->hide();
    calculator_panel_->hide();
    gameover_->hide();
    gelukPanel()->hide();
    topTenPanel()->hide();
    levelPanel()->hide();
    hoebut_->show();
    oplosbut_->show();
    backbut_->hide();
    backbut2_->hide();
    hoebut_->setEnabled(false);
    oplosbut_->setEnabled(false);
    // The table would open over a board that appears under it; it waits for the board.
    topTenButton()->setEnabled(false);
    blinkOn_ = true;
    blinkCount_ = 0;
    cursorOn_ = false;

    QElapsedTimer clock;
    clock.start();
    showBoardPicture(BoardPicture::Busy, busy_);
    grid_->repaint();
    game_.prepare(level);
    // The busy picture stays a moment; a level chosen meanwhile starts afresh in this one's place.
    pendingStep_->start(busyMs_ - int(clock.elapsed()), [this] { beginPrepared(); });
}

void TForm1::beginPrepared() {
    game_.begin();
    DrawBoard();
    toggletimer_->start();
    showPoints(game_.points());
    calculator_panel_->reset();
    calculator_panel_->show();
    pointstimer_->start();
    hoebut_->setEnabled(true);
    oplosbut_->setEnabled(true);
    topTenButton()->setEnabled(true);
    playFocusBack();
}

void TForm1::DrawBoard() {
    const BoardCheck check = game_.refresh();
    paint(check);
    if (check.solvedNow) success();
}

void TForm1::paint(const BoardCheck& check) {
    const Puzzle& puzzle = game_.puzzle();
    BoardMarks marks;
    marks.blinkOn = blinkOn_;
    if (game_.live()) {
        marks.selection = game_.selection();
        marks.cursorOn = cursorOn_;
    }
    paintBoard(bitmap_, background_, puzzle.grid, puzzle.open, puzzle, check, marks);
    showBoardPicture(BoardPicture::Board, bitmap_);
}

void TForm1::DrawSolution() {
    const Puzzle& puzzle = game_.puzzle();
    paintBoard(bitmap_, background_, puzzle.solution, OpenCells{}, puzzle,
               checkLines(puzzle.solution, puzzle), BoardMarks{});
    showBoardPicture(BoardPicture::Solution, bitmap_);
}

void TForm1::success() {
    gelukPanel()->show();
    gelukPanel()->raise();
    stopGameTimers();
    gameover_->hide();
    oplosbut_->setEnabled(false);
    blinkOn_ = true;
    if (EndOfGame(game_.points()) > 0) {
        // The frame shows the table with name entry when highscoretimer ticks; until the name is stored
        // the game's buttons rest.
        setMainButtonsEnabled(false);
        return;
    }
    pendingStep_->start(congratulationsMs_, [this] { gelukPanel()->hide(); });
}

void TForm1::setMainButtonsEnabled(bool enabled) {
    const std::array<mm::PictureButton*, 6> buttons = {beginButton(), hoebut_,   oplosbut_,
                                                       backbut_,      backbut2_, topTenButton()};
    if (!enabled) {
        if (!buttonsSaved_)
            for (size_t i = 0; i < buttons.size(); ++i)
                savedButtons_[i] = buttons[i]->isEnabled();
        buttonsSaved_ = true;
        for (mm::PictureButton* b : buttons)
            b->setEnabled(false);
        return;
    }
    if (!buttonsSaved_) return;
    buttonsSaved_ = false;
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setEnabled(savedButtons_[i]);
}

void TForm1::pointstimerTimer() {
    switch (game_.tick()) {
    case TickResult::Stopped:
        pointstimer_->stop();
        return;
    case TickResult::Counted:
        showPoints(game_.points());
        return;
    case TickResult::TimeOut:
        stopGameTimers();
        showPoints(0);
        calculator_panel_->hide();
        blinkOn_ = true;
        DrawBoard();
        startGameOverBlink();
        return;
    }
}

void TForm1::startGameOverBlink() {
    gameover_->show();
    gameover_->raise();
    gameOverBlinks_ = 0;
    gameovertimer_->start();
}

void TForm1::gameovertimerTimer() {
    if (gameOverBlinks_ > 9) {
        gameovertimer_->stop();
        gameover_->show();
        return;
    }
    gameover_->setVisible(!gameover_->isVisible());
    ++gameOverBlinks_;
}

void TForm1::toggletimerTimer() {
    if (!game_.live()) return;
    blinkOn_ = !blinkOn_;
    if (++blinkCount_ > 10) {
        blinkOn_ = true;
        toggletimer_->stop();
    }
    DrawBoard();
}

void TForm1::cursortimerTimer() {
    if (!game_.live()) return;
    if (game_.hasSelection()) {
        cursorOn_ = !cursorOn_;
    } else {
        cursorOn_ = false;
        cursortimer_->stop();
    }
    DrawBoard();
}

void TForm1::gridMouseDown(QPoint boardPos) {
    if (!game_.live() || boardPicture_ != BoardPicture::Board) return;
    blinkOn_ = true;
    toggletimer_->stop();
    DrawBoard(); // what was typed goes to the cell selected so far
    if (!game_.live()) return;
    if (game_.select(boardPos)) {
        cursorOn_ = true;
        cursortimer_->start();
        DrawBoard();
    }
    grid_->setFocus();
}

void TForm1::FormKeyPress(QChar key) {
    if (!game_.live() || !game_.hasSelection() || boardPicture_ != BoardPicture::Board) return;
    game_.keyPress(key);
    DrawBoard();
}

void TForm1::LMDGlobalHotKey1KeyDown() {
    if (!game_.live() || !game_.hasSelection() || boardPicture_ != BoardPicture::Board) return;
    game_.deleteKey();
    DrawBoard();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    QChar key;
    switch (event->key()) {
    case Qt::Key_Backspace:
        key = QLatin1Char('\b');
        break;
    case Qt::Key_Space:
        key = QLatin1Char(' ');
        break;
    default:
        if (!event->text().isEmpty()) key = event->text().front();
        break;
    }
    if (!key.isNull() && game_.live() && !levelPanel()->isVisible() && !topTenPanel()->isVisible()) {
        FormKeyPress(key);
        return;
    }
    GameFrame::keyPressEvent(event);
}

void TForm1::OPLOSBUTClick() {
    const Phase phase = game_.phase();
    if (phase != Phase::Running && phase != Phase::TimedOut && phase != Phase::GaveUp) return;
    const bool givingUp = phase != Phase::GaveUp;
    game_.giveUp();
    toggletimer_->stop();
    cursortimer_->stop();
    pointstimer_->stop();
    showPoints(0);
    blinkOn_ = true;
    oplospanel_->setText(tr("Solution for this puzzle:"));
    oplospanel_->show();
    oplosbut_->hide();
    backbut_->hide();
    backbut2_->show();
    hoebut_->show();
    hoebut_->setEnabled(true);
    calculator_panel_->hide();
    gelukPanel()->hide();
    if (givingUp) startGameOverBlink();
    DrawSolution();
    playFocusBack();
}

void TForm1::backbut2Click() {
    oplospanel_->setText(tr("Your final attempt: "));
    oplospanel_->show();
    backbut2_->hide();
    oplosbut_->setEnabled(true);
    oplosbut_->show();
    DrawBoard();
    playFocusBack();
}

void TForm1::HOEBUTClick() {
    hoebut_->hide();
    gelukPanel()->hide();
    game_.pause({pointstimer_->isActive(), toggletimer_->isActive(), cursortimer_->isActive()});
    pointstimer_->stop();
    toggletimer_->stop();
    cursortimer_->stop();
    oplospanel_->hide();
    backbut2_->hide();
    oplosbut_->show();
    backbut_->show();
    backbut_->setEnabled(true);
    showBoardPicture(BoardPicture::HowToPlay, howToPlay_);
    playFocusBack();
}

void TForm1::backbutClick() {
    hoebut_->show();
    hoebut_->setEnabled(true);
    backbut_->hide();
    const TimerStates timers = game_.resume();
    if (timers.points) pointstimer_->start();
    if (timers.blink) toggletimer_->start();
    if (timers.cursor) cursortimer_->start();
    if (game_.phase() == Phase::GaveUp) {
        oplospanel_->setText(tr("Your final attempt: "));
        oplospanel_->show();
    }
    DrawBoard();
    gelukPanel()->hide();
    playFocusBack();
}

void TForm1::FormClose() {
    stopGameTimers();
}
