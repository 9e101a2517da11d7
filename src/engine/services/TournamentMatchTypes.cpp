// Reading the lobby's list of match types.
#include "engine/services/TournamentMatchTypes.h"

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {

namespace {

// Turns the lobby's JSON text into match types, dropping entries that do not fit instead of
// refusing the whole list. ParseTournamentMatchTypes checks the outer shape and gives each entry
// to ReadMatchType, which converts the parameter values with ParameterText. One unusable parameter
// drops its whole match type, and the types that remain keep their order.
std::optional<std::string> ParameterText(const nlohmann::json& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        // The JSON text is the value itself: 5 gives "5" and true gives "true". Null, lists and
        // objects fall through to nothing.
        return value.dump();
    }
    return std::nullopt;
}

std::optional<TournamentMatchType> ReadMatchType(const nlohmann::json& entry, std::size_t index)
{
    // The order matters: operator[] on a const object needs the key to be there, so contains is
    // asked first.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        Log::Warn("tournament match type ", index, " has no name; skipped");
        return std::nullopt;
    }
    TournamentMatchType type{.name = entry["name"].get<std::string>(), .parameters = {}};
    // Having no parameters is valid and gives an empty map.
    if (!entry.contains("parameters")) {
        return type;
    }
    const auto& parameters = entry["parameters"];
    if (!parameters.is_object()) {
        Log::Warn("tournament match type '", type.name, "' has parameters that are not a table; skipped");
        return std::nullopt;
    }
    for (const auto& [key, value] : parameters.items()) {
        auto text = ParameterText(value);
        if (!text) {
            Log::Warn("tournament match type '", type.name, "' parameter '", key, "' is not a plain value; skipped");
            return std::nullopt;
        }
        type.parameters.emplace(key, std::move(*text));
    }
    return type;
}

} // namespace

std::vector<TournamentMatchType> ParseTournamentMatchTypes(std::string_view json)
{
    std::string problem = "no list of matches";
    const std::optional<nlohmann::json> parsed = ParseOutsideJson(json, problem);
    if (!parsed || !parsed->is_object() || !parsed->contains("matches") || !(*parsed)["matches"].is_array()) {
        Log::Warn("tournament match types do not read as a list of matches (", problem, "); the lobby offers none");
        return {};
    }
    const nlohmann::json& root = *parsed;
    std::vector<TournamentMatchType> types;
    std::size_t index = 0;
    for (const auto& entry : root["matches"]) {
        if (auto type = ReadMatchType(entry, index)) {
            types.push_back(std::move(*type));
        }
        // Counts skipped entries too, so a logged number is the entry's place in the source, from
        // 0.
        ++index;
    }
    return types;
}

} // namespace engine
