/*
 * Runs the crossword game inside mm::GameFrame. controlTable describes the controls; the
 * constructor builds them with mm::buildScreen and lets a phase table decide what is shown and
 * which buttons work in each ScreenPhase. Choosing a level creates a PuzzleGenerator, and a
 * zero-interval timer runs it in short slices while a ball moves along the loading bar.
 * puzzleReady then starts NumberwordGame, draws the boards through BoardPainter and starts the
 * per-second points countdown. Mouse events reach the board through eventFilter, and keyboard
 * movement arrives from a KeyCursor. Both select crosses and start typing through the same
 * handlers, and winning, timing out or solving end in their own phases.
 */
#include "GameWindow.h"

#include "common/BoardView.h"
#include "common/Folders.h"
#include "common/NamedTimer.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "games/numberword/BoardGeometry.h"
#include "games/numberword/BoardPainter.h"
#include "games/numberword/CalculatorDialog.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

namespace numberword {

namespace {

// Each slice of puzzle making runs steps until this budget is spent; a step takes well under it, so a
// slice ends long before a frame's 16 ms.
constexpr std::chrono::microseconds kSliceBudget{5000};

// These heights are used by FormResize: 68 pixels for the bar at the top and 48 for the points and
// info line below the board.
constexpr int kBarHeight = 68;  // ButtonBar
constexpr int kLineHeight = 48; // puntepanel and infopanel
// Each busy tick moves the ball 28 pixels, and it turns at 252, after nine steps from 0, then
// comes back to 0 in nine more.
constexpr int kBallStep = 28;
constexpr int kBallTurn = 252;
const QColor kCursorColour(254, 75, 80);

const mm::PictureFolder picture(QStringLiteral("numberword"));

// The frame's buttons, as the game's parameters name them, and the controls the phase table governs.
const QString kBegin = QStringLiteral("NUWEBUT");
const QString kTopTen = QStringLiteral("PUNTEBUT");
// Solve, How to play and Calculator are this window's own buttons, made through the control table.
// Begin and top ten belong to the frame.
const QString kSolve = QStringLiteral("OPLOSBUT");
const QString kHow = QStringLiteral("HOEBUT");
const QString kCalculator = QStringLiteral("BEREKENBUT");
// The phase table and buildScreen find controls by these names, so each must match a name in
// controlTable.
const QString kButtonBar = QStringLiteral("ButtonBar");
const QString kBoard = QStringLiteral("board");
const QString kConsonants = QStringLiteral("consboard");
const QString kVowels = QStringLiteral("vowelboard");
const QString kIntro = QStringLiteral("intro_img");
const QString kPause = QStringLiteral("pause_img");
const QString kPoints = QStringLiteral("puntepanel");
const QString kInfo = QStringLiteral("infopanel");
const QString kBallBar = QStringLiteral("ballbar");
const QString kBall = QStringLiteral("ball");

// A picture scaled evenly to fit `size`.
QPixmap fitted(const QImage& image, QSize size) {
    // A null picture or an empty size, as before the first layout, yields an empty pixmap.
    if (image.isNull() || size.isEmpty()) return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Builds the accessible text of a letter board: the heading followed by "letter = value" items
// joined by commas.
QString lettersText(const QString& heading, const std::vector<LetterValue>& letters) {
    QStringList items;
    for (const LetterValue& l : letters)
        items << QStringLiteral("%1 = %2").arg(QChar(l.letter)).arg(l.value);
    return heading + items.join(QStringLiteral(", "));
}

} // namespace

QList<mm::Control> GameWindow::controlTable() const {
    using K = mm::ControlKind;
    // Buttons sit in a row inside ButtonBar, 126 pixels apart starting at x 10, so the fifth,
    // place 4, starts at x 514.
    const auto button = [](const QString& name, const char* blank, const QString& caption,
                           const QString& hint, int place) {
        return mm::Control{.name = name,
                           .kind = K::Button,
                           .geometry = {10 + place * 126, 12, 0, 0},
                           .picture = picture(blank),
                           .text = caption,
                           .tooltip = hint,
                           .parent = kButtonBar,
                           .fontPixels = 19};
    };
    const QString title = QString::fromUtf8(params().displayName);
    QList<mm::Control> table = {
        // ButtonBar: the five buttons in their order, then the logo at its right end.
        button(beginButton()->objectName(), "button_orange", mm::FrameTexts::newGame(),
               tr("Start a new puzzle"), 0),
        button(kSolve, "button_red", tr("Solve"), tr("Show the solution and end the game"), 1),
        button(kHow, "button_green", mm::FrameTexts::howToPlay(), tr("How to play Numberword"), 2),
        button(kCalculator, "button_purple", tr("Calculator"), tr("A pocket calculator"), 3),
        button(topTenButton()->objectName(), "button_blue", mm::FrameTexts::topTen(),
               mm::FrameTexts::topTenScores(), 4),
        {.name = logo()->objectName(),
         .kind = K::Button,
         .picture = QPixmap(QStringLiteral(":/gameshell/eplogo.png"))
                        .scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation)},
        // The board and what lies over it; FormResize places them.
        {.name = kBoard, .accessibleName = tr("Puzzle")},
        {.name = QStringLiteral("cursor"), .kind = K::Picture, .parent = kBoard},
        {.name = QStringLiteral("mousetracker"),
         .kind = K::Area,
         .accessibleName = tr("Puzzle grid"),
         .parent = kBoard},
        {.name = kConsonants},
        {.name = kVowels},
        {.name = kIntro, .accessibleName = title},
        {.name = kPause, .accessibleName = tr("Press F12 to resume the game")},
        {.name = QStringLiteral("gameover"),
         .kind = K::Picture,
         .picture = mm::withCaption(picture("gameover"), mm::FrameTexts::gameOver(), 48, Qt::white,
                                    {20, 40, 320, 80}),
         .accessibleName = mm::FrameTexts::gameOver()},
        // The bottom line: the points, and the clue text or the loading ball.
        {.name = kPoints, .kind = K::Area, .geometry = {0, 0, 196, kLineHeight}},
        {.name = QStringLiteral("puntecaption"),
         .geometry = {12, 0, 70, kLineHeight},
         .text = tr("Points"),
         .parent = kPoints,
         .fontPixels = 15,
         .colour = QColor(0x6a, 0x4a, 0x00)},
        {.name = QStringLiteral("pointslabel"),
         .geometry = {80, 0, 104, kLineHeight},
         .parent = kPoints,
         .fontPixels = 26,
         .colour = QColor(0x20, 0x30, 0x40)},
        {.name = kInfo, .kind = K::Area},
        {.name = QStringLiteral("busytext"),
         .parent = kInfo,
         .fontPixels = 15,
         .colour = QColor(0xff, 0xe1, 0x4d)},
        {.name = kBallBar, .picture = picture("ballbar"), .accessibleName = tr("Loading"), .parent = kInfo},
        {.name = kBall, .picture = picture("ball"), .accessibleName = tr("Loading"), .parent = kBallBar},
        {.name = levelPanel()->objectName(),
         .picture = mm::withCaption(picture("difpanel"), mm::FrameTexts::chooseLevel(), 24, Qt::white,
                                    {0, 8, 300, 50})},
    };
    // The three level options are stacked 72 pixels apart from y 66, at 66, 138 and 210, and the
    // marker starts on the first one.
    const QStringList levels = mm::levelNames();
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .kind = K::Button,
                      .geometry = {40, 66 + 72 * i, 0, 0},
                      .picture = picture(qPrintable(QStringLiteral("menu_op%1").arg(i + 1))),
                      .text = levels[i],
                      .fontPixels = 26});
    table.append(
        {.name = marker()->objectName(), .geometry = {40, 66, 0, 0}, .picture = picture("menusel1")});
    return table;
}

