// Whole-text parsing of the values kept in the player's preferences.
#include "player/TextParse.h"

#include <charconv>
#include <system_error>

namespace tarvo {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

namespace {

// Whole-text decimal parse; a leading "+" is allowed as the stored texts of other versions may hold one.
template <class Number> bool ParseNumber(std::string_view text, Number& out)
{
    text = Trimmed(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool ParseInt(std::string_view text, int& out)
{
    return ParseNumber(text, out);
}

bool ParseInt64(std::string_view text, std::int64_t& out)
{
    return ParseNumber(text, out);
}

bool ParseBool(std::string_view text, bool& out)
{
    text = Trimmed(text);
    const auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        out = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        out = false;
        return true;
    }
    return false;
}

// Floats are parsed as doubles and then narrowed, like the texts were written.
bool ParseFloat(std::string_view text, float& out)
{
    double wide = 0.0;
    if (!ParseNumber(text, wide)) {
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

} // namespace tarvo
