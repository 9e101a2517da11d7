// The checks a piece set passes before any of it is used.
#include "flow/TarvoSetRules.h"

#include "flow/DownloadedPictures.h"

#include <algorithm>

namespace tarvo::TarvoSetRules {

namespace {

// Compared against plain ASCII ranges, so the locale has no say and dots, slashes and spaces fail.
bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

bool IsSafeWord(std::string_view word)
{
    return !word.empty() && word.size() <= kMaxNameLength && std::ranges::all_of(word, IsWordCharacter);
}

bool IsAllowedExtension(std::string_view extension)
{
    // The match is exact: "PNG" and ".png" are refused.
    return extension == "png";
}

bool IsAllowedBaseUrl(std::string_view url, bool allowFileUrls)
{
    return DownloadedPictures::IsHttpsAddress(url) ||
           (allowFileUrls && StartsWith(url, "file://") && url.size() > std::string_view("file://").size());
}

} // namespace tarvo::TarvoSetRules
