/*
 * Runs the disc puzzle's window: it builds the title bar, buttons, score bar, play area and key
 * cursor, then passes mouse events (through eventFilter on mousetracker_), keys and the one-second
 * points timer on to DiscstackGame. After each change it mirrors the game's board onto the board's
 * layers. Each disc is a layer tagged 1 to kDiscs, plus one highlight layer, and syncDiscs copies
 * their positions and visibility from game_. The demonstration records every move ahead of time in
 * solution_, then replays them one at a time on tower_ through pendingStep_, copying tower_ into
 * game_'s board after each step. A close request during a demonstration sets closeRequested_, so
 * the remaining moves run with no pause before the window closes.
 */
#include "TForm1.h"

#include "common/BoardView.h"
#include "common/FontSize.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace discstack;

namespace {

// Layer tag of the hover frame; it must differ from the disc tags 1 to kDiscs, which share the
// same layered board.
constexpr int kHighlightTag = 100;
// Subtracted from a disc's position so the frame's margin of kHoverMargin surrounds the disc
// instead of starting at its corner.
constexpr QPoint kHighlightOffset(mm::kHoverMargin, mm::kHoverMargin);

// Maps a picture name to a resource path, e.g. "titlebar" gives ":/discstack/titlebar.png".
QPixmap picture(const QString& name) {
    return QPixmap(QStringLiteral(":/discstack/%1.png").arg(name));
}

QFont labelFont(int size) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(mm::fontSizeFor(96 * size));
    f.setBold(true);
    return f;
}

// The frame has the disc's own width and height, so discs of equal width share an identical frame;
// showHighlight relies on this when it compares sizes.
QImage highlightFor(int disc) {
    return mm::hoverFrame(QSize(discWidth(disc), kDiscHeight), kDiscHeight / 2.0);
}

} // namespace

