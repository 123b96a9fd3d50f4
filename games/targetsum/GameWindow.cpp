/*
 * The game's main window: it lays out its controls from a table, switches them by screen phase,
 * and drives a TargetSumGame through the mouse, the keyboard and four timers. Changes to the board
 * end in DrawBoard, which refreshes the game's line check, paints the board image, and calls
 * success when the check reports the board solved. The board area shows one of four pictures:
 * busy, how-to-play, board or solution. Typing and clicks act on cells only while the game is live
 * and the board picture is up. Choosing a level shows the busy picture, prepares the puzzle, and
 * begins it after a pending step.
 */
#include "GameWindow.h"

#include "CalculatorPanel.h"
#include "common/BoardView.h"
#include "common/NamedTimer.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "gameshell/CountdownTick.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

namespace targetsum {

namespace {

// The keyboard grid is 10 x 10. Places 0..8 hold the board, while column and row 9, named
// kTargets, hold the row targets, the column targets and, at (9, 9), the total.
constexpr int kTargets = kKeyPlaces; // the keyboard's column and row of the targets

// A place of the keyboard's grid that holds something: a number, an operator, a target or the total.
bool isPlace(QPoint place) {
    const bool x = place.x() == kTargets || place.x() % 2 == 0;
    const bool y = place.y() == kTargets || place.y() % 2 == 0;
    // On the target column or row a place needs both coordinates usable, so (9, 4) is row 3's
    // target but (9, 3) is nothing. Elsewhere one even coordinate is enough, so (3, 4) is an
    // operator and (3, 3) is skipped.
    return place.x() == kTargets || place.y() == kTargets ? x && y : x || y;
}

// The cell at a place of the board's own grid; none at a target.
CellRef boardCell(QPoint place) {
    // cellAtPlace would read (9, 4) as a row operator at position 5, past the last one, so target
    // places give a None reference instead.
    return place.x() < kTargets && place.y() < kTargets ? cellAtPlace(place) : CellRef{};
}

const mm::PictureFolder picture(QStringLiteral("targetsum"));

constexpr QPoint kGridAt(24, 100);

// The frame's begin and top-ten buttons, as the game's parameters name them.
const QString kBegin = QStringLiteral("nuwebut");
const QString kTopTen = QStringLiteral("puntebut");
const QString kHow = QStringLiteral("hoebut");
const QString kBack = QStringLiteral("backbut");
const QString kSolution = QStringLiteral("oplosbut");
const QString kAttempt = QStringLiteral("backbut2");
const QString kCaption = QStringLiteral("oplospanel");
const QString kPointsPicture = QStringLiteral("punte_img");
const QString kPoints = QStringLiteral("puntetext");
const QString kCalculator = QStringLiteral("calculator_panel");
const QString kGameOver = QStringLiteral("gameover");
const QString kHowToPage = QStringLiteral("howtopage");

} // namespace

QList<mm::Control> GameWindow::controlTable() const {
    using K = mm::ControlKind;
    // Indexed 0..2 below, one name for each level option.
    const QStringList levels = mm::levelNames();
    const auto button = [](const QString& name, const char* blank, const QString& caption,
                           const QString& hint, QPoint at) {
        return mm::Control{.name = name,
                           .kind = K::Button,
                           .geometry = {at, QSize()},
                           .picture = picture(blank),
                           .text = caption,
                           .tooltip = hint};
    };
    // kHow and kBack share a position, as do kSolution and kAttempt, and the phase table decides
    // which of each pair is in use. The how-to-play place covers the same rectangle as the grid.
    QList<mm::Control> table = {
        {.name = dragPicture()->objectName(),
         .geometry = {0, 0, 800, 56},
         .picture = mm::withCaption(picture("titlebar"), QString::fromUtf8(params().displayName), 30,
                                    Qt::white, {70, 0, 400, 56})},
        {.name = minButton()->objectName(), .geometry = {714, 10, 0, 0}},
        {.name = closeButton()->objectName(), .geometry = {756, 10, 0, 0}},
        {.name = logo()->objectName(), .geometry = {632, 440, 0, 0}},
        {.name = grid_->objectName(), .geometry = {kGridAt, QSize()}, .accessibleName = tr("Number grid")},
        // The page is a picture on the board; screen readers hear it from a focusable place under the
        // board that draws nothing, before the buttons in the keys' order.
        {.name = kHowToPage,
         .geometry = {kGridAt, kBoardPictureSize},
         .accessibleName = mm::FrameTexts::howToPlay()},
        {.name = kCaption, .geometry = {24, 62, 413, 34}, .fontPixels = 18},
        {.name = kPointsPicture,
         .kind = K::Panel,
         .geometry = {478, 64, 150, 50},
         .picture = picture("punte_img"),
         .accessibleName = tr("Points")},
        {.name = kPoints, .geometry = {520, 64, 104, 50}},
        {.name = kCalculator, .geometry = {478, 130, 0, 0}},
        {.name = kGameOver,
         .kind = K::Picture,
         .geometry = {478, 140, 150, 140},
         .picture = mm::withCaption(picture("gameover"), mm::FrameTexts::gameOver(), 22, Qt::white,
                                    {0, 80, 150, 52}),
         .accessibleName = mm::FrameTexts::gameOver()},
        button(beginButton()->objectName(), "button_orange", mm::FrameTexts::newGame(),
               mm::FrameTexts::startNewGame(), {632, 64}),
        button(topTenButton()->objectName(), "button_blue", mm::FrameTexts::topTen(),
               mm::FrameTexts::topTenScores(), {632, 116}),
        button(kHow, "button_green", mm::FrameTexts::howToPlay(), tr("How to play Target Sum"), {632, 168}),
        button(kBack, "button_green", mm::FrameTexts::back(), tr("Back to the game"), {632, 168}),
        button(kSolution, "button_red", tr("Solution"), tr("Give up and see the solution"), {632, 220}),
        button(kAttempt, "button_purple", tr("My attempt"), tr("Back to your final attempt"), {632, 220}),
        {.name = levelPanel()->objectName(),
         .geometry = {70, 150, 0, 0},
         .picture = mm::withCaption(picture("Difpanel"), mm::FrameTexts::chooseLevel(), 22, Qt::white,
                                    {0, 8, 320, 50})},
    };
    // The three level options stack 74 pixels apart, at y 66, 140 and 214.
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .kind = K::Button,
                      .geometry = {58, 66 + 74 * i, 0, 0},
                      .picture = picture(qPrintable(QStringLiteral("option%1").arg(i + 1))),
                      .text = levels[i],
                      .fontPixels = 24});
    // The marker starts 13 pixels below the first option's top.
    table += {
        {.name = marker()->objectName(), .geometry = {12, 66 + 13, 0, 0}, .picture = picture("arrcursor")},
        {.name = topTenPanel()->objectName(), .geometry = {10, 96, 0, 0}},
        {.name = gelukPanel()->objectName(), .geometry = {90, 160, 0, 0}},
    };
    return table;
}

