#pragma once

#include "AboutBox.h"
#include "DisplayCheck.h"
#include "FrameTexts.h"
#include "GameParams.h"
#include "HowToPlayBox.h"
#include "TopTen.h"
#include "common/RetryingAppender.h"

#include <QCoreApplication>

#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTemporaryDir;
class QTimer;
class QUrl;

namespace mm {

class BoardView;
class PictureButton;

// The main window every game program is built on: a picture board of the window's size, a drag
// picture along the top (borderless games), close and minimise pictures, the logo, the begin button
// with the level panel, the top-ten button with the top-ten panel, name entry and congratulations,
// and the display check on the first activation. A game derives from it, takes the program's
// parameters in its constructor, places and paints the pieces, and implements StartGame and
// currentScore. Its texts are tr() texts of the installed catalogue (setUpGameApplication).
//
// A resizable frame (FrameSettings::maxWidth) opens at the screen's size within its limits, after the
// display check, and stretches its background picture over the window.
//
// Keyboard focus stays where the hands are: when a panel closes it goes to the play area (or to the
// name field or OK button of a top-ten panel still open); the close and minimise pictures never take
// it. The level panel stays open until a level is chosen, another control is pressed, Escape is
// pressed, or the pointer has been off both the begin button and the panel for a moment.
//
// Every game shares the same keys (keysHelp() lists them for the how-to-play pages): F1 how to play
// and P or F12 pause where the game gives them (setGameKeys), Ctrl+N the level panel, F11 full screen
// in a resizable window, Ctrl+Q (and the desktop's close keys) closing only after a question. While
// the About box or the how-to-play page (showHowToPlay) is open the game's timers stand still; when it
// closes the keys go back to the play.
class GameFrame : public QWidget {
    Q_OBJECT
public:
    explicit GameFrame(const GameParams& params, QWidget* parent = nullptr);
    ~GameFrame() override;

    const GameParams& params() const { return params_; }
    const FrameSettings& frame() const { return params_.frame; }
    TopTen& topTen() { return topTen_; }

