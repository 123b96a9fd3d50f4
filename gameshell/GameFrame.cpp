/*
 * Provides the window that every game shares: a board view, a drag strip for borderless windows,
 * close, minimise and logo buttons, a new-game button with a panel of three levels, a "well done"
 * panel and a top-ten table with name entry. The constructor only builds the controls, and most
 * event filters are deferred until the first show. The first activation (FormActivate) checks the
 * display, fits the window and calls gameStartUp before the main buttons work. At a game's end
 * EndOfGame ranks the score and stages the panels, and okbutClick passes the typed name to
 * scoreWriter_, which may wait on a locked file and signal later. Dialogs opened through
 * openHolding freeze every child timer until they close.
 */
#include "GameFrame.h"

#include "AboutBox.h"
#include "HoverLooks.h"
#include "SuiteInfo.h"
#include "common/BoardView.h"
#include "common/FileLookup.h"
#include "common/Folders.h"
#include "common/FontSize.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "common/SuiteFont.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QValidator>

namespace mm {
namespace {

// Where a how-to-play page lists the keys every game shares.
const QString kSharedKeysMark = QStringLiteral("<!-- shared keys -->");

// An unreadable page also counts as having no mark, so howToPlayUrl then links the file itself.
bool pageHasNoMark(const QString& page) {
    QFile file(page);
    return !file.open(QIODevice::ReadOnly) || !file.readAll().contains(kSharedKeysMark.toUtf8());
}

// Turns every typed or pasted letter into a capital; any length is accepted.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Upper-cases the text in place and accepts it whatever its length, so the line edit never
    // rejects a keystroke.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

const PictureFolder shellPicture(QStringLiteral("gameshell"));

// While the level panel is open: a press on any other control of its window closes it.
class LevelPanelCloser : public QObject {
public:
    // The closer is parented to the panel and is deleted with it; it is installed on the whole
    // application only while the panel is open.
    LevelPanelCloser(QWidget* panel, QWidget* button) : QObject(panel), panel_(panel), button_(button) {}
    // Sees every event in the application, but acts only on mouse presses on widgets in the
    // panel's window. Presses on the begin button, on the panel or on its children are left alone,
    // and the filter returns false, so the pressed control still gets its click.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* w = event->type() == QEvent::MouseButtonPress ? qobject_cast<QWidget*>(watched) : nullptr;
        if (w && w->window() == panel_->window() && w != button_ && w != panel_ && !panel_->isAncestorOf(w))
            panel_->hide();
        return false;
    }

private:
    QWidget* panel_;
    QWidget* button_;
};

// The hint serves as both tooltip and accessible name; the begin and top-ten buttons pass an empty
// hint.
PictureButton* makeButton(QWidget* parent, const QString& name, const QString& hint) {
    auto* b = new PictureButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

} // namespace

GameFrame::GameFrame(const GameParams& params, QWidget* parent)
    : QWidget(parent), params_(params), topTen_(params_, scoreLocations()) {
    const FrameSettings& f = params_.frame;
    const QSize size(f.width, f.height);
    const QStringList levels = levelNames();
    setObjectName(QString::fromLatin1(f.formClass));
    setWindowTitle(QString::fromUtf8(params_.displayName));
    if (f.borderless) setWindowFlag(Qt::FramelessWindowHint);

    board_ = new BoardView(this, size);
    board_->setObjectName(QStringLiteral("board"));
    board_->move(0, 0);
    // A resizable frame can grow from its design size up to maxWidth×maxHeight (never less than
    // the design size), with the board stretched to match; otherwise the window keeps the design
    // size.
    if (f.resizable()) {
        setMinimumSize(size);
        setMaximumSize(std::max(f.maxWidth, f.width), std::max(f.maxHeight, f.height));
        resize(size);
        board_->setStretched(true);
        board_->resize(size);
    } else {
        setFixedSize(size);
    }
    // The play area gets the focus back whenever no panel needs the keys (see handsFocus).
    playFocus_ = board_;

    dragPicture_ = new QLabel(this);
    dragPicture_->setObjectName(QStringLiteral("titlebar"));
    dragPicture_->setAccessibleName(QString::fromUtf8(params_.displayName));
    // The strip's mouse events drive the window drag in eventFilter.
    watchEvents(dragPicture_);

    // A key press must never end or hide the game: the close and minimise pictures take no focus.
    closebut_ = makeButton(this, QString::fromLatin1(f.closeButton), FrameTexts::close());
    closebut_->setFocusPolicy(Qt::NoFocus);
    setButtonLooks(closebut_, shellPicture("closebut"));
    connect(closebut_, &QAbstractButton::clicked, this, &GameFrame::closebutClick);
    minbut_ = makeButton(this, QString::fromLatin1(f.minButton), tr("Minimise"));
    minbut_->setFocusPolicy(Qt::NoFocus);
    setButtonLooks(minbut_, shellPicture("minbut"));
    connect(minbut_, &QAbstractButton::clicked, this, &GameFrame::minbutClick);
    eplogo_ = makeButton(this, QString::fromLatin1(f.logo),
                         makerSite().isEmpty() ? tr("About %1").arg(QString::fromUtf8(params_.displayName))
                                               : tr("Multiply Meadow web site"));
    setButtonLooks(eplogo_, shellPicture("eplogo"));
    connect(eplogo_, &QAbstractButton::clicked, this, &GameFrame::eplogoClick);

    beginbut_ = makeButton(this, QString::fromLatin1(f.beginButton), QString());
    // Both stay disabled until FormActivate has passed the display check and started the game.
    beginbut_->setEnabled(false);
    connect(beginbut_, &QAbstractButton::clicked, this, &GameFrame::beginbutClick);
    puntebut_ = makeButton(this, QString::fromLatin1(f.topTenButton), QString());
    puntebut_->setEnabled(false);
    connect(puntebut_, &QAbstractButton::clicked, this, &GameFrame::puntebutClick);
    watchEvents(beginbut_);

    difpanel_ = new QLabel(this);
    difpanel_->setObjectName(QString::fromLatin1(f.levelPanel));
    difpanel_->hide();
    watchEvents(difpanel_);
    levelPanelCloser_ = new LevelPanelCloser(difpanel_, beginbut_);
    // Reads levels[0..2] and f.options[0..2], so three level names are required. Each option keeps
    // its level code in the "Tag" property, which optionClick reads back.
    for (int i = 0; i < 3; ++i) {
        auto* o = makeButton(difpanel_, QString::fromLatin1(f.options[size_t(i)]), levels[i]);
        o->setProperty("Tag", params_.levelCodes[size_t(i)]);
        watchEvents(o);
        connect(o, &QAbstractButton::clicked, this, [this, i] { optionClick(i); });
        options_[size_t(i)] = o;
    }
    marker_ = new QLabel(difpanel_);
    marker_->setObjectName(QString::fromLatin1(f.marker));
    // The marker lies over the options; passing mouse events through it keeps hover and clicks
    // reaching the option underneath.
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->hide();

    gelukpanel_ = new QLabel(this);
    gelukpanel_->setObjectName(QStringLiteral("gelukpanel"));
    gelukpanel_->setPixmap(shellPicture("gelukpanel"));
    gelukpanel_->adjustSize();
    gelukcaption_ = new QLabel(FrameTexts::wellDone(), gelukpanel_);
    gelukcaption_->setObjectName(QStringLiteral("gelukcaption"));
    gelukcaption_->setFont(suitePointFont(18));
    gelukcaption_->setStyleSheet(QStringLiteral("color: white;"));
    gelukcaption_->setAlignment(Qt::AlignCenter);
    gelukcaption_->setGeometry(30, 232, 220, 42);
    gelukpanel_->setAccessibleName(gelukcaption_->text());
    gelukpanel_->move(20, 150);
    gelukpanel_->hide();

    toptenpanel_ = new QLabel(this);
    toptenpanel_->setObjectName(QStringLiteral("toptenpanel"));
    toptenpanel_->setPixmap(shellPicture("toptenpanel"));
    toptenpanel_->adjustSize();
    // Centred horizontally, then moved 150 pixels to the right.
    toptenpanel_->move((size.width() - toptenpanel_->width()) / 2 + 150, 90);
    toptenpanel_->hide();
    watchEvents(toptenpanel_);
    toptentitle_ = new QLabel(FrameTexts::topTen(), toptenpanel_);
    toptentitle_->setObjectName(QStringLiteral("toptentitle"));
    toptentitle_->setFont(suitePointFont(19));
    toptentitle_->setStyleSheet(QStringLiteral("color: #1c8fd6;"));
    toptentitle_->setAlignment(Qt::AlignCenter);
    toptentitle_->setGeometry(80, 10, toptenpanel_->width() - 160, 40);

    nameGrid_ = new QTableWidget(TopTen::kRanks, 4, toptenpanel_);
    nameGrid_->setObjectName(QStringLiteral("nameGrid"));
    nameGrid_->setAccessibleName(toptentitle_->text());
    nameGrid_->verticalHeader()->hide();
    nameGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    nameGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    nameGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nameGrid_->setShowGrid(true);
    nameGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nameGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nameGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    nameGrid_->verticalHeader()->setDefaultSectionSize(27);
    nameGrid_->horizontalHeader()->setFixedHeight(29);
    const int widths[4] = {57, 205, 80, 81};
    for (int c = 0; c < 4; ++c)
        nameGrid_->setColumnWidth(c, widths[c]);
    QFont gridFont(QStringLiteral("DejaVu Sans"));
    gridFont.setPointSize(fontSizeFor(96 * 11));
    nameGrid_->setFont(gridFont);
    nameGrid_->setStyleSheet(
        QStringLiteral("QTableWidget { background: #ffffff; gridline-color: #9fd0f0; border: 2px solid "
                       "#1c8fd6; color: #203040; }"
                       "QHeaderView::section { background: #1c8fd6; color: white; font-weight: bold; border: "
                       "0; padding: 2px; }"
                       "QTableWidget::item:selected { background: #ffe680; color: #203040; }"));
    // Width is the sum of the column widths (423) plus 4 for the 2-pixel border on each side;
    // height is the 29-pixel header plus 27 per rank plus the same 4.
    nameGrid_->setGeometry(17, 58, 57 + 205 + 80 + 81 + 4, 29 + 27 * TopTen::kRanks + 4);
    nameGrid_->setHorizontalHeaderLabels(gridHeadings(params_));

    namePanel_ = new QLabel(toptenpanel_);
    namePanel_->setObjectName(QStringLiteral("namePanel"));
    namePanel_->setStyleSheet(QStringLiteral(
        "#namePanel { background: #fff3b0; border: 3px solid #f07800; border-radius: 14px; }"));
    // The name panel covers the top 104 pixels of the grid, so the rows below stay in view while a
    // name is typed.
    namePanel_->setGeometry(nameGrid_->x(), nameGrid_->y(), nameGrid_->width(), 104);
    namePanel_->hide();
    nameCaption_ = new QLabel(tr("Type in your name"), namePanel_);
    nameCaption_->setObjectName(QStringLiteral("nameCaption"));
    QFont captionFont(QStringLiteral("DejaVu Sans"));
    captionFont.setPointSize(fontSizeFor(96 * 15));
    captionFont.setBold(true);
    nameCaption_->setFont(captionFont);
    nameCaption_->setStyleSheet(QStringLiteral("color: #c85a00;"));
    nameCaption_->setAlignment(Qt::AlignCenter);
    nameCaption_->setGeometry(10, 8, namePanel_->width() - 20, 34);
    nameEdit_ = new QLineEdit(namePanel_);
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setAccessibleName(nameCaption_->text());
    nameEdit_->setValidator(new CapitalsValidator(nameEdit_));
    nameEdit_->setMaxLength(32767);
    nameEdit_->setFont(captionFont);
    nameEdit_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 2px solid #1c8fd6; border-radius: 8px; padding: 2px 8px; }"));
    nameEdit_->setGeometry(30, 50, namePanel_->width() - 60, 40);
    nameCaption_->setBuddy(nameEdit_);

    okbut_ = makeButton(toptenpanel_, QString::fromLatin1(f.okButton), FrameTexts::ok());
    okbut_->setText(okbut_->toolTip());
    setButtonLooks(okbut_, shellPicture("okbut"));
    // Centred at the foot of the table panel, 14 pixels above its lower edge.
    okbut_->move((toptenpanel_->width() - okbut_->width()) / 2,
                 toptenpanel_->height() - okbut_->height() - 14);
    connect(okbut_, &QAbstractButton::clicked, this, &GameFrame::okbutClick);
    // Return in the name box acts as a press of OK, which stores the name.
    connect(nameEdit_, &QLineEdit::returnPressed, okbut_, &QAbstractButton::click);
    // While a score waits on a locked file the table's title says so; when waiting ends the grid
    // is reloaded.
    connect(&scoreWriter_, &RetryingAppender::waitingChanged, this, &GameFrame::scoreWaiting);

    geluktimer_ = new QTimer(this);
    geluktimer_->setObjectName(QStringLiteral("geluktimer"));
    geluktimer_->setSingleShot(true);
    connect(geluktimer_, &QTimer::timeout, this, &GameFrame::geluktimerTimer);
    highscoretimer_ = new QTimer(this);
    highscoretimer_->setObjectName(QStringLiteral("highscoretimer"));
    highscoretimer_->setSingleShot(true);
    connect(highscoretimer_, &QTimer::timeout, this, &GameFrame::highscoretimerTimer);
    difpaneltimer_ = new QTimer(this);
    difpaneltimer_->setObjectName(QStringLiteral("difpaneltimer"));
    difpaneltimer_->setSingleShot(true);
    // The level panel hides one second after the pointer leaves it and the begin button.
    difpaneltimer_->setInterval(1000);
    connect(difpaneltimer_, &QTimer::timeout, this, &GameFrame::difpaneltimerTimer);

    // Each shortcut is owned by the frame and calls a member handler; a handler ignores the key
    // when the game offers nothing for it.
    const auto addKey = [this](const QKeySequence& keys, void (GameFrame::*handler)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    addKey(QKeySequence(Qt::Key_F1), &GameFrame::howToPlayKey);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_N), &GameFrame::newGameKey);
    addKey(QKeySequence(Qt::Key_F11), &GameFrame::fullScreenKey);
    addKey(QKeySequence(Qt::Key_F12), &GameFrame::pauseKey);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Q), &GameFrame::quitKey);

    displayInfo_ = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen the defaults (96 dpi, 800×600) are used, and these pass
        // displayProblem.
        return screen ? DisplayInfo{screen->logicalDotsPerInch(), screen->size()} : DisplayInfo{};
    };
    warn_ = [this](const QString& text) {
        // Owned by the window, so that it shows above a window that stays on top.
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(params_.displayName), text, QMessageBox::Ok,
                        this);
        // exec blocks until OK is pressed.
        box.exec();
    };
    openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // How-to-play pages are looked up in the program's folder.
    pageFolder_ = programFolder();
}

