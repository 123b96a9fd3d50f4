#include "common/ScaledHolder.h"
#include "common/BoardView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using mm::ScaledHolder;

// A holder pinned to a board follows the board's scale and shows and hides with its content.
TEST(ScaledHolder, FollowsTheBoardAndItsContent) {
    mm::BoardView board;
    board.show();
    auto* label = new QLabel(QStringLiteral("Hello"), &board);
    label->resize(200, 40);
    label->hide();
    auto* holder = new ScaledHolder(label, &board, ScaledHolder::Keyboard::None);
    holder->pin(board, QPoint(100, 500));
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(holder->geometry(), QRect(100, 500, 200, 40));

    board.setScaledToFit(true);
    board.resize(1600, 1400); // the 800 x 600 board drawn twice as large, 100 pixels of bar above
    ASSERT_EQ(board.sceneRect(), QRect(0, 100, 1600, 1200));
    EXPECT_EQ(holder->geometry(), QRect(200, 1100, 400, 80));
    EXPECT_DOUBLE_EQ(holder->scale(), 2.0);

    label->show();
    EXPECT_TRUE(holder->isVisible());
    label->hide();
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(board.findChild<QLabel*>(), label); // still found among the board's children
}

// The list of a combo box in a scaled scene opens under the box as drawn, as wide as it and with text
// grown alike, so that every entry can be reached by the mouse.
TEST(ScaledHolder, ComboListsGrowWithTheScene) {
    QWidget window;
    window.resize(1000, 800);
    auto* panel = new QWidget(&window);
    panel->resize(300, 100);
    auto* combo = new QComboBox(panel);
    combo->setGeometry(10, 10, 200, 30);
    QFont font = combo->font();
    font.setPixelSize(14);
    combo->setFont(font);
    for (int day = 1; day <= 40; ++day)
        combo->addItem(QStringLiteral("2026-11-%1").arg(day));
    combo->setMaxVisibleItems(10);
    auto* holder = new ScaledHolder(panel, &window, ScaledHolder::Keyboard::Held);
    holder->place(window.rect(), 2.0, QPointF(50, 20));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    combo->showPopup();
    QWidget* list = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    EXPECT_EQ(list->graphicsProxyWidget(), nullptr); // a window of its own, not cut off by the view
    EXPECT_EQ(combo->view()->font().pixelSize(), 28);
    // The rows are drawn in that font, not in the box's.
    EXPECT_GE(combo->view()->sizeHintForRow(0), QFontMetrics(combo->view()->font()).height());
    const QPoint boxBottomLeft = window.mapToGlobal(QPoint(50 + 2 * 10, 20 + 2 * 40));
    EXPECT_EQ(list->geometry().topLeft(), boxBottomLeft);
    EXPECT_GE(list->width(), 400);
    EXPECT_GE(list->height(), 10 * combo->view()->sizeHintForRow(0));
    combo->hidePopup();
}

// With the holder away from its window's corner, the list of an editable box still opens right under
// the box as drawn, or above it where the screen ends.
TEST(ScaledHolder, ComboListOpensAtTheShownBox) {
    const QRect screen = QApplication::primaryScreen()->geometry();
    struct Case {
        int roomBelow; // from the holder's top to the screen's end
        bool above;
    };
    for (const Case& c : {Case{500, false}, Case{100, true}}) {
        SCOPED_TRACE(c.roomBelow);
        QWidget window;
        window.setGeometry(screen);
        auto* panel = new QWidget(&window);
        panel->resize(300, 60);
        auto* combo = new QComboBox(panel);
        combo->setEditable(true);
        combo->setGeometry(10, 10, 200, 30);
        for (int n = 1; n <= 4; ++n)
            combo->addItem(QStringLiteral("Name %1").arg(n));
        auto* holder = new ScaledHolder(panel, &window, ScaledHolder::Keyboard::Shown);
        holder->placeAt(QPoint(300, screen.height() - c.roomBelow), 1.5);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        combo->showPopup();
        QWidget* list = combo->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        const QGraphicsProxyWidget* proxy = panel->graphicsProxyWidget();
        // The box's corners as drawn: top-left, top-right, bottom-right, bottom-left.
        const QPolygon inView = holder->mapFromScene(proxy->mapRectToScene(QRectF(combo->geometry())));
        const QPoint top = holder->viewport()->mapToGlobal(inView.at(0));
        const QPoint bottom = holder->viewport()->mapToGlobal(inView.at(3));
        if (c.above)
            EXPECT_EQ(list->geometry().topLeft() + QPoint(0, list->height()), top);
        else
            EXPECT_EQ(list->geometry().topLeft(), bottom);
        EXPECT_TRUE(screen.contains(list->geometry()));
        combo->hidePopup();
    }
}

// A list made after its box went into the scene shows on the screen all the same, and opened again
// at the same scale it keeps its size and font.
TEST(ScaledHolder, ComboListMadeLaterShowsOnScreen) {
    QWidget window;
    window.resize(600, 500);
    auto* panel = new QWidget(&window);
    panel->resize(300, 100);
    auto* holder = new ScaledHolder(panel, &window, ScaledHolder::Keyboard::Held);
    auto* combo = new QComboBox(panel);
    combo->setGeometry(10, 10, 200, 30);
    for (int day = 1; day <= 40; ++day)
        combo->addItem(QStringLiteral("December %1, 2026").arg(day));
    combo->setMaxVisibleItems(8);
    holder->place(window.rect(), 1.5);
    window.show(); // the holder takes the new box as it shows
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QWidget* list = combo->view()->window();
    QSize firstSize;
    for (int opening = 0; opening < 2; ++opening) {
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list)) << opening;
        if (opening == 0) firstSize = list->size();
        EXPECT_EQ(list->size(), firstSize);
        EXPECT_EQ(combo->view()->font().pointSizeF(), combo->font().pointSizeF() * 1.5);
        combo->hidePopup();
    }
}
