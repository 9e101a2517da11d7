// Fuzzes the key=value lists of links and grants, and link escaping.
#include "base/KeyValueParser.h"
#include "base/UrlEscape.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Input: one byte choosing the separators, then the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::string separators = (data[0] & 1) ? "&" : "&;";
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const auto& [key, value] : tarvo::KeyValueStringToDict(text, separators)) {
        if (key.empty()) {
            std::abort();
        }
    }
    const std::string escaped = tarvo::MyEscapeURL(text);
    if (escaped.find_first_of(" +") != std::string::npos || tarvo::PercentDecode(escaped) != text) {
        std::abort();
    }
    return 0;
}
