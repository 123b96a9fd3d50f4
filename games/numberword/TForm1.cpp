/*
 * Runs the game's window: the button bar, the board with a mouse-tracking overlay and key cursor,
 * the letter-value boards, the points and info lines, pictures and timers. Choosing a level starts
 * a PuzzleGenerator that slicetimer runs in 5 ms slices between events; when it is done, game_
 * takes the puzzle and the board is drawn. Pointing selects a cross and shows its line, a right
 * click reveals and may charge its clue, a left click or letter starts entry. running_, typing_,
 * started_, paused_ and reveal_ decide which handlers act; the one-second countdown stops on
 * winning, solving, time-up and pause.
 */
#include "TForm1.h"

#include "common/BoardView.h"
#include "common/Folders.h"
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

using namespace numberword;

namespace {

// Each slice of puzzle making runs steps until this budget is spent; a step takes well under it, so a
// slice ends long before a frame's 16 ms.
constexpr std::chrono::microseconds kSliceBudget{5000};

constexpr int kBarHeight = 68;  // ButtonBar
constexpr int kLineHeight = 48; // puntepanel and infopanel
// The busy ball moves 28 pixels a tick and turns at 252: from 0 it takes nine ticks (9 × 28 =
// 252).
constexpr int kBallStep = 28;
constexpr int kBallTurn = 252;
const QColor kCursorColour(254, 75, 80);

const mm::PictureFolder picture(QStringLiteral("numberword"));

// The timer is created stopped; once makes it single-shot.
QTimer* makeTimer(QObject* parent, const char* name, int ms, bool once = false) {
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    t->setSingleShot(once);
    return t;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A button of ButtonBar: its picture with the caption, its hint, and no keyboard focus from clicks (a
// Space typed into the board must never press it).
void dress(mm::PictureButton* b, const char* blank, const QString& caption, const QString& hint) {
    mm::dressButton(b, picture(blank), caption, hint, b->pos(), 19);
    b->setFocusPolicy(Qt::TabFocus);
}

// A picture scaled evenly to fit `size`.
QPixmap fitted(const QImage& image, QSize size) {
    // A null picture or an empty label gives an empty pixmap rather than a scaled one.
    if (image.isNull() || size.isEmpty()) return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Builds an accessible text such as "Vowels: O = 60, A = 50" from the heading and the value table.
QString lettersText(const QString& heading, const std::vector<LetterValue>& letters) {
    QStringList items;
    for (const LetterValue& l : letters)
        items << QStringLiteral("%1 = %2").arg(QChar(l.letter)).arg(l.value);
    return heading + items.join(QStringLiteral(", "));
}

} // namespace

TForm1::TForm1(const mm::GameParams& params, QWidget* parent) : mm::GameFrame(params, parent) {
    // The frame's picture is the window's background here; `board` is the crossword.
    board()->setObjectName(QStringLiteral("background"));
    board()->board().setBackground(QImage(QStringLiteral(":/numberword/background.png")));
    // The window has the system's border: no drag picture and no corner pictures of our own.
    dragPicture()->hide();
    closeButton()->hide();
    minButton()->hide();
    artwork_ = QImage(QStringLiteral(":/numberword/boardart.png"));

    ButtonBar_ = new QFrame(this);
    ButtonBar_->setObjectName(QStringLiteral("ButtonBar"));
    ButtonBar_->setStyleSheet(QStringLiteral(
        "#ButtonBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d9be9, stop:1 #1f6fc4); "
        "border-bottom: 3px solid #17508f; }"));
    OPLOSBUT_ = new mm::PictureButton(ButtonBar_);
    OPLOSBUT_->setObjectName(QStringLiteral("OPLOSBUT"));
    HOEBUT_ = new mm::PictureButton(ButtonBar_);
    HOEBUT_->setObjectName(QStringLiteral("HOEBUT"));
    BEREKENBUT_ = new mm::PictureButton(ButtonBar_);
    BEREKENBUT_->setObjectName(QStringLiteral("BEREKENBUT"));
    // The frame's own buttons move into the bar so they are laid out with the three new ones.
    beginButton()->setParent(ButtonBar_);
    topTenButton()->setParent(ButtonBar_);
    logo()->setParent(ButtonBar_);
    dress(beginButton(), "button_orange", mm::FrameTexts::newGame(), tr("Start a new puzzle"));
    dress(OPLOSBUT_, "button_red", tr("Solve"), tr("Show the solution and end the game"));
    dress(HOEBUT_, "button_green", mm::FrameTexts::howToPlay(), tr("How to play Numberword"));
    dress(BEREKENBUT_, "button_purple", tr("Calculator"), tr("A pocket calculator"));
    dress(topTenButton(), "button_blue", mm::FrameTexts::topTen(), mm::FrameTexts::topTenScores());
    const std::array<mm::PictureButton*, 5> buttons = {beginButton(), OPLOSBUT_, HOEBUT_, BEREKENBUT_,
                                                       topTenButton()};
    // The five buttons sit 126 pixels apart: x = 10, 136, 262, 388 and 514.
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->move(10 + int(i) * 126, 12);
        buttons[i]->show();
    }
    mm::setButtonLooks(logo(), QPixmap(QStringLiteral(":/gameshell/eplogo.png"))
                                   .scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo()->show();
    // Solve and Calculator wait for a puzzle; puzzleReady enables them.
    OPLOSBUT_->setEnabled(false);
    BEREKENBUT_->setEnabled(false);
    connect(OPLOSBUT_, &QAbstractButton::clicked, this, &TForm1::OPLOSBUTClick);
    connect(HOEBUT_, &QAbstractButton::clicked, this, &TForm1::HOEBUTClick);
    connect(BEREKENBUT_, &QAbstractButton::clicked, this, &TForm1::BEREKENBUTClick);

    board_ = makeLabel(this, "board");
    board_->setAccessibleName(tr("Puzzle"));
    board_->setAlignment(Qt::AlignCenter);
    cursor_ = makeLabel(board_, "cursor");
    // The cursor frame lets mouse events through to the tracker beneath it.
    cursor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cursor_->hide();
    mousetracker_ = new QWidget(board_);
    mousetracker_->setObjectName(QStringLiteral("mousetracker"));
    mousetracker_->setAccessibleName(tr("Puzzle grid"));
    mousetracker_->setMouseTracking(true);
    // Clicks give the tracker focus, which its focus proxy passes on to the key cursor.
    mousetracker_->setFocusPolicy(Qt::ClickFocus);
    mousetracker_->setCursor(Qt::PointingHandCursor);
    // watchEvents routes the tracker's mouse events into eventFilter.
    watchEvents(mousetracker_);
    // The letter cells by keyboard: the arrows point at a cell as the mouse does, a letter typed there
    // fills it, Space or Backspace empties it, Return starts typing into it as a click does.
    keycursor_ = new mm::KeyCursor(mousetracker_);
    // KeyCursor counts from 0 with x the column and y the row, so each conversion here swaps the
    // order and adds 1: {1, 0} is row 1, column 2.
    keycursor_->setGrid(kColumns, kRows);
    keycursor_->setSpaceTyped(true);
    keycursor_->setCell({1, 0}); // the first letter cell
    // Only letter cells are usable key-cursor cells.
    keycursor_->setUsable([](QPoint p) { return isLetterCell(p.y() + 1, p.x() + 1); });
    // letterRect is in board-picture units; scaling by boardScale and adding boardOrigin gives
    // tracker coordinates.
    keycursor_->setCellRect([this](QPoint p) {
        const QRectF r = letterRect({p.y() + 1, p.x() + 1});
        const double s = boardScale();
        return QRectF(boardOrigin(board_->size()) + r.topLeft() * s, r.size() * s).toAlignedRect();
    });
    keycursor_->setDescription([this](QPoint p) { return cellText({p.y() + 1, p.x() + 1}); });
    // Arrow moves go through keyCursorMoved, which ends typing and points at the cell as the mouse
    // would.
    connect(keycursor_, &mm::KeyCursor::moved, this, [this](QPoint p) {
        keyCursorMoved({p.y() + 1, p.x() + 1});
    });
    connect(keycursor_, &mm::KeyCursor::selected, this, [this](QPoint p) {
        // Choosing a cell acts as a left click at its centre, and only during a game.
        if (running_) mousetrackerMouseDown(cellCentre({p.y() + 1, p.x() + 1}), Qt::LeftButton);
    });
    // Focus given to the tracker goes on to the key cursor, which FormKeyPress tests with
    // focusWidget().
    mousetracker_->setFocusProxy(keycursor_);
    setPlayFocus(keycursor_);
    // The first callback opens the how-to-play page only while its button is enabled; the second
    // is handled as an F12 press, pausing or resuming.
    setGameKeys({[this] {
                     if (HOEBUT_->isEnabled()) HOEBUTClick();
                 },
                 [this] { FormKeyDown(Qt::Key_F12); }, true});

    consboard_ = makeLabel(this, "consboard");
    vowelboard_ = makeLabel(this, "vowelboard");
    for (QLabel* l : {consboard_, vowelboard_})
        l->setAlignment(Qt::AlignCenter);

    // Captioned twice: first with the game's name, then with an instruction that quotes the begin
    // button's own text.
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
    intro_img_ = makeLabel(this, "intro_img");
    intro_img_->setAccessibleName(QString::fromUtf8(params.displayName));
    intro_img_->setAlignment(Qt::AlignCenter);
    pause_img_ = makeLabel(this, "pause_img");
    pause_img_->setAccessibleName(tr("Press F12 to resume the game"));
    pause_img_->setAlignment(Qt::AlignCenter);
    pause_img_->hide();
    gameover_ = makeLabel(this, "gameover");
    gameover_->setAccessibleName(mm::FrameTexts::gameOver());
    gameover_->setPixmap(
        mm::withCaption(picture("gameover"), gameover_->accessibleName(), 48, Qt::white, {20, 40, 320, 80}));
    gameover_->adjustSize();
    gameover_->setAttribute(Qt::WA_TransparentForMouseEvents);
    gameover_->hide();

    puntepanel_ = new QFrame(this);
    puntepanel_->setObjectName(QStringLiteral("puntepanel"));
    puntepanel_->setStyleSheet(QStringLiteral(
        "#puntepanel { background: #ffd400; border: 3px solid #e09b00; border-radius: 14px; }"));
    puntecaption_ = new QLabel(tr("Points"), puntepanel_);
    puntecaption_->setObjectName(QStringLiteral("puntecaption"));
    puntecaption_->setFont(mm::suiteFont(15, true));
    puntecaption_->setStyleSheet(QStringLiteral("color: #6a4a00;"));
    puntecaption_->setGeometry(12, 0, 70, kLineHeight);
    pointslabel_ = makeLabel(puntepanel_, "pointslabel");
    pointslabel_->setFont(mm::suiteFont(26, true));
    pointslabel_->setStyleSheet(QStringLiteral("color: #203040;"));
    pointslabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pointslabel_->setGeometry(80, 0, 104, kLineHeight);
    puntepanel_->resize(196, kLineHeight);
    puntepanel_->hide();

    infopanel_ = new QFrame(this);
    infopanel_->setObjectName(QStringLiteral("infopanel"));
    infopanel_->setStyleSheet(QStringLiteral("#infopanel { background: #1c3f6e; border-radius: 14px; }"));
    busytext_ = makeLabel(infopanel_, "busytext");
    busytext_->setFont(mm::suiteFont(15, true));
    busytext_->setStyleSheet(QStringLiteral("color: #ffe14d;"));
    busytext_->setWordWrap(true);
    busytext_->hide();
    ballbar_ = makeLabel(infopanel_, "ballbar");
    ballbar_->setPixmap(picture("ballbar"));
    ballbar_->adjustSize();
    ballbar_->hide();
    ball_ = makeLabel(ballbar_, "ball");
    ball_->setPixmap(picture("ball"));
    ball_->adjustSize();
    ball_->hide();
    for (QLabel* l : {ballbar_, ball_})
        l->setAccessibleName(tr("Loading"));

    // Created once and reopened through calculatortimer.
    calculator_ = new CalculatorDialog(this);
    // Back on the board when the calculator closes (even when Tab had reached its button), where the
    // letters are typed.
    connect(calculator_, &QDialog::finished, this, [this] {
        // Focus returns to the board only during a game and with no panel over it.
        if (running_ && !panelOpen()) mousetracker_->setFocus();
    });

    levelPanel()->setPixmap(
        mm::withCaption(picture("difpanel"), mm::FrameTexts::chooseLevel(), 24, Qt::white, {0, 8, 300, 50}));
    levelPanel()->adjustSize();
    const QStringList levels = mm::levelNames();
    // Three level options 72 pixels apart from y = 66, each with its level name; the marker starts
    // on the first.
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), picture(qPrintable(QStringLiteral("menu_op%1").arg(i + 1))), levels[i],
                           26);
        option(i)->move(40, 66 + 72 * i);
    }
    marker()->setPixmap(picture("menusel1"));
    marker()->adjustSize();
    marker()->move(40, 66);

