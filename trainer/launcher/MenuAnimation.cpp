/*
 * Advances the games menu's pictures one timer tick at a time; it draws nothing itself. tick()
 * pulses the hovered ball, moves the balls along MakePath paths and pushes touching ones apart.
 * Once a ball is chosen, it pops that ball and lifts the others instead. Either way it then moves
 * the bubbles and drifts the clouds and spinner. Each sprite walks its path speed points per tick
 * and gets a new path from bounce() when it leaves the board or runs out. The caller reads
 * positions through the accessors after each tick, and build() resets everything to the start
 * given in kPictures.
 */
#include "MenuAnimation.h"

#include "MotionPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace launcher {

namespace {

constexpr int kInside = 2;   // the least left and top a moving picture may take
constexpr int kStepBack = 2; // pixels a bouncing ball starts its new path back from the edge
constexpr int kPulseBig = 3, kPulseSmall = 2;

// Rows are tag, picture, width, height, left, top in layer order. Rows 0-1 are the clouds, 2-6 the
// bubbles and 7-13 balls 1 to 7.
constexpr std::array<MenuPicture, 14> kPictures{{
    {Cloud1Layer, "c1", 220, 120, 120, 10},
    {Cloud2Layer, "c2", 180, 100, 600, 50},
    {200, "b1", 48, 48, 80, 350},
    {201, "b2", 36, 36, 200, 200},
    {202, "b4", 28, 28, 300, 400},
    {203, "b3", 56, 56, 400, 200},
    {204, "b5", 40, 40, 600, 350},
    {1, "ball1", 200, 200, 29, 64},
    {2, "ball2", 200, 200, 431, 2},
    {3, "ball3", 200, 200, 24, 304},
    {4, "ball4", 200, 200, 432, 400},
    {5, "ball5", 200, 200, 584, 201},
    {BackBall, "ball6", 100, 100, 232, 16},
    {LeaveBall, "ball7", 100, 100, 231, 255},
}};
// Row positions in kPictures; they must move with the table.
constexpr int kFirstBubble = 2, kFirstBall = 7, kBubbleCount = 5;

double sinDegrees(int degrees) {
    return std::sin(degrees * std::numbers::pi / 180.0);
}

// Values within 1e-9 of zero count as zero, so cos of 90 degrees, which is not exactly 0 in
// floating point, gives no sideways step back.
int sign(double v) {
    return (v > 1e-9) - (v < -1e-9);
}

} // namespace

const std::array<MenuPicture, 14>& menuPictures() {
    return kPictures;
}

const MenuPicture& ballPicture(int ball) {
    // Ball 1 is row 7 and ball 7 row 13; nothing checks the range, so ball must be 1..7.
    return kPictures[size_t(kFirstBall + ball - 1)];
}

const MenuPicture& poppedPicture() {
    return kPictures[size_t(kFirstBubble + kBubbleCount - 1)]; // b5
}

MenuAnimation::MenuAnimation(mm::RandomInt random) : random_(std::move(random)) {
    build();
}

void MenuAnimation::build() {
    started_ = false;
    chosen_ = -1;
    popped_ = false;
    shownCaption_ = 0;
    handCursor_ = false;
    phase_ = 0;
    flyCounter_ = 0;
    cloudMs_ = 0;
    spinning_ = false;
    spinMs_ = 0;
    spinAngle_ = 0;
    pulse_.fill(QMargins());
    // The clouds start at their own rows' left and top.
    clouds_ = {QPoint(kPictures[0].left, kPictures[0].top), QPoint(kPictures[1].left, kPictures[1].top)};

    auto place = [](Sprite& s, const MenuPicture& p, int speed) {
        s.tag = p.tag;
        s.size = QSize(p.width, p.height);
        s.pos = QPoint(p.left, p.top);
        s.speed = speed;
    };
    bubbles_.assign(kBubbleCount, Sprite());
    for (int i = 0; i < kBubbleCount; ++i)
        place(bubbles_[size_t(i)], kPictures[size_t(kFirstBubble + i)], BubbleSpeed);
    for (int n = 1; n <= BallCount; ++n)
        place(ball(n), ballPicture(n), BallSpeed);

    auto aim = [this](Sprite& s, int index) {
        // Adding the index turns sprites that draw the same random number a few degrees apart.
        s.direction = foldDirection(random_(0, 359) + index);
        s.path = MakePath(s.pos, s.direction);
        s.index = 0;
    };
    for (int i = 0; i < kBubbleCount; ++i)
        aim(bubbles_[size_t(i)], i + 1);
    for (int n = 1; n <= BallCount; ++n)
        aim(ball(n), n);
}

