/*
 * Builds a fake trainer host whose tables folder holds caption images for every ball and copies of
 * the five built game programs. It then starts each of the first five balls through a fresh games
 * form, switching language from ball to ball. Each game must say it is up, hiding the trainer's
 * main window, and then end so that the form and main window show again.
 */
#include "testsupport/TestFolders.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/launcher/Tgameform.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Polls every 20 ms until done or the deadline; done is asked once more at the end, so a condition
// met just as time runs out still counts.
bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    return done();
}

} // namespace

// Every ball of the trainer's games menu starts its game as built, in either language: the game comes
// up and says so (the trainer hides), then it closes (here by itself after a while) and the trainer
// comes back.
TEST(OutsideGames, EveryBallOfTheGamesMenuStartsItsGame) {
    host::FakeTrainerHost host;
    QWidget main;
    host.key = -42;
    host.main = &main;
    host.screens = host::FakeTrainerHost::Screens::Framed;
    host.folder = mmtest::scratchDir() + "/tables/";
    QDir().mkpath(host.folder + "imglib");
    // A caption per ball in both languages, 200 px square for balls 1 to 5 and 100 px for the
    // rest.
    for (int ball = 1; ball <= launcher::BallCount; ++ball) {
        QImage caption(ball > 5 ? 100 : 200, ball > 5 ? 100 : 200, QImage::Format_ARGB32);
        caption.fill(Qt::red);
        for (const char* letter : {"E", "A"})
            ASSERT_TRUE(
                caption.save(host.folder + QStringLiteral("imglib/o%1_%2.png").arg(ball).arg(letter)));
    }
    const char* games[] = {"skyfloat", "orequest", "tanglebox", "sumfire", "mousetrail"};
    for (const char* game : games) {
        const QString name = QString::fromLatin1(game);
        QDir().mkpath(host.folder + name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(OUTSIDE_GAMES_DIR) + name + u'/' + name,
                                host.folder + name + u'/' + name))
            << game;
    }
    qputenv("MM_END_AFTER_MS", "2500");
    for (int ball = 1; ball <= 5; ++ball) {
        // Odd balls run in English, even ones in Afrikaans: ball 1 E, 2 A, 3 E and so on.
        host.language = ball % 2 ? 'E' : 'A';
        Tgameform form(host);
        // Any message the form would show the user fails the test.
        form.setMessagePresenter([&](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        form.PrepareGamesMenu();
        form.show();
        main.show();
        form.moveballstimerTimer();
        form.boardMouseDown(form.animation().drawRect(ball).center());
        // Ball n starts games[n - 1], so the array's order must match the menu's.
        ASSERT_TRUE(form.gameRun().running()) << games[ball - 1];
        EXPECT_TRUE(waitFor([&] { return form.steppedAside(); }, 10000))
            << games[ball - 1] << " says it is up";
        EXPECT_FALSE(main.isVisible());
        EXPECT_TRUE(waitFor([&] {
            return !form.gameRun().running() && main.isVisible() && form.isVisible();
        })) << games[ball - 1]
            << " closes and the trainer comes back";
        // Each ball gets its own form; closing it here ends that form before the next is built.
        form.close();
    }
    qunsetenv("MM_END_AFTER_MS");
}