// Disc layers start hidden at the off-board spot {kHiddenLeft, kBottomTop}; syncDiscs shows and
// places them once a game exists.
TForm1::TForm1(const mm::GameParams& params, QWidget* parent) : mm::GameFrame(params, parent) {
    board()->board().setBackground(QImage(QStringLiteral(":/discstack/background.png")));
    for (int d = 1; d <= kDiscs; ++d) {
        discImages_[size_t(d - 1)] = QImage(QStringLiteral(":/discstack/disc%1.png").arg(d));
        highlightImages_[size_t(d - 1)] = highlightFor(d);
        board()->board().addLayer(d, discImages_[size_t(d - 1)], {kHiddenLeft, kBottomTop});
        board()->board().setLayerVisible(d, false);
    }
    // The highlight layer starts with disc 1's frame; showHighlight swaps the image whenever
    // another disc needs a frame of a different size.
    board()->board().addLayer(kHighlightTag, highlightImages_[0], {});
    board()->board().setLayerVisible(kHighlightTag, false);

    dragPicture()->setPixmap(picture("titlebar"));
    dragPicture()->setGeometry(0, 0, 800, 56);
    minButton()->move(714, 10);
    closeButton()->move(756, 10);
    logo()->move(24, 64);

    auto setupButton = [](mm::PictureButton* b, const char* pic, const QString& text, QPoint at) {
        b->setText(text);
        b->setAccessibleName(text);
        mm::setButtonLooks(b, picture(QString::fromLatin1(pic)));
        b->move(at);
    };
    setupButton(beginButton(), "beginbut", mm::FrameTexts::newGame(), {210, 150});
    setupButton(topTenButton(), "puntebut", mm::FrameTexts::topTen(), {405, 150});
    oplosbut_ = new mm::PictureButton(this);
    oplosbut_->setObjectName(QStringLiteral("oplosbut"));
    setupButton(oplosbut_, "oplosbut", tr("Show me"), {600, 150});
    // Stays disabled until option1Click starts a game, because oplosbutClick needs a started game
    // to demonstrate.
    oplosbut_->setEnabled(false);
    connect(oplosbut_, &QAbstractButton::clicked, this, &TForm1::oplosbutClick);

    playfield_ = new QFrame(this);
    playfield_->setObjectName(QStringLiteral("playfield"));
    playfield_->setGeometry(20, 260, 755, 305);
    // The border frame lies over the play area, so it lets mouse events through to mousetracker_.
    playfield_->setAttribute(Qt::WA_TransparentForMouseEvents);

    puntepanel_ = new QFrame(this);
    puntepanel_->setObjectName(QStringLiteral("puntepanel"));
    puntepanel_->setGeometry(20, 224, 755, 41);
    moveslabel_ = new QLabel(puntepanel_);
    moveslabel_->setObjectName(QStringLiteral("moveslabel"));
    moveslabel_->setGeometry(12, 0, 250, 41);
    pausehint_ = new QLabel(tr("<< Press P or F12 to pause the game >>"), puntepanel_);
    pausehint_->setObjectName(QStringLiteral("pausehint"));
    pausehint_->setGeometry(262, 0, 300, 41);
    pausehint_->setAlignment(Qt::AlignCenter);
    scorelabel_ = new QLabel(puntepanel_);
    scorelabel_->setObjectName(QStringLiteral("scorelabel"));
    scorelabel_->setGeometry(562, 0, 180, 41);
    scorelabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {moveslabel_, scorelabel_})
        l->setFont(labelFont(14));
    pausehint_->setFont(labelFont(10));
    pausehint_->hide();
    scorelabel_->hide();

    hoepanel_ = new QLabel(tr("<< HOW TO PLAY >>"), this);
    hoepanel_->setObjectName(QStringLiteral("hoepanel"));
    // Takes the score bar's place before the first game; option1Click hides it and shows the score
    // bar's labels.
    hoepanel_->setGeometry(puntepanel_->geometry());
    hoepanel_->setAlignment(Qt::AlignCenter);
    hoepanel_->setFont(labelFont(16));
    hoepanel_->setStyleSheet(QStringLiteral("background: #2e9e4f; color: white; border-radius: 8px;"));

    // This label receives mouse events through eventFilter (watchEvents), and its pixmap shows the
    // how-to-play, pause or game-over picture. Mouse tracking makes moves arrive without a pressed
    // button, for hover highlights.
    mousetracker_ = new QLabel(this);
    mousetracker_->setObjectName(QStringLiteral("mousetracker"));
    mousetracker_->setAccessibleName(tr("Pegs"));
    mousetracker_->setGeometry(kPlayArea);
    mousetracker_->setMouseTracking(true);
    watchEvents(mousetracker_);
    mousetracker_->setFocusPolicy(Qt::ClickFocus);
    // The pegs by keyboard: arrows or 1-3 choose a peg, Return, Space or the digit picks its top disc
    // up and puts it down on another.
    cursor_ = new mm::KeyCursor(mousetracker_);
    // One row of three cells, so a cell's x is the peg index 0 to 2.
    cursor_->setGrid(3, 1);
    cursor_->setCellRect([](QPoint c) {
        // Converts the peg's base plus 100 into the play area's own coordinates; the cell is 236
        // px wide, 118 on each side of that centre, with a 4 px inset at the top and bottom.
        const int centre = kPegBase[size_t(c.x())] + 100 - kPlayArea.left();
        return QRect(centre - 118, 4, 236, kPlayArea.height() - 8);
    });
    cursor_->setDescription([this](QPoint c) { return pegText(c.x()); });
    connect(cursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { pegChosen(c.x()); });
    // Cancelling only drops the frame; no disc has moved, because a pick made by keys does not
    // move the disc until pegChosen makes the second choice.
    connect(cursor_, &mm::KeyCursor::cancelled, this, [this] { hideHighlight(); });
    // Clicks on the play area move focus to the cursor, so the keys act on the pegs straight away.
    mousetracker_->setFocusProxy(cursor_);
    setPlayFocus(cursor_);
    setGameKeys({[this] {
                     // The how-to-play picture only comes back when no game is running or paused
                     // and no demonstration is shown; otherwise it would cover the discs.
                     if (!game_.playing() && !game_.paused() && !solving_)
                         setPlayAreaPicture(QStringLiteral("howtoplay"));
                 },
                 [this] { FormKeyDown(Qt::Key_F12); }});
    setPlayAreaPicture(QStringLiteral("howtoplay"));

    levelPanel()->setPixmap(picture("difpanel"));
    levelPanel()->adjustSize();
    levelPanel()->move(165, 290);
    // Level options sit 150 px apart, at x 20, 170 and 320.
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), picture(QStringLiteral("option%1").arg(i + 1)));
        option(i)->move(20 + 150 * i, 60);
    }
    marker()->setPixmap(picture("menuball"));
    marker()->adjustSize();
    marker()->move(20, 204);
    // Beside each other, below the score bar's right end, so the final score stays in sight.
    topTenPanel()->move(24, 92);
    gelukPanel()->move(496, 272);

    pointstimer_ = new QTimer(this);
    pointstimer_->setObjectName(QStringLiteral("pointstimer"));
    // One tick per second; each tick is handed to game_.tick() in pointstimerTimer.
    pointstimer_->setInterval(1000);
    connect(pointstimer_, &QTimer::timeout, this, &TForm1::pointstimerTimer);
    pendingStep_ = new mm::PendingStep(this);

    setColours(false);
}

