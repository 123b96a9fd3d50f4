/*
 * Runs the tile puzzle's window: one control table lays out the widgets, and the phase table
 * decides which are shown and enabled in each ScreenPhase. Starting a level renders each tile's
 * picture into homePictures_, and RedrawBoard composes those pictures into boardPicture_ for
 * TilePanel_, so tiles must be rendered before any redraw. Mouse events on mousetracker_ reach the
 * press, move and release handlers through eventFilter, while the KeyCursor offers the same swaps
 * by keyboard; both go through game_ and end in a redraw. pointstimer_ counts the score down each
 * second until the puzzle is solved, time runs out or the solution is shown.
 */
#include "GameWindow.h"

#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "gameshell/CountdownTick.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"
#include "gameshell/PointerDispatch.h"

#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

namespace tilematch {

namespace {

const QString kHowToPlayPage = QStringLiteral("tilematch_afr.htm");
// The board's top-left corner in the window; pointer positions on the board are shifted by this
// before cursor_ or the highlight frame is moved there.
constexpr QPoint kBoardAt(28, 25);
// The solution picture is drawn at kSolutionSize and shown scaled by this factor, which also sets
// the scroll view's width in controlTable.
constexpr double kSolutionScale = 0.65;
constexpr QSize kSolutionSize(555, 1350);
// Where the four numbers of a tile stand on it: top, left, right, bottom.
constexpr std::array<QPoint, 4> kDigitAt = {QPoint(63, 3), QPoint(3, 63), QPoint(122, 63), QPoint(63, 122)};

const mm::PictureFolder picture(QStringLiteral("tilematch"));

// The cell (1..9) of a keyboard cursor's column and row.
int keyCell(QPoint c) {
    // Counts cells row by row from 1: on the three-by-three grid, column 2 of row 1 gives 1 * 3 +
    // 2 + 1 = 6.
    return c.y() * kSide + c.x() + 1;
}

QFont arial(int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    return f;
}

const QString kCard = QStringLiteral("instruksies");
const QString kTilePanel = QStringLiteral("TilePanel");
const QString kTracker = QStringLiteral("mousetracker");
const QString kScorePanel = QStringLiteral("puntepanel");
const QString kSolutionView = QStringLiteral("imgview");
const QString kBegin = QStringLiteral("beginbut");
const QString kTopTen = QStringLiteral("puntebut");
const QString kSolution = QStringLiteral("oplosbut");

} // namespace

QPixmap GameWindow::instructionCard(QString* spoken) const {
    QImage card = picture(QStringLiteral("instruksies")).toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter p(&card);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(mm::suiteFont(26, true));
    p.drawText(QRect(0, 8, card.width(), 52), Qt::AlignCenter, mm::FrameTexts::howToPlay());
    p.setPen(QColor(0x20, 0x30, 0x40));
    p.setFont(mm::suiteFont(15, false));
    const QString text =
        tr("Drag a tile onto another tile to swap them.") + QStringLiteral("\n\n") +
        tr("Where two tiles touch, their numbers must be the same. Put all nine tiles in their places "
           "before the score runs out!") +
        QStringLiteral("\n\n") +
        tr("Easy: the numbers 1 to 9. Medium: 1 to 6. Hard: 1 to 4, and fewer numbers make it harder.") +
        QStringLiteral("\n\n") + tr("Choose New game to begin.");
    // The text is inset 36 px on each side and starts 80 px down, under the heading drawn above.
    const QRect area(36, 80, card.width() - 72, card.height() - 100);
    p.drawText(area, Qt::TextWordWrap, text);
    // The keys below, smaller.
    const int below = p.boundingRect(area, Qt::TextWordWrap, text).bottom() + 12;
    const QString keys = tr("Keys: the arrows choose a tile, Return picks it up and swaps it with the tile "
                            "chosen next, Escape puts it back.") +
                         QStringLiteral("\n") + keysHelp().join(QStringLiteral("  ·  "));
    p.setFont(mm::suiteFont(12, false));
    p.drawText(QRect(area.left(), below, area.width(), card.height() - below - 8), Qt::TextWordWrap, keys);
    *spoken = text + QStringLiteral("\n\n") + keys;
    return QPixmap::fromImage(card);
}

QList<mm::Control> GameWindow::controlTable() const {
    using K = mm::ControlKind;
    // The tile panel, the pointer layer and the how-to-play panel all take this rectangle, so they
    // lie exactly over one another.
    const QRect onBoard(kBoardAt, kBoardSize);
    QString spoken;
    const QPixmap card = instructionCard(&spoken);
    const QPixmap scorePanel = picture(QStringLiteral("puntepanel"));
    // The scaled picture is 555 * 0.65 + 0.5 = 361.25, cut to 361, plus 40 for the vertical scroll
    // bar the constructor's style sheet makes 40 px wide, plus the frame on both sides. It reads
    // imgview_, so the scroll view must exist before this table is built.
    const int viewWidth = int(kSolutionSize.width() * kSolutionScale + 0.5) + 40 + 2 * imgview_->frameWidth();
    QList<mm::Control> table = {
        {.name = dragPicture()->objectName(),
         .geometry = {596, 0, 204, 96},
         .picture =
             mm::withCaption(picture(QStringLiteral("titlebar")), QString::fromUtf8(params().displayName), 30,
                             Qt::white, {0, 44, 204, 48})},
        {.name = minButton()->objectName(), .geometry = {714, 6, 0, 0}},
        // The close picture's hint says goodbye; its name stays what it does.
        {.name = closeButton()->objectName(),
         .geometry = {756, 6, 0, 0},
         .tooltip = mm::FrameTexts::endTheGame(),
         .accessibleName = closeButton()->accessibleName()},
        {.name = logo()->objectName(), .geometry = {624, 440, 0, 0}},
        {.name = kTilePanel, .geometry = onBoard},
        {.name = kCard,
         .geometry = {kBoardAt + QPoint((kBoardSize.width() - card.width()) / 2, 40), QSize()},
         .picture = card,
         .accessibleName = spoken},
        {.name = kTracker, .geometry = onBoard, .accessibleName = tr("Tiles")},
        {.name = QStringLiteral("cursor"), .kind = K::Picture},
        {.name = kSolutionView,
         .geometry = {kBoardAt.x() + (kBoardSize.width() - viewWidth) / 2, kBoardAt.y(), viewWidth,
                      kBoardSize.height()},
         .accessibleName = tr("Tilematch Solution:")},
        {.name = howpanel_->objectName(), .geometry = onBoard},
        {.name = howbrowser_->objectName(), .accessibleName = tr("How to play Tilematch")},
        {.name = kScorePanel,
         .kind = K::Panel,
         .geometry = {606, 104, 0, 0},
         .picture = scorePanel,
         .accessibleName = mm::FrameTexts::score()},
        {.name = QStringLiteral("puntetext"),
         .geometry = {52, 0, scorePanel.width() - 60, scorePanel.height()},
         .parent = kScorePanel,
         .fontPixels = 26,
         .colour = QColor(0xff, 0xe1, 0x4d)},
        {.name = kBegin,
         .kind = K::Button,
         .geometry = {606, 172, 0, 0},
         .picture = picture("beginbut"),
         .text = mm::FrameTexts::newGame(),
         .tooltip = mm::FrameTexts::startNewGame()},
        {.name = QStringLiteral("hoebut"),
         .kind = K::Button,
         .geometry = {606, 224, 0, 0},
         .picture = picture("hoebut"),
         .text = mm::FrameTexts::howToPlay(),
         .tooltip = tr("How to play Tilematch")},
        {.name = kSolution,
         .kind = K::Button,
         .geometry = {606, 276, 0, 0},
         .picture = picture("oplosbut"),
         .text = tr("Solution"),
         .tooltip = tr("Show the solution")},
        {.name = kTopTen,
         .kind = K::Button,
         .geometry = {606, 328, 0, 0},
         .picture = picture("puntebut"),
         .text = mm::FrameTexts::topTen(),
         .tooltip = mm::FrameTexts::topTenScores()},
        {.name = levelPanel()->objectName(),
         .geometry = {145, 150, 0, 0},
         .picture = mm::withCaption(picture(QStringLiteral("difpanel")), mm::FrameTexts::chooseLevel(), 22,
                                    Qt::white, {0, 8, 320, 50})},
    };
    const QStringList levels = mm::levelNames();
    // Each level option sits 74 px under the one before, at y 66, 140 and 214; levels must hold at
    // least three names.
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .kind = K::Button,
                      .geometry = {58, 66 + 74 * i, 0, 0},
                      .picture = picture(QStringLiteral("option%1").arg(i + 1)),
                      .text = levels[i],
                      .fontPixels = 24});
    table += {
        {.name = marker()->objectName(), .geometry = {12, 66 + 13, 0, 0}, .picture = picture("arrcursor")},
        {.name = topTenPanel()->objectName(), .geometry = {40, 80, 0, 0}},
        {.name = gelukPanel()->objectName(), .geometry = {512, 300, 0, 0}},
    };
    return table;
}

