/*
 * The game's window lays out its controls from a table and draws the discs as layers of a layered
 * board. It turns mouse, keyboard and timer events into calls on DiscstackGame, then copies the
 * model's disc positions back through syncDiscs. A phase table chooses the controls for each
 * stage, from before the first game through play, pause, game over, the demonstration and
 * practice. A one-second timer runs the score down. The demonstration replays a precomputed
 * solution one move per PendingStep and then hands its end position to the game. A close during a
 * demonstration makes its remaining steps run without pauses.
 */
#include "GameWindow.h"

#include "common/BoardView.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "common/SuiteFont.h"
#include "gameshell/CountdownTick.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"
#include "gameshell/PointerDispatch.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <functional>

namespace discstack {

namespace {

// Disc layers use tags 1 to 6, so the highlight's tag 100 never meets them.
constexpr int kHighlightTag = 100;
// The highlight layer is placed this far up and to the left of its disc's top-left corner, and
// every move of the highlight subtracts it.
constexpr QPoint kHighlightOffset(mm::kHoverMargin, mm::kHoverMargin);

const mm::PictureFolder picture(QStringLiteral("discstack"));

QImage highlightFor(int disc) {
    return mm::hoverFrame(QSize(discWidth(disc), kDiscHeight), kDiscHeight / 2.0);
}

const QString kBegin = QStringLiteral("beginbut");
const QString kTopTen = QStringLiteral("puntebut");
const QString kDemo = QStringLiteral("oplosbut");
const QString kHoepanel = QStringLiteral("hoepanel");
const QString kPauseHint = QStringLiteral("pausehint");
const QString kScore = QStringLiteral("scorelabel");

} // namespace

QList<mm::Control> GameWindow::controlTable() const {
    using K = mm::ControlKind;
    const QString bar = QStringLiteral("puntepanel");
    QList<mm::Control> table = {
        {.name = dragPicture()->objectName(), .geometry = {0, 0, 800, 56}, .picture = picture("titlebar")},
        {.name = minButton()->objectName(), .geometry = {714, 10, 0, 0}},
        {.name = closeButton()->objectName(), .geometry = {756, 10, 0, 0}},
        {.name = logo()->objectName(), .geometry = {24, 64, 0, 0}},
        {.name = beginButton()->objectName(),
         .kind = K::Button,
         .geometry = {210, 150, 0, 0},
         .picture = picture("beginbut"),
         .accessibleName = mm::FrameTexts::newGame()},
        {.name = topTenButton()->objectName(),
         .kind = K::Button,
         .geometry = {405, 150, 0, 0},
         .picture = picture("puntebut"),
         .accessibleName = mm::FrameTexts::topTen()},
        {.name = kDemo,
         .kind = K::Button,
         .geometry = {600, 150, 0, 0},
         .picture = picture("oplosbut"),
         .accessibleName = tr("Show me")},
        {.name = QStringLiteral("playfield"), .kind = K::Area, .geometry = {20, 260, 755, 305}},
        // The score bar: moves, the pause hint and the score; how to play over it before a game.
        {.name = bar, .kind = K::Area, .geometry = {20, 224, 755, 41}},
        {.name = QStringLiteral("moveslabel"), .geometry = {12, 0, 250, 41}, .parent = bar},
        {.name = kPauseHint,
         .geometry = {262, 0, 300, 41},
         .text = tr("<< Press P or F12 to pause the game >>"),
         .parent = bar},
        {.name = kScore, .geometry = {562, 0, 180, 41}, .parent = bar},
        {.name = kHoepanel, .geometry = {20, 224, 755, 41}, .text = tr("<< HOW TO PLAY >>")},
        {.name = QStringLiteral("mousetracker"), .geometry = kPlayArea, .accessibleName = tr("Pegs")},
        {.name = levelPanel()->objectName(), .geometry = {165, 290, 0, 0}, .picture = picture("difpanel")},
    };
    // Three level option buttons, 150 apart at x 20, 170 and 320, with pictures option1 to
    // option3.
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .kind = K::Button,
                      .geometry = {20 + 150 * i, 60, 0, 0},
                      .picture = picture(QStringLiteral("option%1").arg(i + 1))});
    table += {
        {.name = marker()->objectName(), .geometry = {20, 204, 0, 0}, .picture = picture("menuball")},
        // Beside each other, below the score bar's right end, so the final score stays in sight.
        {.name = topTenPanel()->objectName(), .geometry = {24, 92, 0, 0}},
        {.name = gelukPanel()->objectName(), .geometry = {496, 272, 0, 0}},
    };
    return table;
}

