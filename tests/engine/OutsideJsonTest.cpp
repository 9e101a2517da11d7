// Outside JSON is read only within its size and depth, whatever hides in its strings.
#include "engine/core/OutsideJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nested(3) gives "[[[]]]": valid JSON, so depth alone can be the reason to refuse it.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(OutsideJson, TextBeyondItsDepthOrSizeIsRefusedWithTheReason)
{
    struct Case {
        const char* name;
        std::string text;
        bool read;
        // Only a fragment of the expected message, so the wording around it can change without
        // breaking the case.
        const char* problem;
    };
    // The first text is never closed, yet must be refused as too deep, not as unreadable: the
    // depth has to be noticed before the missing end. The oversized one is a shallow, valid array
    // of 5,242,882 bytes, so only its size can refuse it.
    const Case cases[] = {
        {"a remote value opened a hundred thousand times", R"({"x":)" + std::string(100000, '['), false, "deeper"},
        {"closed again, as deep", R"({"x":)" + Nested(100000) + "}", false, "deeper"},
        {"at the depth limit", Nested(64), true, ""},
        {"one past it", Nested(65), false, "deeper"},
        {"brackets inside a text do not count", R"({"x": ")" + std::string(1000, '[') + R"("})", true, ""},
        {"nor after an escaped quote", R"({"x": "\")" + std::string(1000, '{') + R"("})", true, ""},
        {"larger than the limit", "[" + std::string(5 * 1024 * 1024, ' ') + "]", false, "larger than"},
        {"not JSON", "{\"x\": ", false, "not readable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const auto value = engine::ParseOutsideJson(c.text, problem);
        EXPECT_EQ(value.has_value(), c.read) << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

} // namespace
