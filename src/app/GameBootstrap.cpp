// The game's start-up scene. Until the game controller exists the scene stays empty.
#include "app/GameBootstrap.h"

namespace tarvo {

GameHooks BootstrapGame(engine::Engine& /*engine*/, const Options& /*options*/)
{
    return {};
}

} // namespace tarvo
