// The lobby and results screens: rows from the match types, keys and clicks that begin a match or
// leave, and a results screen that never shows an unsubmitted score as counted.
#include "tourney/ArenaScreens.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "support/KeptShot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::TournamentPlatform;

// Runs the ArenaScreens component in a small headless engine against a tournament platform. Keys
// and clicks enter through Input and are acted on during Frame; the screens then call the
// platform, which tells CountingDelegate, in the game's place, of matches begun and of the exit.
// The tests read rows, info lines and platform state, and the last one reads drawn pixels. A
// submission is finished by the worker, so its outcome shows only after the worker has been waited
// for and the dispatcher drained.
struct CountingDelegate final : engine::TournamentDelegate {
    std::vector<std::string> begun;
    int exits = 0;
    void OnMatchWillBegin(const engine::TournamentMatch& match) override { begun.push_back(match.name); }
    void OnArenaWillExit() override { ++exits; }
    void OnProgressionRoomEnter() override {}
};

class ArenaScreensTest : public ::testing::Test {
protected:
    ArenaScreensTest() : time(clock), scene(time), backend(480, 640, screen)
    {
        services.screen = &screen;
        services.input = &input;
        services.scene = &scene;
        // The services are filled in and attached before components are added, so the components
        // can reach screen and input from the start.
        scene.SetEngine(&services);
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        screens = &scene.CreateObject("ArenaScreens").AddComponent<tarvo::ArenaScreens>();
        // Seeds count up from 1, so the first match begun has seed 1, which a test can check.
        screens->Bind(platform, [this] { return ++seeds; });
    }

