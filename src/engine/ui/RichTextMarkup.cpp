// Reading rich-text markup into styled runs.
#include "engine/ui/RichTextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

// Longer than any tag we read: a "<" this far from its ">" is text.
constexpr std::size_t kLongestTag = 256;
constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kNoParseEnd = "</noparse>";
constexpr std::string_view kNoParseStart = "<noparse>";

// Lowers one byte at a time, so the result has the same length as the input. Literal and
// EscapeRichText rely on this: they search the lowered copy and use the offsets on the original
// text.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Returns a view into the caller's characters, so it lives only as long as they do. The casts to
// unsigned char matter because std::isspace is undefined for negative values.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Unquote(std::string_view text)
{
    text = Trim(text);
    // Only one matching pair is taken off, and spaces inside it stay. The size test keeps a lone
    // quote from counting as both ends.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<float> ParseNumber(std::string_view text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12abc" is refused. Written as !(value >= 0), the test
    // also refuses NaN, and the upper limit refuses infinity.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0.0f) || value > 10000.0f) {
        return std::nullopt;
    }
    return value;
}

// "120%" gives 120 percent, while "24px" and "24" both give 24 pixels. A unit with no number
// before it gives nothing.
std::optional<RichSize> ParseSize(std::string_view value)
{
    value = Unquote(value);
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") {
        value.remove_suffix(2);
    }
    const auto number = ParseNumber(value);
    if (!number) {
        return std::nullopt;
    }
    return RichSize{percent, *number};
}

// Keeps a stack of values for a tag that nests; a closing tag without an opening is ignored.
template <class T> struct Nesting {
    std::vector<T> open;
    void Push(T value) { open.push_back(std::move(value)); }
    void Pop()
    {
        if (!open.empty()) {
            open.pop_back();
        }
    }
    // The pointer holds only until the next Push or Pop.
    const T* Top() const { return open.empty() ? nullptr : &open.back(); }
};

// Walks the markup once, gathering plain characters in m_text. Each tag first flushes them as a
// span in the style so far, then changes the style. A Reader serves one Read, since its counters
// and stacks are not reset and its spans are moved out.
class Reader {
public:
    std::vector<RichSpan> Read(std::string_view markup)
    {
        std::size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '<') {
                const std::size_t close = markup.find('>', i + 1);
                // A whole tag has its ">" within the limit and at least one character inside, so
                // "<>" stays text.
                const bool whole = close != std::string_view::npos && close - i <= kLongestTag && close > i + 1;
                const std::string_view inside = whole ? markup.substr(i + 1, close - i - 1) : std::string_view{};
                const unsigned char first = inside.empty() ? 0 : static_cast<unsigned char>(inside.front());
                // Tested before ordinary tags, because what follows must not be read as markup at
                // all.
                if (whole && Lower(inside) == kNoParse) {
                    i = Literal(markup, close + 1);
                    continue;
                }
                // Requiring a letter or "/" keeps "a < b > c" as text. A second "<" inside means
                // the first was a stray: in "<x <b>" the "<x " becomes text and "<b>" is still
                // read.
                if (whole && (std::isalpha(first) || first == '/') && inside.find('<') == std::string_view::npos) {
                    Tag(inside);
                    i = close + 1;
                    continue;
                }
            }
            m_text.push_back(markup[i]);
            ++i;
        }
        // Text after the last tag is still pending here. Tags left open need no closing, as their
        // style is already in the spans.
        Flush();
        return std::move(m_spans);
    }

