// Seeded games of a controller that has a data folder, played shot by shot; a second controller can
// take over from the first (as the next run of the game would) over the same player record.
#pragma once

#include "GameManagerFixture.h"

#include "base/ResourceTexts.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "play/DrawingRoutines.h"
#include "play/KaboomSprite.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "play/Robot.h"
#include "player/PlayerData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace testsupport {

// What decides how the game goes on from here.
struct Position {
    tarvo::BoardGrid<tarvo::TarvoType> board;
    std::array<int, tarvo::kCountedKinds> counts;
    int total, score, shots, step, wallDrops, counter;
    tarvo::TarvoType launcher, lift;

    bool operator==(const Position&) const = default;
};

inline Position PositionOf(const tarvo::GameManager& gm)
{
    return {gm.MapValue,          gm.TarvoCount,     gm.TotalTarvos, gm.Score,
            gm.TarvosUsed,        gm.SequenceStep,   gm.WallDrops,   tarvo::DrawingRoutines::Instance().CounterInterval,
            gm.CurrentTarvo.type, gm.VatorTarvo.type};
}

class SavedGameTest : public ::testing::Test {
public:
    // One controller in its scene, whose platform keeps the player's files in the test's folder.
    struct Run {
        explicit Run(const std::filesystem::path& folder) : platform({folder, folder}, backend)
        {
            s.services.platform = &platform;
            s.screen.SetSize(1000, 600);
            s.time.SetUtcSource([this] { return utcNow; });
        }
        ~Run() { s.services.platform = nullptr; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        GameManagerScene s;
        engine::HeadlessBackend backend{64, 48, s.screen};
        engine::Platform platform;
        std::chrono::system_clock::time_point utcNow{std::chrono::seconds(1'800'000'000)};
    };

    SavedGameTest()
    {
        tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        NewController();
    }
    ~SavedGameTest() override
    {
        run.reset();
        tarvo::Robot::Reset();
        tarvo::KaboomSprite::Reset();
        tarvo::PlayerData::Unbind();
        tarvo::SetResourceRoot({});
        tarvo::LoadLevs::Reset();
        tarvo::LevelData::Reset();
    }

    // A controller as a new run of the game makes it; the player record stays.
    void NewController()
    {
        run.reset();
        tarvo::Robot::Reset();
        tarvo::KaboomSprite::Reset();
        run.emplace(folder.Path());
        tarvo::PlayerData::Bind(store);
    }

    tarvo::GameManager& gm() { return *run->s.gm; }
    void Step() { run->s.Step(); }
    std::filesystem::path SavePath() const { return folder / "gamesave.save"; }

    // A game at hard on `rows` rows of pieces, by default without special pieces.
    void StartGame(int magicFrequency = 0, int rows = 6)
    {
        using tarvo::PlayerData;
        PlayerData::difficulty.Set(tarvo::DIFF_HARD);
        PlayerData::TutorialCompleted.Set(true);
        PlayerData::MagicFrequency.Set(magicFrequency);
        PlayerData::NumOfRows.Set(rows);
        gm().Mode = tarvo::MODE_NEWGAME;
        Step();
    }

    // Fires at this launcher angle (radians, straight up is pi / 2) with a tap.
    void Fire(float angle)
    {
        gm().GunAngle = angle;
        run->s.input.PressMouse({500.0f, 300.0f});
        run->s.input.ReleaseMouse({500.0f, 300.0f});
        Step();
    }

    // Steps until the shot has finished: locked in, and the next piece in the launcher.
    void Settle()
    {
        for (int frame = 0; frame < 3000 && gm().ShotInProgress(); ++frame) {
            Step();
        }
        ASSERT_FALSE(gm().ShotInProgress());
    }

    void FireAndSettle(float angle)
    {
        Fire(angle);
        Settle();
    }

    // What the engine does when the application loses focus and gets it back.
    // A game in play waits on the pause screen meanwhile; the player then plays on.
    void LoseAndRegainFocus()
    {
        run->s.scene.BroadcastApplicationPause(true);
        run->s.scene.BroadcastApplicationPause(false);
        if (gm().Mode == tarvo::MODE_PAUSE) {
            gm().OnPauseResumeGameButtonClick();
        }
    }

    TempDir folder;
    engine::MemoryPreferenceStore store;
    std::optional<Run> run;
};

} // namespace testsupport
