#pragma once

#include "common/RandomInt.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

namespace launcher {

// A picture of the games menu that moves along straight paths: a ball or a bubble.
struct Sprite {
    int tag = 0;
    QSize size; // its picture's full size
    QPoint pos; // top-left of the full-size picture
    int direction = 0;
    std::vector<QPoint> path;
    int index = 0; // of the path point reached
    int speed = 1; // path points per tick
    QPoint centre() const { return pos + QPoint(size.width() / 2, size.height() / 2); }
    QRect rect() const { return QRect(pos, size); }
};

// Where a layer of the games menu starts.
struct MenuPicture {
    int tag;
    const char* picture; // resource name without extension
    int width, height;
    int left, top;
};

inline constexpr int BallCount = 7;
inline constexpr int BackBall = 6;  // back to the main menu
inline constexpr int LeaveBall = 7; // leave the program
inline constexpr int Cloud1Layer = 100;
inline constexpr int Cloud2Layer = 101;
inline constexpr int SpinnerLayer = 400;
// The loading picture turns about its centre, its top-left here.
inline constexpr QPoint SpinnerPos{269, 169};
inline constexpr QSize SpinnerSize{262, 262};

// The layers bottom to top: clouds, bubbles, balls 1..7 (ball n has tag n).
const std::array<MenuPicture, 14>& menuPictures();
const MenuPicture& ballPicture(int ball);
// The bubble picture a chosen ball turns into.
const MenuPicture& poppedPicture();

// The motion of the games menu, one step per tick of its animation timer (TickMs): the balls float
// along straight paths, bounce off the board's edges and push each other apart; the hovered ball
// pulses; a chosen ball pops and every ball flies away; bubbles drift and bounce; the two clouds drift
// left one pixel per CloudStepMs; the loading picture turns SpinStepDegrees per SpinStepMs.
class MenuAnimation {
public:
    static constexpr int TickMs = 80;
    static constexpr int CloudStepMs = 150;
    static constexpr int SpinStepMs = 50;
    static constexpr int SpinStepDegrees = 3;
    static constexpr int BallSpeed = 1;
    static constexpr int BubbleSpeed = 3;
    static constexpr int FlyMax = 360;
    static constexpr QSize Board{800, 600};
    // Balls may reach this far past the right and bottom edges.
    static constexpr int EdgeSlack = 5;
    static constexpr int CloudRestart = 800;

    explicit MenuAnimation(mm::RandomInt random);

    // Every picture at its start, new random directions and paths, nothing chosen, not started.
    void build();

    // One tick; hovered is the ball under the pointer at the current pictures (1..7), or -1.
    void tick(int hovered);

    // A ball was clicked: the next ticks pop it and every ball flies away.
    void choose(int ball);
    void startSpinner();
    void stopSpinner();

    bool started() const { return started_; }
    int chosen() const { return chosen_; } // -1 or 1..7
    bool popped() const { return popped_; }
    int shownCaption() const { return shownCaption_; } // ball showing its caption picture, 0 for none
    bool handCursor() const { return handCursor_; }
    int pulsePhase() const { return phase_; }
    int flyCounter() const { return flyCounter_; }

    const Sprite& ball(int n) const { return balls_[size_t(n - 1)]; }
    Sprite& ball(int n) { return balls_[size_t(n - 1)]; }
    const std::vector<Sprite>& bubbles() const { return bubbles_; }
    // Where ball n is drawn: its full rectangle less the pulse, or the popped bubble.
    QRect drawRect(int n) const;
    QPoint cloudPos(int cloud) const { return clouds_[size_t(cloud)]; }
    bool spinning() const { return spinning_; }
    int spinnerAngle() const { return spinAngle_; }

private:
    void move(Sprite& s, bool stepBack);
    void bounce(Sprite& s, bool sideways, bool stepBack);
    void collide();
    void flyAway();
    void drift();
    int jitter(); // a random 0..9, added or taken off at random

    mm::RandomInt random_;
    std::array<Sprite, BallCount> balls_;
    std::array<QMargins, BallCount> pulse_{};
    std::vector<Sprite> bubbles_;
    std::array<QPoint, 2> clouds_;
    int cloudMs_ = 0;
    bool started_ = false;
    int chosen_ = -1;
    bool popped_ = false;
    int shownCaption_ = 0;
    bool handCursor_ = false;
    int phase_ = 0;
    int flyCounter_ = 0;
    bool spinning_ = false;
    int spinMs_ = 0;
    int spinAngle_ = 0;
};

} // namespace launcher
