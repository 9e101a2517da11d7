// The game's start-up scene: the player record over the store, the clock of play, the controller
// and the audio manager, the command line's preferences and seed, and the run summary's game fields.
#include "app/GameBootstrap.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/audio/AudioManager.h"
#include "play/LevelLoader.h"
#include "play/ResourceTexts.h"
#include "play/Timing.h"
#include "player/PlayerData.h"

namespace tarvo {

namespace {

// The preferences of --pref, stored before anything reads the record.
void ApplyPreferences(const Options& options)
{
    for (const auto& [key, value] : options.prefs) {
        if (!PlayerData::FindProperty(key)) {
            throw UsageError("--pref: unknown preference '" + key + "'");
        }
        if (!PlayerData::SetFromText(key, value)) {
            throw UsageError("--pref: '" + value + "' is not a value for " + key);
        }
    }
}

int PiecesOnBoard(const GameManager& gm)
{
    int count = 0;
    for (const auto& column : gm.MapValue) {
        for (const TarvoType kind : column) {
            count += kind != TARVO_EMPTY ? 1 : 0;
        }
    }
    return count;
}

} // namespace

GameHooks BootstrapGame(engine::Engine& engine, const Options& options)
{
    SetResourceRoot(TARVO_RESOURCE_DIR);
    const engine::Time& time = *engine.time;
    PlayerData::Bind(*engine.preferences, {.utcNow = [&time] { return time.UtcNow(); },
                                           .currentLevel = [] { return LoadLevs::Instance().CurrLevel; }});
    ApplyPreferences(options);
    GameHooks hooks;
    hooks.services = std::make_unique<OutsideServices>(engine);
    Timing::Create(engine.time->MonotonicClock());

    engine::Scene& scene = *engine.scene;
    AudioManager::Instance(scene);
    auto& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    if (options.seed) {
        gm.startupSeed = static_cast<std::uint32_t>(*options.seed);
    }
    hooks.arena = std::make_unique<ArenaServices>(engine, gm);
    gm.completeInitGameManagerAfterLoadingRewardedVideo();

    hooks.summary = [&gm] {
        nlohmann::ordered_json fields;
        fields["mode"] = GameModeName(gm.Mode);
        fields["score"] = gm.Score;
        fields["level"] = LoadLevs::Instance().CurrLevel;
        fields["difficulty"] = static_cast<int>(PlayerData::difficulty());
        fields["tarvos_used"] = gm.TarvosUsed;
        fields["tarvos_on_board"] = PiecesOnBoard(gm);
        // A cleared board goes through the bonus to the summary over the board; a lost one keeps WeDied.
        fields["won"] = !gm.WeDied && (gm.Mode == MODE_BONUS || gm.Mode == MODE_PAUSE_GAMEPLAY_CONT_ANIM);
        fields["lost"] = gm.WeDied;
        fields["lives"] = PlayerData::Lives();
        fields["game_number"] = gm.GameNumber;
        return fields;
    };
    return hooks;
}

} // namespace tarvo
