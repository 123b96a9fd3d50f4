#include "trainer/launcher/MenuAnimation.h"
#include "trainer/launcher/MotionPath.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>

using namespace launcher;

namespace {

// Hands out the scripted numbers in order, then zeros.
mm::RandomInt scripted(std::deque<int> numbers) {
    return [numbers = std::move(numbers)](int, int) mutable {
        if (numbers.empty()) return 0;
        const int n = numbers.front();
        numbers.pop_front();
        return n;
    };
}

// Start directions 0 + index; every jitter is `jitter`, added (sign 1) or taken off (sign 0).
mm::RandomInt fixedJitter(int jitter, int sign) {
    return [=](int, int hi) { return hi == 9 ? jitter : hi == 1 ? sign : 0; };
}

void aim(MenuAnimation& a, int n, QPoint pos, int direction) {
    Sprite& s = a.ball(n);
    s.pos = pos;
    s.direction = direction;
    s.path = MakePath(pos, direction);
    s.index = 0;
}

// Every ball but the kept ones stands still far off the board, where it meets no other.
void isolate(MenuAnimation& a, std::initializer_list<int> keep) {
    for (int n = 1; n <= BallCount; ++n) {
        if (std::find(keep.begin(), keep.end(), n) != keep.end()) continue;
        aim(a, n, QPoint(5000 + 1000 * n, 5000), 0);
        a.ball(n).speed = 0;
    }
}

} // namespace

TEST(MotionPath, StraightLineOfWholePointsStepByStep) {
    struct Case {
        int direction;
        QPoint end;
    };
    const Case cases[] = {{0, {800, 300}},    {90, {100, -400}}, {180, {-600, 300}},
                          {270, {100, 1000}}, {45, {595, -195}}, {200, {-558, 539}}};
    for (const Case& c : cases) {
        const auto path = MakePath({100, 300}, c.direction);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), QPoint(100, 300));
        EXPECT_EQ(path.back(), c.end) << c.direction;
        EXPECT_LE(path.size(), 1001u);
        for (size_t i = 1; i < path.size(); ++i) {
            const QPoint d = path[i] - path[i - 1];
            ASSERT_EQ(std::max(std::abs(d.x()), std::abs(d.y())), 1) << c.direction << " at " << i;
        }
    }
    EXPECT_EQ(directionBetween({0, 0}, {10, 0}), 0);
    EXPECT_EQ(directionBetween({0, 0}, {0, -10}), 90);
    EXPECT_EQ(directionBetween({0, 0}, {-10, 10}), 225);
    EXPECT_EQ(foldDirection(-5), 355);
    EXPECT_EQ(foldDirection(725), 5);
}

TEST(MenuAnimation, BuildsEveryPictureAtItsStartWithARandomDirection) {
    // Directions: random 0..359 plus the 1-based index, bubbles first, then balls.
    MenuAnimation a(scripted({10, 20, 30, 40, 358, 0, 100, 200, 300, 359, 5, 6, 7}));
    const int bubbleDirections[] = {11, 22, 33, 44, 3}; // 358 + 5 folds to 3
    for (int i = 0; i < 5; ++i) {
        const Sprite& b = a.bubbles()[size_t(i)];
        EXPECT_EQ(b.direction, bubbleDirections[i]);
        EXPECT_EQ(b.speed, MenuAnimation::BubbleSpeed);
        EXPECT_EQ(b.path, MakePath(b.pos, b.direction));
    }
    const int ballDirections[] = {1, 102, 203, 304, 4, 11, 13};
    const QPoint starts[] = {{29, 64}, {431, 2}, {24, 304}, {432, 400}, {584, 201}, {232, 16}, {231, 255}};
    for (int n = 1; n <= BallCount; ++n) {
        EXPECT_EQ(a.ball(n).direction, ballDirections[n - 1]) << n;
        EXPECT_EQ(a.ball(n).pos, starts[n - 1]) << n;
        EXPECT_EQ(a.ball(n).size, n >= BackBall ? QSize(100, 100) : QSize(200, 200));
        EXPECT_EQ(a.drawRect(n), a.ball(n).rect());
    }
    EXPECT_FALSE(a.started());
    EXPECT_EQ(a.chosen(), -1);
}

