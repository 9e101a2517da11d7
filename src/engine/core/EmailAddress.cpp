// The e-mail check as one pass over the code points: the local part is read deterministically, and
// the domain (whose labels may hold dots) by a handful of states followed all at once, so no input
// makes it backtrack.
#include "engine/core/EmailAddress.h"

#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

namespace {

using Points = std::u32string_view;

bool InRange(char32_t c, char32_t low, char32_t high)
{
    return c >= low && c <= high;
}

// The letters beyond ASCII that every part accepts.
bool Wide(char32_t c)
{
    return InRange(c, 0xA0, 0xD7FF) || InRange(c, 0xF900, 0xFDCF) || InRange(c, 0xFDF0, 0xFFEF);
}

bool Letter(char32_t c)
{
    return InRange(c, U'a', U'z') || Wide(c);
}

bool LetterOrDigit(char32_t c)
{
    return Letter(c) || InRange(c, U'0', U'9');
}

bool AtomChar(char32_t c)
{
    return LetterOrDigit(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != Points::npos;
}

bool QuotedChar(char32_t c)
{
    return InRange(c, 0x01, 0x08) || c == 0x0B || c == 0x0C || InRange(c, 0x0E, 0x1F) || c == 0x7F || c == 0x21 ||
           InRange(c, 0x23, 0x5B) || InRange(c, 0x5D, 0x7E) || Wide(c);
}

// What may follow a backslash in a quoted string.
bool PairedChar(char32_t c)
{
    return InRange(c, 0x01, 0x09) || c == 0x0B || c == 0x0C || InRange(c, 0x0D, 0x7F) || Wide(c);
}

bool Blank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// One atom or more, single dots between them; `at` ends on the character after the last atom.
bool DotAtom(Points s, std::size_t& at)
{
    for (;;) {
        const std::size_t start = at;
        while (at < s.size() && AtomChar(s[at])) {
            ++at;
        }
        if (at == start) {
            return false;
        }
        if (at >= s.size() || s[at] != U'.') {
            return true;
        }
        ++at;
    }
}

// The white space allowed between two parts of a quoted string: none, blanks, or blanks, CR LF
// and at least one blank.
bool FoldedSpace(Points gap)
{
    std::size_t at = 0;
    while (at < gap.size() && Blank(gap[at])) {
        ++at;
    }
    if (at == gap.size()) {
        return true;
    }
    if (gap.substr(at, 2) != U"\r\n") {
        return false;
    }
    at += 2;
    const std::size_t blanks = at;
    while (at < gap.size() && Blank(gap[at])) {
        ++at;
    }
    return at == gap.size() && at > blanks;
}

// A quoted string from the opening quote at `at`; `at` ends after the closing quote.
bool QuotedString(Points s, std::size_t& at)
{
    ++at;
    std::size_t gapStart = at;
    while (at < s.size()) {
        const char32_t c = s[at];
        if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n') {
            ++at;
            continue;
        }
        if (!FoldedSpace(s.substr(gapStart, at - gapStart))) {
            return false;
        }
        if (c == U'"') {
            ++at;
            return true;
        }
        if (c == U'\\') {
            if (at + 1 >= s.size() || !PairedChar(s[at + 1])) {
                return false;
            }
            at += 2;
        } else if (QuotedChar(c)) {
            ++at;
        } else {
            return false;
        }
        gapStart = at;
    }
    return false;
}

// The domain's states: a label is A | A M* A (A a letter or digit, M also "-._~"), the last
// label the same with letters at its ends; every label but the last is followed by a dot.
enum DomainState : std::uint32_t {
    LabelStart = 1u << 0,
    LabelFirst = 1u << 1, // one character: the label may end here
    LabelMiddle = 1u << 2,
    LabelEnd = 1u << 3,
    LastStart = 1u << 4,
    LastFirst = 1u << 5,
    LastMiddle = 1u << 6,
    LastEnd = 1u << 7,
    FinalDot = 1u << 8,
};

bool Middle(char32_t c)
{
    return LetterOrDigit(c) || c == U'-' || c == U'.' || c == U'_' || c == U'~';
}

std::uint32_t DomainStep(std::uint32_t states, char32_t c)
{
    std::uint32_t next = 0;
    const auto from = [states](std::uint32_t s) { return (states & s) != 0; };
    // A label's inside: after its first character or more of its middle.
    if (from(LabelFirst | LabelMiddle)) {
        next |= Middle(c) ? LabelMiddle : 0u;
        next |= LetterOrDigit(c) ? LabelEnd : 0u;
    }
    if (from(LabelStart) && LetterOrDigit(c)) {
        next |= LabelFirst;
    }
    if (from(LastFirst | LastMiddle)) {
        next |= Middle(c) ? LastMiddle : 0u;
        next |= Letter(c) ? LastEnd : 0u;
    }
    if (from(LastStart) && Letter(c)) {
        next |= LastFirst;
    }
    // A finished label and its dot: another label, or the last one, follows.
    if (from(LabelFirst | LabelEnd) && c == U'.') {
        next |= LabelStart | LastStart;
    }
    if (from(LastFirst | LastEnd) && c == U'.') {
        next |= FinalDot;
    }
    return next;
}

bool Domain(Points s)
{
    std::uint32_t states = LabelStart;
    for (const char32_t c : s) {
        states = DomainStep(states, c);
        if (states == 0) {
            return false;
        }
    }
    return (states & (LastFirst | LastEnd | FinalDot)) != 0;
}

} // namespace

bool IsEmailAddress(std::string_view text)
{
    if (text.size() > 4 * kLongestEmailAddress) {
        return false;
    }
    const std::optional<std::u32string> decoded = utf8::CodePoints(text);
    if (!decoded || decoded->size() > kLongestEmailAddress) {
        return false;
    }
    const Points s = *decoded;
    std::size_t at = 0;
    const bool local = !s.empty() && s[0] == U'"' ? QuotedString(s, at) : DotAtom(s, at);
    if (!local || at >= s.size() || s[at] != U'@') {
        return false;
    }
    return Domain(s.substr(at + 1));
}

} // namespace engine