// Each phase row lists the controls shown and then the buttons enabled. While a puzzle is being
// made no button works, and the paused phases hide the board behind the intro and pause pictures.
// Solve and Calculator stay enabled after a timeout but not after winning or solving.
GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent),
      phases_(this,
              {
                  {ScreenPhase::Opening, {kIntro}, {kBegin, kHow, kTopTen}},
                  {ScreenPhase::Making, {kIntro, kInfo, kBallBar, kBall}, {}},
                  {ScreenPhase::Playing,
                   {kBoard, kConsonants, kVowels, kPoints, kInfo},
                   {kBegin, kSolve, kHow, kCalculator, kTopTen}},
                  {ScreenPhase::Paused, {kIntro, kPause}, {kBegin, kHow, kTopTen}},
                  {ScreenPhase::HowToPlayPause, {kIntro, kPause, kPoints, kInfo}, {kBegin, kHow, kTopTen}},
                  {ScreenPhase::Won, {kBoard, kConsonants, kVowels, kPoints}, {kBegin, kHow, kTopTen}},
                  {ScreenPhase::TimedOut,
                   {kBoard, kConsonants, kVowels, kPoints},
                   {kBegin, kSolve, kHow, kCalculator, kTopTen}},
                  {ScreenPhase::Solved, {kBoard, kConsonants, kVowels, kPoints}, {kBegin, kHow, kTopTen}},
              }) {
    // The frame's picture is the window's background here; `board` is the crossword.
    board()->setObjectName(QStringLiteral("background"));
    // The frame's own board widget becomes the window background and carries the background
    // picture.
    board()->board().setBackground(QImage(QStringLiteral(":/numberword/background.png")));
    // The window has the system's border: no drag picture and no corner pictures of our own.
    dragPicture()->hide();
    closeButton()->hide();
    minButton()->hide();

    // The bar the table does not make: the frame's buttons and logo move into it.
    ButtonBar_ = new QFrame(this);
    // The bar is created before buildScreen runs, and the table's buttons give it as their parent.
    ButtonBar_->setObjectName(kButtonBar);
    ButtonBar_->setStyleSheet(QStringLiteral(
        "#ButtonBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d9be9, stop:1 #1f6fc4); "
        "border-bottom: 3px solid #17508f; }"));
    // Qt hides a widget when its parent changes, so each moved button is shown again.
    for (mm::PictureButton* b : {beginButton(), topTenButton(), logo()}) {
        b->setParent(ButtonBar_);
        b->show();
    }

    // All controls of the table are made here, and the typed pointers are fetched from controls_
    // by name.
    controls_ = mm::buildScreen(this, controlTable());
    OPLOSBUT_ = controls_.get<mm::PictureButton>(kSolve);
    HOEBUT_ = controls_.get<mm::PictureButton>(kHow);
    BEREKENBUT_ = controls_.get<mm::PictureButton>(kCalculator);
    board_ = controls_.get<QLabel>(kBoard);
    cursor_ = controls_.get<QLabel>(QStringLiteral("cursor"));
    mousetracker_ = controls_.get(QStringLiteral("mousetracker"));
    consboard_ = controls_.get<QLabel>(kConsonants);
    vowelboard_ = controls_.get<QLabel>(kVowels);
    intro_img_ = controls_.get<QLabel>(kIntro);
    pause_img_ = controls_.get<QLabel>(kPause);
    gameover_ = controls_.get<QLabel>(QStringLiteral("gameover"));
    puntepanel_ = controls_.get<QFrame>(kPoints);
    pointslabel_ = controls_.get<QLabel>(QStringLiteral("pointslabel"));
    infopanel_ = controls_.get<QFrame>(kInfo);
    busytext_ = controls_.get<QLabel>(QStringLiteral("busytext"));
    ballbar_ = controls_.get<QLabel>(kBallBar);
    ball_ = controls_.get<QLabel>(kBall);
    // No keyboard focus from clicks on the bar's buttons: a Space typed into the board must never press one.
    for (const QString& name : {kBegin, kSolve, kHow, kCalculator, kTopTen})
        controls_.get(name)->setFocusPolicy(Qt::TabFocus);
    connect(OPLOSBUT_, &QAbstractButton::clicked, this, &GameWindow::OPLOSBUTClick);
    connect(HOEBUT_, &QAbstractButton::clicked, this, &GameWindow::HOEBUTClick);
    connect(BEREKENBUT_, &QAbstractButton::clicked, this, &GameWindow::BEREKENBUTClick);

    board_->setAlignment(Qt::AlignCenter);
    cursor_->hide();
    // Mouse tracking delivers moves without a button held. watchEvents routes the tracker's events
    // to eventFilter.
    mousetracker_->setMouseTracking(true);
    mousetracker_->setFocusPolicy(Qt::ClickFocus);
    mousetracker_->setCursor(Qt::PointingHandCursor);
    watchEvents(mousetracker_);
    // The letter cells by keyboard: the arrows point at a cell as the mouse does, a letter typed there
    // fills it, Space or Backspace empties it, Return starts typing into it as a click does.
    keycursor_ = new mm::KeyCursor(mousetracker_);
    // KeyCursor works in 0-based points with x as the column and y as the row. Every lambda below
    // turns a point into the 1-based Cell {y + 1, x + 1}.
    keycursor_->setGrid(kColumns, kRows);
    keycursor_->setSpaceTyped(true);
    keycursor_->setCell({1, 0}); // the first letter cell
    keycursor_->setUsable([](QPoint p) { return isLetterCell(p.y() + 1, p.x() + 1); });
    // Returns the cell's letter rectangle in board coordinates. At scale 0.5 with origin (10, 0),
    // cell 1,1 (0, 0, 71 by 68) becomes 10, 0, 35.5 by 34, which aligns to 36 by 34.
    keycursor_->setCellRect([this](QPoint p) {
        const QRectF r = letterRect({p.y() + 1, p.x() + 1});
        const double s = boardScale();
        return QRectF(boardOrigin(board_->size()) + r.topLeft() * s, r.size() * s).toAlignedRect();
    });
    keycursor_->setDescription([this](QPoint p) { return cellText({p.y() + 1, p.x() + 1}); });
    connect(keycursor_, &mm::KeyCursor::moved, this, [this](QPoint p) {
        keyCursorMoved({p.y() + 1, p.x() + 1});
    });
    connect(keycursor_, &mm::KeyCursor::selected, this, [this](QPoint p) {
        // Return on a cell acts as a left click at that cell's centre, and only while the game
        // runs.
        if (running()) mousetrackerMouseDown(cellCentre({p.y() + 1, p.x() + 1}), Qt::LeftButton);
    });
    // Focusing the tracker hands focus to the key cursor. This is why FormKeyPress checks for
    // keycursor_ as the focus widget after a click.
    mousetracker_->setFocusProxy(keycursor_);
    setPlayFocus(keycursor_);
    setGameKeys({[this] {
                     if (HOEBUT_->isEnabled()) HOEBUTClick();
                 },
                 [this] { FormKeyDown(Qt::Key_F12); }, true});

    for (QLabel* l : {consboard_, vowelboard_, intro_img_, pause_img_})
        l->setAlignment(Qt::AlignCenter);
    // The intro picture gets two captions: the game's name at 64 pixels near the top, then a
    // yellow prompt naming the begin button's text.
    introPicture_ = mm::withCaption(QPixmap::fromImage(QImage(QStringLiteral(":/numberword/intro.png"))),
                                    QString::fromUtf8(params.displayName), 64, Qt::white, {0, 24, 784, 100})
                        .toImage();
    introPicture_ = mm::withCaption(QPixmap::fromImage(introPicture_),
                                    tr("Click \"%1\" and choose a level.").arg(beginButton()->text()), 30,
                                    QColor(0xff, 0xe1, 0x4d), {40, 520, 704, 80})
                        .toImage();
    pausePicture_ = mm::withCaption(QPixmap(QStringLiteral(":/numberword/pause.png")),
                                    tr("Press F12 to resume the game"), 34, Qt::white, {40, 500, 704, 90})
                        .toImage();
    gameover_->hide();

    puntepanel_->setStyleSheet(QStringLiteral(
        "#puntepanel { background: #ffd400; border: 3px solid #e09b00; border-radius: 14px; }"));
    pointslabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    infopanel_->setStyleSheet(QStringLiteral("#infopanel { background: #1c3f6e; border-radius: 14px; }"));
    busytext_->setWordWrap(true);
    busytext_->hide();

    // A single dialog is made and kept, so its display survives between openings.
    calculator_ = new CalculatorDialog(this);
    // Back on the board when the calculator closes (even when Tab had reached its button), where the
    // letters are typed.
    connect(calculator_, &QDialog::finished, this, [this] {
        if (running() && !panelOpen()) mousetracker_->setFocus();
    });

    // Delete empties the cell being typed into, and Shift+F3 sets the points to 0.
    LMDGlobalHotKey1_ = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    LMDGlobalHotKey1_->setObjectName(QStringLiteral("LMDGlobalHotKey1"));
    connect(LMDGlobalHotKey1_, &QShortcut::activated, this, &GameWindow::LMDGlobalHotKey1KeyDown);
    LMDGlobalHotKey2_ = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    LMDGlobalHotKey2_->setObjectName(QStringLiteral("LMDGlobalHotKey2"));
    connect(LMDGlobalHotKey2_, &QShortcut::activated, this, &GameWindow::LMDGlobalHotKey2KeyDown);

    // The cursor blinks every 300 ms and the points count each second. The outline follows a
    // selection after 50 ms and the calculator opens 300 ms after its button.
    cursortimer_ = mm::namedTimer(this, "cursortimer", 300);
    connect(cursortimer_, &QTimer::timeout, this, &GameWindow::cursortimerTimer);
    drawcrosstimer_ = mm::namedTimer(this, "drawcrosstimer", 50, true);
    connect(drawcrosstimer_, &QTimer::timeout, this, &GameWindow::drawcrosstimerTimer);
    busytimer_ = mm::namedTimer(this, "busytimer", 100);
    connect(busytimer_, &QTimer::timeout, this, &GameWindow::busytimerTimer);
    pointstimer_ = mm::namedTimer(this, "pointstimer", 1000);
    connect(pointstimer_, &QTimer::timeout, this, &GameWindow::pointstimerTimer);
    calculatortimer_ = mm::namedTimer(this, "calculatortimer", 300, true);
    connect(calculatortimer_, &QTimer::timeout, this, &GameWindow::calculatortimerTimer);
    // With an interval of 0, the slice timer fires whenever the event loop is free, so slices of
    // puzzle making alternate with painting and input.
    slicetimer_ = mm::namedTimer(this, "slicetimer", 0);
    connect(slicetimer_, &QTimer::timeout, this, &GameWindow::slicetimerTimer);

    // The window starts in the Opening phase and is laid out once before it is first shown.
    showPhase(ScreenPhase::Opening);
    FormResize();
}

