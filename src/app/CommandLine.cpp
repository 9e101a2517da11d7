// Parsing the command line.
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace tarvo {

namespace {

// Larger windows than this are a typo, not a screen.
constexpr int kLargestSide = 16384;

// Reads the whole text as one number or throws, naming the flag. from_chars ignores the locale and
// takes no leading space or plus sign; a minus sign is refused for unsigned types. Floats may
// still come back as infinity or NaN, which callers have to test for.
template <class Number> Number ParseNumber(const std::string& flag, const std::string& text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer catches trailing text: "60fps" parses as 60 but stops at the "f", so it is
    // refused. A number too large for the type sets the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw UsageError(flag + ": '" + text + "' is not a number");
    }
    return value;
}

// For frame counts and frame numbers: zero is allowed, and the sign is checked here because the
// type is signed.
std::int64_t ParseCount(const std::string& flag, const std::string& text)
{
    const auto value = ParseNumber<std::int64_t>(flag, text);
    if (value < 0) {
        throw UsageError(flag + ": '" + text + "' is negative");
    }
    return value;
}

// Splits at the first "x": "1280x720" gives 1280 and 720. An empty side, as in "x720", or a second
// "x", as in "1280x720x2", fails in ParseNumber.
void ParseSize(const std::string& text, Options& options)
{
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        throw UsageError("--size: '" + text + "' is not WxH");
    }
    options.width = ParseNumber<int>("--size", text.substr(0, cross));
    options.height = ParseNumber<int>("--size", text.substr(cross + 1));
    // 0 x 0 is a minimised window.
    const bool minimised = options.width == 0 && options.height == 0;
    // Zero passes only when both sides are zero: 0x0 is accepted, 0x720 is not.
    if (!minimised &&
        (options.width < 1 || options.height < 1 || options.width > kLargestSide || options.height > kLargestSide)) {
        throw UsageError("--size: each side must be 1 to " + std::to_string(kLargestSide) + " pixels, or 0x0");
    }
}

// Fills the four insets in the order left, top, right, bottom, each finite and not negative.
void ParseInsets(const std::string& text, Options& options)
{
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto comma = text.find(',', start);
        // The first three parts must be followed by a comma and the fourth must not. "1,2,3" fails
        // at i = 2, where no comma is found, and "1,2,3,4,5" fails at i = 3, where one is.
        if ((i < 3) == (comma == std::string::npos)) {
            throw UsageError("--insets: '" + text + "' is not L,T,R,B");
        }
        // For "10,20,30,40" the parts start at 0, 3, 6 and 9; the fourth takes the rest of the
        // text.
        const auto part = text.substr(start, i < 3 ? comma - start : std::string::npos);
        const auto value = ParseNumber<float>("--insets", part);
        if (!std::isfinite(value) || value < 0.0f) {
            throw UsageError("--insets: '" + part + "' is not a size in pixels");
        }
        options.insets[i] = value;
        // After the fourth part comma is npos and the sum wraps round to 0, but the loop is over
        // and start is not read again.
        start = comma + 1;
    }
}

// Splits at the first colon, so the path may hold colons of its own: "120:a:b.png" saves frame 120
// as "a:b.png".
ScreenshotRequest ParseScreenshot(const std::string& text)
{
    const auto colon = text.find(':');
    // The second test refuses an empty path, as in "120:". An empty frame number is left to
    // ParseCount.
    if (colon == std::string::npos || colon + 1 == text.size()) {
        throw UsageError("--screenshot: '" + text + "' is not FRAME:PATH");
    }
    return {ParseCount("--screenshot", text.substr(0, colon)), text.substr(colon + 1)};
}

