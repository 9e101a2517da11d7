// The tarvo command line: what a run is asked to do.
#pragma once

#include "engine/platform/Backend.h"
#include "services/EditorRectTransformTool.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarvo {

struct ScreenshotRequest {
    std::int64_t frame = 0;
    std::filesystem::path path;
};

// Where the layout tool puts its element, once.
struct LayoutPlacement {
    SETPOSITION which = rectpos;
    engine::Vec2 at;
};

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::int64_t> frames;
    int width = 1280;
    int height = 720;
    std::optional<std::filesystem::path> inputFile;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    // Player preferences to store before start-up, as KEY=VALUE texts in the order given.
    std::vector<std::pair<std::string, std::string>> prefs;
    bool summary = false;
    // Headless runs may skip drawing: the game runs the same, only faster.
    bool draw = true;
    // Start in the game scene instead of the start screen.
    bool skipStartScreen = false;
    // The device profile: safe-area insets in pixels (left, top, right, bottom) and a gyroscope.
    float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool gyroscope = false;
    // The window's renderer: chosen from what the machine has unless forced.
    engine::RendererChoice renderer = engine::RendererChoice::Automatic;
    // The layout tool on the element of this name (off without it), and a position
    // it moves the element to.
    std::optional<std::string> inspectLayout;
    std::optional<LayoutPlacement> inspectLayoutSet;
};

// A bad argument; what() says which and why.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// args without the program name. Throws UsageError.
Options ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

} // namespace tarvo