GameWindow::~GameWindow() = default;

QString GameWindow::wordListName() const {
    return params().language == mm::Language::Afrikaans ? QStringLiteral("words_a.txt")
                                                        : QStringLiteral("words_e.txt");
}

QString GameWindow::howToPlayName() const {
    return params().language == mm::Language::Afrikaans ? QStringLiteral("numberword_afr.htm")
                                                        : QStringLiteral("numberword_eng.htm");
}

void GameWindow::LoadWordList(const QString& path) {
    words_ = numberword::LoadWordList(path);
}

// A problem with the word list shows a warning but does not stop the window. menu_op1Click checks
// the list again before making a puzzle.
void GameWindow::gameStartUp() {
    // Read once the window is up, so that the list does not hold back its first frame.
    LoadWordList(QDir(mm::programFolder()).filePath(wordListName()));
    const QString problem = wordListMessage(words_.status(), wordListName());
    if (!problem.isEmpty()) warn(problem);
}

double GameWindow::boardScale() const {
    return numberword::boardScale(board_->size());
}

// Rounds the centre of a cell's letter rectangle to a board pixel. Keyboard actions pass it to the
// mouse handlers, which turn it back into the same cell with cellAt.
QPoint GameWindow::cellCentre(Cell c) const {
    const double s = boardScale();
    const QPointF centre = letterRect(c).center();
    return (boardOrigin(board_->size()) + centre * s).toPoint();
}

