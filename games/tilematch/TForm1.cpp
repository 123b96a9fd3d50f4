/*
 * Runs the tile puzzle's window on the shared game frame. It builds the pictures, panels and
 * buttons once, then turns pointer and keyboard input into calls on the TilematchGame in game_ and
 * redraws from that game's state. At the start of a game each tile's picture is rendered into
 * homePictures_, and RedrawBoard composes the nine cells into boardPicture_, which TilePanel_
 * shows. The mousetracker_ label lies over the board and receives the pointer through the event
 * filter. cursor_ serves both as the hover frame and as the lifted tile's picture, so highlighted_
 * and its shadow effect are reset whenever its role changes. The score clock, the solution view
 * and the how-to-play page each stop or hide the play layers and set which buttons are enabled.
 */
#include "TForm1.h"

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
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

using namespace tilematch;

namespace {

const QString kHowToPlayPage = QStringLiteral("tilematch_afr.htm");
// Where the board's top-left lies in the window; board coordinates from the pointer and from
// cellOrigin are added to it to place cursor_ and the highlight frame.
constexpr QPoint kBoardAt(28, 25);
// Shrinks the solution picture for display: 555 × 1350 times 0.65 gives 361 × 878 after rounding.
constexpr double kSolutionScale = 0.65;
// Tall enough for two boards: the first is drawn at y 100 and the second at y 750, which with 552
// rows ends at 1302.
constexpr QSize kSolutionSize(555, 1350);
// Where the four numbers of a tile stand on it: top, left, right, bottom.
constexpr std::array<QPoint, 4> kDigitAt = {QPoint(63, 3), QPoint(3, 63), QPoint(122, 63), QPoint(63, 122)};

const mm::PictureFolder picture(QStringLiteral("tilematch"));

// The cell (1..9) of a keyboard cursor's column and row.
int keyCell(QPoint c) {
    // Column x and row y give the 1-based cell in row-major order; on the 3 × 3 grid column 2, row
    // 1 gives 1 × 3 + 2 + 1 = 6.
    return c.y() * kSide + c.x() + 1;
}

// The size is in pixels rather than points, so the drawn text keeps its size in the fixed-size
// solution picture.
QFont arial(int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    return f;
}

} // namespace

