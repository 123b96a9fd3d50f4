/*
 * A dialog that shows the games menu, runs its animation and starts the outside games. Each
 * moveballstimer tick passes the pointed or focused ball to MenuAnimation and copies the result
 * onto the board's layers, caching scaled ball pictures by look and size. Choosing a ball opens
 * the leave panel, closes the dialog, or starts a game through GameProcess with GamesMenuServer
 * listening. GameRun turns the process and socket events into hiding the trainer (stepAside) or
 * rebuilding and showing the menu (BringMenuBack). The animation timer runs only while the window
 * the menu is seen in is visible and not minimised.
 */
#include "Tgameform.h"

#include "GameLaunch.h"
#include "common/BoardSpot.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/reports/ResultLog.h"
#include "trainer/store/Settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

using launcher::GameRun;
using launcher::MenuAnimation;

namespace {

constexpr int kHitAlpha = 5;    // a ball's pixel counts under the pointer above this alpha
constexpr int kCloseSoon = 200; // ms to closing after Yes or a missing picture
constexpr int kCloseAfterBack = 1000;
constexpr int kShowDelay = 100;
constexpr int kDimAlpha = 155; // the menu behind the leave panel shows at 100 of 255

// Pictures here and captions in LoadHoverPictures are brought to the same premultiplied format.
QImage picture(const char* name) {
    return QImage(QStringLiteral(":/launcher/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The menu darkened behind the leave panel; it also keeps the mouse off the board.
class DimPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, kDimAlpha)); }
};

mm::PictureButton* roundButton(QWidget* parent, const char* objectName, const char* look) {
    auto* button = new mm::PictureButton(parent);
    button->setObjectName(QLatin1String(objectName));
    const QString base = QStringLiteral(":/launcher/%1").arg(QLatin1String(look));
    button->setPictures(QPixmap(base + ".png"), QPixmap(base + "_hover.png"), QPixmap(base + "_down.png"));
    button->resize(button->sizeHint());
    return button;
}

// What a ball shows: its own picture, its caption picture or the bubble it pops into.
enum Look { OwnLook, CaptionLook, PoppedLook };

// Identifies a ball's look at a size.
quint64 lookKey(int ball, int look, QSize size) {
    // Ball sits from bit 40, look in bits 32-39, width in 16-31 and height in 0-15, so ball 3's
    // caption at 194x200 and its own picture at that size get different keys. Keys stay distinct
    // only while width and height fit in 16 bits.
    return quint64(ball) << 40 | quint64(look) << 32 | quint64(size.width()) << 16 | quint64(size.height());
}

} // namespace

