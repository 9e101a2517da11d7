// The match types the local tournament platform offers in its lobby: a name and the game's parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TournamentParameters = std::map<std::string, std::string>;

struct TournamentMatchType {
    std::string name;
    // Sent to the game as they are: the platform does not know what they mean.
    TournamentParameters parameters;
};

// Reads {"matches": [{"name": "...", "parameters": {"key": value, ...}}, ...]}. Parameter values
// that are numbers or booleans are passed on as their text. An entry without a name, or with a
// parameter that is neither text, number nor boolean, is skipped with a log line; a text that is
// not such a list gives no match types and a log line.
std::vector<TournamentMatchType> ParseTournamentMatchTypes(std::string_view json);

} // namespace engine
