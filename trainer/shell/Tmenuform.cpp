/*
 * Runs the trainer's main menu window. An 800×600 layered board holds seven hotspots. Mouse moves
 * and focus changes go to the MenuHover state, whose Change tells showHover what to redraw and
 * which timers to start or stop. Clicks reach actOn, which plays a sound, stops the cloud drift
 * and opens a modal screen or an overlay panel. The drift restarts when the screen or panel
 * closes. LoginAdmin drives the login, settings and admin panels through this window's host calls.
 * Closing always goes through the exit question, which leaves through closetimer.
 */
#include "Tmenuform.h"

#include "AdminName.h"
#include "CapturePanel.h"
#include "HoverLink.h"
#include "LoginAdmin.h"
#include "LoginPanel.h"
#include "MenuBoard.h"
#include "PanelButtons.h"
#include "ProgParam.h"
#include "common/BoardSpot.h"
#include "common/BoardView.h"
#include "common/FontSize.h"
#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "common/ScaledHolder.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/launcher/Tgameform.h"
#include "trainer/practice/chart/ChartWindow.h"
#include "trainer/practice/print/Printouts.h"
#include "trainer/practice/worksheet/WorksheetWindow.h"
#include "trainer/reports/Treportform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

using shell::MenuHover;

namespace {

// LinkBlue is the flash-card links' normal colour, restored after printing; PrintingGrey marks
// them while a printout runs.
const QColor LinkBlue(0x1b, 0x52, 0x99);
const QColor PrintingGrey(128, 128, 128);

// Loads ":/shell/<name>.png"; a missing resource gives a null image.
QImage picture(const char* name) {
    return QImage(QStringLiteral(":/shell/%1.png").arg(QLatin1String(name)));
}

const mm::PictureFolder pixmap(QStringLiteral("shell"));

// The colour goes in through the palette's WindowText, which colourCardLinks changes again later.
void setTextLook(QLabel* label, int pixelSize, bool bold, QColor colour) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* panelText(QWidget* parent, const char* objectName, int pixelSize, bool bold, QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    setTextLook(label, pixelSize, bold, colour);
    return label;
}

// Falls back to 96 when there is no primary screen.
double screenPpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

// The order matters. Settings are loaded before the sounds, which load only if gameSounds is on.
// The board is built before its spots. LoginAdmin needs the panels, and boardReady_ is set last so
// mouse and focus events during construction are ignored.
Tmenuform::Tmenuform(const QString& programFolder, store::DataFolders folders, QWidget* parent)
    : QWidget(parent), programFolder_(programFolder), folders_(std::move(folders)), clouds_(222, 222) {
    setObjectName(QStringLiteral("menuform"));
    setWindowTitle(QStringLiteral("Multiply Meadow"));
    setFixedSize(800, 600);

    store::LoadSettings(folders_, settings_);
    // The sounds are loaded here only when game sounds are on at start-up.
    if (settings_.gameSounds) sounds_.load(programFolder_ + QStringLiteral("soundfx/"));

    board_ = new mm::BoardView(this);
    board_->setObjectName(QStringLiteral("board"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(board_);
    connect(board_, &mm::BoardView::boardMouseMove, this, &Tmenuform::boardMouseMove);
    connect(board_, &mm::BoardView::boardLeave, this, &Tmenuform::boardMouseLeave);
    connect(board_, &mm::BoardView::boardMousePress, this, [this](QPoint p, Qt::MouseButton button) {
        if (button == Qt::LeftButton) boardMouseDown(p);
    });

    // Each member timer becomes a named child of the window.
    const std::pair<QTimer*, const char*> timers[] = {
        {&animatetimer, "animatetimer"},           {&movecloudstimer, "movecloudstimer"},
        {&fadeincloudtimer, "fadeincloudtimer"},   {&fadeoutcloudtimer, "fadeoutcloudtimer"},
        {&delayfadeouttimer, "delayfadeouttimer"}, {&closetimer, "closetimer"}};
    for (auto [timer, name] : timers) {
        timer->setParent(this);
        timer->setObjectName(QLatin1String(name));
    }
    // The first step comes after 50 ms; animatetimerTimer then switches the interval to 200 ms.
    animatetimer.setInterval(MenuHover::FirstAnimateDelay);
    movecloudstimer.setInterval(shell::CloudDrift::Interval);
    fadeincloudtimer.setInterval(MenuHover::FadeInterval);
    fadeoutcloudtimer.setInterval(MenuHover::FadeInterval);
    // Single-shot: the caption stays fully opaque for 1500 ms, then delayfadeouttimerTimer starts
    // the fade-out.
    delayfadeouttimer.setInterval(MenuHover::HoldTime);
    delayfadeouttimer.setSingleShot(true);
    // Single-shot, started with 1000 ms after a too-small screen and with 500 ms after Yes.
    closetimer.setSingleShot(true);
    connect(&animatetimer, &QTimer::timeout, this, &Tmenuform::animatetimerTimer);
    connect(&movecloudstimer, &QTimer::timeout, this, &Tmenuform::movecloudstimerTimer);
    connect(&fadeincloudtimer, &QTimer::timeout, this, &Tmenuform::fadeincloudtimerTimer);
    connect(&fadeoutcloudtimer, &QTimer::timeout, this, &Tmenuform::fadeoutcloudtimerTimer);
    connect(&delayfadeouttimer, &QTimer::timeout, this, &Tmenuform::delayfadeouttimerTimer);
    connect(&closetimer, &QTimer::timeout, this, &Tmenuform::closetimerTimer);

    respanel = panelText(this, "respanel", 20, true, Qt::white);
    respanel->setAutoFillBackground(true);
    QPalette black = respanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    respanel->setPalette(black);
    respanel->setAlignment(Qt::AlignCenter);
    respanel->hide();

    // Results and new names held while someone else holds the data folder's lock: the child is told.
    savinglabel = panelText(this, "savinglabel", 16, true, Qt::white);
    savinglabel->setAutoFillBackground(true);
    QPalette red = savinglabel->palette();
    red.setColor(QPalette::Window, QColor(0x9c, 0x1c, 0x1c));
    savinglabel->setPalette(red);
    savinglabel->setAlignment(Qt::AlignCenter);
    // 800×32 pinned at y 568 covers the last 32 rows of the 600-row board.
    savinglabel->resize(800, 32);
    auto* savingholder = new mm::ScaledHolder(savinglabel, board_, mm::ScaledHolder::Keyboard::None);
    savingholder->pin(*board_, QPoint(0, 568));
    // Shown at once if the writer is already waiting when the window is built.
    savinglabel->setVisible(resultWriter_.waiting());
    connect(&resultWriter_, &mm::RetryingAppender::waitingChanged, this, [this](bool waiting) {
        savinglabel->setVisible(waiting);
        // Raised so no other widget on the board covers it.
        savinglabel->raise();
    });
    connect(&resultWriter_, &mm::RetryingAppender::unreachable, this, [this] {
        showMessage(tr("Your results cannot be saved just now. They are kept and will be saved later."),
                    shell::MessageKind::Warning);
    });
    connect(&resultWriter_, &mm::RetryingAppender::failed, this, [this] {
        showMessage(tr("Your results could not be saved. Please tell your teacher."),
                    shell::MessageKind::Warning);
    });

    buildBoard();
    buildSpots();
    buildExitPanel();
    buildLearnPanel();
    // LoginAdmin drives the panels through this window's host interface. Its admin name comes from
    // the same start-up files as the language, system file first.
    shell::LoginAdminHost& host = *this;
    loginAdmin_ = std::make_unique<shell::LoginAdmin>(
        host, shell::adminNameFromProgParams(shell::readProgParams(shell::kSystemProgParam, programFolder_)));
    // The user lists are filled before the login panel is shown.
    loginAdmin_->FillUserLists();
    loginAdmin_->showLoginPanel();
    // Run after LoginAdmin exists so its panels get their texts in the same pass.
    retranslate();
    movecloudstimer.start();
    boardReady_ = true;
}

// boardReady_ is cleared first so focus changes while the window is torn down do not reach
// MenuHover.
Tmenuform::~Tmenuform() {
    boardReady_ = false;
    // The spots lose the focus while the widgets below this window go away, after this object is gone.
    for (mm::BoardSpot* spot : spots_)
        if (spot) disconnect(spot, nullptr, this, nullptr);
    stopAllTimers();
    // Reset here, before the base class deletes the children that its panels sit on.
    loginAdmin_.reset(); // its panels live on this window
}

void Tmenuform::buildBoard() {
    mm::LayeredBoard& b = board_->board();
    b.setBackground(picture("background"));
    for (const shell::MenuLayer& layer : shell::menuLayers())
        b.addLayer(layer.tag, picture(layer.picture), QPoint(layer.left, layer.top), layer.opacity);
}

// With the extra pixel a spot at left 10 and width 100 covers x 10 to 110, with both edges inside.
void Tmenuform::buildSpots() {
    for (const shell::MenuHotspot& h : shell::menuHotspots()) {
        // Edges count as inside the area.
        auto* spot = new mm::BoardSpot(board_, QStringLiteral("hotspot%1").arg(h.number),
                                       QRect(h.left, h.top, h.width + 1, h.height + 1));
        // The number is captured by value, so each spot reports its own hotspot.
        connect(spot, &QAbstractButton::clicked, this, [this, n = h.number] { spotClick(n); });
        connect(spot, &mm::BoardSpot::focusChanged, this, [this, n = h.number](bool focused) {
            // Keyboard focus on a spot shows its caption and frames just as hovering does; before
            // the board is ready it is ignored.
            if (boardReady_) showHover(focused ? hover_.focusOn(n) : hover_.focusOff(n));
        });
        // spots_ is indexed by hotspot number minus one, for numbers 1..7.
        spots_[size_t(h.number - 1)] = spot;
    }
    enableSpots();
}

// While logged out only the Exit spot can take focus or clicks.
void Tmenuform::enableSpots() {
    for (int hotspot = 1; hotspot <= 7; ++hotspot)
        spot(hotspot)->setEnabled(hover_.loggedIn() || hotspot == shell::ExitHotspot);
}

void Tmenuform::retitleSpots() {
    for (int hotspot = 1; hotspot <= 7; ++hotspot) {
        QString caption = QCoreApplication::translate("Tmenuform", shell::menuHotspot(hotspot).caption);
        // The user hotspot's text also carries the current user's name.
        if (hotspot == shell::UserHotspot) caption += QLatin1Char(' ') + userName_;
        spot(hotspot)->setText(caption);
    }
}

// While logged out the focus goes to the login panel's name field instead of a spot.
void Tmenuform::focusBoard(int hotspot) {
    if (hover_.loggedIn())
        spot(hotspot)->setFocus(Qt::OtherFocusReason);
    else
        mm::focusControl(*loginAdmin_->loginPanel().nameEdit());
}

// After login the focus lands on the Games hotspot.
void Tmenuform::markLoggedIn(bool on) {
    hover_.setLoggedIn(on);
    enableSpots();
    if (on) focusBoard(shell::GamesHotspot);
}

// The exit panel also serves LoginAdmin's confirmations: showConfirmation reuses it with a nonzero
// confirmMode.
void Tmenuform::buildExitPanel() {
    darkpanel = new shell::CapturePanel(this);
    darkpanel->setObjectName(QStringLiteral("darkpanel"));
    exitpanel = new QLabel(darkpanel->stage());
    exitpanel->setObjectName(QStringLiteral("exitpanel"));
    exitpanel->setPixmap(pixmap(QStringLiteral("exitpanel")));
    exitpanel->setGeometry(180, 190, 440, 220);
    exittext = panelText(exitpanel, "exittext", 24, true, QColor(0x1b, 0x52, 0x99));
    exittext->setGeometry(30, 24, 380, 96);
    exittext->setAlignment(Qt::AlignCenter);
    exittext->setWordWrap(true);
    yesbut = shell::makeRoundButton(exitpanel, QStringLiteral("yesbut"), QStringLiteral("yesbut"));
    yesbut->move(110, 126);
    nobut = shell::makeRoundButton(exitpanel, QStringLiteral("nobut"), QStringLiteral("nobut"));
    nobut->move(258, 126);
    connect(yesbut, &QAbstractButton::clicked, this, &Tmenuform::yesbutClick);
    connect(nobut, &QAbstractButton::clicked, this, &Tmenuform::nobutClick);
    // Escape that no control on the stage used is handled in eventFilter.
    darkpanel->stage()->installEventFilter(this); // keys left over by its controls
}

void Tmenuform::buildLearnPanel() {
    darkpanel2 = new shell::CapturePanel(this);
    darkpanel2->setObjectName(QStringLiteral("darkpanel2"));
    QWidget* stage = darkpanel2->stage();
    Image2 = new QLabel(stage);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(pixmap(QStringLiteral("learnpanel")));
    Image2->setGeometry(100, 50, 600, 500);
    // With mouse tracking the picture gets move events between links, and eventFilter clears the
    // underline on them.
    Image2->setMouseTracking(true);
    Image2->installEventFilter(this);

    const QColor blue = LinkBlue, green(0x2a, 0x7a, 0x33);
    titleheading = panelText(stage, "titleheading", 30, true, QColor(0xc0, 0x4a, 0x1c));
    titleheading->setGeometry(100, 60, 588, 50);
    titleheading->setAlignment(Qt::AlignCenter);
    // Links: underlined under the mouse or with the focus; Return or Space opens them like a click.
    auto link = [this, stage, blue](int tag, QRect geometry) {
        auto* link = new shell::HoverLink(QStringLiteral("lt%1x").arg(tag), tag, stage);
        setTextLook(link, 22, true, blue);
        link->setGeometry(geometry);
        link->setAlignment(Qt::AlignCenter);
        connect(link, &shell::HoverLink::hovered, this, [this, link] { underlineLink(link); });
        // Table 1 stands for the chart; tables 2..12 print flash cards.
        connect(link, &shell::HoverLink::clicked, this, [this](int table) {
            if (table == 1)
                lt1xClick();
            else
                ltxClick(table);
        });
        return link;
    };
    lt1x = link(1, QRect(130, 130, 540, 40));
    flashcardslabel = panelText(stage, "flashcardslabel", 24, true, green);
    flashcardslabel->setGeometry(130, 200, 540, 36);
    flashcardslabel->setAlignment(Qt::AlignCenter);
    for (int table = 2; table <= 12; ++table) {
        const int i = table - 2;
        // Three links per row, 160 apart, rows 50 apart. Table 7 gives i = 5, column 2 and row 1,
        // so x 485 and y 300; tables 11 and 12 fill the fourth row.
        ltx[size_t(i)] = link(table, QRect(165 + (i % 3) * 160, 250 + (i / 3) * 50, 150, 40));
    }
    learnbackbut = shell::makeRoundButton(stage, QStringLiteral("learnbackbut"), QStringLiteral("backbut"));
    learnbackbut->move(600, 460);
    connect(learnbackbut, &QAbstractButton::clicked, this, &Tmenuform::learnbackbutClick);
    darkpanel2->stage()->installEventFilter(this); // keys left over by its controls
}

// Sets every visible text in the current language and updates each accessible name to match.
void Tmenuform::retranslate() {
    exittext->setText(tr("Are you sure you want to exit?"));
    yesbut->setText(tr("Yes"));
    nobut->setText(tr("No"));
    titleheading->setText(tr("Learn your Tables"));
    lt1x->setText(tr("Interactive & Printable Times Tables Chart"));
    flashcardslabel->setText(tr("Printable Flash Cards"));
    for (int table = 2; table <= 12; ++table)
        ltx[table - 2]->setText(tr("%1x Table").arg(table));
    learnbackbut->setText(tr("Back"));
    respanel->setText(tr("Adjusting display resolution..."));
    savinglabel->setText(tr("Someone else is saving — trying again…"));
    savinglabel->setAccessibleName(savinglabel->text());
    for (QLabel* label : {exittext, titleheading, lt1x, flashcardslabel})
        label->setAccessibleName(label->text());
    for (QLabel* link : ltx)
        link->setAccessibleName(link->text());
    retitleSpots();
    // The caption is redrawn only while one is shown and someone is logged in.
    if (hover_.shown() != shell::NoHotspot && hover_.loggedIn()) drawCaption();
    if (loginAdmin_) loginAdmin_->retranslate();
}

void Tmenuform::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// When setTrainerLanguage reports false the trainer runs in English and language_ becomes 'E'.
void Tmenuform::setLanguageLetter(QChar letter) {
    language_ = language::setTrainerLanguage(letter) ? letter.toUpper() : QChar('E');
    retranslate();
}

// The head layer is hidden while someone is logged in, and shown again at logout.
void Tmenuform::setLoggedIn(const QString& name, qint64 key) {
    setCurrentUser(name, key);
    board_->board().setLayerOpacity(shell::HeadLayer, 0);
    loginAdmin_->loginPanel().hide();
    markLoggedIn(true);
}

// The caption goes first so no fade timer keeps drawing it over the login panel.
void Tmenuform::setLoggedOut() {
    markLoggedIn(false);
    clearCaption();
    board_->board().setLayerOpacity(shell::HeadLayer, 255);
    loginAdmin_->FillUserLists();
    loginAdmin_->showLoginPanel();
}

// ---- sound and music

void Tmenuform::PlaySound(Sound sound) {
    sounds_.play(int(sound), settings_.gameSounds);
}

void Tmenuform::pauseMusic() {
    sounds_.pauseMusic();
}

void Tmenuform::stopMusic() {
    sounds_.stopMusic();
}

void Tmenuform::rewindAndPlayMusic() {
    // With music intros off the tune is not restarted at all.
    if (!settings_.musicIntros) return;
    sounds_.rewindMusic();
    sounds_.playMusic();
}

void Tmenuform::resumeMusic() {
    if (settings_.musicIntros) sounds_.resumeMusic();
}

// ---- start-up

void Tmenuform::FormActivate(const std::function<QChar()>& runSplash) {
    if (activated_) return;
    activated_ = true;
    if (settings_.fullscreen) {
        switchDisplay(true);
        if (closetimer.isActive()) return;
    }

    // The splash returns the language letter used from here on.
    setLanguageLetter(runSplash());

    if (!settings_.fullscreen) centreWindow();
    respanel->hide();

    if (settings_.musicIntros) {
        const QString tune = programFolder_ + QStringLiteral("intro.mid");
        if (QFileInfo(tune).isFile()) sounds_.openAndPlayMusic(tune);
    }
}

void Tmenuform::applyFullscreen(bool on) {
    switchDisplay(on);
    // The "adjusting" panel stays up while the window is about to close.
    if (!closetimer.isActive()) respanel->hide();
}

// respanel covers the window while the display changes. Turning full screen on lifts the fixed
// 800×600 size so the scaled board can fill the screen; turning it off restores that size and
// centres the window.
void Tmenuform::switchDisplay(bool on) {
    if (on) {
        const QScreen* screen = this->screen();
        // Without a screen the area is taken as 800×600 and so passes the size check.
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        respanel->setGeometry(rect());
        respanel->show();
        respanel->raise();
        if (screenTooSmall(area.size())) {
            showInformation(
                tr("This program requires a screen resolution of at least 800x600 @ 16bit colour. "
                   "Please update your display drivers."));
            // The program ends one second later through closetimerTimer.
            closetimer.start(1000);
            return;
        }
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        board_->setScaledToFit(true);
        showFullScreen();
    } else {
        showNormal();
        board_->setScaledToFit(false);
        setFixedSize(800, 600);
        centreWindow();
        respanel->hide();
    }
}

// On a 1920×1080 screen at the origin the window goes to (560, 240). A screen smaller than 800×600
// gives negative offsets.
void Tmenuform::centreWindow() {
    const QScreen* screen = this->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    move(area.x() + (area.width() - 800) / 2, area.y() + (area.height() - 600) / 2);
}

void Tmenuform::showInformation(const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
}

void Tmenuform::bringForward() {
    // Only the minimized flag is cleared, so a full-screen or maximized state stays.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // A modal screen on top (the splash, the worksheet) stays on top and keeps the keyboard.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

// ---- the board

void Tmenuform::showFrames() {
    for (int hotspot = 1; hotspot <= 7; ++hotspot) {
        const int frame = hover_.frameOf(hotspot);
        if (layerFrames_[hotspot - 1] == frame) continue;
        layerFrames_[hotspot - 1] = frame;
        const QString name = shell::framePicture(hotspot, frame);
        auto found = framePictures_.constFind(name);
        if (found == framePictures_.cend())
            found = framePictures_.insert(
                name,
                picture(name.toLatin1().constData()).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        board_->board().setLayerImage(hotspot, *found);
    }
}

// Draws the caption of hover_.shown() onto a fresh copy of the cloud picture and puts it on the
// caption layer at the current fade opacity, so a redraw does not jump the fade.
void Tmenuform::drawCaption() {
    QImage cloud = picture("cl3").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Draw at the screen's density so that the point sizes of the rule keep their pixel size.
    const double ppi = screenPpi();
    // At 96 ppi this gives 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots per metre.
    cloud.setDotsPerMeterX(qRound(ppi / 0.0254));
    cloud.setDotsPerMeterY(qRound(ppi / 0.0254));
    QPainter painter(&cloud);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    auto font = [ppi](int n) {
        QFont f(QStringLiteral("Arial"));
        f.setStyleHint(QFont::SansSerif);
        // Each size is at least 1 point.
        f.setPointSize(std::max(1, mm::fontSizeFor(n, ppi)));
        return f;
    };
    const int shown = hover_.shown();
    const QString caption = QCoreApplication::translate("Tmenuform", shell::menuHotspot(shown).caption);
    // The user hotspot gets two lines, the caption in the larger font and the user name under it.
    // The pair is centred 19 pixels above the cloud's middle.
    if (shown == shell::UserHotspot) {
        const QFont first = font(1344), second = font(1152);
        const int h1 = QFontMetrics(first, &cloud).height(), h2 = QFontMetrics(second, &cloud).height();
        const int top = cloud.height() / 2 - h1 / 2 - 19;
        painter.setFont(first);
        painter.drawText(QRect(0, top, cloud.width(), h1), Qt::AlignHCenter | Qt::AlignTop, caption);
        painter.setFont(second);
        painter.drawText(QRect(0, top + h1, cloud.width(), h2), Qt::AlignHCenter | Qt::AlignTop, userName_);
    } else {
        painter.setFont(font(1536));
        painter.drawText(cloud.rect(), Qt::AlignCenter, caption);
    }
    painter.end();
    mm::LayeredBoard& b = board_->board();
    b.setLayerImage(shell::CaptionLayer, cloud);
    b.setLayerOpacity(shell::CaptionLayer, hover_.captionAlpha());
}

// The cursor is set from MenuHover on every move, so it turns to the hand over any hotspot that
// counts.
void Tmenuform::boardMouseMove(QPoint p) {
    if (!boardReady_) return;
    const MenuHover::Change change = hover_.moveTo(p);
    board_->setCursor(hover_.handCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    showHover(change);
}

// Applies a MenuHover::Change: redraws what changed and sets the timers to match the hover state.
// Hold and None leave the fade timers as they are.
void Tmenuform::showHover(const MenuHover::Change& change) {
    if (change.caption) drawCaption();
    if (change.frames) showFrames();
    // A new animation restarts at the 50 ms first delay; otherwise the timer stops once nothing
    // animates.
    if (change.animationStarted)
        animatetimer.start(MenuHover::FirstAnimateDelay);
    else if (!hover_.animating())
        animatetimer.stop();
    switch (hover_.fade()) {
    case MenuHover::Fade::In:
        delayfadeouttimer.stop();
        fadeoutcloudtimer.stop();
        // A running fade-in is not restarted, so its 50 ms step keeps its rhythm.
        if (!fadeincloudtimer.isActive()) fadeincloudtimer.start();
        break;
    case MenuHover::Fade::Out:
        fadeincloudtimer.stop();
        delayfadeouttimer.stop();
        if (!fadeoutcloudtimer.isActive()) fadeoutcloudtimer.start();
        break;
    default:
        break;
    }
}

// The result of leave() is dropped. The move to (-1, -1), outside the board, then produces the
// Change that showHover applies.
void Tmenuform::boardMouseLeave() {
    if (!boardReady_) return;
    hover_.leave();
    boardMouseMove(QPoint(-1, -1));
}

void Tmenuform::boardMouseDown(QPoint p) {
    if (!boardReady_) return;
    // MenuHover decides: the hovered hotspot if p is still in its area, and while logged out only
    // Exit.
    const int hotspot = hover_.clickTarget(p);
    if (hotspot != shell::NoHotspot) actOn(hotspot);
}

void Tmenuform::spotClick(int hotspot) {
    // A spot's click from the keyboard or a screen reader follows the same logged-out rule as a
    // mouse click.
    if (boardReady_ && (hover_.loggedIn() || hotspot == shell::ExitHotspot)) actOn(hotspot);
}

void Tmenuform::actOn(int hotspot) {
    // Frames go back to frame 1 before the action, because the action may open a modal screen
    // while the board stays visible.
    hover_.resetFrames();
    animatetimer.stop();
    showFrames();
    // The sound of each hotspot's action, by hotspot number.
    static constexpr Sound sounds[] = {Sound::Bubbles,  Sound::Book, Sound::Settings, Sound::Report,
                                       Sound::Settings, Sound::Exit, Sound::Bleep};
    // hotspot is 1..7; 3 and 5 share the Settings sound.
    PlaySound(sounds[hotspot - 1]);
    switch (hotspot) {
    case shell::GamesHotspot:
        // Every action stops the cloud drift, and each path restarts it when its screen or panel
        // closes.
        movecloudstimer.stop();
        openGamesMenu();
        break;
    case shell::WorkbookHotspot:
        movecloudstimer.stop();
        openWorksheet();
        break;
    case shell::SettingsHotspot:
        movecloudstimer.stop();
        loginAdmin_->ShowSettings();
        break;
    case shell::ReportHotspot:
        movecloudstimer.stop();
        openReport();
        break;
    case shell::UserHotspot:
        movecloudstimer.stop();
        loginAdmin_->Logout();
        break;
    case shell::LearnHotspot:
        movecloudstimer.stop();
        showLearnPanel();
        break;
    case shell::ExitHotspot:
        movecloudstimer.stop();
        pauseMusic();
        stopMusic();
        showExitConfirmation();
        break;
    default:
        break;
    }
}

// The worksheet, modal, with the intro tune stopped; afterwards the tune starts again from the top.
void Tmenuform::openWorksheet() {
    pauseMusic();
    stopMusic();
    {
        // The worksheet is destroyed at the end of the block, before the tune starts again.
        worksheet::WorksheetWindow wbform(*this, this);
        openScreen(wbform);
    }
    rewindAndPlayMusic();
    movecloudstimer.start();
}

// The games menu, modal; it tells whether the user chose to leave the whole program.
void Tmenuform::openGamesMenu() {
    int leave = 0;
    {
        Tgameform gameform(*this, this);
        gameform.PrepareGamesMenu();
        openScreen(gameform);
        leave = gameform.leaveProgram();
    }
    if (leave == 1) {
        // Set first so closeEvent accepts without asking a second time.
        leaving_ = true; // the games menu asked already
        close();
    } else {
        movecloudstimer.start();
    }
}

// The report, modal, over the current user's results.
void Tmenuform::openReport() {
    {
        Treportform reportform(*this, this);
        reportform.PrepareReport();
        openScreen(reportform);
    }
    movecloudstimer.start();
}

// The result is ignored by every caller here.
int Tmenuform::openScreen(QDialog& screen) {
    return host::ScreenFrame::run(screen, *this);
}

// ---- timers

void Tmenuform::animatetimerTimer() {
    // false means the animation ended, so the timer stops itself.
    if (!hover_.animateStep()) {
        animatetimer.stop();
        return;
    }
    showFrames();
    // Steps after the first come every 200 ms.
    animatetimer.setInterval(MenuHover::AnimateInterval);
}

void Tmenuform::movecloudstimerTimer() {
    clouds_.tick();
    mm::LayeredBoard& b = board_->board();
    // Both clouds share the same top; only their left edges come from clouds_.
    b.moveLayer(shell::Cloud1Layer, QPoint(int(clouds_.left(0)), shell::CloudDrift::Top));
    b.moveLayer(shell::Cloud2Layer, QPoint(int(clouds_.left(1)), shell::CloudDrift::Top));
}

void Tmenuform::fadeincloudtimerTimer() {
    hover_.fadeInStep();
    board_->board().setLayerOpacity(shell::CaptionLayer, hover_.captionAlpha());
    // When the fade-in reaches full opacity the state turns to Hold: its timer stops and the 1500
    // ms hold begins.
    if (hover_.fade() != MenuHover::Fade::In) fadeincloudtimer.stop();
    if (hover_.fade() == MenuHover::Fade::Hold) delayfadeouttimer.start();
}

void Tmenuform::delayfadeouttimerTimer() {
    hover_.holdDone();
    // The fade-out starts only if holdDone set it; another hover may have changed the state
    // meanwhile.
    if (hover_.fade() == MenuHover::Fade::Out) fadeoutcloudtimer.start();
}

void Tmenuform::fadeoutcloudtimerTimer() {
    hover_.fadeOutStep();
    board_->board().setLayerOpacity(shell::CaptionLayer, hover_.captionAlpha());
    // Stops once the opacity has reached 0 and the fade is over.
    if (hover_.fade() != MenuHover::Fade::Out) fadeoutcloudtimer.stop();
}

void Tmenuform::closetimerTimer() {
    stopAllTimers();
    // leaving_ lets closeEvent accept instead of asking again.
    leaving_ = true;
    close();
}

void Tmenuform::stopAllTimers() {
    for (QTimer* timer : {&animatetimer, &movecloudstimer, &fadeincloudtimer, &fadeoutcloudtimer,
                          &delayfadeouttimer, &closetimer})
        timer->stop();
}

// Every close request that is not already leaving is ignored and turned into the exit question,
// the window's close button included.
void Tmenuform::closeEvent(QCloseEvent* event) {
    if (!leaving_) {
        event->ignore();
        askToLeave();
        return;
    }
    stopAllTimers();
    sounds_.stopMusic();
    event->accept();
}

void Tmenuform::keyPressEvent(QKeyEvent* event) {
    // While an overlay is visible its stage handles Escape in eventFilter instead.
    if (event->key() == Qt::Key_Escape && !darkpanel->isVisible() && !darkpanel2->isVisible())
        askToLeave();
    else
        QWidget::keyPressEvent(event);
}

// ---- exit confirmation

// The exit question, over whatever panel is open (which closes unsaved).
void Tmenuform::askToLeave() {
    // Ignored before the board is ready and while the window is already closing.
    if (!boardReady_ || closetimer.isActive()) return;
    // The plain exit question is already up and no LoginAdmin panel is open, so nothing more is
    // needed.
    if (darkpanel->isVisible() && confirmMode == 0 && !loginAdmin_->isOpen()) return; // asked already
    loginAdmin_->close();
    darkpanel2->hide();
    // actOn plays the exit sound, stops the clouds and the music and shows the question.
    actOn(shell::ExitHotspot);
}

void Tmenuform::showExitConfirmation() {
    confirmMode = 0;
    exittext->setText(tr("Are you sure you want to exit?"));
    exitpanel->show();
    darkpanel->showOverWindow();
    // No starts with the focus, so Return or Space alone does not exit.
    nobut->setFocus();
}

// While a LoginAdmin panel is open the answer is its own. Otherwise only the exit question (mode
// 0) closes the window, 500 ms later through closetimer.
void Tmenuform::yesbutClick() {
    if (loginAdmin_->isOpen())
        loginAdmin_->yesbutClick();
    else if (confirmMode == 0)
        closetimer.start(500);
}

void Tmenuform::nobutClick() {
    if (loginAdmin_->isOpen()) {
        loginAdmin_->nobutClick();
        return;
    }
    PlaySound(Sound::Cancel);
    // A nonzero mode belongs to a LoginAdmin question, and only the sound plays here.
    if (confirmMode != 0) return;
    // After No to the exit question the board comes back with focus on Exit, drifting clouds and
    // the tune resumed.
    darkpanel->hide();
    focusBoard(shell::ExitHotspot);
    movecloudstimer.start();
    resumeMusic();
}

// ---- login, settings and admin

void Tmenuform::clearCaption() {
    // Resets MenuHover's opacity and fade and stops every fade timer, so no step can bring the
    // caption back.
    hover_.clearCaption();
    fadeincloudtimer.stop();
    fadeoutcloudtimer.stop();
    delayfadeouttimer.stop();
    board_->board().setLayerOpacity(shell::CaptionLayer, 0);
}

void Tmenuform::setCurrentUser(const QString& name, qint64 key) {
    userName_ = name;
    userKey_ = key;
    retitleSpots();
}

QWidget* Tmenuform::overlay() {
    return darkpanel->stage();
}

// freshBackground picks showOverWindow over showAgain for the dark panel.
void Tmenuform::showOverlay(bool freshBackground) {
    if (freshBackground)
        darkpanel->showOverWindow();
    else
        darkpanel->showAgain();
}

void Tmenuform::hideOverlay() {
    darkpanel->hide();
    // Focus returns to the Settings hotspot, the one that opened the admin panels.
    focusBoard(shell::SettingsHotspot);
}

void Tmenuform::showConfirmation(int mode, const QString& question) {
    // confirmMode decides how yesbutClick and nobutClick handle the answer.
    confirmMode = mode;
    exittext->setText(question);
    exittext->setAccessibleName(question);
    exitpanel->show();
    // Raised above the panel content on the same stage.
    exitpanel->raise();
    nobut->setFocus();
}

void Tmenuform::hideConfirmation() {
    exitpanel->hide();
}

void Tmenuform::showMessage(const QString& text, shell::MessageKind kind) {
    const auto icon = kind == shell::MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    // Modal: the menu waits until the box is closed.
    box.exec();
}

// ---- "Learn your Tables"

void Tmenuform::showLearnPanel() {
    // Texts are refreshed before showing, and any underline left from last time is cleared.
    retranslate();
    underlineLink(nullptr);
    darkpanel2->showOverWindow();
    lt1x->setFocus(Qt::OtherFocusReason);
}

// The chart, modal, with the intro tune stopped; afterwards the tune starts again from the top and the
// panel is still there.
void Tmenuform::lt1xClick() {
    // Ignored while flash cards are printing.
    if (printingCards_) return;
    PlaySound(Sound::Bleep);
    pauseMusic();
    stopMusic();
    {
        chart::ChartWindow chartform(*this, this);
        openScreen(chartform);
    }
    rewindAndPlayMusic();
}

void Tmenuform::learnbackbutClick() {
    darkpanel2->hide();
    focusBoard(shell::LearnHotspot);
    movecloudstimer.start();
}

// printingCards_ keeps a second click from starting another printout while this one runs; the
// links are grey meanwhile and blue again after printFlashCards returns.
void Tmenuform::ltxClick(int table) {
    if (printingCards_) return;
    printingCards_ = true;
    colourCardLinks(PrintingGrey);
    print::Printouts::printFlashCards(this, table, language_, programFolder_, printerChooser_);
    colourCardLinks(LinkBlue);
    printingCards_ = false;
}

void Tmenuform::colourCardLinks(const QColor& colour) {
    for (QLabel* link : ltx) {
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, colour);
        link->setPalette(palette);
        QFont f = link->font();
        f.setUnderline(false);
        link->setFont(f);
        // repaint draws at once, so the grey shows before printing holds up the event loop.
        link->repaint();
    }
}

// Underlines only the given link, or none for nullptr. Ignored while printing so the grey card
// links get no underline.
void Tmenuform::underlineLink(QLabel* link) {
    if (printingCards_) return;
    for (QLabel* label : ltx) {
        QFont f = label->font();
        f.setUnderline(label == link);
        label->setFont(f);
    }
    QFont f = lt1x->font();
    f.setUnderline(lt1x == link);
    lt1x->setFont(f);
}

bool Tmenuform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == darkpanel->stage() && type == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape on the dark panel goes to LoginAdmin while it is open; otherwise it answers No to
        // the exit question.
        if (loginAdmin_->isOpen())
            loginAdmin_->escapeKey();
        else
            nobutClick();
        // Returning true stops the Escape here, so keyPressEvent does not ask to leave as well.
        return true;
    }
    if (watched == darkpanel2->stage() && type == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        learnbackbutClick();
        return true;
    }
    // A move over the panel picture outside the links clears the underline; the event still goes
    // on.
    if (watched == Image2 && type == QEvent::MouseMove) underlineLink(nullptr);
    return QWidget::eventFilter(watched, event);
}
