/*
 * Tests the main menu's model without widgets: hit-testing points against stacked hotspot layers,
 * the layer table and frame picture names, MenuHover's tracking of the hovered hotspot with its
 * frames, caption fade and animation, and the clouds' drift. Hover steps are called directly, in
 * the order the menu's timers would call them.
 */
#include "trainer/shell/CloudDrift.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/MenuHover.h"

#include <gtest/gtest.h>
#include <vector>

using shell::MenuHover;

// Both edges are inside: hotspot 1 holds x 360 and 425 but not 359 or 426; where hotspots overlap,
// the upper layer wins.
TEST(MenuBoard, HitTestCountsEdgesAndPrefersTheUpperLayer) {
    struct Case {
        QPoint p;
        int hotspot;
    };
    const std::vector<Case> cases{
        {{360, 368}, 1}, {{425, 601}, 1}, {{359, 368}, -1}, {{426, 500}, -1}, // edges of hotspot 1
        {{361, 460}, 1},                                                      // 1 lies over 3
        {{610, 400}, 5},                                                      // 5 lies over 7
        {{700, 320}, 7}, {{120, 370}, 6}, {{140, 395}, 6},  {{141, 395}, -1}, {{10, 10}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::hotspotAt(c.p), c.hotspot) << c.p.x() << "," << c.p.y();
}

TEST(MenuBoard, LayersAndFramePictures) {
    const auto& layers = shell::menuLayers();
    std::vector<int> tags;
    for (const auto& l : layers)
        tags.push_back(l.tag);
    // Later entries lie over earlier ones: 1 after 3 and 5 after 7 agree with the hit test above.
    EXPECT_EQ(tags, (std::vector<int>{200, 100, 101, 7, 3, 1, 2, 5, 4, 6, 300}));
    EXPECT_EQ(layers.back().left, 164);
    EXPECT_EQ(layers.back().top + layers.back().height, 600);
    // The picture name is a letter for the hotspot followed by the frame number.
    EXPECT_EQ(shell::framePicture(1, 3), "b3");
    EXPECT_EQ(shell::framePicture(7, 2), "u2");
}

namespace {
const QPoint games{380, 450}, workbook{150, 480}, settings{300, 470}, report{500, 530}, exitBall{120, 370},
    nowhere{10, 10};
}

// Before setLoggedIn only exit reacts: other hotspots give no hand cursor, no frame or caption
// change, and a click there resolves to -1.
TEST(MenuHover, LoggedOutOnlyExitReactsAndShowsNoCaption) {
    MenuHover hover;
    for (QPoint p : {games, workbook, settings, report}) {
        const auto change = hover.moveTo(p);
        EXPECT_FALSE(hover.handCursor());
        EXPECT_FALSE(change.frames || change.caption || change.animationStarted);
        EXPECT_EQ(hover.shown(), -1);
        EXPECT_EQ(hover.clickTarget(p), -1);
    }
    // Exit shows frame 2 while hovered and frame 1 after, but no caption and no fade.
    const auto change = hover.moveTo(exitBall);
    EXPECT_TRUE(hover.handCursor());
    EXPECT_TRUE(change.frames);
    EXPECT_FALSE(change.caption);
    EXPECT_EQ(hover.frameOf(shell::ExitHotspot), 2);
    EXPECT_EQ(hover.fade(), MenuHover::Fade::None);
    EXPECT_EQ(hover.clickTarget(exitBall), shell::ExitHotspot);
    EXPECT_EQ(hover.clickTarget(nowhere), -1);

    hover.moveTo(nowhere);
    EXPECT_FALSE(hover.handCursor());
    EXPECT_EQ(hover.frameOf(shell::ExitHotspot), 1);
}

TEST(MenuHover, HotspotToHotspotReplacesTheCaptionAtOnce) {
    MenuHover hover;
    hover.setLoggedIn(true);
    auto change = hover.moveTo(settings);
    EXPECT_TRUE(change.caption);
    EXPECT_EQ(hover.frameOf(3), 2);
    // Thirty steps are more than the fade-in needs, so the caption reaches Hold before holdDone
    // starts the fade-out.
    for (int i = 0; i < 30; ++i)
        hover.fadeInStep();
    hover.holdDone();
    hover.fadeOutStep();
    ASSERT_EQ(hover.fade(), MenuHover::Fade::Out);
    const int alpha = hover.captionAlpha();

    // Moving to another hotspot turns the fade back to In from the current alpha and moves the
    // raised frame from hotspot 3 to 4.
    change = hover.moveTo(report);
    EXPECT_TRUE(change.caption);
    EXPECT_EQ(hover.shown(), 4);
    EXPECT_EQ(hover.fade(), MenuHover::Fade::In); // the fade-out stopped
    EXPECT_EQ(hover.captionAlpha(), alpha);       // no wait, no jump to zero
    EXPECT_EQ(hover.frameOf(3), 1);
    EXPECT_EQ(hover.frameOf(4), 2);

    change = hover.moveTo(report + QPoint(5, 5)); // same hotspot: nothing new
    EXPECT_FALSE(change.caption || change.frames);
}

TEST(MenuHover, AnimatedHotspotsCycleTheirFramesUntilLeft) {
    MenuHover hover;
    hover.setLoggedIn(true);
    hover.moveTo(settings);
    const auto change = hover.moveTo(games);
    EXPECT_TRUE(change.animationStarted);
    EXPECT_EQ(hover.frameOf(1), 1);
    EXPECT_EQ(hover.frameOf(3), 1);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(hover.animateStep());
        frames.push_back(hover.frameOf(1));
    }
    // The animated hotspot cycles frames 1, 2, 3 and back to 1.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));

    hover.moveTo(nowhere);
    EXPECT_FALSE(hover.animating());
    EXPECT_FALSE(hover.animateStep());
    EXPECT_EQ(hover.frameOf(1), 1);
    EXPECT_EQ(hover.fade(), MenuHover::Fade::Out);
    EXPECT_EQ(hover.shown(), -1);
}