    // Delete and Shift+F3 are window shortcuts, so they reach their handlers wherever the focus is
    // in the window.
    LMDGlobalHotKey1_ = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    LMDGlobalHotKey1_->setObjectName(QStringLiteral("LMDGlobalHotKey1"));
    connect(LMDGlobalHotKey1_, &QShortcut::activated, this, &TForm1::LMDGlobalHotKey1KeyDown);
    LMDGlobalHotKey2_ = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    LMDGlobalHotKey2_->setObjectName(QStringLiteral("LMDGlobalHotKey2"));
    connect(LMDGlobalHotKey2_, &QShortcut::activated, this, &TForm1::LMDGlobalHotKey2KeyDown);

    // Blinks the typing cursor every 300 ms.
    cursortimer_ = makeTimer(this, "cursortimer", 300);
    connect(cursortimer_, &QTimer::timeout, this, &TForm1::cursortimerTimer);
    // Single-shot 50 ms delay between a new selection and its outline; restarting it on each
    // change draws the outline once the pointer settles.
    drawcrosstimer_ = makeTimer(this, "drawcrosstimer", 50, true);
    connect(drawcrosstimer_, &QTimer::timeout, this, &TForm1::drawcrosstimerTimer);
    // Moves the busy ball every 100 ms.
    busytimer_ = makeTimer(this, "busytimer", 100);
    connect(busytimer_, &QTimer::timeout, this, &TForm1::busytimerTimer);
    // One countdown tick a second.
    pointstimer_ = makeTimer(this, "pointstimer", 1000);
    connect(pointstimer_, &QTimer::timeout, this, &TForm1::pointstimerTimer);
    // Single-shot 300 ms delay before the calculator opens.
    calculatortimer_ = makeTimer(this, "calculatortimer", 300, true);
    connect(calculatortimer_, &QTimer::timeout, this, &TForm1::calculatortimerTimer);
    // Interval 0 fires whenever the event loop has no pending events, giving one generation slice
    // per turn.
    slicetimer_ = makeTimer(this, "slicetimer", 0);
    connect(slicetimer_, &QTimer::timeout, this, &TForm1::slicetimerTimer);