    void Frame()
    {
        // Update comes before BeginFrame, so a key pressed just before Frame is still new when the
        // screens look at it.
        scene.Update();
        input.BeginFrame();
    }
    void Key(int code)
    {
        input.PressKey(code);
        input.ReleaseKey(code);
        Frame();
    }
    void Settle()
    {
        // The closing Frame lets the screens take in the outcome that the drained callbacks have
        // just delivered.
        platform.WaitForWorker();
        dispatcher.Drain();
        Frame();
    }
    bool InfoHas(const std::string& text) const
    {
        const auto& lines = screens->InfoLines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    // Members are built in this order, whatever the constructor's list says: clock before time,
    // time before scene, and screen before backend.
    engine::VirtualClock clock;
    engine::Time time;
    engine::Screen screen;
    engine::Input input;
    engine::Engine services;
    engine::Scene scene;
    engine::HeadlessBackend backend;
    testsupport::TempDir dir;
    engine::Dispatcher dispatcher;
    TournamentPlatform platform{dispatcher,
                                dir / "arena.db",
                                {{.name = "Armageddon Novice", .parameters = {}},
                                 {.name = "$Armageddon Expert$",
                                  .parameters = {{"rows", "7"},
                                                 {"skulls", "12"},
                                                 {"danger_creep_divisor", "1500"},
                                                 {"tarvos_allowed", "200"}}}},
                                "Tester"};
    CountingDelegate delegate;
    tarvo::ArenaScreens* screens = nullptr;
    std::uint64_t seeds = 0;
};

TEST_F(ArenaScreensTest, TheLobbyListsTheMatchTypesAndKeysBeginOneOrLeave)
{
    Frame();
    EXPECT_TRUE(screens->RowTexts().empty()); // not launched: nothing shown
    platform.Launch(delegate);
    Frame();
    // The platform's markers round a name are not the player's to read; the game gets the name
    // as it is. Each match says what it is, by the rules the game will read from it.
    EXPECT_EQ(screens->RowTexts(), (std::vector<std::string>{"Armageddon Novice", "Armageddon Expert", "Leave"}));
    // The first match has no parameters and shows the defaults. The second gives a divisor of
    // 1500, shown as 1500 / 1000 = 1.5 s a step, but no danger increments, so its meter keeps the
    // default 10.
    EXPECT_EQ(screens->RowDetails(),
              (std::vector<std::string>{"11 rows, 9 skulls; danger meter 10, +1 every 5 s; 500 shots",
                                        "7 rows, 12 skulls; danger meter 10, +1 every 1.5 s; 200 shots", ""}));
    Key(engine::key::Down);
    EXPECT_EQ(screens->SelectedRow(), 1);
    Key(engine::key::Return);
    EXPECT_EQ(delegate.begun, (std::vector<std::string>{"$Armageddon Expert$"}));
    EXPECT_EQ(platform.LastMatch()->seed, 1u);
    EXPECT_TRUE(platform.IsMatchInProgress());
    EXPECT_TRUE(screens->RowTexts().empty()); // the match is played on the game's own screen

    platform.AbortMatch();
    Frame();
    EXPECT_TRUE(InfoHas("Match aborted: not counted"));
    Key(engine::key::Escape); // continue to the lobby
    Key(engine::key::Escape); // leave
    EXPECT_EQ(delegate.exits, 1);
    EXPECT_EQ(platform.CurrentScreen(), TournamentPlatform::Screen::Closed);
}

TEST_F(ArenaScreensTest, AClickOnARowBeginsItsMatch)
{
    platform.Launch(delegate);
    Frame();
    Frame(); // laid out
    backend.GetRenderer().RenderScene(scene);
    // The first row lies in the upper part of the board, across the middle.
    bool begun = false;
    // Clicks down the middle in steps of 10 until one begins a match, so the test holds without
    // knowing the exact layout. It stops at the first hit, which must therefore be the first row.
    for (float y = 60.0f; y < 400.0f && !begun; y += 10.0f) {
        input.PressMouse({240.0f, y});
        input.ReleaseMouse({240.0f, y});
        Frame();
        begun = !delegate.begun.empty();
    }
    ASSERT_TRUE(begun);
    EXPECT_EQ(delegate.begun[0], "Armageddon Novice");
}

TEST_F(ArenaScreensTest, TheResultsShowWhetherTheScoreCounted)
{
    platform.Launch(delegate);
    Frame();
    Key(engine::key::Return);
    // SubmitScore only starts the sending. The results are opened before the worker's answer is
    // drained, so the first frame has to say that the score is still on its way.
    platform.SubmitScore(4200, {}, {});
    platform.ReturnToArena();
    Frame();
    EXPECT_TRUE(InfoHas("Your score: 4200"));
    EXPECT_TRUE(InfoHas("Sending your score..."));
    Settle();
    EXPECT_TRUE(InfoHas("Your score counts in the tournament"));
    EXPECT_TRUE(InfoHas("1.  4200"));

    Key(engine::key::Return); // continue
    Key(engine::key::Return); // the first match again
    // The failure is scripted before the submission it is meant for. 9900 would rank above 4200 if
    // it counted, so 4200 still in first place shows that it did not.
    platform.ScriptSubmissionFailure("the server did not answer");
    platform.SubmitScore(9900, {}, {});
    Settle();
    platform.DisplayResults(9900);
    Frame();
    EXPECT_TRUE(InfoHas("Your score: 9900"));
    EXPECT_TRUE(InfoHas("Score not submitted: this game was not counted"));
    EXPECT_FALSE(InfoHas("1.  9900"));
    EXPECT_TRUE(InfoHas("1.  4200"));
}

TEST_F(ArenaScreensTest, TheScreensAreDrawnOnWoodOverADarkBackdrop)
{
    auto shoot = [&](const std::string& name) {
        // The second frame lays out what the first one set up, so the picture is taken of finished
        // screens.
        Frame();
        Frame();
        backend.GetRenderer().RenderScene(scene);
        return testsupport::KeptShot(backend.GetRenderer(), dir.Path(), name);
    };
    // Pixels of the status line's colours: green for a counted score, red for one that is not.
    auto countColours = [](const engine::PixelImage& shot) {
        std::pair<int, int> greenRed;
        for (const auto& p : shot.pixels) {
            // Each colour needs one strong channel and two weak ones: (90, 230, 90) counts as
            // green, while white does not, because its red of 255 is not below 130.
            greenRed.first += p.g > 200 && p.r < 130 && p.b < 130 ? 1 : 0;
            greenRed.second += p.r > 220 && p.g < 140 && p.b < 120 ? 1 : 0;
        }
        return greenRed;
    };

    platform.Launch(delegate);
    const auto lobby = shoot("lobby");
    // KeptShot returns an empty picture on failure, so the width is asserted before pixels are
    // read from it.
    ASSERT_EQ(lobby.width, 480);
    const auto corner = lobby.At(4, 4);
    EXPECT_LT(corner.r + corner.g + corner.b, 120); // the backdrop
    const auto board = lobby.At(120, 480);
    EXPECT_GT(board.r, board.b + 20); // wood is warm

    Key(engine::key::Return);
    platform.SubmitScore(300, {}, {});
    // These are Settle's steps without its Frame, so the outcome is known before the results are
    // first drawn.
    platform.WaitForWorker();
    dispatcher.Drain();
    platform.ReturnToArena();
    const auto counted = countColours(shoot("counted"));
    EXPECT_GT(counted.first, 50);

    // The first Return leaves the results for the lobby and the second begins the selected match
    // again.
    Key(engine::key::Return);
    Key(engine::key::Return);
    platform.ScriptSubmissionFailure("offline");
    platform.SubmitScore(500, {}, {});
    platform.WaitForWorker();
    dispatcher.Drain();
    platform.ReturnToArena();
    const auto failed = countColours(shoot("failed"));
    // The bound is relative to the counted picture: with 200 green pixels there, fewer than 50 may
    // be left here, and the red status line has to show more than 50 of its own.
    EXPECT_LT(failed.first, counted.first / 4);
    EXPECT_GT(failed.second, 50);
}

} // namespace