LayoutPlacement ParseLayoutPlacement(const std::string& text)
{
    const auto colon = text.find(':');
    // The search for the comma starts at the colon, so a comma inside the WHICH part does not
    // count as the separator.
    const auto comma = text.find(',', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || comma == std::string::npos) {
        throw UsageError("--inspect-layout-set: '" + text + "' is not WHICH:X,Y");
    }
    // The four names must match exactly, including upper and lower case.
    const std::string which = text.substr(0, colon);
    LayoutPlacement placement;
    if (which == "rectpos") {
        placement.which = rectpos;
    } else if (which == "rectLocalpos") {
        placement.which = rectLocalpos;
    } else if (which == "transPosition") {
        placement.which = transPosition;
    } else if (which == "transLocalPosition") {
        placement.which = transLocalPosition;
    } else {
        throw UsageError("--inspect-layout-set: '" + which +
                         "' is none of rectpos, rectLocalpos, transPosition, transLocalPosition");
    }
    // In "rectpos:100,250" the colon is at 7 and the comma at 11, which gives "100" and "250". A
    // second comma would stay in the Y text and fail there. Negative positions are accepted,
    // unlike negative insets.
    placement.at = {ParseNumber<float>("--inspect-layout-set", text.substr(colon + 1, comma - colon - 1)),
                    ParseNumber<float>("--inspect-layout-set", text.substr(comma + 1))};
    if (!std::isfinite(placement.at.x) || !std::isfinite(placement.at.y)) {
        throw UsageError("--inspect-layout-set: '" + text + "' is not a place on the screen");
    }
    return placement;
}

} // namespace

// Handles the arguments from left to right. A repeated flag with a single value keeps the last
// one, while --screenshot and --pref collect theirs. Rules that join several flags are checked
// after the loop, so the order of the flags does not matter. --help and --version only set a
// field: a bad argument beside them still throws.
Options ParseCommandLine(const std::vector<std::string>& args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Cuts at the first "=" only, so "--pref=a=b" gives the flag --pref and the value "a=b".
        // "--seed=" gives an empty value, which is not the same as none. The value is copied out
        // before the flag is shortened.
        if (const auto equals = flag.find('='); flag.starts_with("--") && equals != std::string::npos) {
            inlineValue = flag.substr(equals + 1);
            flag.resize(equals);
        }
        // Returns the value after "=" or else takes the next argument and moves i past it, so a
        // branch must call it just once. The next argument is taken whatever it looks like:
        // "--seed --summary" fails because "--summary" is not a number.
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(flag + " needs a value");
            }
            return args[++i];
        };
        // Makes "--headless=0" an error; otherwise the value would be ignored and the switch
        // turned on.
        const auto noValue = [&] {
            if (inlineValue) {
                throw UsageError(flag + " takes no value");
            }
        };

        if (flag == "--help" || flag == "-h") {
            noValue();
            options.help = true;
        } else if (flag == "--version") {
            noValue();
            options.version = true;
        } else if (flag == "--headless") {
            noValue();
            options.headless = true;
        } else if (flag == "--summary") {
            noValue();
            options.summary = true;
        } else if (flag == "--no-draw") {
            noValue();
            options.draw = false;
        } else if (flag == "--gyroscope") {
            noValue();
            options.gyroscope = true;
        } else if (flag == "--skip-start-screen") {
            noValue();
            options.skipStartScreen = true;
        } else if (flag == "--frames") {
            options.frames = ParseCount(flag, value());
        } else if (flag == "--size") {
            ParseSize(value(), options);
        } else if (flag == "--input") {
            options.inputFile = value();
        } else if (flag == "--screenshot") {
            options.screenshots.push_back(ParseScreenshot(value()));
        } else if (flag == "--data-dir") {
            const auto dir = value();
            // Reached by "--data-dir=" or an empty argument.
            if (dir.empty()) {
                throw UsageError("--data-dir needs a folder");
            }
            options.dataDir = dir;
        } else if (flag == "--seed") {
            // The full 64 bits go to the arena services; the game scene's controller receives only
            // the low 32.
            options.seed = ParseNumber<std::uint64_t>(flag, value());
        } else if (flag == "--pref") {
            const auto pref = value();
            const auto equals = pref.find('=');
            // The key may not be empty but the value may: "name=" passes here. Whether the key
            // exists and the value suits it is decided later, in ApplyPreferences.
            if (equals == std::string::npos || equals == 0) {
                throw UsageError("--pref: '" + pref + "' is not KEY=VALUE");
            }
            options.prefs.emplace_back(pref.substr(0, equals), pref.substr(equals + 1));
        } else if (flag == "--insets") {
            ParseInsets(value(), options);
        } else if (flag == "--renderer") {
            const auto kind = value();
            if (kind == "software") {
                options.renderer = engine::RendererChoice::Software;
            } else if (kind == "accelerated") {
                options.renderer = engine::RendererChoice::Accelerated;
            } else {
                throw UsageError("--renderer: '" + kind + "' is neither software nor accelerated");
            }
        } else if (flag == "--inspect-layout") {
            const auto name = value();
            if (name.empty()) {
                throw UsageError("--inspect-layout needs the name of an element");
            }
            options.inspectLayout = name;
        } else if (flag == "--inspect-layout-set") {
            options.inspectLayoutSet = ParseLayoutPlacement(value());
        } else {
            // Prints args[i], not flag, so that a value cut off at "=" is shown as well. value()
            // has not been called on this path, so i still points at the unknown argument.
            throw UsageError("unknown argument '" + args[i] + "'");
        }
    }
    if (options.inspectLayoutSet && !options.inspectLayout) {
        throw UsageError("--inspect-layout-set needs --inspect-layout");
    }
    // Leaving out the drawing needs --headless and no screenshots, since a window or a saved
    // picture needs drawn frames.
    if (!options.draw && (!options.headless || !options.screenshots.empty())) {
        throw UsageError("--no-draw is for headless runs without screenshots");
    }
    for (const auto& shot : options.screenshots) {
        // Frames count from 0, so with --frames 60 the last one is 59 and a shot of frame 60 would
        // never be taken. Without --frames there is no limit to check against.
        if (options.frames && shot.frame >= *options.frames) {
            throw UsageError("--screenshot: frame " + std::to_string(shot.frame) + " is past the last frame (" +
                             std::to_string(*options.frames - 1) + ")");
        }
    }
    return options;
}