// Each phase lists two sets of control names. The how-to-play phases list kBack where the others
// list kHow, and Solution lists kAttempt where the others list kSolution, matching the shared
// positions in the control table.
GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), game_(mm::systemRandom()),
      phases_(this, {
                        {ScreenPhase::BeforeStart, {kHowToPage, kHow, kSolution}, {}},
                        {ScreenPhase::Opening, {kHowToPage, kHow, kSolution}, {kBegin, kTopTen}},
                        // The table would open over a board that appears under it; it waits for the board.
                        {ScreenPhase::Busy, {kHow, kSolution}, {kBegin}},
                        {ScreenPhase::Playing,
                         {kHow, kSolution, kPointsPicture, kPoints, kCalculator},
                         {kBegin, kTopTen, kHow, kSolution}},
                        {ScreenPhase::Solved,
                         {kHow, kSolution, kPointsPicture, kPoints, kCalculator},
                         {kBegin, kTopTen, kHow}},
                        {ScreenPhase::TimedOut,
                         {kHow, kSolution, kPointsPicture, kPoints},
                         {kBegin, kTopTen, kHow, kSolution}},
                        {ScreenPhase::Solution,
                         {kCaption, kHow, kAttempt, kPointsPicture, kPoints},
                         {kBegin, kTopTen, kHow, kAttempt}},
                        {ScreenPhase::Attempt,
                         {kCaption, kHow, kSolution, kPointsPicture, kPoints},
                         {kBegin, kTopTen, kHow, kSolution}},
                        {ScreenPhase::HowToPlay,
                         {kHowToPage, kBack, kSolution, kPointsPicture, kPoints},
                         {kBegin, kTopTen, kBack, kSolution}},
                        {ScreenPhase::HowToPlaySolved,
                         {kHowToPage, kBack, kSolution, kPointsPicture, kPoints},
                         {kBegin, kTopTen, kBack}},
                    }) {
    // The frame's board background is set first because underlaid copies from it for background_,
    // busy_ and the how-to-play page below.
    board()->board().setBackground(QImage(QStringLiteral(":/targetsum/background.png")));
    // The controls the table does not make: the board, the calculator and the how-to-play page's place.
    grid_ = new mm::BoardView(this, kBoardPictureSize);
    grid_->setObjectName(QStringLiteral("grid"));
    howtopage_ = new QWidget(this);
    howtopage_->setObjectName(kHowToPage);
    howtopage_->setFocusPolicy(Qt::StrongFocus);
    // Stacked under the grid, so the focusable page place stays covered by the board drawn over
    // it.
    howtopage_->stackUnder(grid_);
    calculator_panel_ = new CalculatorPanel(this);
    // grid_ must exist before this call, because controlTable reads its object name.
    controls_ = mm::buildScreen(this, controlTable());
    oplospanel_ = controls_.get<QLabel>(kCaption);
    punte_img_ = controls_.get<QLabel>(kPointsPicture);
    puntetext_ = controls_.get<QLabel>(kPoints);
    gameover_ = controls_.get<QLabel>(kGameOver);
    hoebut_ = controls_.get<mm::PictureButton>(kHow);
    backbut_ = controls_.get<mm::PictureButton>(kBack);
    oplosbut_ = controls_.get<mm::PictureButton>(kSolution);
    backbut2_ = controls_.get<mm::PictureButton>(kAttempt);
    // Clicks do not take the keyboard focus from the board: Space there blanks a cell and must never press
    // a button.
    for (const QString& name : {kBegin, kTopTen, kHow, kBack, kSolution, kAttempt})
        controls_.get(name)->setFocusPolicy(Qt::TabFocus);
    connect(hoebut_, &QAbstractButton::clicked, this, &GameWindow::HOEBUTClick);
    connect(backbut_, &QAbstractButton::clicked, this, &GameWindow::backbutClick);
    connect(oplosbut_, &QAbstractButton::clicked, this, &GameWindow::OPLOSBUTClick);
    connect(backbut2_, &QAbstractButton::clicked, this, &GameWindow::backbut2Click);

    // background_ is the board picture laid over the window's backdrop; every paintBoard frame
    // starts from it.
    background_ = underlaid(QImage(QStringLiteral(":/targetsum/board.png")));
    grid_->setFocusPolicy(Qt::StrongFocus);
    connect(grid_, &mm::BoardView::boardMousePress, this, [this](QPoint pos, Qt::MouseButton button) {
        if (button == Qt::LeftButton) gridMouseDown(pos);
    });
    // The board by keyboard: the arrows go from open cell to open cell and choose it as a click does;
    // digits and signs are typed into it, Space or Backspace empty it.
    cursor_ = new mm::KeyCursor(grid_);
    cursor_->setGrid(kKeyPlaces + 1, kKeyPlaces + 1); // and the targets in the last row and column
    // placeRect works in board-picture pixels, and its result is mapped into the grid widget for
    // the cursor's frame.
    cursor_->setCellRect([this](QPoint place) { return grid_->toWidget(placeRect(place)); });
    cursor_->setUsable([](QPoint place) { return isPlace(place); });
    cursor_->setDescription([this](QPoint place) { return placeText(place); });
    // Moving and selecting both call chooseCell, so an arrow onto an open cell selects it at once;
    // chooseCell ignores the cell that is already selected.
    connect(cursor_, &mm::KeyCursor::moved, this, [this](QPoint place) { chooseCell(place); });
    connect(cursor_, &mm::KeyCursor::selected, this, [this](QPoint place) { chooseCell(place); });
    cursor_->setSpaceTyped(true); // Space empties a cell
    // Focus given to grid_ passes on to cursor_, which is the widget FormKeyPress compares against
    // focusWidget().
    grid_->setFocusProxy(cursor_);
    setPlayFocus(cursor_);
    phases_.setFocusHome(grid_);
    // The first game key opens or leaves the how-to-play page through whichever of its two buttons
    // is shown and enabled.
    setGameKeys({[this] {
                     if (hoebut_->isVisible() && hoebut_->isEnabled())
                         HOEBUTClick();
                     else if (backbut_->isVisible() && backbut_->isEnabled())
                         backbutClick();
                 },
                 {}});

    oplospanel_->setAlignment(Qt::AlignCenter);
    oplospanel_->setStyleSheet(QStringLiteral("#oplospanel { background: #fff3b0; color: #c85a00; border: "
                                              "3px solid #f07800; border-radius: 12px; }"));
    puntetext_->setAlignment(Qt::AlignCenter);
    QFont pointsFont(QStringLiteral("Liberation Sans"));
    pointsFont.setPixelSize(26); // 19 points
    pointsFont.setBold(true);
    puntetext_->setFont(pointsFont);
    puntetext_->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    auto* shadow = new QGraphicsDropShadowEffect(puntetext_);
    shadow->setColor(Qt::black);
    shadow->setOffset(2, 2);
    // A blur of zero gives a hard black copy two pixels down and to the right.
    shadow->setBlurRadius(0);
    puntetext_->setGraphicsEffect(shadow);
    gameover_->hide();

    // Delete works anywhere in the window and empties the selected cell.
    LMDGlobalHotKey1_ = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    LMDGlobalHotKey1_->setObjectName(QStringLiteral("LMDGlobalHotKey1"));
    connect(LMDGlobalHotKey1_, &QShortcut::activated, this, &GameWindow::LMDGlobalHotKey1KeyDown);

    // Intervals in milliseconds: points every 1000, game-over blink 400, opening blink 300, cursor
    // blink 200.
    pointstimer_ = mm::namedTimer(this, "pointstimer", 1000);
    connect(pointstimer_, &QTimer::timeout, this, &GameWindow::pointstimerTimer);
    gameovertimer_ = mm::namedTimer(this, "gameovertimer", 400);
    connect(gameovertimer_, &QTimer::timeout, this, &GameWindow::gameovertimerTimer);
    toggletimer_ = mm::namedTimer(this, "toggletimer", 300);
    connect(toggletimer_, &QTimer::timeout, this, &GameWindow::toggletimerTimer);
    cursortimer_ = mm::namedTimer(this, "cursortimer", 200);
    connect(cursortimer_, &QTimer::timeout, this, &GameWindow::cursortimerTimer);
    pendingStep_ = new mm::PendingStep(this);

    busy_ = underlaid(
        mm::withCaption(picture("busy"), tr("Making a new puzzle..."), 22, Qt::white, {0, 300, 413, 60})
            .toImage());
    QString spoken;
    // The page is drawn once, and its text also becomes the page place's accessible description.
    howToPlay_ = howToPlayPicture(&spoken);
    howtopage_->setAccessibleDescription(spoken);
    showBoardPicture(BoardPicture::HowToPlay, howToPlay_);
    // The window starts on the how-to-play picture in BeforeStart, until gameStartUp applies
    // Opening.
    phases_.apply(ScreenPhase::BeforeStart);
}

