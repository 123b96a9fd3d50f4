/*
 * The Target Sum game window builds the board view, the keyboard cursor, the points display, the
 * calculator panel and the buttons, and passes every click, key and timer tick to `game_`, then
 * repaints. A level choice runs `option1Click`: it shows the busy picture, prepares a puzzle and
 * queues `beginPrepared`, which starts play. `DrawBoard` asks `game_` for a fresh check, paints,
 * and calls `success` when the check reports the puzzle solved. `boardPicture_` records what the
 * board shows and gates all input. `blinkOn_` and `cursorOn_` drive the flashing. `HOEBUTClick`
 * and `backbutClick` pause and resume the timers through `game_`.
 */
#include "TForm1.h"

#include "CalculatorPanel.h"
#include "common/BoardView.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "gameshell/CountdownTick.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

using namespace targetsum;

namespace {

// The keyboard grid is one wider and taller than the board's places, so index `kTargets` is the
// extra column and row that hold the targets.
constexpr int kTargets = kKeyPlaces; // the keyboard's column and row of the targets

// A place of the keyboard's grid that holds something: a number, an operator, a target or the total.
bool isPlace(QPoint place) {
    // Inside the board a place is usable when either index is even, so (2,3) is usable and (1,3)
    // is not. On the target column or row, both indices must be even or `kTargets`: (kTargets,4)
    // is usable, (kTargets,3) lies between two targets and is not, and (kTargets,kTargets) is the
    // total.
    const bool x = place.x() == kTargets || place.x() % 2 == 0;
    const bool y = place.y() == kTargets || place.y() % 2 == 0;
    return place.x() == kTargets || place.y() == kTargets ? x && y : x || y;
}

// The cell at a place of the board's own grid; none at a target.
CellRef boardCell(QPoint place) {
    // Callers test the result for `CellKind::None`, or pass it to `isOpen`, so targets are never
    // chosen or typed into.
    return place.x() < kTargets && place.y() < kTargets ? cellAtPlace(place) : CellRef{};
}

const mm::PictureFolder picture(QStringLiteral("targetsum"));

// The timer is only configured here; each is started and stopped elsewhere, and `parent` owns it.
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
    mm::dressButton(b, picture(blank), caption, hint, at);
    b->setFocusPolicy(Qt::TabFocus);
}