    BoardView* board() const { return board_; }
    QLabel* dragPicture() const { return dragPicture_; }
    PictureButton* closeButton() const { return closebut_; }
    PictureButton* minButton() const { return minbut_; }
    PictureButton* logo() const { return eplogo_; }
    PictureButton* beginButton() const { return beginbut_; }
    PictureButton* topTenButton() const { return puntebut_; }
    QLabel* levelPanel() const { return difpanel_; }
    PictureButton* option(int i) const { return options_[size_t(i)]; }
    QLabel* marker() const { return marker_; }
    QLabel* topTenPanel() const { return toptenpanel_; }
    QTableWidget* nameGrid() const { return nameGrid_; }
    QLabel* namePanel() const { return namePanel_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    PictureButton* okButton() const { return okbut_; }
    QLabel* gelukPanel() const { return gelukpanel_; }
    QTimer* gelukTimer() const { return geluktimer_; }
    QTimer* highscoreTimer() const { return highscoretimer_; }
    // Closes the level panel once the pointer has been off it and the begin button for a moment.
    QTimer* levelPanelTimer() const { return difpaneltimer_; }
    // Removes the window's border on a screen of exactly its size; nullptr where the frame keeps its look.
    // The About box while it is open.
    AboutBox* aboutBox() const { return aboutbox_; }
    // The how-to-play page while it is open.
    HowToPlayBox* howToPlayBox() const { return howtobox_; }

    // Where the keyboard focus goes when a panel closes: the board unless the game names its play area.
    void setPlayFocus(QWidget* widget) { playFocus_ = widget; }
    QWidget* playFocus() const { return playFocus_; }

    // What F1 and P or F12 do in this game; a key the game leaves empty does nothing and is not listed.
    struct GameKeys {
        std::function<void()> howToPlay;
        std::function<void()> pause;
        bool typesLetters = false; // P is a letter of the game, F12 alone pauses
    };
    void setGameKeys(GameKeys keys) { gameKeys_ = std::move(keys); }
    // The shared keys this game answers, one per line, in the game's language.
    QStringList keysHelp() const;
    // Opens the how-to-play page over the window: the game's words (rich text), its own keys and then
    // keysHelp(). The game stands still while it is open, as with the About box.
    void showHowToPlay(const QString& text, const QStringList& ownKeys);
    // Ctrl+N: the level panel, the keys on its first level.
    void newGameKey();
    // F11 in a resizable window: full screen and back.
    void fullScreenKey();
    // Ctrl+Q: closes the window after a question.
    void quitKey();

    int levelCode() const { return levelCode_; }
    bool activated() const { return activated_; }
    bool namePending() const { return namePending_; }

    // Replaces where the display check's facts, warnings and web pages go (tests, other platforms).
    void setDisplayInfoSource(std::function<DisplayInfo()> source) { displayInfo_ = std::move(source); }
    void setWarningPresenter(std::function<void(const QString&)> warn) { warn_ = std::move(warn); }
    void setUrlOpener(std::function<bool(const QUrl&)> open) { openUrl_ = std::move(open); }
    // A warning box with one OK button (or where setWarningPresenter sends it).
    void showWarning(const QString& text);
    // A question box over the window with Yes and No in the game's language, No the default. The window
    // goes on while it is open (no handler waits for the answer); `onYes` runs when Yes is chosen, and
    // either way the keys go back to where the hands are.
    void askQuestion(const QString& text, std::function<void()> onYes);
    // The question box while it is open.
    QMessageBox* questionBox() const { return questionbox_; }
    // The folder the how-to-play pages are read from; the program folder unless replaced.
    void setPageFolder(const QString& folder) { pageFolder_ = folder; }

    // The display check, on the first activation only.
    void FormActivate();

    void beginbutClick();
    void optionClick(int i);
    void puntebutClick();
    void okbutClick();
    // Opens the maker's web site when one was set at build time, else the About box.
    void eplogoClick();
    // The pointer has been off the level panel and the begin button for a moment.
    void difpaneltimerTimer();
    // The window on a screen of exactly its size goes borderless.
    virtual void closebutClick();
    void minbutClick();

    // A how-to-play page of the program folder, its name matched in any letter case; empty when the
    // file is missing.
    QString howToPlayPage(const QString& fileName) const;
    // The text of a how-to-play page with keysHelp() in place of its mark "<!-- shared keys -->";
    // empty when the file cannot be read.
    QString howToPlayHtml(const QString& page) const;
    // Hands the how-to-play page to the desktop to open in the default browser (a page with the shared
    // keys' mark as a filled copy in a folder of this window's own); a missing page does nothing. When
    // no browser takes it, the page's words show in the how-to-play box, which holds the game meanwhile,
    // and the answer is true.
    bool openHowToPlayPage(const QString& fileName);

    // LoadTopTen, then RankOfScore.
    int rankScore(int score);
    // Fills the grid and shows the top-ten panel; with name entry the name box is emptied, shown and
    // focused, and the name is pending until OK.
    void showTopTen(bool withName);
    void FillTopTenGrid();
    // The ranking flow at the end of a game with a result, staged as configured. Returns the rank.
    int EndOfGame(int score);
    // The congratulations picture's time is up: it goes, and a pending name gets the keys.
    virtual void geluktimerTimer();
    // The congratulations picture of a delayed staging has been shown long enough: it goes, and the
    // table opens with name entry.
    void highscoretimerTimer();

protected:
    // A level option was clicked (its level code is stored already).
    virtual void StartGame(int levelCode) = 0;
    // The score stored when a name is confirmed.
    virtual int currentScore() const = 0;
    // The game's own start-up after a passed display check.
    virtual void gameStartUp() {}
    // Before the level panel opens.
    virtual void beforeLevelPanel() {}
    // The game's buttons while the top-ten panel is shown (false) and after it closes (true).
    virtual void setMainButtonsEnabled(bool enabled);
    // After a confirmed name was stored.
    virtual void nameStored() {}
    // The window closes: stop every timer.
    virtual void FormClose() {}
    // A resizable window (FrameSettings::maxWidth) changed its size: the game places its pieces.
    virtual void FormResize() {}
    // The About box or how-to-play page opened (true) or closed: a game that keeps time by a clock
    // rather than by its timers holds that time too.
    virtual void gameHeld(bool) {}
    // A warning box with one OK button (the display check's presenter).
    void warn(const QString& text) { warn_(text); }
    // Hands the control's events to eventFilter from the window's first showing on, when the game's
    // form is complete: a filter installed while the form is being built would see events (a child
    // hidden, a tip set) before the members it compares are set.
    void watchEvents(QObject* control);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The page as the browser gets it: a filled copy when it has the shared keys' mark.
    QUrl howToPlayUrl(const QString& page);
    // The writer started or stopped waiting: the title says so, and the grid shows the saved score.
    void scoreWaiting(bool waiting);
    void moveMarkerTo(int i);
    void howToPlayKey();
    void pauseKey();
    // The About box opened or closed: the game's timers stop or go on where they were.
    void freezeTimers(bool frozen);
    // Opens a box over the window with the game standing still until it closes.
    void openHolding(QDialog* box);
    void levelPanelPointer(QEvent::Type type);
    void panelHidden(const QWidget* panel);
    // The play area, or the name field or OK button while the top-ten panel is open.
    QWidget* handsFocus() const;
    DisplayInfo currentDisplay() const;
    void centreOnScreen();
    void fitToScreen(QSize screen);

    const GameParams params_;
    TopTen topTen_;
    // Scores held while someone else keeps a score file locked; kept over a restart.
    RetryingAppender scoreWriter_{pendingRecordsFile(QCoreApplication::applicationName())};
    BoardView* board_ = nullptr;
    QLabel* dragPicture_ = nullptr;
    PictureButton* closebut_ = nullptr;
    PictureButton* minbut_ = nullptr;
    PictureButton* eplogo_ = nullptr;
    PictureButton* beginbut_ = nullptr;
    PictureButton* puntebut_ = nullptr;
    QLabel* difpanel_ = nullptr;
    std::array<PictureButton*, 3> options_{};
    QLabel* marker_ = nullptr;
    QLabel* toptenpanel_ = nullptr;
    QLabel* toptentitle_ = nullptr;
    QTableWidget* nameGrid_ = nullptr;
    QLabel* namePanel_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    PictureButton* okbut_ = nullptr;
    QLabel* gelukpanel_ = nullptr;
    QLabel* gelukcaption_ = nullptr;
    QTimer* geluktimer_ = nullptr;
    QTimer* highscoretimer_ = nullptr;
    QTimer* difpaneltimer_ = nullptr;
    QObject* levelPanelCloser_ = nullptr;
    QPointer<AboutBox> aboutbox_;
    QPointer<HowToPlayBox> howtobox_;
    QPointer<QMessageBox> questionbox_;
    QWidget* playFocus_ = nullptr;
    GameKeys gameKeys_;
    QList<QPair<QPointer<QTimer>, int>> frozenTimers_; // with their time left while the About box is open
    Qt::WindowStates stateBeforeFullScreen_;
    QList<QPointer<QObject>> toWatch_; // until the first showing
    bool watching_ = false;

    bool activated_ = false;
    bool namePending_ = false;
    int levelCode_ = 0;
    bool dragging_ = false;
    QPoint grab_;

    std::function<DisplayInfo()> displayInfo_;
    std::function<void(const QString&)> warn_;
    std::function<bool(const QUrl&)> openUrl_;
    QString pageFolder_;
    std::unique_ptr<QTemporaryDir> pageCopies_;
};

} // namespace mm
