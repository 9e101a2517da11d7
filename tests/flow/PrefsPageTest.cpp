// The older options page: every frame it shows the record in its texts and toggles without raising
// their handlers, taps change the record through them, and OK goes back to the pause.
#include "WindowsFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "flow/PrefsPage.h"

#include <gtest/gtest.h>


namespace {

using namespace tarvo;
using testsupport::Shown;

// Opens the options page from a paused game and checks that the page and the player's record
// follow each other. Data runs both ways: each frame copies the record into the texts and toggles,
// and a tap runs a handler that may write the record, which the next frame then shows. The launch
// sound is counted as the trace of a toggle handler having run. The text helpers are static and
// are tested without a scene.
class Options : public ::testing::Test {
protected:
    Options()
    {
        // The page is reached through the pause so that OK has a pause to return to; the frames
        // afterwards let the page fill itself from the record.
        s.Key(engine::key::Escape);
        gm.OnPauseGamePreferencesButtonClick();
        s.Frames(2);
    }
    void TapToggle(engine::Toggle& toggle)
    {
        // Taps the middle of the toggle's on-screen box, so the press goes through the input path
        // and raises the handler as a player's tap would.
        const engine::Rect box = toggle.GetGameObject().GetComponent<engine::RectTransform>()->WindowBounds();
        s.TapAt({box.x + box.width * 0.5f, box.y + box.height * 0.5f});
    }

    testsupport::EasyGameScene s;
    GameManager& gm = *s.gm;
};

TEST_F(Options, ThePageShowsTheRecordEveryFrameWithoutRaisingItsHandlers)
{
    ASSERT_EQ(gm.Mode, MODE_OPTIONS);
    EXPECT_TRUE(Shown(gm.ScreenGroups.PrefsObjectsContainer));
    // Taken before the record changes: if copying a value into a toggle raised its handler, the
    // count would grow during the ten frames.
    const int launches = s.Plays("SOUND_LAUNCH");
    PlayerData::SoundVolume.Set(35);
    PlayerData::MinimumFramePeriod.Set(15);
    PlayerData::MagicFrequency.Set(4);
    PlayerData::NoDong.Set(true);
    PlayerData::UseSmallTarvoGraphics.Set(2);
    s.Frames(10);
    EXPECT_EQ(gm.PrefsVolumeText->Text(), "Volume: 35");
    EXPECT_EQ(gm.PrefsFrameDelayTextText->Text(), "Frame Delay: 15");
    EXPECT_EQ(gm.PrefsMagicTarvoFrequencyText->Text(), "Ridiculous (20%)");
    EXPECT_EQ(gm.PrefsSoundToggleButtonText->Text(), "Turn Off Sound");
    EXPECT_TRUE(gm.PrefsNoDongToggle->IsOn());
    EXPECT_FALSE(gm.PrefsAutoUseBigSmallTarvoGraphicsToggle->IsOn());
    EXPECT_FALSE(gm.PrefsUseBigTarvoGraphicsToggle->IsOn());
    EXPECT_TRUE(gm.PrefsUseSmallTarvoGraphicsToggle->IsOn());
    // Ten frames of copying played nothing and stored nothing.
    EXPECT_EQ(s.Plays("SOUND_LAUNCH"), launches);
    EXPECT_EQ(PlayerData::UseSmallTarvoGraphics(), 2);
}

TEST_F(Options, TogglesThatCannotChangeAreSetBackOnTheNextFrame)
{
    TapToggle(*gm.PrefsAskAboutCheeseToggle);
    TapToggle(*gm.PrefsNoChildAimerToggle);
    TapToggle(*gm.PrefsShowPauseSignToggle);
    s.Frames(2);
    EXPECT_FALSE(gm.PrefsAskAboutCheeseToggle->IsOn());
    EXPECT_TRUE(gm.PrefsNoChildAimerToggle->IsOn());
    EXPECT_EQ(gm.PrefsShowPauseSignToggle->IsOn(), PlayerData::ShowPauseSign());
    // Each of the three taps did reach its handler and played the sound; it is the copy from the
    // record that turned the toggles back.
    EXPECT_EQ(s.Plays("SOUND_LAUNCH"), 3);
}

TEST_F(Options, TheBigPiecesToggleChoosesBigPiecesAndTheSteppersKeepToTheirBounds)
{
    TapToggle(*gm.PrefsUseBigTarvoGraphicsToggle);
    s.Frames(1);
    // 1 stands for big pieces and 2 for small ones, and the three graphics toggles are all shown
    // from this one number.
    EXPECT_EQ(PlayerData::UseSmallTarvoGraphics(), 1);
    EXPECT_TRUE(gm.PrefsUseBigTarvoGraphicsToggle->IsOn());
    EXPECT_FALSE(gm.PrefsAutoUseBigSmallTarvoGraphicsToggle->IsOn());
    PlayerData::SoundVolume.Set(98);
    s.Tap(*gm.VolumeUpButton);
    s.Frames(1);
    // The step of 5 from 98 would give 103; the text shows the clamped value the record holds.
    EXPECT_EQ(gm.PrefsVolumeText->Text(), "Volume: 100");
}

TEST_F(Options, OkGoesBackToThePauseAndHidesThePage)
{
    s.Tap(*gm.PrefsOkButton);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    EXPECT_FALSE(Shown(gm.ScreenGroups.PrefsObjectsContainer));
}

TEST(OptionsTexts, GameSpeedAndMagicFrequency)
{
    // The number is padded to six characters with two decimals, so 1.00 gets two extra spaces and
    // lines up with 100.00.
    EXPECT_EQ(PrefsPage::GameSpeedText(1.0f), "Game Speed:   1.00");
    EXPECT_EQ(PrefsPage::GameSpeedText(0.01f), "Game Speed:   0.01");
    EXPECT_EQ(PrefsPage::GameSpeedText(100.0f), "Game Speed: 100.00");
    EXPECT_EQ(PrefsPage::MagicFrequencyText(0), "Never (0%)");
    EXPECT_EQ(PrefsPage::MagicFrequencyText(4), "Ridiculous (20%)");
    // Values outside 0 to 4 take the text of the nearest end: 9 reads as 4 and -3 as 0.
    EXPECT_EQ(PrefsPage::MagicFrequencyText(9), "Ridiculous (20%)");
    EXPECT_EQ(PrefsPage::MagicFrequencyText(-3), "Never (0%)");
}

} // namespace