    board_->hide();
    consboard_->hide();
    vowelboard_->hide();
    infopanel_->hide(); // until a level is chosen
    // Lays everything out at the starting size.
    FormResize();
}

TForm1::~TForm1() = default;

QString TForm1::wordListName() const {
    // Any language but Afrikaans uses the English list.
    return params().language == mm::Language::Afrikaans ? QStringLiteral("words_a.txt")
                                                        : QStringLiteral("words_e.txt");
}

QString TForm1::howToPlayName() const {
    return params().language == mm::Language::Afrikaans ? QStringLiteral("numberword_afr.htm")
                                                        : QStringLiteral("numberword_eng.htm");
}

void TForm1::LoadWordList(const QString& path) {
    words_ = numberword::LoadWordList(path);
}

void TForm1::gameStartUp() {
    // Read once the window is up, so that the list does not hold back its first frame.
    LoadWordList(QDir(mm::programFolder()).filePath(wordListName()));
    const QString problem = wordListMessage(words_.status(), wordListName());
    // Only a warning here; menu_op1Click checks again and refuses to start.
    if (!problem.isEmpty()) warn(problem);
}

double TForm1::boardScale() const {
    return numberword::boardScale(board_->size());
}

QPoint TForm1::cellCentre(Cell c) const {
    const double s = boardScale();
    const QPointF centre = letterRect(c).center();
    // Board-picture point to tracker coordinates.
    return (boardOrigin(board_->size()) + centre * s).toPoint();
}