Tgameform::Tgameform(TrainerHost& host, QWidget* parent)
    : QDialog(parent), host_(host), animation_(mm::systemRandom()) {
    setObjectName(QStringLiteral("gameform"));
    setWindowTitle(QStringLiteral("Multiply Meadow"));
    // The window matches MenuAnimation::Board (800x600), whose edges the balls bounce off.
    setFixedSize(MenuAnimation::Board);
    // Shown scaled, the board draws in the screen's own pixels: only what moved is painted again.
    setProperty(host::ScreenFrame::PartialRepaints, true);

    board_ = new mm::BoardView(this);
    board_->setObjectName(QStringLiteral("board"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(board_);
    connect(board_, &mm::BoardView::boardMouseMove, this, &Tgameform::boardMouseMove);
    // A pointer at -1,-1 means none over the board; every pointer test checks x >= 0.
    connect(board_, &mm::BoardView::boardLeave, this, [this] { pointer_ = QPoint(-1, -1); });
    connect(board_, &mm::BoardView::boardMousePress, this, [this](QPoint p, Qt::MouseButton button) {
        if (button == Qt::LeftButton) boardMouseDown(p);
    });

    const std::pair<QTimer*, const char*> timers[] = {{&moveballstimer, "moveballstimer"},
                                                      {&closetimer, "closetimer"},
                                                      {&showformtimer, "showformtimer"},
                                                      {&hideformtimer, "hideformtimer"}};
    for (auto [timer, name] : timers) {
        timer->setParent(this);
        timer->setObjectName(QLatin1String(name));
    }
    moveballstimer.setInterval(MenuAnimation::TickMs);
    closetimer.setSingleShot(true);
    showformtimer.setSingleShot(true);
    showformtimer.setInterval(kShowDelay);
    hideformtimer.setSingleShot(true);
    hideformtimer.setInterval(GameRun::HideDelayMs);
    connect(&moveballstimer, &QTimer::timeout, this, &Tgameform::moveballstimerTimer);
    connect(&closetimer, &QTimer::timeout, this, &Tgameform::closetimerTimer);
    connect(&showformtimer, &QTimer::timeout, this, &Tgameform::showformtimerTimer);
    connect(&hideformtimer, &QTimer::timeout, this, &Tgameform::hideformtimerTimer);

    executer = new launcher::GameProcess(this);
    executer->setObjectName(QStringLiteral("executer"));
    connect(executer, &launcher::GameProcess::started, this, &Tgameform::executerAfterStart);
    connect(executer, &launcher::GameProcess::finished, this, &Tgameform::executerFinished);
    connect(executer, &launcher::GameProcess::failedToStart, this, &Tgameform::executerError);
    connect(&server_, &launcher::GamesMenuServer::focussed, this, &Tgameform::gameFocussed);
    connect(&server_, &launcher::GamesMenuServer::closing, this, &Tgameform::gameClosing);

    LMDGlobalHotKey1 = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    LMDGlobalHotKey1->setObjectName(QStringLiteral("LMDGlobalHotKey1"));
    LMDGlobalHotKey2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    LMDGlobalHotKey2->setObjectName(QStringLiteral("LMDGlobalHotKey2"));
    // ApplicationShortcut lets Ctrl+H and Ctrl+S fire while any window of the program is active,
    // also while this dialog is hidden.
    for (QShortcut* key : {LMDGlobalHotKey1, LMDGlobalHotKey2})
        key->setContext(Qt::ApplicationShortcut);
    connect(LMDGlobalHotKey1, &QShortcut::activated, this, &Tgameform::LMDGlobalHotKey1KeyDown);
    connect(LMDGlobalHotKey2, &QShortcut::activated, this, &Tgameform::LMDGlobalHotKey2KeyDown);

    buildSpots();
    buildLeavePanel();
    spinner_ = picture("loading");
    // The main window is watched so that its being shown while the trainer stepped aside brings
    // this menu back (see eventFilter).
    if (QWidget* main = host_.mainWindow()) main->installEventFilter(this);
    retranslate();
}

Tgameform::~Tgameform() {
    stopAllTimers();
    server_.close();
}

void Tgameform::buildSpots() {
    for (int n = 1; n <= launcher::BallCount; ++n) {
        const launcher::MenuPicture& ball = launcher::ballPicture(n);
        auto* spot = new mm::BoardSpot(board_, QStringLiteral("ball%1").arg(n),
                                       QRect(ball.left, ball.top, ball.width, ball.height));
        connect(spot, &QAbstractButton::clicked, this, [this, n] { spotClick(n); });
        spots_[size_t(n - 1)] = spot;
    }
    // Keyboard focus starts on ball 1, which then pulses and shows its caption as if hovered.
    spots_[0]->setFocus(Qt::OtherFocusReason);
}

void Tgameform::buildLeavePanel() {
    leavepanel = new DimPanel(this);
    leavepanel->setObjectName(QStringLiteral("leavepanel"));
    // The dim panel covers the whole dialog.
    leavepanel->setGeometry(rect());
    auto* exitpanel = new QLabel(leavepanel);
    exitpanel->setObjectName(QStringLiteral("exitpanel"));
    exitpanel->setPixmap(QPixmap(QStringLiteral(":/launcher/exitpanel.png")));
    exitpanel->setGeometry(180, 190, 440, 220);
    exittext = new QLabel(exitpanel);
    exittext->setObjectName(QStringLiteral("exittext"));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(24);
    font.setBold(true);
    exittext->setFont(font);
    exittext->setStyleSheet(QStringLiteral("color: #1b5299"));
    exittext->setGeometry(30, 24, 380, 96);
    exittext->setAlignment(Qt::AlignCenter);
    exittext->setWordWrap(true);
    yesbut = roundButton(exitpanel, "yesbut", "yesbut");
    yesbut->move(110, 126);
    nobut = roundButton(exitpanel, "nobut", "nobut");
    nobut->move(258, 126);
    connect(yesbut, &QAbstractButton::clicked, this, &Tgameform::yesbutClick);
    connect(nobut, &QAbstractButton::clicked, this, &Tgameform::nobutClick);
    leavepanel->hide();
}

void Tgameform::retranslate() {
    // The leave question is the main menu's own.
    exittext->setText(QCoreApplication::translate("Tmenuform", "Are you sure you want to exit?"));
    exittext->setAccessibleName(exittext->text());
    yesbut->setText(QCoreApplication::translate("Tmenuform", "Yes"));
    nobut->setText(QCoreApplication::translate("Tmenuform", "No"));
    board_->setAccessibleName(tr("Games"));
    // The balls' captions: the outside games' names (ball n starts the game of kind n), back and exit.
    for (int n = 1; n < launcher::BackBall; ++n)
        spots_[size_t(n - 1)]->setText(reports::kindName(n));
    spot(launcher::BackBall)->setText(tr("Back"));
    spot(launcher::LeaveBall)->setText(tr("Exit"));
}

void Tgameform::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // Minimising or restoring the dialog itself starts or stops the animation timer.
    if (event->type() == QEvent::WindowStateChange) runWhenSeen();
    QDialog::changeEvent(event);
}

void Tgameform::present(const QString& message) {
    // present_, when set, is called instead of a message box.
    if (present_)
        present_(message);
    else
        QMessageBox::critical(shownWindow(), windowTitle(), message);
}

// ---- preparing and building

void Tgameform::PrepareGamesMenu() {
    leaveProgram_ = 0;
    // Only 'A' is kept; any other letter falls back to 'E'. That letter picks the caption files
    // and is sent to the game.
    language_ = host_.languageLetter() == QChar('A') ? QChar('A') : QChar('E');
    retranslate();
    board_->board().setBackground(picture("bground"));
    for (int n = 1; n <= launcher::BallCount; ++n)
        balls_[size_t(n - 1)] = picture(launcher::ballPicture(n).picture);
    // When a caption is missing, LoadHoverPictures has already shown the message and started the
    // close timer, so nothing is built.
    if (LoadHoverPictures()) BuildAnimation();
}

bool Tgameform::LoadHoverPictures() {
    const QString folder = host_.programFolder() + QStringLiteral("imglib/");
    for (int n = 1; n <= launcher::BallCount; ++n) {
        // Ball 3 with language E looks for imglib/o3_E.png under the program folder.
        const QString file = folder + QStringLiteral("o%1_%2.png").arg(n).arg(language_);
        QImage caption(file);
        if (caption.isNull()) {
            present(tr("Some image files are missing! Please re-install this program!"));
            closetimer.start(kCloseSoon);
            return false;
        }
        captions_[size_t(n - 1)] = caption.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Cached looks are dropped because the captions may now be in another language.
    looks_.clear();
    return true;
}

void Tgameform::BuildAnimation() {
    animation_.build();
    mm::LayeredBoard& b = board_->board();
    b.removeAllLayers();
    shownLooks_.fill(0);
    // -1 matches no angle, so the first spinner angle shown is always drawn.
    spinnerAngle_ = -1;
    for (const launcher::MenuPicture& p : launcher::menuPictures()) {
        const bool ball = p.tag >= 1 && p.tag <= launcher::BallCount;
        // Ball layers take the ball images loaded in PrepareGamesMenu; clouds and bubbles are
        // loaded afresh.
        b.addLayer(p.tag, ball ? balls_[size_t(p.tag - 1)] : picture(p.picture), QPoint(p.left, p.top));
        // Each ball layer now holds its full-size own picture, so showAnimation swaps it only when
        // the look or size changes.
        if (ball) shownLooks_[size_t(p.tag - 1)] = lookKey(p.tag, OwnLook, QSize(p.width, p.height));
    }
    setAnimating(true);
}

void Tgameform::BringMenuBack() {
    // stopAllTimers also clears animating_, so nothing moves until BuildAnimation turns it on.
    stopAllTimers();
    leavepanel->hide();
    board_->setEnabled(true);
    pointer_ = QPoint(-1, -1); // until the pointer moves over the menu again
    // On a missing caption the close timer already runs and ends the dialog.
    if (!LoadHoverPictures()) return;
    BuildAnimation();
    // The windows are shown kShowDelay (100 ms) later by showformtimerTimer, which also clears
    // steppedAside_.
    showformtimer.start();
}

// ---- the animation

void Tgameform::setAnimating(bool on) {
    animating_ = on;
    runWhenSeen();
}

void Tgameform::runWhenSeen() {
    const QWidget* shown = shownWindow();
    const bool seen = shown->isVisible() && !shown->isMinimized();
    if (animating_ && seen) {
        // A running timer is not restarted, so repeated calls keep the tick spacing.
        if (!moveballstimer.isActive()) moveballstimer.start();
    } else {
        moveballstimer.stop();
    }
}

void Tgameform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window the menu is seen in: its own, or the frame that shows it.
    if (QWidget* shown = shownWindow(); shown != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = shown;
        // The dialog's own window needs no filter, since its changeEvent and showEvent already
        // call runWhenSeen.
        if (shown != this) shown->installEventFilter(this);
    }
    runWhenSeen();
}

void Tgameform::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    moveballstimer.stop();
}

