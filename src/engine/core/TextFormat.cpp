// The numbered-field formatter: one pass, every malformed field refused.
#include "engine/core/TextFormat.h"

namespace engine {

// Copies the text from left to right into a new string, turning doubled braces into single ones
// and numbered fields into their values. The first malformed brace or field ends the pass with no
// result, so a caller never gets a half-filled text.
std::optional<std::string> FormatIndexed(std::string_view format, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t at = 0; at < format.size();) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 >= format.size() || format[at + 1] != '}') {
                return std::nullopt;
            }
            out += '}';
            at += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }
        // For "{12}" at position 0 the closing brace is at 3, and the field is the two characters
        // between them.
        const std::size_t close = format.find('}', at + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view field = format.substr(at + 1, close - at - 1);
        // At most four digits: no list of values is longer, and no number overflows.
        if (field.empty() || field.size() > 4 || field.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        std::size_t index = 0;
        for (const char digit : field) {
            // "12" gives 1, then 1 * 10 + 2 = 12. Leading zeros are accepted, so "{01}" names
            // value 1.
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (index >= values.size()) {
            return std::nullopt;
        }
        // The value goes in as it is and is not scanned again, so braces inside it stay plain
        // text.
        out += values[index];
        at = close + 1;
    }
    return out;
}

} // namespace engine