void GameWindow::gameStartUp() {
    phases_.apply(ScreenPhase::Opening);
}

GameWindow::ScreenPhase GameWindow::boardPhase() const {
    switch (game_.phase()) {
    case Phase::Idle:
        return ScreenPhase::Opening;
    case Phase::Preparing:
        return ScreenPhase::Busy;
    case Phase::Running:
        return ScreenPhase::Playing;
    case Phase::Solved:
        return ScreenPhase::Solved;
    case Phase::TimedOut:
        return ScreenPhase::TimedOut;
    case Phase::GaveUp:
        // After giving up, the board view is the player's attempt, so coming back from how-to-play
        // shows Attempt rather than Solution.
        return ScreenPhase::Attempt;
    }
    return ScreenPhase::Opening;
}

QImage GameWindow::howToPlayPicture(QString* spoken) const {
    QImage page = underlaid(QImage(QStringLiteral(":/targetsum/hoespeel.png")));
    const QStringList keys = keysHelp();
    {
        QPainter p(&page);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(Qt::white);
        p.setFont(mm::suiteFont(24, true));
        p.drawText(QRect(0, 10, 413, 40), Qt::AlignCenter, mm::FrameTexts::howToPlay());
        p.setFont(mm::suiteFont(14, false));
        const QStringList paragraphs = {
            tr("Every row and every column is a sum. Its answer, the target, stands at its end."),
            tr("Click a flashing box or go to it with the arrow keys and type a number; in a flashing circle "
               "type + - x or /."),
            tr("Space or Backspace empties the box or circle again."),
            tr("A target turns green with a tick when its sum is right. Make them all green before your "
               "points run out!"),
            tr("Easy: numbers are missing. Medium: numbers and signs. Hard: only signs."),
        };
        const QColor bullets[] = {0xff9f1c, 0x4cc96b, 0x1c8fd6, 0xff5a5f, 0xb38cf0};
        int top = 72;
        // Each paragraph wraps in a 345 x 90 box, and the next one starts 9 pixels below the
        // height actually used: a paragraph 34 pixels tall moves top from 72 to 115.
        for (int i = 0; i < int(paragraphs.size()); ++i) {
            const QRect area(48, top, 345, 90);
            const QRect used = p.boundingRect(area, Qt::TextWordWrap, paragraphs[i]);
            p.setPen(Qt::NoPen);
            // Five bullet colours, cycled by paragraph.
            p.setBrush(bullets[i % 5]);
            p.drawEllipse(QPointF(32, top + 10), 7, 7);
            p.setPen(QColor(0x20, 0x30, 0x40));
            p.drawText(area, Qt::TextWordWrap, paragraphs[i]);
            top += used.height() + 9;
        }
        // The keys in one line along the foot of the page, smaller where a language needs the room.
        const QString keyLine = keys.join(QStringLiteral("  ·  "));
        const QRect keyArea(14, 376, 385, 16);
        QFont keyFont = mm::suiteFont(12, false);
        // The font shrinks one pixel at a time from 12 but never below 9; at 9 the line is drawn
        // even if it is still too wide.
        while (keyFont.pixelSize() > 9 && QFontMetrics(keyFont).horizontalAdvance(keyLine) > keyArea.width())
            keyFont.setPixelSize(keyFont.pixelSize() - 1);
        p.setFont(keyFont);
        p.drawText(keyArea, Qt::AlignCenter, keyLine);
        *spoken = (paragraphs + keys).join(QLatin1Char('\n'));
    }
    return page;
}

