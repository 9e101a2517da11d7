// The game's scenes and what they start with: the player record over the store, the clock of play,
// the audio manager, the start screen and the controller's scene with its seams, the command line's
// preferences and seed, and the run summary's game fields.
#include "app/GameBootstrap.h"

#include "app/ElementWatch.h"
#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "base/ResourceTexts.h"
#include "economy/GameInventory.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "flow/DailyReward.h"
#include "flow/GameInventoryShop.h"
#include "flow/GameManager.h"
#include "flow/Leaderboards.h"
#include "flow/ScoreSubmission.h"
#include "flow/StoreAdSlider.h"
#include "flow/TutorialManager.h"
#include "play/CutSceneManager.h"
#include "play/LevelLoader.h"
#include "play/Timing.h"
#include "play/animations/CutScenes.h"
#include "player/PersistentObjects.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "tourney/ArenaScreens.h"
#include "tourney/StartScreen.h"

#include <algorithm>

namespace tarvo {

namespace {

// The audio manager (silent without a device that plays clips: no clip or track is made, nor
// kept) and the analytics object, for every scene; those of an earlier scene are kept.
void PlacePersistentObjects(engine::Scene& scene, const engine::Engine& engine)
{
    const bool silent = engine.audio && !engine.audio->PlaysClips();
    scene.CreateObject("PersistentObjects")
        .AddComponent<PersistentObjects>(
            [silent](engine::GameObject& object) {
                if (silent) {
                    object.AddComponent<AudioManager>(SoundBank{});
                } else {
                    object.AddComponent<AudioManager>();
                }
            },
            [](engine::GameObject& object) {
                object.AddComponent<AnalyticsComponent>();
                object.GetScene().MakePersistent(object);
            });
}

void StorePreferences(const Options& options)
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

// While the --pref values are tried, the record's check logs nothing: its corrections of the trial
// are not the record's, which it reports at start-up.
class QuietLog final {
public:
    QuietLog() : m_previous(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})) {}
    ~QuietLog() { engine::Log::SetSink(std::move(m_previous)); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::Log::Sink m_previous;
};

// The preferences of --pref, stored before anything reads the record. All are first tried on a layer
// over the record: an unknown key, a bad value, or a value the record's start-of-run check would bring
// back into its bounds stops the run before any of them is stored.
void ApplyPreferences(const Options& options, engine::PreferenceStore& store, const PlayerData::Sources& sources)
{
    if (!options.prefs.empty()) {
        engine::LayeredPreferenceStore trial(store);
        PlayerData::Bind(trial, sources);
        StorePreferences(options);
        std::vector<engine::PreferenceValue> given;
        for (const auto& pref : options.prefs) {
            given.push_back(*trial.Layered(pref.first));
        }
        {
            const QuietLog quiet;
            record::EnsureStarted();
        }
        // A key given twice keeps its last value, which is the one checked.
        for (std::size_t i = 0; i < options.prefs.size(); ++i) {
            // Named, not bound: clang 14 (the fuzz build) captures no structured binding.
            const std::string& key = options.prefs[i].first;
            const std::string& value = options.prefs[i].second;
            const bool givenLater =
                std::any_of(options.prefs.begin() + static_cast<std::ptrdiff_t>(i) + 1, options.prefs.end(),
                            [&](const auto& later) { return later.first == key; });
            if (!givenLater && *trial.Layered(key) != given[i]) {
                throw UsageError("--pref: '" + value + "' is out of range for " + key);
            }
        }
    }
    PlayerData::Bind(store, sources);
    StorePreferences(options);
}

const char* ScreenName(engine::TournamentPlatform::Screen screen)
{
    using Screen = engine::TournamentPlatform::Screen;
    switch (screen) {
    case Screen::Lobby:
        return "Lobby";
    case Screen::Match:
        return "Match";
    case Screen::Results:
        return "Results";
    case Screen::Closed:
        break;
    }
    return "Closed";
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

void InventoryGoodies::SwitchOffGoodies(GameManagerState& /*gm*/)
{
    GameInventory::deactivateAllGoodies(false);
}

void InventoryGoodies::ShowGoodieBarButtons(GameManagerState& gm, bool show)
{
    if (GameInventory* inventory = static_cast<GameManager&>(gm).Inventory) {
        inventory->ShowGoodieBarButtons(show);
    }
}

void InventoryGoodies::ShowLeftGoodieBarButtons(GameManagerState& gm, bool show)
{
    if (GameInventory* inventory = static_cast<GameManager&>(gm).Inventory) {
        inventory->ShowLeftGoodieBarButtons(show);
    }
}

GameWiring::GameWiring()
{
    m_seams = {
        .savedGame = &m_savedGames,
        .goodies = &m_goodies,
        .background = &m_background,
        .aimControls = &m_aimControls,
        .pieceChart = &m_pieceChart,
        .socialTourney = &m_socialTourney,
        .onlineRecord = &m_onlineRecord,
        .platform = &m_platform,
    };
}

void GameWiring::Wire(GameManager& gm) const
{
    gm.seams = m_seams;
    gm.seams.tutorial = &gm.TutorialManagerInstance();
    m_seams.socialTourney->GameSceneLeft(gm);
    gm.seams.pause = &gm;
    gm.seams.menus = &gm;
    auto& inventory = gm.GetScene().CreateObject("GameInventory").AddComponent<GameInventory>();
    inventory.game = &gm;
    inventory.boardCanvas = &gm;
    // The shop sells goodies to this controller's inventory and pauses this controller's game.
    auto& shop = inventory.GetGameObject().AddComponent<GameInventoryShop>();
    shop.gameManager = &gm;
    inventory.shop = &shop;
    gm.seams.goodieShop = &shop;
    gm.Inventory = &inventory;
    // The high-score board, the daily reward and the store slider, for the menus to show.
    gm.GetScene().CreateObject("Leaderboards").AddComponent<Leaderboards>().Build(gm);
    gm.GetScene().CreateObject("DailyReward").AddComponent<DailyReward>().Build(gm);
    gm.GetScene().CreateObject("StoreAdSlider").AddComponent<StoreAdSlider>().Build(gm);
}

GameHooks BootstrapGame(engine::Engine& engine, const Options& options, const std::filesystem::path& resources)
{
    SetResourceRoot(resources);
    const engine::Time& time = *engine.time;
    ApplyPreferences(
        options, *engine.preferences,
        {.utcNow = [&time] { return time.UtcNow(); }, .currentLevel = [] { return LoadLevs::Instance().CurrLevel; }});
    GameHooks hooks;
    hooks.services = std::make_unique<OutsideServices>(engine);
    Timing::Create(engine.time->MonotonicClock());

    engine::Scene& scene = *engine.scene;
    PlacePersistentObjects(scene, engine);
    if (options.inspectLayout) {
        engine::GameObject& inspector = scene.CreateObject("ElementWatch");
        inspector.AddComponent<ElementWatch>(*options.inspectLayout, options.inspectLayoutSet);
        scene.MakePersistent(inspector);
    }
    const std::optional<std::uint64_t> seed = options.seed;
    hooks.arena = std::make_unique<ArenaServices>(engine, seed);
    hooks.wiring = std::make_unique<GameWiring>();
    const GameWiring& wiring = *hooks.wiring;
    scene.RegisterScene(ArenaStartScreen::kSceneName, [&engine](engine::Scene& loaded) {
        PlacePersistentObjects(loaded, engine);
        loaded.CreateObject("ArenaStartScreen").AddComponent<ArenaStartScreen>();
    });
    scene.RegisterScene(ArenaStartScreen::kGameSceneName, [seed, &wiring, &engine](engine::Scene& loaded) {
        PlacePersistentObjects(loaded, engine);
        // Before the controller, so that a press on one of the game's buttons or windows is the
        // selection by the time play reads it.
        loaded.CreateObject("EventSystem").AddComponent<engine::EventSystem>().SetInputBlocker([&loaded] {
            return ArenaScreens::TakesInput(loaded);
        });
        auto& gm = loaded.CreateObject("GameManager").AddComponent<GameManager>();
        gm.startsUpWithScene = true;
        wiring.Wire(gm);
        if (seed) {
            gm.startupSeed = static_cast<std::uint32_t>(*seed);
        }
    });
    // Behind the platform's screens after a match: only a camera for them, nothing of the game
    // runs or answers input.
    scene.RegisterScene(std::string(ScoreSubmission::kLoadingScene), [&engine](engine::Scene& loaded) {
        PlacePersistentObjects(loaded, engine);
        loaded.CreateObject("Camera").AddComponent<engine::Camera>();
    });
    // Loaded beside the game scene, or on its own.
    scene.RegisterScene(CutSceneManager::SCENE_NAME, [&engine](engine::Scene& loaded) {
        PlacePersistentObjects(loaded, engine);
        CutScenes::Build(loaded);
    });
    // A player starts at the start screen; scripted runs may go straight into a game.
    scene.LoadScene(options.skipStartScreen ? ArenaStartScreen::kGameSceneName : ArenaStartScreen::kSceneName);

    const engine::TournamentPlatform& platform = hooks.arena->Platform();
    hooks.summary = [&scene, &platform] {
        nlohmann::ordered_json fields;
        const GameManager* gm = scene.FindComponent<GameManager>();
        fields["scene"] = scene.CurrentSceneName();
        fields["platform_screen"] = ScreenName(platform.CurrentScreen());
        // Before the game scene the title is showing.
        fields["mode"] = GameModeName(gm ? gm->Mode : MODE_SHOWTITLE);
        fields["score"] = gm ? gm->Score : 0;
        fields["level"] = LoadLevs::Instance().CurrLevel;
        fields["difficulty"] = static_cast<int>(PlayerData::difficulty());
        fields["tarvos_used"] = gm ? gm->TarvosUsed : 0;
        fields["tarvos_on_board"] = gm ? PiecesOnBoard(*gm) : 0;
        fields["gun_angle"] = gm ? nlohmann::ordered_json(gm->GunAngle) : nlohmann::ordered_json();
        // A cleared board goes through the bonus to the summary over the board; a lost one keeps WeDied.
        fields["won"] = gm && !gm->WeDied && (gm->Mode == MODE_BONUS || gm->Mode == MODE_PAUSE_GAMEPLAY_CONT_ANIM);
        fields["lost"] = gm && gm->WeDied;
        fields["lives"] = PlayerData::Lives();
        fields["game_number"] = gm ? gm->GameNumber : 0;
        fields["tutorial"] = gm && TutorialManager::IsInTutorialFlow();
        fields["coins"] = GameInventory::currencyBalance();
        fields["goodies"] = {{"mulligan", GameInventory::productBalance(Mulligan)},
                             {"stone", GameInventory::productBalance(Stone)},
                             {"wildcard", GameInventory::productBalance(WildCard)},
                             {"row_builder", GameInventory::productBalance(RowBuilder)}};
        fields["backend_user_id"] = PlayerData::BackendAuthUserId();
        return fields;
    };
    return hooks;
}

} // namespace tarvo