bool GameWindow::panelOpen() const {
    return levelPanel()->isVisible() || topTenPanel()->isVisible();
}

void GameWindow::showPoints(int points) {
    pointslabel_->setText(QString::number(points));
    pointslabel_->setAccessibleName(tr("Points: %1").arg(points));
}

// No puzzle exists in Opening or Making, so cellText reports every cell as empty there.
bool GameWindow::started() const {
    switch (phases_.phase()) {
    case ScreenPhase::Opening:
    case ScreenPhase::Making:
        return false;
    default:
        return true;
    }
}

bool GameWindow::paused() const {
    return phases_.phase() == ScreenPhase::Paused || phases_.phase() == ScreenPhase::HowToPlayPause;
}

void GameWindow::showPhase(ScreenPhase phase) {
    phases_.apply(phase);
    // While the top-ten panel is open, all five main buttons stay disabled, whatever the new phase
    // enables.
    if (topTenPanel()->isVisible()) setMainButtonsEnabled(false);
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    if (enabled) {
        // Re-applying the current phase restores only the buttons that phase enables, not all
        // five.
        phases_.apply(phases_.phase());
        return;
    }
    for (const QString& name : {kBegin, kSolve, kHow, kCalculator, kTopTen})
        controls_.get(name)->setEnabled(false);
}

// --- Starting a puzzle ---------------------------------------------------------------------------