// Each phase entry gives the phase, the controls it shows and the controls it enables.
GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), game_(mm::systemRandom()),
      phases_(
          this,
          {
              {ScreenPhase::BeforeStart, {kCard}, {}},
              {ScreenPhase::Opening, {kCard}, {kBegin, kTopTen}},
              {ScreenPhase::Playing, {kTilePanel, kTracker, kScorePanel}, {kBegin, kTopTen, kSolution}},
              {ScreenPhase::Solved, {kTilePanel, kScorePanel}, {kBegin, kTopTen}},
              {ScreenPhase::Solution, {kTilePanel, kTracker, kScorePanel, kSolutionView}, {kBegin, kTopTen}},
          }) {
    board()->setObjectName(QStringLiteral("bground"));
    // The intro picture shows until a level starts, when option1Click swaps in the playing
    // background.
    board()->board().setBackground(QImage(QStringLiteral(":/tilematch/intro_pic.png")));
    block_ = QImage(QStringLiteral(":/tilematch/block.png")).convertToFormat(QImage::Format_RGB32);
    // digits_[d - 1] holds the picture of number d, which RenderTile stamps onto the blank tile.
    for (int d = 1; d <= kTiles; ++d)
        digits_[size_t(d - 1)] = QImage(QStringLiteral(":/tilematch/BLOK%1.png").arg(d));
    gameOverPicture_ = mm::withCaption(picture(QStringLiteral("gameover")), mm::FrameTexts::gameOver(), 48,
                                       Qt::white, {100, 330, 355, 80});
    highlightFrame_ = QPixmap::fromImage(mm::hoverFrame(kTileSize, 10));

    // The controls the table does not make: the solution's scroll view and the how-to-play page.
    imgview_ = new QScrollArea(this);
    imgview_->setObjectName(kSolutionView);
    howpanel_ = new QWidget(this);
    howpanel_->setObjectName(QStringLiteral("howpanel"));
    howbrowser_ = new QTextBrowser(howpanel_);
    howbrowser_->setObjectName(QStringLiteral("howbrowser"));

    // Before the table: the how-to-play card lists the game's keys.
    setGameKeys({[this] {
                     // The key opens the page only when the how-to-play button is enabled, so it
                     // follows the same rule as a click; hoebut_ is set further down, before any
                     // key can arrive.
                     if (hoebut_->isEnabled()) hoebutClick();
                 },
                 {}});
    controls_ = mm::buildScreen(this, controlTable());
    TilePanel_ = controls_.get<QLabel>(kTilePanel);
    instruksies_ = controls_.get<QLabel>(kCard);
    mousetracker_ = controls_.get<QLabel>(kTracker);
    cursor_ = controls_.get<QLabel>(QStringLiteral("cursor"));
    puntetext_ = controls_.get<QLabel>(QStringLiteral("puntetext"));
    hoebut_ = controls_.get<mm::PictureButton>(QStringLiteral("hoebut"));
    oplosbut_ = controls_.get<mm::PictureButton>(kSolution);
    closeButton()->setAccessibleDescription(closeButton()->toolTip());
    connect(hoebut_, &QAbstractButton::clicked, this, &GameWindow::hoebutClick);
    connect(oplosbut_, &QAbstractButton::clicked, this, &GameWindow::oplosbutClick);

    // Move events arrive without a button held, which the hover highlight needs.
    mousetracker_->setMouseTracking(true);
    mousetracker_->setFocusPolicy(Qt::ClickFocus);
    watchEvents(mousetracker_);
    keyCursor_ = new mm::KeyCursor(mousetracker_);
    keyCursor_->setGrid(kSide, kSide);
    // The keyboard cursor uses the same cell numbers and rectangles as the mouse.
    keyCursor_->setCellRect([](QPoint c) { return QRect(cellOrigin(keyCell(c)), kTileSize); });
    keyCursor_->setDescription([this](QPoint c) { return cellDescription(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { keyCursorSelected(keyCell(c)); });
    // A click on the pointer layer gives the keys to the keyboard cursor.
    mousetracker_->setFocusProxy(keyCursor_);
    setPlayFocus(keyCursor_);
    phases_.setFocusHome(beginButton());

    cursor_->hide();
    // A lifted tile casts a shadow, so that it stands out even right over a cell.
    auto* lifted = new QGraphicsDropShadowEffect(cursor_);
    lifted->setBlurRadius(16);
    lifted->setOffset(5, 7);
    lifted->setColor(QColor(0, 0, 0, 150));
    // Off until a tile is lifted: mousetrackerMouseDown turns it on and highlight turns it off
    // again.
    lifted->setEnabled(false);
    cursor_->setGraphicsEffect(lifted);

    imgview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imgview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    imgview_->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 40px; background: #fff3d6; border: 0; }"
        "QScrollBar::handle:vertical { background: #c98b4a; border: 4px solid #fff3d6; border-radius: 20px;"
        " min-height: 80px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    solutionLabel_ = new QLabel;
    // solutionLabel_ is made without a parent; the scroll area takes it over here.
    imgview_->setWidget(solutionLabel_);
    imgview_->viewport()->setAccessibleName(imgview_->accessibleName()); // it holds the focus too

    howpanel_->setStyleSheet(
        QStringLiteral("#howpanel { background: #ffffff; border: 4px solid #2e9e4f; border-radius: 16px; }"));
    howbrowser_->setOpenExternalLinks(false);
    howbrowser_->setFrameShape(QFrame::NoFrame);
    auto* howLayout = new QVBoxLayout(howpanel_);
    howLayout->setContentsMargins(14, 14, 14, 14);
    howLayout->addWidget(howbrowser_);
    howpanel_->hide();

    puntetext_->setAlignment(Qt::AlignCenter);

    pointstimer_ = new QTimer(this);
    pointstimer_->setObjectName(QStringLiteral("pointstimer"));
    pointstimer_->setInterval(1000);
    connect(pointstimer_, &QTimer::timeout, this, &GameWindow::pointstimerTimer);
    focustimer_ = new QTimer(this);
    focustimer_->setObjectName(QStringLiteral("focustimer"));
    focustimer_->setInterval(500);
    focustimer_->setSingleShot(true);
    connect(focustimer_, &QTimer::timeout, this, &GameWindow::focustimerTimer);

    // Allocated once; RedrawBoard paints every cell into it in place.
    boardPicture_ = QImage(kBoardSize, QImage::Format_RGB32);
    phases_.apply(ScreenPhase::BeforeStart);
}

void GameWindow::gameStartUp() {
    phases_.apply(ScreenPhase::Opening);
}

GameWindow::~GameWindow() = default;

bool GameWindow::gameOverShown() const {
    return mousetracker_->isVisible() && !mousetracker_->pixmap().isNull();
}

void GameWindow::showScore(int score) {
    puntetext_->setText(QString::number(score));
    puntetext_->setAccessibleName(puntetext_->text());
}

void GameWindow::option1Click(int level) {
    // An unknown level code changes nothing.
    if (!findLevel(level)) return;
    levelPanel()->hide();
    game_.start(level);
    showScore(game_.score());
    board()->board().setBackground(QImage(QStringLiteral(":/tilematch/bg_pic.png")));
    // Every tile picture is rendered before RedrawBoard, which reads homePictures_.
    for (int t = 1; t <= kTiles; ++t)
        RenderTile(t);
    RedrawBoard();
    phases_.apply(ScreenPhase::Playing);
    // Clears a previous game-over picture, so gameOverShown becomes false.
    mousetracker_->setPixmap(QPixmap());
    // The pointer layer goes above the tile panel to get the mouse, and cursor_ above both.
    mousetracker_->raise();
    cursor_->hide();
    cursor_->raise();
    highlighted_ = 0;
    pointstimer_->start();
    // Drops any tile the keyboard still held from the game before.
    keyCursor_->release();
    keyCursor_->refresh();
    keyCursor_->setFocus();
}

QString GameWindow::cellDescription(int cell) const {
    // Cell to row and column: cell 6 gives row 5 / 3 + 1 = 2 and column 5 % 3 + 1 = 3.
    const QString where = mm::FrameTexts::place((cell - 1) / kSide + 1, (cell - 1) % kSide + 1);
    // Before the first game there are no tiles to describe.
    if (game_.phase() == Phase::Idle) return where;
    // tileIn gives the 1-based number of the tile in the cell, hence the 1 taken off for the
    // index.
    const Tile& t = game_.tiles()[size_t(game_.tileIn(cell) - 1)];
    const QString text = tr("%1: top %2, left %3, right %4, bottom %5")
                             .arg(where)
                             .arg(t.top)
                             .arg(t.left)
                             .arg(t.right)
                             .arg(t.bottom);
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held) return text;
    // The held point's x is its column and y its row, both counted from 0.
    return tr("%1; the tile of %2 picked up").arg(text, mm::FrameTexts::place(held->y() + 1, held->x() + 1));
}

void GameWindow::keyCursorSelected(int cell) {
    // Ignored while a mouse drag is going on, so mouse and keyboard never move tiles at the same
    // time.
    if (!game_.playing() || game_.dragging()) return;
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held) {
        keyCursor_->hold(keyCursor_->cell());
        return;
    }
    // Released before the swap, so the redraw and refresh no longer show a tile held.
    keyCursor_->release();
    const DropResult result = game_.swapTiles(keyCell(*held), cell);
    RedrawBoard();
    keyCursor_->refresh();
    if (result == DropResult::Solved) solved();
}

