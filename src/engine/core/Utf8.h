// UTF-8 text counted and edited by code points (a character the player typed is one code point,
// however many bytes it takes).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Code points in the text; a malformed byte counts as one.
std::size_t Length(std::string_view text);
// The first `count` code points.
std::string_view Prefix(std::string_view text, std::size_t count);
// Takes the last code point off; nothing on an empty text.
void PopBack(std::string& text);
// Appends one code point (nothing for a surrogate or a value past U+10FFFF).
void Append(std::string& text, char32_t codePoint);
// The printable code points of the text: controls (below U+0020, U+007F to U+009F) and malformed
// bytes are left out.
std::string Printable(std::string_view text);
// The code points of a well-formed text; none when any byte is malformed (overlong forms and
// surrogates included).
std::optional<std::u32string> CodePoints(std::string_view text);

} // namespace engine::utf8
