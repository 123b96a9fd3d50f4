/*
 * Drives GamesMenuServer over real local sockets, and drives GamesMenuClient through the
 * environment variable that names the server's socket. Each fixture test sets the player reply
 * before listen and connects raw QLocalSocket peers. It writes frames built with encodeFrame and
 * compares the answers with encodeFrame and encodeResult, while signal spies count focussed and
 * closing. The client test runs the server on a thread of its own, so the client's blocking calls
 * cannot starve it.
 */
#include "common/Folders.h"
#include "trainer/launcher/GamesMenuClient.h"
#include "trainer/launcher/GamesMenuServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace launcher;

namespace {

// Runs the event loop until the socket holds n bytes or is disconnected; returns what it holds.
QByteArray receive(QLocalSocket& socket, int n, int timeoutMs = 3000) {
    // Returns early with fewer than n bytes if the peer disconnects or the deadline passes, so a
    // short answer shows up as a failed comparison rather than a hang.
    const QDeadlineTimer deadline(timeoutMs);
    while (socket.bytesAvailable() < n && socket.state() == QLocalSocket::ConnectedState &&
           !deadline.hasExpired())
        QTest::qWait(5);
    return socket.read(n);
}

bool dropped(QLocalSocket& socket, int timeoutMs = 3000) {
    const QDeadlineTimer deadline(timeoutMs);
    // QTest::qWait keeps the event loop turning, which is what lets the socket notice that the
    // server has closed it.
    while (socket.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired())
        QTest::qWait(5);
    return socket.state() == QLocalSocket::UnconnectedState;
}

class GamesMenuLink : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before listen so that the very first focussed frame is answered with this key and
        // letter.
        server.setPlayer(-1234567890123, 'A');
        ASSERT_TRUE(server.listen());
    }
    std::unique_ptr<QLocalSocket> connectClient() {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(server.socketName());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // returning void; a failed connect then also shows in later checks.
        EXPECT_TRUE(socket->waitForConnected(3000));
        return socket;
    }

    GamesMenuServer server;
    // Declared after server, so the spies are built on an object that already exists.
    QSignalSpy focussed{&server, &GamesMenuServer::focussed};
    QSignalSpy closing{&server, &GamesMenuServer::closing};
};

} // namespace

TEST_F(GamesMenuLink, EveryFrameIsAnsweredAndFocussedGetsTheReplyFirst) {
    EXPECT_TRUE(server.socketName().startsWith(mm::runtimeFolder()));
    // 0x0077 covers the group and other read, write and execute bits of QFile::Permissions, so
    // only the owner may use the folder.
    EXPECT_EQ(QFileInfo(mm::runtimeFolder()).permissions() & 0x0077, 0) << "no one else enters the folder";

    auto game = connectClient();
    const QByteArray reply = encodeFrame("OK>-1234567890123>A");
    game->write(encodeFrame("focussed"));
    // The reply frame and a four-byte result are read in one go, which checks that the reply comes
    // before the result of 300.
    EXPECT_EQ(receive(*game, int(reply.size()) + 4), reply + encodeResult(300));
    EXPECT_EQ(focussed.count(), 1);

    struct Case {
        QByteArray frame;
        qint32 result;
        int closings;
    };
    // A frame with tag 3 gets -1 and raises no closing, closed gets 400 and raises closing, and
    // bye gets 0 yet still raises closing.
    const Case cases[] = {
        {encodeFrame("closed", 3), -1, 0}, {encodeFrame("closed"), 400, 1}, {encodeFrame("bye"), 0, 2}};
    for (const Case& c : cases) {
        game->write(c.frame);
        EXPECT_EQ(receive(*game, 4), encodeResult(c.result));
        EXPECT_EQ(closing.count(), c.closings);
    }
    // Only the first frame counted as focussed.
    EXPECT_EQ(focussed.count(), 1);
}

