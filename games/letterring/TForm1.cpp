/*
 * Runs one round of the letter-wheel game on a fixed 800-pixel-wide form: a level choice loads a
 * wheel's word lists and picture, a LetterDraw picks the letters in short time slices, each spin
 * of the wheel reveals one letter, and the player then types words into a grid that a Round
 * scores. The flow is option1Click, loadWheel, startDraw, drawtimerTimer, drawFinished, then
 * spinbutClick and animatetimerTimer once per letter, then StartEntry, key events through
 * eventFilter, and finally the timeout or Finished, ShowComparison and ranking. stage_ together
 * with setStage decides what is visible and what holds the focus. round_, drawn_, revealed_ and
 * entryRunning_ are the state the timers and key handlers share, and entryRunning_ is the gate
 * that ends entry exactly once.
 */
#include "TForm1.h"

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

#include <QCloseEvent>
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

using namespace letterring;

namespace {

// Fills dst before the rotated wheel is drawn, so the corners that the turned picture leaves
// uncovered show this grey.
const QColor kWheelGrey(179, 179, 179);
// The place of Dst_ on the form; the pointer is centred over its top edge.
constexpr QRect kWheelRect(440, 70, 300, 300);
// The letter circles take this rectangle while the wheel turns and kLettersEntry once words are
// typed; DrawLetterCircles scales the picture to whichever one is current, ignoring aspect ratio.
constexpr QRect kLettersSpinning(68, 121, 182, 77);
constexpr QRect kLettersEntry(0, 25, 320, 135);
// Also the table's default row height, which showHint uses to find each cell's edges.
constexpr int kRowHeight = 30;
// The time given to each runFor call of the letter draw; drawtimer_ has interval 0, so the event
// loop runs between slices and the form stays responsive while letters are chosen.
constexpr int kDrawSliceUs = 8000;

// Used as picture(name) throughout to load the game's pixmaps by name.
const mm::PictureFolder picture(QStringLiteral("letterring"));

// Keeps the chosen size in the "pixels" property so that setFittingText can always return to it,
// however far an earlier, longer text shrank the font.
QLabel* makeLabel(QWidget* parent, const char* name, int pixels, const QString& colour, bool bold = true) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(mm::suiteFont(pixels, bold));
    l->setProperty("pixels", pixels);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

// The label's text in its own size (makeLabel's), made smaller where it would not fit the label: its
// width, and for a label that wraps its lines, its height too.
void setFittingText(QLabel* label, const QString& text) {
    // Starting from the stored size rather than the current font lets a label shrunk for a long
    // text grow back for a short one.
    QFont font = label->font();
    font.setPixelSize(label->property("pixels").toInt());
    // The usable width is the contents rectangle less the label's indent on the left and 4 pixels
    // on the right.
    const QRect room = label->contentsRect().adjusted(label->indent(), 0, -4, 0);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        if (!label->wordWrap()) return metrics.horizontalAdvance(text) <= room.width();
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // Shrinks one pixel per pass and stops at 10: a 17-pixel heading that fits at 14 takes three
    // passes, and a text that does not fit even at 10 pixels is still set at 10.
    while (!fits() && font.pixelSize() > 10)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}

QFrame* makePanel(QWidget* parent, const char* name, const QRect& at, const QString& style) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(at);
    f->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(QLatin1StringView(name), style));
    return f;
}

// The word cell being typed in shows a caret after its letters.
class CaretDelegate : public QStyledItemDelegate {
public:
    // typing_ is asked on every paint, so the caret appears and vanishes with entryRunning_
    // without the delegate holding any state of its own.
    CaretDelegate(QTableWidget* table, std::function<bool()> typing)
        : QStyledItemDelegate(table), table_(table), typing_(std::move(typing)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The caret is drawn only in the word column, in the current cell, while the table has
        // focus and entry is running.
        if (index.column() != 0 || index != table_->currentIndex() || !table_->hasFocus() || !typing_())
            return;
        const QFontMetrics fm(option.font);
        // The caret sits 4 pixels in from the cell plus the text's width plus a 2-pixel gap: for a
        // cell starting at x 330 whose text is 40 pixels wide, x is 376, and the bar is 3 pixels
        // wide and inset 5 pixels from the top and bottom.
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
    // The body is the text width plus 16 pixels on each side and the line height plus 20; the
    // pixmap is 2 pixels larger each way so the 2.5-pixel outline is not clipped.
    const int w = fm.horizontalAdvance(text) + 32, bodyH = fm.height() + 20, tail = 12;
    QPixmap pm(w + 2, bodyH + tail + 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // With the tail up, the body starts below the 12-pixel tail; otherwise the body starts at the
    // top and the tail hangs below it.
    const qreal top = tailUp ? tail + 1 : 1, bottom = top + bodyH;
    QPainterPath path;
    path.addRoundedRect(QRectF(1, top, w, bodyH), 12, 12);
    QPainterPath tip;
    if (tailUp) {
        // The tail's base spans x 22 to 40 and overlaps the body by 2 pixels, with its tip at x
        // 30; showHint relies on that 30 to aim the tip.
        tip.moveTo(22, top + 2);
        tip.lineTo(30, 1);
        tip.lineTo(40, top + 2);
    } else {
        tip.moveTo(22, bottom - 2);
        tip.lineTo(30, bottom + tail);
        tip.lineTo(40, bottom - 2);
    }
    // Joining the tail to the body lets one outline be drawn around both, with no line across the
    // tail's base.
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
    // The caption box lies 112 pixels down, inset 8 pixels on each side and 52 pixels tall, over
    // the lower part of the card picture.
    return mm::withCaption(picture, caption, 19, Qt::white, {8, 112, picture.width() - 16, 52});
}

} // namespace

// Builds every widget at a fixed position; most start hidden or are shown and hidden by
// setStage(Stage::Idle) at the end, so this constructor only needs to get their look and wiring
// right.
TForm1::TForm1(const mm::GameParams& params, QWidget* parent)
    : mm::GameFrame(params, parent), dataFolder_(mm::programFolder()), random_(mm::systemRandom()) {
    // A function-local static timer shared by every call of clock_, started on the first call, so
    // it returns the milliseconds since then.
    clock_ = [] {
        static QElapsedTimer clock;
        if (!clock.isValid()) clock.start();
        return clock.elapsed();
    };
    // Shows a modal box titled with the game's display name; loadWheel's failures and
    // lettersUnavailable report through it.
    message_ = [this](QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, QString::fromUtf8(this->params().displayName), text, QMessageBox::Ok, this);
        box.exec();
    };

