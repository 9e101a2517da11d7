// Filling numbered fields of a text that may come from outside, without ever throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "{0}", "{1}", ... replaced by the values; "{{" and "}}" stand for single braces. None when a
// field names no value or is not a plain number, or a brace is left unmatched.
std::optional<std::string> FormatIndexed(std::string_view format, const std::vector<std::string>& values);

} // namespace engine