void Tgameform::moveballstimerTimer() {
    // The pointer is hit-tested only while nothing is chosen and it is over the board. Otherwise
    // -1 lets the keyboard-focused ball act as the hovered one.
    const int pointed = animation_.chosen() == -1 && pointer_.x() >= 0 ? ballAt(pointer_) : -1;
    // The focused ball shows its caption and pulses like the one under the mouse.
    animation_.tick(pointed != -1 ? pointed : focusedBall());
    showAnimation();
    // The focused ball's spot gets the ball's drawn rectangle, pulse included.
    if (const int ball = focusedBall(); ball != -1) spot(ball)->setBoardArea(animation_.drawRect(ball));
}

int Tgameform::focusedBall() const {
    for (int n = 1; n <= launcher::BallCount; ++n)
        if (spots_[size_t(n - 1)]->hasFocus()) return n;
    return -1;
}

int Tgameform::ballAt(QPoint p) const {
    const mm::LayeredBoard& b = board_->board();
    for (int n = launcher::BallCount; n >= 1; --n) // the topmost first
        if (b.alphaAt(n, p) > kHitAlpha) return n;
    return -1;
}

QImage Tgameform::ballLook(int ball, int look, QSize size) {
    const quint64 key = lookKey(ball, look, size);
    auto it = looks_.find(key);
    // With the pulse a ball needs only a few sizes, such as 200x200, 194x200 and 194x194, so the
    // cache stays small.
    if (it != looks_.end()) return *it;
    const QImage source = look == PoppedLook    ? picture(launcher::poppedPicture().picture)
                          : look == CaptionLook ? captions_[size_t(ball - 1)]
                                                : balls_[size_t(ball - 1)];
    // Scaling is skipped when the picture already has the size asked for.
    QImage scaled =
        source.size() == size ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return *looks_.insert(key, scaled);
}

