/*
 * Runs the word-search game inside the shared game frame. A level click resets the board, has a
 * grid made on a worker thread and tumbles random letters until that grid is ready; then play
 * starts, a one-second timer ticks the game's score, and the marker pen, driven by pointer or
 * keyboard cursor, draws lines that the game checks as words. The board is a stack of picture
 * layers, each under its own tag: found-word lines, solution lines and the live marker line. A
 * quick find opens a modal BonusWindow that pauses the ticking and feeds points back through a
 * callback. The word list is a drawn picture that rolls out from the W button.
 */
#include "GameWindow.h"

#include "BonusWindow.h"
#include "common/BoardView.h"
#include "common/Folders.h"
#include "common/FontSize.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "games/gridhunt/GridGeometry.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"
#include "gameshell/PointerDispatch.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <chrono>
#include <functional>

namespace gridhunt {

namespace {

// Board layers below the letters.
constexpr int kFoundLines = 1;    // yellow lines over the words found
constexpr int kSolutionLines = 2; // lime lines over every word
constexpr int kMarkerLine = 3;    // the light-yellow line being drawn

// At 50 ms per scramble tick the letters tumble for at least 1.5 seconds, and longer while the
// grid is still being made.
constexpr int kScrambles = 30;
constexpr int kListWidth = 200;
constexpr int kListHeight = 384;
// The word list rolls out 40 pixels per 30 ms tick, so it reaches its 200-pixel width after five
// ticks.
constexpr int kListStep = 40;

const QColor kMarkerYellow(255, 255, 138);
const QColor kFoundYellow(255, 255, 0);
const QColor kSolutionLime(0, 255, 0);
const QColor kLetterColour(0x1b, 0x2a, 0x4a);
const QColor kLetterShadow(0xb4, 0xc8, 0xe0);

const mm::PictureFolder picture(QStringLiteral("gridhunt"));

QFont arial(int pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The grid cell of a keyboard cursor's column and row, and back.
Cell keyCell(QPoint c) {
    // The cursor counts from 0 with x as the column; cells count from 1, row first. So QPoint(0,
    // 2) becomes row 3, column 1, and keyPoint turns that cell back into QPoint(0, 2).
    return {c.y() + 1, c.x() + 1};
}
QPoint keyPoint(Cell c) {
    return {c.column - 1, c.row - 1};
}

// A letter of the grid: bold, 27 pixels high, with a light shadow.
class GridLetter : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The shadow is drawn first, two pixels down and right, so the dark letter lands on top of it.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font());
        p.setPen(kLetterShadow);
        p.drawText(rect().translated(2, 2), Qt::AlignCenter, text());
        p.setPen(kLetterColour);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

// A picture with a caption written on it in the given box, over a soft shadow.
QPixmap withCaption(QPixmap pixmap, const QString& text, const QRect& box, int pixels, QColor colour,
                    Qt::Alignment align) {
    // The pixmap is taken by value, so the caller's picture is left as it was and the painted copy
    // is returned.
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setFont(arial(pixels, true));
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(box.translated(2, 2), int(align), text);
    p.setPen(colour);
    p.drawText(box, int(align), text);
    return pixmap;
}

const QString kWysbut = QStringLiteral("wysbut");
const QString kWordbut = QStringLiteral("wordbut");
const QString kToptenbut = QStringLiteral("toptenbut");
const QString kPuntepanel = QStringLiteral("puntepanel");
const QString kMousetrack = QStringLiteral("mousetrack");

} // namespace

// Describes every control of the screen by object name, geometry, picture and text. The
// constructor hands this list to mm::buildScreen and then looks controls up by these names, so a
// renamed entry here must be renamed there too. The table reads instruct_ and the frame's widgets,
// so it may only be built after they exist.
QList<mm::Control> GameWindow::controlTable() const {
    using K = mm::ControlKind;
    // The round buttons along the top, each saying what it does.
    const auto button = [](const QString& name, const QString& hint, int x) {
        return mm::Control{.name = name,
                           .kind = K::Button,
                           .geometry = {x, 26, 0, 0},
                           .picture = picture(name),
                           .tooltip = hint,
                           .accessibleName = hint};
    };
    QList<mm::Control> table = {
        // The score box ("punte": points).
        {.name = kPuntepanel, .kind = K::Area, .geometry = {642, 10, 146, 96}},
        {.name = QStringLiteral("puntelabel"),
         .geometry = {4, 6, 138, 26},
         .text = tr("score"),
         .parent = kPuntepanel,
         .colour = QColor(0xf0, 0x78, 0x00)},
        {.name = QStringLiteral("scoretext"),
         .geometry = {4, 34, 138, 54},
         .parent = kPuntepanel,
         .colour = kLetterColour},
    };
    // Uses the same name pattern as the GridLetter widgets the constructor creates, column first:
    // row 2, column 5 is l5_r2.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            table.append({.name = QStringLiteral("l%1_r%2").arg(c).arg(r), .geometry = letterRect({r, c})});
    table += {
        // The transparent area over the letters takes the pointer; it shows the game-over picture.
        {.name = kMousetrack, .geometry = kMouseTrack, .accessibleName = tr("Letter grid")},
        {.name = QStringLiteral("wordlist"),
         .geometry = {24, 123, 0, kListHeight},
         .accessibleName = tr("Wordlist")},
        {.name = QStringLiteral("highlighter"),
         .kind = K::Picture,
         .picture = picture(QStringLiteral("highlighter"))},
        {.name = instruct_->objectName(),
         .geometry = {20, 518, 760, 64},
         .text =
             tr("Find the words that are hidden among the letters. Use the marker to highlight the word on "
                "the grid. Click on the \"W\"-button to view the wordlist.")},
        // The buttons in their Tab order: the solution and the word list, then the logo, New game and
        // the top ten.
        button(kWysbut, tr("Show me the solution"), 408),
        button(kWordbut, tr("Wordlist"), 564),
        {.name = logo()->objectName(),
         .geometry = {10, 6, 0, 0},
         .picture = QPixmap(QStringLiteral(":/gameshell/eplogo.png"))
                        .scaled(104, 104, Qt::KeepAspectRatio, Qt::SmoothTransformation)},
        button(beginButton()->objectName(), mm::FrameTexts::newGame(), 330),
        button(kToptenbut, tr("Top ten scores"), 486),
        {.name = levelPanel()->objectName(),
         .geometry = {235, 160, 0, 0},
         .picture = picture(QStringLiteral("difpanel"))},
    };
    const QStringList levels = mm::levelNames();
    // Takes the first three level names, so mm::levelNames() must return at least three.
    for (int i = 0; i < 3; ++i)
        table.append(
            {.name = option(i)->objectName(),
             .geometry = {60, 62 + 62 * i, 0, 0},
             .picture = withCaption(picture(QStringLiteral("option%1").arg(i + 1)), levels[i],
                                    QRect(26, 0, 150, 53), 22, Qt::white, Qt::AlignLeft | Qt::AlignVCenter)});
    table += {
        {.name = marker()->objectName(),
         .geometry = {22, 62 + 27 - 7, 0, 0},
         .picture = picture(QStringLiteral("arrcursor"))},
        // Beside each other below the score, so the final score stays in sight.
        {.name = topTenPanel()->objectName(), .geometry = {322, 126, 0, 0}},
        {.name = gelukPanel()->objectName(), .geometry = {26, 160, 0, 0}},
    };
    return table;
}

// Creates the letters and instruct_ before building the screen, since controlTable() names them.
// The controls fetched afterwards exist only once buildScreen has run.
GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), lists_(std::make_shared<WordLists>()), random_(mm::systemRandom()),
      dataFolder_(mm::programFolder()) {
    // Copies of clock_ share this one timer and return milliseconds since the window was built;
    // every time value passed to game_ comes from it.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    clock_ = [elapsed] { return elapsed->elapsed(); };

    board()->board().setBackground(QImage(QStringLiteral(":/gridhunt/intro.png")));
    // The window has the system's border, which closes and minimises it.
    dragPicture()->hide();
    closeButton()->hide();
    minButton()->hide();

    // The letters draw themselves; the table places them.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            auto* l = new GridLetter(this);
            l->setObjectName(QStringLiteral("l%1_r%2").arg(c).arg(r));
            l->setFont(arial(27, true));
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Row-major index: row 1 fills indices 0 to kColumns - 1, and row 2 starts at
            // kColumns.
            letters_[size_t((r - 1) * kColumns + c - 1)] = l;
        }
    instruct_ = new QLabel(this);
    // The instruction label's name depends on the language. controlTable() reads it back, so it
    // must be set before the table is built.
    instruct_->setObjectName(params.language == mm::Language::Afrikaans ? QStringLiteral("instruct_a")
                                                                        : QStringLiteral("instruct_e"));
    topTenButton()->setObjectName(kToptenbut);
    controls_ = mm::buildScreen(this, controlTable());
    wysbut_ = controls_.get<mm::PictureButton>(kWysbut);
    wordbut_ = controls_.get<mm::PictureButton>(kWordbut);
    puntepanel_ = controls_.get<QFrame>(kPuntepanel);
    puntelabel_ = controls_.get<QLabel>(QStringLiteral("puntelabel"));
    scoretext_ = controls_.get<QLabel>(QStringLiteral("scoretext"));
    mousetrack_ = controls_.get<QLabel>(kMousetrack);
    wordlist_ = controls_.get<QLabel>(QStringLiteral("wordlist"));
    highlighter_ = controls_.get<QLabel>(QStringLiteral("highlighter"));

    wysbut_->setEnabled(false);
    connect(wysbut_, &QAbstractButton::clicked, this, &GameWindow::wysbutClick);
    wordbut_->hide();
    connect(wordbut_, &QAbstractButton::clicked, this, &GameWindow::wordbutClick);
    puntepanel_->setStyleSheet(QStringLiteral(
        "#puntepanel { background: #fffbe8; border: 4px solid #f07800; border-radius: 16px; }"));
    puntelabel_->setFont(arial(18, true));
    puntelabel_->setAlignment(Qt::AlignCenter);
    scoretext_->setText(QStringLiteral("0000"));
    scoretext_->setFont(arial(40, true));
    scoretext_->setAlignment(Qt::AlignCenter);

    mousetrack_->setMouseTracking(true);
    mousetrack_->setFocusPolicy(Qt::ClickFocus);
    watchEvents(mousetrack_);
    keyCursor_ = new mm::KeyCursor(mousetrack_);
    // The keys go from the word-list button to the letters, then on to the logo.
    setTabOrder(wordbut_, keyCursor_);
    keyCursor_->setGrid(kColumns, kRows);
    // The key cursor is a child of the track, so each letter rectangle is shifted by the track's
    // top-left into track coordinates.
    keyCursor_->setCellRect(
        [](QPoint c) { return letterRect(keyCell(c)).translated(-kMouseTrack.topLeft()); });
    keyCursor_->setDescription([this](QPoint c) { return cellDescription(keyCell(c)); });
    // The cursor's signals carry zero-based points; each is turned into a grid cell before
    // reaching the same marking code the pointer uses.
    connect(keyCursor_, &mm::KeyCursor::selected, this, [this](QPoint c) { keyCursorSelected(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::moved, this, [this](QPoint c) { keyCursorMoved(keyCell(c)); });
    connect(keyCursor_, &mm::KeyCursor::cancelled, this, [this] { hideMarker(); });
    mousetrack_->setFocusProxy(keyCursor_);
    setPlayFocus(keyCursor_);
    gameOverPicture_ =
        withCaption(picture(QStringLiteral("gameover")), tr("Time's up!"),
                    QRect(0, 272, kMouseTrack.width(), 70), 44, QColor(0xc8, 0x1d, 0x25), Qt::AlignCenter);

    wordlist_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wordlist_->hide();
    highlighter_->hide();

    setGameKeys({[this] { showHowToPlay(howToPlayText(), ownKeys()); }, {}});
    // The keys, for those who cannot see the marker pen.
    instruct_->setAccessibleDescription((ownKeys() + keysHelp()).join(QStringLiteral(". ")));
    instruct_->setWordWrap(true);
    instruct_->setAlignment(Qt::AlignCenter);
    instruct_->setFont(arial(17, true));
    instruct_->setStyleSheet(QStringLiteral(
        "background: rgba(255, 255, 255, 225); color: #1b2a4a; border-radius: 14px; padding: 2px 12px;"));
    instruct_->hide();

    scrambletimer_ = new QTimer(this);
    scrambletimer_->setObjectName(QStringLiteral("scrambletimer"));
    scrambletimer_->setInterval(50);
    connect(scrambletimer_, &QTimer::timeout, this, &GameWindow::scrambletimerTimer);
    pointstimer_ = new QTimer(this);
    pointstimer_->setObjectName(QStringLiteral("pointstimer"));
    pointstimer_->setInterval(1000);
    connect(pointstimer_, &QTimer::timeout, this, &GameWindow::pointstimerTimer);
    rollouttimer_ = new QTimer(this);
    rollouttimer_->setObjectName(QStringLiteral("rollouttimer"));
    rollouttimer_->setInterval(30);
    connect(rollouttimer_, &QTimer::timeout, this, &GameWindow::rollouttimerTimer);
}

GameWindow::~GameWindow() {
    // Stops the scrambling and waits for any grid still being made, so no worker thread outlives
    // the window.
    cancelGrid();
}

QString GameWindow::howToPlayText() {
    return tr("<p>Ten words are hidden among the letters: from left to right, downwards or slanting, and "
              "on the higher levels sometimes backwards.</p>"
              "<p>Draw a line with the marker pen from a word's first letter to its last letter. The W "
              "button shows the words you still have to find.</p>"
              "<p>Your score counts down every second, so be quick! A word found soon after the one before "
              "earns bonus points. The light bulb shows the answers, but then your score is 0.</p>");
}

QStringList GameWindow::ownKeys() {
    return {tr("Arrows: choose a letter"),
            tr("Return: start a line on a word's first letter, Return again on its last letter"),
            tr("Escape: take the line back")};
}

QChar GameWindow::languageLetter() const {
    return QLatin1Char(params().language == mm::Language::Afrikaans ? 'A' : 'E');
}

QString GameWindow::wordListName() const {
    return QStringLiteral("lib7/lang_%1.dat").arg(languageLetter());
}

QString GameWindow::wordListPath() const {
    return dataFolder_ + wordListName();
}

QString GameWindow::moviePath() const {
    return dataFolder_ + QStringLiteral("bonus_%1.gif").arg(languageLetter());
}

QPoint GameWindow::toWindow(QPoint trackPos) const {
    return trackPos + kMouseTrack.topLeft();
}

void GameWindow::gameStartUp() {
    LoadWordLists();
    // Without its animation the bonus is still counted, on the window's plain colour.
    if (!QImageReader(moviePath()).canRead())
        showWarning(tr("Some animation files are missing! Please re-install this program."));
}

void GameWindow::LoadWordLists() {
    // A new shared list replaces the old one. A grid maker that is already running holds its own
    // copy of the old pointer, so it never reads freed lists.
    lists_ = std::make_shared<WordLists>(gridhunt::LoadWordLists(wordListPath()));
    listsUsable();
}

bool GameWindow::listsUsable() {
    // Shows a warning for each failing status; only Ready lets a game start.
    switch (lists_->status()) {
    case WordLists::Status::Ready:
        return true;
    case WordLists::Status::Missing:
        showWarning(tr("Some library files are missing. Please re-install this program."));
        return false;
    case WordLists::Status::TooFew:
        showWarning(tr("The word list \"%1\" holds fewer than five words of %2 letters. Please re-install "
                       "this program.")
                        .arg(wordListName())
                        .arg(lists_->shortLength()));
        return false;
    }
    return false;
}

void GameWindow::showLetters(const std::function<char(Cell)>& letterAt) {
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            letter({r, c})->setText(QString(QChar::fromLatin1(letterAt({r, c}))));
    keyCursor_->refresh();
}

void GameWindow::cancelGrid() {
    scrambletimer_->stop();
    // The cancel flag is raised before waiting, since the maker is handed that flag. Then the
    // future and the flag are dropped so a new grid can start.
    if (cancelMaking_) cancelMaking_->store(true);
    if (making_.valid()) making_.wait();
    making_ = {};
    cancelMaking_.reset();
}

void GameWindow::startGrid(const Level& level) {
    cancelGrid();
    // beginPlay() reads pendingLevel_ once the grid is ready, so the chosen level must stay alive
    // until then.
    pendingLevel_ = &level;
    cancelMaking_ = std::make_shared<std::atomic<bool>>(false);
    // The grid gets a generator of its own, seeded from the form's, so that the two threads share none.
    const auto seed = quint32(random_(0, 0x3fffffff));
    making_ = std::async(
        std::launch::async, [lists = lists_, backward = level.backward, seed, cancel = cancelMaking_] {
            return GridMaker(mm::seededRandom(seed)).MakeGrid(*lists, backward, cancel.get());
        });
}

bool GameWindow::scrambling() const {
    return scrambletimer_->isActive();
}

void GameWindow::option1Click(int level) {
    // An unknown level does nothing. With unusable lists the level panel is already hidden and a
    // warning is shown, and no game starts.
    const Level* chosen = findLevel(level);
    if (!chosen) return;
    levelPanel()->hide();
    if (!listsUsable()) return;

    // The buttons stay disabled until the grid arrives; beginPlay() re-enables them, or the
    // failure path in scrambletimerTimer() does.
    beginButton()->setEnabled(false);
    wysbut_->setEnabled(false);
    topTenButton()->setEnabled(false);
    wordbut_->hide();
    instruct_->hide();
    pointstimer_->stop();
    setGameOver(false);
    rollouttimer_->stop();
    wordlist_->hide();
    listWidth_ = 0;
    game_ = GridhuntGame();
    hideMarker();
    mousetrack_->setCursor(Qt::ArrowCursor);

    mm::LayeredBoard& b = board()->board();
    b.setBackground(QImage(QStringLiteral(":/gridhunt/background.png")));
    // All three line layers are removed, so the new grid shows no lines from the previous game.
    for (const int tag : {kFoundLines, kSolutionLines, kMarkerLine})
        b.removeLayer(tag);

    startGrid(*chosen);
    scrambles_ = 0;
    showLetters([this](Cell) { return char('a' + random_(0, 25)); });
    scrambletimer_->start();
}

void GameWindow::scrambletimerTimer() {
    const auto scramble = [this] { showLetters([this](Cell) { return char('a' + random_(0, 25)); }); };
    // The first kScrambles ticks always scramble. After that the letters keep tumbling only while
    // the worker's future is not yet ready, which is checked without blocking.
    if (scrambles_ < kScrambles) {
        ++scrambles_;
        scramble();
        return;
    }
    // A grid that is not ready yet keeps the letters tumbling a little longer.
    if (making_.valid() && making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        scramble();
        return;
    }
    scrambletimer_->stop();
    // get() invalidates the future, so the next cancelGrid() finds nothing to wait for; a future
    // that was never started yields no grid.
    std::optional<Puzzle> made = making_.valid() ? making_.get() : std::nullopt;
    cancelMaking_.reset();
    // When no grid was made, the letters are blanked, the intro picture returns and the main
    // buttons are re-enabled, since option1Click disabled them.
    if (!made) {
        showLetters([](Cell) { return ' '; });
        board()->board().setBackground(QImage(QStringLiteral(":/gridhunt/intro.png")));
        showWarning(tr("No grid could be made from the word list \"%1\". Please re-install this program.")
                        .arg(wordListName()));
        setMainButtonsEnabled(true);
        return;
    }
    beginPlay(std::move(*made));
}

void GameWindow::beginPlay(Puzzle puzzle) {
    game_.start(*pendingLevel_, std::move(puzzle), clock_());
    showLetters([this](Cell c) { return game_.puzzle().at(c); });
    DrawWordList();
    wordbut_->setEnabled(true);
    wordbut_->show();
    mousetrack_->setCursor(Qt::BlankCursor);
    beginButton()->setEnabled(true);
    wysbut_->setEnabled(true);
    topTenButton()->setEnabled(true);
    ShowScore();
    pointstimer_->start();
    instruct_->show();
}

void GameWindow::ShowScore() {
    // The score is zero-padded to four digits: 75 shows as 0075, while a five-digit score is shown
    // in full.
    scoretext_->setText(QStringLiteral("%1").arg(game_.shownScore(), 4, 10, QLatin1Char('0')));
}

void GameWindow::pointstimerTimer() {
    // Stopped only halts the timer. TimeOut also shows the last score, puts the pen away and lays
    // the game-over picture over the grid.
    switch (game_.tick()) {
    case TickResult::Stopped:
        pointstimer_->stop();
        return;
    case TickResult::Counted:
        ShowScore();
        return;
    case TickResult::TimeOut:
        pointstimer_->stop();
        ShowScore();
        hideMarker();
        setGameOver(true);
        mousetrack_->setCursor(Qt::ArrowCursor);
        return;
    }
}

void GameWindow::setGameOver(bool shown) {
    gameOver_ = shown;
    // The picture is drawn on the transparent track label over the letters; an empty pixmap
    // removes it.
    mousetrack_->setPixmap(shown ? gameOverPicture_ : QPixmap());
}

void GameWindow::hideMarker() {
    highlighter_->hide();
    marking_ = false;
    keyCursor_->release();
    // The marker layer is hidden, not removed, and only if it was ever drawn.
    if (board()->board().hasLayer(kMarkerLine)) board()->board().setLayerVisible(kMarkerLine, false);
}

void GameWindow::drawLine(int tag, Cell from, Cell to, QColor colour, int width) {
    mm::LayeredBoard& b = board()->board();
    const QPoint a = letterCentre(from), z = letterCentre(to);
    QImage image;
    QPoint at;
    // The live marker gets a small image of its own: the line's box, widened by the pen width on
    // every side. From (100, 100) to (160, 100) with width 18, the image is 97 by 37 at (82, 82),
    // and the line runs from (18, 18) to (78, 18) inside it.
    if (tag == kMarkerLine) {
        // Only the line's own rectangle, so a pointer move redraws little.
        const QRect r = QRect(a, z).normalized().adjusted(-width, -width, width, width);
        image = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        at = r.topLeft();
    } else {
        // The found and solution layers reuse their full-board image, so each call adds one more
        // line to those drawn before.
        image = b.hasLayer(tag) ? b.layerImage(tag) : QImage();
        if (image.isNull()) {
            image = QImage(b.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a - at, z - at);
    p.end();
    b.addLayer(tag, image, at);
}

void GameWindow::mousetrackMouseDown(QPoint pos) {
    beginMark(NearestLetter(toWindow(pos)));
}

void GameWindow::mousetrackMouseMove(QPoint pos) {
    const QPoint at = toWindow(pos);
    if (playing()) {
        // The pen picture's bottom-left corner sits 7 pixels left of the pointer and 7 pixels
        // below it.
        highlighter_->move(at.x() - 7, at.y() + 7 - highlighter_->height());
        highlighter_->show();
    } else {
        highlighter_->hide();
    }
    // Any pointer move over the grid rolls up a fully shown word list.
    hideWordList();
    markTo(NearestLetter(at));
}

void GameWindow::mousetrackMouseUp(QPoint pos) {
    endMark(NearestLetter(toWindow(pos)));
}

void GameWindow::keyCursorSelected(Cell cell) {
    if (!marking_) {
        beginMark(cell);
        // The cursor holds the start cell only when a line really began, which happens only while
        // a game is being played.
        if (marking_) keyCursor_->hold(keyPoint(cell));
        return;
    }
    endMark(cell);
}

void GameWindow::keyCursorMoved(Cell cell) {
    hideWordList();
    markTo(cell);
}

QString GameWindow::cellDescription(Cell cell) const {
    const QString text =
        mm::FrameTexts::place(cell.row, cell.column) + QStringLiteral(": ") + letter(cell)->text().toUpper();
    if (!marking_) return text;
    // While a line is being drawn, the spoken description also names its start cell.
    return tr("%1, line from row %2, column %3").arg(text).arg(start_.row).arg(start_.column);
}

void GameWindow::hideWordList() {
    // The list is hidden only once fully rolled out, so a move during the roll-out does not cut it
    // short; the W button comes back enabled.
    if (wordlist_->isVisible() && listWidth_ >= kListWidth) {
        wordlist_->hide();
        wordbut_->setEnabled(true);
    }
}

void GameWindow::beginMark(Cell cell) {
    if (!playing() || marking_) return;
    marking_ = true;
    start_ = cell;
    current_ = start_;
    // A line from the start to itself gives a round dot under the first letter, because the pen
    // has round caps.
    drawLine(kMarkerLine, start_, start_, kMarkerYellow, 18);
}

void GameWindow::markTo(Cell cell) {
    if (!marking_ || cell == current_) return;
    current_ = cell;
    // Only straight lines from the start are shown; any other cell hides the marker until the
    // pointer returns to a straight one.
    if (IsStraight(start_, cell))
        drawLine(kMarkerLine, start_, cell, kMarkerYellow, 18);
    else
        board()->board().setLayerVisible(kMarkerLine, false);
}

void GameWindow::endMark(Cell end) {
    if (!marking_) return;
    marking_ = false;
    keyCursor_->release();
    if (board()->board().hasLayer(kMarkerLine)) board()->board().setLayerVisible(kMarkerLine, false);
    // The marker is put away before the game checks the line, so it is gone whatever the result.
    const MarkResult result = game_.mark(start_, end, clock_());
    if (result.kind == MarkResult::Kind::None) return;
    if (result.kind == MarkResult::Kind::NewWord) ShowScore();
    DrawWordList();
    // A found line is drawn for every result except None, from start_ to the end cell as marked;
    // only a NewWord changes the score shown.
    drawLine(kFoundLines, start_, end, kFoundYellow, 20);
    // Winning takes precedence: the last word ends the game even if it was also quick enough for a
    // bonus.
    if (result.won)
        won();
    else if (result.bonus)
        RunBonus();
}

void GameWindow::won() {
    pointstimer_->stop();
    highlighter_->hide();
    instruct_->hide();
    wordbut_->hide();
    mousetrack_->setCursor(Qt::ArrowCursor);
    EndOfGame(game_.score());
}

void GameWindow::setMainButtonsEnabled(bool enabled) {
    GameFrame::setMainButtonsEnabled(enabled);
    // The solution button also works after a timeout, so a player who ran out of time can still
    // see the answers.
    wysbut_->setEnabled(enabled && (playing() || game_.phase() == Phase::TimedOut));
    // The top-ten table would cut through the instruction: it rests while the table is open.
    instruct_->setVisible(enabled && playing());
}

void GameWindow::RunBonus() {
    // The ticking pauses while the bonus is counted, and resumes afterwards only if it was running
    // and the game is still being played.
    const bool counting = pointstimer_->isActive();
    pointstimer_->stop();
    auto* bonus = new BonusWindow(
        moviePath(), game_.level().bonusPoints, game_.bonusStep(),
        [this](int points) {
            game_.addPoints(points);
            ShowScore();
        },
        this);
    bonusform_ = bonus;
    // The dialog is deleted later because finished is emitted from inside it; the bonus clock
    // restarts at the moment it closes.
    connect(bonus, &QDialog::finished, this, [this, bonus, counting] {
        bonusform_ = nullptr;
        bonus->deleteLater();
        if (counting && playing()) pointstimer_->start();
        game_.restartBonusClock(clock_());
    });
    // open() shows the dialog window-modal and returns at once; play resumes from the finished
    // handler.
    bonus->open();
}

BonusWindow* GameWindow::bonusForm() const {
    return bonusform_;
}

void GameWindow::wordbutClick() {
    wordbut_->setEnabled(false);
    listWidth_ = 0;
    // The list starts at width 0, and rollouttimerTimer() widens it up to 200.
    wordlist_->resize(listWidth_, kListHeight);
    wordlist_->show();
    wordlist_->raise();
    rollouttimer_->start();
}

void GameWindow::rollouttimerTimer() {
    // The width is clamped to kListWidth: it goes 0, 40, 80, 120, 160, 200, and then the timer
    // stops.
    listWidth_ = std::min(listWidth_ + kListStep, kListWidth);
    wordlist_->resize(listWidth_, kListHeight);
    if (listWidth_ >= kListWidth) rollouttimer_->stop();
}

void GameWindow::DrawWordList() {
    QImage image(kListWidth, kListHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 pixels per inch, like the screen the game checks for
    image.setDotsPerMeterY(3780);
    image.fill(QColor(0, 127, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing); // the lines stay sharp
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPointSize(mm::fontSizeFor(1920));
    p.setFont(title);
    p.setPen(QColor(255, 255, 0));
    const QString heading = tr("Wordlist");
    p.drawText(QPoint(100 - p.fontMetrics().horizontalAdvance(heading) / 2, 8 + p.fontMetrics().ascent()),
               heading);

    QFont words(QStringLiteral("Liberation Sans"));
    words.setPointSize(mm::fontSizeFor(1728));
    p.setFont(words);
    const QFontMetrics m = p.fontMetrics();
    // The line height is the height of a capital X plus the font's descent.
    const int line = m.boundingRect(QStringLiteral("X")).height() + m.descent();
    QStringList names;
    int y = 45;
    for (const GameWord& w : game_.words()) {
        names << w.word;
        p.setPen(Qt::white);
        p.drawText(QPoint(30, y + m.ascent()), w.word);
        // A found word is struck through in red at half the x-height above its baseline.
        if (w.found) {
            p.setPen(QPen(QColor(255, 0, 0), 2));
            const int mid = y + m.ascent() - m.xHeight() / 2;
            p.drawLine(30, mid, 30 + m.horizontalAdvance(w.word), mid);
        }
        y += line;
    }
    p.setPen(QPen(QColor(255, 255, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(10, 40), QPoint(190, 370)));
    p.setPen(QPen(Qt::black, 1));
    // Two black columns at x 198 and 199 form the list's right edge once it is fully rolled out.
    p.drawLine(198, 0, 198, kListHeight - 1);
    p.drawLine(199, 0, 199, kListHeight - 1);
    p.end();
    wordlist_->setPixmap(QPixmap::fromImage(image));
    // The words also go into the accessible description, since the list itself is only a picture.
    wordlist_->setAccessibleDescription(names.join(QStringLiteral(", ")));
}

void GameWindow::wysbutClick() {
    // Giving up costs the game's points: asked first while a game runs.
    if (!playing()) {
        ShowSolution();
        return;
    }
    askQuestion(tr("Do you want to give up and see the solution? Your score becomes 0."),
                [this] { ShowSolution(); });
}

void GameWindow::ShowSolution() {
    // Before any game there is no solution to draw.
    if (game_.phase() == Phase::Idle) return;
    game_.giveUp();
    pointstimer_->stop();
    hideMarker();
    mousetrack_->setCursor(Qt::ArrowCursor);
    instruct_->hide();
    wysbut_->setEnabled(false);
    setGameOver(false);
    ShowScore();
    mm::LayeredBoard& b = board()->board();
    // The found lines are hidden, not removed. The solution layer is rebuilt from empty, so a
    // second click draws no line twice, and each word's line runs from its first cell to its last.
    if (b.hasLayer(kFoundLines)) b.setLayerVisible(kFoundLines, false);
    b.removeLayer(kSolutionLines);
    for (const GameWord& w : game_.words())
        drawLine(kSolutionLines, w.cells.front(), w.cells.back(), kSolutionLime, 20);
}

bool GameWindow::markerLineShown() const {
    // Each check tests for the layer first, since a tag that was never drawn has no visibility to
    // query.
    return board()->board().hasLayer(kMarkerLine) && board()->board().isLayerVisible(kMarkerLine);
}

bool GameWindow::foundLinesShown() const {
    return board()->board().hasLayer(kFoundLines) && board()->board().isLayerVisible(kFoundLines);
}

bool GameWindow::solutionShown() const {
    return board()->board().hasLayer(kSolutionLines) && board()->board().isLayerVisible(kSolutionLines);
}

QImage GameWindow::boardPicture() const {
    return board()->board().render();
}

void GameWindow::FormClose() {
    // Closing the bonus dialog rejects it and runs its finished handler, which may restart the
    // ticking; stopping pointstimer_ last keeps it stopped.
    if (bonusform_) bonusform_->close();
    cancelGrid();
    rollouttimer_->stop();
    pointstimer_->stop();
}

void GameWindow::gameHeld(bool held) {
    if (held) {
        // Held time is measured on the window clock and passed on when play resumes: held at 10000
        // ms and released at 13500 ms gives 3500. A release with no recorded hold is ignored.
        heldSince_ = clock_();
    } else if (heldSince_) {
        game_.holdBonusClock(clock_() - *heldSince_);
        heldSince_.reset();
    }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mousetrack_) {
        // Pointer events on the track go to the three mouse handlers in track coordinates; an
        // event they consume stops here.
        if (mm::dispatchPointer(event, {std::bind_front(&GameWindow::mousetrackMouseDown, this),
                                        std::bind_front(&GameWindow::mousetrackMouseMove, this),
                                        std::bind_front(&GameWindow::mousetrackMouseUp, this)}))
            return true;
        // Over the window's background, the buttons or the logo the pen is put away.
        if (event->type() == QEvent::Leave && !marking_) highlighter_->hide();
    }
    return GameFrame::eventFilter(watched, event);
}

} // namespace gridhunt
