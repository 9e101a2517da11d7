// Escaping texts for links and decoding escaped ones.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// `url` escaped for a query as a form would ("a b&c" gives "a%20b%26c"): a space is always
// "%20", never "+"; letters, digits and "*-._" stay; every other byte of the UTF-8 text is %XX.
std::string MyEscapeURL(std::string_view url);

// Decodes every %XX escape; a "%" not followed by two hex digits, and "+", stay as they are.
std::string PercentDecode(std::string_view text);

} // namespace tarvo
