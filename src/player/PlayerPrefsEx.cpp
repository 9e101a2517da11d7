// Typed preference access over the bound store, and packing of arrays into "|"-joined text.
#include "player/PlayerPrefsEx.h"

#include "player/TextParse.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <charconv>

namespace tarvo {

namespace {

// Not owned: Bind keeps only the address, so the store must live until Unbind or until another
// store is bound.
engine::PreferenceStore* g_store = nullptr;
// Set once the missing store has been reported, so that repeated reads and writes do not fill the
// log.
bool g_warnedUnbound = false;

// The accessors reach the store through here and must handle null. The error is logged once for
// each unbound stretch, because Bind and Unbind both clear the flag.
engine::PreferenceStore* Store()
{
    if (!g_store && !g_warnedUnbound) {
        engine::Log::Error("player preferences used with no store bound; values are not kept");
        g_warnedUnbound = true;
    }
    return g_store;
}

// to_chars ignores the locale, so the decimal point is the same on every machine, and a float gets
// the shortest text that reads back as the same value. It writes no terminating zero, so the
// string is built from the range up to end.
template <class Number> std::string NumberText(Number value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A missing key reads as the empty text, which has no parts, so it gives an empty array and no
// warning. A stored "4|x|6" read as ints logs the x and gives 4, 0, 6.
template <class Entry, class Parse> std::vector<Entry> Unpack(const std::string& key, const char* typeName, Parse parse)
{
    std::vector<Entry> entries;
    for (const std::string& part : PlayerPrefsEx::SplitPacked(PlayerPrefsEx::GetString(key))) {
        Entry value{};
        if (!parse(part, value)) {
            // Only a damaged store holds such an entry: keep the array's length so entry operations still work.
            engine::Log::Warn("preference \"", key, "\": entry \"", part, "\" is not a ", typeName, "; read as 0");
            // The parser may have written to value before it failed, so it is put back to zero.
            value = Entry{};
        }
        entries.push_back(value);
    }
    return entries;
}

template <class Range, class ToText> std::string Pack(const Range& values, ToText toText)
{
    std::string packed;
    // A flag is needed because testing whether packed is empty would lose an empty first entry:
    // the texts "" and "a" must give "|a", not "a".
    bool first = true;
    for (const auto& value : values) {
        if (!first) {
            packed += '|';
        }
        packed += toText(value);
        first = false;
    }
    return packed;
}

} // namespace

void PlayerPrefsEx::Bind(engine::PreferenceStore& store)
{
    g_store = &store;
    g_warnedUnbound = false;
}

void PlayerPrefsEx::Unbind()
{
    g_store = nullptr;
    g_warnedUnbound = false;
}

bool PlayerPrefsEx::IsBound()
{
    // Reads the pointer directly rather than through Store(), so asking does not log an error.
    return g_store != nullptr;
}

bool PlayerPrefsEx::HasKey(const std::string& key)
{
    auto* store = Store();
    // Unbound, every key counts as missing, so property reads fall back to their defaults.
    return store && store->HasKey(key);
}

bool PlayerPrefsEx::GetBool(const std::string& key)
{
    // Any positive number counts as true; zero, a negative number and a missing key are false.
    return GetInt(key) > 0;
}

void PlayerPrefsEx::SetBool(const std::string& key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

int PlayerPrefsEx::GetInt(const std::string& key)
{
    auto* store = Store();
    return store ? store->GetInt(key, 0) : 0;
}

void PlayerPrefsEx::SetInt(const std::string& key, int value)
{
    if (auto* store = Store()) {
        store->SetInt(key, value);
    }
}

float PlayerPrefsEx::GetFloat(const std::string& key)
{
    auto* store = Store();
    return store ? store->GetFloat(key, 0.0f) : 0.0f;
}

void PlayerPrefsEx::SetFloat(const std::string& key, float value)
{
    if (auto* store = Store()) {
        store->SetFloat(key, value);
    }
}

std::string PlayerPrefsEx::GetString(const std::string& key)
{
    auto* store = Store();
    return store ? store->GetString(key, "") : std::string();
}

void PlayerPrefsEx::SetString(const std::string& key, const std::string& value)
{
    if (auto* store = Store()) {
        store->SetString(key, value);
    }
}

std::int64_t PlayerPrefsEx::GetLong(const std::string& key)
{
    std::int64_t value = 0;
    return ParseInt64(GetString(key), value) ? value : 0;
}

void PlayerPrefsEx::SetLong(const std::string& key, std::int64_t value)
{
    // Kept as text because the numbers handed to the store here are int and float, which cannot
    // hold every 64-bit value.
    SetString(key, NumberText(value));
}

DateTime PlayerPrefsEx::GetDateTime(const std::string& key)
{
    return DateTime::FromTicks(GetLong(key));
}

void PlayerPrefsEx::SetDateTime(const std::string& key, DateTime value)
{
    SetLong(key, value.Ticks());
}

std::vector<int> PlayerPrefsEx::GetIntArray(const std::string& key)
{
    return Unpack<int>(key, "whole number", ParseInt);
}

void PlayerPrefsEx::SetIntArray(const std::string& key, std::span<const int> values)
{
    SetString(key, Pack(values, [](int value) { return NumberText(value); }));
}

std::vector<float> PlayerPrefsEx::GetFloatArray(const std::string& key)
{
    return Unpack<float>(key, "number", ParseFloat);
}

void PlayerPrefsEx::SetFloatArray(const std::string& key, std::span<const float> values)
{
    SetString(key, Pack(values, [](float value) { return NumberText(value); }));
}

std::vector<bool> PlayerPrefsEx::GetBoolArray(const std::string& key)
{
    const std::vector<char> flags = Unpack<char>(key, "True or False", [](std::string_view text, char& out) {
        bool value = false;
        const bool parsed = ParseBool(text, value);
        // Written even when the parse failed; Unpack then resets it, so a bad entry reads as
        // false.
        out = value ? 1 : 0;
        return parsed;
    });
    return std::vector<bool>(flags.begin(), flags.end());
}

void PlayerPrefsEx::SetBoolArray(const std::string& key, const std::vector<bool>& values)
{
    // Bools inside an array are stored as words, unlike a single bool, which is stored as 1 or 0:
    // true and false give "True|False".
    SetString(key, Pack(values, [](bool value) { return std::string(value ? "True" : "False"); }));
}

std::vector<std::string> PlayerPrefsEx::GetStringArray(const std::string& key)
{
    return SplitPacked(GetString(key));
}

void PlayerPrefsEx::SetStringArray(const std::string& key, std::span<const std::string> values)
{
    SetString(key, Pack(values, [](const std::string& value) { return value; }));
}

std::vector<std::string> PlayerPrefsEx::SplitPacked(std::string_view packed)
{
    std::vector<std::string> parts;
    // Without this the loop would return one empty part, and a missing array would read as having
    // one entry.
    if (packed.empty()) {
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        // Empty parts are kept: "a||b" gives "a", "" and "b". After a trailing bar, start equals
        // the length, where find reports nothing and substr gives an empty text, so "a|" ends with
        // an empty part.
        const auto bar = packed.find('|', start);
        parts.emplace_back(packed.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

std::string PlayerPrefsEx::MakePackSafe(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        if (c == '|') {
            // These two bytes are U+00A6 in UTF-8, so the result can be longer than the input.
            // Other UTF-8 characters pass through whole, since the byte of "|" never occurs inside
            // one.
            safe += "\xC2\xA6";
        } else {
            safe += c;
        }
    }
    return safe;
}

} // namespace tarvo
