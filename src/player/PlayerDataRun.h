// What the player record keeps in memory for one run (between Bind and the next Bind).
#pragma once

#include "player/PlayerData.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::record {

struct HighScoreCopy {
    std::vector<std::vector<int>> scores;
    std::vector<std::vector<std::string>> names;
    std::vector<std::vector<int>> cheese;
};

struct RunState {
    PlayerData::Sources sources;
    bool started = false;
    std::optional<std::array<bool, PlayerData::kBackgrounds>> useBkg;
    // Insertion order is the stored order; removed topics stay as false.
    std::optional<std::vector<std::pair<std::string, bool>>> pushTopics;
    std::optional<std::vector<std::pair<std::string, int>>> promoCodes;
    std::optional<HighScoreCopy> highScoreCopy;
};

RunState& Run();

} // namespace tarvo::record
