// Fuzzes match parameters: the lobby's list of match types, each match's rules as the game reads
// them, and progression values received from the platform.
#include "engine/core/Log.h"
#include "engine/services/TournamentMatchTypes.h"
#include "engine/store/PreferenceStore.h"
#include "player/PlayerData.h"
#include "tourney/ArenaGameController.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& type : engine::ParseTournamentMatchTypes(text)) {
        (void)tarvo::ArenaGameController::ReadMatchRules(type.name, type.parameters);
    }

    // The same bytes as one received progression pair: the key up to the first newline, the value after it.
    engine::MemoryPreferenceStore store;
    tarvo::PlayerData::Bind(store);
    const auto split = text.find('\n');
    const std::string key = text.substr(0, split);
    const std::string value = split == std::string::npos ? std::string() : text.substr(split + 1);
    tarvo::ArenaGameController::OnReceivedData(
        {{key, value}, {"today_date_score_2", value}, {"all_time_score_3", value}});
    tarvo::ArenaGameController::ReadMatchRules(
        key, tarvo::ArenaGameController::UpdateDict{
                 {"rows", value}, {"skulls", value}, {"danger_creep_divisor", value}, {"character", value}});
    tarvo::PlayerData::Unbind();
    return 0;
}
