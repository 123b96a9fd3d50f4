/*
 * Shows the worksheet dialog. The child ticks tables, picks an order and a time limit, answers 20
 * questions drawn on a board, and then sees the marks. The window drives a WorksheetRun:
 * beginbutClick starts it, and FormKeyDown passes on digit, Backspace and Enter keys. timer1 polls
 * tick for the stopwatch and the time-out, and curtimer blinks the answer box. A finished
 * twentieth answer or an expired limit leads to markRun, which submits the records through the
 * host's result writer and draws the marked list. Controls are laid out from a named table, and a
 * phase table switches them for Choosing, Answering and Marked.
 */
#include "WorksheetWindow.h"

#include "WorksheetRecords.h"
#include "common/BoardView.h"
#include "common/LedLabel.h"
#include "common/NamedTimer.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "common/RetryingAppender.h"
#include "common/SuiteFont.h"
#include "trainer/host/TrainerHost.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <memory>

namespace worksheet {

namespace {

// Both rectangles are in window pixels, and both are also copied out of window_, so their
// backgrounds match the page beneath them.
constexpr QRect BoardRect(488, 32, 249, 463);
constexpr QRect ResultPanelRect(72, 216, 313, 225);
// The two yellows alternate as the fill of the current answer box. Grey is used for answered
// lines, silver for later ones, and red for the product beside a wrong answer.
constexpr QRgb OpaqueYellow = 0xFFFFFF00;
constexpr QRgb PaleYellow = 0xFFFFFFDD;
constexpr QRgb AnsweredGrey = 0xFF7F7F7F;
constexpr QRgb LaterSilver = 0xFFC0C0C0;
constexpr QRgb ProductRed = 0xFFFF0000;
// With n from 1 to 20, the check layers carry the tags 101 to 120, one per line.
constexpr int CheckLayerTag = 100; // + question number
const QColor InkBlue(0x1c, 0x3f, 0x66);

const mm::PictureFolder picture(QStringLiteral("worksheet"));

QString frameName(int t) {
    return QString("frame%1").arg(t);
}

// The settings the phase table enables while choosing.
QStringList settingNames() {
    QStringList names{QStringLiteral("ordercombo"), QStringLiteral("timelimitcombo")};
    for (int t = 1; t <= TableCount; ++t)
        names << frameName(t);
    return names;
}

} // namespace

QList<mm::Control> WorksheetWindow::controlTable() const {
    using K = mm::ControlKind;
    // Builds one number field of the result panel, at x 186 with the given y and width.
    const auto value = [](const QString& name, int y, int width) {
        return mm::Control{.name = name,
                           .geometry = {186, y, width, 22},
                           .parent = QStringLiteral("resultpanel"),
                           .fontPixels = 15,
                           .colour = InkBlue};
    };
    QList<mm::Control> table = {
        {.name = "title_e", .kind = K::Picture, .geometry = {20, 12, 0, 0}, .picture = picture("title_e")},
        {.name = "title_a", .kind = K::Picture, .geometry = {20, 12, 0, 0}, .picture = picture("title_a")},
        {.name = "instruct1",
         .geometry = {42, 98, 408, 112},
         .fontPixels = 12,
         .colour = InkBlue,
         .bold = false},
    };
    // frame1..frame12: the table check boxes, each with its tick and its "1x".."12x" beside it.
    const QPixmap frame = picture("checkframe");
    const QPixmap tick = picture("checkon_box");
    for (int t = 1; t <= TableCount; ++t) {
        // The check boxes sit four to a row, 100 pixels apart, with rows 44 pixels apart. Table 6
        // lands in column 1, row 1, at (152, 270).
        const QPoint at(52 + (t - 1) % 4 * 100, 226 + (t - 1) / 4 * 44);
        table.append({.name = frameName(t), .kind = K::Button, .geometry = {at, QSize()}, .picture = frame});
        table.append(
            {.name = QString("check%1").arg(t),
             .kind = K::Picture,
             .geometry = {(frame.width() - tick.width()) / 2, (frame.height() - tick.height()) / 2, 0, 0},
             .picture = tick,
             .parent = frameName(t)});
        table.append({.name = QString("tt%1").arg(t),
                      .geometry = {at + QPoint(34, 0), QSize(58, 28)},
                      .text = QString("%1x").arg(t),
                      .fontPixels = 20});
    }
    table += {
        {.name = "orderlabel", .geometry = {52, 366, 176, 28}, .fontPixels = 15},
        {.name = "ordercombo", .geometry = {236, 364, 206, 32}},
        {.name = "timelimitlabel", .geometry = {52, 414, 176, 28}, .fontPixels = 15},
        {.name = "timelimitcombo", .geometry = {236, 412, 206, 32}},
        {.name = "Stopwatch", .geometry = {166, 520, 138, 40}},
        mm::pictureButtonRow(picture, "beginbut", "begin", {372, 496}, true),
        mm::pictureButtonRow(picture, "backbut", "back", {30, 514}, false),
        {.name = "board", .geometry = BoardRect},
        {.name = "pencil", .kind = K::Picture, .geometry = {745, 262, 0, 0}, .picture = picture("pencil")},
        // The result panel, over the settings once a run is marked.
        {.name = "resultpanel", .kind = K::Area, .geometry = ResultPanelRect},
        {.name = "rback",
         .kind = K::Picture,
         .picture = QPixmap::fromImage(window_.copy(ResultPanelRect)),
         .parent = "resultpanel"},
        {.name = "result_e", .kind = K::Picture, .picture = picture("result_e"), .parent = "resultpanel"},
        {.name = "result_a", .kind = K::Picture, .picture = picture("result_a"), .parent = "resultpanel"},
        value("qcorrectlabel", 56, 80),
        value("qwronglabel", 80, 80),
        value("percentlabel", 104, 80),
        value("timelabel", 128, 104),
        value("rtimelabel", 152, 104),
        mm::pictureButtonRow(picture, "okbut", "ok", {112, 178}, false, "resultpanel"),
        {.name = "savinglabel",
         .geometry = {72, 446, 313, 44},
         .fontPixels = 13,
         .colour = QColor(0x9c, 0x1c, 0x1c)},
    };
    return table;
}

// Only the Choosing entry lists the settings, so the table boxes and both drop-downs are usable
// only while choosing.
WorksheetWindow::WorksheetWindow(TrainerHost& host, QWidget* parent)
    : QDialog(parent), host_(host), language_(host.languageLetter()), userKey_(host.userKey()),
      phases_(this, {
                        {ScreenPhase::Choosing, {"pencil"}, settingNames()},
                        {ScreenPhase::Answering, {}, {}},
                        {ScreenPhase::Marked, {"pencil", "resultpanel"}, {}},
                    }) {
    setObjectName("wbform");
    // The clock is shared into the lambda, so it lives as long as ticks_, which returns
    // milliseconds since the window was built unless setTickSource replaces it.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    ticks_ = [clock] { return clock->elapsed(); };
    // setRandom also creates the result store, so it must come before any session key is drawn.
    setRandom(mm::systemRandom());

    setWindowTitle(QStringLiteral("Multiply Meadow"));
    setFixedSize(800, 600);
    // buildControls, the board background and drawLines all copy from window_, so it is loaded
    // first.
    window_ = QImage(":/worksheet/wbback.png").convertToFormat(QImage::Format_ARGB32);
    checkOn_ = QImage(":/worksheet/checkon.png");
    checkOff_ = QImage(":/worksheet/checkoff.png");

    buildControls();
    setTexts();
    // Results held while someone else saves: the child sees it, and the window stays usable (the main
    // menu tells of a later failure).
    mm::RetryingAppender& writer = host_.resultWriter();
    // The saving notice starts from the writer's current waiting state and follows it from then
    // on.
    savinglabel_->setVisible(writer.waiting());
    connect(&writer, &mm::RetryingAppender::waitingChanged, savinglabel_, &QWidget::setVisible);
    ordercombo_->setCurrentIndex(0);
    timelimitcombo_->setCurrentIndex(0);
    showPhase(ScreenPhase::Choosing);

    // The window sees every key first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    frames_[0]->setFocus(Qt::OtherFocusReason);
}

WorksheetWindow::~WorksheetWindow() {
    stopTimers();
}

void WorksheetWindow::setTickSource(TickSource ticks) {
    ticks_ = std::move(ticks);
}

// The result store is rebuilt with the new source, so session keys come from the same source as
// the questions.
void WorksheetWindow::setRandom(mm::RandomInt random) {
    random_ = random;
    results_ = std::make_unique<store::ResultStore>(host_.dataFolders(), std::move(random));
}

void WorksheetWindow::buildControls() {
    // The controls the table dresses but does not make.
    ordercombo_ = new QComboBox(this);
    ordercombo_->setObjectName("ordercombo");
    timelimitcombo_ = new QComboBox(this);
    timelimitcombo_->setObjectName("timelimitcombo");
    for (QComboBox* combo : {ordercombo_, timelimitcombo_}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(15);
        combo->setFont(font);
    }
    Stopwatch_ = new mm::LedLabel(this);
    Stopwatch_->setObjectName("Stopwatch");
    Stopwatch_->setText("000.0");
    board_ = new mm::BoardView(this, BoardRect.size());
    board_->setObjectName("board");
    board_->setFocusPolicy(Qt::StrongFocus); // holds the keyboard, named after the current question
    // The board starts as the strip of page under it, until drawLines paints the questions.
    board_->board().setBackground(window_.copy(BoardRect));

    // The table's entries for ordercombo, timelimitcombo, Stopwatch and board find the objects
    // made above by their names, which is why those were named first.
    const mm::Controls controls = mm::buildControls(this, controlTable());
    titleE_ = controls.get<QLabel>("title_e");
    titleA_ = controls.get<QLabel>("title_a");
    instruct1_ = controls.get<QLabel>("instruct1");
    instruct1_->setWordWrap(true);
    instruct1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int t = 1; t <= TableCount; ++t) {
        mm::PictureButton* box = controls.get<mm::PictureButton>(frameName(t));
        box->setCheckable(true); // screen readers tell ticked from not; frameClick keeps it in step
        box->setProperty("tag", t);
        connect(box, &QAbstractButton::clicked, this, [this, t] { frameClick(t); });
        frames_[t - 1] = box;
        checks_[t - 1] = controls.get<QLabel>(QString("check%1").arg(t));
        // Ticks start hidden; frameClick shows one when its table is selected.
        checks_[t - 1]->hide();
        tts_[t - 1] = controls.get<QLabel>(QString("tt%1").arg(t));
        // A click on the "1x".."12x" label also toggles its table, through eventFilter.
        tts_[t - 1]->setCursor(Qt::PointingHandCursor);
    }
    orderlabel_ = controls.get<QLabel>("orderlabel");
    timelimitlabel_ = controls.get<QLabel>("timelimitlabel");
    beginbut_ = controls.get<mm::PictureButton>("beginbut");
    connect(beginbut_, &QAbstractButton::clicked, this, &WorksheetWindow::beginbutClick);
    backbut_ = controls.get<mm::PictureButton>("backbut");
    connect(backbut_, &QAbstractButton::clicked, this, &WorksheetWindow::backbutClick);
    pencil_ = controls.get<QLabel>("pencil");

