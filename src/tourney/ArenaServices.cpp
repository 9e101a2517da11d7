// Making the run's tournament platform and binding the game to it.
#include "tourney/ArenaServices.h"

#include "audio/AudioManager.h"
#include "base/ResourceTexts.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"
#include "tourney/ArenaGameController.h"
#include "tourney/ArenaScreens.h"

#include <random>

namespace tarvo {

// Makes the platform first, then binds the bridge to it, sends the audio manager's two volume
// calls through that bridge, and creates the persistent object with the lobby and results screens.
// The order matters, since everything after the first step needs a platform to reach. The
// destructor takes back the audio and bridge bindings before the platform member is released.
ArenaServices::ArenaServices(engine::Engine& engine, std::optional<std::uint64_t> runSeed)
    : m_platform(std::make_unique<engine::TournamentPlatform>(
          *engine.dispatcher, engine.platform->DataFolder() / "arena.db",
          engine::ParseTournamentMatchTypes(LoadResourceTextfile("tournament/matches")), "Player"))
{
    // Whole-game runs may script failed submissions through the environment.
    engine::ScriptSubmissionFailuresFromSetting(*m_platform);
    ArenaCrossPlatformTarvoBridge::Bind(m_platform.get());
    AudioManager::Instance(*engine.scene)
        .SetPlatformVolumeBridge([](float volume) { ArenaCrossPlatformTarvoBridge::setSFXVolume(volume); },
                                 [](float volume) { ArenaCrossPlatformTarvoBridge::setArenaMusicVolume(volume); });
    ArenaGameController::Instance(*engine.scene);
    engine::GameObject& screens = engine.scene->CreateObject(ArenaScreens::kObjectName);
    ArenaScreens::SeedSource seeds;
    if (runSeed) {
        // The generator is shared because a std::function copies its callable: all copies draw
        // from one sequence instead of each restarting it.
        seeds = [matchSeeds = std::make_shared<std::mt19937_64>(*runSeed)] { return (*matchSeeds)(); };
    }
    screens.AddComponent<ArenaScreens>().Bind(*m_platform, std::move(seeds));
    engine.scene->MakePersistent(screens);
}

ArenaServices::~ArenaServices()
{
    // Only an existing manager is asked, since the scene may be gone already.
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->SetPlatformVolumeBridge({}, {});
    }
    ArenaCrossPlatformTarvoBridge::Bind(nullptr);
}

} // namespace tarvo