// phases_ maps each Phase to two lists of control names, and apply() switches the window between
// them.
GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent),
      phases_(this, {
                        {Phase::BeforeStart, {kHoepanel}, {}},
                        {Phase::Opening, {kHoepanel}, {kBegin, kTopTen}},
                        {Phase::Playing, {kPauseHint, kScore}, {kBegin, kTopTen, kDemo}},
                        {Phase::Over, {kScore}, {kBegin, kTopTen, kDemo}},
                        {Phase::Paused, {kScore}, {}},
                        {Phase::Demonstration, {}, {}},
                        {Phase::Practice, {}, {kBegin, kTopTen, kDemo}},
                    }) {
    board()->board().setBackground(QImage(QStringLiteral(":/discstack/background.png")));
    // Each disc layer starts hidden at the hidden position; syncDiscs moves it and shows it once a
    // game places that disc.
    for (int d = 1; d <= kDiscs; ++d) {
        discImages_[size_t(d - 1)] = QImage(QStringLiteral(":/discstack/disc%1.png").arg(d));
        highlightImages_[size_t(d - 1)] = highlightFor(d);
        board()->board().addLayer(d, discImages_[size_t(d - 1)], {kHiddenLeft, kBottomTop});
        board()->board().setLayerVisible(d, false);
    }
    // One highlight layer serves every disc, and showHighlight swaps its image when the disc's
    // width differs.
    board()->board().addLayer(kHighlightTag, highlightImages_[0], {});
    board()->board().setLayerVisible(kHighlightTag, false);

    controls_ = mm::buildScreen(this, controlTable());
    oplosbut_ = controls_.get<mm::PictureButton>(kDemo);
    playfield_ = controls_.get<QFrame>(QStringLiteral("playfield"));
    puntepanel_ = controls_.get<QFrame>(QStringLiteral("puntepanel"));
    moveslabel_ = controls_.get<QLabel>(QStringLiteral("moveslabel"));
    pausehint_ = controls_.get<QLabel>(kPauseHint);
    scorelabel_ = controls_.get<QLabel>(kScore);
    hoepanel_ = controls_.get<QLabel>(kHoepanel);
    mousetracker_ = controls_.get<QLabel>(QStringLiteral("mousetracker"));
    // The buttons' pictures carry their words.
    for (const QString& name : {kBegin, kTopTen, kDemo})
        controls_.get<mm::PictureButton>(name)->setText(controls_.get(name)->accessibleName());
    connect(oplosbut_, &QAbstractButton::clicked, this, &GameWindow::oplosbutClick);
    // The playfield frame only draws its border, and mouse events pass through to mousetracker.
    playfield_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pausehint_->setAlignment(Qt::AlignCenter);
    scorelabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {moveslabel_, scorelabel_})
        l->setFont(mm::suitePointFont(14));
    pausehint_->setFont(mm::suitePointFont(10));
    hoepanel_->setAlignment(Qt::AlignCenter);
    hoepanel_->setFont(mm::suitePointFont(16));
    hoepanel_->setStyleSheet(QStringLiteral("background: #2e9e4f; color: white; border-radius: 8px;"));

    // Tracking sends move events with no button pressed, which the hover highlight needs.
    mousetracker_->setMouseTracking(true);
    watchEvents(mousetracker_);
    mousetracker_->setFocusPolicy(Qt::ClickFocus);
    // The pegs by keyboard: arrows or 1-3 choose a peg, Return, Space or the digit picks its top disc
    // up and puts it down on another.
    cursor_ = new mm::KeyCursor(mousetracker_);
    cursor_->setGrid(3, 1);
    // Each of the three cells is a 236-wide rectangle centred on a peg, in mousetracker
    // coordinates; peg 0's centre is 49 + 100 - 22 = 127.
    cursor_->setCellRect([](QPoint c) {
        const int centre = kPegBase[size_t(c.x())] + 100 - kPlayArea.left();
        return QRect(centre - 118, 4, 236, kPlayArea.height() - 8);
    });
    cursor_->setDescription([this](QPoint c) { return pegText(c.x()); });
    connect(cursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { pegChosen(c.x()); });
    connect(cursor_, &mm::KeyCursor::cancelled, this, [this] { hideHighlight(); });
    mousetracker_->setFocusProxy(cursor_);
    setPlayFocus(cursor_);
    phases_.setFocusHome(mousetracker_);
    // The first game key shows how to play only when no game is played, paused or demonstrated;
    // the second acts as F12.
    setGameKeys({[this] {
                     if (!game_.playing() && !game_.paused() && !solving_)
                         setPlayAreaPicture(QStringLiteral("howtoplay"));
                 },
                 [this] { FormKeyDown(Qt::Key_F12); }});
    setPlayAreaPicture(QStringLiteral("howtoplay"));

    // One score tick each second.
    pointstimer_ = new QTimer(this);
    pointstimer_->setObjectName(QStringLiteral("pointstimer"));
    pointstimer_->setInterval(1000);
    connect(pointstimer_, &QTimer::timeout, this, &GameWindow::pointstimerTimer);
    pendingStep_ = new mm::PendingStep(this);

    // The window starts in BeforeStart, and gameStartUp moves it on to Opening.
    phases_.apply(Phase::BeforeStart);
    setColours(false);
}