    resultpanel_ = controls.get("resultpanel");
    resultE_ = controls.get<QLabel>("result_e");
    resultA_ = controls.get<QLabel>("result_a");
    qcorrectlabel_ = controls.get<QLabel>("qcorrectlabel");
    qwronglabel_ = controls.get<QLabel>("qwronglabel");
    percentlabel_ = controls.get<QLabel>("percentlabel");
    timelabel_ = controls.get<QLabel>("timelabel");
    rtimelabel_ = controls.get<QLabel>("rtimelabel");
    for (QLabel* label : {qcorrectlabel_, qwronglabel_, percentlabel_, timelabel_, rtimelabel_})
        label->setAlignment(Qt::AlignCenter);
    okbut_ = controls.get<mm::PictureButton>("okbut");
    okbut_->setAccessibleName("OK");
    connect(okbut_, &QAbstractButton::clicked, this, &WorksheetWindow::okbutClick);

    savinglabel_ = controls.get<QLabel>("savinglabel");
    savinglabel_->setWordWrap(true);
    savinglabel_->setAlignment(Qt::AlignCenter);

    // timer1 drives the stopwatch and the time-out, and curtimer blinks the current answer box.
    // closetimer ends the dialog after Back has been pressed.
    timer1_ = mm::namedTimer(this, "timer1", 50);
    connect(timer1_, &QTimer::timeout, this, &WorksheetWindow::timer1Timer);
    curtimer_ = mm::namedTimer(this, "curtimer", 333);
    connect(curtimer_, &QTimer::timeout, this, &WorksheetWindow::curtimerTimer);
    closetimer_ = mm::namedTimer(this, "closetimer", 1000, true);
    connect(closetimer_, &QTimer::timeout, this, &WorksheetWindow::closetimerTimer);
}