// The board widget's top-left in the window; `underlaid` cuts the window background at this point,
// and the how-to-play widget sits here too.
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
    // `underlaid` needs the window background that was set above, so this must follow the
    // `setBackground` call.
    background_ = underlaid(QImage(QStringLiteral(":/targetsum/board.png")));
    grid_->setFocusPolicy(Qt::StrongFocus);
    connect(grid_, &mm::BoardView::boardMousePress, this, [this](QPoint pos, Qt::MouseButton button) {
        if (button == Qt::LeftButton) gridMouseDown(pos);
    });
    // The board by keyboard: the arrows go from open cell to open cell and choose it as a click does;
    // digits and signs are typed into it, Space or Backspace empty it.
    cursor_ = new mm::KeyCursor(grid_);
    cursor_->setGrid(kKeyPlaces + 1, kKeyPlaces + 1); // and the targets in the last row and column
    cursor_->setCellRect([this](QPoint place) { return grid_->toWidget(placeRect(place)); });
    cursor_->setUsable([](QPoint place) { return isPlace(place); });
    cursor_->setDescription([this](QPoint place) { return placeText(place); });
    connect(cursor_, &mm::KeyCursor::moved, this, [this](QPoint place) { chooseCell(place); });
    connect(cursor_, &mm::KeyCursor::selected, this, [this](QPoint place) { chooseCell(place); });
    cursor_->setSpaceTyped(true); // Space empties a cell
    grid_->setFocusProxy(cursor_);
    setPlayFocus(cursor_);
    // The first game key opens the how-to page, or leaves it when `backbut_` is showing instead;
    // the two buttons share one spot, so at most one applies.
    setGameKeys({[this] {
                     if (hoebut_->isVisible() && hoebut_->isEnabled())
                         HOEBUTClick();
                     else if (backbut_->isVisible() && backbut_->isEnabled())
                         backbutClick();
                 },
                 {}});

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
    // A zero blur gives a hard black copy of the digits 2 px down and right.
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
    gameover_->setAccessibleName(mm::FrameTexts::gameOver());
    gameover_->setPixmap(
        mm::withCaption(picture("gameover"), gameover_->accessibleName(), 22, Qt::white, {0, 80, 150, 52}));
    gameover_->setGeometry(478, 140, 150, 140);
    // Clicks pass through the game-over picture to whatever lies beneath it.
    gameover_->setAttribute(Qt::WA_TransparentForMouseEvents);
    gameover_->hide();

    dress(beginButton(), "button_orange", mm::FrameTexts::newGame(), mm::FrameTexts::startNewGame(),
          {632, 64});
    dress(topTenButton(), "button_blue", mm::FrameTexts::topTen(), mm::FrameTexts::topTenScores(),
          {632, 116});
    // `hoebut_`/`backbut_` share (632,168) and `oplosbut_`/`backbut2_` share (632,220); the
    // handlers below show one of each pair at a time.
    hoebut_ = makeButton(this, "hoebut");
    dress(hoebut_, "button_green", mm::FrameTexts::howToPlay(), tr("How to play Target Sum"), {632, 168});
    backbut_ = makeButton(this, "backbut");
    dress(backbut_, "button_green", mm::FrameTexts::back(), tr("Back to the game"), {632, 168});
    oplosbut_ = makeButton(this, "oplosbut");
    dress(oplosbut_, "button_red", tr("Solution"), tr("Give up and see the solution"), {632, 220});
    backbut2_ = makeButton(this, "backbut2");
    dress(backbut2_, "button_purple", tr("My attempt"), tr("Back to your final attempt"), {632, 220});
    // These stay disabled until `beginPrepared` has a puzzle on the board.
    hoebut_->setEnabled(false);
    oplosbut_->setEnabled(false);
    backbut_->hide();
    backbut2_->hide();
    connect(hoebut_, &QAbstractButton::clicked, this, &TForm1::HOEBUTClick);
    connect(backbut_, &QAbstractButton::clicked, this, &TForm1::backbutClick);
    connect(oplosbut_, &QAbstractButton::clicked, this, &TForm1::OPLOSBUTClick);
    connect(backbut2_, &QAbstractButton::clicked, this, &TForm1::backbut2Click);

    levelPanel()->setPixmap(
        mm::withCaption(picture("Difpanel"), mm::FrameTexts::chooseLevel(), 22, Qt::white, {0, 8, 320, 50}));
    levelPanel()->adjustSize();
    levelPanel()->move(70, 150);
    const QStringList levels = mm::levelNames();
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), picture(qPrintable(QStringLiteral("option%1").arg(i + 1))), levels[i],
                           24);
        // The options stand 74 px apart, at y = 66, 140 and 214.
        option(i)->move(58, 66 + 74 * i);
    }
    marker()->setPixmap(picture("arrcursor"));
    marker()->adjustSize();
    // The marker starts beside the first option, 13 px lower than its top.
    marker()->move(12, 66 + 13);
    topTenPanel()->move(10, 96);
    gelukPanel()->move(90, 160);

    // Delete empties the selected cell through `game_.deleteKey`, in the same way Space and
    // Backspace do through `keyPress`.
    LMDGlobalHotKey1_ = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    LMDGlobalHotKey1_->setObjectName(QStringLiteral("LMDGlobalHotKey1"));
    connect(LMDGlobalHotKey1_, &QShortcut::activated, this, &TForm1::LMDGlobalHotKey1KeyDown);

    // The one-second interval is the pace at which points are taken off. The blink, cursor and
    // game-over flashes tick at 300, 200 and 400 ms.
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
    makeHowToPlayPage();
    // `makeHowToPlayPage` must run first, because `showBoardPicture` shows or hides the
    // `howtopage_` widget it creates.
    showBoardPicture(BoardPicture::HowToPlay, howToPlay_);
}