TForm1::TForm1(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), game_(mm::systemRandom()) {
    board()->setObjectName(QStringLiteral("bground"));
    board()->board().setBackground(QImage(QStringLiteral(":/tilematch/intro_pic.png")));
    dragPicture()->setPixmap(mm::withCaption(picture(QStringLiteral("titlebar")),
                                             QString::fromUtf8(params.displayName), 30, Qt::white,
                                             {0, 44, 204, 48}));
    dragPicture()->setGeometry(596, 0, 204, 96);
    minButton()->move(714, 6);
    closeButton()->move(756, 6);
    // The close picture's hint says goodbye; its name stays what it does.
    const QString closeName = closeButton()->accessibleName();
    closeButton()->setToolTip(mm::FrameTexts::endTheGame());
    closeButton()->setAccessibleName(closeName);
    closeButton()->setAccessibleDescription(closeButton()->toolTip());
    logo()->move(624, 440);

    block_ = QImage(QStringLiteral(":/tilematch/block.png")).convertToFormat(QImage::Format_RGB32);
    // digits_[d - 1] holds the picture of number d, which is how RenderTile looks a number up.
    for (int d = 1; d <= kTiles; ++d)
        digits_[size_t(d - 1)] = QImage(QStringLiteral(":/tilematch/BLOK%1.png").arg(d));

    TilePanel_ = new QLabel(this);
    TilePanel_->setObjectName(QStringLiteral("TilePanel"));
    // Has the same rectangle as mousetracker_, so a pointer position in mousetracker_ is also a
    // pixel of the board picture.
    TilePanel_->setGeometry(QRect(kBoardAt, kBoardSize));
    TilePanel_->hide();

    setGameKeys({[this] {
                     // The game key goes through hoebutClick only while hoebut_ is enabled, so the
                     // key obeys the same lockouts as the button.
                     if (hoebut_->isEnabled()) hoebutClick();
                 },
                 {}});
    instruksies_ = new QLabel(this);
    instruksies_->setObjectName(QStringLiteral("instruksies"));
    {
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
        // The text is measured inside this area, so the smaller keys text starts 12 pixels below
        // wherever the wrapped instructions end.
        const QRect area(36, 80, card.width() - 72, card.height() - 100);
        p.drawText(area, Qt::TextWordWrap, text);
        // The keys below, smaller.
        const int below = p.boundingRect(area, Qt::TextWordWrap, text).bottom() + 12;
        const QString keys =
            tr("Keys: the arrows choose a tile, Return picks it up and swaps it with the tile "
               "chosen next, Escape puts it back.") +
            QStringLiteral("\n") + keysHelp().join(QStringLiteral("  ·  "));
        p.setFont(mm::suiteFont(12, false));
        p.drawText(QRect(area.left(), below, area.width(), card.height() - below - 8), Qt::TextWordWrap,
                   keys);
        instruksies_->setPixmap(QPixmap::fromImage(card));
        // The card is only a picture, so both texts go into the accessible name for screen
        // readers.
        instruksies_->setAccessibleName(text + QStringLiteral("\n\n") + keys);
    }
    instruksies_->adjustSize();
    // Centred across the board's width, 40 pixels below its top.
    instruksies_->move(kBoardAt + QPoint((kBoardSize.width() - instruksies_->width()) / 2, 40));

    gameOverPicture_ = mm::withCaption(picture(QStringLiteral("gameover")), mm::FrameTexts::gameOver(), 48,
                                       Qt::white, {100, 330, 355, 80});
    mousetracker_ = new QLabel(this);
    mousetracker_->setObjectName(QStringLiteral("mousetracker"));
    mousetracker_->setAccessibleName(tr("Tiles"));
    mousetracker_->setGeometry(QRect(kBoardAt, kBoardSize));
    mousetracker_->setMouseTracking(true);
    // Takes focus only from a click and passes it to keyCursor_, so the arrow keys work once the
    // board is clicked.
    mousetracker_->setFocusPolicy(Qt::ClickFocus);
    watchEvents(mousetracker_);
    mousetracker_->hide();
    keyCursor_ = new mm::KeyCursor(mousetracker_);
    keyCursor_->setGrid(kSide, kSide);
    // Each keyboard cell is highlighted over the same rectangle as the tile drawn there.
    keyCursor_->setCellRect([](QPoint c) { return QRect(cellOrigin(keyCell(c)), kTileSize); });
    keyCursor_->setDescription([this](QPoint c) { return cellDescription(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { keyCursorSelected(keyCell(c)); });
    mousetracker_->setFocusProxy(keyCursor_);
    setPlayFocus(keyCursor_);

    highlightFrame_ = QPixmap::fromImage(mm::hoverFrame(kTileSize, 10));
    cursor_ = new QLabel(this);
    cursor_->setObjectName(QStringLiteral("cursor"));
    // Lets presses and moves fall through to mousetracker_ beneath it; otherwise the lifted tile
    // under the pointer would swallow the drag.
    cursor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cursor_->hide();
    // A lifted tile casts a shadow, so that it stands out even right over a cell.
    auto* lifted = new QGraphicsDropShadowEffect(cursor_);
    lifted->setBlurRadius(16);
    lifted->setOffset(5, 7);
    lifted->setColor(QColor(0, 0, 0, 150));
    // Stays off while cursor_ is the hover frame; mousetrackerMouseDown turns it on for a lifted
    // tile, and highlight turns it off again.
    lifted->setEnabled(false);
    cursor_->setGraphicsEffect(lifted);

    imgview_ = new QScrollArea(this);
    imgview_->setObjectName(QStringLiteral("imgview"));
    imgview_->setAccessibleName(tr("Tilematch Solution:"));
    imgview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imgview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    imgview_->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 40px; background: #fff3d6; border: 0; }"
        "QScrollBar::handle:vertical { background: #c98b4a; border: 4px solid #fff3d6; border-radius: 20px;"
        " min-height: 80px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // 361 for the scaled picture plus 40 for the scroll bar set in the style sheet plus the frame
    // on both sides; the view is then centred across the board.
    const int viewWidth = int(kSolutionSize.width() * kSolutionScale + 0.5) + 40 + 2 * imgview_->frameWidth();
    imgview_->setGeometry(kBoardAt.x() + (kBoardSize.width() - viewWidth) / 2, kBoardAt.y(), viewWidth,
                          kBoardSize.height());
    solutionLabel_ = new QLabel;
    imgview_->setWidget(solutionLabel_);
    imgview_->viewport()->setAccessibleName(imgview_->accessibleName()); // it holds the focus too
    imgview_->hide();

    howpanel_ = new QWidget(this);
    howpanel_->setObjectName(QStringLiteral("howpanel"));
    howpanel_->setGeometry(QRect(kBoardAt, kBoardSize));
    howpanel_->setStyleSheet(
        QStringLiteral("#howpanel { background: #ffffff; border: 4px solid #2e9e4f; border-radius: 16px; }"));
    howbrowser_ = new QTextBrowser(howpanel_);
    howbrowser_->setObjectName(QStringLiteral("howbrowser"));
    howbrowser_->setAccessibleName(tr("How to play Tilematch"));
    howbrowser_->setOpenExternalLinks(false);
    howbrowser_->setFrameShape(QFrame::NoFrame);
    auto* howLayout = new QVBoxLayout(howpanel_);
    howLayout->setContentsMargins(14, 14, 14, 14);
    howLayout->addWidget(howbrowser_);
    howpanel_->hide();

    puntepanel_ = new QLabel(this);
    puntepanel_->setObjectName(QStringLiteral("puntepanel"));
    puntepanel_->setPixmap(picture(QStringLiteral("puntepanel")));
    puntepanel_->setAccessibleName(mm::FrameTexts::score());
    puntepanel_->adjustSize();
    puntepanel_->move(606, 104);
    puntepanel_->hide();
    puntetext_ = new QLabel(puntepanel_);
    puntetext_->setObjectName(QStringLiteral("puntetext"));
    // Starts 52 pixels from the panel's left edge, so the number is centred in the panel's
    // remaining width.
    puntetext_->setGeometry(52, 0, puntepanel_->width() - 60, puntepanel_->height());
    puntetext_->setAlignment(Qt::AlignCenter);
    puntetext_->setFont(mm::suiteFont(26, true));
    puntetext_->setStyleSheet(QStringLiteral("color: #ffe14d;"));

    mm::dressButton(beginButton(), picture("beginbut"), mm::FrameTexts::newGame(),
                    mm::FrameTexts::startNewGame(), {606, 172});
    hoebut_ = new mm::PictureButton(this);
    hoebut_->setObjectName(QStringLiteral("hoebut"));
    mm::dressButton(hoebut_, picture("hoebut"), mm::FrameTexts::howToPlay(), tr("How to play Tilematch"),
                    {606, 224});
    oplosbut_ = new mm::PictureButton(this);
    oplosbut_->setObjectName(QStringLiteral("oplosbut"));
    mm::dressButton(oplosbut_, picture("oplosbut"), tr("Solution"), tr("Show the solution"), {606, 276});
    mm::dressButton(topTenButton(), picture("puntebut"), mm::FrameTexts::topTen(),
                    mm::FrameTexts::topTenScores(), {606, 328});
    // Disabled until a game begins; option1Click enables it.
    oplosbut_->setEnabled(false);
    connect(hoebut_, &QAbstractButton::clicked, this, &TForm1::hoebutClick);
    connect(oplosbut_, &QAbstractButton::clicked, this, &TForm1::oplosbutClick);

    levelPanel()->setPixmap(mm::withCaption(picture(QStringLiteral("difpanel")),
                                            mm::FrameTexts::chooseLevel(), 22, Qt::white, {0, 8, 320, 50}));
    levelPanel()->adjustSize();
    levelPanel()->move(145, 150);
    const QStringList levels = mm::levelNames();
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), picture(QStringLiteral("option%1").arg(i + 1)), levels[i], 24);
        // The three options sit at y 66, 140 and 214 inside the level panel; the marker starts
        // next to the first.
        option(i)->move(58, 66 + 74 * i);
    }
    marker()->setPixmap(picture(QStringLiteral("arrcursor")));
    marker()->adjustSize();
    marker()->move(12, 66 + 13);
    topTenPanel()->move(40, 80);
    gelukPanel()->move(512, 300);

    pointstimer_ = new QTimer(this);
    pointstimer_->setObjectName(QStringLiteral("pointstimer"));
    pointstimer_->setInterval(1000);
    connect(pointstimer_, &QTimer::timeout, this, &TForm1::pointstimerTimer);
    focustimer_ = new QTimer(this);
    focustimer_->setObjectName(QStringLiteral("focustimer"));
    focustimer_->setInterval(500);
    focustimer_->setSingleShot(true);
    connect(focustimer_, &QTimer::timeout, this, &TForm1::focustimerTimer);

    // Allocated once. RedrawBoard paints all nine cells, and 3 × 185 by 3 × 184 covers the whole
    // 555 × 552, so the picture is never filled.
    boardPicture_ = QImage(kBoardSize, QImage::Format_RGB32);
}

