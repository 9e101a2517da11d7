// What a piece set may be: the names, addresses and file kinds the game accepts, and when a set is
// still valid.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarvo::TarvoSetRules {

inline constexpr std::size_t kMaxNameLength = 64;

// A set name or file extension becomes part of a path and an address: only [A-Za-z0-9_-].
bool IsSafeWord(std::string_view word);
// Pictures come as PNG only.
bool IsAllowedExtension(std::string_view extension);
// Sets are downloaded over https only (file:// too where allowed, for tests).
bool IsAllowedBaseUrl(std::string_view url, bool allowFileUrls);
// A set with this expiry date id is valid today while today < expiry.
constexpr bool IsValid(int expirationDateId, int todayDateId)
{
    return todayDateId < expirationDateId;
}

} // namespace tarvo::TarvoSetRules