TForm1::~TForm1() = default;

QString TForm1::movesText(int moves, int minimum) const {
    return tr("No. of moves: %1 (%2)").arg(moves).arg(minimum);
}

QString TForm1::scoreText(int score) const {
    return tr("Score: %1").arg(score);
}

// Cyan borders and score bar mark a demonstration, and yellow marks normal play; the labels keep
// their dark text in both.
void TForm1::setColours(bool demonstration) {
    const QString colour = demonstration ? QStringLiteral("#00e5ff") : QStringLiteral("#ffd400");
    playfield_->setStyleSheet(
        QStringLiteral("#playfield { border: 2px solid %1; background: transparent; }").arg(colour));
    puntepanel_->setStyleSheet(
        QStringLiteral("#puntepanel { background: %1; border-radius: 8px; } QLabel { color: #203040; }")
            .arg(colour));
}

void TForm1::setPlayAreaPicture(const QString& name) {
    playAreaPicture_ = name;
    // An empty name clears the play area, leaving only the discs on the board visible.
    QPixmap shown = name.isEmpty() ? QPixmap() : picture(name);
    if (name == QStringLiteral("howtoplay")) {
        // The keys under the picture's own lines, in the game's language.
        QPainter p(&shown);
        p.setFont(labelFont(11));
        p.setPen(QColor(0x1f, 0x7a, 0x3a));
        const QStringList lines = {tr("Keys: 1, 2, 3 or the arrows and Return lift a disc and put it down."),
                                   keysHelp().join(QStringLiteral("   "))};
        // The two key lines are drawn centred in a 70 px band from y 212, 20 px in from each side
        // of the picture.
        p.drawText(QRect(20, 212, shown.width() - 40, 70), Qt::AlignCenter, lines.join(u'\n'));
    }
    mousetracker_->setPixmap(shown);
}

// Used by pause and demonstration; unlike setMainButtonsEnabled, it enables the demo button
// without checking the game's state.
void TForm1::setGameButtonsEnabled(bool enabled) {
    beginButton()->setEnabled(enabled);
    topTenButton()->setEnabled(enabled);
    oplosbut_->setEnabled(enabled);
}

bool TForm1::highlightShown() const {
    return board()->board().isLayerVisible(kHighlightTag);
}

