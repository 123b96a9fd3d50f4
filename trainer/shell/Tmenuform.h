#pragma once

#include "CloudDrift.h"
#include "LoginAdminHost.h"
#include "MenuHover.h"
#include "TrainerSounds.h"
#include "common/RetryingAppender.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/practice/print/PrinterChoice.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/Settings.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace mm {
class BoardSpot;
class BoardView;
class PictureButton;
} // namespace mm

namespace shell {
class CapturePanel;
class LoginAdmin;
} // namespace shell

// The trainer's main window: the animated menu board with its seven hotspots, drifting clouds and
// caption cloud, the exit confirmation and the "Learn your Tables" panel. It owns the state every
// other screen reads (TrainerHost).
class Tmenuform : public QWidget, public TrainerHost, private shell::LoginAdminHost {
    Q_OBJECT
public:
    // programFolder ends in '/'. Loads the settings and, when game sounds are on, the sound table;
    // a damaged sound file throws mm::WaveError.
    explicit Tmenuform(const QString& programFolder,
                       store::DataFolders folders = store::DataFolders::ofThisMachine(),
                       QWidget* parent = nullptr);
    ~Tmenuform() override;

    // TrainerHost
    QChar languageLetter() const override { return language_; }
    QString userName() const override { return userName_; }
    qint64 userKey() const override { return userKey_; }
    store::TablesSettings& settings() override { return settings_; }
    const store::DataFolders& dataFolders() const override { return folders_; }
    QString programFolder() const override { return programFolder_; }
    QWidget* mainWindow() override { return this; }
    int openScreen(QDialog& screen) override;
    mm::RetryingAppender& resultWriter() override { return resultWriter_; }
    void PlaySound(Sound sound) override;
    void pauseMusic() override;
    void stopMusic() override;
    void rewindAndPlayMusic() override;
    void resumeMusic() override;

    // The language chosen by the splash step; every text of the window follows it.
    void setLanguageLetter(QChar letter);
    // Logged in: every hotspot reacts and the owl leaves the board. Logged out: only Exit reacts and
    // the login panel shows. Both at once, without the cross-fades of the login panel and hotspot 7.
    void setLoggedIn(const QString& name, qint64 key);
    void setLoggedOut();
    bool loggedIn() const { return hover_.loggedIn(); }

    // The login panel, log-out, and the settings and admin panel (hotspots 3 and 7).
    shell::LoginAdmin& loginAdmin() { return *loginAdmin_; }
    // Fullscreen switched in the settings: switchDisplay, then `respanel` goes away unless the program
    // is closing.
    void applyFullscreen(bool on) override;

    // Start-up after the window is created: the display check, the splash (runSplash shows it and
    // returns the language letter), the centred 800 x 600 window and the intro tune.
    void FormActivate(const std::function<QChar()>& runSplash);
    // Another start of the program asked this one to come forward.
    void bringForward();

    mm::BoardView* board() const { return board_; }
    // The keyboard's and screen readers' hotspot 1..7, named by its caption.
    mm::BoardSpot* spot(int hotspot) const { return spots_.at(size_t(hotspot - 1)); }
    const shell::MenuHover& hover() const { return hover_; }
    const shell::CloudDrift& clouds() const { return clouds_; }
    const TrainerSounds& sounds() const { return sounds_; }
    // True when the screen is too small for the 800 x 600 scene.
    static bool screenTooSmall(QSize screen) { return screen.width() < 800 || screen.height() < 600; }

    // Board mouse handlers (board coordinates).
    void boardMouseMove(QPoint p);
    void boardMouseLeave();
    void boardMouseDown(QPoint p);
    // A hotspot chosen from the keyboard: acts like a click on it.
    void spotClick(int hotspot);

    // Timers, by their names.
    QTimer animatetimer;      // steps the frames of the animated hotspot under the mouse
    QTimer movecloudstimer;   // 150 ms: the clouds drift one pixel left
    QTimer fadeincloudtimer;  // 50 ms: the caption cloud fades in
    QTimer fadeoutcloudtimer; // 50 ms: the caption cloud fades out
    QTimer delayfadeouttimer; // how long the caption stays before it fades out
    QTimer closetimer;        // ends the program shortly after the exit is confirmed
    void animatetimerTimer();
    void movecloudstimerTimer();
    void fadeincloudtimerTimer();
    void fadeoutcloudtimerTimer();
    void delayfadeouttimerTimer();
    void closetimerTimer();

