/*
 * Exercises the games menu form from end to end against a fake trainer host and a fake game
 * program. The fixture writes caption pictures for every ball in both languages and can copy the
 * fake game in as ball 4's program, with a script of what it says and does. It opens the form with
 * a presenter that collects messages instead of showing them. Tests call the form's mouse, hotkey
 * and timer handlers directly and poll with waitFor while a game runs. They then read the host's
 * recorded sounds and music calls, the form's timers, and the log the fake game writes.
 */
#include "trainer/launcher/Tgameform.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/language/TrainerLanguage.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>

using launcher::BallCount;

namespace {

// A round caption picture of one colour, the size of its ball.
QImage caption(int ball, QColor colour) {
    // Balls 6 and 7 get 100-pixel pictures and the rest get 200, matching the sizes of the balls
    // they cover.
    const int size = ball > 5 ? 100 : 200;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A filled ellipse on a transparent image leaves its corners transparent, which the
    // corner-click test relies on.
    QPainter p(&image);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(image.rect());
    return image;
}

// Two distinct colours, so the pixel under a caption tells which language's picture is shown.
const QColor englishCaption(10, 200, 30), afrikaansCaption(200, 20, 160);

bool waitFor(const std::function<bool()>& done, int ms = 8000) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(10);
    // Checked once more after the deadline, so a condition met at the last moment still counts.
    return done();
}

class GamesMenu : public ::testing::Test {
protected:
    GamesMenu() {
        // This key and the language letter show up later as the game's first arguments and in its
        // reply, as in arg:-42 and reply:OK>-42>A.
        host.key = -42;
        host.tablesSettings = {true, true, false};
        // The menu hides and shows this widget as the main menu, so it is a real widget whose
        // visibility the tests check.
        host.main = &main;
        host.screens = host::FakeTrainerHost::Screens::Framed;
    }
    void SetUp() override {
        host.folder = mmtest::scratchDir() + "/tables/";
        QDir().mkpath(host.folder + "imglib");
        for (int n = 1; n <= BallCount; ++n) {
            caption(n, englishCaption).save(host.folder + QStringLiteral("imglib/o%1_E.png").arg(n));
            caption(n, afrikaansCaption).save(host.folder + QStringLiteral("imglib/o%1_A.png").arg(n));
        }
        // The fake game writes its log to this path, and log() reads it back.
        qputenv("FAKE_GAME_LOG", QFile::encodeName(logFile()));
    }
    // Restores the global trainer language, which LeaveBallAsksFirstInTheLanguage switches to
    // Afrikaans.
    void TearDown() override { language::setTrainerLanguage('E'); }

    QString logFile() const { return mmtest::scratchDir() + "/game.log"; }
    QStringList log() const {
        // One entry per non-empty line of the fake game's log.
        return QString::fromUtf8(mmtest::readFile(logFile())).split('\n', Qt::SkipEmptyParts);
    }

    // The fake game as the outside game of ball 4 (sumfire/sumfire), doing what the script says.
    void installGame(const char* script) {
        const QString program = host.folder + "sumfire/sumfire";
        QDir().mkpath(host.folder + "sumfire");
        // QFile::copy fails if the target already exists, so installing twice needs the program
        // removed in between.
        ASSERT_TRUE(QFile::copy(FAKE_GAME, program));
        // The owner execute bit lets the menu start it.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Comma-separated steps such as focussed, wait:300, closed, exit:0, crash or hang.
        qputenv("FAKE_GAME_SCRIPT", script);
    }

    std::unique_ptr<Tgameform> openMenu() {
        auto form = std::make_unique<Tgameform>(host);
        // Messages are collected so tests can compare them, and no dialog blocks the test.
        form->setMessagePresenter([this](const QString& m) { messages << m; });
        form->PrepareGamesMenu();
        form->show();
        main.show();
        // Called by hand instead of waiting for the timer.
        form->moveballstimerTimer(); // the first tick: the menu takes clicks from now on
        return form;
    }
    static QPoint centreOf(const Tgameform& form, int ball) {
        // The middle of a ball's drawn rectangle lies inside its round picture, so a click there
        // hits the ball.
        return form.animation().drawRect(ball).center();
    }

    QWidget main;
    host::FakeTrainerHost host;
    QStringList messages;
};

} // namespace