void GameWindow::RenderTile(int tile) {
    const Tile& edges = game_.tiles()[size_t(tile - 1)];
    QImage& out = homePictures_[size_t(tile - 1)];
    out = block_.copy();
    QPainter p(&out);
    // In the same order as kDigitAt; each value must lie in 1..kTiles, as it indexes digits_.
    const std::array<int, 4> values = {edges.top, edges.left, edges.right, edges.bottom};
    for (size_t i = 0; i < 4; ++i)
        p.drawImage(kDigitAt[i], digits_[size_t(values[i] - 1)]);
}

QImage GameWindow::checkerboard() const {
    QImage out(kTileSize, QImage::Format_RGB32);
    QPainter p(&out);
    // Squares of 10 px alternating white and grey; the loop bounds let a last partial square be
    // clipped at the tile's edge.
    for (int row = 0; row * 10 < kTileSize.height(); ++row)
        for (int column = 0; column * 10 < kTileSize.width(); ++column)
            p.fillRect(column * 10, row * 10, 10, 10,
                       (row + column) % 2 == 0 ? QColor(Qt::white) : QColor(0xc0c0c0));
    return out;
}

void GameWindow::RedrawBoard() {
    QPainter p(&boardPicture_);
    for (int cell = 1; cell <= kTiles; ++cell) {
        // The lifted tile rides on cursor_, so its own cell shows the checkerboard.
        const bool lifted = game_.dragging() && game_.pickedCell() == cell;
        p.drawImage(cellOrigin(cell),
                    lifted ? checkerboard() : homePictures_[size_t(game_.tileIn(cell) - 1)]);
    }
    // The painter is ended before the image becomes the panel's pixmap.
    p.end();
    TilePanel_->setPixmap(QPixmap::fromImage(boardPicture_));
}