TEST_F(GamesMenuLink, BadPeersAreDroppedWhileOthersAreServed) {
    // Gives each peer 100 ms to deliver its first frame, so the silent and truncated peers below
    // are dropped quickly.
    server.setPartialFrameMs(100);
    auto silent = connectClient(); // connects and never says anything

    // Tag 0 with a length field that declares far more bytes than the eight that are sent.
    QByteArray huge(8, '\0');
    huge[4] = '\xff';
    huge[5] = '\xff';
    huge[6] = '\xff';
    // The second frame has its final zero byte replaced by a letter; the third declares nine text
    // bytes but sends three, so only the partial-frame timeout can end it.
    const QByteArray bad[] = {huge, encodeFrame("closed").chopped(1) + "x",
                              QByteArray("\0\0\0\0\x09\0\0\0foc", 11)};
    for (const QByteArray& bytes : bad) {
        auto peer = connectClient();
        peer->write(bytes);
        EXPECT_TRUE(dropped(*peer)) << bytes.toHex().constData();
    }
    // No bad peer reached either signal.
    EXPECT_EQ(focussed.count() + closing.count(), 0);
    // Silence holds no place: the connection goes when its first frame does not come in time.
    EXPECT_TRUE(dropped(*silent));

    // At most MaxClients at once; games that have spoken keep their place however long they are quiet.
    std::vector<std::unique_ptr<QLocalSocket>> games;
    for (int i = 0; i < GamesMenuServer::MaxClients; ++i) {
        games.push_back(connectClient());
        games.back()->write(encodeFrame("bye"));
        EXPECT_EQ(receive(*games.back(), 4), encodeResult(0));
    }
    // 300 ms is well past the 100 ms partial-frame limit, so any spoken client the server meant to
    // time out would be gone by now.
    QTest::qWait(300);
    EXPECT_EQ(server.connectionCount(), GamesMenuServer::MaxClients);
    // One connection past MaxClients is refused.
    auto fifth = connectClient();
    EXPECT_TRUE(dropped(*fifth));

    // A client from the full set is still served after the quiet wait.
    games.back()->write(encodeFrame("closed"));
    EXPECT_EQ(receive(*games.back(), 4), encodeResult(400));

    // Closing the server also drops the connections it already holds.
    server.close();
    EXPECT_TRUE(dropped(*games.front()));
}

TEST(GamesMenuClient, TalksToTheMenuNamedInItsEnvironment) {
    {
        // Without the variable the client has no menu, and sendClosed fails at once instead of
        // waiting.
        qunsetenv(GamesMenuServer::EnvironmentName);
        GamesMenuClient alone;
        EXPECT_FALSE(alone.hasMenu());
        EXPECT_FALSE(alone.sendClosed(100));
    }
    // The menu in a thread of its own, as the trainer is a process of its own.
    QThread thread;
    // Created without a parent so it can move to the thread; deleteLater on finished destroys it
    // in that thread.
    auto* server = new GamesMenuServer;
    server->setPlayer(48879, 'E');
    server->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, server, &QObject::deleteLater);
    thread.start();
    QString name;
    // BlockingQueuedConnection runs listen on the server's own thread and waits for the socket
    // name, which stays empty if listen failed.
    QMetaObject::invokeMethod(
        server, [&] { return server->listen() ? server->socketName() : QString(); },
        Qt::BlockingQueuedConnection, &name);
    ASSERT_FALSE(name.isEmpty());
    // Set before the client below is built, so that client finds the menu.
    qputenv(GamesMenuServer::EnvironmentName, name.toLocal8Bit());

    GamesMenuClient client;
    QSignalSpy replied(&client, &GamesMenuClient::replied);
    // Asynchronous: the answer arrives later as the replied signal, carrying the key and the
    // letter.
    client.sendFocussed();
    ASSERT_TRUE(replied.wait(3000));
    EXPECT_EQ(replied.at(0).at(0).toLongLong(), 48879);
    EXPECT_EQ(replied.at(0).at(1).value<QChar>(), QChar('E'));
    // Blocks for up to 3000 ms waiting for the result, which is 400 for closed.
    EXPECT_EQ(client.sendClosed(3000), 400);

    qunsetenv(GamesMenuServer::EnvironmentName);
    // quit, then wait, so the server is deleted before the test returns.
    thread.quit();
    thread.wait();
}