GameWindow::~GameWindow() = default;

QImage GameWindow::underlaid(const QImage& picture) const {
    // Copies the window backdrop at the board's spot, at the picture's size, so transparent parts
    // of the picture show what lies behind the board. This needs the frame's board background to
    // be set already.
    QImage out = board()->board().background().copy(QRect(kGridAt, picture.size()));
    out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The temporary painter ends with this statement, before out is returned.
    QPainter(&out).drawImage(0, 0, picture);
    return out;
}

void GameWindow::setWaits(int busyMs, int congratulationsMs) {
    busyMs_ = busyMs;
    congratulationsMs_ = congratulationsMs;
}

const QImage& GameWindow::boardImage() const {
    return grid_->board().background();
}

void GameWindow::showBoardPicture(BoardPicture which, const QImage& image) {
    // boardPicture_ records which picture is up; clicks and typing act on cells only while it is
    // Board.
    boardPicture_ = which;
    grid_->board().setBackground(image);
}

void GameWindow::showPoints(int points) {
    puntetext_->setText(QString::number(points));
    // The accessible name follows the number, so screen readers hear the points.
    puntetext_->setAccessibleName(puntetext_->text());
}

void GameWindow::playFocusBack() {
    // Focus returns to the grid only when neither the top-ten table nor the level panel lies over
    // it.
    if (!topTenPanel()->isVisible() && !levelPanel()->isVisible()) grid_->setFocus();
}

