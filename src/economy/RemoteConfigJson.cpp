// Reading the JSON records of remote text values.
#include "economy/RemoteConfigJson.h"

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tarvo {

namespace {

using Json = nlohmann::json;

// Both failures give nothing, but only text that cannot be parsed is logged. Valid JSON of another
// kind, such as "[1,2]", is turned down silently.
std::optional<Json> ParseObject(std::string_view text)
{
    std::string problem;
    std::optional<Json> value = engine::ParseOutsideJson(text, problem);
    if (!value) {
        engine::Log::Warn("remote value: not a JSON record (", problem, "); the default is used");
        return std::nullopt;
    }
    if (!value->is_object()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// All or nothing: one unsuitable entry discards the whole list, while an empty list is a valid
// result.
std::optional<intArray> ParseIntArray(std::string_view text)
{
    const auto object = ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    const auto list = object->find("a");
    if (list == object->end() || !list->is_array()) {
        return std::nullopt;
    }
    intArray result;
    for (const auto& entry : *list) {
        // The range is checked in 64 bits because get<int> would cut a larger number without an
        // error: 2147483648 is refused, and so is 1.0, which is not an integer type in JSON.
        if (!entry.is_number_integer() || entry.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            entry.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        result.a.push_back(entry.get<int>());
    }
    return result;
}

std::optional<storeItemsArray> ParseStoreItems(std::string_view text)
{
    const auto object = ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    const auto list = object->find("ItemAttributesArray");
    if (list == object->end() || !list->is_array()) {
        return std::nullopt;
    }
    storeItemsArray result;
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        storeItem item;
        // Pairs each field's address with its member name, so one check serves all three. The
        // pointers refer to this pass's item, which is therefore moved only after the loop.
        for (auto [member, name] : {std::pair{&item.order, "order"}, std::pair{&item.imageURL, "imageURL"},
                                    std::pair{&item.itemURL, "itemURL"}}) {
            // Members with other names are ignored; the fields not read here keep their initial
            // values.
            const auto found = entry.find(name);
            if (found == entry.end() || !found->is_string()) {
                return std::nullopt;
            }
            *member = found->get<std::string>();
        }
        result.ItemAttributesArray.push_back(std::move(item));
    }
    return result;
}

} // namespace tarvo
