/*
 * Drives the shared game window end to end. A minimal game finishes its round as soon as it
 * starts, and a separate local-socket server plays the games menu. These check the menu exchange
 * and the greeting, which results are stored and enter the top ten, and that numbers drawn in a
 * round window fit it.
 */
#include "outside/kit/OutsideWindow.h"
#include "common/PictureButton.h"
#include "outside/kit/GameArt.h"
#include "outside/kit/OutsideMain.h"
#include "outside/kit/OutsideRecords.h"
#include "outside/kit/testing/StoredRound.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDateTime>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <cmath>
#include <future>
#include <gtest/gtest.h>
#include <memory>

using namespace outside;

namespace {

// The smallest game: a round is over as soon as it starts, with the result it is given.
class InstantGame : public OutsideWindow {
public:
    // ready() runs here because the base window's virtuals reach this class only once its own
    // constructor is under way.
    InstantGame(const GameArgs& args, RoundResult result)
        : OutsideWindow(args, "tanglebox", nullptr), result_(std::move(result)) {
        ready();
    }
    int stops = 0;

protected:
    // Finishing inside startRound means a level click goes straight to the end panel.
    void startRound(int) override { finishRound(result_); }
    // Counts stop requests, so a test can see that finishing a round also stops it.
    void stopRound() override { ++stops; }
    QString gameName() const override { return QStringLiteral("Instant"); }

private:
    RoundResult result_;
};

// A games menu written from the interface's description alone, not from the trainer's code, on a thread
// of its own (a game waits for the answer to "closed"): it takes one connection, answers each frame as
// the trainer does and keeps the texts it got.
class IndependentMenu {
public:
    explicit IndependentMenu(QString reply)
        : name_(QStringLiteral("outside-kit-test-%1").arg(qApp->applicationPid())) {
        std::promise<void> listening;
        auto ready = listening.get_future();
        // The lambda keeps a reference to the promise, so the constructor must wait for it below
        // before returning.
        thread_.reset(QThread::create([this, reply, &listening] { serve(reply, listening); }));
        thread_->start();
        // Waiting until the server listens makes sure the game never tries to connect before the
        // name exists.
        ready.wait();
    }
    // Joins the serving thread, so texts is complete once the menu goes out of scope.
    ~IndependentMenu() { thread_->wait(); }
    const QString& name() const { return name_; }
    QStringList texts; // read after the destructor's join

private:
    // Each frame field is a 32-bit little-endian number.
    static QByteArray u32(quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    void serve(const QString& reply, std::promise<void>& listening) {
        QLocalServer server;
        // Removes a server name left from an earlier run, so listen can take it.
        QLocalServer::removeServer(name_);
        server.listen(name_);
        listening.set_value();
        if (!server.waitForNewConnection(5000)) return;
        QLocalSocket* socket = server.nextPendingConnection();
        QByteArray buffer;
        // Serving ends after two texts, or when the game is silent for 5 s.
        while (texts.size() < 2 && socket->waitForReadyRead(5000)) {
            buffer += socket->readAll();
            // A frame is an 8-byte header, a tag and a length, followed by length bytes of text
            // ending in a NUL.
            while (buffer.size() >= 8) {
                const quint32 tag = qFromLittleEndian<quint32>(buffer.constData());
                const quint32 length = qFromLittleEndian<quint32>(buffer.constData() + 4);
                // A partial frame waits in the buffer for more bytes.
                if (quint32(buffer.size()) < 8 + length) break;
                const QByteArray text = buffer.mid(8, length);
                buffer.remove(0, 8 + length);
                EXPECT_EQ(tag, 0u);
                EXPECT_TRUE(text.endsWith('\0'));
                texts.append(QString::fromLatin1(text.chopped(1)));
                if (texts.last() == "focussed") {
                    const QByteArray r = reply.toLatin1() + '\0';
                    // "focussed" is answered with a frame holding the reply text, followed by the
                    // number 300; every other text gets the single number 400.
                    socket->write(u32(0) + u32(quint32(r.size())) + r + u32(300));
                } else {
                    socket->write(u32(400));
                }
                socket->flush();
                socket->waitForBytesWritten(1000);
            }
        }
        // Gives the game a moment to hang up before the server closes.
        socket->waitForDisconnected(500);
    }

    QString name_;
    std::unique_ptr<QThread> thread_;
};

} // namespace

TEST(OutsideWindow, SpeaksTheMenusInterfaceAndGreetsTheChildTheMenuNames) {
    store::ResultStore results{storetest::testFolders()};
    QString name = QStringLiteral("thabo");
    const qint64 key = results.RegisterUser(name);
    QStringList texts;
    {
        // The reply carries the registered key, so the game can look up the child's name.
        IndependentMenu menu(QStringLiteral("OK>%1>E").arg(key));
        // The variable is set only while the window is built.
        qputenv("MM_GAMESMENU_SOCKET", menu.name().toLatin1());
        InstantGame w(GameArgs{}, {});
        qunsetenv("MM_GAMESMENU_SOCKET");
        EXPECT_EQ(w.hellolabel->text(), "Choose a level:");
        w.show();
        // The menu's reply arrives through the event loop after show, so the name has to be waited
        // for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.playerName() == "Thabo"; }, 5000));
        EXPECT_EQ(w.hellolabel->text(), "Hi, Thabo! Choose a level:");
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.levelbuts[0]));
        QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << "no key closes the game";
        w.close();
        texts = std::move(menu.texts);
    }
    // Once the block has closed the window and joined the thread, the menu must have received
    // exactly the focus text and then the close text.
    EXPECT_EQ(texts, (QStringList{"focussed", "closed"}));
}

