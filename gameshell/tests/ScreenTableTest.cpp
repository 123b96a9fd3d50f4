/*
 * Checks buildScreen, which turns table rows into a screen's named controls, and PhaseTable, which
 * shows and enables controls by game phase. The fixture builds six rows onto a 400 by 300 widget
 * that already holds a PictureButton named beginbut, so reuse of an existing child can be checked.
 * Tests fetch controls by name through Controls::get and compare geometry, text, tooltips,
 * parents, the tab chain, and the visible and enabled state after each apply. They also check
 * where the focus goes when its control is hidden.
 */
#include "gameshell/ScreenTable.h"
#include "common/PictureButton.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A solid pixmap whose size becomes the control's size when a row gives zero width and height.
QPixmap blank(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::blue);
    return p;
}

// A screen with an existing control, a panel holding a button, a picture and a label.
struct Screen : ::testing::Test {
    QWidget screen;
    mm::Controls controls;
    // Rows with zero width and height take their picture's size. The beginbut row dresses the
    // child that already exists. Inner's parent field names the panel row built before it. Score,
    // which sets no kind, is built as a QLabel.
    Screen() {
        screen.resize(400, 300);
        auto* existing = new mm::PictureButton(&screen);
        existing->setObjectName(QStringLiteral("beginbut"));
        controls = mm::buildScreen(
            &screen, {
                         {.name = "okbut",
                          .kind = mm::ControlKind::Button,
                          .geometry = {10, 10, 0, 0},
                          .picture = blank(80, 30),
                          .text = "OK",
                          .tooltip = "Go on"},
                         {.name = "panel",
                          .kind = mm::ControlKind::Panel,
                          .geometry = {100, 100, 0, 0},
                          .picture = blank(200, 150),
                          .accessibleName = "How to play"},
                         {.name = "inner",
                          .kind = mm::ControlKind::Button,
                          .geometry = {5, 6, 0, 0},
                          .picture = blank(40, 20),
                          .tooltip = "Inner",
                          .parent = "panel"},
                         {.name = "beginbut",
                          .kind = mm::ControlKind::Button,
                          .geometry = {10, 50, 0, 0},
                          .picture = blank(90, 30),
                          .text = "New game"},
                         {.name = "p10", .kind = mm::ControlKind::Picture, .picture = blank(30, 20)},
                         {.name = "score",
                          .geometry = {0, 200, 120, 20},
                          .text = "Score",
                          .fontPixels = 14,
                          .bold = false},
                     });
    }
};

TEST_F(Screen, BuildsTheRowsAsNamedControls) {
    auto* ok = controls.get<mm::PictureButton>("okbut");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(10, 10, 80, 30)); // the picture's size
    EXPECT_EQ(ok->text(), "OK");
    // With no accessible name in the row, the button's text serves as its name.
    EXPECT_EQ(ok->accessibleName(), "OK");
    EXPECT_EQ(ok->toolTip(), "Go on");
    EXPECT_EQ(controls.get("panel")->accessibleName(), "How to play");
    EXPECT_EQ(controls.get("inner")->parentWidget(), controls.get("panel"));
    EXPECT_EQ(controls.get("inner")->pos(), QPoint(5, 6));
    // Pictures let mouse events pass through; a panel does not.
    EXPECT_TRUE(controls.get("p10")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(controls.get("panel")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(controls.get<QLabel>("score")->text(), "Score");
    EXPECT_EQ(controls.get("score")->geometry(), QRect(0, 200, 120, 20));
    EXPECT_EQ(controls.get("score")->font().pixelSize(), 14);
    EXPECT_FALSE(controls.get("score")->font().bold());
    // The control the screen had is dressed, not made twice.
    EXPECT_EQ(screen.findChildren<QWidget*>("beginbut").size(), 1);
    EXPECT_EQ(controls.get<mm::PictureButton>("beginbut")->text(), "New game");
}

// The next control in the focus chain that Tab stops at.
QWidget* nextTabStop(QWidget* w) {
    // Walks the circular focus chain, skipping widgets without Tab focus such as labels and
    // pictures; it needs some widget in the chain to accept Tab.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

TEST_F(Screen, TabOrderFollowsTheTable) {
    // beginbut was made before the table, yet comes after the panel's button.
    EXPECT_EQ(nextTabStop(controls.get("okbut")), controls.get("inner"));
    EXPECT_EQ(nextTabStop(controls.get("inner")), controls.get("beginbut"));
}

enum class Phase { Opening, Playing, Paused };

TEST_F(Screen, APhaseSetsExactlyWhatItsRowSays) {
    screen.show();
    auto* untouched = controls.get("score");
    untouched->hide();
    // Each row lists the controls shown, then the controls enabled, in that phase. A control named
    // in some row's list is hidden or disabled in every phase whose row omits it; e.g. Paused
    // names no enabled controls, so beginbut and okbut are both disabled.
    mm::PhaseTable<Phase> phases(&screen, {
                                              {Phase::Opening, {"panel"}, {"beginbut"}},
                                              {Phase::Playing, {"p10"}, {"beginbut", "okbut"}},
                                              {Phase::Paused, {"panel", "p10"}, {}},
                                          });
    struct Case {
        Phase phase;
        bool panel, p10, begin, ok;
    };
    // The cases start and end with Playing, so returning to a phase after others must restore the
    // same state.
    for (const Case& c :
         {Case{Phase::Playing, false, true, true, true}, Case{Phase::Opening, true, false, true, false},
          Case{Phase::Paused, true, true, false, false}, Case{Phase::Playing, false, true, true, true}}) {
        SCOPED_TRACE(int(c.phase));
        phases.apply(c.phase);
        EXPECT_EQ(phases.phase(), c.phase);
        EXPECT_EQ(controls.get("panel")->isVisible(), c.panel);
        EXPECT_EQ(controls.get("p10")->isVisible(), c.p10);
        EXPECT_EQ(controls.get("beginbut")->isEnabled(), c.begin);
        EXPECT_EQ(controls.get("okbut")->isEnabled(), c.ok);
        // What no row names keeps its state.
        EXPECT_FALSE(untouched->isVisible());
        EXPECT_TRUE(controls.get("okbut")->isVisible());
        EXPECT_TRUE(controls.get("inner")->isEnabled());
    }
}

TEST_F(Screen, FocusOfAHiddenControlGoesHome) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    mm::PhaseTable<Phase> phases(&screen, {
                                              {Phase::Opening, {"panel"}, {}},
                                              {Phase::Playing, {}, {}},
                                          });
    phases.setFocusHome(controls.get("okbut"));
    // Opening shows the panel holding inner; Playing hides the panel, and the focus that inner
    // held moves to the home set just above, okbut.
    phases.apply(Phase::Opening);
    controls.get("inner")->setFocus();
    ASSERT_TRUE(controls.get("inner")->hasFocus());
    phases.apply(Phase::Playing);
    EXPECT_TRUE(controls.get("okbut")->hasFocus());
}

} // namespace