TEST_F(GamesMenu, LayersFromTheBottomAndTheCaptionOfTheLanguage) {
    for (QChar letter : {QChar('E'), QChar('A')}) {
        host.language = letter;
        auto form = openMenu();
        const mm::LayeredBoard& board = form->board()->board();
        // Layer tags from the bottom up, with balls 1 to 7 last and therefore on top.
        EXPECT_EQ(board.tags(), (QVector<int>{100, 101, 200, 201, 202, 203, 204, 1, 2, 3, 4, 5, 6, 7}));
        for (const launcher::MenuPicture& p : launcher::menuPictures())
            EXPECT_EQ(board.layerImage(p.tag).size(), QSize(p.width, p.height)) << p.picture;

        // The pointer over ball 3: its caption picture of the language shows in its place.
        const QPoint over = centreOf(*form, 3);
        // Hover is applied on the next tick, hence the timer call after the move.
        form->boardMouseMove(over);
        form->moveballstimerTimer();
        EXPECT_EQ(form->animation().shownCaption(), 3);
        // The centre pixel of ball 3's layer shows which caption colour is drawn.
        const QRgb shown = board.layerImage(3).pixel(board.layerImage(3).rect().center());
        EXPECT_EQ(QColor(shown), letter == 'A' ? afrikaansCaption : englishCaption);
        EXPECT_EQ(form->board()->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(messages.isEmpty());

    // A missing caption picture: the message, and the menu closes 0.2 s later.
    QFile::remove(host.folder + "imglib/o7_A.png");
    auto form = openMenu();
    EXPECT_EQ(messages, QStringList{"Some image files are missing! Please re-install this program!"});
    EXPECT_TRUE(form->closetimer.isActive());
    EXPECT_EQ(form->closetimer.interval(), 200);
}

TEST_F(GamesMenu, BackBallFliesAwayAndClosesTransparentCornersDoNothing) {
    auto form = openMenu();
    const QRect ball1 = form->animation().drawRect(1);
    // Eight pixels in from the corner is outside the ellipse, so the click meets only transparent
    // pixels and chooses nothing.
    form->boardMouseDown(ball1.topLeft() + QPoint(8, 8)); // outside the round picture
    EXPECT_EQ(form->animation().chosen(), -1);
    EXPECT_TRUE(host.sounds.empty());

    form->boardMouseDown(centreOf(*form, launcher::BackBall));
    EXPECT_EQ(form->animation().chosen(), launcher::BackBall);
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Back});
    ASSERT_TRUE(form->closetimer.isActive());
    // The one-second close leaves time for the balls to fly; the test fires closetimerTimer itself
    // rather than waiting.
    EXPECT_EQ(form->closetimer.interval(), 1000);
    form->boardMouseDown(centreOf(*form, 1)); // nothing more while the balls fly
    EXPECT_EQ(host.sounds.size(), 1u);
    form->closetimerTimer();
    EXPECT_FALSE(form->isVisible());
    // 0 means the menu closed without leaving the program, unlike the 1 after Yes to the leave
    // question.
    EXPECT_EQ(form->leaveProgram(), 0);
}

TEST_F(GamesMenu, LeaveBallAsksFirstInTheLanguage) {
    host.language = 'A';
    language::setTrainerLanguage('A');
    auto form = openMenu();
    form->boardMouseDown(centreOf(*form, launcher::LeaveBall));
    EXPECT_TRUE(form->leavepanel->isVisible());
    // The question comes out in Afrikaans because setTrainerLanguage was switched, not only
    // host.language.
    EXPECT_EQ(form->exittext->text(), "Is jy seker jy wil heeltemal uit die program gaan?");
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Exit});
    EXPECT_EQ(host.musicStops, 1);
    EXPECT_FALSE(form->moveballstimer.isActive()) << "the menu rests behind the question";
    // No holds the focus, so a stray Enter does not leave the program.
    EXPECT_EQ(form->focusWidget(), form->nobut);

    // Escape acts as No: a cancel sound, the music back on and the animation running again.
    QTest::keyClick(form.get(), Qt::Key_Escape); // Escape says No
    EXPECT_FALSE(form->leavepanel->isVisible());
    EXPECT_EQ(host.sounds.back(), Sound::Cancel);
    EXPECT_EQ(host.musicResumes, 1);
    EXPECT_TRUE(form->moveballstimer.isActive());
    EXPECT_TRUE(form->isVisible());

    form->boardMouseDown(centreOf(*form, launcher::LeaveBall));
    // Yes sets leaveProgram to 1 and closes after 200 ms.
    form->yesbutClick();
    EXPECT_EQ(form->leaveProgram(), 1);
    EXPECT_EQ(form->closetimer.interval(), 200);
}

