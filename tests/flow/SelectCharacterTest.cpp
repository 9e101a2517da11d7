// The character page: stepping round the eight characters, a stored character not among them, the
// six-frame flicker, the pulsing name, and the danger bar's character.
#include "WindowsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/SelectCharacter.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// Each test opens the character page over a scene of windows and changes the character by arrow or
// through PlayerData. A tap stores the new character and starts a flicker counted in frames, so
// tests step the scene before reading the picture. Init instead reads the stored character back
// into the page. The constructor can show the page because the scene, its controller and the page
// are set up first, in that order.
class Characters : public ::testing::Test {
protected:
    Characters() { page.Show(true); }

    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    SelectCharacter& page = SelectCharacter::Of(gm);
};

TEST_F(Characters, TheArrowsStepRoundTheListAndTheDangerBarTakesTheCharacter)
{
    struct Step {
        bool left;
        TarvoType stored;
        const char* name;
    };
    // From Jake left is Midoribe; from Midoribe right is Jake again.
    for (const Step step : {Step{true, TARVO_MIDORIBE, "Midoribe"}, Step{false, TARVO_JAKE, "Jake"},
                            Step{false, TARVO_SPIKE, "Spike"}, Step{false, TARVO_GEJI, "Geji"},
                            Step{false, TARVO_SKULL, "Numbskull"}}) {
        s.Tap(step.left ? *page.LeftButton : *page.RightButton);
        // One frame beyond the flicker is needed for the page to settle on the new character.
        s.Frames(SelectCharacter::kFlickerFrames + 1);
        EXPECT_EQ(PlayerData::SelectedCharacter(), step.stored);
        EXPECT_EQ(page.NameLabel->Text(), step.name);
        EXPECT_EQ(gm.DangerBarCharacter, step.stored);
    }
    EXPECT_EQ(s.Plays("SOUND_VXR_NAVIGATE"), 5);
}

TEST_F(Characters, AStoredCharacterNotInTheListKeepsTheIndexShownBefore)
{
    PlayerData::SelectedCharacter.Set(TARVO_ZOD);
    page.Init();
    ASSERT_EQ(page.NameLabel->Text(), "Zod");
    PlayerData::SelectedCharacter.Set(TARVO_STONE);
    page.Init();
    // The stone has no place in the list, so index 4, Zod's, stays together with its name and
    // picture.
    EXPECT_EQ(page.selectedTarvoIndex, 4);
    EXPECT_EQ(page.NameLabel->Text(), "Zod");
    EXPECT_EQ(page.SelectedCharacterImage->GetTexture(), page.TarvoSprites[4]);
}

TEST_F(Characters, TheFlickerLastsSixFramesWhateverTheFrameRate)
{
    page.OnClick_RightArrow();
    for (int frame = 0; frame < SelectCharacter::kFlickerFrames; ++frame) {
        // Long frames count as one frame each.
        s.clock.Advance(std::chrono::milliseconds(200));
        s.Step();
        // The two noise pictures alternate, the first on frames 0, 2 and 4, the second on 1, 3 and
        // 5.
        EXPECT_EQ(page.SelectedCharacterImage->GetTexture(), page.FuzzyTvSprites[static_cast<std::size_t>(frame % 2)])
            << frame;
    }
    s.Step();
    EXPECT_FALSE(page.changingCharacter);
    // One step right from the first character, index 0, gives index 1.
    EXPECT_EQ(page.SelectedCharacterImage->GetTexture(), page.TarvoSprites[1]);
}

TEST_F(Characters, TheNamePulsesFromRedToBlackAndBackEveryOneAndAQuarterSeconds)
{
    const struct {
        double seconds;
        float red;
    } cases[] = {{0.0, 0.972549f}, {0.3125, 0.486275f}, {0.625, 0.0f}, {0.9375, 0.486275f}, {1.25, 0.972549f}};
    // Red falls evenly to 0 over 0.625 seconds and climbs back over the next 0.625. A quarter of
    // the way round, at 0.3125, it is half of 0.972549, or 0.486275.
    for (const auto& c : cases) {
        EXPECT_NEAR(page.NameColourAt(c.seconds).r, c.red, 1e-4f) << c.seconds;
        EXPECT_FLOAT_EQ(page.NameColourAt(c.seconds).g, 0.0f);
    }
}

} // namespace