void TForm1::syncDiscs() {
    mm::LayeredBoard& b = board()->board();
    for (int d = 1; d <= kDiscs; ++d) {
        const bool shown = game_.board().shown(d);
        // Hidden discs are not moved; their layers keep their last position until they are shown
        // again.
        if (shown) b.moveLayer(d, game_.board().pos(d));
        b.setLayerVisible(d, shown);
    }
    // During a drag, the frame follows the dragged disc with the same offset used in
    // showHighlight.
    if (game_.draggedDisc() != 0)
        b.moveLayer(kHighlightTag, game_.board().pos(game_.draggedDisc()) - kHighlightOffset);
    // Refreshing the cursor keeps its pegText description in step with the new counts.
    cursor_->refresh();
}

void TForm1::showHighlight(int disc) {
    mm::LayeredBoard& b = board()->board();
    // The image is set again only when the size differs, since frames of the same size are
    // identical.
    if (b.layerImage(kHighlightTag).size() != highlightImages_[size_t(disc - 1)].size())
        b.setLayerImage(kHighlightTag, highlightImages_[size_t(disc - 1)]);
    b.moveLayer(kHighlightTag, game_.board().pos(disc) - kHighlightOffset);
    b.setLayerVisible(kHighlightTag, true);
}

void TForm1::hideHighlight() {
    board()->board().setLayerVisible(kHighlightTag, false);
}

void TForm1::bringToFront(int disc) {
    mm::LayeredBoard& b = board()->board();
    // Adding the disc again under its own tag, at its current position, puts it over the others.
    // The frame is added after the disc so it stays above it. Raising mousetracker_ keeps it on
    // top of its sibling widgets, so it still gets the drag's mouse events.
    b.addLayer(disc, discImages_[size_t(disc - 1)], game_.board().pos(disc));
    b.addLayer(kHighlightTag, highlightImages_[size_t(disc - 1)], game_.board().pos(disc) - kHighlightOffset);
    mousetracker_->raise();
}

void TForm1::option1Click(int discs) {
    // An unknown level code leaves the window as it is.
    if (!findLevel(discs)) return;
    game_.start(discs);
    // A disc held by keys from an earlier game is released before the new board is drawn.
    cursor_->release();
    hideHighlight();
    syncDiscs();
    levelPanel()->hide();
    oplosbut_->setEnabled(true);
    puntepanel_->show();
    // E.g. movesText(0, 7) reads "No. of moves: 0 (7)", with the level's minimum in brackets.
    moveslabel_->setText(movesText(0, game_.level().minimum));
    setColours(false);
    scorelabel_->setText(scoreText(game_.score()));
    pointstimer_->start();
    setPlayAreaPicture({});
    hoepanel_->hide();
    pausehint_->show();
    scorelabel_->show();
}

