// Runs on an offscreen screen of 2560 x 1440: full screen, the 800 x 600 board is drawn 2.4 times as
// large, with black bars of 320 pixels left and right.
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/shell/CapturePanel.h"
#include "trainer/shell/LoginAdmin.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/Settings.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "common/BoardView.h"
#include "common/PictureButton.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double Scale = 2.4;
const QPoint SceneCorner(320, 0);

std::unique_ptr<Tmenuform> fullScreenMenu() {
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 2560, 1440));
    EXPECT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, true}));
    auto menu = std::make_unique<Tmenuform>(mmtest::scratchDir() + "/");
    menu->show();
    menu->FormActivate([] { return QChar('E'); });
    menu->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == menu.get(); }));
    EXPECT_EQ(menu->board()->sceneRect(), QRect(SceneCorner, QSize(1920, 1440)));
    return menu;
}

// Where `widget` is drawn in `window`, through the scene that holds it when there is one.
QRect shownRect(QWidget* widget, QWidget* window) {
    QWidget* content = widget->window();
    QGraphicsProxyWidget* proxy = content->graphicsProxyWidget();
    if (!proxy) return QRect(widget->mapTo(window, QPoint()), widget->size());
    QGraphicsView* view = proxy->scene()->views().constFirst();
    const QRectF inScene = proxy->mapRectToScene(QRectF(widget->mapTo(content, QPoint()), widget->size()));
    return QRect(view->mapTo(window, view->mapFromScene(inScene.topLeft())), inScene.size().toSize());
}

QRect scaled(const QRect& boardRect) {
    return QRect(SceneCorner + boardRect.topLeft() * Scale, boardRect.size() * Scale);
}

// A left click where the window shows `windowPos`, to whatever is there.
void clickAt(QWidget* window, QPoint windowPos) {
    QWidget* target = window->childAt(windowPos);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, windowPos));
}

template <class T = QWidget> T* named(const QWidget& root, const char* name) {
    T* found = root.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

// Every panel over the board grows with it: its place and size on the screen are its board rectangle
// scaled as the board is.
TEST(FullscreenPanels, PanelsOverTheBoardScaleWithIt) {
    struct Case {
        const char* panel;
        QRect boardRect;
        std::function<void(Tmenuform&)> open;
    };
    const Case cases[] = {
        {"loginpanel", {190, 440, 420, 150}, [](Tmenuform& menu) { menu.setLoggedOut(); }},
        {"exitpanel", {180, 190, 440, 220}, [](Tmenuform& menu) { menu.spotClick(shell::ExitHotspot); }},
        {"Image2", {100, 50, 600, 500}, [](Tmenuform& menu) { menu.spotClick(shell::LearnHotspot); }},
        {"settingspanel", {120, 70, 560, 440}, [](Tmenuform& menu) { menu.loginAdmin().ShowSettings(); }},
        {"savinglabel", {0, 568, 800, 32}, [](Tmenuform& menu) { menu.savinglabel->show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        auto menu = fullScreenMenu();
        menu->setLoggedIn("Anna", 42);
        c.open(*menu);
        QApplication::processEvents();
        QWidget* panel = named(*menu, c.panel);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(shownRect(panel, menu.get()), scaled(c.boardRect));
        // What the window shows there is the panel, drawn large.
        const QImage shown = menu->grab(scaled(c.boardRect)).toImage();
        const QImage alone =
            panel->grab().toImage().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint middle(shown.width() / 2, shown.height() / 4);
        EXPECT_LT(std::abs(qGray(shown.pixel(middle)) - qGray(alone.pixel(middle))), 40);
    }
}

// The scaled controls are where the mouse hits them, and the keyboard goes round them.
TEST(FullscreenPanels, ScaledControlsTakeTheMouseAndTheKeyboard) {
    auto menu = fullScreenMenu();
    menu->setLoggedIn("Anna", 42);
    menu->spotClick(shell::ExitHotspot);
    QApplication::processEvents();
    ASSERT_TRUE(menu->exitpanel->isVisible());
    EXPECT_EQ(mmtest::keyboardControl(), menu->nobut);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(mmtest::keyboardControl(), menu->yesbut);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(mmtest::keyboardControl(), menu->nobut);

    // No, clicked in the middle of its scaled picture, closes the question.
    clickAt(menu.get(), shownRect(menu->nobut, menu.get()).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->darkpanel->isVisible(); }));

    // Logged out, OK on the empty login box is refused with a hint; the name box keeps the keyboard.
    menu->setLoggedOut();
    QApplication::processEvents();
    auto* okbut = named<mm::PictureButton>(*menu, "okbut2");
    clickAt(menu.get(), shownRect(okbut, menu.get()).center());
    EXPECT_TRUE(named(*menu, "loginhint")->isVisible());
    auto* nameEdit = named(*menu, "nameEdit");
    EXPECT_TRUE(mmtest::hasKeyboard(nameEdit));

    // A name typed where the keyboard goes, and Return, log in.
    menu->loginAdmin().setFadePause([] { return true; });
    QTest::keyClicks(QApplication::focusWidget(), "Anna");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->loggedIn(); }));
}
