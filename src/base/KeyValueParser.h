// Splitting a list of key=value pairs, such as a link's parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tarvo {

// "a=1&b=x%20y" gives {a: "1", b: "x y"}. The text is split at every separator character (empty
// pieces dropped); a piece with exactly one "=" and a non-empty key gives a pair, key and value
// percent-decoded; other pieces are ignored; a later key replaces an earlier one.
std::map<std::string, std::string> KeyValueStringToDict(std::string_view paramsString,
                                                        std::string_view seperator = "&");

} // namespace tarvo
