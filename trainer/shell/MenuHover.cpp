/*
 * Tracks the menu's hover state: the hotspot under the mouse, the hotspot shown highlighted, each
 * hotspot's frame, and the caption's alpha and fade phase. Mouse and focus events call moveTo,
 * focusOn, focusOff and leave, and the returned Change tells the caller what to repaint. Timer
 * ticks drive animateStep and the fade steps. While logged out, only Exit reacts, and no caption
 * fades in.
 */
#include "MenuHover.h"

#include "MenuBoard.h"

namespace shell {

MenuHover::Change MenuHover::moveTo(QPoint p) {
    hovered_ = hotspotAt(p);
    handCursor_ = hovered_ != NoHotspot && (loggedIn_ || hovered_ == ExitHotspot);
    return show(hovered_);
}

MenuHover::Change MenuHover::focusOn(int hotspot) {
    return show(hotspot);
}

MenuHover::Change MenuHover::focusOff(int hotspot) {
    // Losing focus does nothing if another hotspot is shown or the mouse still rests on this one.
    if (shown_ != hotspot || hovered_ == hotspot) return {};
    return showNone();
}

MenuHover::Change MenuHover::show(int hotspot) {
    const int target = (loggedIn_ || hotspot == ExitHotspot) ? hotspot : int(NoHotspot);
    if (target == NoHotspot) return showNone();

    Change change;
    // Showing the same hotspot again changes nothing, so a running animation is not restarted.
    if (target == shown_) return change;
    shown_ = target;
    if (loggedIn_) {
        change.caption = true;
        fade_ = Fade::In;
    }
    // All frames are reset first. An animated hotspot then cycles from frame 1, while a static one
    // jumps straight to its hover frame 2.
    change.frames = resetFrames();
    if (menuHotspot(target).animated) {
        animating_ = true;
        change.animationStarted = true;
    } else {
        frames_[target - 1] = 2;
        change.frames = true;
    }
    return change;
}

MenuHover::Change MenuHover::leave() {
    hovered_ = NoHotspot;
    handCursor_ = false;
    return showNone();
}

MenuHover::Change MenuHover::showNone() {
    Change change;
    if (shown_ == NoHotspot) return change;
    fade_ = Fade::Out;
    shown_ = NoHotspot;
    change.frames = resetFrames();
    return change;
}

int MenuHover::clickTarget(QPoint p) const {
    // A click counts only if the press point is still inside the hovered area, and only for Exit
    // while logged out.
    if (hovered_ == NoHotspot || !menuHotspot(hovered_).contains(p)) return NoHotspot;
    if (!loggedIn_ && hovered_ != ExitHotspot) return NoHotspot;
    return hovered_;
}

bool MenuHover::animateStep() {
    if (!animating_ || shown_ == NoHotspot) return false;
    int& frame = frames_[shown_ - 1];
    // With 3 frames the cycle is 1→2→3→1, since 3 % 3 + 1 = 1.
    frame = frame % menuHotspot(shown_).frames + 1;
    return true;
}

bool MenuHover::resetFrames() {
    animating_ = false;
    bool changed = false;
    for (int& frame : frames_) {
        // Reports whether any frame was not already 1, meaning a repaint is needed.
        changed = changed || frame != 1;
        frame = 1;
    }
    return changed;
}

void MenuHover::fadeInStep() {
    if (fade_ != Fade::In) return;
    // Alpha climbs 0, 10, ..., 240; the next step would give 250 > 244, so it is set to 255 and
    // the caption holds.
    if (alpha_ + 10 > 244) {
        alpha_ = 255;
        fade_ = Fade::Hold;
    } else {
        alpha_ += 10;
    }
}

void MenuHover::holdDone() {
    if (fade_ == Fade::Hold) fade_ = Fade::Out;
}

void MenuHover::fadeOutStep() {
    if (fade_ != Fade::Out) return;
    // From 255 alpha falls 245, ..., 15, 5, then 0, and the fade ends.
    if (alpha_ <= 10) {
        alpha_ = 0;
        fade_ = Fade::None;
    } else {
        alpha_ -= 10;
    }
}

void MenuHover::clearCaption() {
    alpha_ = 0;
    fade_ = Fade::None;
}

} // namespace shell
