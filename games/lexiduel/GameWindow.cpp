/*
 * Runs the duel's window. Its controls come from controlTable through mm::buildScreen, and which
 * of them show or take input comes from screenTable through syncControls. Starting loads the word
 * list once through WordListLoader, then beginGame starts a LexiduelGame. A player's letter,
 * dragged from a tile or picked with the tray's and board's key cursors, goes through placeLetter
 * to game_.playerMove. The computer answers from thinktimer in ComputerTurn. STOP turns to
 * play-out steps on nextmovetimer, and EndGame shows the result. screen_, underPage_ and
 * topTenOpen_ together choose the table row, so any change to them must be followed by
 * syncControls.
 */
#include "GameWindow.h"

#include "common/BoardView.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/NamedTimer.h"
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

namespace lexiduel {

namespace {

// The board view's place on the window; drops and drag scrolling are measured against this
// rectangle.
constexpr QRect kBoard(70, 7, kViewPixels, kViewPixels);
constexpr QPoint kSupplyTable(7, 7);
constexpr QPoint kTiles(72, 501);
// The comment panel is placed at the same point as the tile tray.
constexpr QPoint kCommentPanel(72, 501);
constexpr QRect kCreatedWords(561, 63, 225, 226);
constexpr QRect kWordListPanel(323, 7, 228, 480);
constexpr QRect kHowToPlay(7, 7, 543, 480);
// Tile l sits in column (l - 1) % 15 and row (l - 1) / 15, so letter 17 is the second tile of the
// second row; the tray cursor uses the same layout.
constexpr int kTilesPerRow = 15;

// Mark toggles of the computer's letter at 100 ms each, two seconds in all.
constexpr int kFlashes = 20;
// Visibility toggles of the result picture at 300 ms each before it stays shown.
constexpr int kWinnerBlinks = 11;
// Twelve steps of 19 pixels make 228, the word-list panel's width, so the slide ends exactly at 0
// after about 120 ms.
constexpr int kSlideSteps = 12;
constexpr int kSlideStep = 19;
// Ticks of 50 ms without a new scroll position, so polling stops after half a second of rest.
constexpr int kScrollIdleTicks = 10;
constexpr int kWordListStep = 10;
constexpr int kComputerPauseMs = 200;
constexpr int kBriefMessageMs = 2000;
constexpr int kPlayOutPauseMs = 2000;

// Parallel arrays: up, down, left and right, in the same order keyPressEvent picks for the arrow
// keys.
const char* const kArrowNames[4] = {"TopPan", "botPan", "leftpan", "rightpan"};
constexpr PanDirection kArrowDirections[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

const mm::PictureFolder picture(QStringLiteral("lexiduel"));

// Letter tiles are named Let1, Let2, let3 .. let30.
QString tileName(int letter) {
    return QStringLiteral("%1%2")
        .arg(letter <= 2 ? QStringLiteral("Let") : QStringLiteral("let"))
        .arg(letter);
}

const QString kBoardView = QStringLiteral("board");
const QString kLetleft = QStringLiteral("letleft");
const QString kCwords = QStringLiteral("cwords");
const QString kHowimg = QStringLiteral("howimg");
const QString kTerugbut = QStringLiteral("terugbut");
const QString kNavimgdis = QStringLiteral("navimgdis");
const QString kHoebut = QStringLiteral("hoebut");
const QString kWoordelysbut = QStringLiteral("woordelysbut");
const QString kStopbut = QStringLiteral("stopbut");
const QString kPuntebut = QStringLiteral("puntebut");
const QString kZoomout = QStringLiteral("zoomout");
const QString kWlback = QStringLiteral("wlback");

// The rows of the table under the top ten: what their screen shows, nothing enabled.
constexpr int kUnderTable = 100;

QString howToPlayText() {
    return GameWindow::tr(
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

// Each entry places one named control. An entry with a parent is placed relative to that parent,
// so kWlback starts one panel-width to the right inside wlpanel, where it is clipped until
// slidetimer moves it in.
QList<mm::Control> GameWindow::controlTable(const QPixmap& title) const {
    using K = mm::ControlKind;
    // A button whose picture carries its caption.
    const auto button = [](const QString& name, const QString& caption, const char* face, QPoint at,
                           int pixelSize = 14, const QString& parent = {}) {
        return mm::Control{.name = name,
                           .kind = K::Button,
                           .geometry = {at, QSize()},
                           .picture = captioned(picture(face), caption, pixelSize),
                           .accessibleName = caption,
                           .parent = parent};
    };
    // A caption over a picture, centred.
    const auto caption = [](const QString& name, const QString& text, const QRect& at, int pixelSize,
                            const QColor& colour, const QString& parent) {
        return mm::Control{.name = name,
                           .kind = K::Picture,
                           .geometry = at,
                           .text = text,
                           .parent = parent,
                           .fontPixels = pixelSize,
                           .colour = colour};
    };
    const QPixmap difpanel = picture("difpanel");
    QList<mm::Control> table = {
        // The drag picture along the top of the right-hand column, with the close and minimise pictures.
        {.name = dragPicture()->objectName(), .geometry = {QPoint(556, 0), title.size()}, .picture = title},
        {.name = minButton()->objectName(), .geometry = {716, 10, 0, 0}},
        {.name = closeButton()->objectName(), .geometry = {756, 10, 0, 0}},
        {.name = kLetleft, .geometry = {kSupplyTable, QSize(63, 480)}, .accessibleName = tr("Letters left")},
        {.name = kBoardView, .geometry = kBoard, .accessibleName = tr("Board")},
    };
    for (int l = 1; l <= kLetterCount; ++l) {
        const int k = (l - 1) % kTilesPerRow;
        // Tiles are laid in rows of kTilesPerRow, each one cell in size, from kTiles down.
        table.append(
            {.name = tileName(l),
             .geometry = {kTiles.x() + kCellPixels * k, kTiles.y() + kCellPixels * ((l - 1) / kTilesPerRow),
                          kCellPixels, kCellPixels},
             .accessibleName = letterText(letterByte(l))});
    }
    const QString arrowHints[4] = {tr("Scroll up"), tr("Scroll down"), tr("Scroll left"), tr("Scroll right")};
    // The four arrows stand 40 pixels from the cross's centre at (606, 476), where the magnifier
    // goes; navimgdis at (566, 436) covers the whole cross.
    const QPoint arrowAt[4] = {{606, 436}, {606, 516}, {566, 476}, {646, 476}};
    const char* const arrowPictures[4] = {"panup", "pandown", "panleft", "panright"};
    table += {
        // The tray lets the mouse through to the tiles; its cursor is the keyboard's way to them.
        {.name = QStringLiteral("tray"),
         .kind = K::Picture,
         .geometry = {kTiles, QSize(kTilesPerRow * kCellPixels, 2 * kCellPixels)}},
        {.name = QStringLiteral("commentpanel"), .geometry = {kCommentPanel, QSize()}},
        {.name = kCwords, .geometry = kCreatedWords, .accessibleName = DuelTexts::wordsCreated().trimmed()},
        // The word-list panel slides out from under the board's right edge.
        {.name = QStringLiteral("wlpanel"), .geometry = kWordListPanel, .accessibleName = tr("Word list")},
        {.name = kWlback,
         .geometry = {kWordListPanel.width(), 0, 0, 0},
         .picture = picture("wlpanel"),
         .parent = QStringLiteral("wlpanel")},
        caption(QStringLiteral("wltitle"), tr("Word list"), QRect(0, 6, kWordListPanel.width(), 30), 18,
                Qt::white, kWlback),
        {.name = QStringLiteral("wlistimg"),
         .geometry = {4, 44, 208, 358},
         .accessibleName = tr("Word list"),
         .parent = kWlback},
        button(QStringLiteral("wlokbut"), mm::FrameTexts::ok(), "wlokbut", {54, 420}, 18, kWlback),
        // Buttons of the right-hand column (New game and Top ten follow the logo in the Tab order).
        button(kHoebut, mm::FrameTexts::howToPlay(), "button", {561, 340}),
        button(kWoordelysbut, tr("Word list"), "button", {680, 340}),
        button(kStopbut, tr("STOP game"), "stopbut", {561, 382}, 18),
    };
    // The arrow cross with the zoom in its centre; a greyed picture covers it while not playing.
    for (int i = 0; i < 4; ++i)
        table.append({.name = QLatin1StringView(kArrowNames[i]),
                      .kind = K::Button,
                      .geometry = {arrowAt[i], QSize()},
                      .picture = picture(arrowPictures[i]),
                      .tooltip = arrowHints[i],
                      .accessibleName = arrowHints[i]});
    table += {
        {.name = kZoomout,
         .kind = K::Button,
         .geometry = {606, 476, 0, 0},
         .picture = picture("zoomout"),
         .tooltip = tr("Hold to see the whole board"),
         .accessibleName = tr("Hold to see the whole board")},
        {.name = kNavimgdis,
         .geometry = {566, 436, 0, 0},
         .picture = picture("navimgdis"),
         .accessibleName = tr("The arrows work during a game")},
        // The how-to-play page covers the supply table and the board until a game starts.
        {.name = kHowimg,
         .geometry = {kHowToPlay.topLeft(), QSize()},
         .picture = picture("howimg"),
         .accessibleName = mm::FrameTexts::howToPlay()},
        {.name = QStringLiteral("howtext"), .geometry = {28, 22, 330, 436}, .parent = kHowimg},
        button(kTerugbut, mm::FrameTexts::back(), "button", {400, 420}, 14, kHowimg),
        {.name = logo()->objectName(),
         .geometry = {702, 452, 0, 0},
         .picture = QPixmap(QStringLiteral(":/gameshell/eplogo.png"))
                        .scaled(84, 84, Qt::KeepAspectRatio, Qt::SmoothTransformation)},
        button(beginButton()->objectName(), mm::FrameTexts::newGame(), "button", {561, 298}),
        button(topTenButton()->objectName(), mm::FrameTexts::topTen(), "button", {680, 298}),
        // The end of a game over the board: game over, a white flash and the blinking result.
        {.name = QStringLiteral("gameoverimg"),
         .geometry = {100, 24, 0, 0},
         .picture = picture("gameover"),
         .accessibleName = tr("Game over!")},
        caption(QStringLiteral("gameovercaption"), tr("Game over!"), QRect(44, 12, 312, 72), 30, Qt::white,
                QStringLiteral("gameoverimg")),
        {.name = QStringLiteral("flashimg"), .geometry = kBoard},
        {.name = QStringLiteral("resultimg"), .geometry = {150, 150, 300, 250}},
        caption(QStringLiteral("resultcaption"), {}, QRect(0, 196, 300, 46), 26, Qt::white,
                QStringLiteral("resultimg")),
        {.name = levelPanel()->objectName(), .geometry = {190, 100, 0, 0}, .picture = difpanel},
        caption(QStringLiteral("difcaption"), mm::FrameTexts::chooseLevel(),
                QRect(0, 12, difpanel.width(), 36), 22, QColor(0xf0, 0x78, 0x00), levelPanel()->objectName()),
    };
    const QStringList levels = mm::levelNames();
    // One option picture per level, 66 pixels apart, each captioned with its level's name.
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .geometry = {80, 62 + 66 * i, 0, 0},
                      .picture = captioned(picture(QStringLiteral("option%1").arg(i + 1)), levels[i], 24)});
    table += {
        {.name = marker()->objectName(), .geometry = {24, 70, 0, 0}, .picture = picture("arrcursor")},
        // Over the board, so the scores in the created-words panel stay in sight.
        {.name = topTenPanel()->objectName(), .geometry = {80, 34, 0, 0}},
        {.name = gelukPanel()->objectName(), .geometry = {180, 100, 0, 0}},
    };
    return table;
}

// Each row gives a screen's number, the controls it shows and the controls it enables. The
// kPuntebut name is listed for enabling only on the opening, loading, playing and over screens.
QList<mm::PhaseRow> GameWindow::screenTable() {
    const QStringList arrows = {QLatin1StringView(kArrowNames[0]), QLatin1StringView(kArrowNames[1]),
                                QLatin1StringView(kArrowNames[2]), QLatin1StringView(kArrowNames[3]),
                                kZoomout};
    const QStringList game = {kBoardView, kLetleft, kCwords};
    const QList<mm::PhaseRow> rows = {
        {int(Screen::Opening), {kHowimg, kNavimgdis}, {kPuntebut}},
        {int(Screen::Loading), {kBoardView, kLetleft, kNavimgdis}, {kPuntebut}},
        {int(Screen::Playing), game, QStringList{kHoebut, kWoordelysbut, kStopbut, kPuntebut} + arrows},
        {int(Screen::PlayingOut), game, arrows},
        {int(Screen::HowToPlay), {kHowimg, kTerugbut, kNavimgdis}, {}},
        {int(Screen::Over), game + QStringList{kNavimgdis}, {kHoebut, kPuntebut}},
    };
    QList<mm::PhaseRow> table = rows;
    // Under the table the arrows rest too, and their greyed picture shows.
    for (const mm::PhaseRow& r : rows)
        table.append({r.phase + kUnderTable,
                      r.shown.contains(kNavimgdis) ? r.shown : r.shown + QStringList{kNavimgdis},
                      {}});
    return table;
}

GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), random_(mm::systemRandom()), game_(random_),
      loader_(new WordListLoader(this)), wordFolder_(mm::programFolder()), screens_(screenTable()) {
    // Makes a timer through mm::namedTimer and connects its timeout to the given member function.
    auto timer = [this](const char* name, int ms, void (GameWindow::*handler)()) {
        QTimer* t = mm::namedTimer(this, name, ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    pantimer_ = timer("pantimer", 100, &GameWindow::pantimerTimer);
    flickertimer_ = timer("flickertimer", 100, &GameWindow::flickertimerTimer);
    thinktimer_ = timer("thinktimer", kComputerPauseMs, &GameWindow::thinktimerTimer);
    // The computer's pause, the play-out step and the brief message each fire once per start; the
    // other timers repeat until stopped.
    thinktimer_->setSingleShot(true);
    nextmovetimer_ = timer("nextmovetimer", kPlayOutPauseMs, &GameWindow::nextmovetimerTimer);
    nextmovetimer_->setSingleShot(true);
    flashwinner_ = timer("flashwinner", 300, &GameWindow::flashwinnerTimer);
    hidetimer_ = timer("hidetimer", kBriefMessageMs, &GameWindow::hidetimerTimer);
    hidetimer_->setSingleShot(true);
    slidetimer_ = timer("slidetimer", 10, &GameWindow::slidetimerTimer);
    scrollbartimer_ = timer("scrollbartimer", 50, &GameWindow::scrollbartimerTimer);

    board()->setObjectName(QStringLiteral("playimg"));
    board()->setAccessibleName(QString::fromUtf8(params.displayName));
    board()->board().setBackground(QImage(QStringLiteral(":/lexiduel/playimg.png")));
    connect(board(), &mm::BoardView::boardMouseMove, this, &GameWindow::boardMouseMove);
    connect(loader_, &WordListLoader::loaded, this, &GameWindow::wordListLoaded);
    // A modal error box with the program's name as its title; exec() blocks until it is closed.
    showError_ = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(this->params().displayName), text,
                        QMessageBox::Ok, this);
        box.exec();
    };

    QPixmap title = picture("titlebar");
    {
        QPainter p(&title);
        p.setFont(mm::suiteFont(24));
        // The name is drawn twice: first translucent black, one pixel right and down, then white,
        // giving a shadow.
        p.setPen(QColor(0, 0, 0, 70));
        p.drawText(QRect(15, 1, 150, title.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(params.displayName));
        p.setPen(Qt::white);
        p.drawText(QRect(14, 0, 150, title.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(params.displayName));
    }
    // The controls that are not pictures or texts, made before the table so that it places them and
    // the keys go from the board's cursor to the tray's, the message's OK and on through the table.
    boardView_ = new QLabel(this);
    boardView_->setObjectName(kBoardView);
    boardCursor_ = new mm::KeyCursor(boardView_);
    tray_ = new QWidget(this);
    tray_->setObjectName(QStringLiteral("tray"));
    trayCursor_ = new mm::KeyCursor(tray_);
    trayCursor_->setObjectName(QStringLiteral("trayCursor"));
    commentpanel_ = new CommentPanel(this);
    cwords_ = new QScrollArea(this);
    cwords_->setObjectName(kCwords);
    logo()->setPictures({});
    controls_ = mm::buildScreen(this, controlTable(title));

    letleft_ = controls_.get<QLabel>(kLetleft);
    for (int l = 1; l <= kLetterCount; ++l) {
        tiles_[size_t(l - 1)] = controls_.get<QLabel>(tileName(l));
        // Watched so that eventFilter receives the tiles' mouse events and turns them into drags.
        watchEvents(tiles_[size_t(l - 1)]);
    }
    wlpanel_ = controls_.get<QLabel>(QStringLiteral("wlpanel"));
    wlback_ = controls_.get<QLabel>(kWlback);
    wlistimg_ = controls_.get<QLabel>(QStringLiteral("wlistimg"));
    wlokbut_ = controls_.get<mm::PictureButton>(QStringLiteral("wlokbut"));
    hoebut_ = controls_.get<mm::PictureButton>(kHoebut);
    woordelysbut_ = controls_.get<mm::PictureButton>(kWoordelysbut);
    stopbut_ = controls_.get<mm::PictureButton>(kStopbut);
    terugbut_ = controls_.get<mm::PictureButton>(kTerugbut);
    for (int i = 0; i < 4; ++i)
        arrows_[size_t(i)] = controls_.get<mm::PictureButton>(QLatin1StringView(kArrowNames[i]));
    zoomout_ = controls_.get<mm::PictureButton>(kZoomout);
    navimgdis_ = controls_.get<QLabel>(kNavimgdis);
    howimg_ = controls_.get<QLabel>(kHowimg);
    gameoverimg_ = controls_.get<QLabel>(QStringLiteral("gameoverimg"));
    flashimg_ = controls_.get<QLabel>(QStringLiteral("flashimg"));
    resultimg_ = controls_.get<QLabel>(QStringLiteral("resultimg"));
    resultCaption_ = controls_.get<QLabel>(QStringLiteral("resultcaption"));
    // The buttons' pictures carry their words.
    for (mm::PictureButton* b :
         {beginButton(), topTenButton(), hoebut_, woordelysbut_, stopbut_, wlokbut_, terugbut_})
        b->setText(b->accessibleName());
    for (const char* name : {"wltitle", "gameovercaption", "resultcaption", "difcaption"})
        controls_.get<QLabel>(QLatin1StringView(name))->setAlignment(Qt::AlignCenter);
    // The tray's cursor shows over the tiles.
    tray_->raise();
    // The word-list panel stays hidden until woordelysbutClick slides it in.
    wlpanel_->hide();

    boardView_->setMouseTracking(true);
    boardView_->setFocusPolicy(Qt::StrongFocus);
    watchEvents(boardView_);
    boardCursor_->setGrid(kBoardSize, kBoardSize);
    boardCursor_->setCellRect([this](QPoint c) {
        // Board cells map to view pixels relative to origin_. The rectangle is one cell plus one
        // pixel, like drawCells' mark, so the cursor covers the grid lines.
        return QRect((c.x() - origin_.column) * kCellPixels, (c.y() - origin_.row) * kCellPixels,
                     kCellPixels + 1, kCellPixels + 1);
    });
    connect(boardCursor_, &mm::KeyCursor::moved, this, &GameWindow::showBoardCursor);
    connect(boardCursor_, &mm::KeyCursor::selected, this,
            [this](QPoint c) { boardCursorSelected(c.y(), c.x()); });
    boardView_->setFocusProxy(boardCursor_);
    setPlayFocus(boardCursor_);

    trayCursor_->setGrid(kTilesPerRow, 2);
    trayCursor_->setCellRect(
        [](QPoint c) { return QRect(c * kCellPixels, QSize(kCellPixels, kCellPixels)); });
    trayCursor_->setDescription(
        [this](QPoint c) { return tileDescription(c.y() * kTilesPerRow + c.x() + 1); });
    connect(trayCursor_, &mm::KeyCursor::selected, this,
            [this](QPoint c) { trayCursorSelected(c.y() * kTilesPerRow + c.x() + 1); });
    // The board's cells tell the letter picked up in the tray.
    boardCursor_->setDescription([this](QPoint c) { return cellDescription(c.y(), c.x()); });
    // Cancelling drops the held letter. Tiles are redrawn to lose the lifted look, and the board's
    // descriptions to lose "placing".
    connect(trayCursor_, &mm::KeyCursor::cancelled, this, [this] {
        drawTiles();
        boardCursor_->refresh();
    });

    connect(commentpanel_, &CommentPanel::confirmed, this, [this] {
        (playFocus()->isVisible() ? playFocus() : static_cast<QWidget*>(beginButton()))->setFocus();
    });

    cwords_->viewport()->setAccessibleName(cwords_->accessibleName()); // it holds the focus too
    cwords_->setFrameShape(QFrame::NoFrame);
    cwords_->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
    cwordsImage_ = new QLabel;
    cwordsImage_->setObjectName(QStringLiteral("cwordsimg"));
    cwords_->setWidget(cwordsImage_);

    watchEvents(wlistimg_);
    // A child of wlback, so it slides in with the panel.
    scrollbar1_ = new QScrollBar(Qt::Vertical, wlback_);
    scrollbar1_->setObjectName(QStringLiteral("scrollbar1"));
    scrollbar1_->setAccessibleName(tr("Word list"));
    scrollbar1_->setGeometry(212, 44, 14, 358);
    scrollbar1_->setSingleStep(kWordListStep);
    // A page step moves one page of words, kWordsPerPage single steps.
    scrollbar1_->setPageStep(kWordListStep * kWordsPerPage);
    connect(scrollbar1_, &QScrollBar::valueChanged, this, &GameWindow::scrollbar1Change);
    connect(wlokbut_, &QAbstractButton::clicked, this, &GameWindow::wlokbutClick);
    connect(hoebut_, &QAbstractButton::clicked, this, &GameWindow::hoebutClick);
    connect(woordelysbut_, &QAbstractButton::clicked, this, &GameWindow::woordelysbutClick);
    connect(stopbut_, &QAbstractButton::clicked, this, &GameWindow::stopbutClick);
    connect(terugbut_, &QAbstractButton::clicked, this, &GameWindow::terugbutClick);

    for (int i = 0; i < 4; ++i) {
        mm::PictureButton* a = arrows_[size_t(i)];
        a->setFocusPolicy(Qt::NoFocus); // the keyboard's arrows scroll the board from the play area
        const PanDirection d = kArrowDirections[i];
        // pressed starts scrolling and released stops it, so an arrow held down keeps the board
        // moving.
        connect(a, &QAbstractButton::pressed, this, [this, d] { PanMouseDown(d); });
        connect(a, &QAbstractButton::released, this, &GameWindow::PanMouseUp);
    }
    zoomout_->setAccessibleDescription(tr("Space or - shows the whole board, Space or + its normal size"));
    zoomout_->setFocusPolicy(Qt::TabFocus);
    watchEvents(zoomout_);
    connect(zoomout_, &QAbstractButton::pressed, this, &GameWindow::zoomoutMouseDown);
    connect(zoomout_, &QAbstractButton::released, this, &GameWindow::zoomoutMouseUp);

    setGameKeys({[this] {
                     // Leaves the how-to-play page when it is open; otherwise opens it if its
                     // button is enabled.
                     if (terugbut_->isVisible())
                         terugbutClick();
                     else if (hoebut_->isEnabled())
                         hoebutClick();
                 },
                 {}});
    auto* howtext = controls_.get<QLabel>(QStringLiteral("howtext"));
    howtext->setText(howToPlayText() +
                     QStringLiteral("<p>%1</p>").arg(keysHelp().join(QStringLiteral(" · "))));
    howtext->setWordWrap(true);
    howtext->setTextFormat(Qt::RichText);
    howtext->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont howFont(QStringLiteral("DejaVu Sans"));
    howFont.setPixelSize(13);
    howtext->setFont(howFont);
    howtext->setStyleSheet(QStringLiteral("color: #203040; background: transparent;"));
    flashimg_->setStyleSheet(QStringLiteral("background: white;"));
    hideEndPictures();

    drawBoard();
    syncControls();
}

GameWindow::~GameWindow() = default;

QRect GameWindow::boardRect() const {
    return kBoard;
}

void GameWindow::setRandom(mm::RandomInt random) {
    // A new game is built on the new generator, so any game in progress is dropped.
    random_ = std::move(random);
    game_ = LexiduelGame(random_);
}

// ---- Drawing ----

void GameWindow::drawBoard() {
    // While zoomed, the view holds the whole-board picture, and this early return keeps it;
    // zoomoutMouseUp redraws once zoomed_ is false.
    if (zoomed_) return;
    drawBoardView(boardImage_, game_.board(), origin_, game_.markedCell(), flashPhase_);
    boardView_->setPixmap(QPixmap::fromImage(boardImage_));
    // A view scrolled away from the keyboard cursor takes it along to its nearest visible cell.
    const QPoint c = boardCursor_->cell();
    // Clamped to the visible window: with the origin's column at 10 and the cursor at column 3,
    // the cursor moves to column 10.
    const QPoint shown(std::clamp(c.x(), origin_.column, origin_.column + kViewCells - 1),
                       std::clamp(c.y(), origin_.row, origin_.row + kViewCells - 1));
    boardCursor_->setCell(shown);
}

void GameWindow::drawTiles() {
    for (int l = 1; l <= kLetterCount; ++l) {
        // A tile is yellow only while playing, and only when the player still holds at least one
        // of that letter.
        const bool available = playing() && game_.supply().count(Side::Player, l) > 0;
        QLabel* t = tiles_[size_t(l - 1)];
        // A tile looks lifted while the mouse drags it or while the tray cursor holds it.
        const bool lifted = (dragging_ && dragLetter_ == l) || pickedLetter() == l;
        t->setPixmap(
            QPixmap::fromImage(tilePicture(letterByte(l), game_.supply().value(l), available, lifted)));
        t->setCursor(available ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
    trayCursor_->refresh();
}

void GameWindow::drawPanels() {
    letleft_->setPixmap(QPixmap::fromImage(
        supplyTable(game_.supply(), DuelTexts::letterHeading(), DuelTexts::quantityHeading())));
    const CreatedWordsTexts texts{DuelTexts::player(), DuelTexts::computer(), DuelTexts::scoreIs(),
                                  DuelTexts::wordsCreated()};
    const QImage words =
        createdWordsPicture(game_.created(), game_.score(Side::Player), game_.score(Side::Computer), texts);
    cwordsImage_->setPixmap(QPixmap::fromImage(words));
    cwordsImage_->resize(words.size());
    // Scrolled back to the top-left, where the newest words stand.
    cwords_->horizontalScrollBar()->setValue(0);
    cwords_->verticalScrollBar()->setValue(0);
    drawTiles();
}

void GameWindow::drawWordList() {
    if (!words_) return;
    // The drawn position is kept so scrollbartimerTimer can tell whether the bar has moved since.
    shownPosition_ = scrollbar1_->value();
    wlistimg_->setPixmap(QPixmap::fromImage(wordListPicture(*words_, shownPosition_)));
}

bool GameWindow::playing() const {
    // shownRow_ has kUnderTable added while the top ten is open, so both screens count as playing
    // only when the table is closed.
    return shownRow_ == int(Screen::Playing) || shownRow_ == int(Screen::PlayingOut);
}

void GameWindow::showScreen(Screen screen) {
    screen_ = screen;
    syncControls();
}

void GameWindow::syncControls() {
    const bool inGame = game_.inProgress() && screen_ != Screen::Loading;
    const bool playingOut = inGame && game_.stopped();
    // Read before shownRow_ changes, so leaving play can be detected below.
    const bool wasPlaying = playing();
    shownRow_ = int(screen_) + (topTenOpen_ ? kUnderTable : 0);
    mm::applyPhase(this, screens_, shownRow_);
    // A letter in hand stays in hand while a page or the table covers the game, and goes back when it ends.
    if (!inGame || playingOut) trayCursor_->release();
    boardCursor_->refresh();
    // On leaving play, a held scroll stops and a zoomed view returns to normal.
    if (!playing() && wasPlaying) {
        pantimer_->stop();
        if (zoomed_) zoomoutMouseUp();
    }
    drawTiles();
}

// ---- Starting a game ----

void GameWindow::StartGame(int levelCode) {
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
    screen_ = Screen::Loading;
    origin_ = {};
    // The level's index plus one, so the first of the game's levels is 1.
    pendingLevel_ = params().levelIndex(levelCode) + 1;

    boardImage_ = loadingPicture(DuelTexts::loading());
    boardView_->setPixmap(QPixmap::fromImage(boardImage_));
    // With the list already loaded, the game begins at once. Otherwise the loader works
    // asynchronously and wordListLoaded continues.
    if (words_) {
        beginGame();
        return;
    }
    syncControls();
    // The names in any letter case, as on the system the game comes from; "wordsb.txt" holds the words
    // the computer plays toward.
    const QString file = mm::findFileNoCase(wordFolder_, QStringLiteral("wordsa.txt"));
    // When wordsa.txt is not found, a path is still built in the folder, so the loader gets a name
    // to try. The second name is whatever the case-blind search finds for wordsb.txt.
    loader_->load(file.isEmpty() ? QDir(wordFolder_).filePath(QStringLiteral("wordsa.txt")) : file,
                  mm::findFileNoCase(wordFolder_, QStringLiteral("wordsb.txt")));
}

void GameWindow::wordListLoaded(std::shared_ptr<const WordList> words) {
    // Without a list, the English error box comes first, then the translated panel message. words_
    // stays empty, so the next StartGame tries loading again.
    if (!words) {
        showError_(DuelTexts::missingFiles());
        noGame(DuelTexts::noWordList());
        return;
    }
    words_ = std::move(words);
    // The scroll range follows the loaded list.
    scrollbar1_->setRange(0, wordListScrollRange(*words_));
    beginGame();
}

void GameWindow::beginGame() {
    // The game refused to start with this list, so the list is dropped and the opening screen
    // returns.
    if (game_.start(pendingLevel_, words_) != StartResult::Started) {
        // A list without letters stays out, so that a mended file is read at the next start.
        words_.reset();
        noGame(DuelTexts::noLetters());
        return;
    }
    origin_ = {};
    scrollbar1_->setValue(0);
    showScreen(Screen::Playing);
    drawBoard();
    drawPanels();
    playFocus()->setFocus();
}

void GameWindow::noGame(const QString& message) {
    // A fresh game object, so phase and board read as no game.
    game_ = LexiduelGame(random_);
    showScreen(Screen::Opening);
    howimg_->raise();
    showMessage(message, true, true);
}

// ---- Dragging a letter ----

void GameWindow::LetMouseDown(int letter, QPoint pos) {
    // Only one drag at a time, only a letter number in range, and only a letter the game lets the
    // player drag.
    if (!playing() || dragging_ || letter < 1 || letter > kLetterCount || !game_.canDrag(letterByte(letter)))
        return;
    // The flash stops so the mark is steady while the letter is moved.
    stopFlash();
    QLabel* t = tiles_[size_t(letter - 1)];
    dragging_ = true;
    dragArmed_ = false;
    dragLetter_ = letter;
    tileHome_ = t->pos();
    // Offset of the pointer inside the tile, so the tile keeps its grip point under the pointer.
    dragOffset_ = pos - t->pos();
    t->setPixmap(
        QPixmap::fromImage(tilePicture(letterByte(letter), game_.supply().value(letter), true, true)));
    t->setCursor(Qt::ClosedHandCursor);
    // Raised so the moving tile draws over the board.
    t->raise();
}

void GameWindow::LetMouseMove(QPoint pos) {
    if (!dragging_) return;
    QLabel* t = tiles_[size_t(dragLetter_ - 1)];
    t->move(pos - dragOffset_);
    const QRect tile = t->geometry();
    // The drag becomes armed once the tile has been wholly over the board. Only an armed drag
    // scrolls at the edges, so a tile on its way from the tray does not scroll the board.
    if (whollyInside(tile, kBoard)) {
        dragArmed_ = true;
        pantimer_->stop();
        return;
    }
    if (!dragArmed_) return;
    const PanDirection d = dragScroll(tile, kBoard);
    if (d.isNone())
        pantimer_->stop();
    else
        startPan(d);
}

void GameWindow::LetMouseUp(QPoint) {
    if (!dragging_) return;
    dragging_ = false;
    pantimer_->stop();
    QLabel* t = tiles_[size_t(dragLetter_ - 1)];
    // The drop position is read before the tile is put back home. dropTarget gives view cells
    // inside kBoard, and adding origin_ turns them into board cells.
    const QPoint dropped = t->pos();
    t->move(tileHome_);
    drawTiles();
    const std::optional<Cell> target = dropTarget(dropped, kBoard);
    if (!target) return;
    placeLetter(origin_.row + target->row, origin_.column + target->column, letterByte(dragLetter_));
}

// Returns true only when the letter was placed; boardCursorSelected releases the held letter only
// then.
bool GameWindow::placeLetter(int row, int column, char letter) {
    // A cell that holds a letter or is blocked takes none, without a word.
    if (game_.board().hasLetter(row, column) || game_.board().isBlocked(row, column)) return false;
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
    // After a placed letter: the computer's turn follows a 200 ms pause under the thinking
    // message. A finished game ends. Otherwise the player moves again and is told briefly how many
    // moves remain.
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

int GameWindow::pickedLetter() const {
    const std::optional<QPoint> held = trayCursor_->held();
    // 0 when the tray cursor holds nothing; otherwise the held cell's letter number, laid out as
    // in the tray.
    return held ? held->y() * kTilesPerRow + held->x() + 1 : 0;
}

QString GameWindow::cellDescription(int row, int column) const {
    // Board rows and columns count from 0 but are named from 1.
    const QString where = mm::FrameTexts::place(row + 1, column + 1);
    QString what;
    const char letter = game_.board().at(row, column);
    if (letter != kEmpty)
        what = (game_.board().isComputerPlaced(row, column) ? tr("%1, the computer's") : tr("%1, yours"))
                   .arg(letterText(letter).toUpper());
    else
        what = game_.board().isBlocked(row, column) ? tr("blocked") : mm::FrameTexts::emptyPlace();
    QString text = where + QStringLiteral(": ") + what;
    // While a letter is held, the description adds which letter would be placed here.
    if (const int picked = pickedLetter())
        text = tr("%1; placing %2").arg(text, letterText(letterByte(picked)).toUpper());
    return text;
}

QString GameWindow::tileDescription(int letter) const {
    return tr("%1: you have %2, value %3")
        .arg(letterText(letterByte(letter)).toUpper())
        .arg(game_.supply().count(Side::Player, letter))
        .arg(game_.supply().value(letter));
}

void GameWindow::trayCursorSelected(int letter) {
    if (!playing() || dragging_ || !game_.canDrag(letterByte(letter))) return;
    stopFlash();
    // The letter is held, not placed. Focus moves to the board so the arrows choose the cell and
    // Return places it.
    trayCursor_->hold(trayCursor_->cell());
    drawTiles();
    boardCursor_->setFocus();
    boardCursor_->refresh();
}

void GameWindow::boardCursorSelected(int row, int column) {
    const int letter = pickedLetter();
    // With nothing held, Return on the board goes to the tray to pick a letter.
    if (letter == 0) {
        trayCursor_->setFocus();
        return;
    }
    // A refused placement keeps the letter in hand for another try.
    if (!playing() || !placeLetter(row, column, letterByte(letter))) return;
    trayCursor_->release();
    drawTiles();
    boardCursor_->refresh();
}

void GameWindow::showBoardCursor() {
    const QPoint c = boardCursor_->cell();
    ViewOrigin view = origin_;
    // The view scrolls only as far as needed. With the origin's row at 0 and the cursor at row 20,
    // the row becomes clamp(0, 6, 20) = 6, and the cursor shows on the last visible row.
    view.row = std::clamp(view.row, c.y() - kViewCells + 1, c.y());
    view.column = std::clamp(view.column, c.x() - kViewCells + 1, c.x());
    if (view == origin_) return;
    origin_ = view;
    drawBoard();
}

// ---- The computer ----

void GameWindow::thinktimerTimer() {
    thinktimer_->stop();
    ComputerTurn();
}

void GameWindow::ComputerTurn() {
    const ComputerTurnResult turn = game_.computerTurn();
    // The game did nothing this turn, so nothing changes on screen.
    if (!turn.acted) return;
    // When the turn showed its own message, that message stays; otherwise one of the lines below
    // follows.
    if (showComputerTurn(turn)) return;
    // A player without letters can only end the game: say how.
    if (game_.phase() == Phase::PlayerToMove && game_.supply().total(Side::Player) == 0)
        showMessage(DuelTexts::noLettersLeft(), false, false);
    else
        commentpanel_->hideUnlessWaiting();
}

bool GameWindow::showComputerTurn(const ComputerTurnResult& turn) {
    const Cell last = game_.computerMemory().lastComputerCell;
    bool shown = false;
    // The remembered cell is checked on the board. When it is valid the view centres on it, even
    // on a turn where nothing was placed.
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
    // GameOver and NeitherCanMove end the game. ComputerAhead and PlayerAheadOrLevel leave the
    // player `offered` moves, under a message that waits for OK.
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

void GameWindow::stopbutClick() {
    const StopResult stop = game_.stop();
    // Ignored changes nothing, and Ended finishes at once. Otherwise the play-out screen shows,
    // the first computer step runs now, and later steps follow every two seconds.
    if (stop == StopResult::Ignored) return;
    if (stop == StopResult::Ended) {
        EndGame();
        return;
    }
    showScreen(Screen::PlayingOut);
    nextmovetimerTimer();
}

void GameWindow::nextmovetimerTimer() {
    nextmovetimer_->stop();
    const PlayOutStep step = game_.playOut();
    // A step that did nothing stops the play-out, since the timer is not started again.
    if (!step.acted) return;
    showMessage(DuelTexts::computerMovesLeft(step.movesLeftShown), false, false);
    const bool shown = showComputerTurn(step.turn);
    // The used-up message shows only when the turn showed none of its own.
    if (step.movesUsedUp && !shown) showMessage(DuelTexts::computerMovesUsedUp(), false, false);
    if (step.ended)
        EndGame();
    else
        nextmovetimer_->start();
}

// ---- The end of a game ----

void GameWindow::EndGame() {
    // Guards against ending twice, also while the how-to-play page lies over a game that has
    // already ended.
    if (screen_ == Screen::Over || (screen_ == Screen::HowToPlay && underPage_ == Screen::Over)) return;
    stopFlash();
    thinktimer_->stop();
    nextmovetimer_->stop();
    pantimer_->stop();
    closeWordList();
    // A how-to-play page stays, and goes back to the result.
    if (screen_ == Screen::HowToPlay)
        underPage_ = Screen::Over;
    else
        screen_ = Screen::Over;
    syncControls();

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
    // From 26 pixels down to no less than 12, until the text fits 270 pixels of the 300-wide
    // result picture.
    for (f.setPixelSize(26); f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(text) > 270;)
        f.setPixelSize(f.pixelSize() - 1);
    resultCaption_->setFont(f);
    // The white flash lies over the board, under the pictures.
    for (QLabel* l : {flashimg_, gameoverimg_, resultimg_}) {
        l->show();
        l->raise();
    }
    if (screen_ == Screen::HowToPlay) howimg_->raise();
    winnerTicks_ = 0;
    flashwinner_->start();
}

void GameWindow::flashwinnerTimer() {
    // The first tick only removes the white flash. Each later tick toggles the result picture, and
    // after 11 toggles it stays shown.
    if (flashimg_->isVisible()) {
        flashimg_->hide();
        return;
    }
    resultimg_->setVisible(!resultimg_->isVisible());
    if (++winnerTicks_ < kWinnerBlinks) return;
    flashwinner_->stop();
    resultimg_->show();
    const int score = game_.score(Side::Player);
    // The top ten is offered only when the score ranks and the player placed at least one letter.
    if (rankScore(score) > 0 && game_.playerPlacedLetter()) showTopTen(true);
}

void GameWindow::hideEndPictures() {
    flashwinner_->stop();
    for (QLabel* l : {gameoverimg_, resultimg_, flashimg_})
        l->hide();
}

// ---- Scrolling and zoom ----

void GameWindow::PanMouseDown(PanDirection direction) {
    if (!playing() || zoomed_) return;
    startPan(direction);
}

void GameWindow::startPan(PanDirection direction) {
    // The direction is updated even while the timer runs, so a drag along another edge turns the
    // scroll without restarting it.
    panDirection_ = direction;
    if (pantimer_->isActive()) return;
    panAtOnce(origin_, direction);
    drawBoard();
    // The first step is taken at once, and the timer repeats only if the view can still go further
    // that way.
    if (!atEnd(origin_, direction)) pantimer_->start();
}

void GameWindow::PanMouseUp() {
    pantimer_->stop();
}

void GameWindow::boardMouseMove() {
    // A pointer moving over the board stops a scroll, except during a drag, which scrolls by the
    // edges.
    if (!dragging_) pantimer_->stop();
}

void GameWindow::pantimerTimer() {
    // panTick returns false once the view cannot go further, which stops the timer.
    if (!panTick(origin_, panDirection_)) pantimer_->stop();
    drawBoard();
}

void GameWindow::zoomoutMouseDown() {
    zoomOut(DuelTexts::zoomHeld());
}

void GameWindow::zoomOut(const QString& howBack) {
    // Only while playing and not zoomed already. A message waiting for OK is never replaced by a
    // zoom hint.
    if (!playing() || zoomed_) return;
    const std::optional<QImage> whole = zoomedBoard(game_.board(), game_.markedCell());
    if (!whole) {
        if (!commentpanel_->waiting()) showBriefly(DuelTexts::zoomNotNeeded());
        return;
    }
    zoomed_ = true;
    boardView_->setPixmap(QPixmap::fromImage(*whole));
    if (!commentpanel_->waiting()) showMessage(howBack, false, false);
}

void GameWindow::zoomoutMouseUp() {
    if (!zoomed_) return;
    zoomed_ = false;
    drawBoard();
    const QString shown = commentpanel_->text();
    // Only the zoom hints are hidden, so any other message stays in the panel.
    if (shown == DuelTexts::zoomHeld() || shown == DuelTexts::zoomHeldByKey())
        commentpanel_->hideUnlessWaiting();
}

// ---- The flash of the computer's letter ----

void GameWindow::startFlash() {
    flashCount_ = 0;
    // flashPhase_ selects the mark's colour in drawBoardView: red while on, black while off. The
    // flash starts red.
    flashPhase_ = true;
    flickertimer_->start();
}

void GameWindow::stopFlash() {
    flickertimer_->stop();
    // A flash stopped in its black phase is redrawn red, so the mark never stays black.
    if (!flashPhase_) {
        flashPhase_ = true;
        drawBoard();
    }
}

void GameWindow::flickertimerTimer() {
    flashPhase_ = !flashPhase_;
    // After kFlashes toggles the timer stops and the mark ends red.
    if (++flashCount_ >= kFlashes) {
        flickertimer_->stop();
        flashPhase_ = true;
    }
    drawBoard();
}

// ---- Messages ----

void GameWindow::showMessage(const QString& text, bool error, bool withOk) {
    // Stopping hidetimer keeps an earlier brief message's timeout from hiding this newer one.
    hidetimer_->stop();
    commentpanel_->showMessage(text, error ? CommentPanel::Kind::Error : CommentPanel::Kind::Information,
                               withOk);
}

void GameWindow::showBriefly(const QString& text) {
    showMessage(text, false, false);
    // Hidden after two seconds, unless the panel is waiting for OK by then.
    hidetimer_->start();
}

void GameWindow::hidetimerTimer() {
    commentpanel_->hideUnlessWaiting();
}

// ---- How to play ----

void GameWindow::hoebutClick() {
    closeWordList();
    commentpanel_->confirm();
    // Without a game the opening screen already holds the page. Otherwise the screen under the
    // page is remembered, unless the page is already showing.
    if (game_.phase() == Phase::NoGame) {
        showScreen(Screen::Opening);
    } else {
        if (screen_ != Screen::HowToPlay) underPage_ = screen_;
        showScreen(Screen::HowToPlay);
    }
    howimg_->raise();
    if (terugbut_->isVisible()) terugbut_->setFocus();
}

void GameWindow::terugbutClick() {
    if (screen_ == Screen::HowToPlay) showScreen(underPage_);
    playFocus()->setFocus();
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    // The main buttons are disabled exactly while the top ten is open, so syncControls switches to
    // the under-table rows.
    topTenOpen_ = !enabled;
    syncControls();
}

// ---- The word list ----

void GameWindow::woordelysbutClick() {
    // Needs a loaded list, and does nothing while the panel shows. The panel starts off to the
    // right and slides in.
    if (!words_ || wlpanel_->isVisible()) return;
    stopFlash();
    drawWordList();
    slideStep_ = 0;
    wlback_->move(kWordListPanel.width(), 0);
    wlpanel_->show();
    wlpanel_->raise();
    slidetimer_->start();
}

void GameWindow::slidetimerTimer() {
    // x = 228 - 19 * n, so step 12 reaches 0; the final move pins it there.
    wlback_->move(kWordListPanel.width() - kSlideStep * ++slideStep_, 0);
    if (slideStep_ >= kSlideSteps) {
        slidetimer_->stop();
        wlback_->move(0, 0);
        // On arrival the focus goes to the scroll bar, so the keys scroll the list.
        scrollbar1_->setFocus();
    }
}

void GameWindow::wlokbutClick() {
    closeWordList();
    if (playFocus()->isVisible()) playFocus()->setFocus();
}

void GameWindow::closeWordList() {
    slidetimer_->stop();
    scrollbartimer_->stop();
    wlpanel_->hide();
}

void GameWindow::scrollbar1Change() {
    drawWordList();
    scrollIdle_ = 0;
    // The polling timer catches positions the bar reaches without a new drawing, such as while its
    // handle is dragged.
    scrollbartimer_->start();
}

void GameWindow::scrollbartimerTimer() {
    // A changed position is drawn and resets the rest count; ten ticks in a row without a change
    // stop the polling.
    if (scrollbar1_->value() != shownPosition_) {
        drawWordList();
        scrollIdle_ = 0;
    } else if (++scrollIdle_ >= kScrollIdleTicks) {
        scrollbartimer_->stop();
    }
}

// ---- Closing, keys and pointer ----

void GameWindow::stopGameTimers() {
    for (QTimer* t : {pantimer_, flickertimer_, thinktimer_, nextmovetimer_, flashwinner_, hidetimer_,
                      slidetimer_, scrollbartimer_})
        t->stop();
}

void GameWindow::FormClose() {
    stopGameTimers();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Each arrow key scrolls one step at once. The keys are consumed even when no scroll
        // happens, so GameFrame never sees them.
        if (playing() && !zoomed_ && !dragging_) {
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
    case Qt::Key_Plus:
    // The Equal key also returns the board to normal size, matching the + key's place without
    // Shift on common layouts.
    case Qt::Key_Equal:
        zoomoutMouseUp();
        return;
    case Qt::Key_Escape:
        // Escape closes the first of these it finds: the word list, the how-to-play page, a
        // message awaiting OK, then a held letter. With none of them it goes on to GameFrame.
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
        if (playing() && pickedLetter() != 0) { // under the table Escape closes it and the letter stays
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

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == boardView_ && type == QEvent::MouseMove) boardMouseMove();
    if (watched == zoomout_ && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        // By keys the magnifier switches: Space or Return shows the whole board and the next brings it back.
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Space, Return and Enter on the magnifier switch the zoom once per press, and auto-repeat
        // is ignored. Both press and release are consumed, so the button does not also click.
        const bool chooses =
            key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (chooses) {
            if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
                if (zoomed_)
                    zoomoutMouseUp();
                else
                    zoomOut(DuelTexts::zoomHeldByKey());
            }
            return true;
        }
    }
    if (watched == wlistimg_ && type == QEvent::Wheel) {
        // The wheel over the word-list picture scrolls the list as if it were over the bar.
        QCoreApplication::sendEvent(scrollbar1_, event);
        return true;
    }
    for (int l = 1; l <= kLetterCount; ++l) {
        if (watched != tiles_[size_t(l - 1)]) continue;
        // Events on a tile that are not mouse events leave the loop and go on to GameFrame.
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (!mouse) break;
        // Positions are mapped to the window, where the tiles and kBoard are placed, so the drag
        // works in one coordinate system.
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

} // namespace lexiduel