void GameWindow::gameStartUp() {
    phases_.apply(Phase::Opening);
}

GameWindow::~GameWindow() = default;

QString GameWindow::movesText(int moves, int minimum) const {
    return tr("No. of moves: %1 (%2)").arg(moves).arg(minimum);
}

QString GameWindow::scoreText(int score) const {
    return tr("Score: %1").arg(score);
}

void GameWindow::setColours(bool demonstration) {
    const QString colour = demonstration ? QStringLiteral("#00e5ff") : QStringLiteral("#ffd400");
    playfield_->setStyleSheet(
        QStringLiteral("#playfield { border: 2px solid %1; background: transparent; }").arg(colour));
    puntepanel_->setStyleSheet(
        QStringLiteral("#puntepanel { background: %1; border-radius: 8px; } QLabel { color: #203040; }")
            .arg(colour));
}

void GameWindow::setPlayAreaPicture(const QString& name) {
    playAreaPicture_ = name;
    QPixmap shown = name.isEmpty() ? QPixmap() : picture(name);
    // Only the how-to-play picture gets text painted on it, and only on the local pixmap that is
    // then shown.
    if (name == QStringLiteral("howtoplay")) {
        // The keys under the picture's own lines, in the game's language.
        QPainter p(&shown);
        p.setFont(mm::suitePointFont(11));
        p.setPen(QColor(0x1f, 0x7a, 0x3a));
        const QStringList lines = {tr("Keys: 1, 2, 3 or the arrows and Return lift a disc and put it down."),
                                   keysHelp().join(QStringLiteral("   "))};
        // The text fills a band from y 212 to 282, 20 pixels in from each side.
        p.drawText(QRect(20, 212, shown.width() - 40, 70), Qt::AlignCenter, lines.join(u'\n'));
    }
    mousetracker_->setPixmap(shown);
}

