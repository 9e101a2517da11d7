// A dictionary that a serialiser of plain lists can store: before saving its entries are copied
// into a list of keys and a list of values, and after loading they are rebuilt from the two.
#pragma once

#include "engine/core/Log.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

template <class K, class V> class SerializableDictionary : public std::map<K, V> {
public:
    // Carry the entries through the serialiser, in the dictionary's order.
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // The entries from the lists, in their order; nothing on failure, which it returns (and logs)
    // instead of throwing: lists of unequal length, or a key listed twice. Never half filled.
    std::optional<std::string> OnAfterDeserialize()
    {
        this->clear();
        std::optional<std::string> failure;
        std::map<K, V> loaded;
        if (keys.size() != values.size()) {
            failure = "there are " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size()) +
                      " values after deserialization. Make sure that both key and value types are serializable.";
        }
        for (std::size_t i = 0; !failure && i < keys.size(); ++i) {
            if (!loaded.emplace(keys[i], values[i]).second) {
                failure = "An item with the same key has already been added.";
            }
        }
        if (failure) {
            engine::Log::Warn("dictionary: ", *failure);
            return failure;
        }
        std::map<K, V>::operator=(std::move(loaded));
        return std::nullopt;
    }
};

// Text keys and int values, as a named type of its own.
class DictionaryOfStringAndInt final : public SerializableDictionary<std::string, int> {};

} // namespace tarvo
