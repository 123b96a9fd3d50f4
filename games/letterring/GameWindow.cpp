/*
 * Runs the letter-wheel game's window. The constructor builds the screen from controlTable() and a
 * phase table, and a round then passes through the phases. A level choice clears the last round
 * and loads a wheel; letters are drawn in 8 ms slices on a zero-interval timer; each spin turns
 * the wheel to the next drawn letter; once all letters are out, the player types words against a
 * countdown; the words are then set beside the computer's, and the score goes on to the top ten
 * after a wait. Each step runs on its own timer. option1Click stops them all before a new round
 * and FormClose stops them when the window closes, so no stale timeout can act on the next round.
 */
#include "GameWindow.h"

#include "ComparisonPicture.h"
#include "LetterCircles.h"
#include "LetterDraw.h"
#include "common/BoardView.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "gameshell/FrameTexts.h"
#include "gameshell/HoverLooks.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace letterring {

namespace {

// The colour that fills the corners a turned wheel picture leaves empty.
const QColor kWheelGrey(179, 179, 179);
constexpr QRect kWheelRect(440, 70, 300, 300);
// Where the letter circles sit while the wheel is shown; setPhase moves them to kLettersEntry for
// the entry and comparison phases.
constexpr QRect kLettersSpinning(68, 121, 182, 77);
constexpr QRect kLettersEntry(0, 25, 320, 135);
constexpr int kRowHeight = 30;
// One drawing slice lasts 8000 µs, 8 ms, so the window stays responsive between slices.
constexpr int kDrawSliceUs = 8000;

const mm::PictureFolder picture(QStringLiteral("letterring"));

// The label's text in its own size (its "pixels" property), made smaller where it would not fit the label:
// its width, and for a label that wraps its lines, its height too.
void setFittingText(QLabel* label, const QString& text) {
    QFont font = label->font();
    font.setPixelSize(label->property("pixels").toInt());
    const QRect room = label->contentsRect().adjusted(label->indent(), 0, -4, 0);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        if (!label->wordWrap()) return metrics.horizontalAdvance(text) <= room.width();
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    while (!fits() && font.pixelSize() > 10)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}

// The word cell being typed in shows a caret after its letters.
class CaretDelegate : public QStyledItemDelegate {
public:
    // The caret is drawn only for column 0 of the current cell, while the table has focus and
    // typing_ says a round is being typed. It is a 3-pixel bar placed 2 pixels after the text,
    // whose drawing starts 4 pixels in from the cell.
    CaretDelegate(QTableWidget* table, std::function<bool()> typing)
        : QStyledItemDelegate(table), table_(table), typing_(std::move(typing)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != 0 || index != table_->currentIndex() || !table_->hasFocus() || !typing_())
            return;
        const QFontMetrics fm(option.font);
        const int x = option.rect.left() + 4 + fm.horizontalAdvance(index.data().toString()) + 2;
        painter->fillRect(QRect(x, option.rect.top() + 5, 3, option.rect.height() - 10),
                          QColor(0x1c, 0x7f, 0xc4));
    }

private:
    QTableWidget* table_;
    std::function<bool()> typing_;
};

// A yellow balloon for a hint, its tail at the top (or the bottom) 30 pixels from its left.
QPixmap balloon(const QString& text, bool tailUp) {
    const QFont font = mm::suiteFont(15);
    const QFontMetrics fm(font);
    // The body is 32 pixels wider than the text and 20 taller; the pixmap adds 2 pixels each way
    // so the 2.5-pixel outline is not cut off.
    const int w = fm.horizontalAdvance(text) + 32, bodyH = fm.height() + 20, tail = 12;
    QPixmap pm(w + 2, bodyH + tail + 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // With the tail up, the body starts below the 12-pixel tail; with it down, the tail hangs
    // below the body.
    const qreal top = tailUp ? tail + 1 : 1, bottom = top + bodyH;
    QPainterPath path;
    path.addRoundedRect(QRectF(1, top, w, bodyH), 12, 12);
    QPainterPath tip;
    if (tailUp) {
        tip.moveTo(22, top + 2);
        tip.lineTo(30, 1);
        tip.lineTo(40, top + 2);
    } else {
        tip.moveTo(22, bottom - 2);
        tip.lineTo(30, bottom + tail);
        tip.lineTo(40, bottom - 2);
    }
    // Uniting the tail with the rounded body gives one outline, so no line is drawn where the two
    // meet.
    path = path.united(tip);
    p.setPen(QPen(QColor(0xf0, 0x78, 0x00), 2.5));
    p.setBrush(QColor(0xff, 0xf3, 0xb0));
    p.drawPath(path);
    p.setPen(QColor(0x8a, 0x3c, 0x00));
    p.setFont(font);
    p.drawText(QRectF(1, top, w, bodyH), Qt::AlignCenter, text);
    return pm;
}

// The instruction card with its caption under the picture.
QPixmap instructionCard(const QPixmap& picture, const QString& caption) {
    // The caption goes in a band 52 pixels tall starting 112 pixels down, 8 pixels in from each
    // side.
    return mm::withCaption(picture, caption, 19, Qt::white, {8, 112, picture.width() - 16, 52});
}

// Object names used by both the control table and the phase table, so both refer to the same
// controls.
const QString kDst = QStringLiteral("Dst");
const QString kPointer = QStringLiteral("pointer");
const QString kSpin = QStringLiteral("spinbut");
const QString kInstruct = QStringLiteral("instructImg");
const QString kLetters = QStringLiteral("letterpanel");
const QString kHeading = QStringLiteral("headingpanel");
const QString kInfo = QStringLiteral("punteinfopanel");
const QString kNumWords = QStringLiteral("numwordspanel");
const QString kWordsHeading = QStringLiteral("wordsheadingpanel");
const QString kTotal = QStringLiteral("totalpanel");
const QString kWords = QStringLiteral("wordsEdit");
const QString kOk = QStringLiteral("okbut");
const QString kTime = QStringLiteral("timepanel");
const QString kCompare = QStringLiteral("comparepanel");

} // namespace