void TForm1::mousetrackerMouseMove(QPoint pos) {
    if (game_.dragging()) {
        // A drag with no disc (dragging but draggedDisc() is 0) does nothing.
        if (game_.draggedDisc() == 0) return;
        bool limited = false;
        const QPoint back = game_.dragTo(pos, &limited);
        syncDiscs();
        // When the game limits the drag, it returns the allowed point, and the system pointer is
        // put back there, in global coordinates, so it stays on the disc.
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

void TForm1::mousetrackerMouseDown(QPoint pos) {
    // A second press during a drag, or any press outside play, is ignored.
    if (!game_.playing() || game_.dragging()) return;
    const int disc = game_.pick(pos);
    if (disc == 0) {
        hideHighlight();
        return;
    }
    showHighlight(disc);
    bringToFront(disc);
}

void TForm1::mousetrackerMouseUp(QPoint) {
    // Read before drop(), so that after a legal drop the frame can be shown again on the disc that
    // moved.
    const int disc = game_.draggedDisc();
    const DropResult result = game_.drop();
    syncDiscs();
    dropped(result);
    if (result == DropResult::Placed || result == DropResult::Moved) showHighlight(disc);
}

void TForm1::dropped(DropResult result) {
    switch (result) {
    // None leaves everything as it is; OffPegs and Illegal only drop the frame; the three others
    // update the move count, and Solved also ends the game.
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

QString TForm1::pegText(int peg) const {
    // Before a game starts, every peg reads 0 discs. E.g. "peg 2: 3 discs; the top disc of peg 1
    // picked up" while peg 1's top disc is held.
    const int discs = game_.started() ? game_.board().countsOnPegs(0)[size_t(peg)] : 0;
    QString text =
        discs == 1 ? tr("peg %1: 1 disc").arg(peg + 1) : tr("peg %1: %2 discs").arg(peg + 1).arg(discs);
    if (const auto held = cursor_->held())
        text += tr("; the top disc of peg %1 picked up").arg(held->x() + 1);
    return text;
}

void TForm1::pegChosen(int peg) {
    if (!game_.playing() || game_.dragging()) return;
    const auto held = cursor_->held();
    // The first choice only holds the peg, and an empty peg (topDisc 0) is ignored; the second
    // choice moves the held peg's top disc to this peg through moveTop.
    if (!held) {
        const int disc = game_.topDisc(peg);
        if (disc == 0) return;
        cursor_->hold({peg, 0});
        showHighlight(disc);
        return;
    }
    cursor_->release();
    hideHighlight();
    const DropResult result = game_.moveTop(held->x(), peg);
    syncDiscs();
    dropped(result);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Qt::Key_1 to Key_3 are consecutive codes, so they give pegs 0 to 2; every other key falls
    // outside that range and goes to the frame's handler.
    const int peg = event->key() - Qt::Key_1;
    if (peg >= 0 && peg < 3 && game_.playing() && !panelOpen()) {
        cursor_->setCell({peg, 0});
        pegChosen(peg);
        return;
    }
    GameFrame::keyPressEvent(event);
}

bool TForm1::panelOpen() const {
    return levelPanel()->isVisible() || topTenPanel()->isVisible();
}

void TForm1::solved() {
    cursor_->release();
    hideHighlight();
    pointstimer_->stop();
    pausehint_->hide();
    // practice() marks play after a demonstration.
    if (game_.practice()) {
        // A stack completed after a demonstration does not count: offer a new game instead.
        beginbutClick();
        return;
    }
    scorelabel_->setText(scoreText(game_.score()));
    // Only a counted game reports its final score to the frame.
    EndOfGame(game_.score());
}

void TForm1::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    // The demo button is offered during play, or once nameStored has set the score to -1.
    oplosbut_->setEnabled(enabled && (game_.playing() || game_.score() == -1));
}

void TForm1::nameStored() {
    // -1 marks a score that has been stored; setMainButtonsEnabled checks for this value.
    game_.setScore(-1);
}

void TForm1::pointstimerTimer() {
    switch (game_.tick()) {
    // Stopped only stops the timer; Counted shows the new score; TimeOut ends play, showing score
    // 0 and the game-over picture.
    case TickResult::Stopped:
        pointstimer_->stop();
        return;
    case TickResult::Counted:
        scorelabel_->setText(scoreText(game_.score()));
        return;
    case TickResult::TimeOut:
        pointstimer_->stop();
        cursor_->release();
        syncDiscs();
        hideHighlight();
        scorelabel_->setText(scoreText(0));
        setPlayAreaPicture(QStringLiteral("gameover"));
        pausehint_->hide();
        return;
    }
}

void TForm1::FormKeyDown(int key) {
    // Pausing is refused while a panel is open or during a demonstration, where the timer is
    // already stopped.
    if (key != Qt::Key_F12 || panelOpen() || solving_) return;
    // The timer's state tells togglePause whether play was running.
    switch (game_.togglePause(pointstimer_->isActive())) {
    case PauseResult::None:
        return;
    case PauseResult::Paused:
        pointstimer_->stop();
        cursor_->release();
        syncDiscs();
        hideHighlight();
        pausehint_->hide();
        setPlayAreaPicture(QStringLiteral("pause"));
        setGameButtonsEnabled(false);
        return;
    case PauseResult::Resumed:
        pointstimer_->start();
        pausehint_->show();
        setPlayAreaPicture({});
        setGameButtonsEnabled(true);
        return;
    }
}

void TForm1::DrawModel() {
    // The game's board is replaced by the demonstration's, so syncDiscs draws the tower's discs.
    game_.board() = tower_.toBoard();
    syncDiscs();
    // While closing, the immediate repaint is skipped, because the steps then follow each other
    // with no pause.
    if (!closeRequested_) board()->repaint();
}

void TForm1::oplosbutClick() {
    // A demonstration needs a started game's level, and a second click while one runs is ignored.
    if (!game_.started() || solving_) return;
    levelPanel()->hide();
    setGameButtonsEnabled(false);
    game_.beginDemonstration();
    cursor_->release();
    hideHighlight();
    setColours(true);
    pointstimer_->stop();
    scorelabel_->hide();
    pausehint_->hide();
    setPlayAreaPicture({});

    const int n = game_.level().discs;
    // Set before the first move is scheduled, so closeEvent and FormKeyDown see the demonstration
    // from the start.
    solving_ = true;
    solution_.reset(n);
    // solution_ holds the full list of moves, and tower_ restarts at n discs to replay them one by
    // one.
    solution_.moveTower(n, 0, 1, 2, nullptr);
    tower_.reset(n);
    moveslabel_->setText(movesText(0, game_.level().minimum));
    DrawModel();
    nextDemonstrationMove();
}

void TForm1::nextDemonstrationMove() {
    // After a close request the remaining moves follow without pauses.
    pendingStep_->start(closeRequested_ ? 0 : demoStepMs_, [this] { demonstrationMove(); });
}

void TForm1::demonstrationMove() {
    const int made = tower_.moveCount();
    // The demonstration ends once tower_ has made as many moves as solution_ recorded.
    if (made == solution_.moveCount()) {
        endDemonstration();
        return;
    }
    // The move at index made is applied next. E.g. with 0 made, it applies sources()[0] to
    // targets()[0], and the label shows 1 move.
    tower_.move(solution_.sources()[size_t(made)], solution_.targets()[size_t(made)]);
    moveslabel_->setText(movesText(made + 1, game_.level().minimum));
    DrawModel();
    nextDemonstrationMove();
}

void TForm1::endDemonstration() {
    solving_ = false;
    // The finished tower and its move count become the game's state.
    game_.endDemonstration(tower_.toBoard(), tower_.moveCount());
    if (closeRequested_) return; // the window is closing
    setColours(false);
    setGameButtonsEnabled(true);
}

void TForm1::closebutClick() {
    // Set before close() so that closeEvent and the pending steps see the request.
    closeRequested_ = true;
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (solving_) {
        // The demonstration finishes its moves without pauses, then the window closes.
        closeRequested_ = true;
        // The waiting move runs now, and each later move is scheduled with 0 ms.
        pendingStep_->fire();
    }
    GameFrame::closeEvent(event);
}

void TForm1::FormClose() {
    pointstimer_->stop();
    // A move left pending would otherwise run after the window has closed.
    pendingStep_->cancel();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse events on mousetracker_ are handled here. Presses and releases act only for the
    // left button, but all three event types are consumed whatever the button.
    if (const auto* mouse = watched == mousetracker_ ? dynamic_cast<const QMouseEvent*>(event) : nullptr) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) mousetrackerMouseDown(mouse->position().toPoint());
            return true;
        case QEvent::MouseMove:
            mousetrackerMouseMove(mouse->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton) mousetrackerMouseUp(mouse->position().toPoint());
            return true;
        default:
            break;
        }
    }
    return GameFrame::eventFilter(watched, event);
}
