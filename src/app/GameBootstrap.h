// Where the game plugs into the app: the one place that builds the game's scene objects and
// says what the run summary reports about the game.
#pragma once

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "services/OutsideServices.h"
#include "tourney/ArenaServices.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace tarvo {

struct GameHooks {
    // Fields the game adds to the --summary object (its mode, score, ...), called at exit.
    std::function<nlohmann::ordered_json()> summary;
    // Analytics and remote configuration, kept for the whole run.
    std::unique_ptr<OutsideServices> services;
    // The local tournament platform, kept for the whole run.
    std::unique_ptr<ArenaServices> arena;
};

// Called once the engine's services are up, before the first frame.
GameHooks BootstrapGame(engine::Engine& engine, const Options& options);

} // namespace tarvo
