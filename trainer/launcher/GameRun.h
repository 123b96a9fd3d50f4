#pragma once

namespace launcher {

// What the games menu does while an outside game runs: it hides the trainer when the game says it has
// come up (or after HideDelayMs), and brings it back once when the game says it is closing, its
// process ends or it could not be started.
class GameRun {
public:
    static constexpr int HideDelayMs = 15000;

    enum class Step {
        None,
        Hide,     // hide the games menu and the main menu
        BringBack // show both again with the animation rebuilt
    };

    bool running() const { return running_; }
    bool broughtBack() const { return broughtBack_; }

    // A game is being started; its process has started.
    void launching();
    void started();
    // The game said "focussed", or HideDelayMs passed without it.
    Step focussed();
    Step hideDelayPassed();
    // The game said "closed" or another text.
    Step closing();
    // The process ended, or the start failed.
    Step ended();

private:
    Step bringBack();

    bool running_ = false;
    bool broughtBack_ = false;
};

} // namespace launcher
