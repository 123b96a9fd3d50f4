#pragma once

namespace launcher {

// What the games menu does while an outside game runs: it hides the trainer when the game says it has
// come up (or after HideDelayMs), and brings it back once when the game says it is closing, its
// process ends or it could not be started. A game may speak before its start has been reported.
class GameRun {
public:
    static constexpr int HideDelayMs = 15000;

    enum class Step {
        None,
        Hide,     // hide the games menu and the main menu
        BringBack // show both again with the animation rebuilt
    };

    // From the start of a game to the end of its process.
    bool running() const { return phase_ != Phase::Idle; }
    bool broughtBack() const { return broughtBack_; }

    // A game is being started.
    void launching();
    // Its process has started. True when the hide delay is to run: the game has not spoken yet.
    bool started();
    // The game said "focussed", or HideDelayMs passed without it.
    Step focussed();
    Step hideDelayPassed();
    // The game said "closed" or another text.
    Step closing();
    // The process ended, or the start failed.
    Step ended();

private:
    enum class Phase { Idle, Starting, Running };
    Step bringBack();

    Phase phase_ = Phase::Idle;
    bool heard_ = false; // the game has sent a message
    bool broughtBack_ = false;
};

} // namespace launcher
