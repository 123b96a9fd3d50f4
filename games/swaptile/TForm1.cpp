/*
 * The game's window: the constructor builds every control, pointer and keyboard input on the
 * covering layer is turned into cells, and moves go to SwaptileGame. What the game returns is
 * replayed as queued Steps: each movetimer tick moves tiles toward home, and finishSteps() shows
 * the game's own board and clears busy_. playing_, busy_, the game's pause, a cover picture on the
 * layer and the how-to-play page together decide through boardTakesInput() whether the board
 * answers. Other timers drive the time bar, score counting, point pictures, hint blinking, renewal
 * and the top-ten entry. The pause and the top-ten table store the button states beforehand and
 * put them back afterwards.
 */
#include "TForm1.h"

#include "SwapFrame.h"
#include "common/BoardView.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/LedLabel.h"
#include "common/PictureButton.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace swaptile;

namespace {

// The board's top-left corner in window coordinates; tileRect() adds it, while cellAt() and the
// tiles use panel coordinates.
constexpr QPoint kBoardAt(10, 10);
constexpr int kBoardPixels = kSize * TForm1::kTile;
constexpr std::array<int, 5> kPointValues = {10, 40, 60, 80, 100};
constexpr int kStepMs = 20;
// Five 20 ms ticks, so a slide rests 100 ms before the next step starts.
constexpr int kPauseAfterSlide = 100 / kStepMs;

QPixmap picture(const QString& name) {
    return QPixmap(QStringLiteral(":/swaptile/%1.png").arg(name));
}

// The board cell of a keyboard cursor's column and row, and back.
Cell keyCell(QPoint c) {
    // The cursor counts columns and rows from 0 with x first; cursor point (2, 0) is row 1, column
    // 3.
    return {c.y() + 1, c.x() + 1};
}
QPoint keyPoint(Cell c) {
    return {c.column - 1, c.row - 1};
}

// The clock of the game: milliseconds since the program started.
qint64 tickCount() {
    // The static timer starts on the first call, so the clock counts from then.
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer.elapsed();
}

QLabel* makePicture(QWidget* parent, const QString& name, const QPixmap& pixmap, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setAccessibleName(text);
    label->adjustSize();
    // Pictures let the pointer through to the layer below, and each stays hidden until shown.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

mm::PictureButton* makeButton(QWidget* parent, const QString& name) {
    auto* b = new mm::PictureButton(parent);
    b->setObjectName(name);
    return b;
}

void dress(mm::PictureButton* b, const QString& blank, const QString& caption, const QString& hint,
           QPoint at) {
    mm::setButtonLooks(b, picture(blank), caption);
    b->setToolTip(hint);
    b->move(at);
}

// A card picture with a caption in its middle.
QPixmap card(const QString& name, const QString& caption, int pixelSize) {
    const QPixmap blank = picture(name);
    return mm::withCaption(blank, caption, pixelSize, Qt::white, blank.rect().adjusted(16, 10, -16, -10));
}

} // namespace

// The game gets the system's random numbers and tickCount() as its clock.
TForm1::TForm1(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), game_(mm::systemRandom(), tickCount),
      programFolder_(mm::programFolder()) {
    board()->setObjectName(QStringLiteral("Image1"));
    board()->board().setBackground(QImage(QStringLiteral(":/swaptile/background.png")));
    connect(board(), &mm::BoardView::boardMouseMove, this, [this] { Image1MouseMove(); });

    dragPicture()->setPixmap(mm::withCaption(picture(QStringLiteral("titlebar")),
                                             QString::fromUtf8(params.displayName), 24, Qt::white,
                                             {8, 4, 104, 36}));
    dragPicture()->setGeometry(598, 6, 120, 44);
    minButton()->move(718, 8);
    closeButton()->move(758, 8);
    // The close button's accessible name is read before the tooltip is changed and set again after
    // it; the new tooltip also becomes its description.
    const QString closeName = closeButton()->accessibleName();
    closeButton()->setToolTip(mm::FrameTexts::endTheGame());
    closeButton()->setAccessibleName(closeName);
    closeButton()->setAccessibleDescription(closeButton()->toolTip());
    {
        const QPixmap face = QPixmap(QStringLiteral(":/gameshell/eplogo.png"));
        mm::setButtonLooks(logo(), face.scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        logo()->adjustSize();
        logo()->move(647, 488);
    }

    // The letter tiles, each named after its cell, in the board panel that clips what falls in.
    letblockpanel_ = new QWidget(this);
    letblockpanel_->setObjectName(QStringLiteral("letblockpanel"));
    letblockpanel_->setGeometry(QRect(kBoardAt, QSize(kBoardPixels, kBoardPixels)));
    letblockpanel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column) {
            auto* t = new QLabel(letblockpanel_);
            t->setObjectName(QStringLiteral("B%1_%2").arg(row).arg(column));
            t->setGeometry((column - 1) * kTile, (row - 1) * kTile, kTile, kTile);
            t->hide();
            // The tile of row r and column c sits at index (r - 1) * 10 + c - 1, the same index
            // tile() reads.
            tiles_[size_t((row - 1) * kSize + column - 1)] = t;
        }
    // The frame and the hint marker are children of the tile panel, so they use the tiles'
    // coordinates.
    swopframe_ = new SwapFrame(letblockpanel_);
    swopframe_->setObjectName(QStringLiteral("swopframe"));
    blinker_ = new QLabel(letblockpanel_);
    blinker_->setObjectName(QStringLiteral("blinker"));
    blinker_->setAccessibleName(tr("Hint"));
    blinker_->hide();

    coverPicture_ = picture(QStringLiteral("cover"));
    // A copy of the cover picture with the logo centred on it, used while the top-ten table covers
    // the board.
    logoCover_ = coverPicture_;
    {
        QPainter p(&logoCover_);
        const QPixmap logo = QPixmap(QStringLiteral(":/gameshell/eplogo.png"));
        p.drawPixmap((logoCover_.width() - logo.width()) / 2, (logoCover_.height() - logo.height()) / 2,
                     logo);
    }
    // The pointer's layer lies exactly over the tile panel; watchEvents() routes its mouse events
    // to eventFilter(), and its focus goes on to the key cursor.
    mousemove_ = new QLabel(this);
    mousemove_->setObjectName(QStringLiteral("mousemove"));
    mousemove_->setAccessibleName(tr("Letter tiles"));
    mousemove_->setGeometry(letblockpanel_->geometry());
    mousemove_->setMouseTracking(true);
    mousemove_->setFocusPolicy(Qt::ClickFocus);
    mousemove_->setCursor(Qt::PointingHandCursor);
    watchEvents(mousemove_);
    mousemove_->hide();
    keyCursor_ = new mm::KeyCursor(mousemove_);
    keyCursor_->setGrid(kSize, kSize);
    // Cursor point (c.x, c.y) maps to a 58-pixel square at c * 58 in the layer's coordinates.
    keyCursor_->setCellRect([](QPoint c) { return QRect(c * kTile, QSize(kTile, kTile)); });
    keyCursor_->setDescription([this](QPoint c) { return cellDescription(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { keyCursorSelected(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::moved, this, [this](QPoint c) { keyCursorMoved(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::shifted, this,
            [this](QPoint c, QPoint direction) { keyCursorShifted(keyCell(c), direction); });
    connect(keyCursor_, &mm::KeyCursor::cancelled, this, [this] { hideSwapFrame(); });
    mousemove_->setFocusProxy(keyCursor_);
    setPlayFocus(keyCursor_);

    const QPoint boardCentre = kBoardAt + QPoint(kBoardPixels / 2, kBoardPixels / 2);
    // A positive dy moves a picture down from the board's centre; the bonus picture's -190 puts it
    // 190 pixels above.
    const auto centred = [boardCentre](QLabel* l, int dy = 0) {
        l->move(boardCentre - QPoint(l->width() / 2, l->height() / 2 - dy));
    };
    msg1_ = makePicture(this, QStringLiteral("msg1"), card(QStringLiteral("msg1"), tr("Not a word!"), 30),
                        tr("Not a word!"));
    centred(msg1_);
    bonusImg_ = makePicture(this, QStringLiteral("bonusImg"),
                            card(QStringLiteral("bonusImg"), tr("Bonus!") + QStringLiteral("\n+50"), 30),
                            tr("Bonus!"));
    centred(bonusImg_, -190);
    bonusblok_ =
        makePicture(this, QStringLiteral("bonusblok"),
                    card(QStringLiteral("bonusblok"), tr("New letters!") + '\n' + tr("+3 minutes"), 34),
                    tr("New letters!") + ' ' + tr("+3 minutes"));
    centred(bonusblok_);
    gameover_ = makePicture(this, QStringLiteral("gameover"),
                            card(QStringLiteral("gameover"), tr("Time is up!"), 38), tr("Time is up!"));
    centred(gameover_);
    nuwespel_ = makePicture(this, QStringLiteral("nuwespel"),
                            card(QStringLiteral("nuwespel"), mm::FrameTexts::newGame(), 38),
                            mm::FrameTexts::newGame());
    centred(nuwespel_);
    for (size_t v = 0; v < kPointValues.size(); ++v) {
        const QPixmap big = picture(QStringLiteral("p%1").arg(kPointValues[v]));
        // Frame f draws the picture scaled by 0.6 + 0.1 f, from 0.7 to 1.1, in a canvas of the
        // picture's own size; opacity is 0.6, then 0.8, then 1 from frame 3 on.
        for (int f = 1; f <= 5; ++f) {
            // Each picture a little larger than the one before, the first ones fading in.
            const QSize size = big.size() * (0.6 + 0.1 * f);
            QPixmap frame(big.size());
            frame.fill(Qt::transparent);
            QPainter p(&frame);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(std::min(1.0, 0.4 + 0.2 * f));
            p.drawPixmap(
                QRect(QPoint((big.width() - size.width()) / 2, (big.height() - size.height()) / 2), size),
                big);
            p.end();
            pointPictures_[v][size_t(f - 1)] =
                makePicture(this, QStringLiteral("p%1_%2").arg(kPointValues[v]).arg(f), frame,
                            QStringLiteral("+%1").arg(kPointValues[v]));
        }
    }

    // The score and the time.
    timepanel_ = new QLabel(this);
    timepanel_->setObjectName(QStringLiteral("timepanel"));
    timepanel_->setPixmap(picture(QStringLiteral("timepanel")));
    timepanel_->adjustSize();
    timepanel_->move(602, 58);
    timepanel_->hide();
    auto* scoreCaption = new QLabel(mm::FrameTexts::score(), timepanel_);
    scoreCaption->setObjectName(QStringLiteral("puntecaption"));
    scoreCaption->setFont(mm::suiteFont(16));
    scoreCaption->setStyleSheet(QStringLiteral("color: white;"));
    scoreCaption->setGeometry(14, 6, 162, 22);
    punteLed_ = new mm::LedLabel(timepanel_);
    punteLed_->setObjectName(QStringLiteral("punteLed"));
    punteLed_->setColours(QColor(0xff, 0xe1, 0x4d), QColor(0xff, 0xe1, 0x4d, 30), QColor(0x1a, 0x2c, 0x5a));
    punteLed_->setDigitSize({24, 40});
    punteLed_->setAlignment(Qt::AlignCenter);
    punteLed_->setGeometry(14, 28, 162, 44);
    auto* timeCaption = new QLabel(tr("Time"), timepanel_);
    timeCaption->setObjectName(QStringLiteral("timecaption"));
    timeCaption->setFont(mm::suiteFont(14));
    timeCaption->setStyleSheet(QStringLiteral("color: white;"));
    timeCaption->setGeometry(14, 80, 50, 24);
    timeleft_ = new QLabel(timepanel_);
    timeleft_->setObjectName(QStringLiteral("timeleft"));
    timeleft_->setAccessibleName(mm::FrameTexts::timeLeft());
    timeleft_->setGeometry(62, 84, kTimeBarWidth, 16);

    // How to play: the opening screen, and the pause; F1 and P open and close it too.
    const auto howToPlay = [this] {
        // Both game keys run this: with the OK button shown it closes the page, else it opens it
        // only while its button is enabled.
        if (okbut_->isVisible())
            okbutClick();
        else if (hoebut_->isEnabled())
            hoebutClick();
    };
    setGameKeys({howToPlay, howToPlay});
    hoepanel_ = new QLabel(this);
    hoepanel_->setObjectName(QStringLiteral("hoepanel"));
    {
        QPixmap page = picture(QStringLiteral("hoepanel"));
        QPainter p(&page);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(Qt::white);
        p.setFont(mm::suiteFont(30));
        p.drawText(QRect(0, 14, page.width(), 56), Qt::AlignCenter, mm::FrameTexts::howToPlay());
        p.setPen(QColor(0x20, 0x30, 0x40));
        p.setFont(mm::suiteFont(19, false));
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
        const QString keys =
            tr("Keys: the arrows choose a letter, Return marks a word's first and last letter, "
               "Shift and an arrow swap two letters.") +
            QStringLiteral("\n") + keysHelp().join(QStringLiteral("  ·  "));
        // Afrikaans "'n" stays on the line of the word it belongs to.
        QString shown = text;
        shown.replace(QStringLiteral("'n "), QStringLiteral("'n\u00a0"));
        const QRect area(40, 96, page.width() - 80, page.height() - 170);
        p.drawText(area, Qt::TextWordWrap, shown);
        // The keys below, smaller, above the OK button of the pause.
        const int below = p.boundingRect(area, Qt::TextWordWrap, shown).bottom() + 12;
        p.setFont(mm::suiteFont(14, false));
        p.drawText(QRect(area.left(), below, area.width(), area.bottom() + 60 - below), Qt::TextWordWrap,
                   keys);
        p.end();
        hoepanel_->setPixmap(page);
        // The accessible name is built from the text before the non-breaking spaces went in.
        hoepanel_->setAccessibleName(text + QStringLiteral("\n\n") + keys);
    }
    hoepanel_->adjustSize();
    hoepanel_->move(kBoardAt);
    okbut_ = makeButton(hoepanel_, QStringLiteral("okbut"));
    mm::setButtonLooks(okbut_, QPixmap(QStringLiteral(":/gameshell/okbut.png")));
    okbut_->setText(mm::FrameTexts::ok());
    okbut_->setAccessibleName(okbut_->text());
    // Centred across the page, 22 pixels above its bottom edge.
    okbut_->move((hoepanel_->width() - okbut_->width()) / 2, hoepanel_->height() - okbut_->height() - 22);
    okbut_->hide();
    connect(okbut_, &QAbstractButton::clicked, this, &TForm1::okbutClick);

    // The buttons.
    wenkbut_ = makeButton(this, QStringLiteral("wenkbut"));
    dress(wenkbut_, QStringLiteral("wenkbut"), tr("Hint"),
          tr("Show where a word starts (it costs its points)"), {607, 184});
    wenkbut_->setVisible(false);
    connect(wenkbut_, &QAbstractButton::clicked, this, &TForm1::wenkbutClick);
    dress(beginButton(), QStringLiteral("beginbut"), mm::FrameTexts::newGame(),
          mm::FrameTexts::startNewGame(), {607, 236});
    hoebut_ = makeButton(this, QStringLiteral("hoebut"));
    dress(hoebut_, QStringLiteral("hoebut"), mm::FrameTexts::howToPlay(), tr("How to play Swaptile"),
          {607, 288});
    // Stays disabled on the opening page; a started game enables it through enableGameButtons().
    hoebut_->setEnabled(false);
    connect(hoebut_, &QAbstractButton::clicked, this, &TForm1::hoebutClick);
    dress(topTenButton(), QStringLiteral("puntebut"), mm::FrameTexts::topTen(),
          mm::FrameTexts::topTenScores(), {607, 340});

    // The level being played and its number of letters.
    vlakpanel_ = new QLabel(this);
    vlakpanel_->setObjectName(QStringLiteral("vlakpanel"));
    vlakpanel_->setGeometry(602, 396, 190, 80);
    vlakpanel_->hide();
    const QStringList levels = mm::levelNames();
    for (int i = 0; i < 3; ++i) {
        const QPixmap badge = picture(QStringLiteral("vlak%1").arg(i + 1));
        // One badge per level; option1Click() shows only the badge of the level chosen.
        vlak_[size_t(i)] =
            makePicture(vlakpanel_, QStringLiteral("vlak%1").arg(i + 1),
                        mm::withCaption(badge, levels[i], 22, Qt::white, {14, 4, 126, 43}), levels[i]);
    }
    numletters_ = new QLabel(vlakpanel_);
    numletters_->setObjectName(QStringLiteral("numletters"));
    numletters_->setFont(mm::suiteFont(16));
    numletters_->setStyleSheet(QStringLiteral("color: #1a2c5a;"));
    numletters_->setAlignment(Qt::AlignCenter);
    numletters_->setGeometry(0, 54, 190, 24);

    // The level panel over the board.
    levelPanel()->setPixmap(mm::withCaption(picture(QStringLiteral("Difpanel")),
                                            mm::FrameTexts::chooseLevel(), 22, Qt::white, {0, 8, 320, 50}));
    levelPanel()->adjustSize();
    levelPanel()->move(262, 140);
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), picture(QStringLiteral("option%1").arg(i + 1)), levels[i], 24);
        option(i)->move(58, 70 + 74 * i);
    }
    marker()->setPixmap(picture(QStringLiteral("arrcursor")));
    marker()->adjustSize();
    marker()->move(12, 70 + 13);
    topTenPanel()->move(70, 90);

    // Makes a repeating timer with a name and an interval, wired to its handler; the three made
    // single-shot below fire once per start.
    const auto timer = [this](const char* name, int ms, void (TForm1::*handler)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    pointsAnimateTimer_ = timer("pointsAnimateTimer", 130, &TForm1::pointsAnimateTimerTimer);
    hinttimer_ = timer("hinttimer", 200, &TForm1::hinttimerTimer);
    hidemsgtimer_ = timer("hidemsgtimer", 2000, &TForm1::hidemsgtimerTimer);
    scoreanimatetimer_ = timer("scoreanimatetimer", 20, &TForm1::scoreanimatetimerTimer);
    timeouttimer_ = timer("timeouttimer", 500, &TForm1::timeouttimerTimer);
    showtoptentimer_ = timer("showtoptentimer", 2000, &TForm1::showtoptentimerTimer);
    bonusAnimateTimer_ = timer("bonusAnimateTimer", 200, &TForm1::bonusAnimateTimerTimer);
    movetimer_ = timer("movetimer", kStepMs, &TForm1::movetimerTimer);
    renewtimer_ = timer("renewtimer", 2000, &TForm1::renewtimerTimer);
    hidemsgtimer_->setSingleShot(true);
    showtoptentimer_->setSingleShot(true);
    renewtimer_->setSingleShot(true);

    // The how-to-play page goes above every control made before it.
    hoepanel_->raise();
    showScore(0);
    showTimeBar(kTimeBarWidth);
}

TForm1::~TForm1() = default;

void TForm1::gameStartUp() {
    hoepanel_->show();
    hoepanel_->raise();
    hoebut_->setEnabled(false);
}

// --- the board ------------------------------------------------------------------------------------

QLabel* TForm1::tile(Cell cell) const {
    return cell.onBoard() ? tiles_[size_t((cell.row - 1) * kSize + cell.column - 1)] : nullptr;
}

char TForm1::tileLetter(Cell cell) const {
    // Reads the letter setTile() stored as the accessible name; 0 when the tile holds no single
    // letter yet.
    const QString letter = tile(cell)->accessibleName();
    return letter.size() == 1 ? letter[0].toLatin1() : 0;
}

QRect TForm1::tileRect(Cell cell) const {
    return QRect(kBoardAt + QPoint((cell.column - 1) * kTile, (cell.row - 1) * kTile), QSize(kTile, kTile));
}

// Looks for A.jpg to Z.jpg in the program folder without regard to case, and scales any picture
// that is not 58 by 58 to that size, ignoring its aspect ratio.
void TForm1::loadLetters() {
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

// The letter must be 'A'..'Z', since it indexes the pictures. Picture and name change only when
// the letter does.
void TForm1::setTile(Cell cell, char letter) {
    QLabel* t = tile(cell);
    const QPixmap& face = letterPictures_[size_t(letter - 'A')];
    const QString text(QChar::fromLatin1(letter));
    if (t->accessibleName() != text) {
        t->setPixmap(face);
        t->setAccessibleName(text);
        t->setToolTip(text);
    }
    // The position is always reset, which brings a tile home after an animation moved it.
    t->move((cell.column - 1) * kTile, (cell.row - 1) * kTile);
    // A tile whose picture is missing is hidden; its letter still counts.
    t->setVisible(!face.isNull());
}

void TForm1::showBoard(const Board& board) {
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column)
            setTile({row, column}, board.at({row, column}));
    // Refreshed so the key cursor's description follows the new letters.
    keyCursor_->refresh();
}

void TForm1::showBoard() {
    showBoard(game_.board());
}

bool TForm1::boardCovered() const {
    // The layer alone means the board is in play; the layer with a picture means it is covered.
    return mousemove_->isVisible() && !mousemove_->pixmap().isNull();
}

void TForm1::cover(const QPixmap& picture) {
    mousemove_->setPixmap(picture);
}

void TForm1::uncover() {
    mousemove_->setPixmap(QPixmap());
}

bool TForm1::boardTakesInput() const {
    return playing_ && !busy_ && !game_.paused() && !boardCovered() && !hoepanel_->isVisible();
}

// Board coordinates to a cell: (130, 59) gives row 59 / 58 + 1 = 2 and column 130 / 58 + 1 = 3. A
// point outside the 580-pixel square gives an empty cell, which is off the board.
Cell TForm1::cellAt(QPoint pos) const {
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kBoardPixels || pos.y() >= kBoardPixels) return {};
    return {pos.y() / kTile + 1, pos.x() / kTile + 1};
}

void TForm1::frameSpan(const Span& span, const QColor& colour) {
    const Cell last = span.last();
    // From the first tile's top-left to the last tile's bottom-right pixel: row 2, columns 3..5
    // give (116, 58) to (289, 115).
    const QRect area(QPoint((span.start.column - 1) * kTile, (span.start.row - 1) * kTile),
                     QPoint(last.column * kTile - 1, last.row * kTile - 1));
    swopframe_->showAround(area, colour);
}

void TForm1::hideSwapFrame() {
    swopframe_->hide();
}

void TForm1::cancelDrag() {
    dragging_ = false;
    // The key cursor's held cell goes too, so a word begun by keyboard is forgotten as well.
    keyCursor_->release();
    hideSwapFrame();
}

// --- starting a game --------------------------------------------------------------------------------

void TForm1::option1Click(int level) {
    logo()->hide();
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
    for (QLabel* l : {static_cast<QLabel*>(hoepanel_), msg1_, bonusblok_, gameover_, timepanel_, vlakpanel_})
        l->hide();
    levelPanel()->hide();
    hideHintButton();
    okbut_->hide();
    nuwespel_->show();
    nuwespel_->raise();
    mousemove_->show();
    cover(coverPicture_);
    enableGameButtons(false, false, false);

    // The lists are read again for every game until they have been found.
    if (game_.words().isEmpty()) {
        game_.setWords(WordList::load(programFolder_));
        game_.setHintWords(WordList::load(programFolder_, QStringLiteral("10wenk*.txt")));
    }
    loadLetters();
    // When no board can be made the window returns to the opening page: begin and top-ten enabled,
    // how to play disabled, and a warning.
    if (!game_.start(level)) {
        nuwespel_->hide();
        mousemove_->hide();
        uncover();
        logo()->show();
        hoepanel_->show();
        hoepanel_->raise();
        enableGameButtons(true, false, true);
        showWarning(tr("The word lists (10wlys*.txt) are missing or hold no words, so no game can be "
                       "played. Please re-install this program."));
        return;
    }
    showBoard();
    showScore(0);
    scoreanimatetimer_->stop();
    showTimeBar(kTimeBarWidth);
    timepanel_->show();
    timeouttimer_->start();
    numletters_->setText(tr("%1 letters").arg(game_.bag().letterCount()));
    uncover();
    nuwespel_->hide();
    wenkbut_->show();
    playing_ = true;
    enableGameButtons(true, true, true);
    for (int i = 0; i < 3; ++i)
        vlak_[size_t(i)]->setVisible(i == level - 1);
    // The level is clamped only for this name; the badges above show none for a level outside
    // 1..3.
    vlakpanel_->setAccessibleName(vlak_[size_t(std::clamp(level, 1, 3) - 1)]->accessibleName() + ", " +
                                  numletters_->text());
    vlakpanel_->show();
    mousemove_->setFocus();
}

void TForm1::enableGameButtons(bool begin, bool howTo, bool topTen) {
    beginButton()->setEnabled(begin);
    hoebut_->setEnabled(howTo);
    topTenButton()->setEnabled(topTen);
}

// --- the pointer ----------------------------------------------------------------------------------

void TForm1::mousemoveMouseMove(QPoint pos, Qt::MouseButtons buttons) {
    if (!boardTakesInput()) return;
    const Cell cell = cellAt(pos);
    if (!cell.onBoard()) {
        // Off the board: as on the background around it.
        Image1MouseMove();
        return;
    }
    // A drag shows the white span from its start only while that span lies along one row or
    // column.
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
        frameSpan(*spanBetween(swapCell_, cell), kExchange);
        return;
    }
    // The chosen tile itself shows red, so the child sees the choice.
    frameSpan({cell, Orientation::Horizontal, 1}, cell == swapCell_ ? kExchange : QColor(Qt::black));
    // The choice is dropped only when the pointer is more than one row or column away, so at (4,
    // 4) a choice at (3, 3) stays, and at (5, 3) it goes.
    if (std::abs(cell.row - swapCell_.row) > 1 || std::abs(cell.column - swapCell_.column) > 1)
        swapCell_ = {};
}

void TForm1::Image1MouseMove() {
    hideSwapFrame();
    dragging_ = false;
}

void TForm1::mousemoveMouseDown(QPoint pos, Qt::MouseButton button) {
    if (!playing_ || game_.paused() || boardCovered()) return;
    // The not-a-word picture and the hint marker go on any press during play, even while a move is
    // being shown.
    msg1_->hide();
    blinker_->hide();
    if (busy_) return;
    const Cell cell = cellAt(pos);
    if (!cell.onBoard()) return;
    // A right press on a neighbour of the chosen tile exchanges the two; on the chosen tile itself
    // nothing happens; elsewhere it moves the choice there.
    if (button == Qt::RightButton) {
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

void TForm1::mousemoveMouseUp(QPoint pos, Qt::MouseButton button) {
    if (button != Qt::LeftButton || !dragging_) return;
    // The drag ends before the input check, so a drag released while the board takes no input is
    // dropped, not held.
    dragging_ = false;
    if (!boardTakesInput()) return;
    chooseSpan(dragStart_, cellAt(pos));
}

// One tile does nothing, two neighbours are exchanged, and three or more are claimed when the
// game's list holds their text; otherwise the not-a-word picture shows for 2 seconds.
void TForm1::chooseSpan(Cell start, Cell end) {
    stopHint();
    const std::optional<Span> span = spanBetween(start, end);
    if (!span || span->length == 1) {
        hideSwapFrame();
        return;
    }
    if (span->length == 2) {
        exchangeTiles(span->start, span->last());
        return;
    }
    if (game_.words().contains(game_.board().word(*span))) {
        ClaimWord(*span);
        return;
    }
    hideSwapFrame();
    msg1_->show();
    msg1_->raise();
    hidemsgtimer_->start();
}

// --- the keyboard ---------------------------------------------------------------------------------

QString TForm1::cellDescription(Cell cell) const {
    const QString where = mm::FrameTexts::place(cell.row, cell.column);
    if (!game_.started()) return where;
    QString text = where + QStringLiteral(": ") + QChar::fromLatin1(game_.board().at(cell));
    if (cell == hintCell_) text = tr("%1, hint").arg(text);
    if (const std::optional<QPoint> held = keyCursor_->held())
        text = tr("%1, from row %2, column %3").arg(text).arg(held->y() + 1).arg(held->x() + 1);
    return text;
}

// The first choice holds the tile; the second releases it and is handled as a drag from the held
// tile to this one.
void TForm1::keyCursorSelected(Cell cell) {
    if (!boardTakesInput()) return;
    msg1_->hide();
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held) {
        keyCursor_->hold(keyPoint(cell));
        frameSpan({cell, Orientation::Horizontal, 1}, Qt::white);
        return;
    }
    keyCursor_->release();
    chooseSpan(keyCell(*held), cell);
}

void TForm1::keyCursorMoved(Cell cell) {
    const std::optional<QPoint> held = keyCursor_->held();
    if (!held || !boardTakesInput()) return;
    if (const std::optional<Span> span = spanBetween(keyCell(*held), cell))
        frameSpan(*span, Qt::white);
    else
        hideSwapFrame();
}

void TForm1::keyCursorShifted(Cell cell, QPoint direction) {
    // Direction (1, 0) means the tile to the right, (0, -1) the one above.
    const Cell neighbour{cell.row + direction.y(), cell.column + direction.x()};
    if (!boardTakesInput() || !neighbour.onBoard()) return;
    keyCursor_->release();
    msg1_->hide();
    exchangeTiles(cell, neighbour);
}

// --- moves ----------------------------------------------------------------------------------------

void TForm1::exchangeTiles(Cell a, Cell b) {
    busy_ = true;
    hideSwapFrame();
    stopHint();
    // The game works the exchange at once. The view rebuilds it from the board before: a slide
    // into the exchanged board, then either a slide back or one fall per removal.
    const Board before = game_.board();
    const Exchange e = game_.exchange(a, b);
    // Made here because a kept exchange leaves the game's board with its removals already applied.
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
    // The chosen tile is cleared only when the whole sequence has been shown.
    play(std::move(steps), [this] { swapCell_ = {}; });
}

void TForm1::ClaimWord(const Span& span) {
    // busy_ is set before the claim and cleared again when the claim fails, so no input slips in
    // between.
    busy_ = true;
    hideSwapFrame();
    const std::optional<Claim> claim = game_.claim(span.start, span.last());
    if (!claim) {
        busy_ = false;
        return;
    }
    // The points rise from the middle tile: index (4 - 1) / 2 = 1 for a 4-letter word.
    showPoints(claim->points, span.at((span.length - 1) / 2));
    if (claim->bonus) {
        bonusCount_ = 0;
        bonusImg_->hide();
        // The first blink comes after 210 ms, and each blink after that also comes 210 ms apart
        // until the last one.
        bonusAnimateTimer_->start(210);
    }
    scoreanimatetimer_->start();
    std::vector<Step> steps;
    for (const Removal& r : claim->removals)
        steps.push_back(fall(r));
    play(std::move(steps), {});
}

TForm1::Step TForm1::slide(Cell a, Cell b, const Board& after) const {
    // ab is the pixel step from a to b. The tile now in b starts at a's place and bows +1, while
    // the tile in a starts at b's place and bows -1.
    const QPoint ab((b.column - a.column) * kTile, (b.row - a.row) * kTile);
    // The tile now in b came from a, and the other way round.
    return {after, {{b, -ab, 1}, {a, ab, -1}}, 10, kPauseAfterSlide};
}

TForm1::Step TForm1::fall(const Removal& removal) const {
    const Span& run = removal.run;
    // In a horizontal removal every tile from row 1 to the run's row starts one tile higher and
    // falls 8 pixels a tick. In a vertical one every tile down to the run's last row starts
    // run.length tiles higher and falls 12 a tick; three tiles make 174 pixels, 15 ticks.
    Step step{removal.after, {}, run.orientation == Orientation::Horizontal ? 8 : 12, 0};
    if (run.orientation == Orientation::Horizontal) {
        for (int i = 0; i < run.length; ++i)
            for (int row = 1; row <= run.start.row; ++row)
                step.motions.push_back({{row, run.start.column + i}, {0, -kTile}});
    } else {
        for (int row = 1; row <= run.last().row; ++row)
            step.motions.push_back({{row, run.start.column}, {0, -run.length * kTile}});
    }
    return step;
}

void TForm1::play(std::vector<Step> steps, std::function<void()> done) {
    // The deque owns the steps from here; busy_ holds until finishSteps().
    steps_.assign(steps.begin(), steps.end());
    stepsDone_ = std::move(done);
    busy_ = true;
    // With no steps the done callback runs at once and the board is shown.
    if (steps_.empty()) {
        finishSteps();
        return;
    }
    startStep();
    movetimer_->start();
}

void TForm1::startStep() {
    const Step& step = steps_.front();
    // The step's board is shown first with every tile at home; the moving tiles are then pushed
    // back by their offsets and raised.
    showBoard(step.after);
    for (const Motion& m : step.motions) {
        tile(m.cell)->move(tile(m.cell)->pos() + m.offset);
        tile(m.cell)->raise();
    }
    // The frame and the marker are raised after the moving tiles so they stay on top.
    swopframe_->raise();
    blinker_->raise();
}

void TForm1::movetimerTimer() {
    if (steps_.empty()) {
        movetimer_->stop();
        return;
    }
    Step& step = steps_.front();
    bool moving = false;
    for (Motion& m : step.motions) {
        const auto toward = [&step](int v) {
            // Each offset shrinks by the step's speed toward 0 without passing it, e.g. -58, -48,
            // ..., -8, 0.
            return v > 0 ? std::max(0, v - step.speed) : std::min(0, v + step.speed);
        };
        m.offset = QPoint(toward(m.offset.x()), toward(m.offset.y()));
        // The place is worked out afresh from home plus offset each tick, so the bow is never
        // added twice.
        QPoint at = tileRect(m.cell).topLeft() - letblockpanel_->pos() + m.offset;
        if (m.bow != 0) {
            // Half a sine across the way from one cell to the next, 16 pixels at its widest.
            const double left = std::abs(m.offset.x() + m.offset.y()) / double(kTile);
            const int out = m.bow * int(std::lround(16 * std::sin(M_PI * left)));
            // A tile moving sideways bows up or down, and one moving up or down bows sideways.
            at += m.offset.x() != 0 ? QPoint(0, out) : QPoint(out, 0);
        }
        tile(m.cell)->move(at);
        moving = moving || !m.offset.isNull();
    }
    if (moving) return;
    // Once all tiles are home the motions are cleared, so the next ticks only count the pause.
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

void TForm1::finishSteps() {
    movetimer_->stop();
    steps_.clear();
    // The game's board ends every sequence, whatever the steps last showed.
    showBoard();
    busy_ = false;
    // The callback is taken out before it runs, so it runs once even if it starts another
    // sequence.
    if (auto done = std::exchange(stepsDone_, nullptr)) done();
}

// --- points ---------------------------------------------------------------------------------------

void TForm1::showPoints(int points, Cell middle) {
    for (const auto& frames : pointPictures_)
        for (QLabel* l : frames)
            l->hide();
    // Only 10, 40, 60, 80 and 100 have pictures; any other value shows none and starts no timer.
    const auto value = std::find(kPointValues.begin(), kPointValues.end(), points);
    if (value == kPointValues.end()) return;
    pointsValue_ = int(value - kPointValues.begin());
    pointsTick_ = 0;
    const QLabel* first = pointPictures_[size_t(pointsValue_)][0];
    // The first frame is centred on the middle tile; later frames are moved from there.
    pointsAt_ = tileRect(middle).center() - QPoint(first->width() / 2, first->height() / 2);
    pointsAnimateTimer_->start();
}

void TForm1::pointsAnimateTimerTimer() {
    auto& frames = pointPictures_[size_t(pointsValue_)];
    // Tick n shows frame n, 4n pixels higher; the sixth tick hides the last frame and stops.
    ++pointsTick_;
    for (QLabel* l : frames)
        l->hide();
    if (pointsTick_ > int(frames.size())) {
        pointsAnimateTimer_->stop();
        return;
    }
    QLabel* l = frames[size_t(pointsTick_ - 1)];
    l->move(pointsAt_ - QPoint(0, 4 * pointsTick_));
    l->show();
    l->raise();
}

QLabel* TForm1::pointPicture(int points, int frame) const {
    const auto value = std::find(kPointValues.begin(), kPointValues.end(), points);
    // Null for a value without pictures or a frame outside 1..5.
    if (value == kPointValues.end() || frame < 1 || frame > 5) return nullptr;
    return pointPictures_[size_t(value - kPointValues.begin())][size_t(frame - 1)];
}

void TForm1::bonusAnimateTimerTimer() {
    ++bonusCount_;
    if (bonusCount_ > 13) {
        bonusAnimateTimer_->stop();
        bonusImg_->hide();
        return;
    }
    // Odd ticks show the picture and even ticks hide it. The 13th shows it, then waits 600 ms
    // until the 14th hides it and stops.
    bonusImg_->setVisible(bonusCount_ % 2 == 1);
    bonusImg_->raise();
    if (bonusCount_ == 13) bonusAnimateTimer_->setInterval(600);
}

void TForm1::showScore(int score) {
    // Four digits with leading zeros: 75 shows as 0075.
    punteLed_->setText(QStringLiteral("%1").arg(score, 4, 10, QLatin1Char('0')));
    punteLed_->setAccessibleName(tr("Score %1").arg(score));
}

void TForm1::scoreanimatetimerTimer() {
    // Each tick shows the next shown score; the timer stops once it has reached the game's score.
    if (!game_.stepShownScore()) scoreanimatetimer_->stop();
    showScore(game_.shownScore());
}

void TForm1::hidemsgtimerTimer() {
    hidemsgtimer_->stop();
    msg1_->hide();
}

// --- the hint -------------------------------------------------------------------------------------

void TForm1::wenkbutClick() {
    if (busy_ || !playing_) return;
    // The button comes back with the next move, when stopHint() runs.
    hideHintButton();
    const Hint hint = game_.hint();
    switch (hint.kind) {
    case Hint::Kind::Word:
        startHint(hint.cell);
        // A word hint costs points, so the display counts down to the new score; an exchange hint
        // is free.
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

void TForm1::startHint(Cell cell) {
    // The marker is the letter's picture at 80 percent, int(58 * 0.8) = 46 pixels, on a rounded
    // square; without a picture only the square shows.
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
        const int inner = int(kTile * 0.8);
        if (!face.isNull())
            p.drawPixmap(QRect((kTile - inner) / 2, (kTile - inner) / 2, inner, inner),
                         face.scaled(inner, inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    blinker_->setPixmap(marker);
    blinker_->setGeometry((cell.column - 1) * kTile, (cell.row - 1) * kTile, kTile, kTile);
    blinker_->show();
    blinker_->raise();
    hinttimer_->start();
    // hintCell_ adds "hint" to the key cursor's description of that tile.
    hintCell_ = cell;
    keyCursor_->refresh();
}

void TForm1::hideHintButton() {
    // Qt would hand the focus of a hidden button to the next one; it stays where the hands are.
    if (wenkbut_->hasFocus()) mousemove_->setFocus();
    wenkbut_->hide();
}

void TForm1::stopHint() {
    hinttimer_->stop();
    blinker_->hide();
    if (hintCell_.onBoard()) {
        hintCell_ = {};
        keyCursor_->refresh();
    }
    // The hint button returns only during play and not while a renewal is showing.
    if (playing_ && !renewtimer_->isActive()) wenkbut_->show();
}

void TForm1::hinttimerTimer() {
    blinker_->setVisible(!blinker_->isVisible());
    blinker_->raise();
}

// The time stops and input ends while the new board shows under the renewal picture for 2 seconds;
// the game adds 180 seconds.
void TForm1::renewBoard() {
    timeouttimer_->stop();
    playing_ = false;
    cancelDrag();
    swapCell_ = {};
    stopHint();
    for (QLabel* l : {msg1_, gameover_})
        l->hide();
    hideHintButton();
    enableGameButtons(false, false, false);
    levelPanel()->hide();
    game_.renew();
    showBoard();
    cover(coverPicture_);
    bonusblok_->show();
    bonusblok_->raise();
    renewtimer_->start();
}

void TForm1::renewtimerTimer() {
    renewtimer_->stop();
    uncover();
    bonusblok_->hide();
    playing_ = true;
    enableGameButtons(true, true, true);
    timepanel_->show();
    wenkbut_->show();
    timeouttimer_->start();
    // Run at once so the bar shows the new limit without waiting 500 ms.
    timeouttimerTimer();
}

// --- the time -------------------------------------------------------------------------------------

void TForm1::showTimeBar(int width) {
    timeleft_->setFixedWidth(std::max(width, 0));
    timeleft_->setVisible(width > 0);
    // Green above 113 / 3 = 37 pixels, amber above 113 / 6 = 18, red below; width 0 hides the bar.
    const char* colour = width > kTimeBarWidth / 3   ? "#43c463"
                         : width > kTimeBarWidth / 6 ? "#ffb000"
                                                     : "#e53935";
    timeleft_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 6px;").arg(QLatin1StringView(colour)));
}

void TForm1::timeouttimerTimer() {
    const TimeState t = game_.time();
    if (!t.over) {
        showTimeBar(t.barWidth);
        const int left = t.limit - t.elapsed;
        timeleft_->setAccessibleName(
            tr("Time left: %1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0')));
        return;
    }
    timeUp();
}

void TForm1::timeUp() {
    timeouttimer_->stop();
    playing_ = false;
    // A sequence still being shown ends at once, so the final board is on the tiles and busy_ is
    // clear.
    if (busy_) finishSteps();
    showTimeBar(0);
    msg1_->hide();
    cancelDrag();
    swapCell_ = {};
    stopHint();
    hideHintButton();
    levelPanel()->hide();
    gameover_->show();
    gameover_->raise();
    // Only a score that ranks gets the table; otherwise the buttons stay as they were.
    if (rankScore(game_.score()) > 0) {
        // The table opens in 2 s; the buttons wait for it, so that the entry cannot be lost.
        rememberButtons();
        enableGameButtons(false, false, false);
        showtoptentimer_->start();
    }
}

void TForm1::showtoptentimerTimer() {
    showtoptentimer_->stop();
    showTopTen(true);
}

// --- pauses ---------------------------------------------------------------------------------------

void TForm1::hidePointPictures() {
    pointsAnimateTimer_->stop();
    bonusAnimateTimer_->stop();
    bonusImg_->hide();
    for (const auto& frames : pointPictures_)
        for (QLabel* l : frames)
            l->hide();
}

void TForm1::hoebutClick() {
    // The hint button's visibility and the three buttons' states are kept for okbutClick() to put
    // back.
    hoeHintShown_ = wenkbut_->isVisible();
    hoeButtonsEnabled_[0] = beginButton()->isEnabled();
    hoeButtonsEnabled_[1] = hoebut_->isEnabled();
    hoeButtonsEnabled_[2] = topTenButton()->isEnabled();
    hidePointPictures();
    hideHintButton();
    enableGameButtons(false, false, false);
    levelPanel()->hide();
    hoepanel_->show();
    hoepanel_->raise();
    okbut_->show();
    okbut_->setFocus();
    game_.pause();
}

void TForm1::okbutClick() {
    hoepanel_->hide();
    okbut_->hide();
    enableGameButtons(hoeButtonsEnabled_[0], hoeButtonsEnabled_[1], hoeButtonsEnabled_[2]);
    wenkbut_->setVisible(hoeHintShown_);
    game_.resume();
    mousemove_->setFocus();
}

void TForm1::rememberButtons() {
    // Only the first call stores; after timeUp() the table's later call keeps the states from
    // before the time ran out.
    if (remembered_) return;
    remembered_ = Remembered{wenkbut_->isVisible(), beginButton()->isEnabled(), hoebut_->isEnabled(),
                             topTenButton()->isEnabled(), hoepanel_->isVisible()};
}

void TForm1::setMainButtonsEnabled(bool enabled) {
    if (!enabled) {
        // The top-ten table opens over the board, which is covered, and the time stands still.
        rememberButtons();
        // While the hint blinks its button is hidden, so the button is remembered as shown
        // whenever a game is in play.
        if (hinttimer_->isActive()) remembered_->hint = playing_;
        hinttimer_->stop();
        blinker_->hide();
        hidePointPictures();
        hideHintButton();
        enableGameButtons(false, false, false);
        levelPanel()->hide();
        hoepanel_->hide();
        mousemove_->show();
        cover(logoCover_);
        game_.pause();
        return;
    }
    // With nothing remembered, only begin and top-ten come back enabled.
    const Remembered r = remembered_.value_or(Remembered{false, true, false, true, false});
    remembered_.reset();
    uncover();
    // Before any game the layer goes again with its cover, leaving the opening page as it was.
    if (!game_.started()) mousemove_->hide();
    if (r.howToPanel) {
        hoepanel_->show();
        hoepanel_->raise();
    }
    enableGameButtons(r.begin, r.howTo, r.topTen);
    wenkbut_->setVisible(r.hint && playing_);
    game_.resume();
}

void TForm1::okbut2Click() {
    GameFrame::okbutClick();
}

void TForm1::exitbutClick() {
    closebutClick();
}

void TForm1::logo_linkClick() {
    eplogoClick();
}

void TForm1::beforeLevelPanel() {
    hideHintButton();
}

void TForm1::FormClose() {
    // All nine timers stop, so none fires into a closing window.
    for (QTimer* t : {pointsAnimateTimer_, hinttimer_, hidemsgtimer_, scoreanimatetimer_, timeouttimer_,
                      showtoptentimer_, bonusAnimateTimer_, movetimer_, renewtimer_})
        t->stop();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Escape closes how to play only while its OK button shows; every other key goes to the frame.
    if (event->key() == Qt::Key_Escape && okbut_->isVisible()) {
        okbutClick();
        return;
    }
    GameFrame::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mousemove_) {
        // The cast is used only for the three mouse event types, which are QMouseEvents.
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
            // Leaving the layer hides the ring, except during a drag, which keeps its span.
            if (!dragging_) hideSwapFrame();
            break;
        default:
            break;
        }
    }
    // When the level panel closes during play, the hint button comes back unless a hint blinks,
    // button states are remembered or the pause shows.
    if (watched == levelPanel() && event->type() == QEvent::Hide && levelPanel()->isHidden() && playing_ &&
        !blinker_->isVisible() && !hinttimer_->isActive() && !remembered_ && !okbut_->isVisible())
        wenkbut_->show();
    return GameFrame::eventFilter(watched, event);
}