TForm1::~TForm1() = default;

bool TForm1::gameOverShown() const {
    // option1Click clears the pixmap and the time-out sets gameOverPicture_ on it, so a non-null
    // pixmap on a visible layer means the game-over picture is showing.
    return mousetracker_->isVisible() && !mousetracker_->pixmap().isNull();
}

void TForm1::showScore(int score) {
    puntetext_->setText(QString::number(score));
    puntetext_->setAccessibleName(puntetext_->text());
}

void TForm1::option1Click(int level) {
    // An unknown level returns before anything is hidden or reset, so the current screen stays as
    // it was.
    if (!findLevel(level)) return;
    imgview_->hide();
    levelPanel()->hide();
    instruksies_->hide();
    game_.start(level);
    showScore(game_.score());
    puntepanel_->show();
    board()->board().setBackground(QImage(QStringLiteral(":/tilematch/bg_pic.png")));
    // Every tile picture must be rendered before RedrawBoard, which copies them from
    // homePictures_.
    for (int t = 1; t <= kTiles; ++t)
        RenderTile(t);
    RedrawBoard();
    TilePanel_->show();
    // Removes the previous game's game-over picture so gameOverShown turns false again.
    mousetracker_->setPixmap(QPixmap());
    mousetracker_->show();
    mousetracker_->raise();
    cursor_->hide();
    // Raised after mousetracker_ so the frame and the lifted tile are drawn above the pointer
    // layer.
    cursor_->raise();
    highlighted_ = 0;
    pointstimer_->start();
    oplosbut_->setEnabled(true);
    // Drops any hold left over from the previous game so the first Return picks up a new tile.
    keyCursor_->release();
    keyCursor_->refresh();
    keyCursor_->setFocus();
}