void GameWindow::menu_op1Click(int levelCode) {
    // An unknown level code, or a word list with a problem, leaves the game as it was.
    const Level* level = findLevel(levelCode);
    if (!level) return;
    const QString problem = wordListMessage(words_.status(), wordListName());
    if (!problem.isEmpty()) {
        warn(problem);
        return;
    }
    level_ = level;
    topTenPanel()->hide();
    gelukPanel()->hide();
    // The level's starting points are shown while the puzzle is still being made.
    showPoints(level->startPoints);

    levelPanel()->hide();
    gameover_->hide();
    showPhase(ScreenPhase::Making);
    typing_ = false;
    // Stopping every timer here also halts the slices and countdown of an earlier puzzle.
    stopTimers();
    cursor_->hide();

    showLine(tr(" Please wait...Loading new puzzle........"));
    // The ball starts at the left end of its bar, centred vertically, and moving right.
    ball_->move(0, (ballbar_->height() - ball_->height()) / 2);
    ballRight_ = true;
    placeBusyPieces();
    busytimer_->start();

    // A puzzle still being made for an earlier choice is dropped here.
    generator_ = std::make_unique<PuzzleGenerator>(words_, levelCode, random_);
    slicetimer_->start();
}

void GameWindow::slicetimerTimer() {
    if (!generator_) {
        slicetimer_->stop();
        return;
    }
    // A Running state means the budget ran out with work left, and the next timer tick continues
    // it.
    const PuzzleGenerator::State state = generator_->runFor(kSliceBudget);
    if (state == PuzzleGenerator::State::Running) return;
    slicetimer_->stop();
    busytimer_->stop();
    showLine({});
    if (state == PuzzleGenerator::State::Failed) {
        generator_.reset();
        generationFailed();
        return;
    }
    // The game starts from the generator's puzzle before the generator is destroyed on the next
    // line.
    game_.start(generator_->puzzle(), *level_);
    generator_.reset();
    puzzleReady();
}

void GameWindow::generationFailed() {
    showPhase(ScreenPhase::Opening); // the loading line goes; no empty bar stays
    // With the ball's bar hidden again, the text line is re-measured to take the whole info panel.
    placeBusyPieces();
    warn(generationFailedMessage(wordListName()));
}

void GameWindow::puzzleReady() {
    // A cell of -1, -1 and a cross of 0 mean nothing is pointed at or selected yet.
    current_ = {-1, -1};
    selected_ = outlined_ = chargeable_ = 0;
    clueText_.clear();
    // The Playing phase is applied before drawing, so DrawBoard sees no Solved phase and paints
    // without the solution.
    showPhase(ScreenPhase::Playing);
    placeBusyPieces();
    DrawLetterBoards();
    DrawBoard(false);
    showPoints(game_.points());
    pointstimer_->start();
    typing_ = false;
    keycursor_->refresh(); // the cells hold the puzzle's letters now
    cursor_->hide();
    cursortimer_->start();
    // With a level or top-ten panel open, focus stays where it is.
    if (!panelOpen()) mousetracker_->setFocus();
}

void GameWindow::busytimerTimer() {
    int x = ball_->x();
    if (ballRight_) {
        x += kBallStep;
        if (x >= kBallTurn) ballRight_ = false;
    } else {
        // Going left, the ball is clamped at 0, and reaching 0 turns it right again.
        x = std::max(0, x - kBallStep);
        if (x == 0) ballRight_ = true;
    }
    ball_->move(x, ball_->y());
}

// --- Drawing ---------------------------------------------------------------------------------------

void GameWindow::DrawBoard(bool outline) {
    // Nothing is drawn before a level is chosen, or while the board widget has a zero side and so
    // a zero scale.
    if (!level_) return;
    const double s = boardScale();
    if (s <= 0) return;
    const QSize size(int(std::lround(kBoardPicture.width() * s)),
                     int(std::lround(kBoardPicture.height() * s)));
    // The scaled artwork is cached and only rebuilt when the rounded board size changes, so moving
    // the cursor does not rescale the picture.
    if (scaledArtwork_.size() != size) {
        // Decoded for the first board, not before the window's first frame.
        if (artwork_.isNull()) artwork_ = QImage(QStringLiteral(":/numberword/boardart.png"));
        scaledArtwork_ = scaledArtwork(artwork_, s);
    }
    // The solution is shown only in the Solved phase. An outline is drawn only when asked for, and
    // it is then the cross held in outlined_.
    boardImage_ = paintBoard(scaledArtwork_, s,
                             {&game_, phases_.phase() == ScreenPhase::Solved, outline ? outlined_ : 0});
    board_->setPixmap(QPixmap::fromImage(boardImage_));
    // The key cursor is refreshed after each draw, which keeps its cells and descriptions in step
    // with the new picture.
    keycursor_->refresh();
}

void GameWindow::DrawLetterBoards() {
    const LetterValues& values = game_.puzzle().values;
    const QString consonants = tr("Consonants: ");
    const QString vowels = tr("Vowels: ");
    // The two headings start at different x positions, 17 for the consonants and 32 for the
    // vowels.
    consboard_->setPixmap(
        QPixmap::fromImage(DrawLetterBoard(consboard_->size(), consonants, 17, values.consonants)));
    vowelboard_->setPixmap(
        QPixmap::fromImage(DrawLetterBoard(vowelboard_->size(), vowels, 32, values.vowels)));
    consboard_->setAccessibleName(lettersText(consonants, values.consonants));
    vowelboard_->setAccessibleName(lettersText(vowels, values.vowels));
}

