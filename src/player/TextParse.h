// Whole-text parsing of the values kept in the player's preferences.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

// The text without the spaces, tabs and line ends around it.
std::string_view Trimmed(std::string_view text);

// Each succeeds only when the whole text (spaces around it aside) is the value.
bool ParseInt(std::string_view text, int& out);
bool ParseInt64(std::string_view text, std::int64_t& out);
// Parsed as a double, then narrowed to float.
bool ParseFloat(std::string_view text, float& out);
// "True" or "False", letter case ignored.
bool ParseBool(std::string_view text, bool& out);

} // namespace tarvo