// Lists every control with its name, kind, place, picture, texts and font, and buildScreen creates
// the controls from it. A control with `parent` set sits inside that Area, in coordinates within
// it. The three controls made in the constructor (Dst, wordsEdit, comparepanel) appear here by
// name only, to get their place and texts.
QList<mm::Control> GameWindow::controlTable() const {
    using K = mm::ControlKind;
    const auto frameButton = [](const QString& name, int size) {
        return QPixmap(QStringLiteral(":/gameshell/%1.png").arg(name))
            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QPixmap pointerPicture = picture(QStringLiteral("pointer"));
    const QColor heading(0x0d, 0x47, 0xa1), infoHeading(0x1b, 0x5e, 0x20), infoText(0x20, 0x30, 0x40),
        count(0xff, 0xe1, 0x4d);
    const QStringList levels = mm::levelNames();
    QList<mm::Control> table = {
        {.name = dragPicture()->objectName(),
         .geometry = {0, 0, 800, 24},
         .picture =
             mm::withCaption(picture(QStringLiteral("titlebar")), QString::fromUtf8(params().displayName), 17,
                             Qt::white, {34, 0, 300, 24})},
        {.name = minButton()->objectName(), .geometry = {748, 1, 0, 0}, .picture = frameButton("minbut", 22)},
        {.name = closeButton()->objectName(),
         .geometry = {774, 1, 0, 0},
         .picture = frameButton("closebut", 22)},
        // The wheel (Src holds its picture unturned), its pointer, the instruction card and its pictures.
        {.name = QStringLiteral("Src"), .accessibleName = tr("The letter wheel")},
        {.name = kDst,
         .geometry = kWheelRect,
         .picture = QPixmap::fromImage(introWheel_),
         .accessibleName = tr("The letter wheel")},
        {.name = kPointer,
         .kind = K::Picture,
         .geometry = {kWheelRect.center().x() - pointerPicture.width() / 2 + 1, kWheelRect.top() - 18, 0, 0},
         .picture = pointerPicture,
         .accessibleName = tr("The letter wheel")},
        {.name = QStringLiteral("klikspin"),
         .picture = instructionCard(picture(QStringLiteral("klikspin")), tr("Click Spin! to turn the wheel")),
         .accessibleName = tr("Click Spin! to turn the wheel")},
        {.name = QStringLiteral("wielinaksie"),
         .picture = instructionCard(picture(QStringLiteral("wielinaksie")), tr("The wheel is turning...")),
         .accessibleName = tr("The wheel is turning...")},
        {.name = kInstruct, .geometry = {20, 236, 280, 170}},
        {.name = kSpin,
         .kind = K::Button,
         .geometry = {505, 402, 0, 0},
         .picture = picture(QStringLiteral("spinbut")),
         .text = tr("Spin!"),
         .tooltip = tr("Spin the wheel for the next letter"),
         .fontPixels = 26},
        // The letters, and the points per letter and the bonus.
        {.name = kLetters, .geometry = kLettersSpinning},
        {.name = kHeading,
         .geometry = {0, 162, 320, 30},
         .text = tr("Create words with these letters"),
         .fontPixels = 17,
         .colour = heading},
        {.name = kInfo,
         .kind = K::Area,
         .geometry = {8, 196, 304, 200},
         .accessibleName = tr("Points per letter:")},
        {.name = QStringLiteral("letpuntehead"),
         .geometry = {12, 8, 284, 24},
         .text = tr("Points per letter:"),
         .parent = kInfo,
         .fontPixels = 16,
         .colour = infoHeading},
        {.name = QStringLiteral("LetPunte1"),
         .geometry = {12, 34, 284, 24},
         .parent = kInfo,
         .fontPixels = 15,
         .colour = infoText,
         .bold = false},
        {.name = QStringLiteral("LetPunte2"),
         .geometry = {12, 58, 284, 24},
         .parent = kInfo,
         .fontPixels = 15,
         .colour = infoText,
         .bold = false},
        {.name = QStringLiteral("bonushead"),
         .geometry = {12, 92, 284, 24},
         .text = tr("Bonus points: (more than 4-letters)"),
         .parent = kInfo,
         .fontPixels = 16,
         .colour = infoHeading},
    };
    // Bonus1 to Bonus3 go 24 pixels apart below the bonus heading, at 118, 142 and 166.
    for (int i = 1; i <= 3; ++i)
        table.append({.name = QStringLiteral("Bonus%1").arg(i),
                      .geometry = {12, 94 + 24 * i, 284, 24},
                      .parent = kInfo,
                      .fontPixels = 15,
                      .colour = infoText,
                      .bold = false});
    table += {
        // Words found of the computer's, and the total.
        {.name = kNumWords, .kind = K::Area, .geometry = {330, 30, 200, 42}},
        {.name = QStringLiteral("wordsdone"), .parent = kNumWords, .fontPixels = 22, .colour = count},
        {.name = QStringLiteral("wordsof"),
         .geometry = {80, 0, 40, 42},
         .text = tr("of"),
         .parent = kNumWords,
         .fontPixels = 18,
         .colour = Qt::white},
        {.name = QStringLiteral("wordstotal"),
         .geometry = {124, 0, 70, 42},
         .parent = kNumWords,
         .fontPixels = 22,
         .colour = count},
        {.name = kTotal, .kind = K::Area, .geometry = {540, 30, 252, 42}, .accessibleName = tr("TOTAL")},
        {.name = QStringLiteral("totaltext"),
         .geometry = {12, 0, 100, 42},
         .text = tr("TOTAL"),
         .parent = kTotal,
         .fontPixels = 18,
         .colour = Qt::white},
        {.name = QStringLiteral("totalscorelabel"),
         .geometry = {110, 0, 130, 42},
         .accessibleName = tr("TOTAL"),
         .parent = kTotal,
         .fontPixels = 24,
         .colour = count},
        // The heading over the word grid.
        {.name = kWordsHeading, .geometry = {330, 78, 462, 76}, .fontPixels = 22},
        {.name = QStringLiteral("hline1"),
         .geometry = {12, 6, 330, 32},
         .parent = kWordsHeading,
         .fontPixels = 20,
         .colour = heading},
        {.name = QStringLiteral("hline2"),
         .geometry = {12, 40, 330, 26},
         .parent = kWordsHeading,
         .fontPixels = 14,
         .colour = QColor(0xc8, 0x5a, 0x00)},
        {.name = QStringLiteral("puntelabel"),
         .geometry = {350, 0, 108, 76},
         .parent = kWordsHeading,
         .fontPixels = 18,
         .colour = heading},
        {.name = QStringLiteral("vertline"),
         .kind = K::Area,
         .geometry = {346, 10, 3, 56},
         .accessibleName = tr("SCORE"),
         .parent = kWordsHeading},
        // The words typed, one per row, and their scores; the time; the end of the round.
        {.name = kWords, .geometry = {330, 158, 462, 400}, .accessibleName = tr("Your words")},
        {.name = kTime,
         .kind = K::Area,
         .geometry = {8, 404, 150, 46},
         .accessibleName = mm::FrameTexts::timeLeft()},
        {.name = QStringLiteral("timelabel"), .geometry = {0, 0, 150, 46}, .parent = kTime},
        {.name = kOk,
         .kind = K::Button,
         .geometry = {8, 456, 0, 0},
         .picture = picture(QStringLiteral("button_green")),
         .text = tr("Finished"),
         .tooltip = tr("End the round and compare your words")},
        // The comparison, and the hint balloon over the grid.
        {.name = kCompare,
         .geometry = {166, 158, 628, 436},
         .accessibleName = tr("Your words and the computer's words")},
        {.name = QStringLiteral("hintbox"), .kind = K::Picture},
        // The frame's controls: Tab goes on from the comparison to the logo, New game and Top ten.
        {.name = logo()->objectName(), .geometry = {184, 472, 0, 0}, .picture = frameButton("eplogo", 116)},
        {.name = beginButton()->objectName(),
         .geometry = {8, 504, 0, 0},
         .picture = picture(QStringLiteral("button_orange")),
         .text = mm::FrameTexts::newGame(),
         .tooltip = mm::FrameTexts::startNewGame()},
        {.name = topTenButton()->objectName(),
         .geometry = {8, 552, 0, 0},
         .picture = picture(QStringLiteral("button_blue")),
         .text = mm::FrameTexts::topTen(),
         .tooltip = mm::FrameTexts::topTenScores()},
        {.name = levelPanel()->objectName(),
         .geometry = {168, 286, 0, 0},
         .picture = mm::withCaption(picture(QStringLiteral("difpanel")), mm::FrameTexts::chooseLevel(), 22,
                                    Qt::white, {0, 8, 300, 48})},
    };
    // The marker stands on the option's left end; the level name beside it.
    for (int i = 0; i < 3; ++i)
        table.append({.name = option(i)->objectName(),
                      .geometry = {36, 66 + 68 * i, 0, 0},
                      .picture = mm::withCaption(picture(QStringLiteral("option%1").arg(i + 1)), levels[i],
                                                 24, Qt::white, {50, 0, 174, 52})});
    table += {
        {.name = marker()->objectName(),
         .geometry = {38, 66 + 10, 0, 0},
         .picture = picture(QStringLiteral("pyl"))},
        {.name = topTenPanel()->objectName(), .geometry = {334, 164, 0, 0}},
        {.name = gelukPanel()->objectName(), .geometry = {30, 200, 0, 0}},
    };
    return table;
}

// Each phase entry names the controls shown in that phase and then those enabled in it. Spinning
// enables only Spin!, Entry only Finished, and the other phases enable neither.
GameWindow::GameWindow(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), dataFolder_(mm::programFolder()), random_(mm::systemRandom()),
      phases_(this, {
                        {Phase::Idle, {kDst, kPointer, kSpin, kInstruct}, {}},
                        {Phase::Drawing, {kDst, kPointer, kSpin, kInstruct, kLetters}, {}},
                        {Phase::Spinning, {kDst, kPointer, kSpin, kInstruct, kLetters}, {kSpin}},
                        {Phase::Entry,
                         {kLetters, kHeading, kInfo, kNumWords, kWordsHeading, kTotal, kWords, kOk, kTime},
                         {kOk}},
                        {Phase::Comparison,
                         {kLetters, kNumWords, kWordsHeading, kTotal, kWords, kOk, kTime, kCompare},
                         {}},
                    }) {
    // A single static timer serves every window and starts on the first call, so now() counts
    // milliseconds from that call.
    clock_ = [] {
        static QElapsedTimer clock;
        if (!clock.isValid()) clock.start();
        return clock.elapsed();
    };
    // A modal box titled with the program's shown name; it blocks until closed.
    message_ = [this](QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, QString::fromUtf8(this->params().displayName), text, QMessageBox::Ok, this);
        box.exec();
    };

    background1_ = QImage(QStringLiteral(":/letterring/background1.png"));
    background2_ = QImage(QStringLiteral(":/letterring/background2.png"));
    introWheel_ = QImage(QStringLiteral(":/letterring/introwheel.png"));
    board()->setObjectName(QStringLiteral("backimg"));
    board()->board().setBackground(background1_);

    // The controls that take the keys, made before the table so that it sets their Tab order.
    Dst_ = new QLabel(this);
    Dst_->setObjectName(kDst);
    Dst_->setFocusPolicy(Qt::StrongFocus);
    wordsEdit_ = new QTableWidget(Round::kStartRows, 2, this);
    wordsEdit_->setObjectName(kWords);
    comparepanel_ = new QScrollArea(this);
    comparepanel_->setObjectName(kCompare);

    const QList<mm::Control> table = controlTable();
    controls_ = mm::buildScreen(this, table);
    // A label's own size, which setFittingText makes smaller where its text would not fit.
    for (const mm::Control& c : table)
        if (c.fontPixels > 0) controls_.get(c.name)->setProperty("pixels", c.fontPixels);
    Src_ = controls_.get<QLabel>(QStringLiteral("Src"));
    klikspin_ = controls_.get<QLabel>(QStringLiteral("klikspin"));
    wielinaksie_ = controls_.get<QLabel>(QStringLiteral("wielinaksie"));
    instructImg_ = controls_.get<QLabel>(kInstruct);
    spinbut_ = controls_.get<mm::PictureButton>(kSpin);
    letterpanel_ = controls_.get<QLabel>(kLetters);
    headingpanel_ = controls_.get<QLabel>(kHeading);
    punteinfopanel_ = controls_.get<QFrame>(kInfo);
    LetPunte1_ = controls_.get<QLabel>(QStringLiteral("LetPunte1"));
    LetPunte2_ = controls_.get<QLabel>(QStringLiteral("LetPunte2"));
    Bonus1_ = controls_.get<QLabel>(QStringLiteral("Bonus1"));
    Bonus2_ = controls_.get<QLabel>(QStringLiteral("Bonus2"));
    Bonus3_ = controls_.get<QLabel>(QStringLiteral("Bonus3"));
    numwordspanel_ = controls_.get<QFrame>(kNumWords);
    wordsdone_ = controls_.get<QLabel>(QStringLiteral("wordsdone"));
    wordsof_ = controls_.get<QLabel>(QStringLiteral("wordsof"));
    wordstotal_ = controls_.get<QLabel>(QStringLiteral("wordstotal"));
    totalpanel_ = controls_.get<QFrame>(kTotal);
    totalscorelabel_ = controls_.get<QLabel>(QStringLiteral("totalscorelabel"));
    wordsheadingpanel_ = controls_.get<QLabel>(kWordsHeading);
    hline1_ = controls_.get<QLabel>(QStringLiteral("hline1"));
    hline2_ = controls_.get<QLabel>(QStringLiteral("hline2"));
    puntelabel_ = controls_.get<QLabel>(QStringLiteral("puntelabel"));
    vertline_ = controls_.get<QFrame>(QStringLiteral("vertline"));
    timepanel_ = controls_.get<QFrame>(kTime);
    timelabel_ = controls_.get<QLabel>(QStringLiteral("timelabel"));
    okbut_ = controls_.get<mm::PictureButton>(kOk);
    hintbox_ = controls_.get<QLabel>(QStringLiteral("hintbox"));
    // Src only holds the unturned wheel, and the two instruction cards only hold pictures copied
    // into instructImg, so none of them is shown. The hint balloon appears only through showHint.
    for (QWidget* w : {static_cast<QWidget*>(Src_), static_cast<QWidget*>(klikspin_),
                       static_cast<QWidget*>(wielinaksie_), static_cast<QWidget*>(hintbox_)})
        w->hide();
    for (QLabel* l : {headingpanel_, controls_.get<QLabel>(QStringLiteral("letpuntehead")),
                      controls_.get<QLabel>(QStringLiteral("bonushead"))})
        setFittingText(l, l->text());
    using Aligned = std::pair<QLabel*, Qt::Alignment>;
    for (auto [label, alignment] :
         {Aligned{headingpanel_, Qt::AlignCenter}, Aligned{wordsof_, Qt::AlignCenter},
          Aligned{wordstotal_, Qt::AlignLeft | Qt::AlignVCenter},
          Aligned{totalscorelabel_, Qt::AlignRight | Qt::AlignVCenter},
          Aligned{wordsheadingpanel_, Qt::AlignLeft | Qt::AlignVCenter},
          Aligned{puntelabel_, Qt::AlignCenter}, Aligned{timelabel_, Qt::AlignCenter}})
        label->setAlignment(alignment);
    const QString plate =
        QStringLiteral("background: #1c7fc4; border: 3px solid #ffffff; border-radius: 12px;");
    using Styled = std::pair<QWidget*, QString>;
    for (auto [panel, style] :
         {Styled{punteinfopanel_,
                 QStringLiteral("background: rgba(255,255,255,215); border: 3px solid #2e9e4f; "
                                "border-radius: 14px;")},
          Styled{numwordspanel_, plate}, Styled{totalpanel_, plate},
          Styled{wordsheadingpanel_,
                 QStringLiteral("color: #0d47a1; background: rgba(255,255,255,215); border: 3px "
                                "solid #1c7fc4; border-radius: 12px;")},
          Styled{timepanel_,
                 QStringLiteral("background: #10202c; border: 3px solid #ffffff; border-radius: 12px;")}})
        panel->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(panel->objectName(), style));
    vertline_->setStyleSheet(QStringLiteral("background: #1c7fc4;"));
    wordsheadingpanel_->setIndent(12);
    QFont timeFont(QStringLiteral("Liberation Mono"));
    timeFont.setPixelSize(30);
    timeFont.setBold(true);
    timelabel_->setFont(timeFont);
    for (int i = 0; i < 3; ++i)
        option(i)->setText(mm::levelNames()[i]);
    // Its key presses reach eventFilter, which turns Space, Return and Enter into a spin.
    watchEvents(Dst_);
    connect(spinbut_, &QAbstractButton::clicked, this, &GameWindow::spinbutClick);
    connect(okbut_, &QAbstractButton::clicked, this, &GameWindow::okbutClick);

    introPicture_ =
        instructionCard(picture(QStringLiteral("intro")), tr("Click New game and choose a level"));
    showInstruction(introPicture_, tr("Click New game and choose a level"));

    // The words typed, one per row, and their scores.
    wordsEdit_->horizontalHeader()->hide();
    wordsEdit_->verticalHeader()->hide();
    wordsEdit_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    wordsEdit_->setColumnWidth(0, 346);
    wordsEdit_->setColumnWidth(1, 90);
    // No edit triggers: typing goes through the event filter and Round, never through an item
    // editor.
    wordsEdit_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wordsEdit_->setSelectionMode(QAbstractItemView::SingleSelection);
    wordsEdit_->setSelectionBehavior(QAbstractItemView::SelectItems);
    wordsEdit_->setTabKeyNavigation(false);
    wordsEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wordsEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wordsEdit_->setFont(mm::suiteFont(19));
    wordsEdit_->setStyleSheet(
        QStringLiteral("QTableWidget { background: #ffffff; gridline-color: #9fd0f0; border: 3px solid "
                       "#1c7fc4; color: #203040; }"
                       "QTableWidget::item:selected { background: #ffe680; color: #203040; }"
                       "QScrollBar:vertical { width: 22px; background: #e3f3fc; }"
                       "QScrollBar::handle:vertical { background: #1c7fc4; border-radius: 8px; margin: 3px; "
                       "min-height: 40px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    // The caret follows entryRunning_, so it disappears when the round ends.
    wordsEdit_->setItemDelegate(new CaretDelegate(wordsEdit_, [this] { return entryRunning_; }));
    watchEvents(wordsEdit_);
    // A click or move onto the score column is sent back to the word column (wordsEditSelectCell).
    connect(wordsEdit_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { wordsEditSelectCell(row, column); });

    // The comparison.
    comparepanel_->viewport()->setAccessibleName(comparepanel_->accessibleName()); // it holds the focus too
    comparepanel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparepanel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comparepanel_->setStyleSheet(
        QStringLiteral("QScrollArea { background: black; border: 1px solid #ffffff; }"
                       "QScrollBar:vertical { width: 24px; background: #203040; }"
                       "QScrollBar::handle:vertical { background: #ffe14d; border-radius: 9px; margin: 3px; "
                       "min-height: 40px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    compareimg_ = new QLabel;
    compareimg_->setObjectName(QStringLiteral("compareimg"));
    comparepanel_->setWidget(compareimg_);

    // 20 ms steps for the wheel animation; the countdown is checked every 500 ms, the time flashes
    // every 200 ms, a hint hides after 5 s, and drawing runs a slice on every turn of the event
    // loop.
    animatetimer_ = new QTimer(this);
    animatetimer_->setObjectName(QStringLiteral("animatetimer"));
    animatetimer_->setInterval(20);
    connect(animatetimer_, &QTimer::timeout, this, &GameWindow::animatetimerTimer);
    timeouttimer_ = new QTimer(this);
    timeouttimer_->setObjectName(QStringLiteral("timeouttimer"));
    timeouttimer_->setInterval(500);
    connect(timeouttimer_, &QTimer::timeout, this, &GameWindow::timeouttimerTimer);
    flashtimetimer_ = new QTimer(this);
    flashtimetimer_->setObjectName(QStringLiteral("flashtimetimer"));
    flashtimetimer_->setInterval(200);
    connect(flashtimetimer_, &QTimer::timeout, this, &GameWindow::flashtimetimerTimer);
    hidemsgboxtimer_ = new QTimer(this);
    hidemsgboxtimer_->setObjectName(QStringLiteral("hidemsgboxtimer"));
    hidemsgboxtimer_->setInterval(5000);
    hidemsgboxtimer_->setSingleShot(true);
    connect(hidemsgboxtimer_, &QTimer::timeout, this, &GameWindow::hidemsgboxtimerTimer);
    pendingStep_ = new mm::PendingStep(this);
    drawtimer_ = new QTimer(this);
    drawtimer_->setObjectName(QStringLiteral("drawtimer"));
    drawtimer_->setInterval(0);
    connect(drawtimer_, &QTimer::timeout, this, &GameWindow::drawtimerTimer);

    // F1: how to play. P is a letter of the words typed; the game has no pause of its own.
    setGameKeys({[this] { showHowToPlay(howToPlayText(), ownKeys()); }, {}, true});

    setPhase(Phase::Idle);
}

GameWindow::~GameWindow() = default;

QString GameWindow::howToPlayText() {
    return tr("<p>Choose New game and a level. Then spin the wheel with Spin!: every spin gives you one "
              "letter.</p>"
              "<p>When all the letters are out, make words of four letters or more with them and type them "
              "in, one word on each line, before the time runs out. Longer words earn bonus points.</p>"
              "<p>Choose Finished when you are done. Then your words are set beside the computer's words: "
              "a word you both found counts double.</p>");
}

QStringList GameWindow::ownKeys() {
    return {tr("Return or Space: spin the wheel"),
            tr("Type a word, then Return for the next line; Backspace takes a letter away"),
            tr("Tab: on to Finished, New game and Top ten")};
}

// The countdown stops while the frame holds the game and goes on from the same remaining time
// afterwards.
void GameWindow::gameHeld(bool held) {
    if (held)
        countdown_.hold(now());
    else
        countdown_.resume(now());
}

// Empty while no letters have been drawn yet (Idle and Drawing), since drawn_ holds no result of
// this round until then.
QString GameWindow::puzzleLetters() const {
    return phases_.phase() == Phase::Idle || phases_.phase() == Phase::Drawing ? QString() : drawn_.letters;
}

// The phase table says what each phase shows and enables; the background, the letters' place and where
// the keys go follow the phase too. The level choice, the last letter and the end of the round switch
// phases.
void GameWindow::setPhase(Phase phase) {
    phases_.apply(phase);
    const bool wheel = phase == Phase::Idle || phase == Phase::Drawing || phase == Phase::Spinning;
    board()->board().setBackground(wheel ? background1_ : background2_);
    letterpanel_->setGeometry(wheel ? kLettersSpinning : kLettersEntry);
    setPlayFocus(phase == Phase::Entry        ? static_cast<QWidget*>(wordsEdit_)
                 : phase == Phase::Comparison ? static_cast<QWidget*>(comparepanel_)
                 : phase == Phase::Idle       ? static_cast<QWidget*>(board())
                                              : static_cast<QWidget*>(Dst_));
    // Redraws the circles after the panel has been moved and resized, since they are scaled to the
    // panel's size.
    DrawLetterCircles();
}

void GameWindow::showInstruction(const QPixmap& picture, const QString& caption) {
    instructImg_->setPixmap(picture);
    instructImg_->setAccessibleName(caption);
}

// A tag that names no level is ignored. A result still waiting is ranked first; if that asks for a
// name, the new round does not start until a level is chosen again. The wheel is picked at random
// from 1 and 2. If its files cannot be loaded, missingResources has already closed the window.
void GameWindow::option1Click(int levelTag) {
    const Level* level = findLevel(levelTag);
    if (!level) return;
    if (pendingStep_->isPending()) {
        pendingStep_->fire();      // the last round's result first
        if (namePending()) return; // its name is typed before a new round
    }
    // A new round owns the wheel, the letters and the time from here: the old round's spin, drawing
    // and time stop, so its time-out can never end this round.
    animatetimer_->stop();
    timeouttimer_->stop();
    flashtimetimer_->stop();
    drawtimer_->stop();
    draw_.reset();
    round_.reset();
    hideHint();
    entryRunning_ = false;
    levelPanel()->hide();
    topTenPanel()->hide();
    gelukPanel()->hide();

    // Everything the last round left is cleared before the phase changes, so the circles are drawn
    // empty.
    revealed_.clear();
    level_ = level;
    drawn_ = {};
    comparison_ = {};
    playerTotal_ = 0;
    totalscorelabel_->clear();
    timelabel_->setStyleSheet(QStringLiteral("color: lime;"));
    setPhase(Phase::Drawing);
    showInstruction(klikspin_->pixmap(), klikspin_->accessibleName());

    // Counts the wheels loaded for this level, so lettersUnavailable tries the other wheel only
    // once.
    wheelsTried_ = 0;
    if (!loadWheel(random_(1, 2))) return;
    startDraw();
}

// The timers stop before the blocking message, so no tick runs while it is open or after the
// window closes.
void GameWindow::missingResources() {
    animatetimer_->stop();
    timeouttimer_->stop();
    message_(QMessageBox::Critical, tr("Some resource files are missing. Please re-install this program."));
    close();
}

// Both word lists and the picture are looked up case-insensitively in the program folder, and any
// file that is missing or cannot be read ends the program through missingResources. Only when all
// three have loaded does the window count the try and replace the wheel, dictionary and source
// list, so a failure leaves the earlier ones in place. The lists are shared pointers, so a
// LetterDraw or Round still holding the old ones keeps them alive.
bool GameWindow::loadWheel(int number) {
    const Wheel& w = letterring::wheel(number);
    const ListLanguage language =
        params().language == mm::Language::English ? ListLanguage::English : ListLanguage::Afrikaans;
    const QString dictionaryFile =
        mm::findFileNoCase(dataFolder_, QString::fromLatin1(w.dictionaryFile(language)));
    const QString sourceFile =
        mm::findFileNoCase(dataFolder_, QString::fromLatin1(w.sourceListFile(language)));
    QStringList dictionaryWords, sourceWords;
    if (dictionaryFile.isEmpty() || sourceFile.isEmpty() || !readWordFile(dictionaryFile, &dictionaryWords) ||
        !readWordFile(sourceFile, &sourceWords)) {
        missingResources();
        return false;
    }
    const QString pictureFile = mm::findFileNoCase(dataFolder_, QString::fromLatin1(w.picture));
    QImage wheelImage;
    if (pictureFile.isEmpty() || !wheelImage.load(pictureFile)) {
        missingResources();
        return false;
    }
    ++wheelsTried_;
    wheel_ = &w;
    dictionary_ = std::make_shared<const Dictionary>(dictionaryWords);
    source_ = std::make_shared<const SourceList>(sourceWords);
    // Turned into RGB32 once here; drawWheel turns this copy for each frame.
    srcImage_ = wheelImage.convertToFormat(QImage::Format_RGB32);
    Src_->setPixmap(QPixmap::fromImage(srcImage_));
    drawWheel(0);
    return true;
}

void GameWindow::startDraw() {
    // A wheel without dictionary words could never score a word: its lists cannot serve a level.
    if (dictionary_->size() == 0) {
        lettersUnavailable();
        return;
    }
    // The draw gets its own share of the source list and the window's random generator.
    draw_ = std::make_unique<LetterDraw>(source_, *wheel_, *level_, random_);
    // The first slice runs at once; the timer starts only if the draw needs more slices.
    drawtimerTimer();
}

void GameWindow::drawtimerTimer() {
    // option1Click and FormClose drop the draw, so a timeout already queued finds none and only
    // stops the timer.
    if (!draw_) {
        drawtimer_->stop();
        return;
    }
    switch (draw_->runFor(std::chrono::microseconds(kDrawSliceUs))) {
    case LetterDraw::State::Running:
        if (!drawtimer_->isActive()) drawtimer_->start();
        return;
    case LetterDraw::State::Done:
        drawtimer_->stop();
        drawFinished();
        return;
    case LetterDraw::State::Failed:
        drawtimer_->stop();
        draw_.reset();
        lettersUnavailable();
        return;
    }
}

// wheelsTried_ is 1 after the first wheel, so the other wheel (1 becomes 2 and 2 becomes 1) gets
// one try. When that fails too, the level is dropped and the window goes back to Idle with the
// intro wheel, the intro instruction and a message.
void GameWindow::lettersUnavailable() {
    // The other wheel may serve the level.
    if (wheelsTried_ < 2) {
        if (!loadWheel(wheel_->number == 1 ? 2 : 1)) return;
        startDraw();
        return;
    }
    level_ = nullptr;
    setPhase(Phase::Idle);
    Dst_->setPixmap(QPixmap::fromImage(introWheel_));
    showInstruction(introPicture_, tr("Click New game and choose a level"));
    message_(QMessageBox::Information, tr("The word lists cannot give letters for this level. Please choose "
                                          "another level, or re-install this program."));
}

// The result is copied out before the draw is dropped; the phase then enables Spin!.
void GameWindow::drawFinished() {
    drawn_ = draw_->result();
    draw_.reset();
    setPhase(Phase::Spinning);
    showInstruction(klikspin_->pixmap(), klikspin_->accessibleName());
    Dst_->setFocus();
}

void GameWindow::DrawLetterCircles() {
    // With no level chosen the tag passed is 0.
    const QImage circles = drawLetterCircles(level_ ? level_->tag : 0, revealed_);
    letterpanel_->setPixmap(QPixmap::fromImage(
        circles.scaled(letterpanel_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    letterpanel_->setAccessibleName(tr("Letters: %1").arg(revealed_));
}

// The wheel is turned about its centre by -angle on a grey ground of the same size, so the corners
// left bare by the turn show grey.
void GameWindow::drawWheel(double angle) {
    QImage dst(srcImage_.size(), QImage::Format_RGB32);
    dst.fill(kWheelGrey);
    QPainter p(&dst);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre(srcImage_.width() / 2.0, srcImage_.height() / 2.0);
    p.translate(centre);
    p.rotate(-angle);
    p.translate(-centre);
    p.drawImage(0, 0, srcImage_);
    p.end();
    Dst_->setPixmap(QPixmap::fromImage(dst));
}

// Only one spin at a time, only in the Spinning phase, and only while drawn letters remain. The
// spin aims at the wheel's position for the next letter, which is the one at index
// revealed_.size().
void GameWindow::spinbutClick() {
    if (phases_.phase() != Phase::Spinning || !spinbut_->isEnabled() || animatetimer_->isActive() ||
        revealed_.size() >= drawn_.letters.size())
        return;
    Dst_->setFocus();
    spinbut_->setEnabled(false);
    board()->board().setBackground(background1_);
    showInstruction(wielinaksie_->pixmap(), wielinaksie_->accessibleName());
    totalscorelabel_->hide();
    wordsEdit_->hide();
    spin_.start(wheel_->position(drawn_.letters.at(revealed_.size())));
    animatetimer_->start();
}

// Each tick draws the wheel at the spin's current angle and then advances it; once tick() reports
// the end, the letter aimed at is revealed. With letters left, Spin! is enabled again; after the
// last one the round moves to Entry and the countdown starts.
void GameWindow::animatetimerTimer() {
    if (!spin_.running()) {
        animatetimer_->stop();
        return;
    }
    drawWheel(spin_.angle());
    if (!spin_.tick()) return;
    animatetimer_->stop();
    revealed_.append(drawn_.letters.at(revealed_.size()));
    DrawLetterCircles();
    if (revealed_.size() < drawn_.letters.size()) {
        spinbut_->setEnabled(true);
        showInstruction(klikspin_->pixmap(), klikspin_->accessibleName());
        return;
    }
    setPhase(Phase::Entry);
    totalscorelabel_->show();
    StartEntry();
    wordsEdit_->setFocus();
}

// A new Round gets the drawn letters, the level and the shared dictionary. The letter points list
// every letter worth more than 0, for example "A=1", with five on the first line and the rest on
// the second. The bonuses go in pairs of lengths from level_->bonus[0..5]: the second pair shows
// only for tags of 8 or more and the third only for 10. The countdown starts with the level's
// seconds.
void GameWindow::StartEntry() {
    round_ = std::make_unique<Round>(drawn_, *level_, dictionary_);

    QStringList values;
    for (int i = 0; i < 26; ++i)
        if (drawn_.values[size_t(i)] > 0)
            values << QStringLiteral("%1=%2").arg(QChar('A' + i)).arg(drawn_.values[size_t(i)]);
    LetPunte1_->setText(values.mid(0, 5).join(QStringLiteral(", ")));
    LetPunte2_->setText(values.mid(5).join(QStringLiteral(", ")));
    const auto& b = level_->bonus;
    const auto pair = [this](int n1, int b1, int n2, int b2) {
        return tr("%1-Letters = %2").arg(n1).arg(b1) + QStringLiteral(", ") +
               tr("%1-Letters = %2").arg(n2).arg(b2);
    };
    Bonus1_->setText(pair(5, b[0], 6, b[1]));
    Bonus2_->setText(pair(7, b[2], 8, b[3]));
    Bonus3_->setText(pair(9, b[4], 10, b[5]));
    Bonus2_->setVisible(level_->tag >= 8);
    Bonus3_->setVisible(level_->tag >= 10);

    wordsEdit_->clearContents();
    wordsEdit_->setRowCount(round_->rowCount());
    for (int r = 0; r < round_->rowCount(); ++r)
        refreshRow(r);
    wordstotal_->setText(QString::number(drawn_.computerWords.size()));
    showWordsDone(0);
    wordsheadingpanel_->clear();
    setFittingText(hline1_, tr("ENTER WORDS HERE:"));
    wordsheadingpanel_->setAccessibleName(hline1_->text());
    setFittingText(hline2_, tr("(MIN. 4-LETTER WORDS)"));
    setFittingText(puntelabel_, tr("SCORE"));
    vertline_->show();
    totalscorelabel_->setText(QStringLiteral("0"));
    playerTotal_ = 0;

    countdown_.start(level_->seconds, now());
    timelabel_->setStyleSheet(QStringLiteral("color: lime;"));
    timelabel_->setText(Countdown::text(level_->seconds));
    timeouttimer_->start();
    entryRunning_ = true;
    wordsEdit_->setCurrentCell(0, 0);
    wordsEdit_->scrollToTop();
}

// Cells are made when first needed. The word column can be selected and the score column cannot,
// which keeps the current cell on words.
void GameWindow::refreshRow(int row) {
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* item = wordsEdit_->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(c == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            wordsEdit_->setItem(row, c, item);
        }
        item->setText(c == 0 ? round_->text(row) : round_->score(row));
        // Screen readers hear an empty place as one, not as nothing.
        item->setData(Qt::AccessibleTextRole,
                      item->text().isEmpty() ? mm::FrameTexts::emptyPlace() : QString());
    }
}

// Returning true consumes the key. Without a running round the table would still act on printable
// and editing keys, so those are swallowed and the others pass on. Left and Right are swallowed so
// the cell never leaves the word column. Return on the last row adds a row first, so the move down
// always has a row to reach. Printable keys with Ctrl, Alt or Meta are swallowed without being
// typed.
bool GameWindow::wordsEditKeyPress(QKeyEvent* event) {
    const int key = event->key();
    const bool text = !event->text().isEmpty() && event->text().at(0).isPrint();
    // Swallow printable and editing keys so the table does not act on them; let the rest, such as
    // Tab, pass.
    if (!round_ || !entryRunning_)
        return text || key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter;
    hideHint();
    const int row = std::max(0, wordsEdit_->currentRow());
    switch (key) {
    case Qt::Key_Backspace:
        if (round_->backspace(row)) refreshRow(row);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row + 1 >= round_->rowCount()) {
            round_->addRow();
            wordsEdit_->setRowCount(round_->rowCount());
            refreshRow(row + 1);
        }
        wordsEdit_->setCurrentCell(row + 1, 0);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
    if (!text || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return text;
    const QChar typed = event->text().at(0);
    switch (round_->type(row, typed)) {
    case Round::Key::Typed:
        refreshRow(row);
        break;
    case Round::Key::Ignored:
        break;
    case Round::Key::AllLettersUsed: {
        const QChar letter = typed.toUpper();
        //: The letters whose plural takes 'es in the hint "You have used all the S'es!"
        const QString esLetters = tr("SX");
        showHint(esLetters.contains(letter) ? tr("You have used all the %1'es!").arg(letter)
                                            : tr("You have used all the %1's!").arg(letter),
                 row);
        break;
    }
    }
    return true;
}

void GameWindow::wordsEditKeyUp() {
    // Scoring on each key release, auto-repeats skipped, keeps the row's score and the total
    // current as letters are typed.
    if (round_ && entryRunning_) ScoreRow(std::max(0, wordsEdit_->currentRow()));
}

void GameWindow::wordsEditSelectCell(int row, int column) {
    // Only the word column may be current; a move onto a score cell goes back to the word cell in
    // the same row.
    if (row >= 0 && column == 1) wordsEdit_->setCurrentCell(row, 0);
}

// Rows outside the table are ignored. After scoring one row, every row whose shown word or score
// differs from Round is refreshed, not only the row scored.
void GameWindow::ScoreRow(int row) {
    if (!round_ || row < 0 || row >= round_->rowCount()) return;
    const Round::Scored scored = round_->scoreRow(row);
    for (int r = 0; r < round_->rowCount(); ++r)
        if (wordsEdit_->item(r, 1)->text() != round_->score(r) ||
            wordsEdit_->item(r, 0)->text() != round_->text(r))
            refreshRow(r);
    if (scored == Round::Scored::AlreadyUsed) showHint(tr("You already used this word!"), row);
    playerTotal_ = round_->total();
    totalscorelabel_->setText(QString::number(playerTotal_));
    showWordsDone(round_->wordsDone());
}

// Past the computer's count the label widens and wraps, for example "12 words — the computer found
// 10"; otherwise it shows only the number beside "of" and the total.
void GameWindow::showWordsDone(int done) {
    const int total = int(drawn_.computerWords.size());
    // "N of M" while the computer has as many words or more; past that the count says so in words.
    const bool more = done > total;
    wordsof_->setVisible(!more);
    wordstotal_->setVisible(!more);
    wordsdone_->setWordWrap(more);
    if (more) {
        wordsdone_->setGeometry(6, 0, 188, 42);
        wordsdone_->setAlignment(Qt::AlignCenter);
        setFittingText(wordsdone_, tr("%1 words — the computer found %2").arg(done).arg(total));
        numwordspanel_->setAccessibleName(wordsdone_->text());
        return;
    }
    wordsdone_->setGeometry(6, 0, 70, 42);
    wordsdone_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFittingText(wordsdone_, QString::number(done));
    numwordspanel_->setAccessibleName(wordsdone_->text() + QLatin1Char(' ') + wordsof_->text() +
                                      QLatin1Char(' ') + wordstotal_->text());
}

// The balloon goes just below the cell, with its tail up, its tip 30 pixels in, under the cell's
// centre. If it would end within 4 pixels of the window's bottom, a tail-down balloon goes above
// the cell instead. It is moved left where it would run past the right edge, and hides itself
// after 5 s.
void GameWindow::showHint(const QString& text, int row) {
    const QRect cell = wordsEdit_->visualRect(wordsEdit_->model()->index(row, 0));
    const QPoint centre = wordsEdit_->viewport()->mapTo(this, cell.center());
    QPixmap below = balloon(text, true);
    QPoint at(centre.x() - 30, centre.y() + cell.height() / 2 - 4);
    if (at.y() + below.height() > height() - 4) {
        below = balloon(text, false);
        at = QPoint(centre.x() - 30, centre.y() - cell.height() / 2 + 4 - below.height());
    }
    at.setX(std::min(at.x(), width() - below.width() - 4));
    hintbox_->setPixmap(below);
    hintbox_->setAccessibleName(text);
    hintbox_->adjustSize();
    hintbox_->move(at);
    hintbox_->show();
    hintbox_->raise();
    hidemsgboxtimer_->start();
}

void GameWindow::hideHint() {
    hidemsgboxtimer_->stop();
    hintbox_->hide();
}

void GameWindow::hidemsgboxtimerTimer() {
    hideHint();
}

// Once the round is not running the timer stops itself. At zero the time turns red and flashes,
// Finished is disabled and the comparison follows.
void GameWindow::timeouttimerTimer() {
    if (!entryRunning_) {
        timeouttimer_->stop();
        return;
    }
    const int remaining = countdown_.remaining(now());
    if (remaining > 0) {
        timelabel_->setText(Countdown::text(remaining));
        return;
    }
    timelabel_->setText(Countdown::text(0));
    timeouttimer_->stop();
    timelabel_->setStyleSheet(QStringLiteral("color: red;"));
    flashes_ = 0;
    flashtimetimer_->start();
    okbut_->setEnabled(false);
    ShowComparison();
}

void GameWindow::flashtimetimerTimer() {
    timepanel_->setVisible(!timepanel_->isVisible());
    // 14 toggles 200 ms apart, 2.8 s; show() then leaves the time visible whatever state the
    // toggles ended in.
    if (++flashes_ < 14) return;
    flashtimetimer_->stop();
    timepanel_->show();
}

void GameWindow::okbutClick() {
    // Only while typing, so a click after the time-out cannot start the comparison a second time.
    if (!entryRunning_) return;
    okbut_->setEnabled(false);
    timeouttimer_->stop();
    ShowComparison();
}

void GameWindow::ShowComparison() {
    // Both the time-out and Finished lead here; clearing entryRunning_ first makes any later call
    // return at once and stops the caret and key handling.
    if (!round_ || !entryRunning_) return;
    entryRunning_ = false;
    hideHint();
    comparison_ = round_->compare();
    playerTotal_ = comparison_.playerTotal;
    const QString result = comparison_.outcome == Outcome::Won    ? tr("You have won!")
                           : comparison_.outcome == Outcome::Draw ? tr("It is a draw!")
                                                                  : tr("Sorry! You have lost!");
    // The result where the child looks, above the comparison and clear of the top-ten table; it stays
    // under the totals of the comparison too.
    wordsheadingpanel_->clear();
    setFittingText(hline1_, result);
    setFittingText(hline2_, tr("SEE COMPARISON BELOW:"));
    wordsheadingpanel_->setAccessibleName(hline1_->text() + QLatin1Char(' ') + hline2_->text());
    puntelabel_->clear();
    vertline_->hide();
    setPhase(Phase::Comparison);

    comparisonImage_ =
        drawComparison(comparison_, {tr("Your words"), tr("Computer's words"), tr("TOTAL: "), result});
    compareimg_->setPixmap(QPixmap::fromImage(comparisonImage_));
    compareimg_->adjustSize();
    compareimg_->setAccessibleName(result);
    comparepanel_->verticalScrollBar()->setValue(0);
    comparepanel_->raise();
    totalscorelabel_->setText(QString::number(playerTotal_));
    totalscorelabel_->show();
    comparepanel_->setFocus();
    endRound();
}

// The table after the comparison. New game stays ready while the score waits to be ranked; a level
// chosen meanwhile ranks it at once (option1Click), so the result always has its chance in the table.
void GameWindow::endRound() {
    // Top ten stays disabled until rankRound has run; the wait is comparisonWaitMs_.
    topTenButton()->setEnabled(false);
    pendingStep_->start(comparisonWaitMs_, [this] { rankRound(); });
}

void GameWindow::rankRound() {
    // A score that places, that is rankScore above 0, shows the congratulation panel over the
    // top-ten table; after another wait the panel goes and the name field takes the focus if a
    // name is asked for. Otherwise the main buttons come back, unless the table is already up.
    if (rankScore(playerTotal_) > 0) {
        gelukPanel()->show();
        showTopTen(true);
        gelukPanel()->raise();
        pendingStep_->start(comparisonWaitMs_, [this] {
            gelukPanel()->hide();
            if (namePending()) nameEdit()->setFocus();
        });
    } else if (!topTenPanel()->isVisible()) {
        setMainButtonsEnabled(true);
    }
}

// Cancels the pending ranking, stops every timer and drops a running draw, so no callback acts on
// a closing window.
void GameWindow::FormClose() {
    pendingStep_->cancel();
    animatetimer_->stop();
    timeouttimer_->stop();
    flashtimetimer_->stop();
    hidemsgboxtimer_->stop();
    drawtimer_->stop();
    draw_.reset();
}

// Typing keys go to wordsEditKeyPress, which may consume them; a key release, auto-repeats
// skipped, scores the row. On the wheel, Space, Return and Enter spin while Spin! is enabled and
// are always consumed.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == wordsEdit_ && event->type() == QEvent::KeyPress) {
        if (wordsEditKeyPress(static_cast<QKeyEvent*>(event))) return true;
    } else if (watched == wordsEdit_ && event->type() == QEvent::KeyRelease) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) wordsEditKeyUp();
    } else if (watched == Dst_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (spinbut_->isEnabled()) spinbutClick();
            return true;
        }
    }
    return GameFrame::eventFilter(watched, event);
}

} // namespace letterring
