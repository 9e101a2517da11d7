// Reading JSON that comes from outside the game (remote values, match types, levels, downloads) with
// limits on its size and depth, so that nothing from outside is ever walked by unbounded recursion.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    // Lists and objects inside one another; the game's own files nest a few levels at most.
    int maxDepth = 64;
};

// The value the text holds, or nothing with the reason in `problem` (too large, too deep, not JSON).
// The depth is checked before parsing, by one pass over the text.
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& problem, JsonLimits limits = {});

} // namespace engine
