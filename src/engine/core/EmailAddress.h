// The check of a typed e-mail address, in time linear in its length whatever it holds.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Longer addresses (in code points) are refused.
constexpr std::size_t kLongestEmailAddress = 254;

// Whether the UTF-8 text is an address of lower-case letters: a local part of dot-separated atoms
// (a-z, 0-9, !#$%&'*+-/=?^_`{|}~ and the letters U+00A0-U+D7FF, U+F900-U+FDCF, U+FDF0-U+FFEF) or
// one quoted string (with folded white space and backslash pairs), "@", then dot-separated domain
// labels whose last one begins and ends with a letter, and an optional final dot. Invalid UTF-8,
// and a text longer than kLongestEmailAddress code points, are refused.
bool IsEmailAddress(std::string_view text);

} // namespace engine
