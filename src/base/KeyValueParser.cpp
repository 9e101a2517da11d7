// Splitting a list of key=value pairs.
#include "base/KeyValueParser.h"

#include "base/UrlEscape.h"

namespace tarvo {

// Cuts the text in one pass and decodes each half only after the split, so an escaped separator or
// equals sign stays inside its key or value.
std::map<std::string, std::string> KeyValueStringToDict(std::string_view paramsString, std::string_view seperator)
{
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    while (start <= paramsString.size()) {
        // Without a further separator end is the size, so start becomes size + 1 and the loop
        // stops.
        const std::size_t end = std::min(paramsString.find_first_of(seperator, start), paramsString.size());
        const std::string_view piece = paramsString.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos && equals > 0 && piece.find('=', equals + 1) == std::string_view::npos) {
            pairs[PercentDecode(piece.substr(0, equals))] = PercentDecode(piece.substr(equals + 1));
        }
        start = end + 1;
    }
    return pairs;
}

} // namespace tarvo
