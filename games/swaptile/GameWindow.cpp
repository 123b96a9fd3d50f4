/*
 * Runs the swaptile game window. It builds the screen from a table of named controls and shows the
 * game's board as 100 tile labels. Mouse, keyboard and timer events become calls on game_ and
 * animations of their results. phases_ decides which controls each stage shows. playing_, busy_,
 * the pause and the cover over the board decide when the board takes input. Each move becomes a
 * queue of Steps played by movetimer a tick at a time, after which the board is shown again from
 * game_. Other timers drive the point and bonus pictures, the hint blink, the score count, the
 * time bar, renewal and the top-ten wait.
 */
#include "GameWindow.h"

#include "SwapFrame.h"
#include "common/BoardView.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/LedLabel.h"
#include "common/NamedTimer.h"
#include "common/PictureFolder.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace swaptile {

namespace {

// This is the board's top-left in the window. tileRect, onBoard and the board controls all measure
// from it.
constexpr QPoint kBoardAt(10, 10);
constexpr int kBoardPixels = kSize * GameWindow::kTile;
// Only these point values have pictures, p10 to p100. showPoints shows nothing for any other
// value.
constexpr std::array<int, 5> kPointValues = {10, 40, 60, 80, 100};
constexpr int kStepMs = 20;
// 100 ms divided into 20 ms ticks gives 5 still ticks after a slide.
constexpr int kPauseAfterSlide = 100 / kStepMs;

const mm::PictureFolder picture(QStringLiteral("swaptile"));

// The board cell of a keyboard cursor's column and row, and back.
Cell keyCell(QPoint c) {
    // The key cursor counts from 0 with x as the column. Example: QPoint(2, 0) is row 1, column 3.
    return {c.y() + 1, c.x() + 1};
}
QPoint keyPoint(Cell c) {
    return {c.column - 1, c.row - 1};
}

// The clock of the game: milliseconds since the program started.
qint64 tickCount() {
    // The timer starts at the first call, so the times count from that moment.
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer.elapsed();
}

// A card picture with a caption in its middle.
QPixmap card(const QString& name, const QString& caption, int pixelSize) {
    const QPixmap blank = picture(name);
    // The caption is kept 16 pixels in from the left and right edges and 10 from the top and
    // bottom.
    return mm::withCaption(blank, caption, pixelSize, Qt::white, blank.rect().adjusted(16, 10, -16, -10));
}

// Where a picture lies centred on the board, `dy` pixels lower.
QRect onBoard(const QPixmap& p, int dy = 0) {
    const QPoint centre = kBoardAt + QPoint(kBoardPixels / 2, kBoardPixels / 2);
    // Only the top-left point is worked out; the size stays empty. A positive dy moves the picture
    // down by dy pixels.
    return QRect(centre - QPoint(p.width() / 2, p.height() / 2 - dy), QSize());
}

// The point picture of a value in frame 1..5: each a little larger than the one before, the first ones
// fading in.
QPixmap pointFrame(const QPixmap& big, int f) {
    // Frames 1 to 5 scale the picture by 0.7, 0.8, 0.9, 1.0 and 1.1, drawn centred on a canvas the
    // size of the picture.
    const QSize size = big.size() * (0.6 + 0.1 * f);
    QPixmap frame(big.size());
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Opacity is 0.6 and 0.8 for the first two frames, then full from frame 3.
    p.setOpacity(std::min(1.0, 0.4 + 0.2 * f));
    p.drawPixmap(QRect(QPoint((big.width() - size.width()) / 2, (big.height() - size.height()) / 2), size),
                 big);
    return frame;
}

const QString kHoepanel = QStringLiteral("hoepanel");
const QString kTimepanel = QStringLiteral("timepanel");
const QString kVlakpanel = QStringLiteral("vlakpanel");
const QString kMousemove = QStringLiteral("mousemove");

} // namespace

