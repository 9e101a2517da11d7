// The e-mail address pattern as a backtracking regular expression: slow on long or crafted input,
// so only short texts are checked against it, as the reference for the linear check.
#pragma once

#include "engine/core/Utf8.h"

#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace testsupport {

// Code points the reference is run on at most.
constexpr std::size_t kLongestReferenceInput = 20;

inline bool EmailPatternMatches(std::string_view text)
{
    // The letters beyond ASCII, and the parts the pattern repeats.
    static const std::wstring u = L"\\u00A0-\\uD7FF\\uF900-\\uFDCF\\uFDF0-\\uFFEF";
    static const std::wstring atom = L"[a-z0-9!#$%&'*+\\-/=?^_`{|}~" + u + L"]+";
    static const std::wstring fws = L"(?:(?:[ \\t]*\\r\\n)?[ \\t]+)";
    static const std::wstring qtext = L"[\\x01-\\x08\\x0b\\x0c\\x0e-\\x1f\\x7f\\x21\\x23-\\x5b\\x5d-\\x7e" + u + L"]";
    static const std::wstring pair = L"\\\\[\\x01-\\x09\\x0b\\x0c\\x0d-\\x7f" + u + L"]";
    static const std::wstring quoted = L"\"(?:" + fws + L"?(?:" + qtext + L"|" + pair + L"))*" + fws + L"?\"";
    static const std::wstring alnum = L"[a-z0-9" + u + L"]";
    static const std::wstring alpha = L"[a-z" + u + L"]";
    static const std::wstring middle = L"[a-z0-9\\-._~" + u + L"]";
    static const std::wstring label = L"(?:" + alnum + L"|" + alnum + middle + L"*" + alnum + L")";
    static const std::wstring last = L"(?:" + alpha + L"|" + alpha + middle + L"*" + alpha + L")";
    static const std::wregex pattern(L"(?:" + atom + L"(?:\\." + atom + L")*|" + quoted + L")@(?:" + label +
                                     L"\\.)+" + last + L"\\.?");
    const std::optional<std::u32string> points = engine::utf8::CodePoints(text);
    if (!points) {
        return false;
    }
    const std::wstring wide(points->begin(), points->end());
    return std::regex_match(wide, pattern);
}

} // namespace testsupport