TForm1::~TForm1() = default;

// Draws the how-to page once and builds a matching invisible, focusable widget for screen readers.
void TForm1::makeHowToPlayPage() {
    const QStringList paragraphs = {
        tr("Every row and every column is a sum. Its answer, the target, stands at its end."),
        tr("Click a flashing box or go to it with the arrow keys and type a number; in a flashing circle "
           "type + - x or /."),
        tr("Space or Backspace empties the box or circle again."),
        tr("A target turns green with a tick when its sum is right. Make them all green before your "
           "points run out!"),
        tr("Easy: numbers are missing. Medium: numbers and signs. Hard: only signs."),
    };
    howToPlay_ = underlaid(QImage(QStringLiteral(":/targetsum/hoespeel.png")));
    QPainter p(&howToPlay_);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(mm::suiteFont(24, true));
    p.drawText(QRect(0, 10, 413, 40), Qt::AlignCenter, mm::FrameTexts::howToPlay());
    p.setFont(mm::suiteFont(14, false));
    const QColor bullets[] = {0xff9f1c, 0x4cc96b, 0x1c8fd6, 0xff5a5f, 0xb38cf0};
    int top = 72;
    // Each paragraph starts below the last: if one wraps to a height of 40, the next starts at 72
    // + 40 + 9 = 121. The five bullet colours follow the paragraphs in order.
    for (int i = 0; i < int(paragraphs.size()); ++i) {
        const QRect area(48, top, 345, 90);
        // The text is measured with the same rectangle, flags and font it is drawn with, so the
        // step down matches what is painted.
        const QRect used = p.boundingRect(area, Qt::TextWordWrap, paragraphs[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(bullets[i % 5]);
        p.drawEllipse(QPointF(32, top + 10), 7, 7);
        p.setPen(QColor(0x20, 0x30, 0x40));
        p.drawText(area, Qt::TextWordWrap, paragraphs[i]);
        top += used.height() + 9;
    }
    p.setFont(mm::suiteFont(12, false));
    p.drawText(QRect(14, 376, 385, 16), Qt::AlignCenter, keysHelp().join(QStringLiteral("  ·  ")));

    // The page is a picture on the board; screen readers hear it from a focusable place under the board
    // that draws nothing.
    howtopage_ = new QWidget(this);
    howtopage_->setObjectName(QStringLiteral("howtopage"));
    howtopage_->setAccessibleName(mm::FrameTexts::howToPlay());
    howtopage_->setAccessibleDescription((paragraphs + keysHelp()).join(QLatin1Char('\n')));
    howtopage_->setGeometry(QRect(kGridAt, kBoardPictureSize));
    howtopage_->setFocusPolicy(Qt::StrongFocus);
    howtopage_->stackUnder(grid_);
}

// The result is the window background under the board with `picture` painted over it, so
// transparent parts of `picture` show that background. It is converted to premultiplied ARGB
// before QPainter draws into it.
QImage TForm1::underlaid(const QImage& picture) const {
    QImage out = board()->board().background().copy(QRect(kGridAt, picture.size()));
    out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter(&out).drawImage(0, 0, picture);
    return out;
}

// `busyMs` is how long the busy picture stays in `option1Click`; `congratulationsMs` is how long
// the congratulations panel stays in `success`.
void TForm1::setWaits(int busyMs, int congratulationsMs) {
    busyMs_ = busyMs;
    congratulationsMs_ = congratulationsMs;
}

const QImage& TForm1::boardImage() const {
    return grid_->board().background();
}

// The accessible how-to widget exists only while its picture is shown, so screen readers cannot
// reach it over the board or the solution.
void TForm1::showBoardPicture(BoardPicture which, const QImage& image) {
    boardPicture_ = which;
    howtopage_->setVisible(which == BoardPicture::HowToPlay);
    grid_->board().setBackground(image);
}

void TForm1::showPoints(int points) {
    puntetext_->setText(QString::number(points));
    puntetext_->setAccessibleName(puntetext_->text());
    punte_img_->show();
    puntetext_->show();
}

// Focus does not go back to the board while the top-ten table or the level panel is open.
void TForm1::playFocusBack() {
    if (!topTenPanel()->isVisible() && !levelPanel()->isVisible()) grid_->setFocus();
}

// Cancelling `pendingStep_` also drops a queued `beginPrepared` or a queued hiding of the
// congratulations panel.
void TForm1::stopGameTimers() {
    toggletimer_->stop();
    cursortimer_->stop();
    pointstimer_->stop();
    gameovertimer_->stop();
    pendingStep_->cancel();
}

// Any level other than 1 to 3 is ignored before anything is reset.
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

    // The time spent drawing the puzzle counts against the busy wait: with `busyMs_` at 800 and
    // 300 ms spent in `prepare`, the game begins 500 ms later.
    QElapsedTimer clock;
    clock.start();
    showBoardPicture(BoardPicture::Busy, busy_);
    // `repaint` paints at once, so the busy picture is on screen while `prepare` runs.
    grid_->repaint();
    game_.prepare(level);
    // The busy picture stays a moment; a level chosen meanwhile starts afresh in this one's place.
    pendingStep_->start(busyMs_ - int(clock.elapsed()), [this] { beginPrepared(); });
}

// `begin` must come before `DrawBoard` and `placeCursor`, which read the new puzzle and its open
// cells. `toggletimer_` then flashes the open cells.
void TForm1::beginPrepared() {
    game_.begin();
    DrawBoard();
    placeCursor();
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

// The selection and its blinking frame are painted only while the game is live; otherwise the
// defaults in `BoardMarks` apply.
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
    // The keyboard cursor is refreshed after each repaint so its frame and description follow the
    // board.
    cursor_->refresh();
}

// The solution is painted with an empty `OpenCells`, so no cell is marked open, and with default
// marks, so nothing is selected. Its lines are checked against the solution grid.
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
    // A positive result from `EndOfGame` leaves the main buttons disabled until
    // `setMainButtonsEnabled(true)` is called. Otherwise the congratulations panel hides after
    // `congratulationsMs_`.
    if (EndOfGame(game_.points()) > 0) {
        // The frame shows the table with name entry when highscoretimer ticks; until the name is stored
        // the game's buttons rest.
        setMainButtonsEnabled(false);
        return;
    }
    pendingStep_->start(congratulationsMs_, [this] { gelukPanel()->hide(); });
}