bool GameWindow::highlightShown() const {
    return board()->board().isLayerVisible(kHighlightTag);
}

void GameWindow::syncDiscs() {
    mm::LayeredBoard& b = board()->board();
    // A hidden disc keeps its old layer position; only shown discs are moved.
    for (int d = 1; d <= kDiscs; ++d) {
        const bool shown = game_.board().shown(d);
        if (shown) b.moveLayer(d, game_.board().pos(d));
        b.setLayerVisible(d, shown);
    }
    // During a drag the highlight follows the dragged disc.
    if (game_.draggedDisc() != 0)
        b.moveLayer(kHighlightTag, game_.board().pos(game_.draggedDisc()) - kHighlightOffset);
    // The keyboard cursor is refreshed, since its peg descriptions count discs.
    cursor_->refresh();
}

void GameWindow::showHighlight(int disc) {
    mm::LayeredBoard& b = board()->board();
    // The image is set only when the shown frame's size differs from this disc's, so repeated
    // hovers over the same disc do not reset it.
    if (b.layerImage(kHighlightTag).size() != highlightImages_[size_t(disc - 1)].size())
        b.setLayerImage(kHighlightTag, highlightImages_[size_t(disc - 1)]);
    b.moveLayer(kHighlightTag, game_.board().pos(disc) - kHighlightOffset);
    b.setLayerVisible(kHighlightTag, true);
}

void GameWindow::hideHighlight() {
    board()->board().setLayerVisible(kHighlightTag, false);
}

// Adds the disc's layer again and then the highlight's, both at their current places. mousetracker
// is raised so it stays above the board and keeps taking the mouse.
void GameWindow::bringToFront(int disc) {
    mm::LayeredBoard& b = board()->board();
    b.addLayer(disc, discImages_[size_t(disc - 1)], game_.board().pos(disc));
    b.addLayer(kHighlightTag, highlightImages_[size_t(disc - 1)], game_.board().pos(disc) - kHighlightOffset);
    mousetracker_->raise();
}

// An unknown disc count is ignored before anything changes.
void GameWindow::option1Click(int discs) {
    if (!findLevel(discs)) return;
    game_.start(discs);
    // A peg held from the keyboard in an earlier game is let go.
    cursor_->release();
    hideHighlight();
    syncDiscs();
    levelPanel()->hide();
    moveslabel_->setText(movesText(0, game_.level().minimum));
    setColours(false);
    scorelabel_->setText(scoreText(game_.score()));
    // The score clock starts together with the game.
    pointstimer_->start();
    setPlayAreaPicture({});
    phases_.apply(Phase::Playing);
}

void GameWindow::mousetrackerMouseMove(QPoint pos) {
    if (game_.dragging()) {
        // A drag that started over empty space moves nothing.
        if (game_.draggedDisc() == 0) return;
        bool limited = false;
        const QPoint back = game_.dragTo(pos, &limited);
        syncDiscs();
        // When the disc was stopped at an edge, the system pointer is put back at the disc's grab
        // point, so pointer and disc stay together.
        if (limited) QCursor::setPos(mousetracker_->mapToGlobal(back));
        return;
    }
    if (!game_.playing()) return;
    const int disc = game_.hover(pos);
    if (disc != 0) {
        showHighlight(disc);
        mousetracker_->setCursor(Qt::PointingHandCursor);
    } else {
        hideHighlight();
        mousetracker_->setCursor(Qt::ArrowCursor);
    }
}

void GameWindow::mousetrackerMouseDown(QPoint pos) {
    if (!game_.playing() || game_.dragging()) return;
    const int disc = game_.pick(pos);
    if (disc == 0) {
        hideHighlight();
        return;
    }
    showHighlight(disc);
    bringToFront(disc);
}

void GameWindow::mousetrackerMouseUp(QPoint) {
    // Read before drop, which clears the dragged disc. drop is also called when nothing is
    // dragged; it then returns None and dropped does nothing.
    const int disc = game_.draggedDisc();
    const DropResult result = game_.drop();
    syncDiscs();
    dropped(result);
    // A disc that landed on a peg keeps its highlight.
    if (result == DropResult::Placed || result == DropResult::Moved) showHighlight(disc);
}

