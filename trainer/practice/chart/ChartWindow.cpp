/*
 * Shows the chart drill as a fixed 800x600 dialog built on a layered board. The board holds a
 * background, the chart numbers, a fading black layer, the title, the frame, the score panel and
 * two arrows, with an answer box label and its sign floating above them. The window fades in,
 * slides the title, then explains; the begin button brings the options, and the start link hands
 * the chosen tables and kind to a ChartDrill and asks questions. Keys go through FormKeyDown to
 * the drill, and timers then mark the answer, show the product after a wrong one and move on. In
 * Multiples, a read-out clip's time marks steer the box along the row. closing_ stops the buttons
 * and keys once back is pressed.
 */
#include "ChartWindow.h"

#include "common/BoardView.h"
#include "common/NamedTimer.h"
#include "common/PictureButton.h"
#include "common/SuiteFont.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/practice/content/ContentContainer.h"
#include "trainer/practice/print/ContentMessages.h"
#include "trainer/practice/print/Printouts.h"
#include "trainer/store/Settings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace chart {

namespace {

// Where layer 3 lies on the board; cells are placed inside it.
constexpr QPoint NumbersAt(150, 12);
// NumbersSize is the size of the numbers layer drawn at NumbersAt. FrameRect is where the frame
// picture goes and, inset, where the explaining text and options sit.
constexpr QSize NumbersSize(492, 486);
constexpr QRect FrameRect(213, 176, 370, 324);
// Top-left of the score panel layer.
constexpr QPoint ScoreAt(663, 320);
// The title's top, and how far it moves left on each tick of its slide.
constexpr int TitleTop = 60;
constexpr int TitleStep = 60;
constexpr int RowArrowLeft = 50;
constexpr int CellOffsetY = 11; // the answer box and the row arrow sit 11 pixels below a cell's top
constexpr int BoxSize = 38;
constexpr int MarkSize = 22; // the sign on the answer box's corner

// Indexed by int(BoxColour). Glowing switches a green or red box between its Bright and Dark
// entry, while black is the same in both.
constexpr QRgb Bright[] = {0xFF000000, 0xFF00FF00, 0xFFFF0000}; // by BoxColour
constexpr QRgb Dark[] = {0xFF000000, 0xFF008000, 0xFF800000};

constexpr QRgb CorrectInk = 0xFF007F00;
constexpr QRgb WrongInk = 0xFFFF0000;
constexpr QRgb TotalInk = 0xFF0000FF;

// A cell's top-left inside layer 3; the column step alternates 37 and 38 pixels.
QPoint cellTopLeft(int row, int column) {
    // Column 1 gives x 41, column 2 gives 78 and column 3 gives 116, as (column - 1) / 2 adds a
    // pixel on every second step. Row 8 gives y 300.
    return {41 + 37 * (column - 1) + (column - 1) / 2, 41 + 37 * (row - 1)};
}

QImage picture(const QString& name) {
    // Loads a PNG from the Qt resources under :/chart/ in premultiplied ARGB, the format the other
    // layers here are made in.
    return QImage(":/chart/" + name + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

using mm::suiteFont;

const QColor InkBlue(0x1c, 0x3f, 0x66);
// These names tie the control table to the screen phases and to the lookups in buildControls. The
// option panel is made by hand under the same name.
const QString kButtons = QStringLiteral("botbuttonpanel");
const QString kBegin = QStringLiteral("beginbut");
const QString kInfo = QStringLiteral("infopanel");
const QString kOptions = QStringLiteral("optionpanel");

} // namespace

QList<mm::Control> ChartWindow::controlTable() const {
    using K = mm::ControlKind;
    const mm::PictureFolder pictures(QStringLiteral("chart"));
    const auto button = [&](const QString& name, const QString& base, QPoint at, bool hasDisabled) {
        return mm::pictureButtonRow(pictures, name, base, at, hasDisabled, kButtons);
    };
    // The text area is the frame inset by 18 and 16 at the top-left and by 20 at the bottom-right:
    // 332 by 288 at 231, 192.
    const QRect inside = FrameRect.adjusted(18, 16, -20, -20);
    return {
        {.name = kButtons, .kind = K::Area, .geometry = {212, 512, 376, 84}},
        button(kBegin, "begin", {4, 6}, true),
        button("replaybut", "replay", {100, 6}, true),
        button("printbut", "print", {196, 6}, true),
        button("backbut", "back", {300, 10}, false),
        // The text on reading the chart, in the frame under the title; the options take its place.
        {.name = kInfo, .kind = K::Area, .geometry = inside},
        {.name = "infotext",
         .geometry = {QPoint(), inside.size()},
         .parent = kInfo,
         .fontPixels = 13,
         .colour = InkBlue,
         .bold = false},
    };
}

ChartWindow::ChartWindow(TrainerHost& host, QWidget* parent)
    : QDialog(parent), host_(host), language_(host.languageLetter()), soundsOn_(host.settings().gameSounds),
      programFolder_(host.programFolder()), chartFolder_(host.programFolder() + "resources/"),
      drill_(host.languageLetter()), phases_(this, {
                                                       {ScreenPhase::Opening, {}, {kBegin}},
                                                       {ScreenPhase::Sliding, {kButtons}, {kBegin}},
                                                       {ScreenPhase::Explaining, {kButtons, kInfo}, {kBegin}},
                                                       {ScreenPhase::Choosing, {kButtons, kOptions}, {}},
                                                       {ScreenPhase::Drilling, {kButtons}, {kBegin}},
                                                   }) {
    setObjectName("chartform");
    setWindowTitle(QStringLiteral("Multiply Meadow"));
    setFixedSize(800, 600);

    setRandom(mm::systemRandom());
    setClipPlayer(makeAudioClipPlayer());

    numberFont_ = mm::arialPointFont(12);
    scoreFont_ = mm::arialPointFont(10);

    // The background is loaded before buildControls, which hands it to the board.
    background_ = picture("bground");
    title_ = picture(language_ == u'A' ? "title_a" : "title_e");
    // buildControls must run before setTexts, which writes into the widgets it makes.
    buildControls();
    setTexts();
    phases_.apply(ScreenPhase::Opening);

    // The whole board, numbers included, fades in from under a black layer.
    drawChartNumbers();
    // The numbers are drawn before the black layer is added, so they fade in with the rest. No
    // drill has started, so all 144 products are shown.
    QImage black(board_->board().size(), QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    board_->board().addLayer(FadeLayer, black, QPoint(0, 0), 255);
    fadetimer_->start();

    // The window sees every key first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

ChartWindow::~ChartWindow() {
    // Stops every timer, the close timer too, and clears the player's callback so it no longer
    // points into this window.
    stopTimers(false);
    if (player_) player_->onFinished = nullptr;
}

void ChartWindow::setRandom(RandomInt random) {
    random_ = std::move(random);
}

void ChartWindow::setClipPlayer(std::unique_ptr<ClipPlayer> player) {
    // The old player's callback is cleared before it is replaced. The new player must not be null,
    // as it is used at once.
    if (player_) player_->onFinished = nullptr;
    player_ = std::move(player);
    player_->onFinished = [this] { sndplayerNotify(); };
    // The status is a text compared elsewhere with "Not ready", "Playing" or "Stopped". It changes
    // only here and in sndplayerNotify.
    playerStatus_ = QStringLiteral("Not ready");
}

void ChartWindow::setPrinterChooser(print::PrinterChooser chooser) {
    printerChooser_ = std::move(chooser);
}

const mm::LayeredBoard& ChartWindow::board() const {
    return board_->board();
}

QColor ChartWindow::boxBackground() const {
    // The answer box's current fill, which the glow switches between bright and dark.
    return cursor_->palette().color(QPalette::Window);
}

void ChartWindow::buildControls() {
    board_ = new mm::BoardView(this);
    board_->setObjectName("board");
    board_->board().setBackground(background_);

    const mm::Controls controls = mm::buildControls(this, controlTable());
    botbuttonpanel_ = controls.get(kButtons);
    beginbut_ = controls.get<mm::PictureButton>(kBegin);
    replaybut_ = controls.get<mm::PictureButton>("replaybut");
    printbut_ = controls.get<mm::PictureButton>("printbut");
    backbut_ = controls.get<mm::PictureButton>("backbut");
    connect(beginbut_, &QAbstractButton::clicked, this, &ChartWindow::beginbutClick);
    connect(replaybut_, &QAbstractButton::clicked, this, &ChartWindow::replaybutClick);
    connect(printbut_, &QAbstractButton::clicked, this, &ChartWindow::printbutClick);
    connect(backbut_, &QAbstractButton::clicked, this, &ChartWindow::backbutClick);
    replaybut_->setEnabled(false);
    infopanel_ = controls.get(kInfo);
    infotext_ = controls.get<QLabel>("infotext");
    infotext_->setWordWrap(true);
    infotext_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    buildOptions();

    cursor_ = new QLabel(this);
    cursor_->setObjectName("cursor");
    // The answer box is a 38-pixel label whose filled background covers the cell number under it.
    // A child frame draws a 2-pixel white outline around it.
    cursor_->resize(BoxSize, BoxSize);
    cursor_->setAlignment(Qt::AlignCenter);
    cursor_->setAutoFillBackground(true);
    cursor_->setFont(numberFont_);
    cursorframe_ = new QFrame(cursor_);
    cursorframe_->setObjectName("cursorframe");
    cursorframe_->setGeometry(cursor_->rect());
    cursorframe_->setFrameStyle(QFrame::Box | QFrame::Plain);
    cursorframe_->setLineWidth(2);
    QPalette white = cursorframe_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    cursorframe_->setPalette(white);
    // The answer's sign, so that right and wrong differ in more than colour.
    answermark_ = new QLabel(this);
    answermark_->setObjectName("answermark");
    answermark_->resize(MarkSize, MarkSize);
    answermark_->setAlignment(Qt::AlignCenter);
    answermark_->setStyleSheet(QStringLiteral("background: white; color: black; border: 2px solid black; "
                                              "border-radius: 11px; font: bold 15px 'DejaVu Sans';"));
    answermark_->hide();
    cursor_->setFocusPolicy(Qt::StrongFocus); // holds the keyboard, named after the question
    // Starts black, the only colour in which FormKeyDown takes keys.
    colourBox(BoxColour::Black, true);
    cursor_->hide();

    fadetimer_ = mm::namedTimer(this, "fadetimer", 30, false);
    slidetitletimer_ = mm::namedTimer(this, "slidetitletimer", 20, false);
    glowtimer_ = mm::namedTimer(this, "glowtimer", 50, false);
    // The last argument is true for the four timers whose handlers do not stop them: nexttimer,
    // showcorrecttimer, nextquestiontimer and closetimer.
    nexttimer_ = mm::namedTimer(this, "nexttimer", 600, true);
    showcorrecttimer_ = mm::namedTimer(this, "showcorrecttimer", 1200, true);
    playertimer_ = mm::namedTimer(this, "playertimer", 100, false);
    nextquestiontimer_ = mm::namedTimer(this, "nextquestiontimer", 1000, true);
    closetimer_ = mm::namedTimer(this, "closetimer", 1000, true);
    connect(fadetimer_, &QTimer::timeout, this, &ChartWindow::fadetimerTimer);
    connect(slidetitletimer_, &QTimer::timeout, this, &ChartWindow::slidetitletimerTimer);
    connect(glowtimer_, &QTimer::timeout, this, &ChartWindow::glowtimerTimer);
    connect(nexttimer_, &QTimer::timeout, this, &ChartWindow::nexttimerTimer);
    connect(showcorrecttimer_, &QTimer::timeout, this, &ChartWindow::showcorrecttimerTimer);
    connect(playertimer_, &QTimer::timeout, this, &ChartWindow::playertimerTimer);
    connect(nextquestiontimer_, &QTimer::timeout, this, &ChartWindow::nextquestiontimerTimer);
    connect(closetimer_, &QTimer::timeout, this, &ChartWindow::closetimerTimer);
}

// The options of a drill, laid out in the frame where the explaining text was.
void ChartWindow::buildOptions() {
    optionpanel_ = new QWidget(this);
    optionpanel_->setObjectName("optionpanel");
    // Takes the explaining text's exact place. The Explaining phase names the info panel and the
    // Choosing phase names the options.
    optionpanel_->setGeometry(infopanel_->geometry());
    optionpanel_->setFont(suiteFont(13, false));
    mm::setTextColour(optionpanel_, InkBlue);
    auto* options = new QVBoxLayout(optionpanel_);
    options->setContentsMargins(4, 0, 4, 0);
    options->setSpacing(6);

    tables_group_ = new QGroupBox(optionpanel_);
    tables_group_->setObjectName("tables_group");
    tables_group_->setFont(suiteFont(13, true));
    auto* tables = new QGridLayout(tables_group_);
    tables->setVerticalSpacing(2);
    tabsel1_ = new QRadioButton(tables_group_);
    tabsel1_->setObjectName("tabsel1");
    tabsel2_ = new QRadioButton(tables_group_);
    tabsel2_->setObjectName("tabsel2");
    tables->addWidget(tabsel1_, 0, 0, 1, 2);
    tables->addWidget(tabsel2_, 0, 2, 1, 2);
    for (int t = 1; t <= TableCount; ++t) {
        auto* box = new QCheckBox(QString("%1x").arg(t), tables_group_);
        box->setObjectName(QString("t%1").arg(t));
        box->setProperty("tag", t);
        box->setFont(suiteFont(13, false));
        // A change of tables clears any refusal shown below.
        connect(box, &QAbstractButton::clicked, this, [this] {
            playSound(Sound::Click);
            hintlabel_->clear();
        });
        // Rows 1 to 3 hold four tables each, under the two radio buttons on row 0. Table 7 goes to
        // row 2, column 2.
        tables->addWidget(box, 1 + (t - 1) / 4, (t - 1) % 4);
        t_[size_t(t - 1)] = box;
    }
    tabsel1_->setFont(suiteFont(13, false));
    tabsel2_->setFont(suiteFont(13, false));
    connect(tabsel1_, &QAbstractButton::clicked, this, [this] {
        playSound(Sound::Click);
        tabsel1Click();
    });
    connect(tabsel2_, &QAbstractButton::clicked, this, [this] {
        playSound(Sound::Click);
        tabsel2Click();
    });
    options->addWidget(tables_group_);

    typeq_group_ = new QGroupBox(optionpanel_);
    typeq_group_->setObjectName("typeq_group");
    typeq_group_->setFont(suiteFont(13, true));
    auto* kinds = new QVBoxLayout(typeq_group_);
    kinds->setSpacing(2);
    typeq1_ = new QRadioButton(typeq_group_);
    typeq1_->setObjectName("typeq1");
    typeq2_ = new QRadioButton(typeq_group_);
    typeq2_->setObjectName("typeq2");
    for (QRadioButton* kind : {typeq1_, typeq2_}) {
        kind->setFont(suiteFont(13, false));
        kinds->addWidget(kind);
        connect(kind, &QAbstractButton::clicked, this, [this] {
            playSound(Sound::Click);
            hintlabel_->clear();
        });
    }
    options->addWidget(typeq_group_);

    hintlabel_ = new QLabel(optionpanel_);
    hintlabel_->setObjectName("hintlabel");
    hintlabel_->setWordWrap(true);
    hintlabel_->setAlignment(Qt::AlignCenter);
    hintlabel_->setFont(suiteFont(12, true));
    mm::setTextColour(hintlabel_, QColor(0xd0, 0x20, 0x20));
    // Room for two lines of a refusal from the start, so that nothing moves when one appears.
    hintlabel_->setMinimumHeight(2 * QFontMetrics(hintlabel_->font()).lineSpacing());
    options->addWidget(hintlabel_);

    startlabel_ = new QPushButton(optionpanel_);
    startlabel_->setObjectName("startlabel");
    startlabel_->setFlat(true);
    startlabel_->setCursor(Qt::PointingHandCursor);
    startlabel_->setFont(suiteFont(15, true));
    startlabel_->setStyleSheet(QStringLiteral("QPushButton { color: #1565c0; border: none; padding: 4px; }"
                                              "QPushButton:hover, QPushButton:focus { color: #0d47a1; "
                                              "text-decoration: underline; }"));
    connect(startlabel_, &QAbstractButton::clicked, this, &ChartWindow::startlabelClick);
    options->addWidget(startlabel_, 0, Qt::AlignHCenter);
    options->addStretch(1);

    tabsel1_->setChecked(true);
    // setChecked does not emit clicked, so tabsel1Click is called here to tick and lock all twelve
    // boxes.
    tabsel1Click();
    typeq1_->setChecked(true);
}

void ChartWindow::setTexts() {
    infotext_->setText(
        tr("The Times Tables Chart is used as an aid to learn your tables. To find an answer for 8x3 for "
           "instance, put your right index finger on the 8 in the yellow bar and your left index finger on "
           "the 3 in the blue bar. Move your right finger down and the left finger across until your "
           "fingers meet in the same block. The answer will be in that block. Click on the printer button "
           "below to print this chart. You can also practice and learn with this interactive tables chart. "
           "Just click on the GREEN button to start. In this interactive chart, you will have to fill in the "
           "missing value(s) when the audio question is played. You can practice as many times as you like, "
           "there is no limit."));
    tables_group_->setTitle(tr("Select the Tables"));
    typeq_group_->setTitle(tr("Type of Questions"));
    tabsel1_->setText(tr("All Tables"));
    tabsel2_->setText(tr("Own selection"));
    typeq1_->setText(tr("Multiplication"));
    typeq2_->setText(tr("Multiples"));
    startlabel_->setText(tr("<Click here to start>"));
    beginbut_->setToolTip(tr("New Exercise"));
    replaybut_->setToolTip(tr("Play the question again"));
    printbut_->setToolTip(tr("Print Chart"));
    backbut_->setToolTip(tr("Back to Menu"));

    // The accessible names copy the texts just set, so these lines must follow the setText calls
    // above.
    infotext_->setAccessibleName(infotext_->text());
    infopanel_->setAccessibleName(tr("How to use the chart"));
    optionpanel_->setAccessibleName(tr("Choose the questions"));
    tables_group_->setAccessibleName(tables_group_->title());
    typeq_group_->setAccessibleName(typeq_group_->title());
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{tabsel1_, tabsel2_, typeq1_, typeq2_, startlabel_})
        b->setAccessibleName(b->text());
    for (QCheckBox* box : t_)
        box->setAccessibleName(box->text());
    for (mm::PictureButton* b : {beginbut_, replaybut_, printbut_, backbut_})
        b->setAccessibleName(b->toolTip());
    board_->setAccessibleName(tr("Times Tables Chart"));
    botbuttonpanel_->setAccessibleName(tr("Buttons"));
    cursor_->setAccessibleName(tr("Your answer"));
    cursorframe_->setAccessibleName(tr("Your answer"));
    hintlabel_->setAccessibleName(tr("Note"));
}

void ChartWindow::playSound(Sound sound) {
    // soundsOn_ is read from the settings once, when the window is made.
    if (soundsOn_) host_.PlaySound(sound);
}

// ---- opening animation

void ChartWindow::fadetimerTimer() {
    mm::LayeredBoard& board = board_->board();
    // Each 30 ms tick lowers the black layer's opacity by 10. From 0, 25 ticks bring it to 5 and
    // the next tick removes it.
    if (fadeOpacity_ < 250) {
        fadeOpacity_ += 10;
        board.setLayerOpacity(FadeLayer, 255 - fadeOpacity_);
        return;
    }
    fadeOpacity_ = 255;
    fadetimer_->stop();
    board.removeLayer(FadeLayer);
    phases_.apply(ScreenPhase::Sliding);
    // The title starts 100 pixels more than its own width to the right of its centred place, then
    // slides in.
    addTitle(titleTarget() + title_.width() + 100);
    slidetitletimer_->start();
    beginbut_->setFocus();
}

int ChartWindow::titleTarget() const {
    // Centres the title in the 800-pixel window.
    return 400 - title_.width() / 2;
}

void ChartWindow::addTitle(int left) {
    titleLeft_ = left;
    board_->board().addLayer(TitleLayer, title_, QPoint(left, TitleTop));
}

void ChartWindow::slidetitletimerTimer() {
    mm::LayeredBoard& board = board_->board();
    // Moves 60 pixels a tick until one more step would pass the target, then snaps onto it. With a
    // title 300 wide, the target is 250 and the left edge goes 650, 590, 530, 470, 410, 350, 290,
    // then 250.
    if (titleLeft_ - TitleStep > titleTarget()) {
        titleLeft_ -= TitleStep;
        board.moveLayer(TitleLayer, QPoint(titleLeft_, TitleTop));
        return;
    }
    titleLeft_ = titleTarget();
    board.moveLayer(TitleLayer, QPoint(titleLeft_, TitleTop));
    slidetitletimer_->stop();
    // Only once the title is in place do the frame and the explaining text appear.
    board.addLayer(FrameLayer, picture("roundrect"), FrameRect.topLeft());
    phases_.apply(ScreenPhase::Explaining);
}

// ---- choosing and starting

void ChartWindow::beginbutClick() {
    if (closing_) return;
    stopPlayer();
    // true keeps the close timer. All the other timers stop, so no answer or read-out step fires
    // on the choosing screen.
    stopTimers(true);
    hideCursor();
    playSound(Sound::Bleep);
    mm::LayeredBoard& board = board_->board();
    // The arrows and any old title or frame go. The frame and title come back at once, with no
    // slide.
    for (int tag : {TitleLayer, FrameLayer, RowArrowLayer, ColumnArrowLayer})
        board.removeLayer(tag);
    board.addLayer(FrameLayer, picture("roundrect"), FrameRect.topLeft());
    addTitle(titleTarget());
    replaybut_->setEnabled(false);
    hintlabel_->clear();
    phases_.apply(ScreenPhase::Choosing);
    startlabel_->setFocus();
}

void ChartWindow::tabsel1Click() {
    for (QCheckBox* box : t_) {
        box->setChecked(true);
        box->setEnabled(false);
    }
    hintlabel_->clear();
}

void ChartWindow::tabsel2Click() {
    for (QCheckBox* box : t_) {
        box->setChecked(false);
        box->setEnabled(true);
    }
    hintlabel_->clear();
}

TableSelection ChartWindow::selectedTables() const {
    TableSelection selected{};
    for (int t = 1; t <= TableCount; ++t)
        selected[size_t(t - 1)] = tabsel1_->isChecked() || t_[size_t(t - 1)]->isChecked();
    return selected;
}

void ChartWindow::refuse(StartRefusal refusal) {
    playSound(Sound::Cancel);
    // Called only with a refusal other than None: NoTable gets the first text and OnlyTableOne the
    // second.
    hintlabel_->setText(refusal == StartRefusal::NoTable
                            ? tr("Tick at least one table first.")
                            : tr("The 1x table has no multiples to find. Tick another table too."));
}

void ChartWindow::startlabelClick() {
    // Does nothing while closing or while the options are hidden.
    if (closing_ || optionpanel_->isHidden()) return;
    const Kind kind = typeq2_->isChecked() ? Kind::Multiples : Kind::Multiplication;
    const TableSelection selected = selectedTables();
    // Checked before anything on the board changes, so a refusal leaves the options on screen.
    // drill_.start then sees the same selection and kind.
    const StartRefusal refusal = checkStart(selected, kind);
    if (refusal != StartRefusal::None) {
        refuse(refusal);
        return;
    }
    playSound(Sound::Start);
    mm::LayeredBoard& board = board_->board();
    board.removeLayer(TitleLayer);
    board.removeLayer(FrameLayer);
    phases_.apply(ScreenPhase::Drilling);
    drill_.start(selected, kind, random_);
    drawScorePanel();
    // The arrows start invisible. moveCursorTo makes them opaque when the first question is
    // placed.
    board.addLayer(RowArrowLayer, picture("pyl"), QPoint(RowArrowLeft, 0), 0);
    board.addLayer(ColumnArrowLayer, picture("arrowdown"), QPoint(0, NumbersAt.y()), 0);
    // start showed all cells, so this draws the full chart. In Multiples, askNextQuestion redraws
    // it with the row's hidden cells.
    drawChartNumbers();
    askNextQuestion();
    cursor_->setFocus(Qt::OtherFocusReason);
}

// ---- questions and answers

void ChartWindow::askNextQuestion() {
    const QString clip = drill_.nextQuestion();
    // Only Multiples changes which cells are shown. In Multiplication, the answer box covers the
    // asked cell.
    if (drill_.kind() == Kind::Multiples) drawChartNumbers();
    placeCursor(drill_.current());
    // Steps 2 to 8 of a Multiples entry bring no clip, so currentClip_ keeps the row's prompt and
    // replay plays that.
    if (!clip.isEmpty()) PlayClip(clip);
    replaybut_->setEnabled(true);
}

void ChartWindow::moveCursorTo(const Cell& cell) {
    const QPoint at = cellTopLeft(cell.table, cell.multiplier);
    // Row 8, column 3 sits at 116, 300 in the layer, so the box goes to 266, 311. x is shifted by
    // the layer's left edge and y by CellOffsetY alone.
    cursor_->move(at.x() + NumbersAt.x(), at.y() + CellOffsetY);
    mm::LayeredBoard& board = board_->board();
    board.moveLayer(RowArrowLayer, QPoint(RowArrowLeft, at.y() + CellOffsetY));
    // The row arrow keeps its left at 50 and takes the box's y. The column arrow takes the box's x
    // at the numbers layer's top.
    board.moveLayer(ColumnArrowLayer, QPoint(at.x() + NumbersAt.x(), NumbersAt.y()));
    setArrowOpacity(255);
}

void ChartWindow::placeCursor(const Cell& cell) {
    moveCursorTo(cell);
    cursor_->setText(QString());
    showMark(None);
    cursorframe_->show();
    colourBox(BoxColour::Black, true);
    cursor_->show();
    cursor_->raise();
    glowStep_ = 0;
    glowDirection_ = 1;
    // start(50) also undoes the 150 ms interval set after an answer.
    glowtimer_->start(50);
}

void ChartWindow::hideCursor() {
    showMark(None);
    cursor_->hide();
    glowtimer_->stop();
    setArrowOpacity(0);
}

void ChartWindow::colourBox(BoxColour colour, bool bright) {
    boxColour_ = colour;
    QPalette palette = cursor_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(bright ? Bright[int(colour)] : Dark[int(colour)]));
    // Text is black on green and white on black or red.
    palette.setColor(QPalette::WindowText, colour == BoxColour::Green ? Qt::black : Qt::white);
    cursor_->setPalette(palette);
}

void ChartWindow::setArrowOpacity(int opacity) {
    mm::LayeredBoard& board = board_->board();
    board.setLayerOpacity(RowArrowLayer, opacity);
    board.setLayerOpacity(ColumnArrowLayer, opacity);
}

bool ChartWindow::FormKeyDown(int key) {
    // Keys count only while the black box waits for an answer. Otherwise false lets the dialog
    // handle the key.
    if (closing_ || cursor_->isHidden() || boxColour_ != BoxColour::Black || !drill_.waiting()) return false;
    using Key = ChartDrill::KeyResult;
    Key result = Key::Ignored;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        result = drill_.typeDigit(key - Qt::Key_0);
    else if (key == Qt::Key_Backspace)
        result = drill_.backspace();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        result = drill_.enter();
    else if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    // The box text changes only on an accepted digit, backspace or Enter.
    if (result != Key::Ignored) cursor_->setText(drill_.text());
    if (result == Key::Right || result == Key::Wrong)
        showAnswerMark(result);
    else
        nameQuestion();
    return true;
}

void ChartWindow::nameQuestion() {
    const Cell& cell = drill_.current();
    // Gives "8 x 3 = 24 right" after a right answer. After a wrong answer and its product, it
    // gives "Your answer was wrong. 8 x 3 = 24".
    QString name = tr("%1 x %2 = %3").arg(cell.table).arg(cell.multiplier).arg(drill_.text());
    if (mark_ == Right) name += ' ' + tr("right");
    if (mark_ == Wrong) name += ' ' + tr("wrong");
    // The product shown after a wrong answer must not sound like praise.
    if (mark_ == Corrected) name = tr("Your answer was wrong. %1").arg(name);
    cursor_->setAccessibleName(name);
}

void ChartWindow::showMark(Mark mark) {
    mark_ = mark;
    // Right and Corrected both show a tick. The sign is centred on the box's top-right corner.
    answermark_->setText(mark == Wrong ? QStringLiteral("✗") : QStringLiteral("✓"));
    answermark_->move(cursor_->x() + BoxSize - MarkSize / 2, cursor_->y() - MarkSize / 2);
    answermark_->setVisible(mark != None);
    answermark_->raise();
    // Before the first start there is no question to name.
    if (drill_.started()) nameQuestion();
}

void ChartWindow::showAnswerMark(ChartDrill::KeyResult result) {
    const bool right = result == ChartDrill::KeyResult::Right;
    colourBox(right ? BoxColour::Green : BoxColour::Red, true);
    showMark(right ? Right : Wrong);
    // A 150 ms glow makes the green or red box flash between its bright and dark fill.
    glowtimer_->setInterval(150);
    setArrowOpacity(255);
    // check already changed the counts, so the panel is redrawn here.
    drawScorePanel();
    if (right) {
        playSound(correctSound(random_(0, CorrectSoundCount - 1)));
        // A right answer moves on after 600 ms. A wrong one waits 1200 ms, then shows the product
        // for 1500 ms.
        nexttimer_->start(600);
    } else {
        playSound(wrongSound(random_(0, WrongSoundCount - 1)));
        showcorrecttimer_->start(1200);
    }
}

void ChartWindow::showcorrecttimerTimer() {
    drill_.showProduct();
    cursor_->setText(drill_.text());
    colourBox(BoxColour::Green, true);
    showMark(Corrected);
    glowtimer_->setInterval(150);
    setArrowOpacity(255);
    nexttimer_->start(1500);
}

void ChartWindow::nexttimerTimer() {
    // The box shows a single space while the next step is chosen.
    drill_.clearText();
    cursor_->setText(drill_.text());
    // Only after step 8 of a Multiples entry is the row read out. Otherwise the next question
    // follows at once.
    if (!drill_.readOutDue()) {
        askNextQuestion();
        return;
    }
    const QString clip = drill_.beginReadOut();
    drawChartNumbers();
    hideCursor();
    const int table = drill_.current().table;
    // If this table's time marks cannot be read, the previous marks_ stay.
    if (const auto marks = readTimeMarks(chartFolder_, timeMarkFileName(language_, table))) marks_ = *marks;
    // Replay stays off during the read-out and comes back with the next question.
    replaybut_->setEnabled(false);
    PlayClip(clip);
    // Polls the player every 100 ms to walk the box along the row.
    playertimer_->start();
}

void ChartWindow::playertimerTimer() {
    // readOutDue stays true for the whole read-out, as the step stays at 8 until askNextQuestion.
    if (!drill_.readOutDue()) {
        playertimer_->stop();
        return;
    }
    const int table = drill_.current().table;
    if (playerStatus_ == QLatin1String("Playing")) {
        // nearestMark turns the play position into a multiplier. For table 7 at mark 4, the box
        // sits on row 7, column 4 and shows 28, green and without its frame.
        const int k = nearestMark(marks_, player_->positionMs());
        moveCursorTo({table, k});
        cursor_->setText(QString::number(table * k));
        cursorframe_->hide();
        colourBox(BoxColour::Green, true);
        cursor_->show();
        cursor_->raise();
    }
    // A pause after the last multiple before the next question.
    if (!nextquestiontimer_->isActive() && player_->lengthMs() - player_->positionMs() <= 100 &&
        playerStatus_ == QLatin1String("Playing")) {
        nextquestiontimer_->start();
        return;
    }
    // With the status not Playing and no pause pending, the next question is asked at once.
    if (playerStatus_ != QLatin1String("Playing") && !nextquestiontimer_->isActive()) {
        playertimer_->stop();
        hideCursor();
        askNextQuestion();
    }
}

void ChartWindow::nextquestiontimerTimer() {
    playertimer_->stop();
    hideCursor();
    askNextQuestion();
}

void ChartWindow::glowtimerTimer() {
    // A hidden box ends the glow and hides the arrows.
    if (cursor_->isHidden()) {
        glowtimer_->stop();
        setArrowOpacity(0);
        return;
    }
    // glowStep_ runs from 0 to 6 and back.
    glowStep_ += glowDirection_;
    if (boxColour_ != BoxColour::Black) {
        // A green or red box is bright on odd steps and dark on even ones, without its frame.
        colourBox(boxColour_, glowStep_ % 2 != 0);
        cursorframe_->hide();
    }
    if (glowStep_ >= 6) {
        glowDirection_ = -1;
        if (boxColour_ == BoxColour::Black) cursorframe_->hide();
    } else if (glowStep_ <= 0) {
        glowDirection_ = 1;
        if (boxColour_ == BoxColour::Black) cursorframe_->show();
    }
    // A waiting black box fades its arrows from 255 to 75 at step 6. Its frame blinks off at 6 and
    // back on at 0.
    if (boxColour_ == BoxColour::Black) setArrowOpacity(255 - 30 * glowStep_);
}

// ---- drawing

void ChartWindow::drawChartNumbers() {
    QImage layer(NumbersSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(numberFont_);
    painter.setPen(Qt::black);
    for (int row = 1; row <= TableCount; ++row)
        for (int column = 1; column <= TableCount; ++column) {
            // Cells hidden by the drill are left blank.
            if (!drill_.shown(row, column)) continue;
            // Each number is centred in a 48 by 32 box around the cell's top-left plus 19, 18. Row
            // 8, column 3 centres at 135, 318 in the layer.
            const QPoint at = cellTopLeft(row, column) + QPoint(19, 18);
            painter.drawText(QRect(at.x() - 24, at.y() - 16, 48, 32), Qt::AlignCenter,
                             QString::number(ChartDrill::value(row, column)));
        }
    painter.end();
    mm::LayeredBoard& board = board_->board();
    // The layer is added on the first draw and has its image replaced after that.
    if (board.hasLayer(NumbersLayer))
        board.setLayerImage(NumbersLayer, layer);
    else
        board.addLayer(NumbersLayer, layer, NumbersAt);
}

void ChartWindow::drawScorePanel() {
    QImage panel = picture("sidepanel");
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(scoreFont_);
    const struct {
        int y;
        QString label;
        int count;
        QRgb ink;
    } lines[] = {{45, tr("# Correct"), drill_.correct(), CorrectInk},
                 {85, tr("# Wrong"), drill_.wrong(), WrongInk},
                 {125, tr("Total"), drill_.correct() + drill_.wrong(), TotalInk}};
    for (const auto& line : lines) {
        painter.setPen(QColor::fromRgba(line.ink));
        painter.drawText(QRect(8, line.y, 82, 30), Qt::AlignLeft | Qt::AlignTop, line.label);
        painter.drawText(QRect(90, line.y, 36, 30), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(line.count));
    }
    painter.end();
    // The panel is made afresh from its picture each time and put back as a new layer.
    board_->board().removeLayer(ScoreLayer);
    board_->board().addLayer(ScoreLayer, panel, ScoreAt);
}

// ---- clips

void ChartWindow::PlayClip(const QString& name) {
    // Clips come from one container per language letter in the resources folder.
    const QString container = chartFolder_ + QStringLiteral("audio_container_%1.ecf").arg(language_);
    const content::ContainerRead read = content::ReadContainerEntry(container, name);
    QString problem;
    if (read.code == content::Success) {
        // The current clip is stopped only once the new entry has been read.
        stopPlayer();
        if (player_->load(read.content)) {
            player_->play();
            // Only a clip that loaded is kept for replay.
            currentClip_ = name;
        } else {
            problem = print::ContentMessages::missing();
        }
        sndplayerNotify();
    } else if (read.code != content::EntryNotFound) {
        problem = print::ContentMessages::readError(read.code);
    }
    // One box per opening: the drill goes on without the clips.
    if (!problem.isEmpty() && !clipErrorShown_) {
        clipErrorShown_ = true;
        print::ContentMessages::open(this, problem);
    }
}

void ChartWindow::sndplayerNotify() {
    // The status text follows the player: Not ready with nothing loaded, else Playing or Stopped.
    if (!player_->loaded())
        playerStatus_ = QStringLiteral("Not ready");
    else
        playerStatus_ = player_->playing() ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

void ChartWindow::stopPlayer() {
    // stop is called only if a clip was loaded at the last update.
    if (playerStatus_ != QLatin1String("Not ready")) player_->stop();
    sndplayerNotify();
}

void ChartWindow::replaybutClick() {
    // Nothing is replayed until a clip has loaded.
    if (closing_ || currentClip_.isEmpty()) return;
    PlayClip(currentClip_);
}

// ---- printing and leaving

void ChartWindow::printbutClick() {
    if (closing_) return;
    playSound(Sound::Print);
    printbut_->setEnabled(false);
    // repaint draws the disabled button at once, before printChart runs.
    printbut_->repaint();
    print::Printouts::printChart(this, language_, programFolder_, printerChooser_);
    printbut_->setEnabled(true);
}

void ChartWindow::backbutClick() {
    if (closing_) return;
    // From here on, the picture buttons, the start link and FormKeyDown do nothing. The close
    // sound has one second to play.
    closing_ = true;
    playSound(Sound::Close);
    closetimer_->start();
}

void ChartWindow::closetimerTimer() {
    done(QDialog::Rejected);
}

void ChartWindow::reject() {
    // Escape and the window's close button leave like the back button.
    backbutClick();
}

void ChartWindow::done(int result) {
    // Every timer, the close timer too, and the player stop before QDialog::done closes the
    // window.
    stopTimers(false);
    stopPlayer();
    QDialog::done(result);
}

void ChartWindow::stopTimers(bool keepCloseTimer) {
    for (QTimer* timer : {fadetimer_, slidetitletimer_, glowtimer_, nexttimer_, showcorrecttimer_,
                          playertimer_, nextquestiontimer_})
        if (timer) timer->stop();
    // keepCloseTimer leaves the close timer running while the others stop.
    if (closetimer_ && !keepCloseTimer) closetimer_->stop();
}

// ---- window

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that FormKeyDown does not take go to QDialog, where Escape reaches reject.
    if (!FormKeyDown(event->key())) QDialog::keyPressEvent(event);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys sent to a child that got the filter in the constructor reach FormKeyDown first, and a
    // key it takes goes no further.
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace chart