// The button states are saved only on the first disable, so a second disable cannot overwrite them
// with all false. An enable with nothing saved changes nothing. The array order must stay the same
// for both paths, because `savedButtons_` is indexed by it.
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
    const TickResult tick = game_.tick();
    // The first callback shows the points left. The second runs when time is up: play stops, the
    // calculator goes, the board is redrawn with steady cells, and game over starts to blink.
    mm::showCountdownTick(
        tick, pointstimer_, game_.points(), [this](int points) { showPoints(points); },
        [this] {
            stopGameTimers();
            calculator_panel_->hide();
            blinkOn_ = true;
            DrawBoard();
            startGameOverBlink();
        });
}

void TForm1::startGameOverBlink() {
    gameover_->show();
    gameover_->raise();
    gameOverBlinks_ = 0;
    gameovertimer_->start();
}

// Counts 0 to 9 toggle the picture ten times, which returns it to visible. The eleventh tick stops
// the timer, so the blinking lasts about 4.4 s.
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
    // Counts 1 to 10 flip the flash. The eleventh tick leaves the open cells steady and stops.
    // `blinkCount_` is reset only in `option1Click`, so a restart from `backbutClick` resumes the
    // same count.
    if (++blinkCount_ > 10) {
        blinkOn_ = true;
        toggletimer_->stop();
    }
    DrawBoard();
}