void GameWindow::stopGameTimers() {
    toggletimer_->stop();
    cursortimer_->stop();
    pointstimer_->stop();
    gameovertimer_->stop();
    // Cancelling the pending step keeps a waiting beginPrepared, or a waiting panel hide, from
    // running later.
    pendingStep_->cancel();
}

void GameWindow::option1Click(int level) {
    // An unknown level changes nothing.
    if (!findLevel(level)) return;
    stopGameTimers();
    gameover_->hide();
    gelukPanel()->hide();
    topTenPanel()->hide();
    levelPanel()->hide();
    phases_.apply(ScreenPhase::Busy);
    // The opening blink restarts with its count at 0 and the cursor off.
    blinkOn_ = true;
    blinkCount_ = 0;
    cursorOn_ = false;

    QElapsedTimer clock;
    clock.start();
    showBoardPicture(BoardPicture::Busy, busy_);
    // repaint draws the busy picture at once, before prepare does its work.
    grid_->repaint();
    // The time prepare takes is subtracted from the wait below: with busyMs_ 1500 and a prepare of
    // 400 ms, beginPrepared follows about 1100 ms later.
    game_.prepare(level);
    // The busy picture stays a moment; a level chosen meanwhile starts afresh in this one's place.
    pendingStep_->start(busyMs_ - int(clock.elapsed()), [this] { beginPrepared(); });
}

