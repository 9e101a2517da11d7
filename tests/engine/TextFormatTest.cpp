// The numbered-field formatter over texts from outside: filled fields, escaped braces, and every
// malformed field refused rather than thrown on.
#include "engine/core/TextFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct FormatCase {
    const char* format;
    std::optional<std::string> expected;
};

TEST(TextFormat, FillsNumberedFieldsAndRefusesMalformedOnes)
{
    const std::vector<std::string> values{"a", "b{1}", "c"};
    const FormatCase cases[] = {
        {"{0}-{2}", "a-c"},
        {"{1}", "b{1}"}, // a value is not formatted again
        {"{0}{0}", "aa"},
        {"no fields", "no fields"},
        {"", ""},
        {"{{0}} {0}", "{0} a"},
        {"{3}", std::nullopt},
        {"{0", std::nullopt},
        {"0}", std::nullopt},
        {"{}", std::nullopt},
        {"{x}", std::nullopt},
        {"{-1}", std::nullopt},
        {"{0:D}", std::nullopt},
        {"{0,6}", std::nullopt},
        {"{99999999999999999999}", std::nullopt},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(engine::FormatIndexed(c.format, values), c.expected) << c.format;
    }
}

} // namespace