TEST(OutsideWindow, AFinishedRoundIsKeptOnlyForAChildOfTheTrainer) {
    const RoundResult round{2, 9, 1, 1500, 1234, std::vector<AnswerRow>(10, AnswerRow{3, 4, true, {12}})};
    store::ResultStore results{storetest::testFolders()};
    QString name = QStringLiteral("lerato");
    const qint64 key = results.RegisterUser(name);
    const QDateTime from = QDateTime::currentDateTime().addDays(-1), to = from.addDays(2);
    // The three runs are a round with no key, one for the no-user key, and one for the registered
    // child in Afrikaans.
    for (const auto& args : {GameArgs{}, GameArgs{store::kNoUser}, GameArgs{key, 'A'}}) {
        // The language is set before the window is built, so its texts come out in that language.
        setGameLanguage(args.languageLetter, "tanglebox");
        InstantGame w(args, round);
        // Level 2 starts the instant round, which opens the end panel at once.
        w.levelbutClick(2);
        ASSERT_TRUE(w.endpanel->isVisibleTo(&w));
        EXPECT_EQ(w.resultlabel->text(),
                  args.languageLetter == 'A' ? "Jy het 9 uit 10 reg!" : "You got 9 out of 10 right!");
        EXPECT_FALSE(w.newbestlabel->text().isEmpty()) << "the first score enters the top ten";
        EXPECT_GE(w.stops, 1);
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.againbut));
    }
    // Restores English for the tests that follow.
    setGameLanguage('E', "tanglebox");
    // Only the registered child's round is stored, so exactly one session is found under that key.
    const auto stored = outside::testing::storedRound(key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->session.score, 1234);
    results.LoadSessions(store::kNoUser, from, to);
    EXPECT_TRUE(results.sessions().empty());
    mm::TopTen topTen = makeTopTen("tanglebox", storetest::testFolders().SharedDocumentsFolder());
    topTen.load();
    // All three runs enter the top ten, stored ones or not.
    EXPECT_EQ(topTen.count(), 3);
    EXPECT_EQ(topTen.entry(1).nameText(), "GUEST");
}

// A number written in a round window (Sumfire's rockets) stays inside the circle for every value a game
// shows, up to three digits, centred in it; two digits keep the size asked for.
TEST(GameArt, NumbersStayInsideTheirRoundWindow) {
    // The circle's radius is 27, which the farthest inked pixel must not exceed.
    const QRect round(23, 23, 54, 54); // on a larger canvas, so that ink past the circle shows
    const QPointF centre = QRectF(round).center();
    auto ink = [&](const QString& text) {
        QPixmap blank(100, 100);
        blank.fill(Qt::transparent);
        const QImage drawn = withTextInRound(blank, text, 30, Qt::black, round).toImage();
        QRect inked;
        double farthest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 0) {
                    inked |= QRect(x, y, 1, 1);
                    farthest = std::max(farthest, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()));
                }
        return std::pair{inked, farthest};
    };
    // Every value up to 199 is checked, then every 37th (200, 237, … 977).
    for (int n = 0; n <= 999; n += (n < 200 ? 1 : 37)) {
        SCOPED_TRACE(n);
        const auto [inked, farthest] = ink(QString::number(n));
        EXPECT_LE(farthest, 27.0);
        EXPECT_LE(std::abs(QRectF(inked).center().x() - centre.x()), 1.5);
        EXPECT_LE(std::abs(QRectF(inked).center().y() - centre.y()), 1.5);
    }
    // "88" is as tall as in a box with room to spare.
    QPixmap blank(100, 100);
    blank.fill(Qt::transparent);
    const QImage free = withText(blank, "88", 30, Qt::black).toImage();
    int top = free.height(), bottom = -1;
    for (int y = 0; y < free.height(); ++y)
        for (int x = 0; x < free.width(); ++x)
            if (qAlpha(free.pixel(x, y)) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
    // Two digits must not be shrunk to fit the circle: their ink height equals that of the same
    // text drawn with no circle.
    EXPECT_EQ(ink("88").first.height(), bottom - top + 1);
}
