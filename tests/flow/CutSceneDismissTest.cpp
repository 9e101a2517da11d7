// The controller's answers to the cut scenes, driven as a cut-scene player would drive them: each
// dismissal does its step and clears the cut scene's flags.
#include "NewGameFixture.h"

#include "engine/services/Analytics.h"
#include "play/CutSceneManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tarvo;

// Calls the dismissals of the cut scenes directly and checks the mode, the flags and the menu's
// screen views afterwards. Two static flags say that a cut scene was triggered and that it has
// ended, and they are cleared only when both steps have happened. The manager's static actions
// lead back into the game controller, so they must go when the controller does.
class CutSceneDismiss : public testsupport::NewGameTest {
protected:
    CutSceneDismiss()
    {
        StartGame(DIFF_EASY);
        CutSceneManager::AnimationTriggered = true;
        CutSceneManager::AnimationEnded = true;
    }
    // The flags and actions are static and outlive the fixture; left alone, they would carry over
    // into the next test.
    ~CutSceneDismiss() override { CutSceneManager::Reset(); }

    int ScreenViews(const std::string& name) const
    {
        int views = 0;
        for (const auto& event : s.analytics.Named(engine::analytics_names::kEventScreenView)) {
            views += event.Text(engine::analytics_names::kParameterScreenName) == name ? 1 : 0;
        }
        return views;
    }
};

TEST_F(CutSceneDismiss, TheFlagsAreClearedOnlyOnceTheCutSceneHasEnded)
{
    CutSceneManager::AnimationEnded = false;
    // True means a cut scene is still running: the caller has to wait, and the flags stay as they
    // are.
    EXPECT_TRUE(GameManager::handleCutSceneFlags());
    EXPECT_TRUE(CutSceneManager::AnimationTriggered);
    CutSceneManager::AnimationEnded = true;
    EXPECT_FALSE(GameManager::handleCutSceneFlags());
    EXPECT_FALSE(CutSceneManager::AnimationTriggered);
    EXPECT_FALSE(CutSceneManager::AnimationEnded);
}

TEST_F(CutSceneDismiss, EachDismissalDoesItsStepAndClearsTheFlags)
{
    struct Case {
        const char* name;
        std::function<void()> dismiss;
        GameMode mode;
        int menuViews;
    };
    const Case cases[] = {
        // The manager's actions are the controller's, bound when it was made.
        {"opening: the next level", [] { CutSceneManager::OpeningAnimationDismissAction(); }, MODE_PLAYGAME, 0},
        {"losing: back to play", [] { CutSceneManager::LosingAnimationDismissAction(); }, MODE_PLAYGAME, 0},
        {"winning: the menu, and the game-over check", [] { CutSceneManager::WinningAnimationDismissAction(); },
         MODE_POPUP_BEFORE_MENU, 1},
        {"rotation: the next level", [this] { gm.OnRotationAnimationDismiss(); }, MODE_PLAYGAME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in the paused mode, so the expected mode can only come from the
        // dismissal and not from the case before.
        gm.SetMode(MODE_PAUSE_GAMEPLAY_CONT_ANIM, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        CutSceneManager::AnimationTriggered = true;
        CutSceneManager::AnimationEnded = true;
        // Counted after the mode was set and before the dismissal, so the difference holds just
        // the views the dismissal caused.
        const int viewsBefore = ScreenViews(AnalyticsComponent::SCREEN_POPUP_BEFORE_MENU);
        ASSERT_TRUE(c.dismiss);
        c.dismiss();
        EXPECT_EQ(gm.Mode, c.mode);
        EXPECT_FALSE(CutSceneManager::AnimationTriggered);
        EXPECT_FALSE(CutSceneManager::AnimationEnded);
        EXPECT_EQ(ScreenViews(AnalyticsComponent::SCREEN_POPUP_BEFORE_MENU) - viewsBefore, c.menuViews);
    }
    // Read once after the loop, when one of the dismissals must have recorded that the animation
    // was shown.
    EXPECT_TRUE(PlayerData::LandscapeAnimationShown());
}

TEST_F(CutSceneDismiss, AControllerGoneLeavesNoDismissalBehind)
{
    // Confirms that an action was bound to begin with; otherwise the empty ones below would prove
    // nothing.
    ASSERT_TRUE(CutSceneManager::WinningAnimationDismissAction);
    s.scene.Destroy(gm.GetGameObject());
    // The frame lets the destruction take effect. An action still bound after it would call into a
    // controller that no longer exists.
    s.Step();
    EXPECT_FALSE(CutSceneManager::OpeningAnimationDismissAction);
    EXPECT_FALSE(CutSceneManager::LosingAnimationDismissAction);
    EXPECT_FALSE(CutSceneManager::WinningAnimationDismissAction);
}

} // namespace
