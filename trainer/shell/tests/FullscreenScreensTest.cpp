// Runs on an offscreen screen of 1280 x 1024, larger than the 800 x 600 scene and of another shape.
#include "testsupport/TestFolders.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/practice/worksheet/Twbform.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/Settings.h"

#include "common/BoardView.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Full screen, a screen opened from the menu fills the same scaled, letterboxed scene as the board:
// no window of another size shows through.
TEST(FullscreenScreens, TheWorksheetFillsTheScaledSceneOfTheMenu) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
    ASSERT_TRUE(store::SaveSettings(store::TablesSettings{false, false, true}));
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
        auto* wbform = qobject_cast<Twbform*>(frame->screen());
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
