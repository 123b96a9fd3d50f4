// Runs on an offscreen screen of 1280 x 1024, larger than the 800 x 600 scene and of another shape.
#include "testsupport/TestFolders.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/launcher/Tgameform.h"
#include "trainer/practice/worksheet/WorksheetWindow.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/Settings.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "common/BoardSpot.h"
#include "common/BoardView.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Full screen, a screen opened from the menu fills the same scaled, letterboxed scene as the board:
// no window of another size shows through.
TEST(FullscreenScreens, TheWorksheetFillsTheScaledSceneOfTheMenu) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
    ASSERT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, true}));
    Tmenuform menu(mmtest::scratchDir() + "/");
    menu.show();
    menu.FormActivate([] { return QChar('E'); });
    menu.setLoggedIn("Anna", 42);
    QApplication::processEvents();
    ASSERT_EQ(menu.geometry(), QRect(0, 0, 1280, 1024));
    const QRect scene = menu.board()->sceneRect();
    ASSERT_EQ(scene, QRect(0, 32, 1280, 960)); // black bars of 32 pixels above and below

    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* frame = qobject_cast<host::ScreenFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        auto* wbform = qobject_cast<worksheet::WorksheetWindow*>(frame->screen());
        ASSERT_NE(wbform, nullptr);
        opened = true;
        EXPECT_EQ(frame->geometry(), menu.geometry());
        EXPECT_TRUE(frame->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(frame->screenRect(), scene);
        // What the frame shows: the worksheet's picture in the scene, black bars outside it.
        const QImage shown = frame->grab().toImage();
        EXPECT_EQ(shown.pixelColor(640, 10), QColor(Qt::black));
        EXPECT_EQ(shown.pixelColor(640, 1010), QColor(Qt::black));
        EXPECT_NE(shown.pixelColor(640, 500), QColor(Qt::black));
        // Escape reaches the worksheet, which leaves as its back button does, a second later.
        QTest::keyClick(frame, Qt::Key_Escape);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(wbform->findChild<QTimer*>("closetimer")->isActive());
        wbform->closetimerTimer();
    });
    menu.boardMouseMove({150, 480});
    menu.boardMouseDown({150, 480});
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// How far apart two colours are, channel by channel.
int colourDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Counts the pixels of the paint events a widget gets.
struct PaintedArea : QObject {
    long pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += long(r.width()) * r.height();
        return false;
    }
};

} // namespace

// Full screen, the games menu paints only what moved and its moving balls leave nothing behind: what the
// screen shows after the ticks is what a whole repaint shows (no seams, no stale pixels), and it is the
// board scaled into the scene.
TEST(FullscreenScreens, TheGamesMenuRepaintsWhatMovedAsAWholeRepaintWould) {
    ASSERT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, true}));
    Tmenuform menu(QStringLiteral(MM_TABLES_DIR "/"));
    menu.show();
    menu.FormActivate([] { return QChar('E'); });
    menu.setLoggedIn("Anna", 42);
    QApplication::processEvents();
    const QRect scene = menu.board()->sceneRect();

    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* frame = qobject_cast<host::ScreenFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        auto* games = qobject_cast<Tgameform*>(frame->screen());
        ASSERT_NE(games, nullptr);
        opened = true;
        games->moveballstimer.stop(); // the ticks below are the only ones between the two pictures
        QScreen* screen = frame->windowHandle()->screen();
        ASSERT_NE(screen, nullptr);
        QApplication::processEvents();
        QWidget* viewport = frame->findChild<QGraphicsView*>()->viewport();
        PaintedArea painted;
        viewport->installEventFilter(&painted);
        QApplication::processEvents();
        EXPECT_EQ(painted.pixels, 0); // nothing moves, nothing is painted
        for (int tick = 0; tick < 12; ++tick) {
            games->moveballstimerTimer();
            QApplication::processEvents();
        }
        viewport->removeEventFilter(&painted);
        // Only what moved was painted: far less than twelve whole views.
        EXPECT_GT(painted.pixels, 0);
        EXPECT_LT(painted.pixels, 12 * viewport->width() * viewport->height() * 3 / 4);
        const QImage partly = screen->grabWindow(frame->winId()).toImage();
        frame->findChild<QGraphicsView*>()->viewport()->repaint();
        const QImage whole = screen->grabWindow(frame->winId()).toImage();
        ASSERT_EQ(partly.size(), whole.size());
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += partly.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differing, 0);

        const QImage board = games->board()->board().render().scaled(scene.size(), Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation);
        for (const QPoint p : {QPoint(100, 100), QPoint(640, 480), QPoint(1100, 900), QPoint(300, 700)})
            EXPECT_LE(colourDistance(whole.pixel(p + scene.topLeft()), board.pixel(p)), 24)
                << p.x() << "," << p.y();
        games->closetimerTimer();
    });
    menu.spot(shell::GamesHotspot)->click();
    EXPECT_TRUE(opened);
}