void GameWindow::highlight(int cell) {
    highlighted_ = cell;
    // The highlight frame casts no shadow; only a lifted tile does.
    cursor_->graphicsEffect()->setEnabled(false);
    cursor_->setPixmap(highlightFrame_);
    cursor_->adjustSize();
    // Put in window coordinates, shifted up and left by mm::kHoverMargin from the cell's corner.
    cursor_->move(kBoardAt + cellOrigin(cell) - QPoint(mm::kHoverMargin, mm::kHoverMargin));
    cursor_->show();
    cursor_->raise();
}

void GameWindow::mousetrackerMouseMove(QPoint pos) {
    if (game_.dragging()) {
        // grabOffset_ keeps the grabbed point under the pointer: a tile grabbed 30 px right of its
        // edge stays 30 px left of the pointer.
        cursor_->move(kBoardAt + pos - grabOffset_);
        return;
    }
    if (!game_.playing()) return;
    const int cell = cellAt(pos);
    // The frame moves only when the pointer crosses into another cell.
    if (cell != highlighted_) highlight(cell);
}

void GameWindow::mousetrackerMouseDown(QPoint pos) {
    const int cell = game_.pick(pos);
    // pick returns 0 when no tile was picked up.
    if (cell == 0) return;
    // A mouse grab cancels any tile the keyboard held.
    keyCursor_->release();
    const QPoint origin = cellOrigin(cell);
    highlighted_ = 0;
    cursor_->graphicsEffect()->setEnabled(true);
    cursor_->setPixmap(QPixmap::fromImage(homePictures_[size_t(game_.tileIn(cell) - 1)]));
    cursor_->adjustSize();
    cursor_->move(kBoardAt + origin);
    cursor_->show();
    cursor_->raise();
    // Kept for the moves that follow until the tile is dropped.
    grabOffset_ = pos - origin;
    // Redrawn so the emptied cell shows the checkerboard.
    RedrawBoard();
}