void TForm1::cursortimerTimer() {
    if (!game_.live()) return;
    // The selection frame keeps flashing while a cell is selected; once none is, it turns off and
    // the timer stops.
    if (game_.hasSelection()) {
        cursorOn_ = !cursorOn_;
    } else {
        cursorOn_ = false;
        cursortimer_->stop();
    }
    DrawBoard();
}

void TForm1::gridMouseDown(QPoint boardPos) {
    // Clicks count only during play and only while the board itself is shown, not the busy, how-to
    // or solution picture.
    if (!game_.live() || boardPicture_ != BoardPicture::Board) return;
    blinkOn_ = true;
    toggletimer_->stop();
    DrawBoard(); // what was typed goes to the cell selected so far
    // The first `DrawBoard` may have solved the puzzle and ended the game through `success`, so
    // liveness is checked again before selecting.
    if (!game_.live()) return;
    // `select` reports whether the click hit an open cell; the keyboard cursor then moves to that
    // cell so mouse and keys agree.
    if (game_.select(boardPos)) {
        cursorOn_ = true;
        cursortimer_->start();
        cursor_->setCell(placeOf(game_.selection()));
        DrawBoard();
    }
    grid_->setFocus();
}

QRect TForm1::placeRect(QPoint place) const {
    const CellRef cell = boardCell(place);
    // A cell's rectangle is a 35 px square around its centre.
    if (cell.kind != CellKind::None) return QRect(cellCentre(cell) - QPoint(17, 17), QSize(35, 35));
    // Target rectangles are 61 by 37 px. Key index y/2 + 1 gives the board line, so y = 4 is row
    // 3. The row targets share x = 350 and the column targets y = 338; the total takes both.
    const QPoint centre(place.x() == kTargets ? 350 : numberCentre(1, place.y() / 2 + 1).x(),
                        place.y() == kTargets ? 338 : numberCentre(place.y() / 2 + 1, 1).y() + 2);
    return QRect(centre - QPoint(30, 18), QSize(61, 37));
}

// The screen-reader text for a place. For a target it re-checks the player's grid on each call, so
// "right" is always current.
QString TForm1::placeText(QPoint place) const {
    if (place.x() < kTargets && place.y() < kTargets) return cellText(cellAtPlace(place));
    const Puzzle& p = game_.puzzle();
    if (place.x() == kTargets && place.y() == kTargets) return tr("total: %1").arg(p.total);
    const bool row = place.x() == kTargets;
    const int line = (row ? place.y() : place.x()) / 2 + 1;
    const BoardCheck check = checkLines(p.grid, p);
    const bool right = row ? check.rowCorrect[size_t(line - 1)] : check.columnCorrect[size_t(line - 1)];
    const QString target =
        QString::number(row ? p.rowTargets[size_t(line - 1)] : p.columnTargets[size_t(line - 1)]);
    return (row ? tr("row %1, target %2: %3") : tr("column %1, target %2: %3"))
        .arg(line)
        .arg(target, right ? tr("right") : tr("not yet right"));
}

void TForm1::placeCursor() {
    // On the first open cell, row by row, without choosing it: a click or a key does that.
    const QSignalBlocker quiet(cursor_);
    for (int y = 0; y < kKeyPlaces; ++y)
        for (int x = 0; x < kKeyPlaces; ++x)
            if (isOpen(game_.puzzle().open, cellAtPlace({x, y}))) {
                cursor_->setCell({x, y});
                return;
            }
}

void TForm1::chooseCell(QPoint place) {
    const CellRef cell = boardCell(place);
    // Choosing acts as a click at the cell's centre, so keys and mouse share `gridMouseDown`.
    // Re-choosing the selected cell, or choosing a cell that is not open, does nothing.
    if (game_.selection() != cell && isOpen(game_.puzzle().open, cell)) gridMouseDown(cellCentre(cell));
}

