#pragma once

#include "MenuBoard.h"

#include <QPoint>
#include <array>

namespace shell {

// What the mouse does to the menu board: which hotspot is shown, which frame every hotspot layer
// shows, the frame animation of hotspots 1 and 2, and the caption cloud's opacity and fades.
// The form owns the timers; it calls the step functions from them and redraws what changed.
class MenuHover {
public:
    enum class Fade { None, In, Hold, Out };

    static constexpr int FirstAnimateDelay = 50; // ms to the first animation step
    static constexpr int AnimateInterval = 200;  // ms between further steps
    static constexpr int FadeInterval = 50;      // ms per caption fade step
    static constexpr int HoldTime = 1500;        // ms the caption stays before it fades out

    // What a mouse move changed.
    struct Change {
        bool caption = false;          // a new caption must be drawn for shown()
        bool frames = false;           // frames of the hotspot layers changed
        bool animationStarted = false; // the form starts the animation timer (FirstAnimateDelay)
    };

    void setLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }
    bool loggedIn() const { return loggedIn_; }

    // The mouse is at board point p; leave() when it left the board.
    Change moveTo(QPoint p);
    Change leave();
    // The keyboard's hover: the focused hotspot looks like the hovered one (caption, frames, animation)
    // until the focus leaves it, unless the mouse is on it then.
    Change focusOn(int hotspot);
    Change focusOff(int hotspot);

    int hovered() const { return hovered_; } // hotspot under the mouse, NoHotspot for none
    int shown() const { return shown_; }     // hotspot whose picture and caption are shown, or none
    bool handCursor() const { return handCursor_; }
    // The hotspot that a click acts on: the hovered one while its area holds p; while logged out only
    // the Exit hotspot acts. NoHotspot for none.
    int clickTarget(QPoint p) const;

    int frameOf(int hotspot) const { return frames_[hotspot - 1]; }
    bool animating() const { return animating_; }
    // Next frame of the animated hotspot (2, 3, 1, 2, ...); false when nothing is animating.
    bool animateStep();
    // Frame 1 on every hotspot; stops the animation. Returns whether a frame changed.
    bool resetFrames();

    int captionAlpha() const { return alpha_; }
    Fade fade() const { return fade_; }
    void fadeInStep();   // +10 until it would pass 244, then 255 and the hold starts
    void holdDone();     // the hold ends: fade out
    void fadeOutStep();  // -10 until 10 or less, then 0
    void clearCaption(); // opacity 0 and no fade

private:
    Change show(int hotspot);
    Change showNone();

    bool loggedIn_ = false;
    int hovered_ = NoHotspot;
    int shown_ = NoHotspot;
    bool handCursor_ = false;
    std::array<int, 7> frames_{1, 1, 1, 1, 1, 1, 1};
    bool animating_ = false;
    int alpha_ = 0;
    Fade fade_ = Fade::None;
};

} // namespace shell