QString TForm1::cellDescription(int cell) const {
    const QString where = mm::FrameTexts::place((cell - 1) / kSide + 1, (cell - 1) % kSide + 1);
    // Before the first game the tiles hold no numbers, so only the place is described.
    if (game_.phase() == Phase::Idle) return where;
    const Tile& t = game_.tiles()[size_t(game_.tileIn(cell) - 1)];
    const QString text = tr("%1: top %2, left %3, right %4, bottom %5")
                             .arg(where)
                             .arg(t.top)
                             .arg(t.left)
                             .arg(t.right)
                             .arg(t.bottom);
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held) return text;
    // held is a column/row point, so y + 1 and x + 1 give the row and column that place takes, in
    // that order.
    return tr("%1; the tile of %2 picked up").arg(text, mm::FrameTexts::place(held->y() + 1, held->x() + 1));
}

void TForm1::keyCursorSelected(int cell) {
    // Ignored while the mouse holds a tile, so the keyboard and the mouse never move a tile at the
    // same time.
    if (!game_.playing() || game_.dragging()) return;
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held) {
        // The first Return holds the cursor's current cell; the cell argument matters only on the
        // second Return.
        keyCursor_->hold(keyCursor_->cell());
        return;
    }
    keyCursor_->release();
    // Choosing the held cell again swaps a tile with itself, which leaves the board as it was.
    const DropResult result = game_.swapTiles(keyCell(*held), cell);
    RedrawBoard();
    keyCursor_->refresh();
    if (result == DropResult::Solved) solved();
}

