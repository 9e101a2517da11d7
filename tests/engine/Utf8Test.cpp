// UTF-8 by code points: counting, cutting, taking off and adding characters, keeping the printable.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the UTF-8 helpers against a table of texts, then appends code points one at a time and
// compares the bytes. Well-formed sequences count as one character, while bytes that form no valid
// sequence count singly and are dropped from the printable text.
struct Utf8Case {
    const char* name;
    std::string text;
    std::size_t length;
    std::string withoutLast;
    std::string firstTwo;
    std::string printable;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, CountsCutsAndTrimsByCodePoints)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(engine::utf8::Length(c.text), c.length);
    std::string popped = c.text;
    // PopBack edits its argument in place, so it gets a copy and the original text stays whole for
    // the checks that follow.
    engine::utf8::PopBack(popped);
    EXPECT_EQ(popped, c.withoutLast);
    EXPECT_EQ(engine::utf8::Prefix(c.text, 2), c.firstTwo);
    EXPECT_EQ(engine::utf8::Printable(c.text), c.printable);
}

// In Controls, the last two bytes are one control character, so the length is 5 and not 6. In
// CutShort, the two stray bytes count separately: 1 + 2 = 3, and taking off the last character
// removes one byte.
INSTANTIATE_TEST_SUITE_P(
    Text, Utf8,
    ::testing::Values(Utf8Case{"Empty", "", 0, "", "", ""}, Utf8Case{"Ascii", "abc", 3, "ab", "ab", "abc"},
                      Utf8Case{"TwoByte", "\xc3\xa9t\xc3\xa9", 3, "\xc3\xa9t", "\xc3\xa9t", "\xc3\xa9t\xc3\xa9"},
                      Utf8Case{"FourByte", "a\xf0\x9f\x8e\xb2", 2, "a", "a\xf0\x9f\x8e\xb2", "a\xf0\x9f\x8e\xb2"},
                      Utf8Case{"Controls", "a\tb\x7f\xc2\x85", 5, "a\tb\x7f", "a\t", "ab"},
                      Utf8Case{"CutShort", "a\xe2\x82", 3, "a\xe2", "a\xe2", "a"},
                      Utf8Case{"OverlongAndSurrogate", "\xc0\xaf\xed\xa0\x80", 5, "\xc0\xaf\xed\xa0", "\xc0\xaf", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Append, WritesEachCodePointInItsShortestFormAndRefusesNonCharacters)
{
    std::string text;
    // The first four need one, two, three and four bytes, ten in all. The last two, a surrogate
    // and a value past U+10FFFF, must add nothing; they are written as numbers because a character
    // literal cannot name them.
    for (const char32_t code : {U'A', U'\u00e9', U'\u20ac', U'\U0001F3B2', char32_t{0xD800}, char32_t{0x110000}}) {
        engine::utf8::Append(text, code);
    }
    EXPECT_EQ(text, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2");
}

} // namespace