void WorksheetWindow::setTexts() {
    // title_a and result_a are Afrikaans; title_e and result_e show every other language, in its own
    // pictures when the program has them.
    const bool afrikaans = language_ == 'A';
    // For Afrikaans, the pictures from the control table stay as they are.
    if (!afrikaans) {
        titleE_->setPixmap(picture.inLanguage("title", language_));
        resultE_->setPixmap(picture.inLanguage("result", language_));
    }
    titleE_->setVisible(!afrikaans);
    titleA_->setVisible(afrikaans);
    titleE_->setAccessibleName(tr("Workbook / Test"));
    titleA_->setAccessibleName(tr("Workbook / Test"));
    resultE_->setVisible(!afrikaans);
    resultA_->setVisible(afrikaans);
    resultE_->setAccessibleName(tr("Your results"));
    resultA_->setAccessibleName(tr("Your results"));
    pencil_->setAccessibleName(tr("Pencil"));
    board_->setAccessibleName(tr("Questions"));
    resultpanel_->setAccessibleName(tr("Your results"));
    savinglabel_->setText(tr("Someone else is saving — trying again…"));
    savinglabel_->setAccessibleName(savinglabel_->text());

    instruct1_->setText(tr("In order to test and monitor the progress for each times table with regards to "
                           "accuracy and reaction time, you will be given 20 questions to complete as "
                           "quickly as possible. Select the times table(s) you want to do below, adjust the "
                           "other settings as required and click on the GREEN button to start. "));
    instruct1_->setAccessibleName(instruct1_->text());
    orderlabel_->setText(tr("Order of questions"));
    orderlabel_->setAccessibleName(orderlabel_->text());
    timelimitlabel_->setText(tr("Time limit"));
    timelimitlabel_->setAccessibleName(timelimitlabel_->text());

    // The items are rebuilt on a language change, so the chosen indices are saved and put back.
    // max turns the -1 of an empty combo on the first call into item 0.
    const int order = ordercombo_->currentIndex(), limit = timelimitcombo_->currentIndex();
    ordercombo_->clear();
    ordercombo_->addItems({tr("In sequence"), tr("Random")});
    ordercombo_->setCurrentIndex(std::max(order, 0));
    ordercombo_->setAccessibleName(orderlabel_->text());
    timelimitcombo_->clear();
    timelimitcombo_->addItems({tr("No time limit"), tr("5 minutes"), tr("4 minutes"), tr("3 minutes"),
                               tr("2 minutes"), tr("1 minute"), tr("30 seconds")});
    timelimitcombo_->setCurrentIndex(std::max(limit, 0));
    timelimitcombo_->setAccessibleName(timelimitlabel_->text());

    beginbut_->setToolTip(tr("Start!"));
    beginbut_->setAccessibleName(beginbut_->toolTip());
    backbut_->setToolTip(tr("Back to menu"));
    backbut_->setAccessibleName(backbut_->toolTip());
    for (int t = 1; t <= TableCount; ++t)
        frames_[t - 1]->setAccessibleName(tts_[t - 1]->text());

    qcorrectlabel_->setAccessibleName(tr("Correct"));
    qwronglabel_->setAccessibleName(tr("Wrong"));
    percentlabel_->setAccessibleName(tr("Percentage"));
    timelabel_->setAccessibleName(tr("Total time"));
    rtimelabel_->setAccessibleName(tr("Average time"));
}

