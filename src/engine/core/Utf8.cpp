// Walking UTF-8 by code points.
#include "engine/core/Utf8.h"

namespace engine::utf8 {

namespace {

// Reads text one code point at a time through Decode, which checks each sequence in full and
// reports length 0 for a malformed one. Length, Prefix and PopBack move by Step, which counts a
// malformed byte as one unit, so they agree on where units begin. Printable drops such bytes, and
// CodePoints refuses the whole text.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// The length in bytes of the well-formed code point at `at`, or 0 when it is malformed; its value
// goes to `value`.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& value)
{
    // The position must lie inside the text. The value may be partly written even when the result
    // is 0, so callers look at the length first.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80u) {
        value = lead;
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        value = lead & 0x1Fu;
        // The least value that needs this length. Bytes C0 80 decode to 0, which is below 0x80,
        // and are refused as an overlong form.
        smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        // A continuation byte without a lead, or a byte from F8 up, starts no code point.
        return 0;
    }
    // The text ends inside the sequence; checked before the loop reads the bytes that follow.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        // Each further byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives U+00E9.
        value = (value << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < smallest || value > 0x10FFFF || surrogate ? 0 : length;
}

// The byte length of the code point at `at`: a malformed byte stands alone.
std::size_t Step(std::string_view text, std::size_t at)
{
    char32_t value = 0;
    const std::size_t length = Decode(text, at, value);
    // Never 0, so the loops built on it always move on. A cut-off pair such as E2 82 counts as two
    // units.
    return length == 0 ? 1 : length;
}

} // namespace

std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Step(text, at)) {
        ++count;
    }
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    // Stops at the end of the text when the count is larger. For "aéb" and 2 the position goes to
    // 1, then 3, and the result is three bytes. The view points into the caller's text and must
    // not outlive it.
    for (; at < text.size() && count > 0; --count) {
        at += Step(text, at);
    }
    return text.substr(0, at);
}

void PopBack(std::string& text)
{
    // Walks from the front to find where the last unit starts, so it removes what Length counts as
    // one. On an empty text it stays 0.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += Step(text, at)) {
        last = at;
    }
    text.resize(last);
}

void Append(std::string& text, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return;
    }
    const auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 is split into its upper bits, 3, and its lower six, 0x29, giving bytes C3 and A9.
        // The longer forms split the same way, six bits to each further byte.
        text += byte(0xC0 | (codePoint >> 6));
        text += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += byte(0xE0 | (codePoint >> 12));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    } else {
        text += byte(0xF0 | (codePoint >> 18));
        text += byte(0x80 | ((codePoint >> 12) & 0x3F));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    }
}

std::string Printable(std::string_view text)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        char32_t value = 0;
        const std::size_t length = Decode(text, at, value);
        if (length == 0) {
            // Skips one byte only, so a well-formed code point right after a bad byte is still
            // kept.
            ++at;
            continue;
        }
        if (value >= 0x20 && !(value >= 0x7F && value <= 0x9F)) {
            kept.append(text.substr(at, length));
        }
        at += length;
    }
    return kept;
}

std::optional<std::u32string> CodePoints(std::string_view text)
{
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        char32_t value = 0;
        const std::size_t length = Decode(text, at, value);
        if (length == 0) {
            return std::nullopt;
        }
        points.push_back(value);
        at += length;
    }
    return points;
}

} // namespace engine::utf8
