// Speed of the games menu: one animation tick of the model, one tick of the shown window with its
// repaint, and a frame from a game answered by the menu's server.
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/launcher/GamesMenuServer.h"
#include "trainer/launcher/MenuAnimation.h"
#include "trainer/launcher/MenuMessage.h"
#include "trainer/launcher/Tgameform.h"

#include <QApplication>
#include <QLocalSocket>
#include <benchmark/benchmark.h>

static void BM_AnimationTick(benchmark::State& state) {
    launcher::MenuAnimation animation(mm::seededRandom(1));
    int hovered = 1;
    for (auto _ : state) {
        animation.tick(hovered);
        hovered = hovered % 7 + 1;
        benchmark::DoNotOptimize(animation.ball(1).pos);
    }
}
BENCHMARK(BM_AnimationTick);

// The tick as the timer runs it, with the pointer on a ball, and the repaint of what it moved.
static void BM_MenuTickAndRepaint(benchmark::State& state) {
    QWidget main;
    host::FakeTrainerHost host;
    host.key = 1;
    host.folder = QStringLiteral(MM_TABLES_FOLDER "/");
    host.main = &main;
    host.screens = host::FakeTrainerHost::Screens::Framed;
    Tgameform form(host);
    form.PrepareGamesMenu();
    form.moveballstimer.stop();
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.boardMouseMove(form.animation().drawRect(3).center());
        form.moveballstimerTimer();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MenuTickAndRepaint)->Unit(benchmark::kMillisecond);

// From a game's "focussed" frame written to the reply and the result read back.
static void BM_FrameAnswered(benchmark::State& state) {
    launcher::GamesMenuServer server;
    server.setPlayer(-1234567890, 'A');
    if (!server.listen()) {
        state.SkipWithError("cannot listen");
        return;
    }
    QLocalSocket game;
    game.connectToServer(server.socketName());
    game.waitForConnected(1000);
    const QByteArray frame = launcher::encodeFrame("focussed");
    const qint64 answer = launcher::encodeFrame("OK>-1234567890>A").size() + launcher::kResultSize;
    for (auto _ : state) {
        game.write(frame);
        game.flush();
        while (game.bytesAvailable() < answer) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            game.waitForReadyRead(0);
        }
        benchmark::DoNotOptimize(game.read(answer));
    }
}
BENCHMARK(BM_FrameAnswered)->Unit(benchmark::kMicrosecond);