void GameWindow::showCursor(Cell c) {
    const double s = boardScale();
    const QRectF r = cursorRect(c);
    const QPointF o = boardOrigin(board_->size());
    // The cursor rectangle, in artwork pixels, is scaled and offset into board coordinates as the
    // key cursor's cells are.
    cursor_->setGeometry(QRectF(o + r.topLeft() * s, r.size() * s).toAlignedRect());
    paintCursor();
    cursor_->show();
}

void GameWindow::paintCursor() {
    QPixmap shape(cursor_->size());
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.setPen(QPen(kCursorColour, 2));
    // The cursor is hatched only while typing with the blink on, so a typing cell flashes every
    // 300 ms and a merely pointed cell shows a plain outline.
    p.setBrush(typing_ && blink_ ? QBrush(kCursorColour, Qt::DiagCrossPattern) : QBrush(Qt::NoBrush));
    p.drawRect(QRectF(shape.rect()).adjusted(1, 1, -1, -1));
    p.end();
    cursor_->setPixmap(shape);
}

void GameWindow::cursortimerTimer() {
    if (!typing_) return;
    blink_ = !blink_;
    paintCursor();
}

// The outline follows the selection as it stands when the timer fires, not when it was started.
void GameWindow::drawcrosstimerTimer() {
    if (!running()) return;
    outlined_ = selected_;
    DrawBoard(true);
}

// --- Pointing, clues and typing --------------------------------------------------------------------

void GameWindow::showLine(const QString& line) {
    busytext_->setText(line);
    // An empty line hides the text label altogether.
    busytext_->setVisible(!line.isEmpty());
}

void GameWindow::selectCross(int k) {
    selected_ = k;
    const Clue clue = game_.clue(k);
    clueText_ = clueText(clue, *level_);
    // Only the cross whose pairs are on show can cost the clue price.
    chargeable_ = clue.chargeable && level_->cluesOffered ? k : 0;
    showLine(selectionLine(clue, *level_));
    // The timer starts only when the cross differs from the outlined one, so repeated moves over
    // the same cross do not redraw it.
    if (k != outlined_) drawcrosstimer_->start();
}

void GameWindow::mousetrackerMouseMove(QPoint pos) {
    // While typing, the pointer is ignored, so the cursor stays on the cell being typed into.
    if (!running() || typing_) return;
    current_ = cellAt(pos, board_->size());
    const Pointing pointing = pointAt(current_);
    if (pointing.cursor)
        showCursor(current_);
    else
        cursor_->hide();
    // A cross of 0 keeps the earlier selection and its line.
    if (pointing.cross) selectCross(pointing.cross);
}

void GameWindow::mousetrackerMouseDown(QPoint pos, Qt::MouseButton button) {
    if (!running()) return;
    if (button == Qt::RightButton) {
        // A right click first selects the cross under the pointer, unless typing holds the cursor
        // elsewhere. With still no cross selected, nothing happens.
        if (!typing_) mousetrackerMouseMove(pos);
        if (selected_ == 0) return;
        selectCross(selected_); // the clue as the cross stands now
        showLine(clueLine(clueText_));
        // Points are redrawn only when payClue reports a charge.
        if (chargeable_ && game_.payClue(chargeable_)) showPoints(game_.points());
        return;
    }
    if (button != Qt::LeftButton) return;
    const Cell cell = cellAt(pos, board_->size());
    if (!isLetterCell(cell.row, cell.column)) return;
    {
        const QSignalBlocker quiet(keycursor_); // the keys go where the click went
        // The key cursor's point is 0-based, so the cell's column and row each lose 1.
        keycursor_->setCell({cell.column - 1, cell.row - 1});
    }
    if (game_.isGiven(cell)) {
        // The message box is opened without blocking and deletes itself on close. The given cell
        // does not enter typing.
        auto* box =
            new QMessageBox(QMessageBox::Information, QString::fromUtf8(params().displayName),
                            tr("The letter clues can not be deleted nor changed!"), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("givenbox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    typing_ = true;
    // The blink starts on, so the cursor is hatched from the first paint.
    blink_ = true;
    current_ = cell;
    showCursor(cell);
    mousetracker_->setFocus();
}

void GameWindow::keyCursorMoved(Cell cell) {
    if (!running()) return;
    if (typing_) {
        // The game first leaves typing, so that the mouse move below is not ignored.
        typing_ = false; // as Escape: the cell is left as it is
        cursor_->hide();
    }
    mousetrackerMouseMove(cellCentre(cell));
}

QString GameWindow::cellText(Cell cell) const {
    const char letter = started() ? game_.player().at(cell) : ' ';
    const QString where = mm::FrameTexts::place(cell.row, cell.column);
    if (letter == ' ') return tr("%1: empty").arg(where);
    const QString shown = QString(QChar(letter).toUpper());
    // A filled cell reads as its place and its upper-cased letter, with ", given" added for
    // letters the puzzle gives.
    return game_.isGiven(cell) ? tr("%1: %2, given").arg(where, shown) : tr("%1: %2").arg(where, shown);
}

bool GameWindow::FormKeyPress(QKeyEvent* event) {
    // A letter typed on the keyboard cursor's cell goes into it, as after a click.
    if (running() && !typing_ && focusWidget() == keycursor_ && event->text().size() == 1 &&
        event->text()[0].isLetter()) {
        const Cell cell{keycursor_->cell().y() + 1, keycursor_->cell().x() + 1};
        // Returning false leaves a letter on a given cell unhandled, so it is passed on.
        if (game_.isGiven(cell)) return false;
        // A simulated click starts typing on the cell, and then the same key falls through and is
        // typed into it.
        mousetrackerMouseDown(cellCentre(cell), Qt::LeftButton);
    }
    if (!typing_ || !running()) return false;
    const int key = event->key();
    const QString text = event->text();
    NumberwordGame::Entry entry = NumberwordGame::Entry::Refused;
    // Backspace and Space empty the cell but keep typing. Escape ends typing and leaves the cell
    // as it is, repainting the cursor unhatched. An ASCII letter fills the cell and ends typing.
    if (key == Qt::Key_Backspace || key == Qt::Key_Space) {
        entry = game_.clearCell(current_);
    } else if (key == Qt::Key_Escape) {
        typing_ = false;
        showCursor(current_);
    } else if (text.size() == 1 && text[0].isLetter() && text[0].unicode() < 128) {
        entry = game_.typeLetter(current_, text[0]);
        typing_ = false;
        cursor_->hide();
    } else {
        return false;
    }
    // Each handled key redraws the board with its outline and refreshes the line of the selected
    // cross.
    DrawBoard(true);
    if (selected_) showLine(selectionLine(game_.clue(selected_), *level_));
    if (entry == NumberwordGame::Entry::Won) Winning();
    return true;
}

void GameWindow::LMDGlobalHotKey1KeyDown() {
    if (!typing_ || !running()) return;
    const NumberwordGame::Entry entry = game_.clearCell(current_);
    DrawBoard(true);
    if (entry == NumberwordGame::Entry::Won) Winning();
}

void GameWindow::LMDGlobalHotKey2KeyDown() {
    // Only a running countdown: a finished game's score is what the table gets.
    if (!running()) return;
    game_.setPoints(0);
    showPoints(0);
}

// While a level or top-ten panel is open, keys skip the game and go straight to GameFrame.
void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!panelOpen() && FormKeyPress(event)) return;
    GameFrame::keyPressEvent(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mousetracker_) {
        if (event->type() == QEvent::MouseMove)
            mousetrackerMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            mousetrackerMouseDown(mouse->position().toPoint(), mouse->button());
        }
    }
    // The watched events are always passed on to GameFrame after being handled.
    return GameFrame::eventFilter(watched, event);
}

