// Fuzzes the linear e-mail check: it answers every text, and on short ones it agrees with the
// pattern run by the backtracking reference.
#include "engine/core/EmailAddress.h"
#include "engine/core/Utf8.h"
#include "support/EmailPattern.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool valid = engine::IsEmailAddress(text);
    if (engine::utf8::Length(text) <= testsupport::kLongestReferenceInput &&
        valid != testsupport::EmailPatternMatches(text)) {
        std::abort();
    }
    return 0;
}
