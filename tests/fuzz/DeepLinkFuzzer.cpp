// Fuzzes the links of the grant mailbox: their key=value parsing and every parameter the deep-link
// handling reads, through a controller wired as the game wires it.
#include "app/GameBootstrap.h"
#include "base/KeyValueParser.h"
#include "economy/GameInventory.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/PreferenceStore.h"
#include "flow/GameManager.h"
#include "player/PlayerData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct LinkGame {
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::MemoryPreferenceStore preferences;
    engine::Engine services;
    engine::Scene scene{time};
    tarvo::GameWiring wiring;
    tarvo::GameManager* gm = nullptr;

    LinkGame()
    {
        // Refused amounts and sets are logged each time: quiet, so the fuzzer runs fast.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        tarvo::PlayerData::Bind(preferences);
        services.preferences = &preferences;
        services.time = &time;
        services.scene = &scene;
        scene.SetEngine(&services);
        gm = &scene.CreateObject("GameManager").AddComponent<tarvo::GameManager>();
        wiring.Wire(*gm);
    }
};

} // namespace

// Input: one byte of the three checks' flags, then the link's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LinkGame game;
    if (size < 1) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int coins = tarvo::GameInventory::currencyBalance();
    const int stones = tarvo::GameInventory::productBalance(tarvo::Stone);
    game.gm->HandleDeepLink(tarvo::KeyValueStringToDict(text), (data[0] & 1) != 0, (data[0] & 2) != 0,
                            (data[0] & 4) != 0);
    // A link only ever gives, and never more than its caps.
    const int coinsGiven = tarvo::GameInventory::currencyBalance() - coins;
    const int stonesGiven = tarvo::GameInventory::productBalance(tarvo::Stone) - stones;
    if (coinsGiven < 0 || coinsGiven > 2'000'000 || stonesGiven < 0 || stonesGiven > 1'000) {
        std::abort();
    }
    return 0;
}