// Gives the board the name of the question being answered, e.g. "Question 3: 4 x 7 = 2" while 2 is
// typed. Outside 1..20 the name is left unchanged.
void WorksheetWindow::nameCurrentQuestion() {
    const int n = run_.current();
    if (n < 1 || n > QuestionCount) return;
    board_->setAccessibleName(tr("Question %1: %2 = %3")
                                  .arg(n)
                                  .arg(run_.questions()[n - 1].question, run_.questions()[n - 1].answer));
}

bool WorksheetWindow::anyTableSelected() const {
    return std::find(selected_.begin(), selected_.end(), true) != selected_.end();
}

void WorksheetWindow::showPhase(ScreenPhase phase) {
    phases_.apply(phase);
    // The start button waits for a ticked table.
    beginbut_->setEnabled(phase == ScreenPhase::Choosing && anyTableSelected());
    // The table labels and setting captions are greyed outside Choosing.
    const QColor colour = phase == ScreenPhase::Choosing ? QColor(Qt::black) : QColor(128, 128, 128);
    for (QLabel* label : tts_)
        mm::setTextColour(label, colour);
    mm::setTextColour(orderlabel_, colour);
    mm::setTextColour(timelimitlabel_, colour);
}

void WorksheetWindow::frameClick(int tag) {
    // Tags outside 1..12 are rejected because they index the per-table arrays.
    if (settingsLocked() || tag < 1 || tag > TableCount) return;
    host_.PlaySound(Sound::Click);
    selected_[tag - 1] = !selected_[tag - 1];
    checks_[tag - 1]->setVisible(selected_[tag - 1]);
    frames_[tag - 1]->setChecked(selected_[tag - 1]);
    // The begin button follows the selection, so unticking the last table disables it.
    beginbut_->setEnabled(anyTableSelected());
}

