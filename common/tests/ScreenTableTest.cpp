/*
 * Checks that buildControls turns a table of control rows into widgets on a parent. Button rows
 * become PictureButtons placed at their geometry and sized to their picture, and label rows take
 * the font weight their row gives. An optional callback replaces the pictures of those button rows
 * that carry a picture. Each picture is a solid fill, so one pixel of a button's current picture
 * tells which picture it shows.
 */
#include "common/ScreenTable.h"
#include "common/PictureButton.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

QPixmap filled(QColor colour) {
    // 40 by 20, so a row given as {10, 10, 0, 0} comes out as QRect(10, 10, 40, 20): the zero size
    // is taken from the picture.
    QPixmap p(40, 20);
    p.fill(colour);
    return p;
}

QRgb shownColour(const mm::PictureButton* b) {
    // Pixel (1, 1) of a solid fill stands for the whole picture.
    return b->currentPicture().toImage().pixel(1, 1);
}

} // namespace

// Without button looks a button row shows its own pictures; a row's label may be regular weight.
TEST(ScreenTable, ButtonsShowTheirRowsPicturesAndLabelsTheirWeight) {
    QWidget screen;
    const mm::Controls controls =
        mm::buildControls(&screen, {{.name = "beginbut",
                                     .kind = mm::ControlKind::Button,
                                     .geometry = {10, 10, 0, 0},
                                     .picture = filled(Qt::green),
                                     .offPicture = filled(Qt::gray)},
                                    {.name = "note", .fontPixels = 13, .bold = false},
                                    {.name = "title", .fontPixels = 13}});
    auto* begin = controls.get<mm::PictureButton>("beginbut");
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->geometry(), QRect(10, 10, 40, 20));
    EXPECT_EQ(shownColour(begin), QColor(Qt::green).rgb());
    // Disabling the button switches it to its off picture, gray here.
    begin->setEnabled(false);
    EXPECT_EQ(shownColour(begin), QColor(Qt::gray).rgb());
    EXPECT_FALSE(controls.get<QLabel>("note")->font().bold());
    // The title row names no weight and still comes out bold, so a label is bold unless its row
    // says otherwise.
    EXPECT_TRUE(controls.get<QLabel>("title")->font().bold());
}

// Button looks dress every button row that has a picture, in place of its own pictures.
TEST(ScreenTable, ButtonLooksDressButtonsWithAPicture) {
    QWidget screen;
    QStringList dressed;
    mm::buildControls(&screen,
                      {{.name = "a", .kind = mm::ControlKind::Button, .picture = filled(Qt::red)},
                       {.name = "b", .kind = mm::ControlKind::Button},
                       {.name = "c", .kind = mm::ControlKind::Label, .picture = filled(Qt::red)}},
                      [&](mm::PictureButton* b, const mm::Control& c) {
                          dressed << c.name;
                          b->setPictures(filled(Qt::blue));
                      });
    // Only row a is dressed: b has no picture and c is a label, even though c has one.
    EXPECT_EQ(dressed, QStringList{"a"});
    EXPECT_EQ(shownColour(screen.findChild<mm::PictureButton*>("a")), QColor(Qt::blue).rgb());
}
