// Headless runs of whole games: a scripted input file, a fresh data folder, and the summary read back.
#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/PixelImage.h"
#include "play/DrawingRoutines.h"
#include "support/RunTarvo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace e2e {

struct Run {
    testsupport::RunResult result;
    nlohmann::json summary;
};

// How many pixels of the image's rectangle the test wants.
template <class Wanted> int CountPixels(const engine::PixelImage& image, engine::Rect r, Wanted wanted)
{
    int count = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(image.height, static_cast<int>(r.y + r.height));
         ++y) {
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(image.width, static_cast<int>(r.x + r.width));
             ++x) {
            count += wanted(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The yellow of the windows' titles and selected buttons' words.
inline bool YellowText(engine::Color32 c)
{
    return c.r > 220 && c.g > 200 && c.b < 90;
}

// Taps at (x, y) every `every` frames from frame `first` to frame `last`.
inline std::string TapsEvery(int first, int every, int last, int x = 640, int y = 360)
{
    std::string script = "# scripted shots\n";
    for (int frame = first; frame <= last; frame += every) {
        script += std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return script;
}

// The layout the game runs for this screen (insets left, top, right, bottom) and board, with its
// boxes in window pixels.
struct ScreenLayout {
    engine::Screen screen;
    tarvo::DrawingRoutines layout;

    ScreenLayout(int width, int height, engine::Rect insets, int columns, int ballSize)
    {
        screen.SetSize(width, height);
        screen.SetInsets(insets.x, insets.y, insets.width, insets.height);
        layout.BindScreen(&screen);
        layout.SetBoardShape(columns, ballSize);
        layout.SetupPlayfieldLocations(tarvo::LANDSCAPE_ZOOM_MODE::NONE);
    }
    // The box from board (left, top) to board (right, bottom).
    engine::Rect Box(float left, float top, float right, float bottom) const
    {
        const engine::Rect safe = screen.SafeArea();
        const auto toWindow = [&](float x, float y) {
            const engine::Vec2 at = layout.RectPositionOnBoardUsingTarvoGLUnits(x, y);
            return engine::Vec2{safe.x + safe.width * 0.5f + at.x, safe.y + safe.height * 0.5f - at.y};
        };
        const engine::Vec2 topLeft = toWindow(left, top);
        const engine::Vec2 bottomRight = toWindow(right, bottom);
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    // The columns and the rows above the kill line.
    engine::Rect Board() const
    {
        return Box(-0.5f, -0.5f, static_cast<float>(layout.kBallColumns), static_cast<float>(layout.kBallRows) - 0.5f);
    }
    engine::Rect Launcher() const
    {
        const float half = tarvo::DrawingRoutines::LAUNCHER_SIZE * 0.5f;
        return Box(layout.CenterX - half, layout.CenterY - half, layout.CenterX + half, layout.CenterY + half);
    }
    // The danger meter: the side bar's tube in landscape (reference 189, 69, a fifth of the height
    // wide and two fifths high), the top bar above the board in portrait.
    engine::Rect DangerBar() const
    {
        if (!layout.Landscape) {
            return Box(-0.5f - layout.FrameWidth, layout.OrthoTop, static_cast<float>(layout.kBallColumns),
                       -0.5f - layout.FrameWidth);
        }
        const float units = screen.SafeArea().height / layout.TARVO_SIZE_IN_PIXELS;
        const float x = layout.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(189.0f);
        const float y = layout.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(69.0f);
        return Box(x, y, x + 0.2f * units, y + 0.4f * units);
    }
};

// The board window in window pixels (the columns and the rows above the kill line).
inline engine::Rect BoardWindow(int width, int height, engine::Rect insets, int columns, int ballSize)
{
    return ScreenLayout(width, height, insets, columns, ballSize).Board();
}

// The hue bin (of seven around the colour wheel) of a vivid pixel, or -1 for a dull one.
inline int HueBin(engine::Color32 p)
{
    const float r = p.r / 255.0f;
    const float g = p.g / 255.0f;
    const float b = p.b / 255.0f;
    const float high = std::max({r, g, b});
    const float low = std::min({r, g, b});
    if (high < 0.35f || high - low < 0.45f * high) {
        return -1;
    }
    float hue = 0.0f;
    const float span = high - low;
    if (high == r) {
        hue = std::fmod((g - b) / span + 6.0f, 6.0f);
    } else if (high == g) {
        hue = (b - r) / span + 2.0f;
    } else {
        hue = (r - g) / span + 4.0f;
    }
    // Red, orange, yellow, green, cyan, blue, purple.
    constexpr std::array<float, 7> kEdges{0.3f, 0.75f, 1.3f, 2.6f, 3.5f, 4.4f, 5.6f};
    for (std::size_t i = 0; i < kEdges.size(); ++i) {
        if (hue < kEdges[i]) {
            return static_cast<int>(i);
        }
    }
    return 0; // past purple the wheel is red again
}

// How many piece colours show inside the board window, each over a good part of a piece.
inline long PieceColours(const engine::PixelImage& image, engine::Rect board, int columns)
{
    std::array<int, 7> bins{};
    for (int y = std::max(0, static_cast<int>(board.y));
         y < std::min(image.height, static_cast<int>(board.y + board.height)); ++y) {
        for (int x = std::max(0, static_cast<int>(board.x));
             x < std::min(image.width, static_cast<int>(board.x + board.width)); ++x) {
            if (const int bin = HueBin(image.At(x, y)); bin >= 0) {
                ++bins[static_cast<std::size_t>(bin)];
            }
        }
    }
    const int pieceArea = static_cast<int>(board.width / static_cast<float>(columns + 1));
    return std::ranges::count_if(bins, [&](int count) { return count > pieceArea * pieceArea / 4; });
}

// A window a screen is checked in, for tests run in a wide and in a tall one.
struct ScreenCase {
    const char* name;
    int width;
    int height;

    std::string Size() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline const std::array<ScreenCase, 2> kWideAndTall{{{"Landscape", 1280, 720}, {"Portrait", 720, 1280}}};
// The test's name for its window.
inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info)
{
    return info.param.name;
}

// How many pixels of the rectangle the predicate picks.
inline int CountPixels(const engine::PixelImage& image, engine::Rect r,
                       const std::function<bool(engine::Color32)>& wanted)
{
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            count += wanted(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The piece chart's dark blue board (bluer than the wall's grey-blue stones).
inline bool ChartBlue(engine::Color32 c)
{
    return c.b * 10 > c.r * 18 && c.b > c.g + 15 && c.r < 48;
}

// Every background picture is light and soft: no piece, panel, flame or shadow looks like it.
inline bool LooksLikeBackground(engine::Color32 p)
{
    const int high = std::max({p.r, p.g, p.b});
    const int low = std::min({p.r, p.g, p.b});
    return high >= 150 && (high - low) * 100 <= 35 * high;
}

// From the start screen into a match by keys: Play, then Expert (third row) in the lobby, which
// closes at frame 130.
inline const std::string kIntoExpertMatch = "60 key Return\n100 key Down\n110 key Down\n130 key Return\n";

// The main road by keys and taps: into the Expert match; shots straight up lose it. The summary
// submits by itself; Continue on the results goes back to the lobby, and Leave (Up from the first
// row) to the start screen.
inline std::string MainRoadScript()
{
    std::string script = kIntoExpertMatch;
    script += TapsEvery(260, 25, 600, 640, 300);
    script += "2200 key Return\n2260 key Up\n2280 key Return\n";
    return script;
}

// A file's whole contents ("" when it is missing).
inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How often `text` stands in `log`.
inline int Occurrences(const std::string& log, const std::string& text)
{
    int count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        ++count;
    }
    return count;
}

// The run's analytics events of this name, in the order they were sent.
inline std::vector<nlohmann::json> AnalyticsEvents(const testsupport::TempDir& dir, const std::string& name)
{
    std::ifstream analytics(dir / "data" / "analytics.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(analytics, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("sink", "") == "analytics" && event.value("event", "") == name) {
            events.push_back(std::move(event));
        }
    }
    return events;
}

// The summary without its frame times and drawn frames, which are the machine's, and the online
// account's id, which comes from the system's random source: none of them is the game's.
inline nlohmann::json GameFields(nlohmann::json summary)
{
    for (const char* field : {"frame_ms_mean", "frame_ms_max", "frame_ms_p99", "frames_drawn", "backend_user_id"}) {
        summary.erase(field);
    }
    return summary;
}

// The preferences of a player who has run this version before and accepted the privacy policy:
// start-up then goes on without waiting for remote configuration or asking.
inline std::vector<std::string> ReturningPlayer()
{
    return {"acceptedPrivacyPolicy=true", "tarvoVersion=" + engine::Platform::ApplicationVersion()};
}

// How a headless run goes: from the start screen or straight into a game, drawn or not (the same
// game, much faster), with further arguments.
struct RunStyle {
    bool intoGame = true;
    bool draw = false;
    std::vector<std::string> extraArgs;
};

// Runs tarvo headless for `frames` frames with the script and preferences, and NAME=VALUE
// environment settings; the summary is the last line of the output.
inline Run RunTarvoHeadless(const testsupport::TempDir& dir, const std::string& script, long frames,
                            const std::vector<std::string>& prefs, const std::string& seed, const RunStyle& style,
                            const std::vector<std::string>& environment = {})
{
    const auto input = dir / "input.txt";
    std::ofstream(input) << script;
    std::vector<std::string> args{"--headless",   "--data-dir", (dir / "data").string(), "--input",
                                  input.string(), "--frames",   std::to_string(frames),  "--seed",
                                  seed,           "--summary"};
    if (!style.draw) {
        args.push_back("--no-draw");
    }
    if (style.intoGame) {
        args.push_back("--skip-start-screen");
    }
    for (const auto& pref : prefs) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    args.insert(args.end(), style.extraArgs.begin(), style.extraArgs.end());
    Run run{testsupport::RunTarvo(args, environment), {}};
    // The summary is one line, and objects nest inside it.
    const auto newline = run.result.out.rfind("\n{");
    const auto lastLine = newline == std::string::npos ? 0 : newline + 1;
    if (run.result.out.compare(lastLine, 1, "{") == 0) {
        run.summary = nlohmann::json::parse(run.result.out.substr(lastLine), nullptr, false);
    }
    return run;
}

// A returning player's run that goes straight into a game: the scripts' taps are the game's.
inline Run RunGame(const testsupport::TempDir& dir, const std::string& script, long frames,
                   const std::vector<std::string>& prefs, const std::string& seed = "7", bool draw = false)
{
    std::vector<std::string> all = ReturningPlayer();
    all.insert(all.end(), prefs.begin(), prefs.end());
    return RunTarvoHeadless(dir, script, frames, all, seed, {.intoGame = true, .draw = draw, .extraArgs = {}});
}

} // namespace e2e
