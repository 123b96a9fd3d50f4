/*
 * Table tests for GameRun's steps and for the launch helpers. Each GameRun case feeds events in
 * order and expects the Hide, BringBack or None step each one returns, and no case may leave the
 * run still running. The GameLaunch test checks the program path for each ball, the plan's
 * program, folder and arguments, and whether a planned program is ready.
 */
#include "trainer/launcher/GameRun.h"
#include "testsupport/TestFolders.h"
#include "trainer/launcher/GameLaunch.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using launcher::GameRun;
using Step = GameRun::Step;

TEST(GameRun, HidesOnceUpAndComesBackOnce) {
    struct Event {
        std::function<Step(GameRun&)> call;
        Step step;
    };
    const auto focussed = [](GameRun& r) { return r.focussed(); };
    const auto delay = [](GameRun& r) { return r.hideDelayPassed(); };
    const auto closing = [](GameRun& r) { return r.closing(); };
    const auto ended = [](GameRun& r) { return r.ended(); };
    // Turns the bool from started() into a Step, so that a start reported late can sit in the
    // event table beside the other calls.
    const auto started = [](GameRun& r) {
        return r.started() ? Step::Hide : Step::None;
    }; // Hide: delay armed
    struct Case {
        const char* what;
        bool starts;
        std::vector<Event> events;
    };
    const Case cases[] = {
        {"focussed, closed, then exits: back once, on closed",
         true,
         {{focussed, Step::Hide}, {closing, Step::BringBack}, {ended, Step::None}}},
        {"never focussed: hidden after the delay, back when it ends",
         true,
         {{delay, Step::Hide}, {ended, Step::BringBack}}},
        {"exits without a word", true, {{ended, Step::BringBack}, {closing, Step::None}}},
        {"focussed again after closed: back again when it ends",
         true,
         {{closing, Step::BringBack}, {focussed, Step::Hide}, {ended, Step::BringBack}}},
        {"could not start", false, {{ended, Step::BringBack}, {focussed, Step::None}, {delay, Step::None}}},
        {"focussed before its start was reported: no hide delay after it",
         false,
         {{focussed, Step::Hide}, {started, Step::None}, {ended, Step::BringBack}}},
        {"closed before its start was reported: back, and no hide delay after it",
         false,
         {{closing, Step::BringBack}, {started, Step::None}, {ended, Step::None}}},
    };
    // Each case gets a fresh run that first goes through one complete game, so the case is tested
    // on a run that has already come back once.
    for (const Case& c : cases) {
        GameRun run;
        // A previous game that came back must not keep a failed start from coming back.
        run.launching();
        run.started();
        run.ended();
        run.launching();
        // The second launching() begins the game under test; only cases marked as starting have
        // their start reported before the events, and the others report it late or never.
        if (c.starts) {
            EXPECT_TRUE(run.started()) << c.what << ": the hide delay runs";
        }
        // The step each call returns is compared with the expected one, and a mismatch names the
        // case and the event's index.
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(c.events[i].call(run), c.events[i].step) << c.what << ", event " << i;
        EXPECT_FALSE(run.running()) << c.what;
    }
}

TEST(GameLaunch, ProgramInItsFolderWithFourSeparateArguments) {
    EXPECT_EQ(launcher::gameProgramPath(4), "sumfire/sumfire");
    EXPECT_EQ(launcher::gameProgramPath(1), "skyfloat/skyfloat");
    EXPECT_TRUE(launcher::gameProgramPath(6).isEmpty());

    // Worked example: folder /opt/mm/tables/ joined to sumfire/sumfire gives the program, its
    // folder drops the last part, and the key -42, letter A and flags true and false become "-42",
    // "A", "1", "0".
    const auto plan = launcher::planLaunch("/opt/mm/tables/", "sumfire/sumfire", -42, 'A', true, false);
    EXPECT_EQ(plan.program, "/opt/mm/tables/sumfire/sumfire");
    EXPECT_EQ(plan.folder, "/opt/mm/tables/sumfire");
    EXPECT_EQ(plan.arguments, QStringList({"-42", "A", "1", "0"}));

    // The files for programReady live in a scratch folder: a missing file, a file without execute
    // permission and a path that names a folder all count as not ready.
    const QString folder = mmtest::scratchDir() + "/";
    const auto planFor = [&](const QString& path) {
        return launcher::planLaunch(folder, path, 1, 'E', 0, 0);
    };
    EXPECT_FALSE(launcher::programReady(planFor("skyfloat/skyfloat"))) << "missing";
    ASSERT_TRUE(mmtest::writeFile(folder + "orequest/orequest", "#!/bin/sh\n"));
    EXPECT_FALSE(launcher::programReady(planFor("orequest/orequest"))) << "not executable";
    QFile::setPermissions(folder + "orequest/orequest", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(launcher::programReady(planFor("orequest/orequest")));
    EXPECT_FALSE(launcher::programReady(planFor("orequest"))) << "a folder";
}