GameFrame::~GameFrame() = default;

void GameFrame::watchEvents(QObject* control) {
    // Before the first show the control is queued; showEvent installs the filter on every queued
    // control that still exists.
    if (watching_)
        control->installEventFilter(this);
    else
        toWatch_.append(control);
}

DisplayInfo GameFrame::currentDisplay() const {
    return displayInfo_();
}

void GameFrame::showWarning(const QString& text) {
    warn_(text);
}

void GameFrame::askQuestion(const QString& text, std::function<void()> onYes) {
    // Only one question is open at a time: a second request while one is showing is dropped along
    // with its onYes.
    if (questionbox_) return;
    auto* box = new QMessageBox(QMessageBox::Question, QString::fromUtf8(params_.displayName), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->button(QMessageBox::Yes)->setText(tr("Yes"));
    box->button(QMessageBox::No)->setText(tr("No"));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    questionbox_ = box;
    // The box is opened without blocking and deletes itself on close. No is both the default and
    // the Escape answer, so only a click on Yes runs onYes, after the focus has gone back where
    // the hands are.
    connect(box, &QMessageBox::finished, this, [this, box, onYes = std::move(onYes)] {
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        questionbox_ = nullptr;
        handsFocus()->setFocus();
        if (yes) onYes();
    });
    box->open();
}

void GameFrame::FormActivate() {
    // Runs once, from whichever comes first: the window's activation or the zero-delay call queued
    // by showEvent.
    if (activated_) return;
    activated_ = true;
    const DisplayInfo display = currentDisplay();
    const QString problem = displayProblem(display);
    if (!problem.isEmpty()) {
        setMinimumSize(0, 0);
        // The window shrinks to nothing at the screen's centre before the warning, which is owned
        // by the window, opens; it closes once the warning is dismissed.
        setGeometry(display.size.width() / 2, display.size.height() / 2, 0, 0);
        warn_(problem);
        close();
        return;
    }
    // The order matters: the window is sized first, the game starts, and only then do the buttons
    // work and the focus go to the begin button.
    if (frame().resizable()) fitToScreen(display.size);
    gameStartUp();
    beginbut_->setEnabled(true);
    puntebut_->setEnabled(true);
    beginbut_->setFocus();
}

void GameFrame::centreOnScreen() {
    // availableGeometry leaves out the desktop's panels, so the window is centred in the usable
    // area.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Maximised where the screen leaves no more room than the largest window; else the largest window the
// screen holds, centred.
void GameFrame::fitToScreen(QSize screen) {
    // room is the screen minus the window decorations, from the gap between frameGeometry and
    // size. For example, with a 1920×1080 screen, a 30-pixel title bar and a 1024×768 maximum, the
    // window becomes 1024×768 and is centred.
    const QSize room = screen - (frameGeometry().size() - size());
    if (room.width() <= maximumWidth() && room.height() <= maximumHeight()) {
        showMaximized();
        return;
    }
    resize(room.boundedTo(maximumSize()).expandedTo(minimumSize()));
    centreOnScreen();
}

void GameFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!frame().resizable()) return;
    // The board follows the window before FormResize runs, so the game lays itself out over the
    // board's new size.
    board_->resize(size());
    FormResize();
}

void GameFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watching_) {
        watching_ = true;
        // The filters queued by watchEvents go on at the first show, and controls deleted in the
        // meantime are skipped.
        for (const QPointer<QObject>& control : std::as_const(toWatch_))
            if (control) control->installEventFilter(this);
        toWatch_.clear();
    }
    if (activated_) return;
    // Until activation every show re-centres the window.
    centreOnScreen();
    // Some sessions never activate a window; the check then runs once the window is up.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void GameFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation of this window is one of the two triggers for the one-time start.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

bool GameFrame::event(QEvent* event) {
    // The desktop's close (its keys or its border) asks first; the game's own close does not.
    if (event->type() == QEvent::Close && event->spontaneous() && activated_) {
        event->ignore();
        quitKey();
        return true;
    }
    return QWidget::event(event);
}

void GameFrame::closeEvent(QCloseEvent* event) {
    // FormClose runs before the frame's timers are stopped and the close is accepted.
    FormClose();
    geluktimer_->stop();
    highscoretimer_->stop();
    difpaneltimer_->stop();
    event->accept();
}

bool GameFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const auto* mouse = watched == dragPicture_ ? dynamic_cast<const QMouseEvent*>(event) : nullptr;
    // Dragging moves the window by how far the pointer has moved from the grab point inside the
    // strip. A grab at (40,10) followed by a move to (55,12) shifts the window by (15,2), which
    // puts the pointer back at the grab point.
    if (mouse && frame().borderless) {
        switch (type) {
        case QEvent::MouseButtonPress:
            dragging_ = true;
            grab_ = mouse->position().toPoint();
            return true;
        case QEvent::MouseMove:
            if (dragging_) move(pos() + mouse->position().toPoint() - grab_);
            return true;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            return true;
        default:
            break;
        }
    }
    if ((watched == beginbut_ || watched == difpanel_) && (type == QEvent::Enter || type == QEvent::Leave))
        levelPanelPointer(type);
    if ((watched == difpanel_ || watched == toptenpanel_) && type == QEvent::Hide)
        panelHidden(static_cast<const QWidget*>(watched));
    for (int i = 0; i < 3; ++i) {
        if (watched != options_[size_t(i)]) continue;
        const int key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Up and Down cycle through the three options with wrap-around: Up from option 0 goes
            // to (0+2)%3 = 2, and Down from 2 goes to 0.
            options_[size_t((i + (key == Qt::Key_Up ? 2 : 1)) % 3)]->setFocus();
            return true;
        }
        // The marker follows hover, pointer movement and keyboard focus alike.
        if (type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::FocusIn) moveMarkerTo(i);
    }
    return QWidget::eventFilter(watched, event);
}