void MenuAnimation::choose(int ball) {
    chosen_ = ball;
}

void MenuAnimation::startSpinner() {
    spinning_ = true;
    spinMs_ = 0;
    spinAngle_ = 0;
}

void MenuAnimation::stopSpinner() {
    spinning_ = false;
}

QRect MenuAnimation::drawRect(int n) const {
    const Sprite& s = ball(n);
    if (n == chosen_ && popped_) return s.rect();
    return s.rect() - pulse_[size_t(n - 1)];
}

int MenuAnimation::jitter() {
    const int amount = random_(0, 9);
    return random_(0, 1) ? amount : -amount;
}

void MenuAnimation::tick(int hovered) {
    started_ = true;
    // phase_ cycles 1, 2, 3, 4, 1 and so on; from 0, set when the hover moves, the next tick gives
    // 1.
    phase_ = phase_ % 4 + 1;

    if (chosen_ == -1) {
        // Phase 1 clears every pulse, so a ball the pointer has left goes back to full size.
        if (phase_ == 1) pulse_.fill(QMargins());
        if (hovered >= 1 && hovered <= BallCount && phase_ != 1) {
            const int m = hovered >= BackBall ? kPulseSmall : kPulseBig;
            // Phases 2 and 4 narrow the ball by m on each side; phase 3 shrinks it all round. For
            // ball 3, m is 3, so its 200x200 picture is drawn 194x200, then 194x194, then 194x200.
            pulse_[size_t(hovered - 1)] = phase_ == 3 ? QMargins(m, m, m, m) : QMargins(m, 0, m, 0);
        }
        // Balls step back off the wall when they bounce; bubbles, moved below, do not.
        for (Sprite& s : balls_)
            move(s, true);
        collide();
    } else {
        flyAway();
    }
    for (Sprite& s : bubbles_)
        move(s, false);
    drift();

    if (chosen_ == -1) {
        // The hover is updated only while nothing is chosen, so the caption and hand keep their
        // last values while the balls fly away.
        const int over = hovered >= 1 && hovered <= BallCount ? hovered : 0;
        handCursor_ = over != 0;
        if (over != shownCaption_) {
            shownCaption_ = over;
            if (over != 0) phase_ = 0; // the pulse starts again from its first phase
        }
    }
}

void MenuAnimation::move(Sprite& s, bool stepBack) {
    // A path holds one point per pixel along its longer axis, so a bubble at speed 3 skips two
    // points a tick.
    s.index += s.speed;
    if (s.index >= int(s.path.size())) {
        bounce(s, true, stepBack); // a used-up path counts as a side wall
        return;
    }
    const QPoint p = s.path[size_t(s.index)];
    // The limits let a picture reach EdgeSlack (5) pixels past the right and bottom edges: a
    // 200-wide ball on the 800-wide board may go to x 605.
    const int maxX = Board.width() + EdgeSlack - s.size.width();
    const int maxY = Board.height() + EdgeSlack - s.size.height();
    const bool outX = p.x() < kInside || p.x() > maxX;
    const bool outY = p.y() < kInside || p.y() > maxY;
    // Out on both axes counts as sideways.
    if (!outX && !outY)
        s.pos = p;
    else
        bounce(s, outX, stepBack);
}