TEST(MenuAnimation, PositionsAfterTicksFollowThePaths) {
    MenuAnimation a(fixedJitter(0, 0)); // ball n heads n degrees, bubble i heads i + 1
    isolate(a, {1, 3});
    const auto path1 = a.ball(1).path, path3 = a.ball(3).path;
    const auto bubble1 = a.bubbles()[0].path;
    for (int tick = 1; tick <= 40; ++tick)
        a.tick(-1);
    EXPECT_TRUE(a.started());
    EXPECT_EQ(a.ball(1).pos, path1[40]); // one point a tick
    EXPECT_EQ(a.ball(1).pos, QPoint(69, 63));
    EXPECT_EQ(a.ball(3).pos, path3[40]);
    EXPECT_EQ(a.bubbles()[0].pos, bubble1[120]); // three points a tick
}

TEST(MenuAnimation, BouncesOffEveryEdgeBackInside) {
    struct Case {
        const char* edge;
        QPoint pos;
        int direction;
        int jitter, sign;
        int newDirection;
        QPoint pathStart; // two pixels back inside
        bool clearAfter = true;
    };
    // A big ball may reach x 605 and y 405, five past the board, and no less than 2.
    const Case cases[] = {
        {"right", {605, 200}, 10, 4, 1, 174, {603, 200}},
        {"left", {2, 200}, 170, 3, 0, 7, {4, 200}},
        {"top", {300, 2}, 80, 0, 1, 280, {300, 4}},
        {"bottom", {300, 405}, 300, 9, 0, 51, {300, 403}},
        {"corner: sideways first", {605, 405}, 315, 2, 1, 227, {603, 405}, false},
    };
    for (const Case& c : cases) {
        MenuAnimation a(fixedJitter(c.jitter, c.sign));
        isolate(a, {1});
        aim(a, 1, c.pos, c.direction);
        a.tick(-1);
        const Sprite& ball = a.ball(1);
        EXPECT_EQ(ball.direction, c.newDirection) << c.edge;
        EXPECT_EQ(ball.pos, c.pos) << c.edge;
        EXPECT_EQ(ball.path.front(), c.pathStart) << c.edge;
        EXPECT_EQ(ball.index, 0) << c.edge;
        if (!c.clearAfter) continue;
        a.tick(-1);
        EXPECT_EQ(a.ball(1).pos, ball.path[1]) << c.edge << ": moves off the edge at once";
    }

    // A used-up path counts as a side wall.
    MenuAnimation a(fixedJitter(0, 0));
    isolate(a, {1});
    aim(a, 1, {300, 200}, 45);
    a.ball(1).path.resize(3);
    a.tick(-1);
    a.tick(-1);
    a.tick(-1);
    EXPECT_EQ(a.ball(1).direction, 135);
}

TEST(MenuAnimation, RandomFloatingStaysOnTheBoard) {
    MenuAnimation a(mm::seededRandom(7));
    for (int tick = 0; tick < 20000; ++tick) {
        a.tick(-1);
        for (int n = 1; n <= BallCount; ++n) {
            const QRect r = a.ball(n).rect();
            ASSERT_TRUE(r.left() >= 2 && r.top() >= 2 && r.left() + r.width() <= 805 &&
                        r.top() + r.height() <= 605)
                << "ball " << n << " at tick " << tick;
        }
        for (const Sprite& b : a.bubbles())
            ASSERT_TRUE(QRect(2, 2, 804, 604).contains(b.rect())) << "bubble at tick " << tick;
    }
}

TEST(MenuAnimation, TouchingBallsPushEachOtherApart) {
    MenuAnimation a(fixedJitter(5, 0));
    isolate(a, {1, 2});
    aim(a, 1, {200, 200}, 0);   // centre (300, 300)
    aim(a, 2, {350, 250}, 180); // centre (450, 350): closer than their mean width, 200
    a.tick(-1);
    // After the move each heads away from the other's centre, less 5 degrees.
    const QPoint c1 = a.ball(1).centre(), c2 = a.ball(2).centre();
    EXPECT_EQ(a.ball(1).direction, foldDirection(directionBetween(c2, c1) - 5));
    EXPECT_EQ(a.ball(2).direction, foldDirection(directionBetween(c1, c2) - 5));
    EXPECT_EQ(a.ball(1).direction, 156);
    EXPECT_EQ(a.ball(1).path.front(), a.ball(1).pos);
    for (int tick = 0; tick < 60; ++tick)
        a.tick(-1);
    const QPoint d = a.ball(1).centre() - a.ball(2).centre();
    EXPECT_GT(std::hypot(d.x(), d.y()), 200.0) << "they have drifted apart";
}