// Each control is named so it can be looked up later. Children's geometry is given relative to
// their parent, such as the tiles inside letblockpanel.
QList<mm::Control> GameWindow::controlTable(const QPixmap& page, const QString& pageText) const {
    using K = mm::ControlKind;
    const QStringList levels = mm::levelNames();
    const QPixmap logoFace = QPixmap(QStringLiteral(":/gameshell/eplogo.png"));
    const QPixmap okFace(QStringLiteral(":/gameshell/okbut.png"));
    QList<mm::Control> table = {
        {.name = dragPicture()->objectName(),
         .geometry = {598, 6, 120, 44},
         .picture = mm::withCaption(picture(QStringLiteral("titlebar")),
                                    QString::fromUtf8(params().displayName), 24, Qt::white, {8, 4, 104, 36})},
        {.name = minButton()->objectName(), .geometry = {718, 8, 0, 0}},
        {.name = closeButton()->objectName(),
         .geometry = {758, 8, 0, 0},
         .tooltip = mm::FrameTexts::endTheGame()},
        {.name = logo()->objectName(),
         .kind = K::Button,
         .geometry = {647, 488, 0, 0},
         .picture = logoFace.scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation)},
        // The letter tiles, in the board panel that clips what falls in; the pointer's layer over them.
        {.name = QStringLiteral("letblockpanel"),
         .kind = K::Area,
         .geometry = {kBoardAt, QSize(kBoardPixels, kBoardPixels)}},
    };
    // Tile B<row>_<column> sits (column-1) tiles across and (row-1) tiles down inside the board
    // panel. tiles_ is filled from these names in the same row-major order.
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column)
            table.append({.name = QStringLiteral("B%1_%2").arg(row).arg(column),
                          .geometry = {(column - 1) * kTile, (row - 1) * kTile, kTile, kTile},
                          .parent = QStringLiteral("letblockpanel")});
    table += {
        {.name = QStringLiteral("blinker"),
         .accessibleName = tr("Hint"),
         .parent = QStringLiteral("letblockpanel")},
        {.name = kMousemove,
         .geometry = {kBoardAt, QSize(kBoardPixels, kBoardPixels)},
         .accessibleName = tr("Letter tiles")},
        // The pictures over the board.
        {.name = QStringLiteral("msg1"),
         .kind = K::Picture,
         .geometry = onBoard(picture(QStringLiteral("msg1"))),
         .picture = card(QStringLiteral("msg1"), tr("Not a word!"), 30),
         .accessibleName = tr("Not a word!")},
        {.name = QStringLiteral("bonusImg"),
         .kind = K::Picture,
         .geometry = onBoard(picture(QStringLiteral("bonusImg")), 190),
         .picture = card(QStringLiteral("bonusImg"), tr("Bonus!") + QStringLiteral("\n+50"), 30),
         .accessibleName = tr("Bonus!")},
        {.name = QStringLiteral("bonusblok"),
         .kind = K::Picture,
         .geometry = onBoard(picture(QStringLiteral("bonusblok"))),
         .picture = card(QStringLiteral("bonusblok"), tr("New letters!") + '\n' + tr("+3 minutes"), 34),
         .accessibleName = tr("New letters!") + ' ' + tr("+3 minutes")},
        {.name = QStringLiteral("gameover"),
         .kind = K::Picture,
         .geometry = onBoard(picture(QStringLiteral("gameover"))),
         .picture = card(QStringLiteral("gameover"), tr("Time is up!"), 38),
         .accessibleName = tr("Time is up!")},
        {.name = QStringLiteral("nuwespel"),
         .kind = K::Picture,
         .geometry = onBoard(picture(QStringLiteral("nuwespel"))),
         .picture = card(QStringLiteral("nuwespel"), mm::FrameTexts::newGame(), 38),
         .accessibleName = mm::FrameTexts::newGame()},
    };
    // This creates five frames for each point value, named p<value>_<frame>, 25 pictures in all.
    for (int value : kPointValues) {
        const QPixmap big = picture(QStringLiteral("p%1").arg(value));
        for (int f = 1; f <= 5; ++f)
            table.append({.name = QStringLiteral("p%1_%2").arg(value).arg(f),
                          .kind = K::Picture,
                          .picture = pointFrame(big, f),
                          .accessibleName = QStringLiteral("+%1").arg(value)});
    }
    table += {
        // The score and the time.
        {.name = kTimepanel, .kind = K::Panel, .geometry = {602, 58, 0, 0}, .picture = picture(kTimepanel)},
        {.name = QStringLiteral("puntecaption"),
         .geometry = {14, 6, 162, 22},
         .text = mm::FrameTexts::score(),
         .parent = kTimepanel,
         .fontPixels = 16,
         .colour = Qt::white},
        {.name = QStringLiteral("timecaption"),
         .geometry = {14, 80, 50, 24},
         .text = tr("Time"),
         .parent = kTimepanel,
         .fontPixels = 14,
         .colour = Qt::white},
        {.name = QStringLiteral("timeleft"),
         .geometry = {62, 84, kTimeBarWidth, 16},
         .accessibleName = mm::FrameTexts::timeLeft(),
         .parent = kTimepanel},
        // How to play: the opening screen, and the pause.
        {.name = kHoepanel,
         .kind = K::Panel,
         .geometry = {kBoardAt, QSize()},
         .picture = page,
         .accessibleName = pageText},
        {.name = QStringLiteral("okbut"),
         .kind = K::Button,
         .geometry = {(page.width() - okFace.width()) / 2, page.height() - okFace.height() - 22, 0, 0},
         .picture = okFace,
         .accessibleName = mm::FrameTexts::ok(),
         .parent = kHoepanel},
        // The buttons.
        {.name = QStringLiteral("wenkbut"),
         .kind = K::Button,
         .geometry = {607, 184, 0, 0},
         .picture = picture(QStringLiteral("wenkbut")),
         .text = tr("Hint"),
         .tooltip = tr("Show where a word starts (it costs its points)")},
        {.name = beginButton()->objectName(),
         .kind = K::Button,
         .geometry = {607, 236, 0, 0},
         .picture = picture(QStringLiteral("beginbut")),
         .text = mm::FrameTexts::newGame(),
         .tooltip = mm::FrameTexts::startNewGame()},
        {.name = QStringLiteral("hoebut"),
         .kind = K::Button,
         .geometry = {607, 288, 0, 0},
         .picture = picture(QStringLiteral("hoebut")),
         .text = mm::FrameTexts::howToPlay(),
         .tooltip = tr("How to play Swaptile")},
        {.name = topTenButton()->objectName(),
         .kind = K::Button,
         .geometry = {607, 340, 0, 0},
         .picture = picture(QStringLiteral("puntebut")),
         .text = mm::FrameTexts::topTen(),
         .tooltip = mm::FrameTexts::topTenScores()},
        // The level being played and its number of letters.
        {.name = kVlakpanel, .kind = K::Panel, .geometry = {602, 396, 190, 80}},
    };
    // One badge per level, captioned with the level names. Three names are expected from
    // levelNames.
    for (int i = 0; i < 3; ++i) {
        const QPixmap badge = picture(QStringLiteral("vlak%1").arg(i + 1));
        table.append({.name = QStringLiteral("vlak%1").arg(i + 1),
                      .kind = K::Picture,
                      .picture = mm::withCaption(badge, levels[i], 22, Qt::white, {14, 4, 126, 43}),
                      .accessibleName = levels[i],
                      .parent = kVlakpanel});
    }
    table.append({.name = QStringLiteral("numletters"),
                  .geometry = {0, 54, 190, 24},
                  .parent = kVlakpanel,
                  .fontPixels = 16,
                  .colour = QColor(0x1a, 0x2c, 0x5a)});
    // The level panel over the board.
    table.append({.name = levelPanel()->objectName(),
                  .geometry = {262, 140, 0, 0},
                  .picture = mm::withCaption(picture(QStringLiteral("Difpanel")),
                                             mm::FrameTexts::chooseLevel(), 22, Qt::white, {0, 8, 320, 50})});
    // The three level buttons are spaced 74 pixels apart down the level panel.
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .kind = K::Button,
                      .geometry = {58, 70 + 74 * i, 0, 0},
                      .picture = picture(QStringLiteral("option%1").arg(i + 1)),
                      .text = levels[i],
                      .fontPixels = 24});
    table.append({.name = marker()->objectName(),
                  .geometry = {12, 70 + 13, 0, 0},
                  .picture = picture(QStringLiteral("arrcursor"))});
    table.append({.name = topTenPanel()->objectName(), .geometry = {70, 90, 0, 0}});
    return table;
}

// Draws the how-to-play page: the title at the top, the text wrapped inside a 40-pixel margin, and
// the keys in a smaller font below it.
QPixmap GameWindow::howToPlayPage(const QString& text, const QString& keys) const {
    QPixmap page = picture(kHoepanel);
    QPainter p(&page);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(mm::suiteFont(30));
    p.drawText(QRect(0, 14, page.width(), 56), Qt::AlignCenter, mm::FrameTexts::howToPlay());
    p.setPen(QColor(0x20, 0x30, 0x40));
    p.setFont(mm::suiteFont(19, false));
    // Afrikaans "'n" stays on the line of the word it belongs to.
    QString shown = text;
    // A no-break space after "'n" keeps it on the same line as the next word.
    shown.replace(QStringLiteral("'n "), QStringLiteral("'n\u00a0"));
    const QRect area(40, 96, page.width() - 80, page.height() - 170);
    p.drawText(area, Qt::TextWordWrap, shown);
    // The keys below, smaller, above the OK button of the pause.
    const int below = p.boundingRect(area, Qt::TextWordWrap, shown).bottom() + 12;
    p.setFont(mm::suiteFont(14, false));
    p.drawText(QRect(area.left(), below, area.width(), area.bottom() + 60 - below), Qt::TextWordWrap, keys);
    return page;
}

GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), game_(mm::systemRandom(), tickCount),
      programFolder_(mm::programFolder()),
      phases_(
          this,
          {
              {Phase::BeforeStart, {kHoepanel, QString::fromLatin1(params.frame.logo)}, {}},
              {Phase::Opening,
               {kHoepanel, QString::fromLatin1(params.frame.logo)},
               {QStringLiteral("beginbut"), QStringLiteral("puntebut")}},
              {Phase::Starting, {QStringLiteral("nuwespel"), kMousemove}, {}},
              {Phase::Playing,
               {kMousemove, kTimepanel, kVlakpanel, QStringLiteral("wenkbut")},
               {QStringLiteral("beginbut"), QStringLiteral("hoebut"), QStringLiteral("puntebut")}},
              {Phase::Renewing, {kMousemove, kTimepanel, kVlakpanel, QStringLiteral("bonusblok")}, {}},
              {Phase::TimeUp,
               {kMousemove, kTimepanel, kVlakpanel, QStringLiteral("gameover")},
               {QStringLiteral("beginbut"), QStringLiteral("hoebut"), QStringLiteral("puntebut")}},
              {Phase::WaitingForTable, {kMousemove, kTimepanel, kVlakpanel, QStringLiteral("gameover")}, {}},
              {Phase::Paused, {kHoepanel, QStringLiteral("okbut"), kMousemove, kTimepanel, kVlakpanel}, {}},
              {Phase::TableBeforeGame, {kMousemove, QString::fromLatin1(params.frame.logo)}, {}},
              {Phase::TableInGame, {kMousemove, kTimepanel, kVlakpanel}, {}},
          }) {
    board()->setObjectName(QStringLiteral("Image1"));
    board()->board().setBackground(QImage(QStringLiteral(":/swaptile/background.png")));
    // Moving over the board's background counts as leaving the tiles: the frame is hidden and any
    // drag ends.
    connect(board(), &mm::BoardView::boardMouseMove, this, [this] { Image1MouseMove(); });

    const QString text =
        tr("Find words in the rows and columns of letters. Drag over a word from its first to its last "
           "letter to take it: the longer the word, the more points.") +
        QStringLiteral("\n\n") +
        tr("Drag a letter onto the letter next to it to swap them (or right-click one, then the other). "
           "A swap stays when it makes a word or three equal letters in a row.") +
        QStringLiteral("\n\n") +
        tr("Three words in quick succession earn a bonus. A hint shows where a word starts, but costs "
           "its points.") +
        QStringLiteral("\n\n") + tr("You have 15 minutes. Choose New game to begin!");
    const QString keys = tr("Keys: the arrows choose a letter, Return marks a word's first and last letter, "
                            "Shift and an arrow swap two letters.") +
                         QStringLiteral("\n") + keysHelp().join(QStringLiteral("  ·  "));
    // buildScreen also sets up the close button, so its accessible name is saved first and put
    // back afterwards.
    const QString closeName = closeButton()->accessibleName();
    controls_ =
        mm::buildScreen(this, controlTable(howToPlayPage(text, keys), text + QStringLiteral("\n\n") + keys));
    closeButton()->setAccessibleName(closeName);
    closeButton()->setAccessibleDescription(closeButton()->toolTip());

    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column)
            tiles_[size_t((row - 1) * kSize + column - 1)] =
                controls_.get<QLabel>(QStringLiteral("B%1_%2").arg(row).arg(column));
    for (size_t v = 0; v < kPointValues.size(); ++v)
        for (int f = 1; f <= 5; ++f)
            pointPictures_[v][size_t(f - 1)] =
                controls_.get<QLabel>(QStringLiteral("p%1_%2").arg(kPointValues[v]).arg(f));
    for (int i = 0; i < 3; ++i)
        vlak_[size_t(i)] = controls_.get<QLabel>(QStringLiteral("vlak%1").arg(i + 1));
    // All tiles start hidden. setTile shows only the tiles that have a letter picture.
    for (QWidget* w : std::as_const(tiles_))
        w->hide();
    for (const auto& frames : pointPictures_)
        for (QLabel* l : frames)
            l->hide();
    for (const QString& name :
         {QStringLiteral("blinker"), QStringLiteral("msg1"), QStringLiteral("bonusImg")})
        controls_.get(name)->hide();
    // Mouse events pass through the letter board to the pointer layer, and eventFilter handles
    // them there.
    letterBoard()->setAttribute(Qt::WA_TransparentForMouseEvents);
    letterCount()->setAlignment(Qt::AlignCenter);
    howToPlayOk()->setText(mm::FrameTexts::ok());
    connect(howToPlayOk(), &QAbstractButton::clicked, this, &GameWindow::okbutClick);
    connect(hintButton(), &QAbstractButton::clicked, this, &GameWindow::wenkbutClick);
    connect(howToPlayButton(), &QAbstractButton::clicked, this, &GameWindow::hoebutClick);

    // The frame is a child of the letter board, so frameSpan gives its rectangle in tile
    // coordinates. The hint marker is raised above it.
    swopframe_ = new SwapFrame(letterBoard());
    swopframe_->setObjectName(QStringLiteral("swopframe"));
    hintMarker()->raise();

    coverPicture_ = picture(QStringLiteral("cover"));
    // logoCover_ is the cover picture with the logo centred on it. It covers the board while the
    // top-ten table is open.
    logoCover_ = coverPicture_;
    {
        QPainter p(&logoCover_);
        const QPixmap face = QPixmap(QStringLiteral(":/gameshell/eplogo.png"));
        p.drawPixmap((logoCover_.width() - face.width()) / 2, (logoCover_.height() - face.height()) / 2,
                     face);
    }
    QLabel* layer = pointerLayer();
    layer->setMouseTracking(true);
    layer->setFocusPolicy(Qt::ClickFocus);
    layer->setCursor(Qt::PointingHandCursor);
    // eventFilter receives the layer's mouse events and Leave events.
    watchEvents(layer);
    keyCursor_ = new mm::KeyCursor(layer);
    keyCursor_->setGrid(kSize, kSize);
    keyCursor_->setCellRect([](QPoint c) { return QRect(c * kTile, QSize(kTile, kTile)); });
    keyCursor_->setDescription([this](QPoint c) { return cellDescription(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { keyCursorSelected(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::moved, this, [this](QPoint c) { keyCursorMoved(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::shifted, this,
            [this](QPoint c, QPoint direction) { keyCursorShifted(keyCell(c), direction); });
    connect(keyCursor_, &mm::KeyCursor::cancelled, this, [this] { hideSwapFrame(); });
    // Giving focus to the layer passes it on to the key cursor.
    layer->setFocusProxy(keyCursor_);
    setPlayFocus(keyCursor_);
    phases_.setFocusHome(layer);

    punteLed_ = new mm::LedLabel(timePanel());
    punteLed_->setObjectName(QStringLiteral("punteLed"));
    punteLed_->setColours(QColor(0xff, 0xe1, 0x4d), QColor(0xff, 0xe1, 0x4d, 30), QColor(0x1a, 0x2c, 0x5a));
    punteLed_->setDigitSize({24, 40});
    punteLed_->setAlignment(Qt::AlignCenter);
    punteLed_->setGeometry(14, 28, 162, 44);

    // F1 and P open and close how to play.
    const auto howToPlayKey = [this] {
        // The same key either closes the page when its OK button shows or opens it when the How to
        // play button is enabled.
        if (howToPlayOk()->isVisible())
            okbutClick();
        else if (howToPlayButton()->isEnabled())
            hoebutClick();
    };
    setGameKeys({howToPlayKey, howToPlayKey});

    makeTimers();
    phases_.apply(Phase::BeforeStart);
    howToPlay()->raise();
    showScore(0);
    showTimeBar(kTimeBarWidth);
}

// Creates the nine named timers and connects each one to its handler. The message, top-ten and
// renewal timers fire only once per start.
void GameWindow::makeTimers() {
    const auto timer = [this](const char* name, int ms, void (GameWindow::*handler)()) {
        QTimer* t = mm::namedTimer(this, name, ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    pointsAnimateTimer_ = timer("pointsAnimateTimer", 130, &GameWindow::pointsAnimateTimerTimer);
    hinttimer_ = timer("hinttimer", 200, &GameWindow::hinttimerTimer);
    hidemsgtimer_ = timer("hidemsgtimer", 2000, &GameWindow::hidemsgtimerTimer);
    scoreanimatetimer_ = timer("scoreanimatetimer", 20, &GameWindow::scoreanimatetimerTimer);
    timeouttimer_ = timer("timeouttimer", 500, &GameWindow::timeouttimerTimer);
    showtoptentimer_ = timer("showtoptentimer", 2000, &GameWindow::showtoptentimerTimer);
    bonusAnimateTimer_ = timer("bonusAnimateTimer", 200, &GameWindow::bonusAnimateTimerTimer);
    movetimer_ = timer("movetimer", kStepMs, &GameWindow::movetimerTimer);
    renewtimer_ = timer("renewtimer", 2000, &GameWindow::renewtimerTimer);
    hidemsgtimer_->setSingleShot(true);
    showtoptentimer_->setSingleShot(true);
    renewtimer_->setSingleShot(true);
}

GameWindow::~GameWindow() = default;

void GameWindow::gameStartUp() {
    phases_.apply(Phase::Opening);
    howToPlay()->raise();
}

// --- the board ------------------------------------------------------------------------------------

QLabel* GameWindow::tile(Cell cell) const {
    return cell.onBoard() ? tiles_[size_t((cell.row - 1) * kSize + cell.column - 1)] : nullptr;
}

// Reads the letter that setTile stored as the tile's accessible name. It gives 0 while the name is
// not a single letter.
char GameWindow::tileLetter(Cell cell) const {
    const QString letter = tile(cell)->accessibleName();
    return letter.size() == 1 ? letter[0].toLatin1() : 0;
}

QRect GameWindow::tileRect(Cell cell) const {
    return QRect(kBoardAt + QPoint((cell.column - 1) * kTile, (cell.row - 1) * kTile), QSize(kTile, kTile));
}

// Runs only once. A.jpg to Z.jpg are looked up in the program folder ignoring case. A missing file
// leaves a null picture, and any other size is scaled to one tile.
void GameWindow::loadLetters() {
    if (lettersLoaded_) return;
    for (int i = 0; i < 26; ++i) {
        const QString file = mm::findFileNoCase(programFolder_, QStringLiteral("%1.jpg").arg(QChar('A' + i)));
        letterPictures_[size_t(i)] = file.isEmpty() ? QPixmap() : QPixmap(file);
        if (!letterPictures_[size_t(i)].isNull() && letterPictures_[size_t(i)].size() != QSize(kTile, kTile))
            letterPictures_[size_t(i)] = letterPictures_[size_t(i)].scaled(
                kTile, kTile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    lettersLoaded_ = true;
}

void GameWindow::setTile(Cell cell, char letter) {
    QLabel* t = tile(cell);
    const QPixmap& face = letterPictures_[size_t(letter - 'A')];
    const QString text(QChar::fromLatin1(letter));
    // The picture is replaced only when the letter changes. The position is reset every time,
    // which removes any offset left from an animation.
    if (t->accessibleName() != text) {
        t->setPixmap(face);
        t->setAccessibleName(text);
        t->setToolTip(text);
    }
    t->move((cell.column - 1) * kTile, (cell.row - 1) * kTile);
    // A tile whose picture is missing is hidden; its letter still counts.
    t->setVisible(!face.isNull());
}

void GameWindow::showBoard(const Board& board) {
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column)
            setTile({row, column}, board.at({row, column}));
    keyCursor_->refresh();
}

void GameWindow::showBoard() {
    showBoard(game_.board());
}

// The board counts as covered while the pointer layer shows a picture. cover and uncover set and
// clear that picture.
bool GameWindow::boardCovered() const {
    return pointerLayer()->isVisible() && !pointerLayer()->pixmap().isNull();
}

void GameWindow::cover(const QPixmap& picture) {
    pointerLayer()->setPixmap(picture);
}

void GameWindow::uncover() {
    pointerLayer()->setPixmap(QPixmap());
}

bool GameWindow::boardTakesInput() const {
    return playing_ && !busy_ && !game_.paused() && !boardCovered() && !howToPlay()->isVisible();
}

Cell GameWindow::cellAt(QPoint pos) const {
    // Returns (0, 0), which is no cell, for any point off the board. Otherwise pixels 0 to kTile-1
    // across fall in column 1, and so on.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kBoardPixels || pos.y() >= kBoardPixels) return {};
    return {pos.y() / kTile + 1, pos.x() / kTile + 1};
}

void GameWindow::frameSpan(const Span& span, const QColor& colour) {
    const Cell last = span.last();
    // The rectangle runs from the first tile's corner to the last pixel of the last tile.
    const QRect area(QPoint((span.start.column - 1) * kTile, (span.start.row - 1) * kTile),
                     QPoint(last.column * kTile - 1, last.row * kTile - 1));
    swopframe_->showAround(area, colour);
}

void GameWindow::hideSwapFrame() {
    swopframe_->hide();
}

void GameWindow::cancelDrag() {
    dragging_ = false;
    keyCursor_->release();
    hideSwapFrame();
}

// --- starting a game --------------------------------------------------------------------------------

void GameWindow::option1Click(int level) {
    // A game being shown or renewed ends here.
    movetimer_->stop();
    steps_.clear();
    stepsDone_ = nullptr;
    busy_ = false;
    renewtimer_->stop();
    showtoptentimer_->stop();
    timeouttimer_->stop();
    stopHint();
    cancelDrag();
    swapCell_ = {};
    playing_ = false;
    notAWord()->hide();
    levelPanel()->hide();
    phases_.apply(Phase::Starting);
    newGamePicture()->raise();
    cover(coverPicture_);

    // The lists are read again for every game until they have been found.
    if (game_.words().isEmpty()) {
        game_.setWords(WordList::load(programFolder_));
        game_.setHintWords(WordList::load(programFolder_, QStringLiteral("10wenk*.txt")));
    }
    loadLetters();
    // If the game cannot start, the window goes back to the opening page and shows a warning.
    if (!game_.start(level)) {
        uncover();
        phases_.apply(Phase::Opening);
        howToPlay()->raise();
        showWarning(tr("The word lists (10wlys*.txt) are missing or hold no words, so no game can be "
                       "played. Please re-install this program."));
        return;
    }
    showBoard();
    showScore(0);
    scoreanimatetimer_->stop();
    showTimeBar(kTimeBarWidth);
    timeouttimer_->start();
    letterCount()->setText(tr("%1 letters").arg(game_.bag().letterCount()));
    uncover();
    playing_ = true;
    phases_.apply(Phase::Playing);
    // Only the badge of the chosen level shows. The clamp keeps the index inside vlak_ when the
    // accessible name is built.
    for (int i = 0; i < 3; ++i)
        vlak_[size_t(i)]->setVisible(i == level - 1);
    levelShown()->setAccessibleName(vlak_[size_t(std::clamp(level, 1, 3) - 1)]->accessibleName() + ", " +
                                    letterCount()->text());
    pointerLayer()->setFocus();
}

// --- the pointer ----------------------------------------------------------------------------------

void GameWindow::mousemoveMouseMove(QPoint pos, Qt::MouseButtons buttons) {
    if (!boardTakesInput()) return;
    const Cell cell = cellAt(pos);
    if (!cell.onBoard()) {
        // Off the board: as on the background around it.
        Image1MouseMove();
        return;
    }
    // While dragging, the frame covers the line from the drag's start to the pointer, or hides
    // when the pointer is off that row or column.
    if (dragging_ && (buttons & Qt::LeftButton)) {
        if (const std::optional<Span> span = spanBetween(dragStart_, cell))
            frameSpan(*span, Qt::white);
        else
            hideSwapFrame();
        return;
    }
    if (!swapCell_.onBoard()) {
        frameSpan({cell, Orientation::Horizontal, 1}, Qt::black);
        return;
    }
    if (cell.neighbours(swapCell_)) {
        // Both cells are on the board and next to each other, so spanBetween always gives a span
        // here.
        frameSpan(*spanBetween(swapCell_, cell), kExchange);
        return;
    }
    // The chosen tile itself shows red, so the child sees the choice.
    frameSpan({cell, Orientation::Horizontal, 1}, cell == swapCell_ ? kExchange : QColor(Qt::black));
    // Moving more than one row or column away from the chosen tile drops the choice. Diagonal
    // neighbours keep it.
    if (std::abs(cell.row - swapCell_.row) > 1 || std::abs(cell.column - swapCell_.column) > 1)
        swapCell_ = {};
}

void GameWindow::Image1MouseMove() {
    hideSwapFrame();
    dragging_ = false;
}

void GameWindow::mousemoveMouseDown(QPoint pos, Qt::MouseButton button) {
    // Messages are hidden even while an animation runs, but the click itself is then ignored.
    if (!playing_ || game_.paused() || boardCovered()) return;
    notAWord()->hide();
    hintMarker()->hide();
    if (busy_) return;
    const Cell cell = cellAt(pos);
    if (!cell.onBoard()) return;
    if (button == Qt::RightButton) {
        // A second right-click on a neighbour swaps the two tiles. A right-click elsewhere picks
        // that tile instead, and one on the chosen tile does nothing.
        if (swapCell_.onBoard() && cell.neighbours(swapCell_)) {
            exchangeTiles(swapCell_, cell);
        } else if (cell != swapCell_) {
            swapCell_ = cell;
            frameSpan({cell, Orientation::Horizontal, 1}, kExchange);
        }
        return;
    }
    if (button != Qt::LeftButton) return;
    dragging_ = true;
    dragStart_ = cell;
    frameSpan({cell, Orientation::Horizontal, 1}, Qt::white);
}

void GameWindow::mousemoveMouseUp(QPoint pos, Qt::MouseButton button) {
    if (button != Qt::LeftButton || !dragging_) return;
    // The drag ends before the input check, so a release always ends it.
    dragging_ = false;
    if (!boardTakesInput()) return;
    chooseSpan(dragStart_, cellAt(pos));
}

void GameWindow::chooseSpan(Cell start, Cell end) {
    stopHint();
    const std::optional<Span> span = spanBetween(start, end);
    // One cell, or two cells not in one line, do nothing. Two neighbours make a swap. Three or
    // more letters are checked as a word.
    if (!span || span->length == 1) {
        hideSwapFrame();
        return;
    }
    if (span->length == 2) {
        exchangeTiles(span->start, span->last());
        return;
    }
    // The lower-cased letters under the span are looked up in the word list.
    if (game_.words().contains(game_.board().word(*span))) {
        ClaimWord(*span);
        return;
    }
    hideSwapFrame();
    notAWord()->show();
    notAWord()->raise();
    hidemsgtimer_->start();
}

// --- the keyboard ---------------------------------------------------------------------------------

QString GameWindow::cellDescription(Cell cell) const {
    const QString where = mm::FrameTexts::place(cell.row, cell.column);
    if (!game_.started()) return where;
    QString text = where + QStringLiteral(": ") + QChar::fromLatin1(game_.board().at(cell));
    if (cell == hintCell_) text = tr("%1, hint").arg(text);
    if (const std::optional<QPoint> held = keyCursor_->held())
        text = tr("%1, from row %2, column %3").arg(text).arg(held->y() + 1).arg(held->x() + 1);
    return text;
}

void GameWindow::keyCursorSelected(Cell cell) {
    if (!boardTakesInput()) return;
    notAWord()->hide();
    const std::optional<QPoint> held = keyCursor_->held();
    // The first Return holds the cell. The second chooses the span from the held cell to the
    // current one.
    if (!held) {
        keyCursor_->hold(keyPoint(cell));
        frameSpan({cell, Orientation::Horizontal, 1}, Qt::white);
        return;
    }
    keyCursor_->release();
    chooseSpan(keyCell(*held), cell);
}

void GameWindow::keyCursorMoved(Cell cell) {
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held || !boardTakesInput()) return;
    if (const std::optional<Span> span = spanBetween(keyCell(*held), cell))
        frameSpan(*span, Qt::white);
    else
        hideSwapFrame();
}

void GameWindow::keyCursorShifted(Cell cell, QPoint direction) {
    // The direction is one step. Example: (1, 0) gives the cell one column to the right.
    const Cell neighbour{cell.row + direction.y(), cell.column + direction.x()};
    if (!boardTakesInput() || !neighbour.onBoard()) return;
    keyCursor_->release();
    notAWord()->hide();
    exchangeTiles(cell, neighbour);
}

// --- moves ----------------------------------------------------------------------------------------

void GameWindow::exchangeTiles(Cell a, Cell b) {
    busy_ = true;
    hideSwapFrame();
    stopHint();
    const Board before = game_.board();
    // game_ decides whether the swap stays. The animation always slides the tiles first, then
    // either slides them back or drops new tiles for each run removed.
    const Exchange e = game_.exchange(a, b);
    Board swapped = before;
    swapped.exchange(a, b);
    std::vector<Step> steps;
    steps.push_back(slide(a, b, swapped));
    if (!e.kept) {
        steps.push_back(slide(a, b, before));
    } else {
        for (const Removal& r : e.removals)
            steps.push_back(fall(r));
    }
    // The chosen tile is cleared only when the animation ends.
    play(std::move(steps), [this] { swapCell_ = {}; });
}

void GameWindow::ClaimWord(const Span& span) {
    busy_ = true;
    hideSwapFrame();
    const std::optional<Claim> claim = game_.claim(span.start, span.last());
    // A claim the game refuses shows nothing and frees input at once.
    if (!claim) {
        busy_ = false;
        return;
    }
    // The points rise from the middle letter, (length-1)/2. Example: a 4-letter word uses its
    // second letter.
    showPoints(claim->points, span.at((span.length - 1) / 2));
    if (claim->bonus) {
        bonusCount_ = 0;
        bonusPicture()->hide();
        // The first flash comes after 210 ms and then every 210 ms.
        bonusAnimateTimer_->start(210);
    }
    scoreanimatetimer_->start();
    std::vector<Step> steps;
    for (const Removal& r : claim->removals)
        steps.push_back(fall(r));
    play(std::move(steps), {});
}

GameWindow::Step GameWindow::slide(Cell a, Cell b, const Board& after) const {
    // After showBoard(after), the tile in b shows a's letter. It starts at a's place, at offset
    // -ab, and moves to b. The two tiles bow in opposite directions so that they pass each other.
    // They move 10 pixels per tick and then rest kPauseAfterSlide ticks.
    const QPoint ab((b.column - a.column) * kTile, (b.row - a.row) * kTile);
    // The tile now in b came from a, and the other way round.
    return {after, {{b, -ab, 1}, {a, ab, -1}}, 10, kPauseAfterSlide};
}

GameWindow::Step GameWindow::fall(const Removal& removal) const {
    const Span& run = removal.run;
    // Horizontal runs fall at 8 pixels per tick and vertical runs at 12, with no rest afterwards.
    Step step{removal.after, {}, run.orientation == Orientation::Horizontal ? 8 : 12, 0};
    if (run.orientation == Orientation::Horizontal) {
        // For a horizontal run, every tile above it and in it starts one tile higher and drops one
        // tile.
        for (int i = 0; i < run.length; ++i)
            for (int row = 1; row <= run.start.row; ++row)
                step.motions.push_back({{row, run.start.column + i}, {0, -kTile}});
    } else {
        // For a vertical run, the column down to the run's last row starts run.length tiles
        // higher. Example: rows 4 to 6 make rows 1 to 6 drop three tiles.
        for (int row = 1; row <= run.last().row; ++row)
            step.motions.push_back({{row, run.start.column}, {0, -run.length * kTile}});
    }
    return step;
}

void GameWindow::play(std::vector<Step> steps, std::function<void()> done) {
    steps_.assign(steps.begin(), steps.end());
    stepsDone_ = std::move(done);
    // Input stays blocked until finishSteps. An empty queue, such as a claim with no removals,
    // finishes at once.
    busy_ = true;
    if (steps_.empty()) {
        finishSteps();
        return;
    }
    startStep();
    movetimer_->start();
}

void GameWindow::startStep() {
    const Step& step = steps_.front();
    // The step's board is shown first. Then each moving tile is displaced by its offset and raised
    // above the still tiles, with the frame and the hint marker on top.
    showBoard(step.after);
    for (const Motion& m : step.motions) {
        tile(m.cell)->move(tile(m.cell)->pos() + m.offset);
        tile(m.cell)->raise();
    }
    swopframe_->raise();
    hintMarker()->raise();
}

void GameWindow::movetimerTimer() {
    if (steps_.empty()) {
        movetimer_->stop();
        return;
    }
    Step& step = steps_.front();
    bool moving = false;
    for (Motion& m : step.motions) {
        const auto toward = [&step](int v) {
            // Offsets move toward 0 by the step's speed without passing it. Example: 25 at speed
            // 10 goes 15, 5, 0.
            return v > 0 ? std::max(0, v - step.speed) : std::min(0, v + step.speed);
        };
        m.offset = QPoint(toward(m.offset.x()), toward(m.offset.y()));
        // tileRect is in window coordinates. Taking away the letter board's position gives
        // coordinates inside the board.
        QPoint at = tileRect(m.cell).topLeft() - letterBoard()->pos() + m.offset;
        if (m.bow != 0) {
            // Half a sine across the way from one cell to the next, 16 pixels at its widest.
            const double left = std::abs(m.offset.x() + m.offset.y()) / double(kTile);
            const int out = m.bow * int(std::lround(16 * std::sin(M_PI * left)));
            at += m.offset.x() != 0 ? QPoint(0, out) : QPoint(out, 0);
        }
        tile(m.cell)->move(at);
        moving = moving || !m.offset.isNull();
    }
    // The step waits until every tile has arrived, then rests pauseTicks ticks before the next
    // step begins.
    if (moving) return;
    step.motions.clear();
    if (step.pauseTicks > 0) {
        --step.pauseTicks;
        return;
    }
    steps_.pop_front();
    if (!steps_.empty()) {
        startStep();
        return;
    }
    finishSteps();
}

void GameWindow::finishSteps() {
    movetimer_->stop();
    steps_.clear();
    showBoard();
    busy_ = false;
    // stepsDone_ is cleared before the callback runs, so each callback runs at most once, and a
    // play() started from inside it keeps its own callback.
    if (auto done = std::exchange(stepsDone_, nullptr)) done();
}

// --- points ---------------------------------------------------------------------------------------

void GameWindow::showPoints(int points, Cell middle) {
    for (const auto& frames : pointPictures_)
        for (QLabel* l : frames)
            l->hide();
    const auto value = std::find(kPointValues.begin(), kPointValues.end(), points);
    if (value == kPointValues.end()) return;
    pointsValue_ = int(value - kPointValues.begin());
    pointsTick_ = 0;
    const QLabel* first = pointPictures_[size_t(pointsValue_)][0];
    // pointsAt_ centres the first frame on the middle tile, in the coordinates the frames are
    // placed in.
    pointsAt_ = tileRect(middle).center() - QPoint(first->width() / 2, first->height() / 2);
    pointsAnimateTimer_->start();
}

void GameWindow::pointsAnimateTimerTimer() {
    auto& frames = pointPictures_[size_t(pointsValue_)];
    ++pointsTick_;
    for (QLabel* l : frames)
        l->hide();
    // Ticks 1 to 5 show the frames in turn, each 4 pixels higher than the last. The sixth tick
    // hides them all and stops the timer.
    if (pointsTick_ > int(frames.size())) {
        pointsAnimateTimer_->stop();
        return;
    }
    QLabel* l = frames[size_t(pointsTick_ - 1)];
    l->move(pointsAt_ - QPoint(0, 4 * pointsTick_));
    l->show();
    l->raise();
}

// Gives nullptr for a value with no pictures or a frame outside 1 to 5.
QLabel* GameWindow::pointPicture(int points, int frame) const {
    const auto value = std::find(kPointValues.begin(), kPointValues.end(), points);
    if (value == kPointValues.end() || frame < 1 || frame > 5) return nullptr;
    return pointPictures_[size_t(value - kPointValues.begin())][size_t(frame - 1)];
}

void GameWindow::bonusAnimateTimerTimer() {
    ++bonusCount_;
    // The picture shows on odd counts, 1 to 13. The last showing lasts 600 ms, and the count of 14
    // hides it.
    if (bonusCount_ > 13) {
        bonusAnimateTimer_->stop();
        bonusPicture()->hide();
        return;
    }
    bonusPicture()->setVisible(bonusCount_ % 2 == 1);
    bonusPicture()->raise();
    if (bonusCount_ == 13) bonusAnimateTimer_->setInterval(600);
}

void GameWindow::showScore(int score) {
    // The score is padded to four digits. Example: 45 shows as 0045.
    punteLed_->setText(QStringLiteral("%1").arg(score, 4, 10, QLatin1Char('0')));
    punteLed_->setAccessibleName(tr("Score %1").arg(score));
}

void GameWindow::scoreanimatetimerTimer() {
    // The shown score steps toward the real one. The last value is still shown in the tick that
    // stops the timer.
    if (!game_.stepShownScore()) scoreanimatetimer_->stop();
    showScore(game_.shownScore());
}

void GameWindow::hidemsgtimerTimer() {
    hidemsgtimer_->stop();
    notAWord()->hide();
}

// --- the hint -------------------------------------------------------------------------------------

void GameWindow::wenkbutClick() {
    if (busy_ || !playing_) return;
    hideHintButton();
    const Hint hint = game_.hint();
    switch (hint.kind) {
    // A word hint costs its points, so the score count runs. A swap hint changes no score. When
    // neither is left, the board is renewed.
    case Hint::Kind::Word:
        startHint(hint.cell);
        scoreanimatetimer_->start();
        return;
    case Hint::Kind::Exchange:
        startHint(hint.cell);
        return;
    case Hint::Kind::Renewal:
        renewBoard();
        return;
    }
}

void GameWindow::startHint(Cell cell) {
    const QPixmap& face = letterPictures_[size_t(game_.board().at(cell) - 'A')];
    QPixmap marker(kTile, kTile);
    marker.fill(Qt::transparent);
    {
        QPainter p(&marker);
        p.setRenderHint(QPainter::Antialiasing);
        // A raspberry square with a white edge stands out on the yellow and the blue tiles alike.
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(0xe8, 0x35, 0x6d));
        p.drawRoundedRect(QRectF(1.5, 1.5, kTile - 3, kTile - 3), 9, 9);
        // The letter is drawn at 80% of a tile inside the rounded square.
        const int inner = int(kTile * 0.8);
        if (!face.isNull())
            p.drawPixmap(QRect((kTile - inner) / 2, (kTile - inner) / 2, inner, inner),
                         face.scaled(inner, inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    hintMarker()->setPixmap(marker);
    hintMarker()->setGeometry((cell.column - 1) * kTile, (cell.row - 1) * kTile, kTile, kTile);
    hintMarker()->show();
    hintMarker()->raise();
    hinttimer_->start();
    // hintCell_ adds ", hint" to that cell's description, and the refresh makes the key cursor
    // pick it up.
    hintCell_ = cell;
    keyCursor_->refresh();
}

void GameWindow::hideHintButton() {
    // Qt would hand the focus of a hidden button to the next one; it stays where the hands are.
    if (hintButton()->hasFocus()) pointerLayer()->setFocus();
    hintButton()->hide();
}

void GameWindow::stopHint() {
    hinttimer_->stop();
    hintMarker()->hide();
    if (hintCell_.onBoard()) {
        hintCell_ = {};
        keyCursor_->refresh();
    }
    // The hint button comes back only during play and not while a renewal is showing.
    if (playing_ && !renewtimer_->isActive()) hintButton()->show();
}

void GameWindow::hinttimerTimer() {
    hintMarker()->setVisible(!hintMarker()->isVisible());
    hintMarker()->raise();
}

void GameWindow::renewBoard() {
    // Time stops and input is blocked while the renewed board lies under the cover for the two
    // seconds of renewtimer.
    timeouttimer_->stop();
    playing_ = false;
    cancelDrag();
    swapCell_ = {};
    stopHint();
    notAWord()->hide();
    levelPanel()->hide();
    phases_.apply(Phase::Renewing);
    game_.renew();
    showBoard();
    cover(coverPicture_);
    renewedPicture()->raise();
    renewtimer_->start();
}

void GameWindow::renewtimerTimer() {
    renewtimer_->stop();
    uncover();
    playing_ = true;
    phases_.apply(Phase::Playing);
    timeouttimer_->start();
    // The time is checked at once, without waiting for the next tick 500 ms later.
    timeouttimerTimer();
}

// --- the time -------------------------------------------------------------------------------------

void GameWindow::showTimeBar(int width) {
    timeBar()->setFixedWidth(std::max(width, 0));
    timeBar()->setVisible(width > 0);
    // Above a third of the full width the bar is green, above a sixth amber, and otherwise red.
    // Example: at 30% it is amber.
    const char* colour = width > kTimeBarWidth / 3   ? "#43c463"
                         : width > kTimeBarWidth / 6 ? "#ffb000"
                                                     : "#e53935";
    timeBar()->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 6px;").arg(QLatin1StringView(colour)));
}

void GameWindow::timeouttimerTimer() {
    const TimeState t = game_.time();
    if (!t.over) {
        showTimeBar(t.barWidth);
        const int left = t.limit - t.elapsed;
        timeBar()->setAccessibleName(
            tr("Time left: %1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0')));
        return;
    }
    timeUp();
}

void GameWindow::timeUp() {
    timeouttimer_->stop();
    playing_ = false;
    // A running animation is finished at once so that the board shows the game's final letters.
    if (busy_) finishSteps();
    showTimeBar(0);
    notAWord()->hide();
    cancelDrag();
    swapCell_ = {};
    stopHint();
    levelPanel()->hide();
    // A positive rank means the score enters the top-ten table.
    if (rankScore(game_.score()) > 0) {
        // The table opens in 2 s; the buttons wait for it, so that the entry cannot be lost.
        beforeTable_ = Return{Phase::TimeUp, false};
        phases_.apply(Phase::WaitingForTable);
        showtoptentimer_->start();
    } else {
        phases_.apply(Phase::TimeUp);
    }
    gameOverPicture()->raise();
}

void GameWindow::showtoptentimerTimer() {
    showtoptentimer_->stop();
    showTopTen(true);
}

// --- pauses ---------------------------------------------------------------------------------------

void GameWindow::hidePointPictures() {
    pointsAnimateTimer_->stop();
    bonusAnimateTimer_->stop();
    bonusPicture()->hide();
    for (const auto& frames : pointPictures_)
        for (QLabel* l : frames)
            l->hide();
}

void GameWindow::hoebutClick() {
    // The phase and whether the hint button showed are saved so that okbutClick can restore both.
    beforePause_ = {phases_.phase(), hintButton()->isVisible()};
    hidePointPictures();
    levelPanel()->hide();
    phases_.apply(Phase::Paused);
    howToPlay()->raise();
    howToPlayOk()->setFocus();
    game_.pause();
}

void GameWindow::okbutClick() {
    goBack(beforePause_);
    game_.resume();
    pointerLayer()->setFocus();
}

// The phase before a pause or the top-ten table comes back, with the hint button as it was.
void GameWindow::goBack(const Return& back) {
    phases_.apply(back.phase);
    if (back.phase == Phase::Opening) howToPlay()->raise();
    hintButton()->setVisible(back.hint && playing_);
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    if (!enabled) {
        // The top-ten table opens over the board, which is covered, and the time stands still.
        if (!beforeTable_)
            beforeTable_ =
                Return{phases_.phase(), hintButton()->isVisible() || (hinttimer_->isActive() && playing_)};
        hinttimer_->stop();
        hintMarker()->hide();
        hidePointPictures();
        levelPanel()->hide();
        phases_.apply(game_.started() ? Phase::TableInGame : Phase::TableBeforeGame);
        cover(logoCover_);
        game_.pause();
        return;
    }
    // The return is used only once, then cleared, so the next opening of the table saves a new
    // one.
    const Return back = beforeTable_.value_or(Return{});
    beforeTable_.reset();
    uncover();
    goBack(back);
    game_.resume();
}

void GameWindow::okbut2Click() {
    GameFrame::okbutClick();
}

void GameWindow::beforeLevelPanel() {
    hideHintButton();
}

void GameWindow::FormClose() {
    // All nine timers stop, so no handler runs after the window closes.
    for (QTimer* t : {pointsAnimateTimer_, hinttimer_, hidemsgtimer_, scoreanimatetimer_, timeouttimer_,
                      showtoptentimer_, bonusAnimateTimer_, movetimer_, renewtimer_})
        t->stop();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the how-to-play page when its OK button shows. Any other key goes to the
    // frame.
    if (event->key() == Qt::Key_Escape && howToPlayOk()->isVisible()) {
        okbutClick();
        return;
    }
    GameFrame::keyPressEvent(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pointerLayer()) {
        // The cast is used only for the three mouse events, which are taken here and not passed
        // on.
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousemoveMouseDown(mouse->position().toPoint(), mouse->button());
            return true;
        case QEvent::MouseMove:
            mousemoveMouseMove(mouse->position().toPoint(), mouse->buttons());
            return true;
        case QEvent::MouseButtonRelease:
            mousemoveMouseUp(mouse->position().toPoint(), mouse->button());
            return true;
        case QEvent::Leave:
            // Leaving the layer hides the frame unless a drag is in progress.
            if (!dragging_) hideSwapFrame();
            break;
        default:
            break;
        }
    }
    // When the level panel hides during play, the hint button comes back unless a hint, the
    // top-ten table or the how-to-play page is showing. beforeLevelPanel hides it while the panel
    // is open.
    if (watched == levelPanel() && event->type() == QEvent::Hide && levelPanel()->isHidden() && playing_ &&
        !hintMarker()->isVisible() && !hinttimer_->isActive() && !beforeTable_ && !howToPlayOk()->isVisible())
        hintButton()->show();
    return GameFrame::eventFilter(watched, event);
}

} // namespace swaptile
