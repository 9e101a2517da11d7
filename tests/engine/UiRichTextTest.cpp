// Rich text: the tags it reads, the broken ones it survives, wrapping, and links under a tap.
#include "UiFixture.h"
#include "support/TempDir.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks rich text in three stages: markup parsed into styled spans, spans laid out with links
// that can be hit, and a drawn picture. Parsed spans are turned into one readable string, so a
// case compares plain text. Layout tests replace the font by a simple measure, which makes every
// position computable by hand. The last test uses the real renderer and only counts coloured
// pixels.
std::string Hex(const engine::Color& color)
{
    std::ostringstream out;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Rounding undoes the division by 255, so a channel written as 3C comes back as 60 and
        // prints as "3c": 60 / 16 = 3, 60 % 16 = 12. Channels must lie within 0 to 1, or the digit
        // lookup would leave its string.
        const int value = static_cast<int>(std::lround(channel * 255.0f));
        out << "0123456789abcdef"[value / 16] << "0123456789abcdef"[value % 16];
    }
    return out.str();
}

// One line per span: its text (or picture) and whatever style differs from plain.
std::string Describe(const std::vector<engine::RichSpan>& spans)
{
    std::ostringstream out;
    for (const auto& span : spans) {
        out << "[";
        if (span.sprite) {
            // A picture is shown by its name, or by its index when it has none.
            out << "sprite " << (span.spriteName.empty() ? std::to_string(span.spriteIndex) : span.spriteName);
        } else {
            out << span.text;
        }
        // Style marks are added in a fixed order: bold, underline, colour, size, link. Expected
        // strings must follow it whatever the nesting of the tags.
        if (span.bold) {
            out << "|b";
        }
        if (span.underline) {
            out << "|u";
        }
        if (span.color) {
            out << "|#" << Hex(*span.color);
        }
        // A size equal to the default means no size tag applies, so nothing is printed.
        if (!(span.size == engine::RichSize{})) {
            out << "|size " << span.size.value << (span.size.percent ? "%" : "px");
        }
        if (!span.link.empty()) {
            out << "|link " << span.link;
        }
        out << "]";
    }
    return out.str();
}

struct MarkupCase {
    const char* name;
    const char* markup;
    const char* spans;
};

class RichTextMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextMarkup, ReadsTheTagsIntoStyledRuns)
{
    EXPECT_EQ(Describe(engine::ParseRichText(GetParam().markup)), GetParam().spans);
}