private:
    // Text from `from` up to the closing </noparse> (or the end) taken as it stands; returns where
    // reading goes on.
    std::size_t Literal(std::string_view markup, std::size_t from)
    {
        // The text joins m_text without a flush, so literal text and the plain text around it end
        // up in one span.
        const std::string lower = Lower(markup.substr(from));
        const std::size_t end = lower.find(kNoParseEnd);
        if (end == std::string::npos) {
            m_text.append(markup.substr(from));
            return markup.size();
        }
        m_text.append(markup.substr(from, end));
        return from + end + kNoParseEnd.size();
    }

    // Takes a snapshot of the style in force: the innermost colour, size and link win, and an
    // empty stack leaves the default of RichSpan.
    RichSpan Style() const
    {
        RichSpan span;
        span.bold = m_bold > 0;
        span.underline = m_underline > 0;
        if (const auto* color = m_colors.Top()) {
            span.color = *color;
        }
        if (const auto* size = m_sizes.Top()) {
            span.size = *size;
        }
        if (const auto* link = m_links.Top()) {
            span.link = *link;
        }
        return span;
    }

    void Flush()
    {
        // Tags that stand side by side leave no text between them, and no empty span is made for
        // it.
        if (m_text.empty()) {
            return;
        }
        RichSpan span = Style();
        span.text = std::move(m_text);
        // A moved-from string has no promised content, so it is cleared before it gathers the next
        // run.
        m_text.clear();
        m_spans.push_back(std::move(span));
    }

    void Tag(std::string_view inside)
    {
        const bool closing = inside.front() == '/';
        if (closing) {
            inside.remove_prefix(1);
        }
        // The name ends at "=" or a blank: "color=red" splits into "color" and "=red", and "sprite
        // index=3" into "sprite" and " index=3".
        const std::size_t nameEnd = inside.find_first_of("= \t");
        const std::string name = Lower(Trim(inside.substr(0, nameEnd)));
        const std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : inside.substr(nameEnd);
        const std::string_view value = !rest.empty() && rest.front() == '=' ? Unquote(rest.substr(1)) : Trim(rest);
        // The pending text belongs to the old style, so it must go out before anything below
        // changes. Unknown tags flush too: "a<i>b" gives two spans of the same style.
        Flush();
        if (name == "b") {
            // Counting lets bold nest. The floor at zero keeps a stray "</b>" from cancelling a
            // later "<b>".
            m_bold = std::max(0, m_bold + (closing ? -1 : 1));
        } else if (name == "u") {
            m_underline = std::max(0, m_underline + (closing ? -1 : 1));
        } else if (name == "color") {
            if (closing) {
                m_colors.Pop();
            } else {
                // A colour we cannot read still opens a level, so its closing tag pairs with it.
                const auto color = ParseRichColor(value);
                // The new level repeats the enclosing colour, or none: in
                // "<color=red>a<color=zzz>b</color>c</color>" all three letters are red.
                m_colors.Push(color ? color : (m_colors.Top() ? *m_colors.Top() : std::nullopt));
            }
        } else if (name == "size") {
            if (closing) {
                m_sizes.Pop();
            } else {
                const auto size = ParseSize(value);
                // As with colours, an unreadable size repeats the enclosing one, or 100 percent at
                // the outermost level.
                m_sizes.Push(size ? *size : (m_sizes.Top() ? *m_sizes.Top() : RichSize{}));
            }
        } else if (name == "link") {
            if (closing) {
                m_links.Pop();
            } else {
                // The value is a view into the markup, so the stack keeps its own copy. An empty
                // id also opens a level and hides an outer link until it closes.
                m_links.Push(std::string(value));
            }
        } else if (name == "sprite" && !closing) {
            Sprite(rest);
        }
        // Any other tag is dropped.
    }

    // <sprite=3>, <sprite index=3>, <sprite name=gold> or <sprite name="gold">.
    void Sprite(std::string_view rest)
    {
        // Tag has already flushed the text before the picture, so pushing this span directly keeps
        // the order. It carries the surrounding colour, size and link.
        RichSpan span = Style();
        span.sprite = true;
        rest = Trim(rest);
        if (!rest.empty() && rest.front() == '=') {
            const auto number = ParseNumber(Unquote(rest.substr(1)));
            // A fraction is cut off, so 3.7 picks index 3. An unreadable number becomes -1, which
            // the test at the end drops.
            span.spriteIndex = number ? static_cast<int>(*number) : -1;
        } else {
            // Only one key is read, and all that follows the first "=" is its value. Without "="
            // the value is empty.
            const std::size_t equals = rest.find('=');
            const std::string key = Lower(Trim(rest.substr(0, equals)));
            const std::string_view value =
                equals == std::string_view::npos ? std::string_view{} : Unquote(rest.substr(equals + 1));
            if (key == "name") {
                span.spriteName = std::string(value);
            } else if (key == "index") {
                const auto number = ParseNumber(value);
                span.spriteIndex = number ? static_cast<int>(*number) : -1;
            }
        }
        // A sprite with neither a name nor a usable index leaves no span.
        if (!span.spriteName.empty() || span.spriteIndex >= 0) {
            m_spans.push_back(std::move(span));
        }
    }

    std::vector<RichSpan> m_spans;
    std::string m_text;
    int m_bold = 0;
    int m_underline = 0;
    Nesting<std::optional<Color>> m_colors; // empty: the text's own colour
    Nesting<RichSize> m_sizes;
    Nesting<std::string> m_links;
};

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return std::nullopt;
}

} // namespace

std::vector<RichSpan> ParseRichText(std::string_view markup)
{
    // A fresh Reader for each call keeps open tags from leaking from one text into the next.
    return Reader{}.Read(markup);
}

std::string EscapeRichText(std::string_view text)
{
    // A closing tag inside the text is split so that it reads as text: "<" on its own, then the rest.
    const std::string lower = Lower(text);
    std::string escaped(kNoParseStart);
    std::size_t at = 0;
    // For "a</noparse>b" the output is "<noparse>a<</noparse><noparse>/noparse>b</noparse>", which
    // reads back as "a<" and "/noparse>b" in one run.
    for (std::size_t end = lower.find(kNoParseEnd); end != std::string::npos; end = lower.find(kNoParseEnd, at)) {
        escaped.append(text.substr(at, end - at));
        escaped.append("<");
        escaped.append(kNoParseEnd);
        escaped.append(kNoParseStart);
        // Moves past the "<" only, since the rest of the tag is still to be copied in the new
        // literal part.
        at = end + 1;
    }
    escaped.append(text.substr(at));
    escaped.append(kNoParseEnd);
    return escaped;
}

std::optional<Color> ParseRichColor(std::string_view value)
{
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        std::vector<int> digits;
        for (const char c : hex) {
            const auto digit = HexDigit(c);
            if (!digit) {
                return std::nullopt;
            }
            digits.push_back(*digit);
        }
        std::vector<float> channels;
        if (digits.size() == 3 || digits.size() == 4) {
            for (const int d : digits) {
                // Multiplying by 17 repeats the digit, as 15 * 17 = 255: "#f80" gives 255, 136 and
                // 0, the same as "#ff8800".
                channels.push_back(static_cast<float>(d * 17) / 255.0f);
            }
        } else if (digits.size() == 6 || digits.size() == 8) {
            for (std::size_t i = 0; i < digits.size(); i += 2) {
                channels.push_back(static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f);
            }
        } else {
            // Any other count of digits is no colour, so there are three or four channels below.
            return std::nullopt;
        }
        // Without an alpha channel the colour is opaque.
        return Color{channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
    }
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},     {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},     {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
        {"purple", {0.63f, 0.13f, 0.94f, 1.0f}}, {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},     {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    };
    const std::string lower = Lower(value);
    for (const Named& named : kNamed) {
        if (lower == named.name) {
            return named.color;
        }
    }
    return std::nullopt;
}

} // namespace engine