void GameWindow::beginPrepared() {
    game_.begin();
    DrawBoard();
    // The keyboard cursor starts on the first open cell without selecting it.
    placeCursor();
    toggletimer_->start();
    showPoints(game_.points());
    // The calculator is cleared for each new game.
    calculator_panel_->reset();
    phases_.apply(ScreenPhase::Playing);
    pointstimer_->start();
    playFocusBack();
}

void GameWindow::DrawBoard() {
    // success runs only on a refresh whose check has solvedNow set.
    const BoardCheck check = game_.refresh();
    paint(check);
    if (check.solvedNow) success();
}

void GameWindow::paint(const BoardCheck& check) {
    const Puzzle& puzzle = game_.puzzle();
    BoardMarks marks;
    marks.blinkOn = blinkOn_;
    // The selection and its cursor are drawn only while the game is live, so an ended game shows
    // its board without them.
    if (game_.live()) {
        marks.selection = game_.selection();
        marks.cursorOn = cursorOn_;
    }
    paintBoard(bitmap_, background_, puzzle.grid, puzzle.open, puzzle, check, marks);
    showBoardPicture(BoardPicture::Board, bitmap_);
    cursor_->refresh();
}

void GameWindow::DrawSolution() {
    const Puzzle& puzzle = game_.puzzle();
    // OpenCells{} draws every cell plain, and the lines are checked against the solution itself.
    paintBoard(bitmap_, background_, puzzle.solution, OpenCells{}, puzzle,
               checkLines(puzzle.solution, puzzle), BoardMarks{});
    showBoardPicture(BoardPicture::Solution, bitmap_);
}

void GameWindow::success() {
    gelukPanel()->show();
    gelukPanel()->raise();
    // Stopping the timers also cancels any pending step before a new one may be started below.
    stopGameTimers();
    gameover_->hide();
    phases_.apply(ScreenPhase::Solved);
    blinkOn_ = true;
    // When this is positive, the game panel stays up and no hide is scheduled for it.
    if (EndOfGame(game_.points()) > 0) {
        // The frame shows the table with name entry when highscoretimer ticks; until the name is stored
        // the game's buttons rest.
        setMainButtonsEnabled(false);
        return;
    }
    pendingStep_->start(congratulationsMs_, [this] { gelukPanel()->hide(); });
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    if (enabled) {
        // Re-enabling reapplies the current phase instead of enabling each button here.
        phases_.apply(phases_.phase());
        return;
    }
    for (mm::PictureButton* b : {beginButton(), hoebut_, oplosbut_, backbut_, backbut2_, topTenButton()})
        b->setEnabled(false);
}

void GameWindow::pointstimerTimer() {
    const TickResult tick = game_.tick();
    mm::showCountdownTick(
        tick, pointstimer_, game_.points(), [this](int points) { showPoints(points); },
        [this] {
            // Once time runs out the timers stop first, so no later tick redraws over the TimedOut
            // board.
            stopGameTimers();
            phases_.apply(ScreenPhase::TimedOut);
            blinkOn_ = true;
            DrawBoard();
            startGameOverBlink();
        });
}

void GameWindow::startGameOverBlink() {
    gameover_->show();
    gameover_->raise();
    gameOverBlinks_ = 0;
    gameovertimer_->start();
}

void GameWindow::gameovertimerTimer() {
    // The picture starts shown. Ticks with counts 0 to 9 toggle it ten times, which leaves it
    // shown, and the eleventh tick stops the timer, about 4.4 seconds in all.
    if (gameOverBlinks_ > 9) {
        gameovertimer_->stop();
        gameover_->show();
        return;
    }
    gameover_->setVisible(!gameover_->isVisible());
    ++gameOverBlinks_;
}

void GameWindow::toggletimerTimer() {
    if (!game_.live()) return;
    blinkOn_ = !blinkOn_;
    // blinkCount_ starts at 0 in option1Click, so ten ticks toggle freely. The eleventh forces the
    // marks on and stops the blink, about 3.3 seconds after it started.
    if (++blinkCount_ > 10) {
        blinkOn_ = true;
        toggletimer_->stop();
    }
    DrawBoard();
}