void TForm1::RenderTile(int tile) {
    const Tile& edges = game_.tiles()[size_t(tile - 1)];
    QImage& out = homePictures_[size_t(tile - 1)];
    out = block_.copy();
    QPainter p(&out);
    const std::array<int, 4> values = {edges.top, edges.left, edges.right, edges.bottom};
    // kDigitAt and values list top, left, right, bottom in the same order. Each edge holds
    // 1..maxValue, so value - 1 picks its picture from digits_.
    for (size_t i = 0; i < 4; ++i)
        p.drawImage(kDigitAt[i], digits_[size_t(values[i] - 1)]);
}

QImage TForm1::checkerboard() const {
    QImage out(kTileSize, QImage::Format_RGB32);
    QPainter p(&out);
    // Squares of 10 pixels; the last column and row are clipped to 5 and 4 pixels by the 185 × 184
    // tile.
    for (int row = 0; row * 10 < kTileSize.height(); ++row)
        for (int column = 0; column * 10 < kTileSize.width(); ++column)
            p.fillRect(column * 10, row * 10, 10, 10,
                       (row + column) % 2 == 0 ? QColor(Qt::white) : QColor(0xc0c0c0));
    return out;
}

void TForm1::RedrawBoard() {
    QPainter p(&boardPicture_);
    for (int cell = 1; cell <= kTiles; ++cell) {
        // The lifted tile's cell shows the checkerboard, leaving the tile itself only in cursor_
        // under the pointer.
        const bool lifted = game_.dragging() && game_.pickedCell() == cell;
        p.drawImage(cellOrigin(cell),
                    lifted ? checkerboard() : homePictures_[size_t(game_.tileIn(cell) - 1)]);
    }
    // Painting must end before boardPicture_ is converted, or the pixmap may not yet hold the last
    // cells.
    p.end();
    TilePanel_->setPixmap(QPixmap::fromImage(boardPicture_));
}

void TForm1::highlight(int cell) {
    highlighted_ = cell;
    cursor_->graphicsEffect()->setEnabled(false);
    cursor_->setPixmap(highlightFrame_);
    cursor_->adjustSize();
    // Moved up and left by the hover margin, so the frame, which is larger than a tile, surrounds
    // the cell.
    cursor_->move(kBoardAt + cellOrigin(cell) - QPoint(mm::kHoverMargin, mm::kHoverMargin));
    cursor_->show();
    cursor_->raise();
}

void TForm1::mousetrackerMouseMove(QPoint pos) {
    if (game_.dragging()) {
        // Keeps the grab point under the pointer. A press at (200, 50) in cell 2, whose origin is
        // (185, 0), gives an offset of (15, 50); at (300, 300) the tile's corner goes to board
        // point (285, 250).
        cursor_->move(kBoardAt + pos - grabOffset_);
        return;
    }
    if (!game_.playing()) return;
    const int cell = cellAt(pos);
    // cellAt clamps, so even a point at the board's edge highlights a real cell; highlight is only
    // called when the cell changes.
    if (cell != highlighted_) highlight(cell);
}