// --- Countdown, winning and solving ----------------------------------------------------------------

void GameWindow::pointstimerTimer() {
    if (!running()) {
        pointstimer_->stop();
        return;
    }
    // A result other than Counted means time has run out: the points show 0 and the game moves to
    // TimedOut with the game-over picture raised.
    if (game_.tick() == NumberwordGame::Tick::Counted) {
        showPoints(game_.points());
        return;
    }
    showPoints(0);
    pointstimer_->stop();
    showPhase(ScreenPhase::TimedOut);
    gameover_->show();
    gameover_->raise();
    typing_ = false;
    cursor_->hide();
}

void GameWindow::Winning() {
    showPhase(ScreenPhase::Won);
    pointstimer_->stop();
    cursor_->hide();
    typing_ = false;
    // A score with a rank above 0 gets a place in the table. The congratulations show for the
    // frame's staging time in either case.
    const bool enters = rankScore(game_.points()) > 0;
    gelukPanel()->show();
    gelukTimer()->start(frame().stagingMs);
    placePanels();
    showTopTen(enters);
}

void GameWindow::OPLOSBUTClick() {
    cursortimer_->stop();
    drawcrosstimer_->stop();
    pointstimer_->stop();
    busytimer_->stop();
    // A game paused by F12 shows its board again for the solution.
    showPhase(ScreenPhase::Solved);
    cursor_->hide();
    typing_ = false;
    const NumberwordGame::Reveal reveal = game_.solve();
    DrawBoard(false);
    // A solve whose result is false scores 0 and offers no top-ten entry.
    if (!reveal.result) {
        showPoints(0);
        return;
    }
    showPoints(game_.points());
    if (rankScore(game_.points()) <= 0) return;
    // Only the English program shows the congratulations when solving earns a place in the table.
    if (params().language == mm::Language::English) {
        gelukPanel()->show();
        gelukTimer()->start(frame().stagingMs);
    } else {
        gelukPanel()->hide();
    }
    placePanels();
    showTopTen(true);
}

// --- Pause, help, calculator -----------------------------------------------------------------------

void GameWindow::FormKeyDown(int key) {
    if (key != Qt::Key_F12) return;
    // F12 pauses a running game and resumes a paused one. Any other key, or any other phase, is
    // ignored.
    if (running())
        pause(false);
    else if (paused())
        resume();
}

void GameWindow::pause(bool showHint) {
    typing_ = false;
    cursor_->hide();
    pointstimer_->stop();
    // The hint pause also keeps the points and info line in view and writes the F12 reminder
    // there.
    showPhase(showHint ? ScreenPhase::HowToPlayPause : ScreenPhase::Paused);
    pause_img_->raise();
    if (showHint) showLine(tr(" *****  Press <F12> to resume the game *****"));
}

void GameWindow::resume() {
    // The blink timer was never stopped by pause, so resuming only restarts the countdown.
    showPhase(ScreenPhase::Playing);
    pointstimer_->start();
    showLine({});
}