void GameWindow::mousetrackerMouseUp(QPoint pos) {
    int target = 0;
    // drop fills target with the cell the tile landed on.
    const DropResult result = game_.drop(pos, &target);
    // With DropResult::None the board and highlight stay as they are.
    if (result == DropResult::None) return;
    RedrawBoard();
    keyCursor_->refresh();
    if (result == DropResult::Solved) {
        solved();
        return;
    }
    // After a swap the frame marks the cell the tile was dropped on.
    highlight(target);
}

void GameWindow::solved() {
    pointstimer_->stop();
    cursor_->hide();
    highlighted_ = 0;
    phases_.apply(ScreenPhase::Solved);
    // A positive rank decides whether focustimer_ later hands the keys to the name field.
    const bool enters = rankScore(game_.score()) > 0;
    gelukPanel()->show();
    showTopTen(enters);
    gelukPanel()->raise();
    gelukTimer()->start(frame().stagingMs);
    // The name field gets the keys 500 ms later, not at once.
    if (enters) focustimer_->start();
}

void GameWindow::focustimerTimer() {
    focustimer_->stop();
    // Only when a name is still to be typed when the delay runs out.
    if (namePending()) nameEdit()->setFocus();
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    hoebut_->setEnabled(enabled);
    // The solution button is usable only while playing or after the time ran out.
    oplosbut_->setEnabled(enabled && (game_.playing() || game_.phase() == Phase::TimedOut));
}