// A tag with a bad value still takes its place in the nesting. In
// "a<color=zzz>b</color>c</color>d" the first close ends the bad tag, so c is still red, and only
// the second close ends the red. A "<" that opens no complete tag stays as text, while complete
// but unknown tags vanish and keep their content. The upper-case case shows that tag names ignore
// case.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextMarkup,
    ::testing::Values(
        MarkupCase{"NamedColour", "<color=green>X2</color>", "[X2|#00ff00ff]"},
        MarkupCase{"SizeAndColourNested",
                   "<size=50%><color=red>Release Bonus</color></size>\n<color=yellow>+{0}</color>",
                   "[Release Bonus|#ff0000ff|size 50%][\n][+{0}|#ffff00ff]"},
        MarkupCase{"BoldThenPlain", "<b>Title</b> body", "[Title|b][ body]"},
        MarkupCase{"UnderlinedLink",
                   "agree to <color=#3C78FFFF><u><link=\"https://x.test/p\">Privacy Policy</link></u></color>",
                   "[agree to ][Privacy Policy|u|#3c78ffff|link https://x.test/p]"},
        MarkupCase{"SpriteByNameAndIndex", "<sprite name=gold>  <color=white>X 3</color><sprite=2>",
                   "[sprite gold][  ][X 3|#ffffffff][sprite 2]"},
        MarkupCase{"PixelSizeShortColour", "<size=40>big</size><color=#f00>r</color>", "[big|size 40px][r|#ff0000ff]"},
        MarkupCase{"LoneLessThanIsText", "a < b and 1<2", "[a < b and 1<2]"},
        MarkupCase{"UnclosedTagIsText", "x <b", "[x <b]"}, MarkupCase{"TagLeftOpenRunsToTheEnd", "<b>open", "[open|b]"},
        MarkupCase{"StrayClosingTagIgnored", "</b></color></size></link>x", "[x]"},
        MarkupCase{"UnknownTagsDropped", "<indent=5%>- one</indent><i>two</i>", "[- one][two]"},
        MarkupCase{"BadColourStillPairsWithItsClose", "<color=red>a<color=zzz>b</color>c</color>d",
                   "[a|#ff0000ff][b|#ff0000ff][c|#ff0000ff][d]"},
        MarkupCase{"BadSizeKeepsTheSize", "<size=huge>a</size>b", "[a][b]"},
        MarkupCase{"SpriteWithoutAName", "<sprite>x", "[x]"},
        MarkupCase{"NoParseKeepsTagsAsText", "<b>a<noparse><color=red>b</noparse></b>", "[a<color=red>b|b]"},
        MarkupCase{"NoParseLeftOpenRunsToTheEnd", "<NOPARSE><b>x", "[<b>x]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextEscape, ATypedTextShowsExactlyAsTypedWhateverTagsItHolds)
{
    for (const std::string typed :
         {"Jake", "<b>bold</b>", "a</noparse><color=red>b", "</NOPARSE></noparse>", "<", ""}) {
        std::string shown;
        // The escaped text sits inside a bold tag, so a typed closing tag that took effect would
        // show as a span that is not bold or as lost characters. The pieces are joined because one
        // text may come back as several spans.
        for (const auto& span : engine::ParseRichText("<b>" + engine::EscapeRichText(typed) + "</b>")) {
            EXPECT_FALSE(span.sprite);
            EXPECT_TRUE(span.bold) << typed;
            EXPECT_FALSE(span.color) << typed;
            shown += span.text;
        }
        EXPECT_EQ(shown, typed);
    }
}

// Every character is half its size wide and its size high.
engine::Vec2 FakeMeasure(std::string_view text, const engine::TextStyle& style)
{
    // The half is taken in floating point, so an odd size keeps its fraction: at 33 a character is
    // 16.5 wide. Bold and other styles make no difference.
    return {0.5f * static_cast<float>(style.pixelSize * static_cast<int>(text.size())),
            static_cast<float>(style.pixelSize)};
}

class RichTextLayout : public uitest::UiFixture {
protected:
    // A 200 x 100 text at the canvas centre: window pixels 100..300 across, 100..200 down.
    engine::RichText& Text(const std::string& markup, float size)
    {
        auto& object = scene.CreateObject("Text", canvas);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {200, 100};
        auto& text = object.AddComponent<engine::RichText>();
        text.SetText(markup);
        text.SetFontSize(size);
        // The layout is computed here by hand, after text and size are set, because no renderer
        // runs in these tests and link hits are looked up in its result.
        text.UpdateLayout(FakeMeasure);
        return text;
    }
};

TEST_F(RichTextLayout, ALinkWrappedOverTwoLinesAnswersOnBothAndNowhereElse)
{
    // 10 px a character: "Read our Privacy " fills line 1 up to 170, "Policy" wraps.
    auto& text = Text("Read our <link=\"policy\">Privacy Policy</link> now.", 20.0f);
    struct Probe {
        engine::Vec2 pixel;
        const char* link;
    };
    const Probe probes[] = {
        {{220, 140}, "policy"}, // "Privacy", line 1 (the block is 40 high, centred: lines at 130 and 150)
        {{130, 160}, "policy"}, // "Policy", line 2
        {{120, 140}, ""},       // "Read"
        {{200, 160}, ""},       // "now."
        {{220, 120}, ""},       // above the text
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(text.LinkAt(probe.pixel).value_or(""), probe.link) << probe.pixel.x << "," << probe.pixel.y;
    }
}

TEST_F(RichTextLayout, ATapOnALinkReportsItsIdAndTextWithoutLinksLetsTapsThrough)
{
    auto& text = Text("<link=a>first</link> <link=b>second</link>", 20.0f);
    std::vector<std::string> links;
    text.AddLinkListener([&links](const std::string& id) { links.push_back(id); });
    // "first second" is 120 px wide, on one line at 130..150 from x 100.
    Tap({-100 + 25, 10});
    Tap({-100 + 90, 10});
    Tap({-100 + 55, 10}); // the blank between them
    EXPECT_EQ(links, (std::vector<std::string>{"a", "b"}));

    // A plain caption over a button leaves the press to the button.
    auto& rect = Box("Button", {0, -100}, {100, 40});
    int clicks = 0;
    rect.GetGameObject().AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
    auto& caption = scene.CreateObject("Caption", &rect.GetGameObject());
    caption.AddComponent<engine::RectTransform>().sizeDelta = {100, 40};
    // The caption is the button's child and covers it completely, so the tap goes through the
    // text's whole area.
    caption.AddComponent<engine::RichText>().SetText("<b>Play</b>");
    Tap({0, -100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(RichTextLayout, WithoutASizeTheTextTakesTheLargestThatFits)
{
    // At 33 px: "one two" / "three four" / "five", 99 px high; at 34 px three lines need 102.
    auto& text = Text("<link=x>one two three four five</link>", 0.0f);
    // The last line, "five", is 4 x 16.5 = 66 px wide from x 100, at y 166.5 to 199.5.
    EXPECT_TRUE(text.LinkAt({165, 190}).has_value());
    // Hitting 165 and missing 167 pins the size. At 32 px "five" would end at 164 and the hit
    // would fail; at 34 px it would end at 168 and this miss would fail.
    EXPECT_FALSE(text.LinkAt({167, 190}).has_value());
    EXPECT_TRUE(text.LinkAt({215, 110}).has_value()); // "one two" ends at 215.5
    EXPECT_FALSE(text.LinkAt({217, 110}).has_value());
}

TEST_F(RichTextLayout, BrokenMarkupLaysOutWithoutHarm)
{
    // The entries strain different spots: empty and doubled brackets, missing or negative values,
    // numbers too large for a 32-bit integer, lines with no text, and long runs with no place to
    // break.
    const std::vector<std::string> broken = {
        "<",
        ">",
        "<>",
        "</>",
        "<<b>>",
        "<color=>",
        "<size=>x",
        "<size=-5>x",
        "<size=1e30>x",
        "<sprite=999999999999>",
        "<link=>x</link>",
        "\n\n\n",
        "<b><b><b>x</b>",
        std::string(300, '<'),
        "<" + std::string(300, 'b') + ">x",
    };
    for (const std::string& markup : broken) {
        // Size 0 also sends each text through the search for a fitting size. Every pass adds
        // another object to the scene, and only the newest is asked.
        auto& text = Text(markup, 0.0f);
        // The probe is the centre of the text. Even the link tag without an id must give no link
        // there.
        EXPECT_FALSE(text.LinkAt({200, 150}).has_value()) << markup;
    }
}

TEST(RichTextDrawing, ColouredRunsUnderlinesAndPicturesReachTheScreen)
{
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    engine::Screen screen;
    engine::HeadlessBackend backend(200, 100, screen);
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetScreen(&screen);
    auto& object = scene.CreateObject("Text", &canvas);
    object.AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
    auto& text = object.AddComponent<engine::RichText>();
    // A fixed size makes the picture's height known, which the count at the end depends on.
    text.SetFontSize(30.0f);
    text.SetText("<color=#FF0000>HH</color> <u>__</u> <sprite name=dot>");
    const engine::Color32 blue{0, 0, 255, 255};
    // The name must equal the one in the sprite tag. The 4 x 4 picture is plain blue, so scaling
    // it up leaves the colour exact.
    text.SetSprites({{"dot", engine::Texture::FromPixels(4, 4, std::vector<engine::Color32>(16, blue))}});

    backend.GetRenderer().RenderScene(scene);
    testsupport::TempDir folder;
    ASSERT_TRUE(backend.GetRenderer().SaveScreenshot(folder / "shot.png"));
    const auto image = engine::LoadPngImage(folder / "shot.png");
    ASSERT_TRUE(image.has_value());
    int red = 0;
    int white = 0;
    int blues = 0;
    for (const auto& pixel : image->pixels) {
        // Red and white are matched with some room because the smoothed rims of glyphs blend with
        // the background. Blue is compared exactly.
        red += pixel.r > 200 && pixel.g < 60 && pixel.b < 60 ? 1 : 0;
        white += pixel.r > 200 && pixel.g > 200 && pixel.b > 200 ? 1 : 0;
        blues += pixel == blue ? 1 : 0;
    }
    // The lower bounds are loose since glyph shapes depend on the font. The picture's is not: 30 x
    // 30 pixels at text size 30 make 900.
    EXPECT_GT(red, 40);
    EXPECT_GT(white, 20);      // the underlined run in the text's own colour
    EXPECT_GE(blues, 30 * 30); // the picture, as high as the text size
}

} // namespace
