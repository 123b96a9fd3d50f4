/*
 * Tests the admin overlay's state machine without any window. It opens the overlay from the board,
 * chooses the settings options 1 to 4, and answers yes, no or back. It checks how each task
 * outcome moves the view between Settings, Confirm, RemoveName and Closed, and when the background
 * must be captured fresh.
 */
#include "trainer/shell/AdminFlow.h"

#include <gtest/gtest.h>

using shell::AdminFlow;
using shell::AdminTask;
using shell::AdminView;

TEST(AdminFlow, OptionsNeedTheAdmin) {
    AdminFlow flow;
    // Opened with false: choosing an option leaves the view on Settings and confirmMode at 0, and
    // OK closes.
    flow.openFromBoard(false);
    EXPECT_TRUE(flow.freshBackground());
    for (int option = 1; option <= 4; ++option)
        flow.chooseOption(option);
    EXPECT_EQ(flow.view(), AdminView::Settings);
    EXPECT_EQ(flow.confirmMode(), 0);
    flow.ok();
    EXPECT_EQ(flow.view(), AdminView::Closed);
}

TEST(AdminFlow, YesRunsTheModesTaskAndClosesOnlyOnSuccess) {
    using store::ClearOutcome;
    const struct {
        int option;
        AdminTask task;
        AdminView afterFailure;
    } cases[] = {
        {1, AdminTask::ClearHighscores, AdminView::Closed}, // closes even when it failed
        {2, AdminTask::ClearResultHistory, AdminView::Confirm},
        {3, AdminTask::ClearAllUsers, AdminView::Confirm},
    };
    for (const auto& c : cases) {
        AdminFlow flow;
        flow.openFromBoard(true);
        flow.chooseOption(c.option);
        EXPECT_EQ(flow.view(), AdminView::Confirm);
        EXPECT_EQ(flow.confirmMode(), c.option);
        EXPECT_FALSE(flow.freshBackground());
        EXPECT_EQ(flow.yesTask(), c.task);
        // The flow only learns the outcome of the task that yesTask named.
        flow.yesDone(ClearOutcome::Failed);
        EXPECT_EQ(flow.view(), c.afterFailure) << c.option;
        if (flow.view() == AdminView::Confirm) {
            flow.yesDone(ClearOutcome::Cleared);
            EXPECT_EQ(flow.view(), AdminView::Closed);
        }
        // Nothing to clear: the question closes and the settings show again, on the same background.
        flow.openFromBoard(true);
        flow.chooseOption(c.option);
        // NothingToClear goes back to Settings rather than Closed.
        flow.yesDone(ClearOutcome::NothingToClear);
        EXPECT_EQ(flow.view(), AdminView::Settings) << c.option;
        EXPECT_FALSE(flow.freshBackground());
    }
}

TEST(AdminFlow, NoReturnsToTheSettingsKeepingTheBackground) {
    AdminFlow flow;
    flow.openFromBoard(true);
    flow.chooseOption(2);
    flow.no();
    EXPECT_EQ(flow.view(), AdminView::Settings);
    EXPECT_FALSE(flow.freshBackground());
    flow.ok();
    // Opened again from the board after an admin question: a fresh capture again.
    flow.openFromBoard(false);
    EXPECT_TRUE(flow.freshBackground());
    EXPECT_EQ(flow.confirmMode(), 0);
}

TEST(AdminFlow, RemovingNames) {
    AdminFlow flow;
    flow.openFromBoard(true);
    flow.chooseOption(4);
    EXPECT_EQ(flow.view(), AdminView::RemoveName);
    EXPECT_EQ(flow.yesTask(), AdminTask::None);

    // Removing a user other than the logged-in one asks whether to remove another; that question
    // has no task, and yes goes back to the name list.
    flow.removed(false); // another user: ask whether to remove another
    EXPECT_EQ(flow.view(), AdminView::Confirm);
    EXPECT_EQ(flow.confirmMode(), 4);
    EXPECT_EQ(flow.yesTask(), AdminTask::None);
    flow.yesDone(store::ClearOutcome::Cleared);
    EXPECT_EQ(flow.view(), AdminView::RemoveName);

    flow.removed(false);
    flow.no();
    EXPECT_EQ(flow.view(), AdminView::Settings);

    flow.chooseOption(4);
    // Back from the name list returns to Settings but keeps confirmMode at 4.
    flow.back();
    EXPECT_EQ(flow.view(), AdminView::Settings);
    EXPECT_EQ(flow.confirmMode(), 4);

    flow.chooseOption(4);
    // Removing the logged-in user closes the overlay outright.
    flow.removed(true); // the logged-in user: the overlay closes
    EXPECT_EQ(flow.view(), AdminView::Closed);
}
