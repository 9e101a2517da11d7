// The tutorial's steps over the tutorial game: what advances each tip, what never shows one, and
// the finger back at rest after a reset.
#include "NewGameFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"
#include "flow/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvo::TutorialManager;

// Each test starts in the tutorial game on its first tip. Two helpers drive it from there: `Play`
// steps frames, which notice the launcher's turn, and `LockIn` makes the call that notices shots
// and matches.
class Tutorial : public testsupport::NewGameTest {
protected:
    void SetUp() override
    {
        // The flag is cleared before the game starts, because an unfinished tutorial and the hard
        // difficulty together make it the tutorial game.
        tarvo::PlayerData::TutorialCompleted.Set(false);
        StartGame(tarvo::DIFF_HARD);
        // The first step of play shows the swipe tip.
        s.Step();
    }

    TutorialManager& tutorial() { return gm.TutorialManagerInstance(); }
    // The tip on screen, or "" when none shows.
    std::string Tip()
    {
        // The check takes the parents into account, so a tip inside a hidden container counts as
        // not shown.
        const TutorialManager& t = tutorial();
        return t.TutorialToolTipRect->GetGameObject().ActiveInHierarchy() ? t.TutorialToolTipText->Text() : "";
    }
    void Play(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            s.Step();
        }
    }
    // What a piece locking into the board tells the tutorial.
    void LockIn() { tutorial().ShowTutorial(true); }
};

TEST_F(Tutorial, OnlyATurnOfTheLauncherBeyondATouchMovesOnToTheTapTip)
{
    ASSERT_EQ(Tip(), TutorialManager::kSwipeTip);
    // The turns are set from this angle and do not add up from case to case. The case that moves
    // on stands last because the tip does not go back by itself.
    const float start = gm.GunAngle;
    struct TurnCase {
        float turn;
        std::string_view tip;
    };
    for (const TurnCase c :
         {TurnCase{0.005f, TutorialManager::kSwipeTip}, TurnCase{-0.009f, TutorialManager::kSwipeTip},
          TurnCase{0.02f, TutorialManager::kTapTip}}) {
        SCOPED_TRACE(c.turn);
        gm.GunAngle = start + c.turn;
        Play();
        EXPECT_EQ(Tip(), c.tip);
    }
    EXPECT_TRUE(tutorial().AimingTutorialContainer->ActiveInHierarchy());
    EXPECT_FALSE(tutorial().TutorialFingerArrow->ActiveSelf()) << "the tapping finger has no arrow";
}

TEST_F(Tutorial, AShotAdvancesToTheMatchTipAndTheFirstMatchCompletesTheSteps)
{
    // The same turn of 0.02 as above leaves the swipe tip behind.
    gm.GunAngle += 0.02f;
    Play();
    ASSERT_EQ(Tip(), TutorialManager::kTapTip);
    LockIn();
    EXPECT_EQ(Tip(), TutorialManager::kTapTip) << "no shot has been fired";

    // The shot is counted first and a frame is played, which changes nothing. The tip moves on
    // only when the piece locks in.
    ++gm.TarvosUsed;
    Play();
    EXPECT_EQ(Tip(), TutorialManager::kTapTip) << "the step of play does not handle a shot";
    LockIn();
    EXPECT_EQ(Tip(), TutorialManager::kMatchTip);

    // Another shot with `TotalMatches` unchanged has to leave the tutorial at step 3. The next
    // shot raises both counts, and the same call then moves it to step 4.
    ++gm.TarvosUsed;
    LockIn();
    EXPECT_EQ(tutorial().TutorialStep(), 3) << "a shot without a match does not complete the steps";
    EXPECT_FALSE(tarvo::PlayerData::TutorialStepsCompleted());

    ++gm.TarvosUsed;
    ++gm.TotalMatches;
    LockIn();
    EXPECT_EQ(tutorial().TutorialStep(), 4);
    EXPECT_EQ(Tip(), "");
    EXPECT_TRUE(tarvo::PlayerData::TutorialStepsCompleted());
    EXPECT_TRUE(TutorialManager::IsInTutorialFlow()) << "the tutorial game itself goes on";
}

TEST_F(Tutorial, ResetPutsTheTappingFingerBackAtRestAndStopsItsSwing)
{
    const engine::RectTransform& finger = *tutorial().TutorialFinger;
    // The position is copied while the finger is held by reference, so the copy keeps the resting
    // place as the finger moves.
    const engine::Vec2 restingPosition = finger.anchoredPosition;
    gm.GunAngle += 0.02f;
    // Forty frames give the swing time to tilt the finger by more than a degree, so the zero after
    // the reset is a real change.
    Play(40);
    ASSERT_EQ(Tip(), TutorialManager::kTapTip);
    ASSERT_GT(finger.tiltDegrees, 1.0f) << "the finger taps";

    tutorial().Reset();
    EXPECT_EQ(tutorial().TutorialStep(), 0);
    EXPECT_EQ(finger.tiltDegrees, 0.0f);
    // Setting the tilt to zero is not enough: a tween still running would tilt the finger again in
    // the next frames.
    EXPECT_FALSE(engine::Tweener::Of(s.scene).IsTweening(finger.GetGameObject()));
    // Later frames neither swing it again nor show the old tip: the next game starts from the first.
    Play(40);
    EXPECT_EQ(finger.tiltDegrees, 0.0f);
    EXPECT_EQ(finger.rotationDegrees, 0.0f);
    EXPECT_FLOAT_EQ(finger.anchoredPosition.y, restingPosition.y);
    EXPECT_TRUE(tutorial().TutorialFingerArrow->ActiveSelf());
    EXPECT_EQ(Tip(), TutorialManager::kSwipeTip);
}

TEST_F(Tutorial, SwitchedOffOrOutsideTheTutorialGameNoTipShows)
{
    tutorial().Disable();
    // A turn of 0.5 is 25 times the one that moves an active tutorial on, yet a disabled one shows
    // nothing.
    gm.GunAngle += 0.5f;
    Play();
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(tutorial().TutorialStep(), TutorialManager::kDisabledStep);

    // Each case breaks one of the two conditions: an unfinished tutorial on medium, then a
    // finished one on hard.
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        tarvo::PlayerData::TutorialCompleted.Set(completed);
        StartGame(completed ? tarvo::DIFF_HARD : tarvo::DIFF_MEDIUM);
        Play(3);
        EXPECT_FALSE(TutorialManager::IsInTutorialFlow());
        EXPECT_EQ(Tip(), "");
    }
}

TEST_F(Tutorial, TheCombinedAimTipShowsBothSteps)
{
    tutorial().showAimTutorial();
    EXPECT_EQ(Tip(), "1. Swipe to Aim.\n2. Tap to shoot");
    // Hiding must also switch off the click catcher, not just the text.
    tutorial().HideTutorial();
    EXPECT_EQ(Tip(), "");
    EXPECT_FALSE(tutorial().TutorialClickCatcher->ActiveSelf());
}

} // namespace