void GameWindow::dropped(DropResult result) {
    switch (result) {
    case DropResult::None:
        return;
    case DropResult::OffPegs:
    case DropResult::Illegal:
        hideHighlight();
        return;
    case DropResult::Placed:
    case DropResult::Moved:
        moveslabel_->setText(movesText(game_.moves(), game_.level().minimum));
        return;
    case DropResult::Solved:
        moveslabel_->setText(movesText(game_.moves(), game_.level().minimum));
        solved();
        return;
    }
}

QString GameWindow::pegText(int peg) const {
    // countsOnPegs(0) counts every disc, as no disc has number 0; before the first game every peg
    // reads 0 discs.
    const int discs = game_.started() ? game_.board().countsOnPegs(0)[size_t(peg)] : 0;
    // Exactly 1 takes the singular text, and 0 or more than 1 the plural.
    QString text =
        discs == 1 ? tr("peg %1: 1 disc").arg(peg + 1) : tr("peg %1: %2 discs").arg(peg + 1).arg(discs);
    if (const auto held = cursor_->held())
        text += tr("; the top disc of peg %1 picked up").arg(held->x() + 1);
    return text;
}

void GameWindow::pegChosen(int peg) {
    if (!game_.playing() || game_.dragging()) return;
    const auto held = cursor_->held();
    // The first choice holds a peg, and the second moves its top disc to the peg chosen.
    if (!held) {
        const int disc = game_.topDisc(peg);
        // An empty peg cannot be held.
        if (disc == 0) return;
        cursor_->hold({peg, 0});
        showHighlight(disc);
        return;
    }
    cursor_->release();
    hideHighlight();
    // Choosing the held peg again puts the disc back on its own place: Placed, and no move is
    // counted.
    const DropResult result = game_.moveTop(held->x(), peg);
    syncDiscs();
    dropped(result);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Key_1 to Key_3 are consecutive codes, so digits 1 to 3 give pegs 0 to 2; every other key
    // goes on to the frame.
    const int peg = event->key() - Qt::Key_1;
    // Digits do nothing while the level or top-ten panel is open.
    if (peg >= 0 && peg < 3 && game_.playing() && !panelOpen()) {
        cursor_->setCell({peg, 0});
        pegChosen(peg);
        return;
    }
    GameFrame::keyPressEvent(event);
}

bool GameWindow::panelOpen() const {
    return levelPanel()->isVisible() || topTenPanel()->isVisible();
}

void GameWindow::solved() {
    cursor_->release();
    hideHighlight();
    pointstimer_->stop();
    if (game_.practice()) {
        // A stack completed after a demonstration does not count: offer a new game instead.
        beginbutClick();
        return;
    }
    phases_.apply(Phase::Over);
    scorelabel_->setText(scoreText(game_.score()));
    EndOfGame(game_.score());
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    // Show me is enabled only while a game is played, or after a name was stored, which sets the
    // score to -1.
    oplosbut_->setEnabled(enabled && (game_.playing() || game_.score() == -1));
}

void GameWindow::nameStored() {
    game_.setScore(-1);
}

void GameWindow::pointstimerTimer() {
    const TickResult tick = game_.tick();
    const auto show = [this](int score) { scorelabel_->setText(scoreText(score)); };
    // The last function runs when time is up. The model has already put any dragged disc back, so
    // syncDiscs shows it in place before the game-over picture.
    mm::showCountdownTick(tick, pointstimer_, game_.score(), show, [this] {
        cursor_->release();
        syncDiscs();
        hideHighlight();
        setPlayAreaPicture(QStringLiteral("gameover"));
        phases_.apply(Phase::Over);
    });
}