void WorksheetWindow::beginbutClick() {
    // closing_ refuses a start once Back has begun closing the window.
    if (settingsLocked() || closing_ || !anyTableSelected()) return;
    // Item 0 is "In sequence"; any other item means Random.
    const Order order = ordercombo_->currentIndex() == 0 ? Order::InSequence : Order::Random;
    run_.start(selected_, order, timelimitcombo_->currentIndex(), now(), random_);
    // Each start draws a new session key, which groups this run's records.
    run_.setSessionKey(results_->NewSessionKey());
    // Shows "000.0" without a limit, or else the full limit: item 5 gives 60000 ms, shown as
    // "060.0".
    Stopwatch_->setText(run_.startText());
    timer1_->start();
    showPhase(ScreenPhase::Answering);
    highlight_ = OpaqueYellow;
    host_.PlaySound(Sound::Start);
    drawList();
    curtimer_->start();
    board_->setFocus(Qt::OtherFocusReason);
}

void WorksheetWindow::timer1Timer() {
    // The timer stops itself once no run is being answered, for instance after abandon sets
    // current to 0.
    if (run_.finished() || !run_.answering()) {
        timer1_->stop();
        return;
    }
    const WorksheetRun::Tick tick = run_.tick(now());
    Stopwatch_->setText(tick.text);
    // On expiry, both timers stop before marking, so markRun runs once for the timed-out run.
    if (tick.expired) {
        timer1_->stop();
        curtimer_->stop();
        markRun();
    }
}

void WorksheetWindow::curtimerTimer() {
    if (!run_.answering()) return;
    // Each curtimer tick swaps the fill of the answer box and redraws the list.
    highlight_ = highlight_ == OpaqueYellow ? PaleYellow : OpaqueYellow;
    drawList();
}

bool WorksheetWindow::FormKeyDown(int key) {
    // Returns false, leaving the key to Qt, when no run is being answered or for Escape, so Escape
    // still reaches reject.
    if (!run_.answering() || key == Qt::Key_Escape) return false;
    WorksheetRun::KeyResult result = WorksheetRun::KeyResult::Ignored;
    // Qt::Key_0 to Qt::Key_9 are consecutive codes, so the difference gives the digit.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        result = run_.typeDigit(key - Qt::Key_0);
    else if (key == Qt::Key_Backspace)
        result = run_.backspace();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        result = run_.enter(now());

    // Edited only redraws, and Advanced also plays the answer sound. Finished stops both timers
    // before marking, so no later tick acts on the marked run.
    switch (result) {
    case WorksheetRun::KeyResult::Ignored:
        break;
    case WorksheetRun::KeyResult::Edited:
        drawList();
        break;
    case WorksheetRun::KeyResult::Advanced:
        host_.PlaySound(Sound::Answer);
        drawList();
        break;
    case WorksheetRun::KeyResult::Finished:
        host_.PlaySound(Sound::Answer);
        timer1_->stop();
        curtimer_->stop();
        markRun();
        break;
    }
    return true; // while answering every key belongs to the worksheet
}

