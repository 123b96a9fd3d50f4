/*
 * Checks which picture a PictureButton shows in the normal, hover, pressed and disabled states,
 * and what it falls back to when given only a normal picture. It also checks that the button takes
 * its picture's size and that it clicks by mouse and by three keys only while enabled. Focus must
 * add a ring at the edge and leave the middle as it was, and the accessible name must come from
 * the button's text or its tool tip.
 */
#include "common/PictureButton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPixmap filled(QSize size, QColor colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Every picture here is one flat colour, so one pixel at (5, 5) of the shown picture tells which
// picture it is.
QRgb pictureColour(const mm::PictureButton& button) {
    return button.currentPicture().toImage().pixel(5, 5);
}

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

TEST(PictureButton, ShowsTheLookOfItsStateFallingBackToNormal) {
    mm::PictureButton button;
    button.setPictures(filled({60, 30}, Qt::red), filled({60, 30}, Qt::green), filled({60, 30}, Qt::blue),
                       filled({60, 30}, Qt::gray));
    EXPECT_EQ(button.size(), QSize(60, 30));
    EXPECT_EQ(pictureColour(button), qRgb(255, 0, 0));
    // Sets the hover flag directly, without moving a real pointer over the button.
    button.setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(pictureColour(button), qRgb(0, 255, 0));
    button.setDown(true);
    EXPECT_EQ(pictureColour(button), qRgb(0, 0, 255));
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(pictureColour(button), QColor(Qt::gray).rgb());

    // Only a normal picture: hover and pressed show it, disabled shows it greyed.
    button.setEnabled(true);
    // Setting pictures again resizes the button to the new 40 x 20 picture; the hover flag set
    // earlier is still on, so the first check is the hover fallback.
    button.setPictures(filled({40, 20}, QColor(200, 0, 0)));
    EXPECT_EQ(button.size(), QSize(40, 20));
    EXPECT_EQ(pictureColour(button), qRgb(200, 0, 0)) << "hover";
    button.setDown(true);
    EXPECT_EQ(pictureColour(button), qRgb(200, 0, 0)) << "pressed";
    button.setDown(false);
    button.setEnabled(false);
    const QRgb grey = pictureColour(button);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    // Masking off the alpha byte compares colour only; equal red, green and blue above mean grey,
    // and this line requires that grey to differ from the original red.
    EXPECT_NE(grey & 0xffffff, qRgb(200, 0, 0) & 0xffffff);
}

TEST(PictureButton, ClicksOnlyWhenEnabledByMouseAndKeyboard) {
    mm::PictureButton button;
    button.setPictures(filled({60, 30}, Qt::red));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.size(), 1);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&button, key);
        // A key click may reach the signal later, so the count is polled for up to a second;
        // removing the recorded signal brings the count back to 1, so each key must add exactly
        // one click.
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1 + 1, 1000);
        clicked.removeLast();
    }
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);

    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    // Gives any late key click time to arrive before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(clicked.size(), 1);
}

TEST(PictureButton, DrawsAFocusRing) {
    QWidget window;
    // A second button gives focus another place to go, so the unfocused image can be taken first.
    auto* other = new mm::PictureButton(&window);
    auto* button = new mm::PictureButton(&window);
    other->setPictures(filled({20, 20}, Qt::white));
    button->setPictures(filled({60, 30}, QColor(40, 90, 200)));
    button->move(30, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    const QImage plain = button->grab().toImage();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // (30, 15) lies in the middle of the 60 x 30 picture and (1, 15) on its left edge, so only the
    // edge pixel may change when focus arrives.
    EXPECT_EQ(plain.pixel(30, 15), focused.pixel(30, 15)) << "the picture stays";
    EXPECT_NE(plain.pixel(1, 15), focused.pixel(1, 15)) << "a ring along the edge";
}

TEST(PictureButton, AccessibleNameIsItsTextOrToolTip) {
    mm::PictureButton tipped;
    tipped.setToolTip("Close");
    EXPECT_EQ(accessibleName(&tipped), "Close");
    mm::PictureButton named;
    named.setText("Begin");
    EXPECT_EQ(accessibleName(&named), "Begin");
}