TEST(MenuAnimation, HoveredBallPulsesAndShowsItsCaption) {
    MenuAnimation a(fixedJitter(0, 0));
    isolate(a, {});
    aim(a, 3, {100, 100}, 0);
    a.ball(3).speed = 0;
    aim(a, 6, {500, 100}, 0);
    a.ball(6).speed = 0;

    a.tick(3); // phase 1: full size; the caption shows and the pulse starts again
    EXPECT_EQ(a.shownCaption(), 3);
    EXPECT_TRUE(a.handCursor());
    EXPECT_EQ(a.drawRect(3), QRect(100, 100, 200, 200));
    // Phases 1..4: full size, narrower by 3 on each side, also lower and shorter, narrower.
    const QRect pulse[] = {QRect(100, 100, 200, 200), QRect(103, 100, 194, 200), QRect(103, 103, 194, 194),
                           QRect(103, 100, 194, 200), QRect(100, 100, 200, 200)};
    for (const QRect& r : pulse) {
        a.tick(3);
        EXPECT_EQ(a.drawRect(3), r) << a.pulsePhase();
    }
    a.tick(3);
    a.tick(6); // another ball: its caption shows; the first keeps its pulse until phase 1
    EXPECT_EQ(a.shownCaption(), 6);
    EXPECT_EQ(a.drawRect(3), QRect(103, 100, 194, 200));
    a.tick(6);
    EXPECT_EQ(a.drawRect(3), QRect(100, 100, 200, 200));
    a.tick(6);
    a.tick(6);
    EXPECT_EQ(a.drawRect(6), QRect(502, 102, 96, 96)); // small balls pulse by 2
    a.tick(-1);
    EXPECT_EQ(a.shownCaption(), 0);
    EXPECT_FALSE(a.handCursor());
}

TEST(MenuAnimation, ChosenBallPopsAndTheOthersFlyAway) {
    MenuAnimation a(fixedJitter(0, 0));
    a.tick(-1);
    const QPoint centre = a.ball(4).centre();
    const QPoint before2 = a.ball(2).pos;
    a.choose(4);
    a.tick(-1);
    EXPECT_TRUE(a.popped());
    EXPECT_EQ(a.drawRect(4), QRect(centre - QPoint(20, 20), QSize(40, 40)));
    EXPECT_EQ(a.ball(2).pos, before2);
    a.tick(-1);
    EXPECT_EQ(a.flyCounter(), 6); // one for each other ball
    EXPECT_EQ(a.ball(2).pos.y(), before2.y() - 1);
    for (int tick = 0; tick < 80; ++tick)
        a.tick(-1);
    EXPECT_EQ(a.flyCounter(), MenuAnimation::FlyMax);
    for (int n : {1, 2, 3, 5, 6, 7})
        EXPECT_LT(a.ball(n).rect().bottom(), 0) << n << " has flown off the top";

    a.build();
    EXPECT_FALSE(a.popped());
    EXPECT_EQ(a.ball(4).size, QSize(200, 200));
    EXPECT_EQ(a.chosen(), -1);
}

TEST(MenuAnimation, CloudsDriftAndWrapAndTheSpinnerTurns) {
    MenuAnimation a(fixedJitter(0, 0));
    for (int tick = 0; tick < 15; ++tick) // 1200 ms: eight cloud steps of 150 ms
        a.tick(-1);
    EXPECT_EQ(a.cloudPos(0), QPoint(112, 10));
    EXPECT_EQ(a.cloudPos(1), QPoint(592, 50));
    for (int tick = 0; tick < 1000; ++tick) // 81.2 s in all: 541 steps
        a.tick(-1);
    // Cloud 1 (220 wide) passes -220 at step 341 and comes back at 800; 200 steps later it is at 600.
    EXPECT_EQ(a.cloudPos(0), QPoint(600, 10));

    a.startSpinner();
    a.tick(-1);
    EXPECT_EQ(a.spinnerAngle(), 3); // 80 ms: one step of 50 ms
    a.tick(-1);
    EXPECT_EQ(a.spinnerAngle(), 9); // 160 ms: three steps
}