TEST_F(GamesMenu, GameSaysFocussedAndClosedTheMenusStepAsideAndComeBackOnce) {
    host.language = 'A';
    // The game says focussed, waits, says closed, waits again and exits with 0.
    installGame("focussed,wait:300,closed,wait:300,exit:0");
    auto form = openMenu();
    form->boardMouseDown(centreOf(*form, 4));
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Pop});
    EXPECT_TRUE(form->board()->board().hasLayer(launcher::SpinnerLayer));

    // The menu and the main widget hide only once the game has sent focussed.
    ASSERT_TRUE(waitFor([&] { return form->steppedAside(); })) << "hidden once the game is up";
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(waitFor([&] { return !form->steppedAside() && form->isVisible() && main.isVisible(); }))
        << "back on closed";
    // Closed brings both back and clears the chosen ball, so another game can be picked.
    EXPECT_EQ(form->animation().chosen(), -1);
    ASSERT_TRUE(waitFor([&] { return !form->gameRun().running(); }));
    // After the game exits, the menu must neither hide nor come back a second time.
    QTest::qWait(200);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(host.musicResumes, 0) << "the music stays stopped after closed";

    const QStringList lines = log();
    // The fake game logged its arguments: the key, the language letter and two more of value 1.
    EXPECT_EQ(lines.filter("arg:"), QStringList({"arg:-42", "arg:A", "arg:1", "arg:1"}));
    // canonicalPath resolves any links in the scratch folder, so the logged working directory
    // compares equal.
    EXPECT_TRUE(lines.contains("cwd:" + QDir(host.folder + "sumfire").canonicalPath()));
    EXPECT_TRUE(lines.contains("reply:OK>-42>A"));
    // The game received the reply to focussed and the result 400 for closed.
    EXPECT_TRUE(lines.contains("closed:400"));
}

// Shown the one way the main menu shows a screen, the menu hides its frame for the game without ending
// the modal run, and shows it again afterwards.
TEST_F(GamesMenu, ItsFrameStepsAsideForTheGameWithoutEndingTheMenu) {
    installGame("focussed,wait:300,closed,wait:300,exit:0");
    // Kept on the stack and shown only through host.openScreen, which blocks in a modal run of its
    // own; the driver timer takes each step from inside that run.
    Tgameform form(host);
    form.PrepareGamesMenu();
    main.show();
    int stage = 0;
    bool frameHidden = false, frameBack = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The form sits in a graphics scene, and the window of its first view is the frame that
        // must step aside.
        QWidget* frame = form.graphicsProxyWidget()->scene()->views().first()->window();
        // Clicks only count after the first animation tick.
        if (stage == 0 && form.animation().started()) {
            form.boardMouseDown(centreOf(form, 4));
            stage = 1;
        } else if (stage == 1 && form.steppedAside()) {
            frameHidden = !frame->isVisible() && !main.isVisible();
            stage = 2;
        } else if (stage == 2 && !form.gameRun().running() && frame->isVisible() && main.isVisible()) {
            frameBack = true;
            // Closing the form ends the modal run, so openScreen returns.
            form.closetimerTimer();
        }
    });
    driver.start(20);
    // Ends the modal run after 20 s if a stage never arrives, so the test fails rather than hangs.
    QTimer::singleShot(20000, &form, [&form] { form.closetimerTimer(); }); // a way out if it hangs
    host.openScreen(form);
    EXPECT_TRUE(frameHidden);
    EXPECT_TRUE(frameBack);
    EXPECT_TRUE(log().contains("closed:400"));
}

TEST_F(GamesMenu, GameThatEndsWithoutAWordOrCrashesBringsTheMenusBack) {
    // Neither script sends focussed or closed, so the menus must come back from the process ending
    // alone.
    for (const char* script : {"exit:3", "crash"}) {
        installGame(script);
        auto form = openMenu();
        form->boardMouseDown(centreOf(*form, 4));
        ASSERT_TRUE(waitFor([&] { return form->gameRun().broughtBack() && !form->gameRun().running(); }))
            << script;
        EXPECT_TRUE(waitFor([&] { return form->isVisible() && main.isVisible(); }));
        EXPECT_EQ(form->animation().chosen(), -1) << script;
        // The music resumes on this path, unlike after a closed message.
        EXPECT_EQ(host.musicResumes, 1) << script;
        host.musicResumes = 0;
        // Removed so the next installGame's copy does not meet an existing file.
        QFile::remove(host.folder + "sumfire/sumfire");
    }
}

