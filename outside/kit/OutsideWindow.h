#pragma once

#include "GameArgs.h"
#include "GameSounds.h"
#include "RoundResult.h"
#include "common/RetryingAppender.h"
#include "trainer/launcher/GamesMenuClient.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace mm {
class BoardView;
class PictureButton;
} // namespace mm

namespace store {
class ResultStore;
}

namespace outside {

// The window every outside game is built in. The title screen greets the player by name and offers
// three levels and the game's top ten; the game plays its round on the play panel and hands the
// finished round to finishRound, which keeps it in the trainer's result files (only with a user from
// the games menu) and in the top ten, and shows the end screen with Play again. The window tells the
// games menu when it has come up and when it closes; no key ever closes it.
class OutsideWindow : public QWidget {
    Q_OBJECT
public:
    // Millisecond tick counts of a steady clock.
    using TickSource = std::function<qint64()>;

    // program: the game's program name ("skyfloat"), which names its records, top ten and pending file.
    OutsideWindow(const GameArgs& args, const char* program, QWidget* parent = nullptr);
    ~OutsideWindow() override;

    // For tests: the clock of the question times and the random numbers of the questions.
    void setTickSource(TickSource ticks) { ticks_ = std::move(ticks); }
    void setRandom(RandomInt random) { random_ = std::move(random); }

    const QString& playerName() const { return name_; }
    launcher::GamesMenuClient& menu() { return menu_; }
    int activityKind() const { return kind_; }

    // Handlers.
    void levelbutClick(int difficulty);
    void againbutClick();
    void closebutClick();

    mm::BoardView* board = nullptr;
    mm::PictureButton* closebut = nullptr;

    QWidget* titlepanel = nullptr;
    QLabel* titlepicture = nullptr;
    QLabel* hellolabel = nullptr;
    std::array<mm::PictureButton*, 3> levelbuts{}; // easybut, mediumbut, hardbut
    QLabel* toptenlabel = nullptr;

    QWidget* playpanel = nullptr;  // the game's own widgets live here
    QLabel* numberlabel = nullptr; // on the play panel: the question's number
    QLabel* scorelabel = nullptr;  // and the score so far

    QWidget* endpanel = nullptr;
    QLabel* resultlabel = nullptr;
    QLabel* endscorelabel = nullptr;
    QLabel* newbestlabel = nullptr;
    QLabel* savedlabel = nullptr;
    mm::PictureButton* againbut = nullptr;

protected:
    // Starts a round at the difficulty on the shown play panel.
    virtual void startRound(int difficulty) = 0;
    // Stops the round's timers (the window closes or goes back to the title).
    virtual void stopRound() = 0;
    // The game's name in the current language, and its other texts.
    virtual QString gameName() const = 0;
    virtual void retranslateGame() {}

    // Called at the end of the game's constructor, once its widgets exist: sets the texts and shows the
    // title screen.
    void ready();
    // Sets up one of the game's timers: its object name, interval and handler.
    template <class Game>
    void setUpTimer(QTimer& timer, const char* name, int intervalMs, void (Game::*handler)(),
                    bool singleShot = false) {
        timer.setParent(this);
        timer.setObjectName(QLatin1String(name));
        timer.setInterval(intervalMs);
        timer.setSingleShot(singleShot);
        connect(&timer, &QTimer::timeout, static_cast<Game*>(this), handler);
    }
    // Keeps the finished round and shows the end screen.
    void finishRound(const RoundResult& round);

    void setBackground(const QImage& picture);
    // The title picture; without one the game's name is drawn as the title.
    void setTitlePicture(const QPixmap& picture);
    // Sets every text again (after a language change); calls retranslateGame.
    void retranslate();
    void playSound(Effect effect) { sounds_.play(effect, args_.sounds); }
    qint64 now() const { return ticks_(); }
    const RandomInt& random() const { return random_; }

    // Texts the games share.
    static QString levelName(int difficulty);
    static QString questionNumber(int number, int of);
    static QString scoreText(int score);
    static QString rightText();
    static QString wrongText(const QString& sum);
    static QString timeUpText(const QString& sum);
    // Sets each label's accessible name to its text.
    static void speak(std::initializer_list<QLabel*> labels);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTitle();
    void buildEnd();
    void showTitle();
    void showSaved(mm::RetryingAppender::Outcome outcome);
    void fillTopTen();

    GameArgs args_;
    const char* program_;
    int kind_;
    launcher::GamesMenuClient menu_;
    std::unique_ptr<store::ResultStore> results_;
    // Results and scores held while someone else keeps a file locked; kept over a restart.
    mm::RetryingAppender writer_;
    GameSounds sounds_;
    QString name_;
    QPixmap title_;
    TickSource ticks_;
    RandomInt random_;
    bool focussedSent_ = false;
    bool closedSent_ = false;
};

} // namespace outside