bool TForm1::panelOpen() const {
    // An open level or top-ten panel blocks game keys and keeps focus off the board.
    return levelPanel()->isVisible() || topTenPanel()->isVisible();
}

void TForm1::showPoints(int points) {
    pointslabel_->setText(QString::number(points));
    pointslabel_->setAccessibleName(tr("Points: %1").arg(points));
}

void TForm1::setFiveButtonsEnabled(bool enabled) {
    for (mm::PictureButton* b : {beginButton(), OPLOSBUT_, HOEBUT_, BEREKENBUT_, topTenButton()})
        b->setEnabled(enabled);
}

void TForm1::setMainButtonsEnabled(bool enabled) {
    const std::array<mm::PictureButton*, 5> buttons = {beginButton(), OPLOSBUT_, HOEBUT_, BEREKENBUT_,
                                                       topTenButton()};
    if (!enabled) {
        // Only the first disable saves the states, so a second disable before enabling does not
        // save the all-off states over them.
        if (!buttonsSaved_)
            for (size_t i = 0; i < buttons.size(); ++i)
                savedButtons_[i] = buttons[i]->isEnabled();
        buttonsSaved_ = true;
        setFiveButtonsEnabled(false);
        return;
    }
    // With nothing saved, only the begin and top-ten buttons come back.
    if (!buttonsSaved_) {
        beginButton()->setEnabled(true);
        topTenButton()->setEnabled(true);
        return;
    }
    buttonsSaved_ = false;
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setEnabled(savedButtons_[i]);
    // After restoring, the how-to-play button is on whatever was saved.
    HOEBUT_->setEnabled(true);
}

// --- Starting a puzzle ---------------------------------------------------------------------------

void TForm1::menu_op1Click(int levelCode) {
    const Level* level = findLevel(levelCode);
    // An unknown level code does nothing.
    if (!level) return;
    // Checked again here because gameStartUp only warns.
    const QString problem = wordListMessage(words_.status(), wordListName());
    if (!problem.isEmpty()) {
        warn(problem);
        return;
    }
    level_ = level;
    infopanel_->show();
    topTenPanel()->hide();
    gelukPanel()->hide();
    // The level's starting points show while the puzzle is being made.
    showPoints(level->startPoints);

    started_ = false;
    paused_ = false;
    reveal_ = false;
    levelPanel()->hide();
    intro_img_->show();
    pause_img_->hide();
    gameover_->hide();
    setFiveButtonsEnabled(false);
    puntepanel_->hide();
    running_ = false;
    typing_ = false;
    // Stops every timer, an earlier generation's slicetimer included, before the new generation
    // starts.
    stopTimers();
    cursor_->hide();

    busytext_->setText(tr(" Please wait...Loading new puzzle........"));
    busytext_->show();
    // The ball starts at the left end, centred in its bar, moving right.
    ball_->move(0, (ballbar_->height() - ball_->height()) / 2);
    ballRight_ = true;
    ballbar_->show();
    ball_->show();
    placeBusyPieces();
    busytimer_->start();

    board_->hide();
    consboard_->hide();
    vowelboard_->hide();
    // A puzzle still being made for an earlier choice is dropped here.
    generator_ = std::make_unique<PuzzleGenerator>(words_, levelCode, random_);
    // slicetimerTimer now runs the generator until it ends.
    slicetimer_->start();
}

void TForm1::slicetimerTimer() {
    if (!generator_) {
        slicetimer_->stop();
        return;
    }
    // Each timeout runs steps for about kSliceBudget, plus the step that crosses it.
    const PuzzleGenerator::State state = generator_->runFor(kSliceBudget);
    if (state == PuzzleGenerator::State::Running) return;
    slicetimer_->stop();
    busytimer_->stop();
    ballbar_->hide();
    ball_->hide();
    busytext_->hide();
    placeBusyPieces();
    // On failure the generator is dropped and a warning shown; no game starts.
    if (state == PuzzleGenerator::State::Failed) {
        generator_.reset();
        generationFailed();
        return;
    }
    // start copies the puzzle out of the generator, so it must come before the reset that destroys
    // it.
    game_.start(generator_->puzzle(), *level_);
    generator_.reset();
    puzzleReady();
}