void TForm1::mousetrackerMouseDown(QPoint pos) {
    // pick returns 0 when the game is not playing or a tile is already lifted; in that case
    // nothing changes.
    const int cell = game_.pick(pos);
    if (cell == 0) return;
    // A mouse drag cancels any tile held by the keyboard.
    keyCursor_->release();
    const QPoint origin = cellOrigin(cell);
    highlighted_ = 0;
    cursor_->graphicsEffect()->setEnabled(true);
    cursor_->setPixmap(QPixmap::fromImage(homePictures_[size_t(game_.tileIn(cell) - 1)]));
    cursor_->adjustSize();
    cursor_->move(kBoardAt + origin);
    cursor_->show();
    cursor_->raise();
    // The offset from the tile's corner to the press point, used by every later move.
    grabOffset_ = pos - origin;
    RedrawBoard();
}

void TForm1::mousetrackerMouseUp(QPoint pos) {
    int target = 0;
    const DropResult result = game_.drop(pos, &target);
    // None means no drag was in progress. Outside and Placed both redraw to bring back the lifted
    // cell.
    if (result == DropResult::None) return;
    RedrawBoard();
    keyCursor_->refresh();
    if (result == DropResult::Solved) {
        solved();
        return;
    }
    // After a drop the frame goes to the cell the tile landed in; a drop off the board reports the
    // cell it was picked from.
    highlight(target);
}

void TForm1::solved() {
    pointstimer_->stop();
    cursor_->hide();
    highlighted_ = 0;
    mousetracker_->hide();
    // A positive rank means the score enters the top ten, so the name field will want focus.
    const bool enters = rankScore(game_.score()) > 0;
    gelukPanel()->show();
    showTopTen(enters);
    gelukPanel()->raise();
    gelukTimer()->start(frame().stagingMs);
    // The 500 ms delay gives the table time to open before the name field takes focus.
    if (enters) focustimer_->start();
}

void TForm1::focustimerTimer() {
    focustimer_->stop();
    // The name may no longer be awaited when the timer fires, so focus moves only if it still is.
    if (namePending()) nameEdit()->setFocus();
}

void TForm1::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    hoebut_->setEnabled(enabled);
    // The solution button follows the same rule as showSolution: only while playing or after the
    // time ran out.
    oplosbut_->setEnabled(enabled && (game_.playing() || game_.phase() == Phase::TimedOut));
}

void TForm1::pointstimerTimer() {
    const TickResult tick = game_.tick();
    mm::showCountdownTick(
        tick, pointstimer_, game_.score(), [this](int score) { showScore(score); },
        [this] {
            // At time-out the game has ended its drag, so the hover frame and keyboard hold are
            // cleared and the board is redrawn without a checkerboard cell before gameOverPicture_
            // is laid over it.
            cursor_->hide();
            highlighted_ = 0;
            keyCursor_->release();
            RedrawBoard();
            mousetracker_->setPixmap(gameOverPicture_);
            mousetracker_->raise();
        });
}

