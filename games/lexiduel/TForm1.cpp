/*
 * The lexiduel game window: the constructor builds every widget and timer, and the methods keep
 * them in step with the LexiduelGame in game_. A game starts in StartGame, waits for the word list
 * when it is not yet loaded (wordListLoaded), and begins in beginGame. A letter reaches
 * placeLetter either by a mouse drag (LetMouseDown, LetMouseMove, LetMouseUp through eventFilter)
 * or by the two keyboard cursors (tray, then board). A placed letter starts thinktimer_, and its
 * handler runs the computer's turn; STOP game runs the computer's remaining moves through
 * nextmovetimer_, and every ending reaches EndGame. syncControls derives playing_ from the game's
 * phase, loading_ and the covering pages, and most handlers check playing_, zoomed_ and dragging_
 * before acting.
 */
#include "TForm1.h"

#include "common/BoardView.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "games/lexiduel/CommentPanel.h"
#include "games/lexiduel/DuelPictures.h"
#include "games/lexiduel/DuelTexts.h"
#include "games/lexiduel/WordListLoader.h"
#include "games/lexiduel/WordListPage.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"

#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace lexiduel;

namespace {

// The visible part of the board; drop targets, drag scrolling and the white end flash are all
// measured against this rectangle.
constexpr QRect kBoard(70, 7, kViewPixels, kViewPixels);
constexpr QPoint kSupplyTable(7, 7);
// The tray and the comment panel share this top-left corner, so the comment panel is shown over
// the tray's corner.
constexpr QPoint kTiles(72, 501);
constexpr QPoint kCommentPanel(72, 501);
constexpr QRect kCreatedWords(561, 63, 225, 226);
constexpr QRect kWordListPanel(323, 7, 228, 480);
constexpr QRect kHowToPlay(7, 7, 543, 480);
// With 30 letters this gives two rows: letter l sits at column (l-1)%15 and row (l-1)/15. Letter
// 17, for example, is at column 1, row 1, and the tray cursor's y*15+x+1 maps cell (1,1) back to
// 17.
constexpr int kTilesPerRow = 15;

// Each flickertimer_ tick (100 ms) flips flashPhase_, so 20 ticks make ten on-off blinks over
// about two seconds, and the last tick leaves the letter shown.
constexpr int kFlashes = 20;
// The result picture is toggled this many times, once per 300 ms flashwinner_ tick, after the tick
// that hides the white flash; flashwinnerTimer then shows it for good.
constexpr int kWinnerBlinks = 11;
// 12 steps of 19 pixels make 228, the panel's width, so the last step brings the panel exactly to
// x = 0.
constexpr int kSlideSteps = 12;
constexpr int kSlideStep = 19;
// scrollbartimer_ ticks every 50 ms, so ten ticks without a change (about half a second) stop the
// polling.
constexpr int kScrollIdleTicks = 10;
constexpr int kWordListStep = 10;
// The computer's delay after the player's move; nextmovetimer_ spaces the play-out moves by
// kPlayOutPauseMs, and a brief message lasts kBriefMessageMs.
constexpr int kComputerPauseMs = 200;
constexpr int kBriefMessageMs = 2000;
constexpr int kPlayOutPauseMs = 2000;

// Index order up, down, left, right; keyPressEvent maps the arrow keys to the same indexes, so the
// buttons and the keys scroll alike.
const char* const kArrowNames[4] = {"TopPan", "botPan", "leftpan", "rightpan"};
constexpr PanDirection kArrowDirections[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

const mm::PictureFolder picture(QStringLiteral("lexiduel"));

// Letter tiles are named Let1, Let2, let3 .. let30.
QString tileName(int letter) {
    // Letters 1 and 2 get "Let", every later letter gets "let": letter 3 is "let3" and letter 30
    // is "let30".
    return QStringLiteral("%1%2")
        .arg(letter <= 2 ? QStringLiteral("Let") : QStringLiteral("let"))
        .arg(letter);
}

// The label takes the pixmap's own size, so the picture decides the widget's extent.
QLabel* pictureLabel(QWidget* parent, const char* name, const QPixmap& pixmap, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
    label->move(at);
    return label;
}

// A captioned picture button; the caption is also its text and accessible name, and its size
// defaults to 14 pixels.
mm::PictureButton* makeButton(QWidget* parent, const char* name, const QString& caption, const char* pic,
                              QPoint at, int pixelSize = 14) {
    auto* b = new mm::PictureButton(parent);
    b->setObjectName(QLatin1StringView(name));
    b->setText(caption);
    b->setAccessibleName(caption);
    mm::setButtonLooks(b, captioned(picture(pic), caption, pixelSize));
    b->move(at);
    return b;
}

// Centred coloured text over a picture; it lets the mouse through, so clicks reach the widget
// beneath it.
QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& at, int pixelSize,
                const QString& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setFont(mm::suiteFont(pixelSize));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(at);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The constructor appends the keys help from keysHelp() to this text.
QString howToPlayText() {
    return TForm1::tr(
        "<p style='font-size:21px; color:#c85a00;'><b>How to play</b></p>"
        "<p>You and the computer take turns to put one letter on the board.</p>"
        "<ul style='margin-left:-18px;'>"
        "<li>Drag one of your yellow letter tiles onto an empty square beside a letter.</li>"
        "<li>Every row and column of letters must still be able to grow into a word of the word list.</li>"
        "<li>Finish a word and it is yours: it shows under \"Words created\".</li>"
        "<li>Each letter has a value (the small number). Your score is the value of the letters you still "
        "hold, so it goes down as you place letters. <b>The lower score wins!</b></li>"
        "<li>The arrows scroll the board; hold the magnifier between them down to see the whole board.</li>"
        "<li>Click \"STOP game\" when you can go no further: the computer then makes up to five more "
        "moves.</li>"
        "<li>Keys: Return on the board goes to your letters; the arrows choose one and Return picks it up; "
        "then the arrows choose a square and Return puts the letter there. Escape puts it back. - (or Space "
        "on the magnifier) shows the whole board, + shows it at its normal size again.</li></ul>");
}

} // namespace

// Builds the timers first, then the widgets from back to front, and ends with drawBoard and
// syncControls, so the controls start matching the game's state before any game has begun.
TForm1::TForm1(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), random_(mm::systemRandom()), game_(random_),
      loader_(new WordListLoader(this)), wordFolder_(mm::programFolder()) {
    // Each timer is a child of the form, named and connected to one handler; the callers make some
    // of them single-shot.
    auto timer = [this](const char* name, int ms, void (TForm1::*handler)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1StringView(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    pantimer_ = timer("pantimer", 100, &TForm1::pantimerTimer);
    flickertimer_ = timer("flickertimer", 100, &TForm1::flickertimerTimer);
    thinktimer_ = timer("thinktimer", kComputerPauseMs, &TForm1::thinktimerTimer);
    // Single-shot: the computer answers one player's move once; thinktimerTimer also stops it.
    thinktimer_->setSingleShot(true);
    nextmovetimer_ = timer("nextmovetimer", kPlayOutPauseMs, &TForm1::nextmovetimerTimer);
    nextmovetimer_->setSingleShot(true);
    flashwinner_ = timer("flashwinner", 300, &TForm1::flashwinnerTimer);
    hidetimer_ = timer("hidetimer", kBriefMessageMs, &TForm1::hidetimerTimer);
    hidetimer_->setSingleShot(true);
    slidetimer_ = timer("slidetimer", 10, &TForm1::slidetimerTimer);
    scrollbartimer_ = timer("scrollbartimer", 50, &TForm1::scrollbartimerTimer);

    board()->setObjectName(QStringLiteral("playimg"));
    board()->setAccessibleName(QString::fromUtf8(params.displayName));
    board()->board().setBackground(QImage(QStringLiteral(":/lexiduel/playimg.png")));
    connect(board(), &mm::BoardView::boardMouseMove, this, &TForm1::boardMouseMove);
    connect(loader_, &WordListLoader::loaded, this, &TForm1::wordListLoaded);
    // A modal critical box titled with the game's display name; it blocks until OK is pressed.
    showError_ = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(this->params().displayName), text,
                        QMessageBox::Ok, this);
        box.exec();
    };

    // The drag picture along the top of the right-hand column, with the close and minimise pictures.
    QPixmap title = picture("titlebar");
    {
        // The name is drawn twice, first in translucent black one pixel right and down, then in
        // white, which leaves a drop shadow.
        QPainter p(&title);
        p.setFont(mm::suiteFont(24));
        p.setPen(QColor(0, 0, 0, 70));
        p.drawText(QRect(15, 1, 150, title.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(params.displayName));
        p.setPen(Qt::white);
        p.drawText(QRect(14, 0, 150, title.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(params.displayName));
    }
    dragPicture()->setPixmap(title);
    dragPicture()->setGeometry(QRect(QPoint(556, 0), title.size()));
    minButton()->move(716, 10);
    closeButton()->move(756, 10);

    letleft_ = new QLabel(this);
    letleft_->setObjectName(QStringLiteral("letleft"));
    letleft_->setAccessibleName(tr("Letters left"));
    letleft_->setGeometry(QRect(kSupplyTable, QSize(63, 480)));
    letleft_->hide();

    boardView_ = new QLabel(this);
    boardView_->setObjectName(QStringLiteral("board"));
    boardView_->setAccessibleName(tr("Board"));
    boardView_->setGeometry(kBoard);
    boardView_->setMouseTracking(true);
    boardView_->setFocusPolicy(Qt::StrongFocus);
    watchEvents(boardView_);
    boardView_->hide();
    boardCursor_ = new mm::KeyCursor(boardView_);
    boardCursor_->setGrid(kBoardSize, kBoardSize);
    // Cells are placed relative to the scrolled origin_: with origin row 10, column 10, cell
    // (column 12, row 10) starts at x = 2 * kCellPixels, y = 0. The extra pixel makes the frames
    // of neighbouring cells overlap.
    boardCursor_->setCellRect([this](QPoint c) {
        return QRect((c.x() - origin_.column) * kCellPixels, (c.y() - origin_.row) * kCellPixels,
                     kCellPixels + 1, kCellPixels + 1);
    });
    connect(boardCursor_, &mm::KeyCursor::moved, this, &TForm1::showBoardCursor);
    connect(boardCursor_, &mm::KeyCursor::selected, this,
            [this](QPoint c) { boardCursorSelected(c.y(), c.x()); });
    // The board view hands its focus to the keyboard cursor, which is also the play focus used
    // after each start and dialog.
    boardView_->setFocusProxy(boardCursor_);
    setPlayFocus(boardCursor_);

    // The tiles are separate labels rather than one picture, so a single tile can be dragged and
    // raised while the rest stay in the tray.
    for (int l = 1; l <= kLetterCount; ++l) {
        auto* t = new QLabel(this);
        t->setObjectName(tileName(l));
        t->setAccessibleName(letterText(letterByte(l)));
        const int k = (l - 1) % kTilesPerRow;
        t->setGeometry(kTiles.x() + kCellPixels * k, kTiles.y() + kCellPixels * ((l - 1) / kTilesPerRow),
                       kCellPixels, kCellPixels);
        watchEvents(t);
        tiles_[size_t(l - 1)] = t;
    }

    // The tray lets the mouse through to the tiles; its cursor is the keyboard's way to them.
    tray_ = new QWidget(this);
    tray_->setObjectName(QStringLiteral("tray"));
    // Two rows of 15 cells, the same grid as the tiles under it.
    tray_->setGeometry(QRect(kTiles, QSize(kTilesPerRow * kCellPixels, 2 * kCellPixels)));
    tray_->setAttribute(Qt::WA_TransparentForMouseEvents);
    trayCursor_ = new mm::KeyCursor(tray_);
    trayCursor_->setObjectName(QStringLiteral("trayCursor"));
    trayCursor_->setGrid(kTilesPerRow, 2);
    trayCursor_->setCellRect(
        [](QPoint c) { return QRect(c * kCellPixels, QSize(kCellPixels, kCellPixels)); });
    // Tray cell (x, y) means letter y*15 + x + 1, the inverse of the tile layout above.
    trayCursor_->setDescription(
        [this](QPoint c) { return tileDescription(c.y() * kTilesPerRow + c.x() + 1); });
    connect(trayCursor_, &mm::KeyCursor::selected, this,
            [this](QPoint c) { trayCursorSelected(c.y() * kTilesPerRow + c.x() + 1); });
    // The board's cells tell the letter picked up in the tray.
    boardCursor_->setDescription([this](QPoint c) { return cellDescription(c.y(), c.x()); });
    // Cancelling a picked-up letter redraws the tiles so it drops back, and refreshes the board
    // cursor, whose description names the letter being placed.
    connect(trayCursor_, &mm::KeyCursor::cancelled, this, [this] {
        drawTiles();
        boardCursor_->refresh();
    });

    commentpanel_ = new CommentPanel(this);
    commentpanel_->move(kCommentPanel);
    // After a message is confirmed, focus returns to the board when it is visible, otherwise to
    // the new-game button.
    connect(commentpanel_, &CommentPanel::confirmed, this, [this] {
        (playFocus()->isVisible() ? playFocus() : static_cast<QWidget*>(beginButton()))->setFocus();
    });

    cwords_ = new QScrollArea(this);
    cwords_->setObjectName(QStringLiteral("cwords"));
    cwords_->setAccessibleName(DuelTexts::wordsCreated().trimmed());
    cwords_->viewport()->setAccessibleName(cwords_->accessibleName()); // it holds the focus too
    cwords_->setGeometry(kCreatedWords);
    cwords_->setFrameShape(QFrame::NoFrame);
    cwords_->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
    cwordsImage_ = new QLabel;
    cwordsImage_->setObjectName(QStringLiteral("cwordsimg"));
    cwords_->setWidget(cwordsImage_);
    cwords_->hide();

    // The word-list panel slides out from under the board's right edge.
    wlpanel_ = new QLabel(this);
    wlpanel_->setObjectName(QStringLiteral("wlpanel"));
    wlpanel_->setAccessibleName(tr("Word list"));
    wlpanel_->setGeometry(kWordListPanel);
    wlpanel_->hide();
    // The backing picture starts one panel width to the right, outside wlpanel_, so nothing shows
    // until slidetimerTimer moves it left.
    wlback_ = pictureLabel(wlpanel_, "wlback", picture("wlpanel"), {kWordListPanel.width(), 0});
    caption(wlback_, "wltitle", tr("Word list"), QRect(0, 6, kWordListPanel.width(), 30), 18,
            QStringLiteral("#ffffff"));
    wlistimg_ = new QLabel(wlback_);
    wlistimg_->setObjectName(QStringLiteral("wlistimg"));
    wlistimg_->setAccessibleName(tr("Word list"));
    wlistimg_->setGeometry(4, 44, 208, 358);
    // The wheel over the list picture is passed on to the scroll bar in eventFilter.
    watchEvents(wlistimg_);
    scrollbar1_ = new QScrollBar(Qt::Vertical, wlback_);
    scrollbar1_->setObjectName(QStringLiteral("scrollbar1"));
    scrollbar1_->setAccessibleName(tr("Word list"));
    scrollbar1_->setGeometry(212, 44, 14, 358);
    scrollbar1_->setSingleStep(kWordListStep);
    // One click moves kWordListStep and one page moves kWordListStep times kWordsPerPage, the
    // number of words one picture shows.
    scrollbar1_->setPageStep(kWordListStep * kWordsPerPage);
    connect(scrollbar1_, &QScrollBar::valueChanged, this, &TForm1::scrollbar1Change);
    wlokbut_ = makeButton(wlback_, "wlokbut", mm::FrameTexts::ok(), "wlokbut", {54, 420}, 18);
    connect(wlokbut_, &QAbstractButton::clicked, this, &TForm1::wlokbutClick);

    // Buttons of the right-hand column.
    mm::setButtonLooks(beginButton(), captioned(picture("button"), mm::FrameTexts::newGame(), 14));
    beginButton()->setText(mm::FrameTexts::newGame());
    beginButton()->setAccessibleName(beginButton()->text());
    beginButton()->move(561, 298);
    mm::setButtonLooks(topTenButton(), captioned(picture("button"), mm::FrameTexts::topTen(), 14));
    topTenButton()->setText(mm::FrameTexts::topTen());
    topTenButton()->setAccessibleName(topTenButton()->text());
    topTenButton()->move(680, 298);
    hoebut_ = makeButton(this, "hoebut", mm::FrameTexts::howToPlay(), "button", {561, 340});
    woordelysbut_ = makeButton(this, "woordelysbut", tr("Word list"), "button", {680, 340});
    stopbut_ = makeButton(this, "stopbut", tr("STOP game"), "stopbut", {561, 382}, 18);
    connect(hoebut_, &QAbstractButton::clicked, this, &TForm1::hoebutClick);
    connect(woordelysbut_, &QAbstractButton::clicked, this, &TForm1::woordelysbutClick);
    connect(stopbut_, &QAbstractButton::clicked, this, &TForm1::stopbutClick);

    // The arrow cross with the zoom in its centre; a greyed picture covers it while not playing.
    const QString arrowHints[4] = {tr("Scroll up"), tr("Scroll down"), tr("Scroll left"), tr("Scroll right")};
    const QPoint arrowAt[4] = {{606, 436}, {606, 516}, {566, 476}, {646, 476}};
    const char* const arrowPictures[4] = {"panup", "pandown", "panleft", "panright"};
    // Pressing an arrow scrolls once at once and then keeps scrolling on pantimer_ until it is
    // released.
    for (int i = 0; i < 4; ++i) {
        auto* a = new mm::PictureButton(this);
        a->setObjectName(QLatin1StringView(kArrowNames[i]));
        a->setToolTip(arrowHints[i]);
        a->setFocusPolicy(Qt::NoFocus); // the keyboard's arrows scroll the board from the play area
        a->setAccessibleName(arrowHints[i]);
        mm::setButtonLooks(a, picture(arrowPictures[i]));
        a->move(arrowAt[i]);
        const PanDirection d = kArrowDirections[i];
        connect(a, &QAbstractButton::pressed, this, [this, d] { PanMouseDown(d); });
        connect(a, &QAbstractButton::released, this, &TForm1::PanMouseUp);
        arrows_[size_t(i)] = a;
    }
    zoomout_ = new mm::PictureButton(this);
    zoomout_->setObjectName(QStringLiteral("zoomout"));
    zoomout_->setToolTip(tr("Hold to see the whole board"));
    zoomout_->setAccessibleName(zoomout_->toolTip());
    zoomout_->setAccessibleDescription(tr("Space or - shows the whole board, Space or + its normal size"));
    // Reached only by Tab; eventFilter turns Space and Return on it into a switch between the
    // whole board and the normal view.
    zoomout_->setFocusPolicy(Qt::TabFocus);
    watchEvents(zoomout_);
    mm::setButtonLooks(zoomout_, picture("zoomout"));
    zoomout_->move(606, 476);
    connect(zoomout_, &QAbstractButton::pressed, this, &TForm1::zoomoutMouseDown);
    connect(zoomout_, &QAbstractButton::released, this, &TForm1::zoomoutMouseUp);
    // Shown over the arrow cross whenever playing_ is false; syncControls sets its visibility.
    navimgdis_ = pictureLabel(this, "navimgdis", picture("navimgdis"), {566, 436});
    navimgdis_->setAccessibleName(tr("The arrows work during a game"));

    logo()->setPictures({});
    mm::setButtonLooks(logo(), QPixmap(QStringLiteral(":/gameshell/eplogo.png"))
                                   .scaled(84, 84, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo()->move(702, 452);

    // The how-to-play page covers the supply table and the board until a game starts.
    howimg_ = pictureLabel(this, "howimg", picture("howimg"), kHowToPlay.topLeft());
    // The first game key leaves the how-to-play page when its back button shows, otherwise opens
    // the page when the button is enabled.
    setGameKeys({[this] {
                     if (terugbut_->isVisible())
                         terugbutClick();
                     else if (hoebut_->isEnabled())
                         hoebutClick();
                 },
                 {}});
    // The keys help is joined into one paragraph below the instructions.
    auto* howtext = new QLabel(
        howToPlayText() + QStringLiteral("<p>%1</p>").arg(keysHelp().join(QStringLiteral(" · "))), howimg_);
    howtext->setObjectName(QStringLiteral("howtext"));
    howtext->setWordWrap(true);
    howtext->setTextFormat(Qt::RichText);
    howtext->setGeometry(28, 22, 330, 436);
    howtext->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont howFont(QStringLiteral("DejaVu Sans"));
    howFont.setPixelSize(13);
    howtext->setFont(howFont);
    howtext->setStyleSheet(QStringLiteral("color: #203040; background: transparent;"));
    howimg_->setAccessibleName(mm::FrameTexts::howToPlay());
    // Hidden until a game exists to go back to; hoebutClick decides its visibility.
    terugbut_ = makeButton(howimg_, "terugbut", mm::FrameTexts::back(), "button", {400, 420});
    terugbut_->hide();
    connect(terugbut_, &QAbstractButton::clicked, this, &TForm1::terugbutClick);

    // The end of a game over the board: game over, a white flash and the blinking result.
    gameoverimg_ = pictureLabel(this, "gameoverimg", picture("gameover"), {100, 24});
    gameoverimg_->setAccessibleName(tr("Game over!"));
    caption(gameoverimg_, "gameovercaption", gameoverimg_->accessibleName(), QRect(44, 12, 312, 72), 30,
            QStringLiteral("#ffffff"));
    flashimg_ = new QLabel(this);
    flashimg_->setObjectName(QStringLiteral("flashimg"));
    flashimg_->setGeometry(kBoard);
    flashimg_->setStyleSheet(QStringLiteral("background: white;"));
    resultimg_ = new QLabel(this);
    resultimg_->setObjectName(QStringLiteral("resultimg"));
    resultimg_->setGeometry(150, 150, 300, 250);
    resultCaption_ =
        caption(resultimg_, "resultcaption", {}, QRect(0, 196, 300, 46), 26, QStringLiteral("#ffffff"));
    // The end pictures start hidden and are shown only by EndGame.
    hideEndPictures();

    levelPanel()->setPixmap(picture("difpanel"));
    levelPanel()->resize(levelPanel()->pixmap().size());
    levelPanel()->move(190, 100);
    caption(levelPanel(), "difcaption", mm::FrameTexts::chooseLevel(),
            QRect(0, 12, levelPanel()->width(), 36), 22, QStringLiteral("#f07800"));
    const QStringList levels = mm::levelNames();
    // Three level buttons, one under the other, 66 pixels apart.
    for (int i = 0; i < 3; ++i) {
        mm::setButtonLooks(option(i), captioned(QPixmap(QStringLiteral(":/lexiduel/option%1.png").arg(i + 1)),
                                                levels[i], 24));
        option(i)->move(80, 62 + 66 * i);
    }
    marker()->setPixmap(picture("arrcursor"));
    marker()->resize(marker()->pixmap().size());
    marker()->move(24, 70);
    // Over the board, so the scores in the created-words panel stay in sight.
    topTenPanel()->move(80, 34);
    gelukPanel()->move(180, 100);

    drawBoard();
    syncControls();
}

TForm1::~TForm1() = default;

QRect TForm1::boardRect() const {
    return kBoard;
}

// Replacing the random source also replaces game_, so any game under way is dropped.
void TForm1::setRandom(mm::RandomInt random) {
    random_ = std::move(random);
    game_ = LexiduelGame(random_);
}

// ---- Drawing ----

void TForm1::drawBoard() {
    // While the whole board is shown, the normal view is not drawn over it; zoomoutMouseUp clears
    // zoomed_ before redrawing.
    if (zoomed_) return;
    drawBoardView(boardImage_, game_.board(), origin_, game_.markedCell(), flashPhase_);
    boardView_->setPixmap(QPixmap::fromImage(boardImage_));
    // A view scrolled away from the keyboard cursor takes it along to its nearest visible cell.
    const QPoint c = boardCursor_->cell();
    // The cursor is pulled into the visible window: a cursor column left of origin_.column moves
    // to origin_.column, one past the last visible column moves to origin_.column + kViewCells -
    // 1.
    const QPoint shown(std::clamp(c.x(), origin_.column, origin_.column + kViewCells - 1),
                       std::clamp(c.y(), origin_.row, origin_.row + kViewCells - 1));
    boardCursor_->setCell(shown);
}

void TForm1::drawTiles() {
    for (int l = 1; l <= kLetterCount; ++l) {
        // A tile looks available only during play and while the player still holds at least one of
        // that letter.
        const bool available = playing_ && game_.supply().count(Side::Player, l) > 0;
        QLabel* t = tiles_[size_t(l - 1)];
        // A tile looks lifted while it is being dragged or while the keyboard holds it in the
        // tray.
        const bool lifted = (dragging_ && dragLetter_ == l) || pickedLetter() == l;
        t->setPixmap(
            QPixmap::fromImage(tilePicture(letterByte(l), game_.supply().value(l), available, lifted)));
        t->setCursor(available ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
    trayCursor_->refresh();
}

void TForm1::drawPanels() {
    // Redraws the supply table, the created-words picture with both scores, and the tiles; the
    // created-words view returns to its top-left each time.
    letleft_->setPixmap(QPixmap::fromImage(
        supplyTable(game_.supply(), DuelTexts::letterHeading(), DuelTexts::quantityHeading())));
    const CreatedWordsTexts texts{DuelTexts::player(), DuelTexts::computer(), DuelTexts::scoreIs(),
                                  DuelTexts::wordsCreated()};
    const QImage words =
        createdWordsPicture(game_.created(), game_.score(Side::Player), game_.score(Side::Computer), texts);
    cwordsImage_->setPixmap(QPixmap::fromImage(words));
    cwordsImage_->resize(words.size());
    cwords_->horizontalScrollBar()->setValue(0);
    cwords_->verticalScrollBar()->setValue(0);
    drawTiles();
}

void TForm1::drawWordList() {
    if (!words_) return;
    // shownPosition_ records the drawn position, so scrollbartimerTimer can tell when the bar has
    // moved since.
    shownPosition_ = scrollbar1_->value();
    wlistimg_->setPixmap(QPixmap::fromImage(wordListPicture(*words_, shownPosition_)));
}

void TForm1::syncControls() {
    // While the list loads, the game counts as neither in progress nor started, so the buttons
    // stay off.
    const bool inGame = game_.inProgress() && !loading_;
    const bool started = game_.phase() != Phase::NoGame && !loading_;
    const bool playingOut = inGame && game_.stopped();
    const bool covered = topTenOpen_ || howShown_;
    const bool wasPlaying = playing_;
    // Play is possible only in a game in progress that neither the top-ten table nor the
    // how-to-play page covers.
    playing_ = inGame && !covered;
    // How to play stays off before the first game and while the computer plays out its moves.
    hoebut_->setEnabled(started && !covered && !playingOut);
    woordelysbut_->setEnabled(inGame && !game_.stopped() && !covered);
    stopbut_->setEnabled(inGame && !game_.stopped() && !covered);
    // While the top-ten table is open, its button is left as setMainButtonsEnabled set it.
    if (!topTenOpen_) topTenButton()->setEnabled(!playingOut && !(howShown_ && started));
    for (auto* a : arrows_)
        a->setEnabled(playing_);
    zoomout_->setEnabled(playing_);
    navimgdis_->setVisible(!playing_);
    // A letter in hand stays in hand while a page or the table covers the game, and goes back when it ends.
    if (!inGame || playingOut) trayCursor_->release();
    boardCursor_->refresh();
    // When play stops, scrolling stops and the whole-board view is closed, which also redraws the
    // normal board.
    if (!playing_ && wasPlaying) {
        pantimer_->stop();
        if (zoomed_) zoomoutMouseUp();
    }
    drawTiles();
}

// ---- Starting a game ----

void TForm1::StartGame(int levelCode) {
    // Everything from the last game is cleared first: timers, end pictures, the word list, a
    // waiting message and a tile still being dragged, which goes back to its tray place.
    stopGameTimers();
    hideEndPictures();
    closeWordList();
    commentpanel_->confirm();
    if (dragging_) {
        dragging_ = false;
        tiles_[size_t(dragLetter_ - 1)]->move(tileHome_);
    }
    zoomed_ = false;
    flashPhase_ = true;
    endShown_ = false;
    howShown_ = false;
    howimg_->hide();
    origin_ = {};
    // params().levelIndex gives a zero-based index; the game gets it one-based.
    pendingLevel_ = params().levelIndex(levelCode) + 1;

    // The loading picture stays on the board until beginGame draws the game.
    boardImage_ = loadingPicture(DuelTexts::loading());
    boardView_->setPixmap(QPixmap::fromImage(boardImage_));
    boardView_->show();
    letleft_->show();
    cwords_->hide();
    // A list read before is used again, without loading.
    if (words_) {
        beginGame();
        return;
    }
    // loading_ keeps syncControls from treating the game as playable until wordListLoaded clears
    // it.
    loading_ = true;
    syncControls();
    // The names in any letter case, as on the system the game comes from; "wordsb.txt" holds the words
    // the computer plays toward.
    const QString file = mm::findFileNoCase(wordFolder_, QStringLiteral("wordsa.txt"));
    // When no file of that name is found, the plain name in the word folder is passed, so the
    // loader still gets a path to try.
    loader_->load(file.isEmpty() ? QDir(wordFolder_).filePath(QStringLiteral("wordsa.txt")) : file,
                  mm::findFileNoCase(wordFolder_, QStringLiteral("wordsb.txt")));
}

// A null list means the load failed: an error box, then the how-to-play page with a message.
void TForm1::wordListLoaded(std::shared_ptr<const WordList> words) {
    loading_ = false;
    if (!words) {
        showError_(DuelTexts::missingFiles());
        noGame(DuelTexts::noWordList());
        return;
    }
    words_ = std::move(words);
    scrollbar1_->setRange(0, wordListScrollRange(*words_));
    beginGame();
}

void TForm1::beginGame() {
    // Any result other than Started ends here without a game.
    if (game_.start(pendingLevel_, words_) != StartResult::Started) {
        // A list without letters stays out, so that a mended file is read at the next start.
        words_.reset();
        noGame(DuelTexts::noLetters());
        return;
    }
    origin_ = {};
    cwords_->show();
    scrollbar1_->setValue(0);
    syncControls();
    drawBoard();
    drawPanels();
    playFocus()->setFocus();
}

// Leaves a fresh game object and shows the how-to-play page without its back button, since there
// is no game to go back to.
void TForm1::noGame(const QString& message) {
    game_ = LexiduelGame(random_);
    boardView_->hide();
    letleft_->hide();
    cwords_->hide();
    howShown_ = true;
    terugbut_->hide();
    howimg_->show();
    howimg_->raise();
    syncControls();
    showMessage(message, true, true);
}

// ---- Dragging a letter ----

void TForm1::LetMouseDown(int letter, QPoint pos) {
    // A drag starts only during play, with no other drag, for a letter number 1..30 that the game
    // lets the player drag.
    if (!playing_ || dragging_ || letter < 1 || letter > kLetterCount || !game_.canDrag(letterByte(letter)))
        return;
    stopFlash();
    QLabel* t = tiles_[size_t(letter - 1)];
    dragging_ = true;
    // Scrolling by dragging waits until the tile has once been wholly inside the board, so lifting
    // it from the tray below does not scroll at once.
    dragArmed_ = false;
    dragLetter_ = letter;
    tileHome_ = t->pos();
    // The grab point inside the tile is kept, so the tile moves under the pointer without jumping.
    dragOffset_ = pos - t->pos();
    t->setPixmap(
        QPixmap::fromImage(tilePicture(letterByte(letter), game_.supply().value(letter), true, true)));
    t->setCursor(Qt::ClosedHandCursor);
    t->raise();
}

void TForm1::LetMouseMove(QPoint pos) {
    if (!dragging_) return;
    QLabel* t = tiles_[size_t(dragLetter_ - 1)];
    t->move(pos - dragOffset_);
    const QRect tile = t->geometry();
    if (whollyInside(tile, kBoard)) {
        dragArmed_ = true;
        pantimer_->stop();
        return;
    }
    if (!dragArmed_) return;
    // Once armed, a tile leaving the board over an edge scrolls that way; back inside, or where
    // dragScroll gives no direction, scrolling stops.
    const PanDirection d = dragScroll(tile, kBoard);
    if (d.isNone())
        pantimer_->stop();
    else
        startPan(d);
}

void TForm1::LetMouseUp(QPoint) {
    if (!dragging_) return;
    dragging_ = false;
    pantimer_->stop();
    QLabel* t = tiles_[size_t(dragLetter_ - 1)];
    const QPoint dropped = t->pos();
    // The tile always returns to its tray place; only the point where it was dropped is kept to
    // find the cell.
    t->move(tileHome_);
    drawTiles();
    const std::optional<Cell> target = dropTarget(dropped, kBoard);
    if (!target) return;
    // The drop target is a cell of the visible view, so the view's origin is added to get the
    // board cell.
    placeLetter(origin_.row + target->row, origin_.column + target->column, letterByte(dragLetter_));
}

bool TForm1::placeLetter(int row, int column, char letter) {
    // A cell that holds a letter or is blocked takes none, without a word.
    if (game_.board().hasLetter(row, column) || game_.board().isBlocked(row, column)) return false;
    // Only a Placed verdict redraws and goes on; every other verdict returns false, some after a
    // message that needs OK.
    const PlayerMoveResult move = game_.playerMove(row, column, letter);
    switch (move.verdict) {
    case MoveVerdict::Ignored:
        return false;
    case MoveVerdict::InvalidPosition:
        showMessage(DuelTexts::invalidPosition(), true, true);
        return false;
    case MoveVerdict::BeforeRun:
        showMessage(DuelTexts::beforeRun(), true, true);
        return false;
    case MoveVerdict::NoWordRoom:
        showMessage(DuelTexts::wordRoom(move.reason), true, true);
        return false;
    case MoveVerdict::Placed:
        break;
    }
    drawBoard();
    drawPanels();
    // After a placed letter, either the computer answers after kComputerPauseMs, the game is over,
    // or the player moves again and is told how many moves remain.
    if (game_.phase() == Phase::ComputerToMove) {
        showMessage(DuelTexts::thinking(), false, false);
        thinktimer_->start();
    } else if (game_.phase() == Phase::Over) {
        EndGame();
    } else {
        const int left = game_.movesLeft();
        showBriefly(left == 1 ? DuelTexts::oneMoveLeft() : DuelTexts::movesLeft(left));
    }
    return true;
}

// ---- The keyboard ----

int TForm1::pickedLetter() const {
    // The held tray cell is turned into a letter number, 0 when nothing is held: cell (x 4, y 1)
    // gives 1*15 + 4 + 1 = 20.
    const std::optional<QPoint> held = trayCursor_->held();
    return held ? held->y() * kTilesPerRow + held->x() + 1 : 0;
}

QString TForm1::cellDescription(int row, int column) const {
    // Rows and columns are told one-based: cell (0, 0) is spoken as place 1, 1.
    const QString where = mm::FrameTexts::place(row + 1, column + 1);
    QString what;
    const char letter = game_.board().at(row, column);
    if (letter != kEmpty)
        what = (game_.board().isComputerPlaced(row, column) ? tr("%1, the computer's") : tr("%1, yours"))
                   .arg(letterText(letter).toUpper());
    else
        what = game_.board().isBlocked(row, column) ? tr("blocked") : mm::FrameTexts::emptyPlace();
    QString text = where + QStringLiteral(": ") + what;
    // When a letter is picked up in the tray, each cell's description also names it.
    if (const int picked = pickedLetter())
        text = tr("%1; placing %2").arg(text, letterText(letterByte(picked)).toUpper());
    return text;
}

QString TForm1::tileDescription(int letter) const {
    return tr("%1: you have %2, value %3")
        .arg(letterText(letterByte(letter)).toUpper())
        .arg(game_.supply().count(Side::Player, letter))
        .arg(game_.supply().value(letter));
}

// Picking up works only when a drag could start; the tray then holds its current cell and focus
// moves to the board.
void TForm1::trayCursorSelected(int letter) {
    if (!playing_ || dragging_ || !game_.canDrag(letterByte(letter))) return;
    stopFlash();
    trayCursor_->hold(trayCursor_->cell());
    drawTiles();
    boardCursor_->setFocus();
    boardCursor_->refresh();
}

void TForm1::boardCursorSelected(int row, int column) {
    const int letter = pickedLetter();
    // Return on the board with nothing picked up goes back to the tray.
    if (letter == 0) {
        trayCursor_->setFocus();
        return;
    }
    // A refused placement leaves the letter held, so another cell can be tried.
    if (!playing_ || !placeLetter(row, column, letterByte(letter))) return;
    trayCursor_->release();
    drawTiles();
    boardCursor_->refresh();
}

void TForm1::showBoardCursor() {
    const QPoint c = boardCursor_->cell();
    ViewOrigin view = origin_;
    // The view moves just far enough to show the cursor: when rows 0..kViewCells-1 are shown and
    // the cursor moves to row kViewCells, origin_.row becomes 1.
    view.row = std::clamp(view.row, c.y() - kViewCells + 1, c.y());
    view.column = std::clamp(view.column, c.x() - kViewCells + 1, c.x());
    if (view == origin_) return;
    origin_ = view;
    drawBoard();
}

// ---- The computer ----

void TForm1::thinktimerTimer() {
    thinktimer_->stop();
    ComputerTurn();
}

// Nothing is shown when the game did not act; a message from showComputerTurn is kept, otherwise
// the panel tells a player without letters how to end, or hides.
void TForm1::ComputerTurn() {
    const ComputerTurnResult turn = game_.computerTurn();
    if (!turn.acted) return;
    if (showComputerTurn(turn)) return;
    // A player without letters can only end the game: say how.
    if (game_.phase() == Phase::PlayerToMove && game_.supply().total(Side::Player) == 0)
        showMessage(DuelTexts::noLettersLeft(), false, false);
    else
        commentpanel_->hideUnlessWaiting();
}

// Returns true when it put up a message of its own, so callers do not cover it with another. A
// cell off the board shows an error and leaves the view where it is; otherwise the view centres on
// the computer's letter.
bool TForm1::showComputerTurn(const ComputerTurnResult& turn) {
    const Cell last = game_.computerMemory().lastComputerCell;
    bool shown = false;
    if (!onBoard(last.row, last.column)) {
        showMessage(DuelTexts::invalidCell(), true, true);
        shown = true;
    } else {
        origin_ = centredOn(last);
    }
    if (turn.placed) {
        startFlash();
        // The keys follow the computer's letter, and a screen reader names it.
        boardCursor_->setCell({last.column, last.row});
    }
    drawBoard();
    drawPanels();
    // GameOver and NeitherCanMove end the game; the two "ahead" cases show what was offered and
    // wait for OK.
    switch (turn.noMove) {
    case NoMove::None:
        return shown;
    case NoMove::GameOver:
        showMessage(DuelTexts::stoppedNoMove(), false, false);
        EndGame();
        return true;
    case NoMove::NeitherCanMove:
        showMessage(DuelTexts::neitherCanMove(), false, false);
        EndGame();
        return true;
    case NoMove::ComputerAhead:
        showMessage(DuelTexts::computerAhead(turn.offered), false, true);
        return true;
    case NoMove::PlayerAheadOrLevel:
        showMessage(DuelTexts::playerAheadOrLevel(turn.offered), false, true);
        return true;
    }
    return shown;
}

void TForm1::stopbutClick() {
    // Ended finishes at once; any other accepted stop runs the first play-out step now, and each
    // step schedules the next.
    const StopResult stop = game_.stop();
    if (stop == StopResult::Ignored) return;
    syncControls();
    if (stop == StopResult::Ended)
        EndGame();
    else
        nextmovetimerTimer();
}

void TForm1::nextmovetimerTimer() {
    nextmovetimer_->stop();
    const PlayOutStep step = game_.playOut();
    if (!step.acted) return;
    showMessage(DuelTexts::computerMovesLeft(step.movesLeftShown), false, false);
    const bool shown = showComputerTurn(step.turn);
    // The moves-used-up note appears only when showComputerTurn has put up no message of its own.
    if (step.movesUsedUp && !shown) showMessage(DuelTexts::computerMovesUsedUp(), false, false);
    if (step.ended)
        EndGame();
    else
        nextmovetimer_->start();
}

// ---- The end of a game ----

void TForm1::EndGame() {
    // EndGame can be reached twice in one step, for example from showComputerTurn and then from
    // step.ended, so later calls do nothing until StartGame clears endShown_.
    if (endShown_) return;
    endShown_ = true;
    stopFlash();
    thinktimer_->stop();
    nextmovetimer_->stop();
    pantimer_->stop();
    closeWordList();
    syncControls();

    // A result that is neither a player win nor a computer win is shown as a draw.
    const char* pic = "draw";
    QString text = tr("It's a draw!");
    if (game_.result() == GameResult::PlayerWins) {
        pic = "win";
        text = tr("You win!");
    } else if (game_.result() == GameResult::ComputerWins) {
        pic = "lose";
        text = tr("The computer wins!");
    }
    resultimg_->setPixmap(picture(pic));
    resultimg_->setAccessibleName(text);
    resultCaption_->setText(text);
    // Long captions shrink to fit the ribbon.
    QFont f = resultCaption_->font();
    // The caption shrinks one pixel at a time from 26 while it is wider than 270 pixels, stopping
    // at 12 pixels.
    for (f.setPixelSize(26); f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(text) > 270;)
        f.setPixelSize(f.pixelSize() - 1);
    resultCaption_->setFont(f);
    // The white flash lies over the board, under the pictures.
    for (QLabel* l : {flashimg_, gameoverimg_, resultimg_}) {
        l->show();
        l->raise();
    }
    // An open how-to-play page stays above the end pictures.
    if (howShown_) howimg_->raise();
    winnerTicks_ = 0;
    flashwinner_->start();
}

void TForm1::flashwinnerTimer() {
    // The first tick only removes the white flash; the following ticks blink the result.
    if (flashimg_->isVisible()) {
        flashimg_->hide();
        return;
    }
    resultimg_->setVisible(!resultimg_->isVisible());
    if (++winnerTicks_ < kWinnerBlinks) return;
    flashwinner_->stop();
    resultimg_->show();
    const int score = game_.score(Side::Player);
    // The top-ten table opens only for a score that ranks and only when the player placed at least
    // one letter.
    if (rankScore(score) > 0 && game_.playerPlacedLetter()) showTopTen(true);
}

void TForm1::hideEndPictures() {
    flashwinner_->stop();
    for (QLabel* l : {gameoverimg_, resultimg_, flashimg_})
        l->hide();
}

// ---- Scrolling and zoom ----

void TForm1::PanMouseDown(PanDirection direction) {
    if (!playing_ || zoomed_) return;
    startPan(direction);
}

void TForm1::startPan(PanDirection direction) {
    panDirection_ = direction;
    // A running pan only takes the new direction, so a drag over another edge turns the scroll
    // without a second first step.
    if (pantimer_->isActive()) return;
    panAtOnce(origin_, direction);
    drawBoard();
    // The first step is taken at once; the timer repeats it unless that edge is already reached.
    if (!atEnd(origin_, direction)) pantimer_->start();
}

void TForm1::PanMouseUp() {
    pantimer_->stop();
}

void TForm1::boardMouseMove() {
    // Moving over the board ends a scroll that a drag did not start.
    if (!dragging_) pantimer_->stop();
}

void TForm1::pantimerTimer() {
    // panTick returns false at the board's edge, which stops the timer after that last redraw.
    if (!panTick(origin_, panDirection_)) pantimer_->stop();
    drawBoard();
}

void TForm1::zoomoutMouseDown() {
    zoomOut(DuelTexts::zoomHeld());
}

void TForm1::zoomOut(const QString& howBack) {
    if (!playing_ || zoomed_) return;
    // An empty result shows only a brief note; neither message replaces one that waits for OK.
    const std::optional<QImage> whole = zoomedBoard(game_.board(), game_.markedCell());
    if (!whole) {
        if (!commentpanel_->waiting()) showBriefly(DuelTexts::zoomNotNeeded());
        return;
    }
    zoomed_ = true;
    boardView_->setPixmap(QPixmap::fromImage(*whole));
    if (!commentpanel_->waiting()) showMessage(howBack, false, false);
}

void TForm1::zoomoutMouseUp() {
    if (!zoomed_) return;
    zoomed_ = false;
    drawBoard();
    const QString shown = commentpanel_->text();
    // The panel is hidden only when it still shows one of the zoom hints, so other messages stay.
    if (shown == DuelTexts::zoomHeld() || shown == DuelTexts::zoomHeldByKey())
        commentpanel_->hideUnlessWaiting();
}

// ---- The flash of the computer's letter ----

void TForm1::startFlash() {
    flashCount_ = 0;
    flashPhase_ = true;
    flickertimer_->start();
}

void TForm1::stopFlash() {
    flickertimer_->stop();
    // The board is redrawn only when the letter was in its hidden phase.
    if (!flashPhase_) {
        flashPhase_ = true;
        drawBoard();
    }
}

void TForm1::flickertimerTimer() {
    flashPhase_ = !flashPhase_;
    if (++flashCount_ >= kFlashes) {
        flickertimer_->stop();
        flashPhase_ = true;
    }
    drawBoard();
}

// ---- Messages ----

void TForm1::showMessage(const QString& text, bool error, bool withOk) {
    // Stopping the timer keeps an earlier brief message's timeout from hiding this one.
    hidetimer_->stop();
    commentpanel_->showMessage(text, error ? CommentPanel::Kind::Error : CommentPanel::Kind::Information,
                               withOk);
}

void TForm1::showBriefly(const QString& text) {
    showMessage(text, false, false);
    hidetimer_->start();
}

void TForm1::hidetimerTimer() {
    commentpanel_->hideUnlessWaiting();
}

// ---- How to play ----

void TForm1::hoebutClick() {
    // The page covers the board, the supply table and the created words; the back button shows
    // only once a game exists.
    howShown_ = true;
    closeWordList();
    commentpanel_->confirm();
    boardView_->hide();
    letleft_->hide();
    cwords_->hide();
    terugbut_->setVisible(game_.phase() != Phase::NoGame);
    howimg_->show();
    howimg_->raise();
    syncControls();
    if (terugbut_->isVisible()) terugbut_->setFocus();
}

void TForm1::terugbutClick() {
    howShown_ = false;
    howimg_->hide();
    boardView_->show();
    letleft_->show();
    cwords_->show();
    syncControls();
    playFocus()->setFocus();
}

// The frame disables its main buttons while the top-ten table is open, so this tracks that state
// for syncControls.
void TForm1::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    topTenOpen_ = !enabled;
    syncControls();
}

// ---- The word list ----

void TForm1::woordelysbutClick() {
    // Opens only with a list loaded and the panel not already out; the picture is drawn before the
    // slide starts.
    if (!words_ || wlpanel_->isVisible()) return;
    stopFlash();
    drawWordList();
    slideStep_ = 0;
    wlback_->move(kWordListPanel.width(), 0);
    wlpanel_->show();
    wlpanel_->raise();
    slidetimer_->start();
}

void TForm1::slidetimerTimer() {
    // Step 1 puts the picture at x = 228 - 19 = 209; step 12 reaches 0, where it is set exactly
    // and the scroll bar takes the focus.
    wlback_->move(kWordListPanel.width() - kSlideStep * ++slideStep_, 0);
    if (slideStep_ >= kSlideSteps) {
        slidetimer_->stop();
        wlback_->move(0, 0);
        scrollbar1_->setFocus();
    }
}

void TForm1::wlokbutClick() {
    closeWordList();
    if (playFocus()->isVisible()) playFocus()->setFocus();
}

// Stops the slide and the scroll polling, so neither moves a hidden panel.
void TForm1::closeWordList() {
    slidetimer_->stop();
    scrollbartimer_->stop();
    wlpanel_->hide();
}

void TForm1::scrollbar1Change() {
    // Each change redraws at once and restarts the idle count; the polling timer then catches
    // values the bar takes without a redraw here.
    drawWordList();
    scrollIdle_ = 0;
    scrollbartimer_->start();
}

void TForm1::scrollbartimerTimer() {
    if (scrollbar1_->value() != shownPosition_) {
        drawWordList();
        scrollIdle_ = 0;
    } else if (++scrollIdle_ >= kScrollIdleTicks) {
        scrollbartimer_->stop();
    }
}

// ---- Closing, keys and pointer ----

void TForm1::stopGameTimers() {
    // All eight timers, so no handler runs for a game that has ended or been replaced.
    for (QTimer* t : {pantimer_, flickertimer_, thinktimer_, nextmovetimer_, flashwinner_, hidetimer_,
                      slidetimer_, scrollbartimer_})
        t->stop();
}

void TForm1::FormClose() {
    stopGameTimers();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Each arrow key scrolls one step at once; none while zoomed or dragging.
        if (playing_ && !zoomed_ && !dragging_) {
            const int i = event->key() == Qt::Key_Up     ? 0
                          : event->key() == Qt::Key_Down ? 1
                          : event->key() == Qt::Key_Left ? 2
                                                         : 3;
            panAtOnce(origin_, kArrowDirections[i]);
            drawBoard();
        }
        return;
    case Qt::Key_Minus:
        zoomOut(DuelTexts::zoomHeldByKey());
        return;
    // Key_Equal also counts, as + is typed on the = key on common layouts.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomoutMouseUp();
        return;
    case Qt::Key_Escape:
        // Escape closes, in order, the word list, the how-to-play page, a waiting message and a
        // picked-up letter; anything else goes to GameFrame.
        if (wlpanel_->isVisible()) {
            wlokbutClick();
            return;
        }
        if (terugbut_->isVisible()) { // Escape leaves the how-to-play page as in every game
            terugbutClick();
            return;
        }
        if (commentpanel_->waiting()) {
            commentpanel_->confirm();
            return;
        }
        if (playing_ && pickedLetter() != 0) { // under the table Escape closes it and the letter stays
            trayCursor_->release();
            drawTiles();
            trayCursor_->setFocus();
            return;
        }
        break;
    default:
        break;
    }
    GameFrame::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The move is only noted here, and the event goes on as usual.
    if (watched == boardView_ && type == QEvent::MouseMove) boardMouseMove();
    if (watched == zoomout_ && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // By keys the magnifier switches: Space or Return shows the whole board and the next brings it back.
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool chooses =
            key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (chooses) {
            // Auto-repeats are ignored, so holding the key switches once; both press and release
            // are consumed, so the button's own key handling does not fire pressed and released.
            if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
                if (zoomed_)
                    zoomoutMouseUp();
                else
                    zoomOut(DuelTexts::zoomHeldByKey());
            }
            return true;
        }
    }
    // The wheel over the list picture scrolls the scroll bar, whose change redraws the list.
    if (watched == wlistimg_ && type == QEvent::Wheel) {
        QCoreApplication::sendEvent(scrollbar1_, event);
        return true;
    }
    for (int l = 1; l <= kLetterCount; ++l) {
        if (watched != tiles_[size_t(l - 1)]) continue;
        // Events that are not mouse events fall through to GameFrame.
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (!mouse) break;
        // Positions are mapped to the form's coordinates, as the tiles move inside the form.
        const QPoint pos = tiles_[size_t(l - 1)]->mapTo(this, mouse->position().toPoint());
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            LetMouseDown(l, pos);
            return true;
        }
        if (type == QEvent::MouseMove) {
            LetMouseMove(pos);
            return true;
        }
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            LetMouseUp(pos);
            return true;
        }
        break;
    }
    return GameFrame::eventFilter(watched, event);
}