    // Exit confirmation (shared confirmation panel on the capture overlay `darkpanel`).
    shell::CapturePanel* darkpanel = nullptr; // the dimmed window behind the exit, settings and admin panels
    QLabel* exitpanel = nullptr; // the confirmation panel of every Yes/No question, not only the exit
    QLabel* exittext = nullptr;  // its question
    mm::PictureButton* yesbut = nullptr;
    mm::PictureButton* nobut = nullptr;
    int confirmMode = 0; // what Yes does: 0 exit
    void showExitConfirmation();
    void yesbutClick();
    void nobutClick();

    // "Learn your Tables" panel.
    shell::CapturePanel* darkpanel2 = nullptr; // the dimmed window behind it
    QLabel* Image2 = nullptr;                  // the panel's picture
    QLabel* titleheading = nullptr;
    QLabel* lt1x = nullptr; // link to the chart
    QLabel* flashcardslabel = nullptr;
    std::array<QLabel*, 11> ltx{}; // lt2x .. lt12x: links that print one table's flash cards
    mm::PictureButton* learnbackbut = nullptr;
    void showLearnPanel();
    void lt1xClick();
    // lt2x .. lt12x: prints the flash cards of the table; the links are grey and do not underline
    // meanwhile.
    void ltxClick(int table);
    bool printingCards() const { return printingCards_; }
    void learnbackbutClick();
    // The link under the mouse is underlined, no other; nullptr (the panel picture) removes them all.
    void underlineLink(QLabel* link);
    // Where printouts go instead of the print dialog (tests).
    void setPrinterChooser(print::PrinterChooser chooser) { printerChooser_ = std::move(chooser); }

    // "Adjusting display resolution...": covers the window while it goes full screen.
    QLabel* respanel = nullptr;
    QLabel* savinglabel = nullptr; // shown while results wait for someone else's save

protected:
    // Closing the window asks first, like the Exit hotspot, unless the exit was confirmed.
    void closeEvent(QCloseEvent* event) override;
    // Escape on the board asks whether to leave the program.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // shell::LoginAdminHost
    TrainerHost& trainer() override { return *this; }
    mm::BoardView& boardView() override { return *board_; }
    void startClouds() override { movecloudstimer.start(); }
    void stopClouds() override { movecloudstimer.stop(); }
    void clearCaption() override;
    void setCurrentUser(const QString& name, qint64 key) override;
    void markLoggedIn(bool on) override;
    QWidget* overlay() override;
    void showOverlay(bool freshBackground) override;
    void hideOverlay() override;
    void showConfirmation(int mode, const QString& question) override;
    void showMessage(const QString& text, shell::MessageKind kind) override;
    void hideConfirmation() override;
    // Fullscreen on: the window covers the screen with the scene scaled to fit behind `respanel` (when
    // the screen holds 800 x 600, else the resolution message and the program closes); off: the
    // centred 800 x 600 window.
    void switchDisplay(bool on);
    void centreWindow();

    void buildBoard();
    void buildSpots();
    // Spots that react take the keyboard: all when logged in, else only Exit.
    void enableSpots();
    void retitleSpots();
    // The keyboard comes back to the board at the hotspot, or to the login box while logged out.
    void focusBoard(int hotspot);
    void showHover(const shell::MenuHover::Change& change);
    void askToLeave();
    void buildExitPanel();
    void buildLearnPanel();
    void retranslate();
    void showFrames();
    void drawCaption();
    void actOn(int hotspot);
    void openWorksheet();
    void openGamesMenu();
    void openReport();
    void stopAllTimers();
    void showInformation(const QString& text);
    void colourCardLinks(const QColor& colour);

    QString programFolder_;
    store::DataFolders folders_;
    // Results held while the data folder's lock is busy; what still waits at the end is kept for the
    // next start.
    mm::RetryingAppender resultWriter_{mm::pendingRecordsFile(QStringLiteral("tables"))};
    QChar language_ = 'E';
    QString userName_ = QStringLiteral("keeperbox");
    qint64 userKey_ = 0;
    store::TablesSettings settings_;
    TrainerSounds sounds_;
    bool boardReady_ = false;
    bool activated_ = false;
    bool printingCards_ = false;
    print::PrinterChooser printerChooser_;
    mm::BoardView* board_ = nullptr;
    shell::MenuHover hover_;
    shell::CloudDrift clouds_;
    std::array<int, 7> layerFrames_{1, 1, 1, 1, 1, 1, 1};
    // The hotspots' animation frames, decoded once: the same picture again costs the board no scaling.
    QHash<QString, QImage> framePictures_;
    std::array<mm::BoardSpot*, 7> spots_{};
    bool leaving_ = false; // the exit was confirmed: the window may close
    std::unique_ptr<shell::LoginAdmin> loginAdmin_;
};