TEST(MenuHover, CaptionFadesInHoldsAndFadesOut) {
    MenuHover hover;
    hover.setLoggedIn(true);
    hover.moveTo(workbook);
    std::vector<int> in;
    while (hover.fade() == MenuHover::Fade::In) {
        hover.fadeInStep();
        in.push_back(hover.captionAlpha());
    }
    // The 24th step gives 240 and the 25th 255, then Hold; fade-out runs back from 245 down to 5
    // and ends at 0.
    ASSERT_EQ(in.size(), 25u);
    EXPECT_EQ(in[23], 240);
    EXPECT_EQ(in[24], 255);
    EXPECT_EQ(hover.fade(), MenuHover::Fade::Hold);
    hover.fadeOutStep(); // not yet: the hold runs
    EXPECT_EQ(hover.captionAlpha(), 255);

    hover.holdDone();
    std::vector<int> out;
    while (hover.fade() == MenuHover::Fade::Out) {
        hover.fadeOutStep();
        out.push_back(hover.captionAlpha());
    }
    EXPECT_EQ(out.front(), 245);
    EXPECT_EQ(out[out.size() - 2], 5);
    EXPECT_EQ(out.back(), 0);
}

// Cloud 0 is 222 wide and cloud 1 is 180 wide. Each tick moves a cloud one to the left, and a
// cloud already standing at minus its width jumps to 800 on the next tick.
TEST(CloudDrift, MovesLeftAndWrapsToTheRightEdge) {
    shell::CloudDrift clouds(222, 180);
    clouds.tick();
    EXPECT_FLOAT_EQ(clouds.left(0), 119);
    EXPECT_FLOAT_EQ(clouds.left(1), 599);
    clouds.setLeft(0, -221);
    clouds.tick();
    EXPECT_FLOAT_EQ(clouds.left(0), -222); // reached minus its width
    clouds.tick();
    EXPECT_FLOAT_EQ(clouds.left(0), 800);
    clouds.setLeft(1, -180);
    clouds.tick();
    EXPECT_FLOAT_EQ(clouds.left(1), 800);
}
