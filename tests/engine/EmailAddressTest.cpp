// The linear e-mail check: a table of addresses, long and crafted texts that would make a
// backtracking matcher run for ages, and agreement with the pattern on many short texts.
#include "engine/core/EmailAddress.h"
#include "support/EmailPattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Holds IsEmailAddress to a slower reference, EmailPatternMatches. Both must first give the
// table's verdicts, so that the reference can be relied on when random short texts are compared
// later. Broken UTF-8, the length limit and long crafted texts are put to IsEmailAddress alone.
struct AddressCase {
    const char* address;
    bool valid;
};

// Neighbouring rows differ in one rule. A label of digits may stand in the middle (123.example)
// but not last (example.123); one closing dot is allowed, two are not; a line break inside quotes
// needs a space after it.
const AddressCase kAddresses[] = {
    {"player@example.com", true},
    {"first.last@mail.example.org", true},
    {"a@b.c", true},
    {"x+tag@sub-domain.example.co", true},
    {"!#$%&'*+-/=?^_`{|}~@example.com", true},
    {"trailing@example.com.", true},
    {"dots.in@la.b.el", true},
    {"digits@123.example", true},
    {"under_score@a_b.example", true},
    {"\"quoted person\"@example.com", true},
    {"\"a\\\"b\"@example.com", true},
    {"\"folded\r\n space\"@example.com", true},
    {"\"@\"@example.com", true},
    {"\"\"@example.com", true},
    {"j\u00f6rg@m\u00fcller.de", true},
    {"\u7528\u6237@\u4f8b\u5b50.\u5e7f\u544a", true},
    {"two..dots@example.com", false},
    {".lead@example.com", false},
    {"trail.@example.com", false},
    {"nodot@example", false},
    {"digit@example.c0m1", false},
    {"digitlast@example.123", false},
    {"two@dots@example.com", false},
    {"Capital@example.com", false},
    {"", false},
    {"@example.com", false},
    {"player@", false},
    {"player@.example.com", false},
    {"player@-example.com", false},
    {"player@example-.com", false},
    {"player@example.com..", false},
    {"space in@example.com", false},
    {"\"unclosed@example.com", false},
    {"\"bare\r\"@example.com", false},
    {"\"line\nfeed\"@example.com", false},
    {"\"fold\r\n\"@example.com", false},
    {"ctrl\x01@example.com", false},
    {"c1\u0085@example.com", false},
    {"astral\U0001F600@example.com", false},
};

TEST(EmailAddress, AcceptsAndRefusesTheTableOfAddresses)
{
    for (const AddressCase& c : kAddresses) {
        EXPECT_EQ(engine::IsEmailAddress(c.address), c.valid) << c.address;
        EXPECT_EQ(testsupport::EmailPatternMatches(c.address), c.valid) << "reference: " << c.address;
    }
}

TEST(EmailAddress, RefusesInvalidUtf8)
{
    // In turn: a byte that UTF-8 never uses, a lead byte without its continuation, an overlong
    // form of a slash, an encoded surrogate, and a sequence cut off by the end of the text.
    for (const std::string text : {"\xff@example.com", "a\xc3@example.com", "\xc0\xaf@example.com",
                                   "\xed\xa0\x80@example.com", "a@example.c\xe4"}) {
        EXPECT_FALSE(engine::IsEmailAddress(text)) << text;
    }
}

TEST(EmailAddress, KeepsToTheLengthLimitInCodePoints)
{
    const std::string domain = "@example.com";
    // The domain with its @ takes 12 of the allowed characters, so the first address is exactly at
    // the limit and one more letter exceeds it.
    const std::string longest(engine::kLongestEmailAddress - domain.size(), 'a');
    EXPECT_TRUE(engine::IsEmailAddress(longest + domain));
    EXPECT_FALSE(engine::IsEmailAddress(longest + "a" + domain));
    // Two bytes a letter: the limit counts letters, not bytes.
    std::string wide;
    for (std::size_t i = 0; i < engine::kLongestEmailAddress - domain.size(); ++i) {
        wide += "\u00e9";
    }
    EXPECT_TRUE(engine::IsEmailAddress(wide + domain));
}

// Texts that drive a backtracking matcher into exponential time or a deep recursion.
TEST(EmailAddress, AnswersLongAndCraftedTextsAtOnce)
{
    // Gives 120 labels of one letter and then a last label "1", which is refused: the failure
    // shows only at the very end, after many possible ways to split the text.
    const std::string dots = [] {
        std::string s = "a@";
        for (int i = 0; i < 120; ++i) {
            s += "a.";
        }
        return s + "1";
    }();
    const std::string cases[] = {
        std::string(10000, 'a'),
        std::string(10000, 'a') + "@example.com",
        "a@" + std::string(250, 'a') + "!",
        dots,
        "\"" + std::string(240, ' ') + "x",
        "a@" + std::string(240, '-') + "a",
    };
    // Nothing here measures time; a matcher that backtracks would show as a test that does not
    // finish.
    for (const std::string& text : cases) {
        EXPECT_FALSE(engine::IsEmailAddress(text)) << text.substr(0, 40);
    }
}

TEST(EmailAddress, AgreesWithThePatternOnShortTexts)
{
    // Characters that each part of the pattern treats apart, mixed at random.
    const std::u32string alphabet = U"ab0.-_~@\"\\ \t\r\n!xz9\u00e9\u0085\x01\x7f";
    // The fixed seed makes a failing text come up again on the next run.
    std::mt19937 random(1234);
    // Both bounds of the distribution are inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(1, testsupport::kLongestReferenceInput);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const std::size_t n = length(random);
        for (std::size_t k = 0; k < n; ++k) {
            engine::utf8::Append(text, alphabet[pick(random)]);
        }
        // Most random texts fail early: give half of them an address's shape.
        if (i % 2 == 0) {
            text = "a" + text.substr(0, text.size() / 2) + "@b." + text.substr(text.size() / 2) + "c";
        }
        const bool expected = testsupport::EmailPatternMatches(text);
        accepted += expected ? 1 : 0;
        ASSERT_EQ(engine::IsEmailAddress(text), expected) << text;
    }
    // Agreement would prove little if nearly every text were refused, so a fair number must be
    // accepted.
    EXPECT_GT(accepted, 100);
}

} // namespace
