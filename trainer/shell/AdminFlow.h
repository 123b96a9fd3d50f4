#pragma once

#include "trainer/store/AdminClear.h"

namespace shell {

// Which content the settings overlay shows.
enum class AdminView { Closed, Settings, Confirm, RemoveName };

// The store operation that Yes runs in the current confirm mode.
enum class AdminTask { None, ClearHighscores, ClearResultHistory, ClearAllUsers, RepairUsers };

// The settings overlay's flow between the settings items, the confirmation question of the admin
// options (confirm modes 1 to 4) and the remove-name panel. The form shows what view() says.
class AdminFlow {
public:
    AdminView view() const { return view_; }
    // 0 while no admin question is asked; 1 clear high scores, 2 clear result history,
    // 3 remove all users, 4 remove another name, 5 repair the damaged list of names.
    int confirmMode() const { return mode_; }
    // True right after openFromBoard: the overlay takes a fresh capture of the window as its
    // background; every later view keeps it.
    bool freshBackground() const { return fresh_; }

    // Hotspot 3. admin: the current user is the admin name, which enables the four options.
    void openFromBoard(bool admin);
    // Admin option 1..4; ignored unless the settings items show and the user is the admin.
    void chooseOption(int option);
    // The list of names is damaged: the admin is asked whether to repair it (mode 5).
    void offerRepair();
    AdminTask yesTask() const;
    // Yes, after yesTask() ran with the given outcome (mode 4 has no task: Cleared). Cleared closes the
    // overlay; with nothing to clear the question closes and the settings show again; a failure leaves
    // the question of modes 2 and 3 on screen (mode 1 closes, mode 5 shows the settings).
    void yesDone(store::ClearOutcome outcome);
    void no();
    // Back of the remove-name panel.
    void back();
    // A name was removed in the remove-name panel: when it was the logged-in user the overlay
    // closes (the form logs out), else the confirmation asks whether to remove another.
    void removed(bool wasCurrentUser);
    // OK of the settings items.
    void ok();

private:
    void showSettings();

    AdminView view_ = AdminView::Closed;
    int mode_ = 0;
    bool admin_ = false;
    bool fresh_ = false;
};

} // namespace shell
