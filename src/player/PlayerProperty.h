// Typed descriptors of the player record's stored values and the one set of accessors over them.
#pragma once

#include "player/DateTime.h"
#include "player/PlayerPrefsEx.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarvo {

// What a read does when the key is missing: return the default, or store the default and read it back.
enum class Missing { Read, Stored };

// The default of a packed array: `count` copies of `fill`, or the given entries.
template <class E> struct ArrayDefault {
    int count = 0;
    E fill{};
    std::span<const E> entries{};

    int Length() const { return entries.empty() ? count : static_cast<int>(entries.size()); }
    E At(int index) const
    {
        return index >= 0 && index < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(index)] : fill;
    }
};

namespace record {

template <class T> struct DefaultOf {
    using type = T;
};
template <> struct DefaultOf<std::string> {
    using type = std::string_view;
};
template <class E> struct DefaultOf<std::vector<E>> {
    using type = ArrayDefault<typename DefaultOf<E>::type>;
};

template <class T> struct ElementOf {
    using type = T;
};
template <class E> struct ElementOf<std::vector<E>> {
    using type = E;
};

template <class T> inline constexpr bool kIsArray = false;
template <class E> inline constexpr bool kIsArray<std::vector<E>> = true;

// value + by, held at the limits of an int: a counter at its largest stays there.
constexpr int SaturatingAdd(int value, int by)
{
    return static_cast<int>(std::clamp(static_cast<long long>(value) + by, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

// Runs the record's start-of-run check on its first use after the store was bound.
void EnsureStarted();

std::string ComposeKey(std::string_view prefix, int index);

template <class T> T FromDefault(const typename DefaultOf<T>::type& value)
{
    if constexpr (kIsArray<T>) {
        T entries;
        for (int i = 0; i < value.Length(); ++i) {
            entries.push_back(typename T::value_type(value.At(i)));
        }
        return entries;
    } else {
        return T(value);
    }
}

template <class T> T ReadKey(const std::string& key)
{
    if constexpr (std::is_same_v<T, bool>) {
        return PlayerPrefsEx::GetBool(key);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(PlayerPrefsEx::GetInt(key));
    } else if constexpr (std::is_same_v<T, int>) {
        return PlayerPrefsEx::GetInt(key);
    } else if constexpr (std::is_same_v<T, float>) {
        return PlayerPrefsEx::GetFloat(key);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return PlayerPrefsEx::GetString(key);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return PlayerPrefsEx::GetDateTime(key);
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return PlayerPrefsEx::GetIntArray(key);
    } else {
        static_assert(std::is_same_v<T, std::vector<std::string>>);
        return PlayerPrefsEx::GetStringArray(key);
    }
}

template <class T> void WriteKey(const std::string& key, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        PlayerPrefsEx::SetBool(key, value);
    } else if constexpr (std::is_enum_v<T>) {
        PlayerPrefsEx::SetInt(key, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, int>) {
        PlayerPrefsEx::SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        PlayerPrefsEx::SetFloat(key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        PlayerPrefsEx::SetString(key, value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        PlayerPrefsEx::SetDateTime(key, value);
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        PlayerPrefsEx::SetIntArray(key, value);
    } else {
        static_assert(std::is_same_v<T, std::vector<std::string>>);
        PlayerPrefsEx::SetStringArray(key, value);
    }
}

// Reads a key by the missing-key rule.
template <class T> T ReadWithRule(const std::string& key, Missing missing, const T& defaultValue)
{
    if (!PlayerPrefsEx::HasKey(key)) {
        if (missing == Missing::Read) {
            return defaultValue;
        }
        WriteKey(key, defaultValue);
    }
    return ReadKey<T>(key);
}

// Entry i of an array, or the default's entry when the stored array is shorter (another version's).
template <class E, class D> E EntryOf(const std::vector<E>& entries, int index, const ArrayDefault<D>& fallback)
{
    if (index >= 0 && index < static_cast<int>(entries.size())) {
        return entries[static_cast<std::size_t>(index)];
    }
    return E(fallback.At(index));
}

// Replaces entry i, padding a short stored array with default entries; false for an index out of every range.
bool CheckEntryIndex(std::string_view key, int index, int storedLength, int defaultLength);

template <class E, class D>
bool ReplaceEntry(std::vector<E>& entries, std::string_view key, int index, E value, const ArrayDefault<D>& fallback)
{
    if (!CheckEntryIndex(key, index, static_cast<int>(entries.size()), fallback.Length())) {
        return false;
    }
    while (static_cast<int>(entries.size()) <= index) {
        entries.push_back(E(fallback.At(static_cast<int>(entries.size()))));
    }
    entries[static_cast<std::size_t>(index)] = std::move(value);
    return true;
}

} // namespace record

// One stored value of the record: its key, type, default and missing-key rule.
template <class T> struct Property {
    using Value = T;
    using Default = typename record::DefaultOf<T>::type;

    const char* key = "";
    Default defaultValue{};
    Missing missing = Missing::Read;
    // Reads always give this value; writes still store (values the game fixes whatever was stored).
    std::optional<Default> pinned{};
    // A default made at the first read (a date of now, a new identifier) instead of `defaultValue`.
    T (*makeDefault)() = nullptr;
    // A setter's own rule, applied to the value before it is stored.
    T (*adjust)(T) = nullptr;
    // Runs after the value was stored.
    void (*afterSet)(T) = nullptr;

    T DefaultValue() const { return makeDefault ? makeDefault() : record::FromDefault<T>(defaultValue); }

    T operator()() const
    {
        record::EnsureStarted();
        if (pinned) {
            if (missing == Missing::Stored && !PlayerPrefsEx::HasKey(key)) {
                record::WriteKey(key, DefaultValue());
            }
            return record::FromDefault<T>(*pinned);
        }
        return record::ReadWithRule(key, missing, DefaultValue());
    }

    void Set(T value) const
    {
        record::EnsureStarted();
        Store(std::move(value));
    }

    // Set without the start-of-run check: for values given before the run starts (the command line).
    void Store(T value) const
    {
        if (adjust) {
            value = adjust(std::move(value));
        }
        record::WriteKey(key, value);
        if (afterSet) {
            afterSet(std::move(value));
        }
    }

    // Entry operations of array values: the whole array is read (default when missing), one entry changed and
    // the whole array stored.
    auto Get(int index) const requires record::kIsArray<T> { return record::EntryOf((*this)(), index, defaultValue); }

    void Set(int index, typename record::ElementOf<T>::type value) const requires record::kIsArray<T>
    {
        T entries = (*this)();
        if (record::ReplaceEntry(entries, key, index, std::move(value), defaultValue)) {
            Set(std::move(entries));
        }
    }

    // Counters never wrap: they stop at the limits of an int.
    void Increment(int by) const requires std::is_same_v<T, int> { Set(record::SaturatingAdd((*this)(), by)); }
    void Increment(int index, int by) const requires std::is_same_v<T, std::vector<int>>
    {
        Set(index, record::SaturatingAdd(Get(index), by));
    }

    int Length() const requires record::kIsArray<T> { return static_cast<int>((*this)().size()); }
};

// Values under "{prefix}_{index}", one per index (a game type, a difficulty), read as `defaultValue` when missing.
// `currentIndex`, when given, names the index used by the index-less accessors.
template <class T> struct CompositeValue {
    using Value = T;

    const char* prefix = "";
    T defaultValue{};
    int (*currentIndex)() = nullptr;

    std::string Key(int index) const { return record::ComposeKey(prefix, index); }
    bool Has(int index) const
    {
        record::EnsureStarted();
        return PlayerPrefsEx::HasKey(Key(index));
    }
    T Get(int index) const
    {
        record::EnsureStarted();
        return record::ReadWithRule(Key(index), Missing::Read, defaultValue);
    }
    void Set(int index, T value) const
    {
        record::EnsureStarted();
        Store(index, value);
    }
    void Store(int index, T value) const { record::WriteKey(Key(index), value); }

    T operator()() const { return Get(currentIndex ? currentIndex() : 0); }
    void Set(T value) const { Set(currentIndex ? currentIndex() : 0, value); }
};

// Arrays under "{prefix}_{row}", one per row (a high-score table, a player). The entry operations store the
// default row first when the key is missing; the whole-table read uses the default for a missing row without
// storing it.
template <class E> struct CompositeArray {
    using Value = std::vector<E>;
    using Default = typename record::DefaultOf<Value>::type;

    const char* prefix = "";
    int rows = 0;
    Default defaultRow{};

    std::string Key(int row) const { return record::ComposeKey(prefix, row); }

    Value Row(int row) const
    {
        record::EnsureStarted();
        return record::ReadWithRule(Key(row), Missing::Stored, record::FromDefault<Value>(defaultRow));
    }
    void SetRow(int row, const Value& entries) const
    {
        record::EnsureStarted();
        record::WriteKey(Key(row), entries);
    }
    void StoreRow(int row, const Value& entries) const { record::WriteKey(Key(row), entries); }

    E Get(int row, int index) const { return record::EntryOf(Row(row), index, defaultRow); }
    void Set(int row, int index, E value) const
    {
        Value entries = Row(row);
        if (record::ReplaceEntry(entries, Key(row), index, std::move(value), defaultRow)) {
            SetRow(row, entries);
        }
    }
    void Increment(int row, int index, int by) const requires std::is_same_v<E, int>
    {
        Set(row, index, record::SaturatingAdd(Get(row, index), by));
    }

    std::vector<Value> Table() const
    {
        record::EnsureStarted();
        std::vector<Value> table;
        for (int row = 0; row < rows; ++row) {
            table.push_back(record::ReadWithRule(Key(row), Missing::Read, record::FromDefault<Value>(defaultRow)));
        }
        return table;
    }
    void SetTable(const std::vector<Value>& table) const
    {
        for (int row = 0; row < rows && row < static_cast<int>(table.size()); ++row) {
            SetRow(row, table[static_cast<std::size_t>(row)]);
        }
    }
};

} // namespace tarvo