TEST_F(GamesMenu, SilentGameHidesTheTrainerAfterTheDelayAndMayOutliveIt) {
    installGame("hang");
    auto form = openMenu();
    form->LMDGlobalHotKey1KeyDown(); // Ctrl+H hides nothing without a game, so nothing is lost from view
    // steppedAside stays false when no game runs.
    EXPECT_FALSE(form->steppedAside());
    form->boardMouseDown(centreOf(*form, 4));
    // The 15-second hide timer is armed only once the game process has started, hence the wait.
    ASSERT_TRUE(waitFor([&] { return form->hideformtimer.isActive(); })) << "armed once the game has started";
    EXPECT_EQ(form->hideformtimer.interval(), 15000);
    // Kept so the test can check, after the form is gone, that the game process lives on.
    const qint64 pid = form->executer->processId();

    // No second game while one runs.
    form->boardMouseDown(centreOf(*form, 2));
    // The second click is ignored while a game runs, so ball 4 stays chosen.
    EXPECT_EQ(form->animation().chosen(), 4);

    // Fired by hand instead of waiting 15 s.
    form->hideformtimerTimer();
    EXPECT_TRUE(form->steppedAside());
    EXPECT_FALSE(main.isVisible());
    form->LMDGlobalHotKey2KeyDown(); // Ctrl+S: back
    ASSERT_TRUE(waitFor([&] { return form->isVisible() && main.isVisible(); }));
    form->LMDGlobalHotKey1KeyDown(); // Ctrl+H: aside again while the game runs
    EXPECT_TRUE(form->steppedAside());
    EXPECT_FALSE(form->isVisible());

    // A second start of the trainer brings the main menu forward: the games menu comes with it.
    main.show();
    // Showing the main widget again, as a second start does, brings the games menu back with it.
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));

    // The trainer ends while the game runs: the game goes on.
    form.reset();
    QTest::qWait(100);
    // Signal 0 only probes whether the process exists; the SIGKILL that follows cleans it up.
    EXPECT_EQ(::kill(pid_t(pid), 0), 0) << "the game still runs";
    ::kill(pid_t(pid), SIGKILL);
}

TEST_F(GamesMenu, MissingOrUnusableProgramIsReportedAndTheMenuCloses) {
    struct Case {
        int ball;
        const char* path;
        bool present; // there, but not executable
    };
    // Ball 1's program is absent, and ball 2's is written as a plain script without the execute
    // bit; both give the same message naming the path.
    for (const Case c : {Case{1, "skyfloat/skyfloat", false}, Case{2, "orequest/orequest", true}}) {
        messages.clear();
        if (c.present) {
            ASSERT_TRUE(mmtest::writeFile(host.folder + c.path, "#!/bin/sh\n"));
        }
        auto form = openMenu();
        form->boardMouseDown(centreOf(*form, c.ball));
        EXPECT_EQ(messages,
                  QStringList{QStringLiteral("An application is missing - %1. Please re-install to fix the "
                                             "problem.")
                                  .arg(c.path)});
        // The menu closes after the message, and no game is left running.
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->gameRun().running());
    }
}

// The animation costs nothing while nobody can see the menu: its timer stops while the window is
// minimised or hidden and runs again when it is back.
TEST_F(GamesMenu, RestsWhileItsWindowIsMinimisedOrHidden) {
    auto form = openMenu();
    EXPECT_TRUE(form->moveballstimer.isActive());
    // Each step flips whether the window can be seen.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"minimised", [&] { form->showMinimized(); }},
        {"restored", [&] { form->showNormal(); }},
        {"hidden", [&] { form->hide(); }},
        {"shown", [&] { form->show(); }}};
    bool seen = true;
    for (const auto& [name, step] : steps) {
        step();
        // Lets the show, hide and window-state events reach the form before the timer is checked.
        QApplication::processEvents();
        // seen starts true and turns false, true, false, true over minimised, restored, hidden and
        // shown.
        seen = !seen; // every step turns it
        EXPECT_EQ(form->moveballstimer.isActive(), seen) << name;
    }
}