QString TForm1::cellText(const CellRef& cell) const {
    const Grid& grid = game_.puzzle().grid;
    const auto opName = [this](char op) {
        switch (op) {
        case '+':
            return tr("plus");
        case '-':
            return tr("minus");
        case '*':
            return tr("times");
        case '/':
            return tr("divided by");
        default:
            return mm::FrameTexts::emptyPlace();
        }
    };
    switch (cell.kind) {
    case CellKind::Number: {
        const int n = grid.number(cell.row, cell.column);
        return mm::FrameTexts::place(cell.row, cell.column) + QStringLiteral(": ") +
               (n == kBlankNumber ? mm::FrameTexts::emptyPlace() : QString::number(n));
    }
    case CellKind::RowOperator:
        return tr("row %1, sign %2: %3")
            .arg(cell.row)
            .arg(cell.position)
            .arg(opName(grid.rowOperator(cell.row, cell.position)));
    case CellKind::ColumnOperator:
        return tr("column %1, sign %2: %3")
            .arg(cell.column)
            .arg(cell.position)
            .arg(opName(grid.columnOperator(cell.column, cell.position)));
    case CellKind::None:
        break;
    }
    // A place that is not a cell falls back to the board's own accessible name.
    return grid_->accessibleName();
}

void TForm1::FormKeyPress(QChar key) {
    // With the keys on the board, they go to the open cell its cursor frames, or nowhere.
    if (focusWidget() == cursor_) {
        if (!isOpen(game_.puzzle().open, boardCell(cursor_->cell()))) return;
        // A framed open cell that is not yet selected is chosen first, so the typed key lands in
        // it.
        chooseCell(cursor_->cell());
    }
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
    // Escape leaves the how-to page only when its Back button is showing and enabled; otherwise it
    // falls through to the frame.
    if (event->key() == Qt::Key_Escape && backbut_->isVisible() && backbut_->isEnabled()) {
        backbutClick(); // out of the how-to-play page
        return;
    }
    QChar key;
    switch (event->key()) {
    // Backspace and Space are mapped to '\b' and ' ' whatever text the event carries;
    // `game_.keyPress` handles both as emptying.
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
    // Keys reach the game only during play with neither panel open; all others go to `GameFrame`.
    if (!key.isNull() && game_.live() && !levelPanel()->isVisible() && !topTenPanel()->isVisible()) {
        FormKeyPress(key);
        return;
    }
    GameFrame::keyPressEvent(event);
}

void TForm1::OPLOSBUTClick() {
    const Phase phase = game_.phase();
    // The solution can be shown from Running, TimedOut or GaveUp. From GaveUp, when returning
    // after "My attempt", `givingUp` is false and game over does not blink a second time.
    if (phase != Phase::Running && phase != Phase::TimedOut && phase != Phase::GaveUp) return;
    const bool givingUp = phase != Phase::GaveUp;
    game_.giveUp();
    toggletimer_->stop();
    cursortimer_->stop();
    pointstimer_->stop();
    // Giving up leaves zero points on display.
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

// Flips back to the player's grid. `oplosbut_` is shown again so the player can switch between
// solution and attempt.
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
    // `pause` stores which of the three timers were running; `backbutClick` restarts just those
    // from `resume`. The game-over blink is not paused.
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
    if (!topTenPanel()->isVisible() && !levelPanel()->isVisible()) howtopage_->setFocus();
}

void TForm1::backbutClick() {
    hoebut_->show();
    hoebut_->setEnabled(true);
    backbut_->hide();
    const TimerStates timers = game_.resume();
    if (timers.points) pointstimer_->start();
    if (timers.blink) toggletimer_->start();
    if (timers.cursor) cursortimer_->start();
    // After giving up, the board redrawn here is the player's attempt, so the label says so.
    if (game_.phase() == Phase::GaveUp) {
        oplospanel_->setText(tr("Your final attempt: "));
        oplospanel_->show();
    }
    DrawBoard();
    gelukPanel()->hide();
    playFocusBack();
}

// Stopping the timers also cancels any queued step, so nothing runs after the window closes.
void TForm1::FormClose() {
    stopGameTimers();
}
