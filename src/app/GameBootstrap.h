// Where the game plugs into the app: the one place that builds the game's scene objects, wires
// every seam the controller calls through, and says what the run summary reports about the game.
#pragma once

#include "app/BackendOnlineRecord.h"
#include "app/CommandLine.h"
#include "app/OutsideServices.h"
#include "flow/AimControlsScreen.h"
#include "engine/Engine.h"
#include "flow/SocialTourney.h"
#include "flow/chart/PieceChartScreen.h"
#include "play/BgMover.h"
#include "play/GameSeams.h"
#include "play/SavedGames.h"
#include "tourney/ArenaMatchPlatform.h"
#include "tourney/ArenaServices.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>

namespace tarvo {

class GameManager;
class GameManagerState;

// The goodies seam, answered by the inventory: a shot spends the goodie loaded in its launcher, and
// the board canvas closes the goodie bars.
class InventoryGoodies final : public Goodies {
public:
    void SwitchOffGoodies(GameManagerState& gm) override;
    // The bars of the controller's own inventory.
    void ShowGoodieBarButtons(GameManagerState& gm, bool show) override;
    void ShowLeftGoodieBarButtons(GameManagerState& gm, bool show) override;
};

// What serves each seam of a game controller: the parts of the game that are built, and the one
// placeholder for those that are not yet. A part that gets built takes its seam over from the
// placeholder in the constructor (GameBootstrap.cpp).
class GameWiring final {
public:
    GameWiring();
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    // Gives the controller every seam, with its own tutorial, and makes the inventory whose goodies
    // act on its launcher.
    void Wire(GameManager& gm) const;
    const GameSeams& Seams() const { return m_seams; }
    SocialTourney& SocialTourneyRecord() { return m_socialTourney; }

private:
    SavedGames m_savedGames;
    GameBackground m_background;
    BackendOnlineRecord m_onlineRecord;
    ArenaMatchPlatform m_platform;
    InventoryGoodies m_goodies;
    SocialTourney m_socialTourney;
    PieceChartScreen m_pieceChart;
    GameAimControls m_aimControls;
    GameSeams m_seams;
};

struct GameHooks {
    // Fields the game adds to the --summary object (its mode, score, ...), called at exit.
    std::function<nlohmann::ordered_json()> summary;
    // Analytics, remote configuration and the online backend, kept for the whole run.
    std::unique_ptr<OutsideServices> services;
    // The local tournament platform, kept for the whole run.
    std::unique_ptr<ArenaServices> arena;
    // The seams of every game controller of the run.
    std::unique_ptr<GameWiring> wiring;
};

// Called once the engine's services are up, before the first frame; the game reads its shipped
// resources from `resources`.
GameHooks BootstrapGame(engine::Engine& engine, const Options& options, const std::filesystem::path& resources);

} // namespace tarvo