void GameWindow::FormKeyDown(int key) {
    // Only F12 counts, and not while a panel is open or a demonstration runs.
    if (key != Qt::Key_F12 || panelOpen() || solving_) return;
    // isActive tells the model whether the clock runs, so a game that is over or not started
    // cannot be paused.
    switch (game_.togglePause(pointstimer_->isActive())) {
    case PauseResult::None:
        return;
    case PauseResult::Paused:
        pointstimer_->stop();
        cursor_->release();
        syncDiscs();
        hideHighlight();
        setPlayAreaPicture(QStringLiteral("pause"));
        phases_.apply(Phase::Paused);
        return;
    case PauseResult::Resumed:
        pointstimer_->start();
        setPlayAreaPicture({});
        phases_.apply(Phase::Playing);
        return;
    }
}

void GameWindow::DrawModel() {
    // tower_ holds the demonstration's positions, and the game's board is replaced by them on each
    // step.
    game_.board() = tower_.toBoard();
    syncDiscs();
    // No repaint once the window is closing.
    if (!closeRequested_) board()->repaint();
}

void GameWindow::oplosbutClick() {
    // Needs a started game and no demonstration under way.
    if (!game_.started() || solving_) return;
    levelPanel()->hide();
    phases_.apply(Phase::Demonstration);
    game_.beginDemonstration();
    cursor_->release();
    hideHighlight();
    setColours(true);
    pointstimer_->stop();
    setPlayAreaPicture({});

    const int n = game_.level().discs;
    solving_ = true;
    // solution_ works out the whole move list for n discs up front, and tower_ starts from a fresh
    // stack and replays it one move per step.
    solution_.reset(n);
    solution_.moveTower(n, 0, 1, 2, nullptr);
    tower_.reset(n);
    moveslabel_->setText(movesText(0, game_.level().minimum));
    DrawModel();
    nextDemonstrationMove();
}

void GameWindow::nextDemonstrationMove() {
    // After a close request the remaining moves follow without pauses.
    pendingStep_->start(closeRequested_ ? 0 : demoStepMs_, [this] { demonstrationMove(); });
}

void GameWindow::demonstrationMove() {
    const int made = tower_.moveCount();
    // When every recorded move has been made, the demonstration ends.
    if (made == solution_.moveCount()) {
        endDemonstration();
        return;
    }
    // The recorded source and target at index made give the next move.
    tower_.move(solution_.sources()[size_t(made)], solution_.targets()[size_t(made)]);
    moveslabel_->setText(movesText(made + 1, game_.level().minimum));
    DrawModel();
    nextDemonstrationMove();
}

void GameWindow::endDemonstration() {
    solving_ = false;
    game_.endDemonstration(tower_.toBoard(), tower_.moveCount());
    if (closeRequested_) return; // the window is closing
    setColours(false);
    phases_.apply(Phase::Practice);
}

void GameWindow::closebutClick() {
    // Set before close(), so demonstration steps stop pausing and DrawModel stops repainting.
    closeRequested_ = true;
    close();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (solving_) {
        // The demonstration finishes its moves without pauses, then the window closes.
        closeRequested_ = true;
        // The waiting step is fired at once; with closeRequested_ set, each step after it starts
        // with no delay until the demonstration ends.
        pendingStep_->fire();
    }
    GameFrame::closeEvent(event);
}

void GameWindow::FormClose() {
    pointstimer_->stop();
    // No score tick or demonstration step may run after the form closes.
    pendingStep_->cancel();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    // Pointer events on mousetracker go to the three handlers, and everything else goes to the
    // frame.
    if (watched == mousetracker_ &&
        mm::dispatchPointer(event, {std::bind_front(&GameWindow::mousetrackerMouseDown, this),
                                    std::bind_front(&GameWindow::mousetrackerMouseMove, this),
                                    std::bind_front(&GameWindow::mousetrackerMouseUp, this)}))
        return true;
    return GameFrame::eventFilter(watched, event);
}

} // namespace discstack
