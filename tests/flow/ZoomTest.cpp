// The zoom buttons in a landscape game of small pieces: the landscape zoom's steps, each laid out
// and reported, the icon that follows them, and the play field's zoom, refused while a piece flies
// or after the game is lost.
#include "WindowsFixture.h"

#include "base/ResourceTexts.h"
#include "play/GameScreenObjects.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tarvo;

// The game is started the way a player does it, by the new-game button from between games, and not
// by setting the mode. Both tests first assert that play has begun, since the zoom depends on it.
class Zoom : public ::testing::Test {
protected:
    Zoom()
    {
        // The levels are read from this folder, so it is set before the new game starts. The
        // destructor clears it again for the tests that follow.
        SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        PlayerData::TutorialCompleted.Set(true);
        PlayerData::difficulty.Set(DIFF_EVIL);
        // The game's windows are built at start-up, and with them the game screen's buttons' wiring.
        s.Dialogs();
        gm.Mode = MODE_BETWEENGAMES;
        s.Frames(2);
        gm.OnNewGameButtonClick();
        // These frames carry the game from the button press into play.
        s.Frames(3);
    }
    ~Zoom() override { SetResourceRoot({}); }

    GameScreenObjects& Screen() { return GameScreen::Objects(gm); }
    std::size_t Reports(const char* event) const { return s.analytics.Named(event).size(); }

    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
};

TEST_F(Zoom, TheLandscapeZoomStepsRoundItsThreeModesEachLaidOutAndReported)
{
    ASSERT_EQ(gm.Mode, MODE_PLAYGAME);
    DrawingRoutines& layout = DrawingRoutines::Instance();
    ASSERT_TRUE(layout.isZoomAvailable());
    ASSERT_TRUE(Screen().LandscapeZoomButton.object->ActiveSelf()) << "the button shows beside the board";
    // The flag is set by hand so that the check at the end can show the button's presses cleared
    // it.
    layout.LandScapeZoomInGameActivatedFromPortrait = true;
    struct Step {
        LANDSCAPE_ZOOM_MODE mode;
        bool zoomOutIcon;
    };
    // Starting from no zoom, three taps go to ZOOM1, to ZOOM2 and back to none. The zoom-out icon
    // shows only at ZOOM2, where the next tap leaves the zoom.
    for (const Step step : {Step{LANDSCAPE_ZOOM_MODE::ZOOM1, false}, Step{LANDSCAPE_ZOOM_MODE::ZOOM2, true},
                            Step{LANDSCAPE_ZOOM_MODE::NONE, false}}) {
        s.Tap(*Screen().LandscapeZoomButton.object->GetComponent<ButtonExt>());
        EXPECT_EQ(PlayerData::LandscapeZoomMode(), step.mode);
        EXPECT_EQ(layout.isZoomActive(), step.mode != LANDSCAPE_ZOOM_MODE::NONE) << "laid out again";
        EXPECT_EQ(Screen().ZoomOutButtonIcon.object->ActiveSelf(), step.zoomOutIcon);
        // One of the two icons shows at a time, never both and never neither.
        EXPECT_NE(Screen().ZoomInButtonIcon.object->ActiveSelf(), step.zoomOutIcon);
        const auto reported = s.analytics.Named(AnalyticsComponent::EVT_LANDSCAPE_ZOOM_CLICKED);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back().Integer(AnalyticsComponent::PARAM_IS_ZOOMED), static_cast<int>(step.mode));
    }
    EXPECT_FALSE(layout.LandScapeZoomInGameActivatedFromPortrait);
}

TEST_F(Zoom, ThePlayFieldsZoomWaitsForTheLaunchersPieceAndRefusesALostGame)
{
    ASSERT_EQ(gm.Mode, MODE_PLAYGAME);
    // The two refusals are tried one at a time: a flying piece in a live game, then a waiting
    // piece in a lost one. Neither may change the mode or send a report.
    gm.CurrentTarvo.state = TARVO_FLYING;
    gm.OnZoomClicked();
    gm.CurrentTarvo.state = TARVO_WAITING;
    gm.WeDied = true;
    gm.OnZoomClicked();
    EXPECT_EQ(PlayerData::LandscapeZoomMode(), LANDSCAPE_ZOOM_MODE::NONE);
    EXPECT_EQ(Reports(AnalyticsComponent::EVT_ZOOM_CLICKED), 0u);

    gm.WeDied = false;
    gm.OnZoomClicked();
    // This button goes from none straight to ZOOM2, without the ZOOM1 stop that the landscape
    // button makes.
    EXPECT_EQ(PlayerData::LandscapeZoomMode(), LANDSCAPE_ZOOM_MODE::ZOOM2);
    EXPECT_TRUE(DrawingRoutines::Instance().LandScapeZoomInGameActivatedFromPortrait);
    EXPECT_TRUE(DrawingRoutines::Instance().isZoomActive());
    ASSERT_EQ(Reports(AnalyticsComponent::EVT_ZOOM_CLICKED), 1u);
    // The value expected here is 1, while the landscape button's event is compared with the number
    // of its mode.
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_ZOOM_CLICKED)[0].Integer(AnalyticsComponent::PARAM_IS_ZOOMED), 1);
}

} // namespace