QImage Tgameform::spinnerLook(int angle) const {
    // The turn is about the picture's centre into an image of the same size, so the layer stays at
    // SpinnerPos and corners turned outside it are cut off.
    QImage out(spinner_.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(spinner_.width() / 2.0, spinner_.height() / 2.0);
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    painter.drawImage(0, 0, spinner_);
    return out;
}

void Tgameform::showAnimation() {
    mm::LayeredBoard& b = board_->board();
    if (!b.hasLayer(launcher::Cloud1Layer)) return; // the layers are gone while the trainer is hidden
    for (int n = 1; n <= launcher::BallCount; ++n) {
        const QRect r = animation_.drawRect(n);
        // The popped bubble wins over the caption, and the caption over the ball's own picture.
        const int look = n == animation_.chosen() && animation_.popped() ? PoppedLook
                         : animation_.shownCaption() == n                ? CaptionLook
                                                                         : OwnLook;
        const quint64 key = lookKey(n, look, r.size());
        // The image is swapped only when the look or size changed, so most ticks only move layers.
        if (shownLooks_[size_t(n - 1)] != key) {
            b.setLayerImage(n, ballLook(n, look, r.size()));
            shownLooks_[size_t(n - 1)] = key;
        }
        b.moveLayer(n, r.topLeft());
    }
    for (const launcher::Sprite& bubble : animation_.bubbles())
        b.moveLayer(bubble.tag, bubble.pos);
    b.moveLayer(launcher::Cloud1Layer, animation_.cloudPos(0));
    b.moveLayer(launcher::Cloud2Layer, animation_.cloudPos(1));
    // The spinner layer is added only when a game is chosen; it is redrawn only when its angle
    // changes.
    if (animation_.spinning() && animation_.spinnerAngle() != spinnerAngle_) {
        spinnerAngle_ = animation_.spinnerAngle();
        b.setLayerImage(launcher::SpinnerLayer, spinnerLook(spinnerAngle_));
    }
    // The hand shows only while the animation has a hovered ball and the pointer itself is over a
    // ball, so a keyboard-focused ball alone gives no hand.
    const bool hand = animation_.handCursor() && pointer_.x() >= 0 && ballAt(pointer_) != -1;
    if (handCursor_ != hand) {
        handCursor_ = hand;
        board_->setCursor(handCursor_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

// ---- the mouse and the keyboard

void Tgameform::boardMouseMove(QPoint p) {
    pointer_ = p;
}

void Tgameform::boardMouseDown(QPoint p) {
    if (!takesChoice()) return;
    const int ball = ballAt(p);
    if (ball != -1) choose(ball);
}

void Tgameform::spotClick(int ball) {
    if (takesChoice()) choose(ball);
}

bool Tgameform::takesChoice() const {
    // A choice needs at least one tick done, no game running, no ball chosen and the leave panel
    // closed, so clicks during the fly-away do nothing.
    return animation_.started() && !gameRun_.running() && animation_.chosen() == -1 &&
           !leavepanel->isVisible();
}

void Tgameform::choose(int ball) {
    // The leave ball does not fly away: it freezes the menu and asks the question.
    if (ball == launcher::LeaveBall) {
        host_.PlaySound(Sound::Exit);
        host_.stopMusic();
        setAnimating(false);       // the menu rests behind the question
        board_->setEnabled(false); // and the keyboard stays on the question
        leavepanel->show();
        leavepanel->raise();
        nobut->setFocus();
        return;
    }
    animation_.choose(ball);
    if (ball == launcher::BackBall) {
        host_.PlaySound(Sound::Back);
        // The balls fly away for kCloseAfterBack (1 s), then closetimerTimer ends the dialog as
        // Rejected.
        closetimer.start(kCloseAfterBack);
        return;
    }
    // The spinner goes on layer 400, above the balls.
    board_->board().addLayer(launcher::SpinnerLayer, spinner_, launcher::SpinnerPos);
    spinnerAngle_ = 0;
    animation_.startSpinner();
    host_.PlaySound(Sound::Pop);
    host_.stopMusic();
    LaunchGame(launcher::gameProgramPath(ball));
}

void Tgameform::reject() {
    if (leavepanel->isVisible()) {
        nobutClick();
        return;
    }
    // Escape acts as the back ball only when a choice could be taken and the trainer is not
    // hidden; otherwise it is ignored rather than closing the dialog.
    if (!animation_.started() || gameRun_.running() || animation_.chosen() != -1 || steppedAside_) return;
    choose(launcher::BackBall);
}

void Tgameform::done(int result) {
    stopAllTimers();
    // Timers are stopped so no tick or close fires after the dialog has ended.
    QDialog::done(result);
}

void Tgameform::yesbutClick() {
    // The dialog still closes as Rejected through closetimerTimer after kCloseSoon (200 ms);
    // leaveProgram_ = 1 is what marks the leave.
    leaveProgram_ = 1;
    closetimer.start(kCloseSoon);
}

void Tgameform::nobutClick() {
    leavepanel->hide();
    board_->setEnabled(true);
    // Focus goes back to the leave ball's spot now that the board is enabled again.
    spot(launcher::LeaveBall)->setFocus(Qt::OtherFocusReason);
    host_.PlaySound(Sound::Cancel);
    host_.resumeMusic();
    setAnimating(true);
}

void Tgameform::LMDGlobalHotKey1KeyDown() {
    // Only while a game runs, so that the trainer never hides with nothing to bring it back.
    if (gameRun_.running() && !steppedAside_) stepAside();
}

void Tgameform::LMDGlobalHotKey2KeyDown() {
    // Ctrl+S rebuilds and shows the menu whether or not it was hidden; gameRun_ is left as it is.
    BringMenuBack();
}

// ---- timers

void Tgameform::closetimerTimer() {
    stopAllTimers();
    done(QDialog::Rejected);
}

void Tgameform::showformtimerTimer() {
    // steppedAside_ is cleared only here, once the windows are actually shown again.
    steppedAside_ = false;
    // The main window is shown first, so the menu is raised over it.
    if (QWidget* main = host_.mainWindow()) main->show();
    QWidget* shown = shownWindow();
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void Tgameform::hideformtimerTimer() {
    // A game that has not said "focussed" within HideDelayMs (15 s) of starting still gets the
    // trainer hidden; after its end, GameRun returns None.
    apply(gameRun_.hideDelayPassed());
}

void Tgameform::stopAllTimers() {
    // animating_ is cleared so a later runWhenSeen does not restart the ticks.
    animating_ = false;
    for (QTimer* timer : {&moveballstimer, &closetimer, &showformtimer, &hideformtimer})
        timer->stop();
}

// ---- the outside game

void Tgameform::LaunchGame(const QString& relativePath) {
    const store::TablesSettings& settings = host_.settings();
    const launcher::LaunchPlan plan =
        launcher::planLaunch(host_.programFolder(), relativePath, host_.userKey(), language_,
                             settings.musicIntros, settings.gameSounds);
    if (!launcher::programReady(plan)) {
        stopAllTimers(); // the menu stands still under the message
        present(
            tr("An application is missing - %1. Please re-install to fix the problem.").arg(relativePath));
        done(QDialog::Rejected);
        return;
    }
    // gameRun_ is set before the process starts, so a message or failure that comes early finds it
    // in Starting.
    gameRun_.launching();
    // The player is set before listening, so the first "focussed" reply carries this user and
    // language.
    server_.setPlayer(host_.userKey(), language_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString socketName = QLatin1String(launcher::GamesMenuServer::EnvironmentName);
    // listen() returns true at once if the server is still listening from before.
    if (server_.listen())
        environment.insert(socketName, server_.socketName());
    else
        environment.remove(socketName); // the game runs without messages; its end brings the menu back
    executer->start(plan.program, plan.arguments, plan.folder, environment);
}

void Tgameform::executerAfterStart() {
    // The hide delay runs only if the game has not spoken yet; a game that said "focussed" before
    // its start was reported has already hidden the trainer.
    if (gameRun_.started()) hideformtimer.start();
}

void Tgameform::gameFocussed() {
    // Each game event stops the hide delay, so a late timeout cannot hide the trainer after the
    // game's own step.
    hideformtimer.stop();
    apply(gameRun_.focussed());
}

void Tgameform::gameClosing() {
    hideformtimer.stop();
    apply(gameRun_.closing());
}

void Tgameform::executerFinished() {
    hideformtimer.stop();
    // Closing drops every game connection and stops listening, so the next LaunchGame listens
    // anew.
    server_.close();
    const GameRun::Step step = gameRun_.ended();
    apply(step);
    // Music resumes only when ended() returned BringBack, that is, when no earlier "closed" had
    // brought the menu back.
    if (step == GameRun::Step::BringBack) host_.resumeMusic();
}

void Tgameform::executerError() {
    hideformtimer.stop();
    server_.close();
    // A failed start brings the menu back like an end but does not resume the music.
    apply(gameRun_.ended());
}

void Tgameform::apply(GameRun::Step step) {
    if (step == GameRun::Step::Hide)
        stepAside();
    else if (step == GameRun::Step::BringBack)
        BringMenuBack();
}

void Tgameform::stepAside() {
    hideformtimer.stop();
    setAnimating(false);
    showformtimer.stop();
    steppedAside_ = true;
    // With the layers gone, showAnimation does nothing until BuildAnimation adds them again.
    board_->board().removeAllLayers();
    // QDialog::setVisible(false) would end the modal run that shows the menu: hide only the window.
    shownWindow()->QWidget::setVisible(false);
    if (QWidget* main = host_.mainWindow()) main->hide();
}

QWidget* Tgameform::shownWindow() {
    // Shown inside a frame's scene (full screen or centred), the frame is the window.
    if (QGraphicsProxyWidget* proxy = graphicsProxyWidget())
        if (QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            return scene->views().first()->window();
    // Without a scene showing it, the dialog's own top-level window is the one seen.
    return window();
}

bool Tgameform::eventFilter(QObject* watched, QEvent* event) {
    // The frame that shows the menu minimised, hidden or shown again: the animation follows.
    if (watched == watchedWindow_ && (event->type() == QEvent::WindowStateChange ||
                                      event->type() == QEvent::Hide || event->type() == QEvent::Show))
        runWhenSeen();
    // The main menu shown while the trainer stepped aside (a second start of the program brings it
    // forward): this menu comes back over it, so the two never part.
    if (watched == host_.mainWindow() && event->type() == QEvent::Show && steppedAside_ &&
        !showformtimer.isActive())
        BringMenuBack();
    return QDialog::eventFilter(watched, event);
}