void MenuAnimation::bounce(Sprite& s, bool sideways, bool stepBack) {
    const int d = s.direction;
    QPoint start = s.pos;
    if (stepBack) {
        // For a side wall the new start moves kStepBack pixels against the old horizontal heading.
        // For the top or bottom it moves against the vertical heading, where y grows downward. It
        // is then clamped back inside the limits.
        const double radians = d * std::numbers::pi / 180.0;
        if (sideways)
            start.rx() -= kStepBack * sign(std::cos(radians));
        else
            start.ry() += kStepBack * sign(std::sin(radians));
        const int maxX = Board.width() + EdgeSlack - s.size.width();
        const int maxY = Board.height() + EdgeSlack - s.size.height();
        start = QPoint(std::clamp(start.x(), kInside, maxX), std::clamp(start.y(), kInside, maxY));
    }
    // A side wall turns d into 180-d, and the top or bottom into 360-d, plus up to 9 degrees
    // either way. For example, 30 off the right wall becomes 150, give or take 9.
    s.direction = foldDirection((sideways ? 180 - d : 360 - d) + jitter());
    s.path = MakePath(start, s.direction);
    s.index = 0;
}

void MenuAnimation::collide() {
    for (Sprite& a : balls_) {
        for (const Sprite& b : balls_) {
            if (&a == &b) continue;
            const QPoint d = a.centre() - b.centre();
            const double apart = std::hypot(d.x(), d.y());
            // Balls touch when their centres are no farther apart than the mean of their widths:
            // 200 for two 200-wide balls.
            if (apart > (a.size.width() + b.size.width()) / 2.0) continue;
            // a turns to head from b's centre towards its own, less 0..9 degrees, and starts a new
            // path. Positions do not change in this loop, so each pair is seen from both sides and
            // both balls turn away.
            a.direction = foldDirection(directionBetween(b.centre(), a.centre()) - random_(0, 9));
            a.path = MakePath(a.pos, a.direction);
            a.index = 0;
        }
    }
}

void MenuAnimation::flyAway() {
    Sprite& chosen = ball(chosen_);
    // The first tick after a choice only swaps in the bubble picture, centred on the same point.
    // Ball 1 at 29,64 has its centre at 129,164, so the 40x40 bubble goes to 109,144.
    if (!popped_) {
        popped_ = true;
        const MenuPicture& bubble = poppedPicture();
        const QPoint centre = chosen.centre();
        chosen.size = QSize(bubble.width, bubble.height);
        chosen.pos = centre - QPoint(bubble.width / 2, bubble.height / 2);
        return;
    }
    // The bubble sways up to 5 pixels sideways and rises one pixel more for every 5 counts of
    // flyCounter_.
    chosen.pos +=
        QPoint(int(std::lround(5 * sinDegrees(10 * flyCounter_))), -int(std::lround(flyCounter_ / 5.0)));
    // flyCounter_ grows once per other ball moved, so within one tick each of the six rises a
    // little more than the last. All stop once the counter reaches FlyMax (360), that is, after 60
    // ticks.
    for (Sprite& s : balls_) {
        if (&s == &chosen || flyCounter_ >= FlyMax) continue;
        s.pos += QPoint(int(std::lround(20 * sinDegrees(10 * flyCounter_))), -flyCounter_);
        ++flyCounter_;
    }
}

void MenuAnimation::drift() {
    // The leftover time carries over, so with 80 ms ticks and 150 ms steps each tick moves the
    // clouds 0 or 1 pixel.
    for (cloudMs_ += TickMs; cloudMs_ >= CloudStepMs; cloudMs_ -= CloudStepMs) {
        for (int i = 0; i < 2; ++i) {
            QPoint& c = clouds_[size_t(i)];
            c.rx() -= 1;
            // A cloud wholly past the left edge starts again at x 800.
            if (c.x() < -kPictures[size_t(i)].width) c.setX(CloudRestart);
        }
    }
    if (!spinning_) return;
    spinMs_ += TickMs;
    // The angle comes from the total spin time: after 240 ms, 240/50 = 4 steps of 3 degrees give
    // 12.
    spinAngle_ = (spinMs_ / SpinStepMs) * SpinStepDegrees % 360;
}

} // namespace launcher