void GameWindow::pointstimerTimer() {
    const TickResult tick = game_.tick();
    // showCountdownTick is given the score shown and what to do when the time is up: the last
    // lambda.
    mm::showCountdownTick(
        tick, pointstimer_, game_.score(), [this](int score) { showScore(score); },
        [this] {
            cursor_->hide();
            highlighted_ = 0;
            keyCursor_->release();
            RedrawBoard();
            // The game-over picture goes on the pointer layer, which gameOverShown checks.
            mousetracker_->setPixmap(gameOverPicture_);
            mousetracker_->raise();
        });
}

QImage GameWindow::boardOf(const std::array<int, kTiles>& tiles, bool ticks) const {
    QImage out(kBoardSize, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    for (int cell = 1; cell <= kTiles; ++cell) {
        const QPoint at = cellOrigin(cell);
        // tiles[cell - 1] is the number of the tile in that cell.
        p.drawImage(at, homePictures_[size_t(tiles[size_t(cell - 1)] - 1)]);
        // A tick is drawn only on a tile in its home, where the tile number equals the cell.
        if (!ticks || tiles[size_t(cell - 1)] != cell) continue;
        const QPointF tick[3] = {at + QPointF(80, 90), at + QPointF(87, 97), at + QPointF(105, 80)};
        // A dark 5 px stroke under a bright 2 px one gives an outlined tick.
        p.setPen(QPen(QColor(0, 90, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(tick, 3);
        p.setPen(QPen(QColor(0, 255, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(tick, 3);
    }
    return out;
}

void GameWindow::oplosbutClick() {
    // When game_ refuses to show the solution, nothing changes.
    if (!game_.showSolution()) return;
    pointstimer_->stop();
    cursor_->hide();
    highlighted_ = 0;
    keyCursor_->release();
    RedrawBoard();

    // Rebuilt from scratch on each use, on a white ground.
    solutionPicture_ = QImage(kSolutionSize, QImage::Format_RGB32);
    solutionPicture_.fill(Qt::white);
    QPainter p(&solutionPicture_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(arial(48)); // 36 points
    const QFontMetrics metrics(p.font());
    p.drawText(70, 40 + metrics.ascent(), tr("Tilematch Solution:"));
    // Tile t in cell t: the solved board.
    std::array<int, kTiles> home{};
    for (int t = 1; t <= kTiles; ++t)
        home[size_t(t - 1)] = t;
    // The solved board at y 100, the player's board with ticks at y 750.
    p.drawImage(0, 100, boardOf(home, false));
    p.drawText(95, 690 + metrics.ascent(), tr("Your final attempt:"));
    p.drawImage(0, 750, boardOf(game_.board(), true));
    p.end();

    // 555 x 1350 times 0.65 gives 360.75 x 877.5, rounded to 361 x 878.
    const QSize shown = (QSizeF(kSolutionSize) * kSolutionScale).toSize();
    solutionLabel_->setPixmap(
        QPixmap::fromImage(solutionPicture_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    solutionLabel_->adjustSize();
    // Always opens at the top of the picture.
    imgview_->verticalScrollBar()->setValue(0);
    phases_.apply(ScreenPhase::Solution);
    imgview_->raise();
    // Seeing the solution leaves a score of 0.
    showScore(0);
}

void GameWindow::hoebutClick() {
    if (howpanel_->isVisible()) {
        howpanel_->hide();
        // Reapplying the current phase re-enables the buttons switched off when the page opened.
        phases_.apply(phases_.phase());
        return;
    }
    const QString page = howToPlayPage(kHowToPlayPage);
    // Without a page nothing opens.
    if (page.isEmpty()) return;
    levelPanel()->hide();
    beginButton()->setEnabled(false);
    oplosbut_->setEnabled(false);
    topTenButton()->setEnabled(false);
    // The page's pictures are found in the page's own folder.
    howbrowser_->setSearchPaths({QFileInfo(page).absolutePath()}); // the page's pictures
    howbrowser_->setHtml(howToPlayHtml(page));
    howpanel_->show();
    howpanel_->raise();
    howbrowser_->setFocus();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the page instead of reaching the frame.
    if (event->key() == Qt::Key_Escape && howpanel_->isVisible()) {
        hoebutClick();
        return;
    }
    GameFrame::keyPressEvent(event);
}

void GameWindow::FormClose() {
    pointstimer_->stop();
    focustimer_->stop();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mousetracker_ &&
        mm::dispatchPointer(event, {std::bind_front(&GameWindow::mousetrackerMouseDown, this),
                                    std::bind_front(&GameWindow::mousetrackerMouseMove, this),
                                    std::bind_front(&GameWindow::mousetrackerMouseUp, this)}))
        return true;
    // Leaving the pointer layer hides the highlight, but not during a drag, where the tile must
    // keep following.
    if (watched == mousetracker_ && event->type() == QEvent::Leave && !game_.dragging() &&
        highlighted_ != 0) {
        cursor_->hide();
        highlighted_ = 0;
    }
    return GameFrame::eventFilter(watched, event);
}

} // namespace tilematch