void GameWindow::cursortimerTimer() {
    // With nothing selected the cursor stays off and the timer stops itself; gridMouseDown starts
    // it again.
    if (!game_.live()) return;
    if (game_.hasSelection()) {
        cursorOn_ = !cursorOn_;
    } else {
        cursorOn_ = false;
        cursortimer_->stop();
    }
    DrawBoard();
}

void GameWindow::gridMouseDown(QPoint boardPos) {
    // Clicks count only while the game is live and the board, not another picture, is on show.
    if (!game_.live() || boardPicture_ != BoardPicture::Board) return;
    blinkOn_ = true;
    // Any click ends the opening blink for good and leaves its marks on.
    toggletimer_->stop();
    DrawBoard(); // what was typed goes to the cell selected so far
    // The drawing above can solve the puzzle and end the game, so live is checked again.
    if (!game_.live()) return;
    if (game_.select(boardPos)) {
        cursorOn_ = true;
        cursortimer_->start();
        // The keyboard cursor follows a mouse selection. If this raises moved, chooseCell finds
        // the cell already selected and does nothing.
        cursor_->setCell(placeOf(game_.selection()));
        DrawBoard();
    }
    grid_->setFocus();
}

QRect GameWindow::placeRect(QPoint place) const {
    const CellRef cell = boardCell(place);
    // A cell's frame is 35 x 35 about its centre.
    if (cell.kind != CellKind::None) return QRect(cellCentre(cell) - QPoint(17, 17), QSize(35, 35));
    // Targets and the total get a wider 61 x 37 frame: row 3's target at (9, 4) centres on (350,
    // 155 + 2), and the total at (9, 9) on (350, 338).
    const QPoint centre(place.x() == kTargets ? 350 : numberCentre(1, place.y() / 2 + 1).x(),
                        place.y() == kTargets ? 338 : numberCentre(place.y() / 2 + 1, 1).y() + 2);
    return QRect(centre - QPoint(30, 18), QSize(61, 37));
}

QString GameWindow::placeText(QPoint place) const {
    // An (odd, odd) place gives a None cell, and cellText then falls back to the grid's accessible
    // name.
    if (place.x() < kTargets && place.y() < kTargets) return cellText(cellAtPlace(place));
    const Puzzle& p = game_.puzzle();
    if (place.x() == kTargets && place.y() == kTargets) return tr("total: %1").arg(p.total);
    const bool row = place.x() == kTargets;
    const int line = (row ? place.y() : place.x()) / 2 + 1;
    // The check is computed afresh from the current grid for each description.
    const BoardCheck check = checkLines(p.grid, p);
    const bool right = row ? check.rowCorrect[size_t(line - 1)] : check.columnCorrect[size_t(line - 1)];
    const QString target =
        QString::number(row ? p.rowTargets[size_t(line - 1)] : p.columnTargets[size_t(line - 1)]);
    return (row ? tr("row %1, target %2: %3") : tr("column %1, target %2: %3"))
        .arg(line)
        .arg(target, right ? tr("right") : tr("not yet right"));
}

void GameWindow::placeCursor() {
    // On the first open cell, row by row, without choosing it: a click or a key does that.
    const QSignalBlocker quiet(cursor_);
    // If no cell is open, the cursor stays where it was.
    for (int y = 0; y < kKeyPlaces; ++y)
        for (int x = 0; x < kKeyPlaces; ++x)
            if (isOpen(game_.puzzle().open, cellAtPlace({x, y}))) {
                cursor_->setCell({x, y});
                return;
            }
}

void GameWindow::chooseCell(QPoint place) {
    const CellRef cell = boardCell(place);
    // A choice goes through gridMouseDown at the cell's centre, the same path as a click; the
    // selection test keeps a repeated choice from redrawing.
    if (game_.selection() != cell && isOpen(game_.puzzle().open, cell)) gridMouseDown(cellCentre(cell));
}

QString GameWindow::cellText(const CellRef& cell) const {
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
            // Any other character, a blank among them, is spoken as an empty place.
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
    // A None cell is described by the grid's accessible name.
    return grid_->accessibleName();
}