void GameFrame::keyPressEvent(QKeyEvent* event) {
    // P reaches the frame only when no control took it as a letter.
    if (event->key() == Qt::Key_P && !(event->modifiers() & ~Qt::KeypadModifier) && !gameKeys_.typesLetters) {
        pauseKey();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (difpanel_->isVisible()) {
            difpanel_->hide();
            return;
        }
        // A name being typed for the table is kept: only a table without name entry closes.
        if (toptenpanel_->isVisible() && !namePending_) {
            okbutClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QStringList GameFrame::keysHelp() const {
    QStringList keys;
    if (gameKeys_.howToPlay) keys << tr("F1: how to play");
    keys << tr("Ctrl+N: new game");
    if (frame().resizable()) keys << tr("F11: full screen");
    // The pause line names P only when keyPressEvent would accept it.
    if (gameKeys_.pause) keys << (gameKeys_.typesLetters ? tr("F12: pause") : tr("P or F12: pause"));
    keys << tr("Ctrl+Q: stop playing");
    return keys;
}

void GameFrame::howToPlayKey() {
    if (gameKeys_.howToPlay) gameKeys_.howToPlay();
}

void GameFrame::pauseKey() {
    if (!gameKeys_.pause) return;
    gameKeys_.pause();
    // Resumed: the keys that waited on the window while the play area was hidden go back to the play.
    QWidget* hands = handsFocus();
    // The focus returns to the play area only when it was waiting on the window itself (see
    // focusNextPrevChild) and the play area can take it again.
    if (focusWidget() == this && hands->isVisible() && hands->isEnabled()) hands->setFocus();
}

void GameFrame::newGameKey() {
    // Ignored while the begin button is disabled or hidden, for example before activation or while
    // the table is open.
    if (!beginbut_->isEnabled() || !beginbut_->isVisibleTo(this)) return;
    beginbutClick();
    // The focus goes to the first level, so the arrow keys and Return choose at once.
    options_[0]->setFocus();
}

void GameFrame::fullScreenKey() {
    if (!frame().resizable()) return;
    if (isFullScreen()) {
        // Leaving full screen restores the state saved on entry, maximised or normal.
        setWindowState(stateBeforeFullScreen_);
        return;
    }
    stateBeforeFullScreen_ = windowState();
    showFullScreen();
}

void GameFrame::quitKey() {
    askQuestion(tr("Do you want to stop playing?"), [this] { closebutClick(); });
}

void GameFrame::freezeTimers(bool frozen) {
    // The game is told first; then every active timer among the frame's children, those of the
    // game included, is stopped.
    gameHeld(frozen);
    if (!frozen) {
        for (const auto& [timer, left] : std::as_const(frozenTimers_))
            if (timer) {
                // start(left) resets the interval to left, so the original interval is put back
                // afterwards. A timer that no longer exists is skipped.
                const int interval = timer->interval();
                timer->start(left);
                timer->setInterval(interval); // a repeating timer goes on at its own pace
            }
        frozenTimers_.clear();
        return;
    }
    const auto timers = findChildren<QTimer*>();
    for (QTimer* timer : timers)
        if (timer->isActive()) {
            // The remaining time is clamped at 0, so an overdue timer fires as soon as it is
            // restarted.
            frozenTimers_.append({timer, std::max(timer->remainingTime(), 0)});
            timer->stop();
        }
}

void GameFrame::beginbutClick() {
    beforeLevelPanel();
    difpanel_->show();
    difpanel_->raise();
    difpaneltimer_->stop();
    // The application-wide closer is removed again by panelHidden when the panel hides.
    qApp->installEventFilter(levelPanelCloser_);
    // Opened by a key: the keys go on to the levels.
    if (beginbut_->hasFocus() && !beginbut_->underMouse()) options_[0]->setFocus();
}

void GameFrame::levelPanelPointer(QEvent::Type type) {
    // Moving from the button onto the panel sends Leave then Enter, so the hide is started and at
    // once cancelled.
    if (type == QEvent::Enter)
        difpaneltimer_->stop();
    else if (difpanel_->isVisible())
        difpaneltimer_->start();
}

void GameFrame::difpaneltimerTimer() {
    difpaneltimer_->stop();
    // The timer's end hides the panel only if the pointer is on neither the button nor the panel.
    if (!beginbut_->underMouse() && !difpanel_->underMouse()) difpanel_->hide();
}

void GameFrame::panelHidden(const QWidget* panel) {
    // Minimising or closing the window also sends Hide, but the panel is then not hidden in its
    // own right; only a real hide removes the closer.
    if (!panel->isHidden()) return; // the window was minimised or closed; the panel stays open
    if (panel == difpanel_) {
        difpaneltimer_->stop();
        qApp->removeEventFilter(levelPanelCloser_);
    }
    // Qt would hand the focus of a hidden panel to the next control in the chain, and the button that
    // opened it would keep its focus ring during play; the focus goes where the hands are instead.
    handsFocus()->setFocus();
}

QWidget* GameFrame::handsFocus() const {
    // The table takes the keys while it shows: the name box when a name is awaited, OK otherwise.
    if (toptenpanel_->isVisible()) return namePending_ ? static_cast<QWidget*>(nameEdit_) : okbut_;
    return playFocus_;
}

bool GameFrame::focusNextPrevChild(bool next) {
    // A control that disables or hides itself while it has the focus would hand it to the next control
    // in the chain (the logo, whose About box the next Return opens): it goes where the hands are
    // instead, or waits on the window while the play area is hidden too (a pause).
    const QWidget* focused = focusWidget();
    if (focused && (!focused->isEnabled() || !focused->isVisible())) {
        QWidget* hands = handsFocus();
        if (hands->isEnabled() && hands->isVisible())
            hands->setFocus();
        else
            setFocus();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void GameFrame::moveMarkerTo(int i) {
    const QRect o = options_[size_t(i)]->geometry();
    QPoint p = marker_->pos();
    switch (frame().markerAlign) {
    case MarkerAlign::CentreLevel:
        // In each mode the marker is lined up with option i, keeping the coordinate that mode does
        // not set. For CentreLevel, an option at top 100 that is 40 high, with a 20-high marker,
        // gives y = 110 and the marker's own x.
        p.setY(o.top() + (o.height() - marker_->height()) / 2);
        break;
    case MarkerAlign::LeftAndCentre:
        p = QPoint(o.left(), o.top() + (o.height() - marker_->height()) / 2);
        break;
    case MarkerAlign::SidewaysToLeft:
        p.setX(o.left());
        break;
    case MarkerAlign::TopAtCentreLess7:
        p.setY(o.center().y() - 7);
        break;
    }
    marker_->move(p);
    marker_->show();
}

void GameFrame::optionClick(int i) {
    difpanel_->hide();
    // The chosen level code is kept for the score record that okbutClick submits later.
    levelCode_ = options_[size_t(i)]->property("Tag").toInt();
    StartGame(levelCode_);
}

void GameFrame::setMainButtonsEnabled(bool enabled) {
    beginbut_->setEnabled(enabled);
    puntebut_->setEnabled(enabled);
}

void GameFrame::puntebutClick() {
    // Viewing the table never asks for a name; the file is reloaded first so the table shows any
    // new scores.
    difpanel_->hide();
    setMainButtonsEnabled(false);
    topTen_.load();
    FillTopTenGrid();
    namePending_ = false;
    namePanel_->hide();
    gelukpanel_->hide();
    toptenpanel_->show();
    toptenpanel_->raise();
    okbut_->setFocus();
}

void GameFrame::scoreWaiting(bool waiting) {
    toptentitle_->setText(waiting ? FrameTexts::savingWait() : FrameTexts::topTen());
    if (waiting) return;
    topTen_.load();
    FillTopTenGrid();
}

void GameFrame::okbutClick() {
    if (namePending_) {
        const QString name = nameEdit_->text();
        // An empty name is refused unless the frame accepts empty names; the table then stays open
        // and waits.
        if (name.isEmpty() && !frame().emptyNameAccepted) return;
        // A score whose file someone else keeps locked waits in the writer; the grid shows it later.
        scoreWriter_.submit(
            topTen_.scoreRecords(name, currentScore(), levelCode_, QDateTime::currentDateTime()));
        // The grid is refilled from the file at once; a score still waiting in the writer appears
        // when scoreWaiting reports the end of the wait.
        namePending_ = false;
        namePanel_->hide();
        topTen_.load();
        FillTopTenGrid();
        nameStored();
        okbut_->setFocus();
        return;
    }
    // Closing the table also hides the well-done panel and re-enables the main buttons.
    toptenpanel_->hide();
    gelukpanel_->hide();
    setMainButtonsEnabled(true);
}

void GameFrame::eplogoClick() {
    const QUrl site = makerSite();
    if (!site.isEmpty()) {
        openUrl_(site);
        return;
    }
    // While aboutbox_ still points at a box a second click does nothing.
    if (aboutbox_) return;
    aboutbox_ = new AboutBox(params_, this);
    openHolding(aboutbox_);
}

void GameFrame::showHowToPlay(const QString& text, const QStringList& ownKeys) {
    if (howtobox_) return;
    // The game's own keys come first, followed by the keys every game shares.
    howtobox_ = new HowToPlayBox(QString::fromUtf8(params_.displayName), text, ownKeys + keysHelp(), this);
    openHolding(howtobox_);
}

void GameFrame::openHolding(QDialog* box) {
    // The box is deleted when it closes; until then every timer stays frozen and play is held.
    // open() blocks only the game window and returns at once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    freezeTimers(true);
    connect(box, &QDialog::finished, this, [this] {
        freezeTimers(false);
        handsFocus()->setFocus();
    });
    box->open();
}

QString GameFrame::howToPlayPage(const QString& fileName) const {
    return findFileNoCase(pageFolder_, fileName);
}

QString GameFrame::howToPlayHtml(const QString& page) const {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList keys;
    for (const QString& k : keysHelp())
        keys << k.toHtmlEscaped();
    // The mark becomes a single paragraph of escaped key lines separated by middle dots, for
    // example "F1: how to play · Ctrl+N: new game".
    return QString::fromUtf8(file.readAll())
        .replace(kSharedKeysMark, QStringLiteral("<p>%1</p>").arg(keys.join(QStringLiteral(" &middot; "))));
}

bool GameFrame::openHowToPlayPage(const QString& fileName) {
    const QString page = howToPlayPage(fileName);
    if (page.isEmpty()) return false;
    // Returns false both when no page exists and when the desktop opened it; true only when the
    // page is shown in the game's box instead.
    if (openUrl_(howToPlayUrl(page))) return false;
    // No browser took it: the page's own words show in the game's box, the keys left to the box.
    QFile file(page);
    QString html = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    // The inner part of <main> is used if present, otherwise that of <body>; for
    // "<body><h1>Rules</h1></body>" the box gets "<h1>Rules</h1>".
    for (const QLatin1StringView tag : {QLatin1StringView("main"), QLatin1StringView("body")}) {
        const QString open = u'<' + tag + u'>';
        const qsizetype from = html.indexOf(open), to = html.indexOf(QStringLiteral("</%1>").arg(tag));
        if (from < 0 || to < from) continue;
        html = html.mid(from + open.size(), to - from - open.size());
        break;
    }
    // The mark is dropped because showHowToPlay lists the keys itself.
    html.remove(kSharedKeysMark);
    if (html.trimmed().isEmpty())
        html = tr("The page on how to play this game could not be found.").toHtmlEscaped();
    showHowToPlay(html, {});
    return true;
}

QUrl GameFrame::howToPlayUrl(const QString& page) {
    QString html = howToPlayHtml(page);
    const qsizetype head = html.indexOf(QStringLiteral("<head>"));
    // A page without <head> or without the mark is opened as it stands.
    if (head < 0 || pageHasNoMark(page)) return QUrl::fromLocalFile(page);
    // The filled copy finds its style sheet and pictures in the page's own folder.
    if (!pageCopies_) pageCopies_ = std::make_unique<QTemporaryDir>();
    QFile copy(pageCopies_->filePath(QFileInfo(page).fileName()));
    if (!pageCopies_->isValid() || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QUrl::fromLocalFile(page);
    const QString folder = QUrl::fromLocalFile(QFileInfo(page).absolutePath() + u'/').toString();
    // The base element goes right after "<head>" (6 characters) and points at the page's own
    // folder, so relative links in the copy still resolve.
    html.insert(head + 6, QStringLiteral("\n<base href=\"%1\">").arg(folder.toHtmlEscaped()));
    // Any failure to write falls back to the original page.
    if (copy.write(html.toUtf8()) < 0) return QUrl::fromLocalFile(page);
    copy.close();
    return QUrl::fromLocalFile(copy.fileName());
}

void GameFrame::closebutClick() {
    close();
}

void GameFrame::minbutClick() {
    showMinimized();
}

int GameFrame::rankScore(int score) {
    // Reloads first, so the rank reflects the file as it is now; EndOfGame treats a rank above 0
    // as a place in the table.
    topTen_.load();
    return topTen_.rankOfScore(score);
}

void GameFrame::showTopTen(bool withName) {
    setMainButtonsEnabled(false);
    FillTopTenGrid();
    namePending_ = withName;
    namePanel_->setVisible(withName);
    toptenpanel_->show();
    toptenpanel_->raise();
    // The well-done panel, if showing, stays above the table.
    if (gelukpanel_->isVisible()) gelukpanel_->raise();
    if (withName) {
        nameEdit_->clear();
        nameEdit_->setFocus();
    } else {
        okbut_->setFocus();
    }
}

void GameFrame::FillTopTenGrid() {
    nameGrid_->clearContents();
    nameGrid_->setHorizontalHeaderLabels(topTen_.headings());
    const auto rows = topTen_.rows();
    for (int r = 0; r < TopTen::kRanks; ++r)
        for (int c = 0; c < 4; ++c) {
            // Every cell gets a new item; rows beyond the stored ones are left blank, and for
            // screen readers they carry the rank in the first column and "empty" in the others.
            auto* item = new QTableWidgetItem;
            if (size_t(r) < rows.size()) {
                item->setText(rows[size_t(r)][c]);
            } else {
                // An empty place shows nothing; a screen reader hears its rank and that it is empty.
                item->setData(Qt::AccessibleTextRole,
                              c == 0 ? QString::number(r + 1) : FrameTexts::emptyPlace());
            }
            // Only the name column is left-aligned.
            item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            nameGrid_->setItem(r, c, item);
        }
}

void GameFrame::geluktimerTimer() {
    gelukpanel_->hide();
    // Once the well-done panel is gone the keys return to the name box.
    if (namePending_) nameEdit_->setFocus();
}

void GameFrame::highscoretimerTimer() {
    highscoretimer_->stop();
    gelukpanel_->hide();
    // The delayed table always asks for a name, since it is started only for a ranked score.
    showTopTen(true);
}

int GameFrame::EndOfGame(int score) {
    const int rank = rankScore(score);
    // TableAlways shows the well-done panel and the table even for an unranked score, with name
    // entry only when ranked, and hides the well-done panel after stagingMs.
    if (frame().staging == Staging::TableAlways) {
        gelukpanel_->show();
        showTopTen(rank > 0);
        gelukpanel_->raise();
        geluktimer_->start(frame().stagingMs);
        return rank;
    }
    // An unranked score, or a game that stages its own end, shows nothing here; the rank still
    // goes back to the caller.
    if (rank <= 0 || frame().staging == Staging::GameOwn) return rank;
    gelukpanel_->show();
    gelukpanel_->raise();
    // GelukTimer shows the table and name entry at once under the well-done panel; any other
    // staging shows the well-done panel alone and opens the table after stagingMs.
    if (frame().staging == Staging::GelukTimer) {
        showTopTen(true);
        geluktimer_->start(frame().stagingMs);
    } else {
        highscoretimer_->start(frame().stagingMs);
    }
    return rank;
}

} // namespace mm