void WorksheetWindow::keyPressEvent(QKeyEvent* event) {
    // Keys sent to the dialog itself pass through the same handler, and unused ones fall back to
    // QDialog, which handles Escape.
    if (!FormKeyDown(event->key())) QDialog::keyPressEvent(event);
}

bool WorksheetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key sent to any child is taken here first, so a focused button or combo never sees
        // digits or Enter during a run.
        if (FormKeyDown(key->key())) return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // A release on a table's number label toggles that table, just like its box.
        for (int t = 1; t <= TableCount; ++t)
            if (watched == tts_[t - 1]) {
                frameClick(t);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void WorksheetWindow::markRun() {
    // mark sets correct on each question, which runRecords and drawResults then read, so it has to
    // come first.
    const Marks marks = run_.mark();
    // Without a user (a damaged user file, as the child was told at login) nothing is written: results
    // under no key would mix with every other such child's. The run stays on the screen.
    const mm::RetryingAppender::Outcome saved =
        userKey_ == store::kNoUser
            ? mm::RetryingAppender::Outcome::Saved
            : host_.resultWriter().submit(runRecords(*results_, run_, marks, userKey_));
    host_.PlaySound(Sound::Tada);
    // A full score of 20 adds applause after the tada.
    if (marks.correct == QuestionCount) host_.PlaySound(Sound::Applause);

    qcorrectlabel_->setText(QString::number(marks.correct));
    qwronglabel_->setText(QString::number(marks.wrong));
    percentlabel_->setText(QString::number(marks.percentage) + "%");
    timelabel_->setText(tr("%1 sec").arg(marks.totalSecondsText()));
    rtimelabel_->setText(marks.averageText() + " ms");
    // Screen readers read each number with what it counts.
    const std::pair<QLabel*, QString> results[] = {{qcorrectlabel_, tr("Correct")},
                                                   {qwronglabel_, tr("Wrong")},
                                                   {percentlabel_, tr("Percentage")},
                                                   {timelabel_, tr("Total time")},
                                                   {rtimelabel_, tr("Average time")}};
    // Each accessible name reads like "Correct: 18".
    for (const auto& [label, caption] : results)
        label->setAccessibleName(caption + ": " + label->text());
    board_->setAccessibleName(tr("Your answers: %1 right, %2 wrong").arg(marks.correct).arg(marks.wrong));

    drawResults();
    showPhase(ScreenPhase::Marked);
    okbut_->setFocus();
    // The warning comes after the marks are drawn and shown, so they stay visible behind it.
    if (saved == mm::RetryingAppender::Outcome::Failed)
        QMessageBox::warning(this, windowTitle(),
                             tr("Your results could not be saved. Please tell your teacher."));
}

void WorksheetWindow::okbutClick() {
    // OK keeps the ticked tables and the settings, and the board keeps the marked list until the
    // next start redraws it.
    showPhase(ScreenPhase::Choosing);
    host_.PlaySound(Sound::Ok);
    beginbut_->setFocus();
}

void WorksheetWindow::backbutClick() {
    // A second Back, Escape or close is ignored while closing is under way.
    if (closing_) return;
    closing_ = true;
    timer1_->stop();
    curtimer_->stop();
    // abandon drops a run in progress, so a late key or tick does nothing.
    run_.abandon();
    host_.PlaySound(Sound::Close);
    // The dialog closes only when closetimer fires and calls done.
    closetimer_->start();
}

void WorksheetWindow::closetimerTimer() {
    done(QDialog::Rejected);
}

void WorksheetWindow::reject() {
    // Escape and the window's close button leave like the back button.
    backbutClick();
}

// Every way of closing ends here, so the timers stop and the run is abandoned even when done is
// called directly.
void WorksheetWindow::done(int result) {
    stopTimers();
    run_.abandon();
    QDialog::done(result);
}

void WorksheetWindow::stopTimers() {
    // The timers exist only once buildControls has run; the checks cover any call before that.
    if (timer1_) timer1_->stop();
    if (curtimer_) curtimer_->stop();
    if (closetimer_) closetimer_->stop();
}

void WorksheetWindow::changeEvent(QEvent* event) {
    // ordercombo_ is checked because a language change may arrive before buildControls has made
    // the controls.
    if (event->type() == QEvent::LanguageChange && ordercombo_) setTexts();
    QDialog::changeEvent(event);
}

void WorksheetWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, window_);
}