void TForm1::generationFailed() {
    infopanel_->hide(); // its loading text and ball have gone; no empty bar stays
    beginButton()->setEnabled(true);
    // Solve and Calculator stay disabled, as no puzzle exists.
    HOEBUT_->setEnabled(true);
    topTenButton()->setEnabled(true);
    warn(generationFailedMessage(wordListName()));
}

void TForm1::puzzleReady() {
    // {-1, -1} is no cell and 0 no cross: nothing is selected, outlined or chargeable yet.
    current_ = {-1, -1};
    selected_ = outlined_ = chargeable_ = 0;
    clueText_.clear();
    DrawLetterBoards();
    DrawBoard(false);
    consboard_->show();
    vowelboard_->show();
    board_->show();
    intro_img_->hide();
    setFiveButtonsEnabled(true);
    showPoints(game_.points());
    puntepanel_->show();
    running_ = true;
    pointstimer_->start();
    started_ = true;
    typing_ = false;
    keycursor_->refresh(); // the cells hold the puzzle's letters now
    cursor_->hide();
    cursortimer_->start();
    // With a panel open, focus stays with the panel.
    if (!panelOpen()) mousetracker_->setFocus();
}

void TForm1::busytimerTimer() {
    int x = ball_->x();
    // Example: from 0 the ball goes 28, 56, … 252, turns, and comes back to 0, where std::max
    // stops it and it turns again.
    if (ballRight_) {
        x += kBallStep;
        if (x >= kBallTurn) ballRight_ = false;
    } else {
        x = std::max(0, x - kBallStep);
        if (x == 0) ballRight_ = true;
    }
    ball_->move(x, ball_->y());
}

// --- Drawing ---------------------------------------------------------------------------------------

void TForm1::DrawBoard(bool outline) {
    // Nothing to draw before a level is chosen, or while the board has no size.
    if (!level_) return;
    const double s = boardScale();
    if (s <= 0) return;
    const QSize size(int(std::lround(kBoardPicture.width() * s)),
                     int(std::lround(kBoardPicture.height() * s)));
    // The scaled artwork is cached and rebuilt only when the board size changes.
    if (scaledArtwork_.size() != size) scaledArtwork_ = scaledArtwork(artwork_, s);
    // outline decides whether the outlined cross goes to the painter; 0 draws none.
    boardImage_ = paintBoard(scaledArtwork_, s, {&game_, reveal_, outline ? outlined_ : 0});
    board_->setPixmap(QPixmap::fromImage(boardImage_));
    // The key cursor is refreshed so its cell descriptions follow the new letters.
    keycursor_->refresh();
}

void TForm1::DrawLetterBoards() {
    const LetterValues& values = game_.puzzle().values;
    const QString consonants = tr("Consonants: ");
    const QString vowels = tr("Vowels: ");
    consboard_->setPixmap(
        QPixmap::fromImage(DrawLetterBoard(consboard_->size(), consonants, 17, values.consonants)));
    vowelboard_->setPixmap(
        QPixmap::fromImage(DrawLetterBoard(vowelboard_->size(), vowels, 32, values.vowels)));
    consboard_->setAccessibleName(lettersText(consonants, values.consonants));
    vowelboard_->setAccessibleName(lettersText(vowels, values.vowels));
}

void TForm1::showCursor(Cell c) {
    const double s = boardScale();
    const QRectF r = cursorRect(c);
    const QPointF o = boardOrigin(board_->size());
    // The same mapping as the key cursor's cell rectangles.
    cursor_->setGeometry(QRectF(o + r.topLeft() * s, r.size() * s).toAlignedRect());
    paintCursor();
    cursor_->show();
}

void TForm1::paintCursor() {
    QPixmap shape(cursor_->size());
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.setPen(QPen(kCursorColour, 2));
    // While typing, the blink state alternates a hatched fill with a plain frame; otherwise the
    // frame is always plain.
    p.setBrush(typing_ && blink_ ? QBrush(kCursorColour, Qt::DiagCrossPattern) : QBrush(Qt::NoBrush));
    p.drawRect(QRectF(shape.rect()).adjusted(1, 1, -1, -1));
    p.end();
    cursor_->setPixmap(shape);
}

void TForm1::cursortimerTimer() {
    // Blinks only while a cell takes letters; the timer keeps running otherwise.
    if (!typing_) return;
    blink_ = !blink_;
    paintCursor();
}

void TForm1::drawcrosstimerTimer() {
    if (!running_) return;
    // The outline follows the selection after the 50 ms delay, and only during a game.
    outlined_ = selected_;
    DrawBoard(true);
}

// --- Pointing, clues and typing --------------------------------------------------------------------

void TForm1::showLine(const QString& line) {
    busytext_->setText(line);
    // An empty line hides the label.
    busytext_->setVisible(!line.isEmpty());
}

