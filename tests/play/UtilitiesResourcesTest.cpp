// Text resources, the game's settings and the canvas scale factor.
#include "base/GameSettings.h"
#include "base/ResourceTexts.h"
#include "engine/platform/Screen.h"
#include "play/CanvasScale.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

// Checks how text resources and settings are looked up under a resource root, and how a canvas
// scale factor follows from the screen. The fixture points the global root at a temporary folder
// and clears it afterwards, so its tests see only the files they write. Settings come from
// settings.json in that same root, while the scale tests need no files at all.
class UtilitiesResources : public ::testing::Test {
protected:
    UtilitiesResources() { tarvo::SetResourceRoot(root.Path()); }
    ~UtilitiesResources() override { tarvo::SetResourceRoot({}); }
    void Write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    testsupport::TempDir root;
};

// Failure is an empty text and not an exception, whether the name is missing, is a folder or leads
// outside the root.
TEST_F(UtilitiesResources, AResourceIsFoundWithOrWithoutItsExtensionAndNothingOutsideTheFolder)
{
    Write("Puzzles/levels.json", "{\"Map\": []}");
    Write("notes.txt", "hello");
    EXPECT_EQ(tarvo::LoadResourceTextfile("Puzzles/levels"), "{\"Map\": []}");
    EXPECT_EQ(tarvo::LoadResourceTextfile("Puzzles/levels.json"), "{\"Map\": []}");
    EXPECT_EQ(tarvo::LoadResourceTextfile("notes"), "hello");
    EXPECT_EQ(tarvo::LoadResourceTextfile("Puzzles/ta_levels"), "");
    EXPECT_EQ(tarvo::LoadResourceTextfile("Puzzles"), ""); // a folder is no resource
    // This file really exists beside the root, so the empty answer below shows that the path is
    // refused and not merely that nothing was found.
    Write("../outside.txt", "secret");
    EXPECT_EQ(tarvo::LoadResourceTextfile("../outside"), "");
    // An absolute path is refused even though it names a file inside the root.
    EXPECT_EQ(tarvo::LoadResourceTextfile((root / "notes.txt").string()), "");
}

TEST_F(UtilitiesResources, SettingsAreReadAsTextsAndAMissingOrBadOneIsNotSet)
{
    EXPECT_EQ(tarvo::GameSettingText("remoteConfigUrl"), std::nullopt); // no settings file
    // "count" is a number and not a text, so it reads as not set, just like a key that is absent.
    Write("settings.json", R"({"remoteConfigUrl": "https://config.example/", "count": 3})");
    EXPECT_EQ(tarvo::GameSettingText("remoteConfigUrl"), "https://config.example/");
    EXPECT_EQ(tarvo::GameSettingText("count"), std::nullopt);
    EXPECT_EQ(tarvo::GameSettingText("absent"), std::nullopt);
    // Rewriting the file shows that values are not kept from an earlier read: the URL that was
    // found before is now not set.
    Write("settings.json", "{not json");
    EXPECT_EQ(tarvo::GameSettingText("remoteConfigUrl"), std::nullopt);
}

TEST(UtilitiesShippedSettings, TheShippedSettingsHoldTheEncryptionKey)
{
    // This test runs outside the fixture, on the source tree's own resources folder, so it has to
    // set and clear the global root itself. EXPECT lets a mismatch still reach the line that
    // clears it.
    tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
    EXPECT_EQ(tarvo::GameSettingText("encryptionKey_string"), "Qw7xLp4#Zr");
    tarvo::SetResourceRoot({});
}

TEST(UtilitiesCanvasScale, EachScalerModeGivesItsFactor)
{
    using Scaler = tarvo::CanvasScaler;
    engine::Screen screen;
    // Against the scaler's default reference size, this screen is twice as wide and equally high,
    // so width and height give different factors, 2 and 1, and each mode shows which one it used.
    screen.SetSize(1600, 600);
    screen.SetDpi(144.0f);
    struct Case {
        const char* label;
        Scaler scaler;
        float factor;
    };
    // Halfway averages the logarithms: log2(2) = 1 and log2(1) = 0 give 0.5, and 2^0.5 is about
    // 1.414, not the plain mean of 1.5. Expand takes the smaller factor and shrink the larger.
    // Physical units divide the dots per inch by the units in an inch: 144 / 72 = 2 for points and
    // 144 / 2.54, about 56.7, for centimetres.
    const std::vector<Case> cases{
        {"constant pixel size", {.scaleFactor = 1.5f}, 1.5f},
        {"match width", {.uiScaleMode = Scaler::ScaleMode::ScaleWithScreenSize}, 2.0f},
        {"match height", {.uiScaleMode = Scaler::ScaleMode::ScaleWithScreenSize, .matchWidthOrHeight = 1.0f}, 1.0f},
        {"halfway, in log terms",
         {.uiScaleMode = Scaler::ScaleMode::ScaleWithScreenSize, .matchWidthOrHeight = 0.5f},
         std::sqrt(2.0f)},
        {"expand",
         {.uiScaleMode = Scaler::ScaleMode::ScaleWithScreenSize, .screenMatchMode = Scaler::ScreenMatchMode::Expand},
         1.0f},
        {"shrink",
         {.uiScaleMode = Scaler::ScaleMode::ScaleWithScreenSize, .screenMatchMode = Scaler::ScreenMatchMode::Shrink},
         2.0f},
        {"points", {.uiScaleMode = Scaler::ScaleMode::ConstantPhysicalSize}, 2.0f},
        {"centimetres",
         {.uiScaleMode = Scaler::ScaleMode::ConstantPhysicalSize, .physicalUnit = Scaler::Unit::Centimeters},
         144.0f / 2.54f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(tarvo::CalculateScaleFactor(c.scaler, screen), c.factor, 1e-4) << c.label;
    }
    screen.SetDpi(0.0f); // no reading: the scaler's fallback
    // Six picas make an inch, so the fallback of 96 gives 96 / 6 = 16.
    EXPECT_NEAR(tarvo::CalculateScaleFactor({.uiScaleMode = Scaler::ScaleMode::ConstantPhysicalSize,
                                             .physicalUnit = Scaler::Unit::Picas,
                                             .fallbackScreenDPI = 96.0f},
                                            screen),
                16.0f, 1e-4);
}

} // namespace
