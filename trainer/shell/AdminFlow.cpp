/*
 * A small state machine for the settings overlay. The form reports each event (board open, option,
 * repair offer, Yes done, No, Back, removal, OK) and then reads view(), confirmMode() and
 * freshBackground() to decide what to show. Each event method first checks the current view and
 * does nothing when the event does not apply, so a stray click leaves the state unchanged. mode_
 * remembers which question Confirm asks.
 */
#include "AdminFlow.h"

namespace shell {

void AdminFlow::openFromBoard(bool admin) {
    admin_ = admin;
    mode_ = 0;
    view_ = AdminView::Settings;
    fresh_ = true;
}

void AdminFlow::showSettings() {
    view_ = AdminView::Settings;
    fresh_ = false;
}

void AdminFlow::chooseOption(int option) {
    if (view_ != AdminView::Settings || !admin_ || option < 1 || option > 4) return;
    fresh_ = false;
    mode_ = option;
    // Option 4 goes straight to the remove-name panel, while options 1 to 3 ask their question
    // first.
    view_ = option == 4 ? AdminView::RemoveName : AdminView::Confirm;
}

void AdminFlow::offerRepair() {
    if (view_ != AdminView::Settings || !admin_) return;
    mode_ = 5;
    view_ = AdminView::Confirm;
}

AdminTask AdminFlow::yesTask() const {
    if (view_ != AdminView::Confirm) return AdminTask::None;
    switch (mode_) {
    case 1:
        return AdminTask::ClearHighscores;
    case 2:
        return AdminTask::ClearResultHistory;
    case 3:
        return AdminTask::ClearAllUsers;
    case 5:
        return AdminTask::RepairUsers;
    default:
        return AdminTask::None;
    }
}

void AdminFlow::yesDone(store::ClearOutcome outcome) {
    if (view_ != AdminView::Confirm) return;
    fresh_ = false;
    switch (mode_) {
    case 1:
    case 2:
    case 3:
        // For example, mode 1 with Failed closes the overlay, while mode 2 or 3 with Failed keeps
        // the question showing.
        if (outcome == store::ClearOutcome::NothingToClear)
            showSettings();
        else if (outcome == store::ClearOutcome::Cleared || mode_ == 1)
            view_ = AdminView::Closed;
        break;
    case 4:
        view_ = AdminView::RemoveName;
        break;
    case 5:
        if (outcome == store::ClearOutcome::Cleared)
            view_ = AdminView::Closed;
        else
            showSettings();
        break;
    default:
        break;
    }
}

void AdminFlow::no() {
    if (view_ == AdminView::Confirm) showSettings();
}

void AdminFlow::back() {
    if (view_ != AdminView::RemoveName) return;
    mode_ = 4;
    showSettings();
}

void AdminFlow::removed(bool wasCurrentUser) {
    if (view_ != AdminView::RemoveName) return;
    fresh_ = false;
    mode_ = 4;
    view_ = wasCurrentUser ? AdminView::Closed : AdminView::Confirm;
}

void AdminFlow::ok() {
    if (view_ == AdminView::Settings) view_ = AdminView::Closed;
}

} // namespace shell