// Paints the 20 lines onto a fresh copy of the page under the board and makes that copy the board
// background. Each call starts again from window_, so nothing of the earlier drawing remains.
void WorksheetWindow::drawLines(
    const std::function<void(QPainter&, const QFontMetrics&, int n, int y)>& drawLine) {
    mm::LayeredBoard& board = board_->board();
    // This removes the check pictures that drawResults added, so the answering list shows none.
    board.removeAllLayers();
    QImage page = window_.copy(BoardRect);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(mm::arialPointFont(14));
    const QFontMetrics metrics = painter.fontMetrics();
    for (int n = 1, y = 5; n <= QuestionCount; ++n, y += metrics.height())
        drawLine(painter, metrics, n, y);
    painter.end();
    board.setBackground(page);
}

void WorksheetWindow::drawList() {
    nameCurrentQuestion();
    drawLines([this](QPainter& painter, const QFontMetrics& metrics, int n, int y) {
        const int h = metrics.height();
        const tquestion& q = run_.questions()[n - 1];
        const QString shown = run_.shownQuestion(n);
        // The width comes from the real question and not the masked one, so the answer box stays
        // in place whether or not "?" replaces the characters.
        const int w = metrics.horizontalAdvance(q.question + " = ");
        QColor colour(Qt::black);
        // Lines before the current one are grey and lines after it silver; the current line stays
        // black.
        if (n < run_.current())
            colour = QColor::fromRgba(AnsweredGrey);
        else if (n > run_.current())
            colour = QColor::fromRgba(LaterSilver);
        if (n == run_.current()) {
            painter.setPen(Qt::black);
            painter.setBrush(QColor::fromRgba(highlight_));
            // The answer box begins right after the question text; curtimer alternates its fill.
            painter.drawRect(QRect(40 + w, y - 2, 50, h + 4));
        }
        painter.setPen(colour);
        painter.drawText(QRect(5, y, 35, h), Qt::AlignLeft | Qt::AlignTop, QString::number(n) + ".");
        painter.drawText(QRect(40, y, w, h), Qt::AlignLeft | Qt::AlignTop, shown);
        painter.drawText(QRect(43 + w, y, 60, h), Qt::AlignLeft | Qt::AlignTop, q.answer);
    });
}

void WorksheetWindow::drawResults() {
    drawLines([this](QPainter& painter, const QFontMetrics& metrics, int n, int y) {
        const int h = metrics.height();
        const tquestion& q = run_.questions()[n - 1];
        const QString shown = q.question + " = ";
        const int w = metrics.horizontalAdvance(shown);
        painter.setPen(Qt::black);
        painter.drawText(QRect(5, y, 35, h), Qt::AlignLeft | Qt::AlignTop, QString::number(n) + ".");
        painter.drawText(QRect(40, y, w, h), Qt::AlignLeft | Qt::AlignTop, shown);
        const int aw = metrics.horizontalAdvance(q.answer);
        painter.drawText(QRect(43 + w, y, aw + 4, h), Qt::AlignLeft | Qt::AlignTop, q.answer);
        // The check picture starts 3 pixels after the answer text, which runs from 43 + w with
        // width aw.
        const int x = 46 + w + aw;
        // Each check is its own layer, tagged with CheckLayerTag + n, over the painted background.
        board_->board().addLayer(CheckLayerTag + n, q.correct ? checkOn_ : checkOff_, QPoint(x, y));
        if (!q.correct) {
            painter.setPen(QColor::fromRgba(ProductRed));
            const QString product = "(" + QString::number(q.product) + ")";
            // The correct product goes in brackets 22 pixels after the check's left edge, e.g.
            // "(42)".
            painter.drawText(QRect(x + 18 + 4, y, metrics.horizontalAdvance(product) + 4, h),
                             Qt::AlignLeft | Qt::AlignTop, product);
        }
    });
}

} // namespace worksheet