    // background1 is shown while idle or spinning, background2 while typing words and comparing
    // (setStage).
    background1_ = QImage(QStringLiteral(":/letterring/background1.png"));
    background2_ = QImage(QStringLiteral(":/letterring/background2.png"));
    introWheel_ = QImage(QStringLiteral(":/letterring/introwheel.png"));
    board()->setObjectName(QStringLiteral("backimg"));
    board()->board().setBackground(background1_);

    dragPicture()->setPixmap(mm::withCaption(picture(QStringLiteral("titlebar")),
                                             QString::fromUtf8(params.displayName), 17, Qt::white,
                                             {34, 0, 300, 24}));
    dragPicture()->setGeometry(0, 0, 800, 24);
    mm::setButtonLooks(minButton(), QPixmap(QStringLiteral(":/gameshell/minbut.png"))
                                        .scaled(22, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    mm::setButtonLooks(closeButton(), QPixmap(QStringLiteral(":/gameshell/closebut.png"))
                                          .scaled(22, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    minButton()->move(748, 1);
    closeButton()->move(774, 1);
    mm::setButtonLooks(logo(), QPixmap(QStringLiteral(":/gameshell/eplogo.png"))
                                   .scaled(116, 116, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    logo()->move(184, 472);

    // The wheel, its pointer and the instruction card.
    Src_ = new QLabel(this);
    // Src_ only ever holds the unturned wheel picture and stays hidden; drawWheel draws each
    // turned frame from srcImage_ into Dst_, which is the wheel the player sees.
    Src_->setObjectName(QStringLiteral("Src"));
    Src_->setAccessibleName(tr("The letter wheel"));
    Src_->hide();
    Dst_ = new QLabel(this);
    Dst_->setObjectName(QStringLiteral("Dst"));
    Dst_->setAccessibleName(tr("The letter wheel"));
    Dst_->setGeometry(kWheelRect);
    Dst_->setPixmap(QPixmap::fromImage(introWheel_));
    // Dst_ takes the keyboard focus while the wheel is in use, so Space and Return reach
    // eventFilter and spin it.
    Dst_->setFocusPolicy(Qt::StrongFocus);
    watchEvents(Dst_);
    pointer_ = new QLabel(this);
    pointer_->setObjectName(QStringLiteral("pointer"));
    pointer_->setAccessibleName(tr("The letter wheel"));
    pointer_->setPixmap(picture(QStringLiteral("pointer")));
    pointer_->adjustSize();
    // Centres the pointer on the wheel's middle, 18 pixels above the wheel's top edge, and lets
    // mouse clicks fall through to whatever lies under it.
    pointer_->move(kWheelRect.center().x() - pointer_->width() / 2 + 1, kWheelRect.top() - 18);
    pointer_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // klikspin_ and wielinaksie_ are never shown; they only store a card picture and caption that
    // showInstruction copies into instructImg_.
    klikspin_ = new QLabel(this);
    klikspin_->setObjectName(QStringLiteral("klikspin"));
    klikspin_->setPixmap(
        instructionCard(picture(QStringLiteral("klikspin")), tr("Click Spin! to turn the wheel")));
    klikspin_->setAccessibleName(tr("Click Spin! to turn the wheel"));
    klikspin_->hide();
    wielinaksie_ = new QLabel(this);
    wielinaksie_->setObjectName(QStringLiteral("wielinaksie"));
    wielinaksie_->setPixmap(
        instructionCard(picture(QStringLiteral("wielinaksie")), tr("The wheel is turning...")));
    wielinaksie_->setAccessibleName(tr("The wheel is turning..."));
    wielinaksie_->hide();
    introPicture_ =
        instructionCard(picture(QStringLiteral("intro")), tr("Click New game and choose a level"));
    instructImg_ = new QLabel(this);
    instructImg_->setObjectName(QStringLiteral("instructImg"));
    instructImg_->setGeometry(20, 236, 280, 170);
    showInstruction(introPicture_, tr("Click New game and choose a level"));

    // Stays disabled until drawFinished has letters to reveal.
    spinbut_ = new mm::PictureButton(this);
    spinbut_->setObjectName(QStringLiteral("spinbut"));
    mm::dressButton(spinbut_, picture("spinbut"), tr("Spin!"), tr("Spin the wheel for the next letter"),
                    {505, 402}, 26);
    spinbut_->setEnabled(false);
    connect(spinbut_, &QAbstractButton::clicked, this, &TForm1::spinbutClick);

    // The letters.
    letterpanel_ = new QLabel(this);
    letterpanel_->setObjectName(QStringLiteral("letterpanel"));
    letterpanel_->setGeometry(kLettersSpinning);
    letterpanel_->hide();
    headingpanel_ = makeLabel(this, "headingpanel", 17, QStringLiteral("#0d47a1"));
    headingpanel_->setAlignment(Qt::AlignCenter);
    headingpanel_->setGeometry(0, 162, 320, 30);
    setFittingText(headingpanel_, tr("Create words with these letters"));

    // Points per letter and the bonus.
    punteinfopanel_ =
        makePanel(this, "punteinfopanel", {8, 196, 304, 200},
                  QStringLiteral("background: rgba(255,255,255,215); border: 3px solid #2e9e4f; "
                                 "border-radius: 14px;"));
    // Each information line is a 24-pixel label spanning the panel's width less 12 pixels on
    // either side, placed at the given height inside punteinfopanel_.
    const auto infoLine = [&](const char* name, int y, int pixels, const QString& colour, bool bold) {
        QLabel* l = makeLabel(punteinfopanel_, name, pixels, colour, bold);
        l->setGeometry(12, y, 284, 24);
        return l;
    };
    setFittingText(infoLine("letpuntehead", 8, 16, QStringLiteral("#1b5e20"), true),
                   tr("Points per letter:"));
    LetPunte1_ = infoLine("LetPunte1", 34, 15, QStringLiteral("#203040"), false);
    LetPunte2_ = infoLine("LetPunte2", 58, 15, QStringLiteral("#203040"), false);
    setFittingText(infoLine("bonushead", 92, 16, QStringLiteral("#1b5e20"), true),
                   tr("Bonus points: (more than 4-letters)"));
    Bonus1_ = infoLine("Bonus1", 118, 15, QStringLiteral("#203040"), false);
    Bonus2_ = infoLine("Bonus2", 142, 15, QStringLiteral("#203040"), false);
    Bonus3_ = infoLine("Bonus3", 166, 15, QStringLiteral("#203040"), false);

    // Words found of the computer's, and the total.
    const QString plate =
        QStringLiteral("background: #1c7fc4; border: 3px solid #ffffff; border-radius: 12px;");
    // Reads "done of total": wordsdone_ on the left, "of" in the middle and the computer's word
    // count on the right; showWordsDone changes this layout when the player passes the computer.
    numwordspanel_ = makePanel(this, "numwordspanel", {330, 30, 200, 42}, plate);
    wordsdone_ = makeLabel(numwordspanel_, "wordsdone", 22, QStringLiteral("#ffe14d"));
    wordsof_ = makeLabel(numwordspanel_, "wordsof", 18, QStringLiteral("white"));
    wordsof_->setText(tr("of"));
    wordsof_->setGeometry(80, 0, 40, 42);
    wordsof_->setAlignment(Qt::AlignCenter);
    wordstotal_ = makeLabel(numwordspanel_, "wordstotal", 22, QStringLiteral("#ffe14d"));
    wordstotal_->setGeometry(124, 0, 70, 42);
    wordstotal_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    totalpanel_ = makePanel(this, "totalpanel", {540, 30, 252, 42}, plate);
    QLabel* totalText = makeLabel(totalpanel_, "totaltext", 18, QStringLiteral("white"));
    totalText->setText(tr("TOTAL"));
    totalText->setGeometry(12, 0, 100, 42);
    totalscorelabel_ = makeLabel(totalpanel_, "totalscorelabel", 24, QStringLiteral("#ffe14d"));
    totalscorelabel_->setGeometry(110, 0, 130, 42);
    totalscorelabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalscorelabel_->setAccessibleName(tr("TOTAL"));
    totalpanel_->setAccessibleName(tr("TOTAL"));
    punteinfopanel_->setAccessibleName(tr("Points per letter:"));

    // The heading over the word grid.
    wordsheadingpanel_ = makeLabel(this, "wordsheadingpanel", 22, QStringLiteral("#0d47a1"));
    // The panel itself keeps no text (StartEntry and ShowComparison clear it); its child labels
    // hline1_, hline2_ and puntelabel_ carry the two heading lines and the SCORE caption.
    wordsheadingpanel_->setGeometry(330, 78, 462, 76);
    wordsheadingpanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    wordsheadingpanel_->setIndent(12);
    wordsheadingpanel_->setStyleSheet(QStringLiteral(
        "#wordsheadingpanel { color: #0d47a1; background: rgba(255,255,255,215); border: 3px solid #1c7fc4; "
        "border-radius: 12px; }"));
    hline1_ = makeLabel(wordsheadingpanel_, "hline1", 20, QStringLiteral("#0d47a1"));
    hline1_->setGeometry(12, 6, 330, 32);
    hline2_ = makeLabel(wordsheadingpanel_, "hline2", 14, QStringLiteral("#c85a00"));
    hline2_->setGeometry(12, 40, 330, 26);
    puntelabel_ = makeLabel(wordsheadingpanel_, "puntelabel", 18, QStringLiteral("#0d47a1"));
    puntelabel_->setGeometry(350, 0, 108, 76);
    puntelabel_->setAlignment(Qt::AlignCenter);
    vertline_ = new QFrame(wordsheadingpanel_);
    // The thin bar dividing the heading lines from SCORE, lined up over the divide between the
    // table's two columns.
    vertline_->setObjectName(QStringLiteral("vertline"));
    vertline_->setAccessibleName(tr("SCORE"));
    vertline_->setGeometry(346, 10, 3, 56);
    vertline_->setStyleSheet(QStringLiteral("background: #1c7fc4;"));

    // The words typed, one per row, and their scores.
    wordsEdit_ = new QTableWidget(Round::kStartRows, 2, this);
    // The table only mirrors round_: it starts with Round::kStartRows rows, and refreshRow copies
    // each row's text and score from the Round.
    wordsEdit_->setObjectName(QStringLiteral("wordsEdit"));
    wordsEdit_->setAccessibleName(tr("Your words"));
    wordsEdit_->setGeometry(330, 158, 462, 400);
    wordsEdit_->horizontalHeader()->hide();
    wordsEdit_->verticalHeader()->hide();
    wordsEdit_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    wordsEdit_->setColumnWidth(0, 346);
    wordsEdit_->setColumnWidth(1, 90);
    // No editor ever opens; every key goes through eventFilter to Round::type, which decides which
    // letters a row may take.
    wordsEdit_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wordsEdit_->setSelectionMode(QAbstractItemView::SingleSelection);
    wordsEdit_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With tab navigation off, Tab leaves the table for the buttons instead of moving between
    // cells.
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
    // The caret follows entryRunning_, so it disappears as soon as the round is compared.
    wordsEdit_->setItemDelegate(new CaretDelegate(wordsEdit_, [this] { return entryRunning_; }));
    watchEvents(wordsEdit_);
    // A click on a score cell is sent back to the word cell of the same row.
    connect(wordsEdit_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { wordsEditSelectCell(row, column); });
    wordsEdit_->hide();

    // The time.
    timepanel_ =
        makePanel(this, "timepanel", {8, 404, 150, 46},
                  QStringLiteral("background: #10202c; border: 3px solid #ffffff; border-radius: 12px;"));
    // The time panel's accessible name is the frame's "time left" text, while timelabel_ shows the
    // digits.
    timepanel_->setAccessibleName(mm::FrameTexts::timeLeft());
    timelabel_ = new QLabel(timepanel_);
    timelabel_->setObjectName(QStringLiteral("timelabel"));
    timelabel_->setGeometry(0, 0, 150, 46);
    timelabel_->setAlignment(Qt::AlignCenter);
    // A monospaced face keeps each digit the same width, so the time does not jitter as it counts
    // down.
    QFont timeFont(QStringLiteral("Liberation Mono"));
    timeFont.setPixelSize(30);
    timeFont.setBold(true);
    timelabel_->setFont(timeFont);

    // Finished ends the round early through okbutClick; New game and Top ten share the same button
    // looks below it.
    okbut_ = new mm::PictureButton(this);
    okbut_->setObjectName(QStringLiteral("okbut"));
    mm::dressButton(okbut_, picture("button_green"), tr("Finished"),
                    tr("End the round and compare your words"), {8, 456});
    connect(okbut_, &QAbstractButton::clicked, this, &TForm1::okbutClick);
    mm::dressButton(beginButton(), picture("button_orange"), mm::FrameTexts::newGame(),
                    mm::FrameTexts::startNewGame(), {8, 504});
    mm::dressButton(topTenButton(), picture("button_blue"), mm::FrameTexts::topTen(),
                    mm::FrameTexts::topTenScores(), {8, 552});

    // The comparison.
    comparepanel_ = new QScrollArea(this);
    // The comparison scroll area covers the word grid and the left column below the letters.
    comparepanel_->setObjectName(QStringLiteral("comparepanel"));
    comparepanel_->setAccessibleName(tr("Your words and the computer's words"));
    comparepanel_->viewport()->setAccessibleName(comparepanel_->accessibleName()); // it holds the focus too
    comparepanel_->setGeometry(166, 158, 628, 436);
    comparepanel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparepanel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comparepanel_->setStyleSheet(
        QStringLiteral("QScrollArea { background: black; border: 1px solid #ffffff; }"
                       "QScrollBar:vertical { width: 24px; background: #203040; }"
                       "QScrollBar::handle:vertical { background: #ffe14d; border-radius: 9px; margin: 3px; "
                       "min-height: 40px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    // Created without a parent; setWidget puts it inside the scroll area, which shows the
    // comparison picture at its full height.
    compareimg_ = new QLabel;
    compareimg_->setObjectName(QStringLiteral("compareimg"));
    comparepanel_->setWidget(compareimg_);

    // The hint balloon ignores the mouse, so a click on the row beneath it still reaches the
    // table.
    hintbox_ = new QLabel(this);
    hintbox_->setObjectName(QStringLiteral("hintbox"));
    hintbox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hintbox_->hide();

    // The level panel.
    levelPanel()->setPixmap(mm::withCaption(picture(QStringLiteral("difpanel")),
                                            mm::FrameTexts::chooseLevel(), 22, Qt::white, {0, 8, 300, 48}));
    // Each option shows its level name beside a marker and sits 68 pixels below the previous one;
    // levelNames() must hold at least three names for levels[i] below.
    levelPanel()->adjustSize();
    levelPanel()->move(168, 286);
    const QStringList levels = mm::levelNames();
    for (int i = 0; i < 3; ++i) {
        // The marker stands on the option's left end; the level name beside it.
        mm::setButtonLooks(option(i), mm::withCaption(picture(QStringLiteral("option%1").arg(i + 1)),
                                                      levels[i], 24, Qt::white, {50, 0, 174, 52}));
        option(i)->setText(levels[i]);
        option(i)->move(36, 66 + 68 * i);
    }
    marker()->setPixmap(picture(QStringLiteral("pyl")));
    marker()->adjustSize();
    // The marker starts on the first option, 10 pixels below its top.
    marker()->move(38, 66 + 10);
    topTenPanel()->move(334, 164);
    gelukPanel()->move(30, 200);

    // Each 20-millisecond tick draws one frame of the spinning wheel.
    animatetimer_ = new QTimer(this);
    animatetimer_->setObjectName(QStringLiteral("animatetimer"));
    animatetimer_->setInterval(20);
    connect(animatetimer_, &QTimer::timeout, this, &TForm1::animatetimerTimer);
    // The countdown is checked twice a second; the label shows whole seconds, so it changes at
    // most once a second.
    timeouttimer_ = new QTimer(this);
    timeouttimer_->setObjectName(QStringLiteral("timeouttimer"));
    timeouttimer_->setInterval(500);
    connect(timeouttimer_, &QTimer::timeout, this, &TForm1::timeouttimerTimer);
    // Each tick toggles the time panel; flashtimetimerTimer stops after 14 toggles, which take 2.8
    // seconds.
    flashtimetimer_ = new QTimer(this);
    flashtimetimer_->setObjectName(QStringLiteral("flashtimetimer"));
    flashtimetimer_->setInterval(200);
    connect(flashtimetimer_, &QTimer::timeout, this, &TForm1::flashtimetimerTimer);
    // Single-shot: a hint disappears 5 seconds after it was last shown.
    hidemsgboxtimer_ = new QTimer(this);
    hidemsgboxtimer_->setObjectName(QStringLiteral("hidemsgboxtimer"));
    hidemsgboxtimer_->setInterval(5000);
    hidemsgboxtimer_->setSingleShot(true);
    connect(hidemsgboxtimer_, &QTimer::timeout, this, &TForm1::hidemsgboxtimerTimer);
    // Holds the one delayed step after a round, the ranking and then the removal of the
    // congratulations panel, which a new level choice fires at once and closing the form cancels.
    pendingStep_ = new mm::PendingStep(this);
    drawtimer_ = new QTimer(this);
    drawtimer_->setObjectName(QStringLiteral("drawtimer"));
    // Interval 0 runs the next draw slice as soon as the event loop is idle.
    drawtimer_->setInterval(0);
    connect(drawtimer_, &QTimer::timeout, this, &TForm1::drawtimerTimer);

    // F1: how to play. P is a letter of the words typed; the game has no pause of its own.
    setGameKeys({[this] { showHowToPlay(howToPlayText(), ownKeys()); }, {}, true});

    // Starts in the idle stage: the intro wheel and card, with Spin! disabled.
    setStage(Stage::Idle);
}

TForm1::~TForm1() = default;

// The help text shown with F1, together with ownKeys().
QString TForm1::howToPlayText() {
    return tr("<p>Choose New game and a level. Then spin the wheel with Spin!: every spin gives you one "
              "letter.</p>"
              "<p>When all the letters are out, make words of four letters or more with them and type them "
              "in, one word on each line, before the time runs out. Longer words earn bonus points.</p>"
              "<p>Choose Finished when you are done. Then your words are set beside the computer's words: "
              "a word you both found counts double.</p>");
}

// The game's own key help, shown with howToPlayText().
QStringList TForm1::ownKeys() {
    return {tr("Return or Space: spin the wheel"),
            tr("Type a word, then Return for the next line; Backspace takes a letter away"),
            tr("Tab: on to Finished, New game and Top ten")};
}

// While the frame holds the game the countdown stands still, so a held round loses no time.
void TForm1::gameHeld(bool held) {
    if (held)
        countdown_.hold(now());
    else
        countdown_.resume(now());
}

// Empty while idle or drawing, because drawn_ is reset when a level is chosen and filled only when
// the draw is done; from the first spin on it is the whole letter set, even the letters not yet
// revealed.
QString TForm1::puzzleLetters() const {
    return stage_ == Stage::Idle || stage_ == Stage::Drawing ? QString() : drawn_.letters;
}

// What each stage shows; the level choice, the last letter and the end of the round switch stages.
void TForm1::setStage(Stage stage) {
    // Drawing and Spinning share the wheel layout; Entry and Comparison share the word grid, the
    // totals, the time and Finished.
    stage_ = stage;
    const bool idle = stage == Stage::Idle;
    const bool spinning = stage == Stage::Drawing || stage == Stage::Spinning;
    const bool entry = stage == Stage::Entry;
    const bool comparison = stage == Stage::Comparison;
    board()->board().setBackground(idle || spinning ? background1_ : background2_);
    // The wheel, its pointer, Spin! and the instruction card are seen only while idle or spinning.
    for (QWidget* w : {static_cast<QWidget*>(Dst_), static_cast<QWidget*>(pointer_),
                       static_cast<QWidget*>(spinbut_), static_cast<QWidget*>(instructImg_)})
        w->setVisible(idle || spinning);
    letterpanel_->setVisible(!idle);
    letterpanel_->setGeometry(idle || spinning ? kLettersSpinning : kLettersEntry);
    for (QWidget* w : {static_cast<QWidget*>(headingpanel_), static_cast<QWidget*>(punteinfopanel_)})
        w->setVisible(entry);
    for (QWidget* w : {static_cast<QWidget*>(numwordspanel_), static_cast<QWidget*>(wordsheadingpanel_),
                       static_cast<QWidget*>(totalpanel_), static_cast<QWidget*>(wordsEdit_)})
        w->setVisible(entry || comparison);
    okbut_->setVisible(entry || comparison);
    timepanel_->setVisible(entry || comparison);
    comparepanel_->setVisible(comparison);
    // Focus goes to the table while typing, to the comparison while comparing, to the wheel while
    // drawing or spinning, and otherwise to the board.
    setPlayFocus(entry        ? static_cast<QWidget*>(wordsEdit_)
                 : comparison ? static_cast<QWidget*>(comparepanel_)
                 : spinning   ? static_cast<QWidget*>(Dst_)
                              : static_cast<QWidget*>(board()));
    // Redrawn last because the panel's size has just been set for this stage, and the circles are
    // scaled to that size.
    DrawLetterCircles();
}

// instructImg_ takes both the picture and its caption, so screen readers hear what the card says.
void TForm1::showInstruction(const QPixmap& picture, const QString& caption) {
    instructImg_->setPixmap(picture);
    instructImg_->setAccessibleName(caption);
}

// An unknown level tag changes nothing.
void TForm1::option1Click(int levelTag) {
    const Level* level = findLevel(levelTag);
    if (!level) return;
    if (pendingStep_->isPending()) {
        pendingStep_->fire();      // the last round's result first
        if (namePending()) return; // its name is typed before a new round
    }
    // A new round owns the wheel, the letters and the time from here: the old round's spin, drawing
    // and time stop, so its time-out can never end this round.
    animatetimer_->stop();
    // The old round's timers and draw stop before anything new is set up, so none of their
    // handlers can act on the new round.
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

    // No letter is revealed yet, so the circles show none until the first spin.
    revealed_.clear();
    level_ = level;
    drawn_ = {};
    comparison_ = {};
    playerTotal_ = 0;
    totalscorelabel_->clear();
    // A round that timed out left the time red; the new round starts in lime.
    timelabel_->setStyleSheet(QStringLiteral("color: lime;"));
    setStage(Stage::Drawing);
    spinbut_->setEnabled(false);
    showInstruction(klikspin_->pixmap(), klikspin_->accessibleName());

    // The wheel is chosen with random_(1, 2); if its lists cannot give letters for the level,
    // lettersUnavailable loads the other one, and since wheelsTried_ counts only successful loads,
    // at most two wheels are tried per level choice.
    wheelsTried_ = 0;
    // A failed load has already closed the form through missingResources.
    if (!loadWheel(random_(1, 2))) return;
    startDraw();
}

// Stops the spin and the countdown, tells the player, and closes the form.
void TForm1::missingResources() {
    animatetimer_->stop();
    timeouttimer_->stop();
    message_(QMessageBox::Critical, tr("Some resource files are missing. Please re-install this program."));
    close();
}

// Loads the chosen wheel's dictionary, source list and picture; nothing of the current wheel
// changes until all three have been read, so a failure leaves wheel_, the lists and the picture as
// they were.
bool TForm1::loadWheel(int number) {
    const Wheel& w = letterring::wheel(number);
    // English is the only language with its own lists; every other language uses the Afrikaans
    // lists.
    const ListLanguage language =
        params().language == mm::Language::English ? ListLanguage::English : ListLanguage::Afrikaans;
    // findFileNoCase looks the names up in the program folder without regard to letter case; an
    // empty result means the file was not found.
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
    // Counted only after a successful load, so lettersUnavailable never switches to a wheel that
    // failed to load.
    ++wheelsTried_;
    wheel_ = &w;
    dictionary_ = std::make_shared<const Dictionary>(dictionaryWords);
    source_ = std::make_shared<const SourceList>(sourceWords);
    // Converted to RGB32 to match the frame images that drawWheel creates.
    srcImage_ = wheelImage.convertToFormat(QImage::Format_RGB32);
    Src_->setPixmap(QPixmap::fromImage(srcImage_));
    // Shows the new wheel unturned while the letters are drawn.
    drawWheel(0);
    return true;
}

void TForm1::startDraw() {
    // A wheel without dictionary words could never score a word: its lists cannot serve a level.
    if (dictionary_->size() == 0) {
        // Goes straight to the other wheel, or ends the attempt, without starting a draw.
        lettersUnavailable();
        return;
    }
    // The draw shares the source list and the random generator; its result is copied to drawn_
    // only when it is done.
    draw_ = std::make_unique<LetterDraw>(source_, *wheel_, *level_, random_);
    // The first slice runs at once; a draw that finishes within it never starts the timer.
    drawtimerTimer();
}

// Runs the letter draw for one slice and acts on its state; with no draw running, the timer simply
// stops.
void TForm1::drawtimerTimer() {
    if (!draw_) {
        drawtimer_->stop();
        return;
    }
    switch (draw_->runFor(std::chrono::microseconds(kDrawSliceUs))) {
    case LetterDraw::State::Running:
        // The first Running slice starts the timer, and later ticks find it already active.
        if (!drawtimer_->isActive()) drawtimer_->start();
        return;
    case LetterDraw::State::Done:
        drawtimer_->stop();
        drawFinished();
        return;
    case LetterDraw::State::Failed:
        drawtimer_->stop();
        // The draw is dropped before lettersUnavailable, which may start a new draw on the other
        // wheel.
        draw_.reset();
        lettersUnavailable();
        return;
    }
}

void TForm1::lettersUnavailable() {
    // The other wheel may serve the level.
    if (wheelsTried_ < 2) {
        // The other wheel is 2 when this is wheel 1, and 1 otherwise; a failed load has already
        // closed the form.
        if (!loadWheel(wheel_->number == 1 ? 2 : 1)) return;
        startDraw();
        return;
    }
    // With both wheels tried, the level is given up: the form goes back to idle with the intro
    // wheel and card, and the player is told to choose again.
    level_ = nullptr;
    setStage(Stage::Idle);
    Dst_->setPixmap(QPixmap::fromImage(introWheel_));
    showInstruction(introPicture_, tr("Click New game and choose a level"));
    message_(QMessageBox::Information, tr("The word lists cannot give letters for this level. Please choose "
                                          "another level, or re-install this program."));
}

// The letters are known from here on, but revealed_ is still empty, so the circles stay blank
// until each spin reveals one letter.
void TForm1::drawFinished() {
    drawn_ = draw_->result();
    draw_.reset();
    setStage(Stage::Spinning);
    spinbut_->setEnabled(true);
    showInstruction(klikspin_->pixmap(), klikspin_->accessibleName());
    Dst_->setFocus();
}

// Draws the revealed letters for the current level's tag, or for tag 0 when no level is set,
// scales them to the panel, and gives the panel the letters as its accessible name.
void TForm1::DrawLetterCircles() {
    const QImage circles = drawLetterCircles(level_ ? level_->tag : 0, revealed_);
    letterpanel_->setPixmap(QPixmap::fromImage(
        circles.scaled(letterpanel_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    letterpanel_->setAccessibleName(tr("Letters: %1").arg(revealed_));
}

// Draws srcImage_ turned about its centre by -angle degrees; since QPainter's positive rotation is
// clockwise on screen, an angle of 90 turns the wheel a quarter turn counter-clockwise.
void TForm1::drawWheel(double angle) {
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

// Ignores the spin when the stage is not Spinning, Spin! is disabled, the wheel is already
// turning, or every letter is already revealed; the keyboard path in eventFilter reaches the same
// guard.
void TForm1::spinbutClick() {
    if (stage_ != Stage::Spinning || !spinbut_->isEnabled() || animatetimer_->isActive() ||
        revealed_.size() >= drawn_.letters.size())
        return;
    Dst_->setFocus();
    spinbut_->setEnabled(false);
    board()->board().setBackground(background1_);
    showInstruction(wielinaksie_->pixmap(), wielinaksie_->accessibleName());
    totalscorelabel_->hide();
    wordsEdit_->hide();
    // The spin aims at the wheel's position for the next letter to reveal: with three letters
    // revealed, it aims at drawn_.letters[3].
    spin_.start(wheel_->position(drawn_.letters.at(revealed_.size())));
    animatetimer_->start();
}

// Each tick draws the wheel at the spin's current angle, then advances it; tick() returning true
// means the spin has ended at its target.
void TForm1::animatetimerTimer() {
    if (!spin_.running()) {
        animatetimer_->stop();
        return;
    }
    drawWheel(spin_.angle());
    if (!spin_.tick()) return;
    animatetimer_->stop();
    // Reveals the same letter the spin was aimed at in spinbutClick, because revealed_.size() has
    // not changed in between.
    revealed_.append(drawn_.letters.at(revealed_.size()));
    DrawLetterCircles();
    // Another letter to come re-enables Spin!; the last letter ends the spinning and starts word
    // entry.
    if (revealed_.size() < drawn_.letters.size()) {
        spinbut_->setEnabled(true);
        showInstruction(klikspin_->pixmap(), klikspin_->accessibleName());
        return;
    }
    spinbut_->setEnabled(false);
    setStage(Stage::Entry);
    totalscorelabel_->show();
    StartEntry();
    wordsEdit_->setFocus();
}

void TForm1::StartEntry() {
    // A new Round for the finished letters; the table, the totals and the time are all reset below
    // to match it.
    round_ = std::make_unique<Round>(drawn_, *level_, dictionary_);

    // Lists only the letters worth more than 0, for example "A=1", "E=1", "R=2"; the first five go
    // on the first line and the rest on the second.
    QStringList values;
    for (int i = 0; i < 26; ++i)
        if (drawn_.values[size_t(i)] > 0)
            values << QStringLiteral("%1=%2").arg(QChar('A' + i)).arg(drawn_.values[size_t(i)]);
    LetPunte1_->setText(values.mid(0, 5).join(QStringLiteral(", ")));
    LetPunte2_->setText(values.mid(5).join(QStringLiteral(", ")));
    const auto& b = level_->bonus;
    // Formats two bonus lengths on one line, such as "5-Letters = 2, 6-Letters = 4", where
    // bonus[0] belongs to five letters and each next entry to one letter more.
    const auto pair = [this](int n1, int b1, int n2, int b2) {
        return tr("%1-Letters = %2").arg(n1).arg(b1) + QStringLiteral(", ") +
               tr("%1-Letters = %2").arg(n2).arg(b2);
    };
    Bonus1_->setText(pair(5, b[0], 6, b[1]));
    Bonus2_->setText(pair(7, b[2], 8, b[3]));
    Bonus3_->setText(pair(9, b[4], 10, b[5]));
    // The second bonus line is shown only for level tags of 8 and up, the third only for 10 and
    // up.
    Bonus2_->setVisible(level_->tag >= 8);
    Bonus3_->setVisible(level_->tag >= 10);

    // clearContents drops every item, so the refreshRow loop makes fresh items for each of the
    // Round's rows; ScoreRow relies on every row having both items.
    wordsEdit_->clearContents();
    wordsEdit_->setRowCount(round_->rowCount());
    for (int r = 0; r < round_->rowCount(); ++r)
        refreshRow(r);
    // wordstotal_ shows how many words the computer found with these letters.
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

    // The countdown starts now, and the label shows the full time before timeouttimer_'s first
    // tick.
    countdown_.start(level_->seconds, now());
    timelabel_->setStyleSheet(QStringLiteral("color: lime;"));
    timelabel_->setText(Countdown::text(level_->seconds));
    timepanel_->show();
    timeouttimer_->start();
    okbut_->show();
    okbut_->setEnabled(true);
    comparepanel_->hide();
    // From here on keys are taken as letters, the caret shows, and the timeout may end the round.
    entryRunning_ = true;
    // The first row's word cell is current, so typing begins at the top of the grid.
    wordsEdit_->setCurrentCell(0, 0);
    wordsEdit_->scrollToTop();
}

// Copies the Round's text and score for one row into the table, creating any missing items; only
// the word column is selectable, so the current cell stays in column 0.
void TForm1::refreshRow(int row) {
    for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* item = wordsEdit_->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(c == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            wordsEdit_->setItem(row, c, item);
        }
        // Each cell's accessible text is the frame's "empty place" wording when the cell is empty,
        // and otherwise left unset so its own text is read.
        item->setText(c == 0 ? round_->text(row) : round_->score(row));
        // Screen readers hear an empty place as one, not as nothing.
        item->setData(Qt::AccessibleTextRole,
                      item->text().isEmpty() ? mm::FrameTexts::emptyPlace() : QString());
    }
}

// Returns true when the key is used here and must not reach the table. When no round is running,
// printable keys, Backspace and Return are still swallowed, so the table's own key handling never
// acts on them.
bool TForm1::wordsEditKeyPress(QKeyEvent* event) {
    const int key = event->key();
    // A key counts as text when it carries at least one printable character.
    const bool text = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (!round_ || !entryRunning_)
        return text || key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter;
    hideHint();
    // With no current row, -1 becomes row 0.
    const int row = std::max(0, wordsEdit_->currentRow());
    switch (key) {
    case Qt::Key_Backspace:
        if (round_->backspace(row)) refreshRow(row);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return on the last row adds a row to the Round and the table together, so the grid grows
        // one row at a time past kStartRows.
        if (row + 1 >= round_->rowCount()) {
            round_->addRow();
            wordsEdit_->setRowCount(round_->rowCount());
            refreshRow(row + 1);
        }
        wordsEdit_->setCurrentCell(row + 1, 0);
        return true;
    // Left and Right are swallowed so the current cell can never reach the score column; Up and
    // Down fall through to the table, which moves between rows.
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
    // Other non-text keys go on to the table; a character typed with Ctrl, Alt or Meta is
    // swallowed without typing anything.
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
        // The hint names the letter in upper case; the translatable list of letters decides
        // between the 'es and 's endings.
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

// Each key release scores the current row, so a row's score follows every letter typed;
// eventFilter skips auto-repeat releases, so a held key scores once, at its final release.
void TForm1::wordsEditKeyUp() {
    if (round_ && entryRunning_) ScoreRow(std::max(0, wordsEdit_->currentRow()));
}

// Keeps the current cell in the word column when a score cell is chosen.
void TForm1::wordsEditSelectCell(int row, int column) {
    if (row >= 0 && column == 1) wordsEdit_->setCurrentCell(row, 0);
}

// Scoring one row can change others: when rows 0 and 3 both hold GATE, row 3 scores "0" as a
// repeat, and changing row 0 to GATES scores row 3 again, so every row whose text or score differs
// from the Round is refreshed.
void TForm1::ScoreRow(int row) {
    if (!round_ || row < 0 || row >= round_->rowCount()) return;
    const Round::Scored scored = round_->scoreRow(row);
    for (int r = 0; r < round_->rowCount(); ++r)
        if (wordsEdit_->item(r, 1)->text() != round_->score(r) ||
            wordsEdit_->item(r, 0)->text() != round_->text(r))
            refreshRow(r);
    // The hint points at the row just scored, the one repeating an earlier word.
    if (scored == Round::Scored::AlreadyUsed) showHint(tr("You already used this word!"), row);
    playerTotal_ = round_->total();
    totalscorelabel_->setText(QString::number(playerTotal_));
    showWordsDone(round_->wordsDone());
}

// Shows "done of total" while the computer's count is at least the player's, and a wrapped
// sentence once the player has more.
void TForm1::showWordsDone(int done) {
    const int total = int(drawn_.computerWords.size());
    // "N of M" while the computer has as many words or more; past that the count says so in words.
    const bool more = done > total;
    // With 12 computer words, 12 done still reads "12 of 12", while 13 done switches to the
    // sentence and hides "of" and the total.
    wordsof_->setVisible(!more);
    wordstotal_->setVisible(!more);
    wordsdone_->setWordWrap(more);
    if (more) {
        wordsdone_->setGeometry(6, 0, 188, 42);
        wordsdone_->setAlignment(Qt::AlignCenter);
        // The sentence takes nearly the panel's whole width and wraps, so setFittingText also
        // checks its height.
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

// Puts the balloon's tail tip, 30 pixels from the balloon's left, under the middle of the row's
// word cell, just below the cell.
void TForm1::showHint(const QString& text, int row) {
    const QRect cell = wordsEdit_->visualRect(wordsEdit_->model()->index(row, 0));
    const QPoint centre = wordsEdit_->viewport()->mapTo(this, cell.center());
    QPixmap below = balloon(text, true);
    QPoint at(centre.x() - 30, centre.y() + cell.height() / 2 - 4);
    // A balloon that would come within 4 pixels of the form's bottom is redrawn with its tail down
    // and placed above the cell instead.
    if (at.y() + below.height() > height() - 4) {
        below = balloon(text, false);
        at = QPoint(centre.x() - 30, centre.y() - cell.height() / 2 + 4 - below.height());
    }
    // Pulled left so it ends at least 4 pixels inside the form's right edge.
    at.setX(std::min(at.x(), width() - below.width() - 4));
    hintbox_->setPixmap(below);
    hintbox_->setAccessibleName(text);
    hintbox_->adjustSize();
    hintbox_->move(at);
    hintbox_->show();
    hintbox_->raise();
    // Restarting the timer gives each new hint its full 5 seconds.
    hidemsgboxtimer_->start();
}

void TForm1::hideHint() {
    hidemsgboxtimer_->stop();
    hintbox_->hide();
}

void TForm1::hidemsgboxtimerTimer() {
    hideHint();
}

// Once entry has ended, the timer stops itself at its next tick.
void TForm1::timeouttimerTimer() {
    if (!entryRunning_) {
        timeouttimer_->stop();
        return;
    }
    // The countdown is checked twice a second; while time remains, only the label changes.
    const int remaining = countdown_.remaining(now());
    if (remaining > 0) {
        timelabel_->setText(Countdown::text(remaining));
        return;
    }
    // At 0 the time shows zero and turns red, the panel starts flashing, Finished is disabled, and
    // the round is compared just as if Finished had been chosen.
    timelabel_->setText(Countdown::text(0));
    timeouttimer_->stop();
    timelabel_->setStyleSheet(QStringLiteral("color: red;"));
    flashes_ = 0;
    flashtimetimer_->start();
    okbut_->setEnabled(false);
    ShowComparison();
}

void TForm1::flashtimetimerTimer() {
    timepanel_->setVisible(!timepanel_->isVisible());
    // Fourteen toggles, an even number, end where they started, and show() ensures the panel is
    // left visible whatever its state.
    if (++flashes_ < 14) return;
    flashtimetimer_->stop();
    timepanel_->show();
}

// Does nothing once entry has ended, so a click after the time has run out has no effect.
void TForm1::okbutClick() {
    if (!entryRunning_) return;
    okbut_->setEnabled(false);
    timeouttimer_->stop();
    ShowComparison();
}

void TForm1::ShowComparison() {
    // Both the timeout and Finished lead here; entryRunning_ is cleared first, so the second
    // caller returns at once and the round is compared only once.
    if (!round_ || !entryRunning_) return;
    entryRunning_ = false;
    hideHint();
    // The player's total is taken from the comparison, in which shared words count twice.
    comparison_ = round_->compare();
    playerTotal_ = comparison_.playerTotal;
    const QString result = comparison_.outcome == Outcome::Won    ? tr("You have won!")
                           : comparison_.outcome == Outcome::Draw ? tr("It is a draw!")
                                                                  : tr("Sorry! You have lost!");
    // The result where the child looks, above the comparison and clear of the top-ten table; it stays
    // under the totals of the comparison too.
    wordsheadingpanel_->clear();
    // The result and "see comparison below" replace the entry heading, and SCORE and its divider
    // go away.
    setFittingText(hline1_, result);
    setFittingText(hline2_, tr("SEE COMPARISON BELOW:"));
    wordsheadingpanel_->setAccessibleName(hline1_->text() + QLatin1Char(' ') + hline2_->text());
    puntelabel_->clear();
    vertline_->hide();
    // The Comparison stage shows the scroll area and gives it the focus; the picture is then drawn
    // into it below.
    setStage(Stage::Comparison);

    // The picture's captions are the two list headings, the total caption and the result.
    comparisonImage_ =
        drawComparison(comparison_, {tr("Your words"), tr("Computer's words"), tr("TOTAL: "), result});
    compareimg_->setPixmap(QPixmap::fromImage(comparisonImage_));
    compareimg_->adjustSize();
    compareimg_->setAccessibleName(result);
    // Each comparison opens scrolled to its top.
    comparepanel_->verticalScrollBar()->setValue(0);
    comparepanel_->show();
    comparepanel_->raise();
    totalscorelabel_->setText(QString::number(playerTotal_));
    totalscorelabel_->show();
    comparepanel_->setFocus();
    // The ranking waits until the comparison has been shown for a while.
    endRound();
}

// The table after the comparison. New game stays ready while the score waits to be ranked; a level
// chosen meanwhile ranks it at once (option1Click), so the result always has its chance in the table.
void TForm1::endRound() {
    // Top ten stays disabled until the ranking has run.
    topTenButton()->setEnabled(false);
    // After comparisonWaitMs_, or at once when a level is chosen sooner, the score is offered to
    // the top-ten table.
    pendingStep_->start(comparisonWaitMs_, [this] { rankRound(); });
}

void TForm1::rankRound() {
    // A score that gets a place shows the congratulations panel above the table; after a second
    // wait the panel goes, and name entry takes the focus when a name is still to be typed.
    if (rankScore(playerTotal_) > 0) {
        gelukPanel()->show();
        showTopTen(true);
        gelukPanel()->raise();
        pendingStep_->start(comparisonWaitMs_, [this] {
            gelukPanel()->hide();
            if (namePending()) nameEdit()->setFocus();
        });
    } else if (!topTenPanel()->isVisible()) {
        // Without a place, the main buttons are re-enabled here, but only when the table is not
        // showing.
        setMainButtonsEnabled(true);
    }
}

// Cancels the pending ranking so that it cannot run after the form closes, and stops every timer
// and the letter draw.
void TForm1::FormClose() {
    pendingStep_->cancel();
    animatetimer_->stop();
    timeouttimer_->stop();
    flashtimetimer_->stop();
    hidemsgboxtimer_->stop();
    drawtimer_->stop();
    draw_.reset();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == wordsEdit_ && event->type() == QEvent::KeyPress) {
        // Keys for the table go through wordsEditKeyPress first; a key it does not use goes on to
        // GameFrame.
        if (wordsEditKeyPress(static_cast<QKeyEvent*>(event))) return true;
    } else if (watched == wordsEdit_ && event->type() == QEvent::KeyRelease) {
        // Auto-repeat releases are skipped, so a held key scores its row once.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) wordsEditKeyUp();
    } else if (watched == Dst_ && event->type() == QEvent::KeyPress) {
        // On the wheel, Space, Return and Enter spin it when Spin! is enabled, and are used up
        // even when it is not.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (spinbut_->isEnabled()) spinbutClick();
            return true;
        }
    }
    return GameFrame::eventFilter(watched, event);
}
