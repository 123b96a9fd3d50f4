#pragma once

#include "GameProcess.h"
#include "GameRun.h"
#include "GamesMenuServer.h"
#include "MenuAnimation.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

class QLabel;
class QShortcut;
class TrainerHost;

namespace mm {
class BoardSpot;
class BoardView;
class PictureButton;
} // namespace mm

// The games menu: seven balls float and bounce over drifting clouds and bubbles. Balls 1..5 start the
// outside maths games, ball 6 goes back to the main menu and ball 7 leaves the program. While a game
// runs the trainer steps out of its way: it hides this menu and the main menu once the game has come
// up and brings both back when the game closes or its process ends.
class Tgameform : public QDialog {
    Q_OBJECT
public:
    explicit Tgameform(TrainerHost& host, QWidget* parent = nullptr);
    ~Tgameform() override;

    // The entry step the main menu runs before showing the menu: background, caption pictures (a
    // missing one is reported and the menu closes) and the animation.
    void PrepareGamesMenu();
    // Read by the main menu when the menu has closed: 1 when the user chose to leave the program.
    int leaveProgram() const { return leaveProgram_; }

    // Starts the outside game at the program path relative to the program folder; a missing program
    // is reported and the menu closes.
    void LaunchGame(const QString& relativePath);
    // Shows the menu and the main menu again with the animation rebuilt.
    void BringMenuBack();

    // For tests: where error messages go (a message box unless replaced).
    void setMessagePresenter(std::function<void(const QString&)> present) { present_ = std::move(present); }

    const launcher::MenuAnimation& animation() const { return animation_; }
    const launcher::GameRun& gameRun() const { return gameRun_; }
    launcher::GamesMenuServer& server() { return server_; }
    mm::BoardView* board() const { return board_; }
    // The keyboard's and screen readers' ball 1..7, named by its caption.
    mm::BoardSpot* spot(int ball) const { return spots_.at(size_t(ball - 1)); }
    // True while the menu and the main menu are hidden for a game.
    bool steppedAside() const { return steppedAside_; }

    // Board mouse handlers (board coordinates).
    void boardMouseMove(QPoint p);
    void boardMouseDown(QPoint p);
    // A ball chosen from the keyboard: acts like a click on it.
    void spotClick(int ball);

    // The one animation timer: balls, bubbles, clouds and the loading picture (MenuAnimation::TickMs).
    // It runs only while the menu animates and its window is seen (shown and not minimised).
    QTimer moveballstimer;
    // Closes the menu when it fires: 200 ms after Yes or a missing picture, 1 s after ball 6.
    QTimer closetimer;
    // Shows the main menu and then this menu, 100 ms after BringMenuBack.
    QTimer showformtimer;
    // Hides the trainer when a started game has not said "focussed" within GameRun::HideDelayMs.
    QTimer hideformtimer;
    void moveballstimerTimer();
    void closetimerTimer();
    void showformtimerTimer();
    void hideformtimerTimer();

    // The leave panel: the question over the dimmed menu.
    QWidget* leavepanel = nullptr;
    QLabel* exittext = nullptr;
    mm::PictureButton* yesbut = nullptr;
    mm::PictureButton* nobut = nullptr;
    void yesbutClick();
    void nobutClick();

    // The process starter of the outside game, which goes on when the trainer ends, and its events.
    launcher::GameProcess* executer = nullptr;
    void executerAfterStart();
    void executerFinished();
    void executerError(); // the game could not be started

    // What the running game says through the server.
    void gameFocussed();
    void gameClosing();

    // Ctrl+H hides the trainer while a game runs; Ctrl+S brings the menus back.
    QShortcut* LMDGlobalHotKey1 = nullptr;
    QShortcut* LMDGlobalHotKey2 = nullptr;
    void LMDGlobalHotKey1KeyDown();
    void LMDGlobalHotKey2KeyDown();

protected:
    // Escape and the window's close button: No on the leave panel, else back to the main menu like
    // ball 6; nothing while a game runs or a ball flies away.
    void reject() override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLeavePanel();
    void buildSpots();
    // True while a click on a ball counts.
    bool takesChoice() const;
    // The ball with the keyboard focus, or -1.
    int focusedBall() const;
    void retranslate();
    bool LoadHoverPictures();
    void BuildAnimation();
    void showAnimation();
    // The menu animates (or rests); the timer runs when it animates and can be seen.
    void setAnimating(bool on);
    void runWhenSeen();
    QImage ballLook(int ball, int look, QSize size);
    QImage spinnerLook(int angle) const;
    int ballAt(QPoint p) const;
    void choose(int ball);
    void apply(launcher::GameRun::Step step);
    void stepAside();
    void stopAllTimers();
    QWidget* shownWindow();
    void present(const QString& message);

    TrainerHost& host_;
    QChar language_ = 'E';
    int leaveProgram_ = 0;
    bool steppedAside_ = false;
    bool animating_ = false;
    QPointer<QWidget> watchedWindow_; // the window the menu is seen in, when not its own
    QPoint pointer_{-1, -1};
    launcher::MenuAnimation animation_;
    launcher::GameRun gameRun_;
    launcher::GamesMenuServer server_;
    mm::BoardView* board_ = nullptr;
    std::array<QImage, launcher::BallCount> balls_, captions_;
    QHash<quint64, QImage> looks_; // balls and captions at their pulse sizes
    std::array<quint64, launcher::BallCount> shownLooks_{};
    QImage spinner_;
    int spinnerAngle_ = -1;
    bool handCursor_ = false;
    std::array<mm::BoardSpot*, launcher::BallCount> spots_{};
    std::function<void(const QString&)> present_;
};
