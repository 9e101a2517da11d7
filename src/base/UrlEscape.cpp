// Escaping texts for links and decoding escaped ones.
#include "base/UrlEscape.h"

namespace tarvo {

namespace {

// Turns bytes into %XX escapes and back one byte at a time, so a two-byte UTF-8 letter becomes two
// escapes. Escaping asks StaysInForm which bytes pass unchanged; decoding asks HexValue for both
// digits and takes -1 to mean that the "%" is plain text.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool StaysInForm(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

} // namespace

std::string MyEscapeURL(std::string_view url)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size());
    for (const unsigned char c : url) {
        if (StaysInForm(c)) {
            escaped += static_cast<char>(c);
        } else {
            // A form would write a space as "+"; links here need it as "%20", like any other escape.
            escaped += '%';
            // The byte is unsigned, so both indexes stay within 0 to 15: a space, 0x20, gives "2"
            // and "0".
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // With the loop's own step this passes the whole escape, so decoded output is not
            // decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace tarvo