QImage TForm1::boardOf(const std::array<int, kTiles>& tiles, bool ticks) const {
    QImage out(kBoardSize, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    for (int cell = 1; cell <= kTiles; ++cell) {
        const QPoint at = cellOrigin(cell);
        p.drawImage(at, homePictures_[size_t(tiles[size_t(cell - 1)] - 1)]);
        // tiles lists the tile in each cell; a tick goes only on a tile lying in its own cell, and
        // only when ticks is set.
        if (!ticks || tiles[size_t(cell - 1)] != cell) continue;
        // A check mark near the tile's lower right, drawn first with a wide dark pen and then with
        // a thin bright pen so it shows an outline.
        const QPointF tick[3] = {at + QPointF(80, 90), at + QPointF(87, 97), at + QPointF(105, 80)};
        p.setPen(QPen(QColor(0, 90, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(tick, 3);
        p.setPen(QPen(QColor(0, 255, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(tick, 3);
    }
    return out;
}

void TForm1::oplosbutClick() {
    // showSolution refuses unless the game is playing or timed out; nothing on screen changes
    // then.
    if (!game_.showSolution()) return;
    pointstimer_->stop();
    oplosbut_->setEnabled(false);
    cursor_->hide();
    highlighted_ = 0;
    keyCursor_->release();
    RedrawBoard();

    solutionPicture_ = QImage(kSolutionSize, QImage::Format_RGB32);
    solutionPicture_.fill(Qt::white);
    QPainter p(&solutionPicture_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(arial(48)); // 36 points
    const QFontMetrics metrics(p.font());
    // Adding the ascent to the baseline makes 40 the top of the text rather than its baseline.
    p.drawText(70, 40 + metrics.ascent(), tr("Tilematch Solution:"));
    std::array<int, kTiles> home{};
    for (int t = 1; t <= kTiles; ++t)
        home[size_t(t - 1)] = t;
    // The order 1..9 puts each tile in its own cell, which is the arrangement candidateTiles
    // builds tiles to fit.
    p.drawImage(0, 100, boardOf(home, false));
    p.drawText(95, 690 + metrics.ascent(), tr("Your final attempt:"));
    // The board as the player left it, with a tick on each tile that was home.
    p.drawImage(0, 750, boardOf(game_.board(), true));
    p.end();

    // 555 × 1350 scaled by 0.65 rounds to 361 × 878, the width the view was sized for in the
    // constructor.
    const QSize shown = (QSizeF(kSolutionSize) * kSolutionScale).toSize();
    solutionLabel_->setPixmap(
        QPixmap::fromImage(solutionPicture_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    solutionLabel_->adjustSize();
    imgview_->verticalScrollBar()->setValue(0);
    imgview_->show();
    imgview_->raise();
    // showSolution has set the game's score to 0, and the display now shows the same.
    showScore(0);
}

void TForm1::hoebutClick() {
    if (howpanel_->isVisible()) {
        howpanel_->hide();
        beginButton()->setEnabled(true);
        topTenButton()->setEnabled(true);
        // Closing the page restores the buttons; the solution button again follows the playing or
        // timed-out rule.
        oplosbut_->setEnabled(game_.playing() || game_.phase() == Phase::TimedOut);
        return;
    }
    const QString page = howToPlayPage(kHowToPlayPage);
    // An empty path means there is no page to show, and the buttons stay as they are.
    if (page.isEmpty()) return;
    levelPanel()->hide();
    beginButton()->setEnabled(false);
    oplosbut_->setEnabled(false);
    topTenButton()->setEnabled(false);
    // Relative picture references in the page are resolved against the page's own folder.
    howbrowser_->setSearchPaths({QFileInfo(page).absolutePath()}); // the page's pictures
    howbrowser_->setHtml(howToPlayHtml(page));
    howpanel_->show();
    howpanel_->raise();
    howbrowser_->setFocus();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Escape closes the how-to-play page first; the frame sees the key only when the page is
    // hidden.
    if (event->key() == Qt::Key_Escape && howpanel_->isVisible()) {
        hoebutClick();
        return;
    }
    GameFrame::keyPressEvent(event);
}

void TForm1::FormClose() {
    // Stops both timers so neither fires into a window that is closing.
    pointstimer_->stop();
    focustimer_->stop();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // dispatchPointer routes press, move and release in board coordinates to the three handlers
    // and reports whether it took the event.
    if (watched == mousetracker_ &&
        mm::dispatchPointer(event, {std::bind_front(&TForm1::mousetrackerMouseDown, this),
                                    std::bind_front(&TForm1::mousetrackerMouseMove, this),
                                    std::bind_front(&TForm1::mousetrackerMouseUp, this)}))
        return true;
    // When the pointer leaves the board, the hover frame goes away, but not during a drag, where
    // cursor_ is the lifted tile.
    if (watched == mousetracker_ && event->type() == QEvent::Leave && !game_.dragging() &&
        highlighted_ != 0) {
        cursor_->hide();
        highlighted_ = 0;
    }
    return GameFrame::eventFilter(watched, event);
}
