// Typed reads and writes of the player's preferences, and the "|" packing of arrays into one text.
#pragma once

#include "player/DateTime.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace tarvo {

// The one path between the player record and the preference store. Every value goes through the
// store's seven operations: bools as the ints 1 and 0; 64-bit ints and dates (as tick counts) as
// decimal text; arrays as their entries' texts joined by "|" with no escaping, so a text entry that
// holds "|" comes back as two entries (see MakePackSafe). A missing key reads as the type's zero.
class PlayerPrefsEx final {
public:
    PlayerPrefsEx() = delete;

    // The store every operation uses until Unbind; unbound, reads give the type's zero and writes are dropped.
    static void Bind(engine::PreferenceStore& store);
    static void Unbind();
    static bool IsBound();

    static bool HasKey(const std::string& key);

    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::int64_t GetLong(const std::string& key);
    static void SetLong(const std::string& key, std::int64_t value);
    // A missing, unparsable or out-of-range count reads as the minimum date.
    static DateTime GetDateTime(const std::string& key);
    static void SetDateTime(const std::string& key, DateTime value);

    static std::vector<int> GetIntArray(const std::string& key);
    static void SetIntArray(const std::string& key, std::span<const int> values);
    static std::vector<float> GetFloatArray(const std::string& key);
    static void SetFloatArray(const std::string& key, std::span<const float> values);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static void SetBoolArray(const std::string& key, const std::vector<bool>& values);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static void SetStringArray(const std::string& key, std::span<const std::string> values);

    // The parts of a packed text: none for the empty text, otherwise one more than there are "|".
    static std::vector<std::string> SplitPacked(std::string_view packed);

    // A text the player typed (a name, a code), made safe to store as one entry of a packed array:
    // each "|" becomes the look-alike broken bar U+00A6. Callers that put such text into an array
    // use this; the packing itself stays as it is because stored records rely on it.
    static std::string MakePackSafe(std::string_view text);
};

} // namespace tarvo