// The raw string is printed exactly as laid out here, line breaks included. Nothing ties it to the
// parser: a new flag in ParseCommandLine or a changed default in Options has to be entered here by
// hand.
std::string HelpText()
{
    return R"(Usage: tarvo [OPTION]...
Play Tarvo in a window, or run it headless for tests and benchmarks.

  --headless             no window and no sound; a fixed 60 Hz step on a virtual clock
  --frames N             stop after N frames (the game quits as if asked to)
  --size WxH             window or screen size in pixels (default 1280x720; 0x0 is a
                         minimised window)
  --renderer software|accelerated
                         draw the window with SDL's software renderer or the accelerated
                         one (default: accelerated on a real GPU, software on a software
                         OpenGL such as llvmpipe or without a graphics device)
  --input FILE           scripted input, one event a line: FRAME EVENT ARGS
                         (down X Y, move X Y, up X Y, tap X Y, key NAME, focus lost|gained,
                         gyro X Y Z in radians per second, size W H)
  --screenshot FRAME:PATH
                         save frame FRAME (counted from 0) as a PNG; may be repeated
  --data-dir DIR         keep the player's files in DIR (config in DIR/config)
  --seed N               start-up seed of the game's random generator
  --pref KEY=VALUE       store a player preference before start-up; may be repeated
  --summary              print one JSON object with the run's results on exit
  --no-draw              headless only: run the game without drawing it (faster tests)
  --skip-start-screen    go straight into a game of the game scene, past the start
                         screen and the tournament lobby (scripted runs; a player who
                         has not accepted the privacy policy is still asked first)
  --insets L,T,R,B       safe-area insets in pixels (a device profile for tests)
  --gyroscope            pretend the device has a gyroscope (its turning rate comes from
                         the input script's gyro lines)
  --inspect-layout NAME  put the layout tool on the user-interface element
                         NAME (in every scene that has one): the log shows its
                         positions whenever they change (off by default)
  --inspect-layout-set WHICH:X,Y
                         with --inspect-layout, move the element once to X,Y: WHICH is
                         rectpos (window pixels), rectLocalpos (its parent rectangle's
                         units), transPosition or transLocalPosition
  --version              print the version and exit
  --help                 print this help and exit

Exit status: 0 on a normal end, 2 on bad arguments or input, 1 on an internal error.
)";
}

} // namespace tarvo
