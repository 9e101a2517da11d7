// The size and depth check of outside JSON, then the parse.
#include "engine/core/OutsideJson.h"

#include <algorithm>

namespace engine {

namespace {

// The deepest nesting of lists and objects, counting only brackets outside strings; stops counting
// once past `limit`.
int NestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& problem, JsonLimits limits)
{
    if (text.size() > limits.maxBytes) {
        problem = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        problem = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        problem = "not readable as JSON";
        return std::nullopt;
    }
    return value;
}

} // namespace engine