void GameWindow::HOEBUTClick() {
    // Shown in the game's own box when no browser takes it: the box holds the game meanwhile.
    if (!openHowToPlayPage(howToPlayName()) && running()) pause(true);
}

void GameWindow::BEREKENBUTClick() {
    // The calculator opens from calculatortimerTimer 300 ms after the click.
    calculatortimer_->start();
}

void GameWindow::calculatortimerTimer() {
    calculatortimer_->stop();
    calculator_->open();
}

// --- Window ------------------------------------------------------------------------------------------

void GameWindow::stopTimers() {
    cursortimer_->stop();
    drawcrosstimer_->stop();
    busytimer_->stop();
    pointstimer_->stop();
    calculatortimer_->stop();
    slicetimer_->stop();
}

void GameWindow::FormClose() {
    stopTimers();
    // Dropping the generator ends any unfinished puzzle making.
    generator_.reset();
}

void GameWindow::placeBusyPieces() {
    // The ball's bar sits 12 pixels from the window's right edge; the text takes the room left of it.
    const QRect info = infopanel_->geometry();
    // Works in the info panel's coordinates. With a window 1000 wide, the panel at x 214 and a bar
    // 280 wide, the bar goes to x 494, and the text runs from 14 to 482, 468 pixels wide.
    ballbar_->move(width() - 12 - ballbar_->width() - info.left(), (info.height() - ballbar_->height()) / 2);
    const int right = ballbar_->isHidden() ? info.width() - 12 : ballbar_->x() - 12;
    busytext_->setGeometry(14, 2, std::max(0, right - 14), info.height() - 4);
}

void GameWindow::placePanels() {
    // The table centred over the board area (its height taken with ButtonBar's), the congratulations to
    // its left; the table moves right where the two would overlap. The points stay in sight.
    const QRect area = intro_img_->geometry();
    const QSize t = topTenPanel()->size();
    const QSize g = gelukPanel()->size();
    int tx = area.center().x() - t.width() / 2;
    // The table is kept right of the congratulations, which take 8 pixels plus their width, and 4
    // pixels inside the window's right edge.
    tx = std::min(std::max(tx, 4 + g.width() + 8), width() - t.width() - 4);
    int ty = area.top() + (area.height() + ButtonBar_->height() - t.height()) / 2;
    // The table is held below the bar and 4 pixels above the window's bottom.
    ty = std::max(ButtonBar_->height() + 4, std::min(ty, height() - t.height() - 4));
    topTenPanel()->move(tx, ty);
    gelukPanel()->move(std::max(4, tx - 8 - g.width()), ty + (t.height() - g.height()) / 2);
}

void GameWindow::scalePictures() {
    intro_img_->setPixmap(fitted(introPicture_, intro_img_->size()));
    pause_img_->setPixmap(fitted(pausePicture_, pause_img_->size()));
}

void GameWindow::FormResize() {
    const int w = width();
    const int h = height();
    // The board takes 70 % of each side, centred. A 1000 by 800 window gives a 700 by 560 board at
    // 150, 120.
    const QSize boardSize(int(std::lround(0.7 * w)), int(std::lround(0.7 * h)));
    const QRect boardRect(QPoint((w - boardSize.width()) / 2, (h - boardSize.height()) / 2), boardSize);
    board_->setGeometry(boardRect);
    mousetracker_->setGeometry(board_->rect());
    // Each letter board is 12 % of the width and stands at its window edge, level with the board;
    // at 1000 wide that is 120 pixels.
    const int letterWidth = int(std::lround(0.12 * w));
    consboard_->setGeometry(0, boardRect.top(), letterWidth, boardRect.height());
    vowelboard_->setGeometry(w - letterWidth, boardRect.top(), letterWidth, boardRect.height());
    intro_img_->setGeometry(boardRect);
    pause_img_->setGeometry(boardRect);
    gameover_->move(boardRect.center() - QPoint(gameover_->width() / 2, gameover_->height() / 2));

    ButtonBar_->setGeometry(0, 0, w, kBarHeight);
    logo()->move(w - 4 - logo()->width(), (kBarHeight - logo()->height()) / 2);
    // The bottom line is centred in the space below the board. With the board ending at 679 in an
    // 800-high window, it starts at 680 + (120 − 48) / 2 = 716.
    const int lineTop = boardRect.bottom() + 1 + (h - boardRect.bottom() - 1 - kLineHeight) / 2;
    puntepanel_->move(8, lineTop);
    // The info panel starts 10 pixels right of the points panel and ends 8 pixels from the
    // window's right edge.
    infopanel_->setGeometry(puntepanel_->geometry().right() + 10, lineTop,
                            w - 8 - (puntepanel_->geometry().right() + 10), kLineHeight);
    placeBusyPieces();
    levelPanel()->move(beginButton()->x(), kBarHeight + 4);
    placePanels();
    scalePictures();

    // Once a puzzle exists, the boards and cursor are redrawn at the new size, keeping any
    // outline.
    if (started()) {
        DrawLetterBoards();
        DrawBoard(outlined_ != 0);
        if (cursor_->isVisible()) showCursor(current_);
    }
    // Pictures over the board stay above it.
    intro_img_->raise();
    pause_img_->raise();
    gameover_->raise();
    levelPanel()->raise();
    gelukPanel()->raise();
    topTenPanel()->raise();
    // Raised a second time, the congratulations end up above the top-ten panel whenever they are
    // shown.
    if (gelukPanel()->isVisible()) gelukPanel()->raise();
}

} // namespace numberword