void GameWindow::FormKeyPress(QChar key) {
    // With the keys on the board, they go to the open cell its cursor frames, or nowhere.
    if (focusWidget() == cursor_) {
        // A key typed while the cursor frames a closed cell, a target or the total is dropped. On
        // an open cell, that cell is chosen first, so the key goes there even if the mouse had
        // selected another cell.
        if (!isOpen(game_.puzzle().open, boardCell(cursor_->cell()))) return;
        chooseCell(cursor_->cell());
    }
    // Typing needs a live game, a selected cell and the board picture on show.
    if (!game_.live() || !game_.hasSelection() || boardPicture_ != BoardPicture::Board) return;
    game_.keyPress(key);
    DrawBoard();
}

void GameWindow::LMDGlobalHotKey1KeyDown() {
    if (!game_.live() || !game_.hasSelection() || boardPicture_ != BoardPicture::Board) return;
    game_.deleteKey();
    DrawBoard();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && backbut_->isVisible() && backbut_->isEnabled()) {
        backbutClick(); // out of the how-to-play page
        return;
    }
    QChar key;
    switch (event->key()) {
    case Qt::Key_Backspace:
        // Backspace and Space become characters, so FormKeyPress handles them like typed keys.
        key = QLatin1Char('\b');
        break;
    case Qt::Key_Space:
        key = QLatin1Char(' ');
        break;
    default:
        // Keys with no text, such as the arrows, leave key null and go on to the frame.
        if (!event->text().isEmpty()) key = event->text().front();
        break;
    }
    // While the level panel or the top-ten table is open, keys go to the frame instead of the
    // board.
    if (!key.isNull() && game_.live() && !levelPanel()->isVisible() && !topTenPanel()->isVisible()) {
        FormKeyPress(key);
        return;
    }
    GameFrame::keyPressEvent(event);
}

void GameWindow::OPLOSBUTClick() {
    const Phase phase = game_.phase();
    // Works only from Running, TimedOut or GaveUp; a solved or idle game ignores the button.
    if (phase != Phase::Running && phase != Phase::TimedOut && phase != Phase::GaveUp) return;
    // From GaveUp this only returns from the attempt view to the solution, so the game-over blink
    // does not start again.
    const bool givingUp = phase != Phase::GaveUp;
    game_.giveUp();
    toggletimer_->stop();
    cursortimer_->stop();
    pointstimer_->stop();
    // Giving up shows 0 points.
    showPoints(0);
    blinkOn_ = true;
    oplospanel_->setText(tr("Solution for this puzzle:"));
    phases_.apply(ScreenPhase::Solution);
    gelukPanel()->hide();
    if (givingUp) startGameOverBlink();
    DrawSolution();
    playFocusBack();
}

void GameWindow::backbut2Click() {
    oplospanel_->setText(tr("Your final attempt: "));
    phases_.apply(ScreenPhase::Attempt);
    DrawBoard();
    playFocusBack();
}

void GameWindow::HOEBUTClick() {
    phases_.apply(game_.phase() == Phase::Solved ? ScreenPhase::HowToPlaySolved : ScreenPhase::HowToPlay);
    gelukPanel()->hide();
    // pause stores which timers were running, and resume in backbutClick hands the same set back.
    game_.pause({pointstimer_->isActive(), toggletimer_->isActive(), cursortimer_->isActive()});
    pointstimer_->stop();
    toggletimer_->stop();
    cursortimer_->stop();
    showBoardPicture(BoardPicture::HowToPlay, howToPlay_);
    if (!topTenPanel()->isVisible() && !levelPanel()->isVisible()) howtopage_->setFocus();
}

void GameWindow::backbutClick() {
    // Only the timers that were running before restart.
    const TimerStates timers = game_.resume();
    if (timers.points) pointstimer_->start();
    if (timers.blink) toggletimer_->start();
    if (timers.cursor) cursortimer_->start();
    // The caption is set again for a game that was given up, whose board view is the attempt.
    if (game_.phase() == Phase::GaveUp) oplospanel_->setText(tr("Your final attempt: "));
    phases_.apply(boardPhase());
    DrawBoard();
    gelukPanel()->hide();
    playFocusBack();
}

bool GameWindow::focusNextPrevChild(bool next) {
    // Tab keeps to the how-to-play page over a game: F1 or Escape goes back to play, as its keys say.
    if (howtopage_->hasFocus() && backbut_->isVisible()) return true;
    return GameFrame::focusNextPrevChild(next);
}

void GameWindow::FormClose() {
    // Closing stops every timer and cancels the pending step.
    stopGameTimers();
}

} // namespace targetsum
