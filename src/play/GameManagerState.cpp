// The controller's state helpers that need nothing of the controller: the pieces' pictures and
// their object, the board's cells, the win test, the tutorial question, and the start-up wait for
// remote configuration that the start screen shares.
#include "play/GameManagerState.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/platform/Platform.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"

namespace tarvo {

engine::GameObject& GameManagerState::PieceContainer()
{
    if (!TarvoContainer) {
        TarvoContainer = &GetScene().CreateObject("TarvoContainer", &GetGameObject());
        // Shown with the rest of the game screen by the first step of play.
        TarvoContainer->SetActive(false);
    }
    return *TarvoContainer;
}

std::shared_ptr<engine::Texture> GameManagerState::FirstPictureOf(TarvoType kind, int pose) const
{
    const auto first = [](const TarvoPictures& pictures, std::size_t index) {
        return index < pictures.size() ? pictures[index] : nullptr;
    };
    switch (kind) {
    case TARVO_JAKE:
        return first(JakeSprites, 0);
    case TARVO_ZOD:
        return first(ZodSprites, 0);
    case TARVO_MIDORIBE:
        return first(MidoribeSprites, 0);
    case TARVO_GEJI:
        return first(GejiSprites, 0);
    case TARVO_SUNNY:
        return first(SunnySprites, 0);
    case TARVO_MILDRED:
        return first(MildredSprites, 0);
    case TARVO_SPIKE:
        return first(SpikeSprites, 0);
    case TARVO_SKULL:
        return first(SkullSprites, 0);
    case TARVO_STONE:
        return first(StoneSprites, pose != 0 ? 1 : 0);
    default:
        return Geji;
    }
}

bool GameManagerState::LegalSpace(int x, int y)
{
    return x >= 0 && y >= 0 && x <= DrawingRoutines::Instance().kBallColumns - 1 && y < kGridSize;
}

bool GameManagerState::IsGameWon() const
{
    return TarvoCount[TARVO_SKULL] >= TotalTarvos || TotalTarvos <= 0;
}

bool GameManagerState::StoreRunningVersion()
{
    const std::string running = engine::Platform::ApplicationVersion();
    const bool updated = PlayerData::Version() != running;
    PlayerData::Version.Set(running);
    return updated;
}

engine::Routine GameManagerState::WaitForRemoteConfiguration(engine::Component& owner)
{
    engine::Scene& scene = owner.GetScene();
    const engine::RoutineId fetch =
        owner.StartRoutine(RemoteConfigSettings::WaitForFetch(StoreRunningVersion(), scene.GetTime()));
    if (scene.Routines().IsRunning(fetch)) {
        co_await engine::WaitUntil{[&scene, fetch] { return !scene.Routines().IsRunning(fetch); }};
    }
}

} // namespace tarvo