void TForm1::selectCross(int k) {
    selected_ = k;
    const Clue clue = game_.clue(k);
    // Kept for the right click, which shows it through clueLine.
    clueText_ = clueText(clue, *level_);
    // Only the cross whose pairs are on show can cost the clue price.
    chargeable_ = clue.chargeable && level_->cluesOffered ? k : 0;
    showLine(selectionLine(clue, *level_));
    // A cross already outlined is not drawn again.
    if (k != outlined_) drawcrosstimer_->start();
}

void TForm1::mousetrackerMouseMove(QPoint pos) {
    // While a cell takes letters the pointer neither moves the cursor nor changes the selection.
    if (!running_ || typing_) return;
    current_ = cellAt(pos, board_->size());
    const Pointing pointing = pointAt(current_);
    if (pointing.cursor)
        showCursor(current_);
    else
        cursor_->hide();
    // Pointing at a cell with no cross keeps the last selected cross.
    if (pointing.cross) selectCross(pointing.cross);
}

void TForm1::mousetrackerMouseDown(QPoint pos, Qt::MouseButton button) {
    if (!running_) return;
    if (button == Qt::RightButton) {
        // While typing, a right click uses the selected cross as it stands instead of the one
        // under the pointer.
        if (!typing_) mousetrackerMouseMove(pos);
        if (selected_ == 0) return;
        // Selecting again builds the clue from the letters as they are now, which may have changed
        // since the pointer arrived.
        selectCross(selected_); // the clue as the cross stands now
        showLine(clueLine(clueText_));
        // Only the cross whose pairs are listed is charged, and payClue refuses a second payment,
        // so the points change at most once per cross.
        if (chargeable_ && game_.payClue(chargeable_)) showPoints(game_.points());
        return;
    }
    if (button != Qt::LeftButton) return;
    const Cell cell = cellAt(pos, board_->size());
    if (!isLetterCell(cell.row, cell.column)) return;
    {
        // Without the blocker the move would emit moved, and keyCursorMoved would end the typing
        // this click starts.
        const QSignalBlocker quiet(keycursor_); // the keys go where the click went
        keycursor_->setCell({cell.column - 1, cell.row - 1});
    }
    // A given cell opens a non-blocking message that deletes itself on close; typing does not
    // start.
    if (game_.isGiven(cell)) {
        auto* box =
            new QMessageBox(QMessageBox::Information, QString::fromUtf8(params().displayName),
                            tr("The letter clues can not be deleted nor changed!"), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("givenbox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    // The cursor starts in its hatched blink phase on the clicked cell, and focus goes to the
    // tracker and so to the key cursor.
    typing_ = true;
    blink_ = true;
    current_ = cell;
    showCursor(cell);
    mousetracker_->setFocus();
}

void TForm1::keyCursorMoved(Cell cell) {
    if (!running_) return;
    if (typing_) {
        typing_ = false; // as Escape: the cell is left as it is
        cursor_->hide();
    }
    // The cell centre goes through the mouse path, so keys and pointer select crosses alike.
    mousetrackerMouseMove(cellCentre(cell));
}

QString TForm1::cellText(Cell cell) const {
    // Before the first puzzle every cell reads as empty.
    const char letter = started_ ? game_.player().at(cell) : ' ';
    const QString where = mm::FrameTexts::place(cell.row, cell.column);
    if (letter == ' ') return tr("%1: empty").arg(where);
    // Shown upper case whatever case the grid holds.
    const QString shown = QString(QChar(letter).toUpper());
    return game_.isGiven(cell) ? tr("%1: %2, given").arg(where, shown) : tr("%1: %2").arg(where, shown);
}

bool TForm1::FormKeyPress(QKeyEvent* event) {
    // A letter typed on the keyboard cursor's cell goes into it, as after a click.
    if (running_ && !typing_ && focusWidget() == keycursor_ && event->text().size() == 1 &&
        event->text()[0].isLetter()) {
        // KeyCursor (x, y) back to (row, column).
        const Cell cell{keycursor_->cell().y() + 1, keycursor_->cell().x() + 1};
        // A given cell refuses the letter silently, without the message a click shows.
        if (game_.isGiven(cell)) return false;
        // The click starts typing, and the code below then enters this same key's letter.
        mousetrackerMouseDown(cellCentre(cell), Qt::LeftButton);
    }
    if (!typing_ || !running_) return false;
    const int key = event->key();
    const QString text = event->text();
    NumberwordGame::Entry entry = NumberwordGame::Entry::Refused;
    // Backspace and Space empty the cell and keep typing in it.
    if (key == Qt::Key_Backspace || key == Qt::Key_Space) {
        entry = game_.clearCell(current_);
    } else if (key == Qt::Key_Escape) {
        // Escape ends typing and redraws the cursor unfilled on the same cell.
        typing_ = false;
        showCursor(current_);
    } else if (text.size() == 1 && text[0].isLetter() && text[0].unicode() < 128) {
        entry = game_.typeLetter(current_, text[0]);
        typing_ = false;
        cursor_->hide();
    } else {
        // Unhandled keys go on to the base class.
        return false;
    }
    // Every handled key redraws with the outline, and the selection line is rebuilt since the
    // cross's empty cells may have changed.
    DrawBoard(true);
    if (selected_) showLine(selectionLine(game_.clue(selected_), *level_));
    if (entry == NumberwordGame::Entry::Won) Winning();
    return true;
}

void TForm1::LMDGlobalHotKey1KeyDown() {
    // Acts only on the cell being typed into, which stays open for typing.
    if (!typing_ || !running_) return;
    const NumberwordGame::Entry entry = game_.clearCell(current_);
    DrawBoard(true);
    if (entry == NumberwordGame::Entry::Won) Winning();
}

void TForm1::LMDGlobalHotKey2KeyDown() {
    // Only a running countdown: a finished game's score is what the table gets.
    if (!running_) return;
    // 0 is below every level's step, so the next tick ends the game.
    game_.setPoints(0);
    showPoints(0);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // With a panel open every key goes to GameFrame.
    if (!panelOpen() && FormKeyPress(event)) return;
    GameFrame::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mousetracker_) {
        if (event->type() == QEvent::MouseMove)
            mousetrackerMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            mousetrackerMouseDown(mouse->position().toPoint(), mouse->button());
        }
    }
    // Events are handled above and still passed to the base filter, whose answer decides whether
    // they are consumed.
    return GameFrame::eventFilter(watched, event);
}

// --- Countdown, winning and solving ----------------------------------------------------------------

void TForm1::pointstimerTimer() {
    // The countdown stops itself once the game no longer runs.
    if (!running_) {
        pointstimer_->stop();
        return;
    }
    if (game_.tick() == NumberwordGame::Tick::Counted) {
        showPoints(game_.points());
        return;
    }
    // Time up: the label shows 0 though the game holds -1, and the game-over picture goes on top.
    showPoints(0);
    pointstimer_->stop();
    gameover_->show();
    gameover_->raise();
    running_ = false;
    typing_ = false;
    cursor_->hide();
    infopanel_->hide();
}

void TForm1::Winning() {
    OPLOSBUT_->setEnabled(false);
    BEREKENBUT_->setEnabled(false);
    running_ = false;
    pointstimer_->stop();
    puntepanel_->show();
    infopanel_->hide();
    cursor_->hide();
    typing_ = false;
    // The points at the win are ranked, and a rank above 0 is passed to showTopTen as true.
    const bool enters = rankScore(game_.points()) > 0;
    gelukPanel()->show();
    gelukTimer()->start(frame().stagingMs);
    placePanels();
    showTopTen(enters);
}

void TForm1::OPLOSBUTClick() {
    // Every game timer stops before the solution shows; only the generation slice and the
    // calculator delay are left alone.
    cursortimer_->stop();
    drawcrosstimer_->stop();
    pointstimer_->stop();
    busytimer_->stop();
    OPLOSBUT_->setEnabled(false);
    BEREKENBUT_->setEnabled(false);
    running_ = false;
    paused_ = false;
    infopanel_->hide();
    cursor_->hide();
    typing_ = false;
    // A game paused by F12 shows its board again for the solution.
    pause_img_->hide();
    intro_img_->hide();
    board_->show();
    consboard_->show();
    vowelboard_->show();
    puntepanel_->show();

    // Set before drawing so the painter shows the solution.
    reveal_ = true;
    // solve charges the wrong letters first, so the points shown next already include the
    // penalties.
    const NumberwordGame::Reveal reveal = game_.solve();
    DrawBoard(false);
    // Without a result the label shows 0 and no table opens.
    if (!reveal.result) {
        showPoints(0);
        return;
    }
    showPoints(game_.points());
    if (rankScore(game_.points()) <= 0) return;
    // English shows the congratulations panel with its staging timer; other languages hide it and
    // show only the table with the points.
    if (params().language == mm::Language::English) {
        gelukPanel()->show();
        gelukTimer()->start(frame().stagingMs);
    } else {
        puntepanel_->show();
        gelukPanel()->hide();
    }
    placePanels();
    showTopTen(true);
}

// --- Pause, help, calculator -----------------------------------------------------------------------

void TForm1::FormKeyDown(int key) {
    if (key != Qt::Key_F12 || !started_) return;
    // A game that has ended, neither running nor paused, ignores F12.
    if (running_)
        pause(false);
    else if (paused_)
        resume();
}

void TForm1::pause(bool showHint) {
    running_ = false;
    paused_ = true;
    typing_ = false;
    cursor_->hide();
    pointstimer_->stop();
    // F12 hides the points; the how-to-play pause keeps them and shows the resume hint instead.
    if (!showHint) puntepanel_->hide();
    board_->hide();
    consboard_->hide();
    vowelboard_->hide();
    pause_img_->show();
    intro_img_->show();
    // The pause picture lies over the intro picture, both in the board's place.
    pause_img_->raise();
    BEREKENBUT_->setEnabled(false);
    OPLOSBUT_->setEnabled(false);
    if (showHint) {
        infopanel_->show();
        showLine(tr(" *****  Press <F12> to resume the game *****"));
    } else {
        infopanel_->hide();
    }
}

void TForm1::resume() {
    running_ = true;
    paused_ = false;
    puntepanel_->show();
    board_->show();
    consboard_->show();
    vowelboard_->show();
    pause_img_->hide();
    intro_img_->hide();
    pointstimer_->start();
    BEREKENBUT_->setEnabled(true);
    OPLOSBUT_->setEnabled(true);
    HOEBUT_->setEnabled(true);
    // The info line comes back empty; the selection line returns with the next pointer move.
    infopanel_->show();
    busytext_->hide();
}

void TForm1::HOEBUTClick() {
    openHowToPlayPage(howToPlayName());
    // Reading the rules pauses a running countdown.
    if (running_) pause(true);
}

void TForm1::BEREKENBUTClick() {
    // The calculator opens after the single-shot timer's 300 ms.
    calculatortimer_->start();
}

void TForm1::calculatortimerTimer() {
    calculatortimer_->stop();
    calculator_->open();
}

// --- Window ------------------------------------------------------------------------------------------

void TForm1::stopTimers() {
    cursortimer_->stop();
    drawcrosstimer_->stop();
    busytimer_->stop();
    pointstimer_->stop();
    calculatortimer_->stop();
    slicetimer_->stop();
}

void TForm1::FormClose() {
    stopTimers();
    // Dropping the generator cancels a generation in progress.
    generator_.reset();
}

void TForm1::placeBusyPieces() {
    // The ball's bar sits 12 pixels from the window's right edge; the text takes the room left of it.
    const QRect info = infopanel_->geometry();
    // Example: a 1000-pixel window, a 280-pixel bar and the panel at x = 214 put the bar at 1000 −
    // 12 − 280 − 214 = 494 inside the panel.
    ballbar_->move(width() - 12 - ballbar_->width() - info.left(), (info.height() - ballbar_->height()) / 2);
    // The text ends 12 pixels before the bar, or before the panel's edge when the bar is hidden.
    const int right = ballbar_->isHidden() ? info.width() - 12 : ballbar_->x() - 12;
    busytext_->setGeometry(14, 2, std::max(0, right - 14), info.height() - 4);
}

void TForm1::placePanels() {
    // The table centred over the board area (its height taken with ButtonBar's), the congratulations to
    // its left; the table moves right where the two would overlap. The points stay in sight.
    const QRect area = intro_img_->geometry();
    const QSize t = topTenPanel()->size();
    const QSize g = gelukPanel()->size();
    int tx = area.center().x() - t.width() / 2;
    // The table stays clear of the congratulations panel and 4 pixels inside the right edge: with
    // a 300-wide panel it starts at x = 312 or more.
    tx = std::min(std::max(tx, 4 + g.width() + 8), width() - t.width() - 4);
    int ty = area.top() + (area.height() + ButtonBar_->height() - t.height()) / 2;
    // It stays below the bar and inside the window.
    ty = std::max(ButtonBar_->height() + 4, std::min(ty, height() - t.height() - 4));
    topTenPanel()->move(tx, ty);
    // The congratulations panel sits 8 pixels left of the table, centred on it vertically, never
    // left of x = 4.
    gelukPanel()->move(std::max(4, tx - 8 - g.width()), ty + (t.height() - g.height()) / 2);
}

void TForm1::scalePictures() {
    intro_img_->setPixmap(fitted(introPicture_, intro_img_->size()));
    pause_img_->setPixmap(fitted(pausePicture_, pause_img_->size()));
}

void TForm1::FormResize() {
    const int w = width();
    const int h = height();
    // The board takes 70% of each side, centred: a 1000 × 800 window gives 700 × 560 at (150,
    // 120).
    const QSize boardSize(int(std::lround(0.7 * w)), int(std::lround(0.7 * h)));
    const QRect boardRect(QPoint((w - boardSize.width()) / 2, (h - boardSize.height()) / 2), boardSize);
    board_->setGeometry(boardRect);
    mousetracker_->setGeometry(board_->rect());
    // The letter boards take 12% of the width each at the two edges, at the board's height: 120
    // pixels in a 1000-wide window.
    const int letterWidth = int(std::lround(0.12 * w));
    consboard_->setGeometry(0, boardRect.top(), letterWidth, boardRect.height());
    vowelboard_->setGeometry(w - letterWidth, boardRect.top(), letterWidth, boardRect.height());
    intro_img_->setGeometry(boardRect);
    pause_img_->setGeometry(boardRect);
    gameover_->move(boardRect.center() - QPoint(gameover_->width() / 2, gameover_->height() / 2));

    ButtonBar_->setGeometry(0, 0, w, kBarHeight);
    logo()->move(w - 4 - logo()->width(), (kBarHeight - logo()->height()) / 2);
    // The points and info line is centred in the space below the board: with the board's bottom at
    // 679 in an 800-high window, 120 pixels remain and the line goes to 680 + 36 = 716.
    const int lineTop = boardRect.bottom() + 1 + (h - boardRect.bottom() - 1 - kLineHeight) / 2;
    puntepanel_->move(8, lineTop);
    // The info line runs from 10 pixels right of the points to 8 from the window's edge.
    infopanel_->setGeometry(puntepanel_->geometry().right() + 10, lineTop,
                            w - 8 - (puntepanel_->geometry().right() + 10), kLineHeight);
    placeBusyPieces();
    levelPanel()->move(beginButton()->x(), kBarHeight + 4);
    placePanels();
    scalePictures();

    // The boards are redrawn at the new size only once a puzzle exists, keeping the outlined cross
    // and the cursor.
    if (started_) {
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
    // A visible congratulations panel is raised again, above the table.
    if (gelukPanel()->isVisible()) gelukPanel()->raise();
}
