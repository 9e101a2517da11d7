// The animator: states played on a layer from a normalised time, loops, held ends and disabling.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays three states whose pose callbacks write the normalised time they get into fields, so each
// check reads what the last pose received. Some steps advance the animator directly; others move
// the virtual clock, begin a time frame and update the scene, in that order, so the time reaches
// the animator through the scene. The -1 defaults lie outside the 0 to 1 range and mark a state
// that has not posed yet.
class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture() : time(clock), scene(time), animator(scene.CreateObject("Tip").AddComponent<engine::Animator>())
    {
        animator.AddState("In", {.seconds = 0.5f, .loop = false, .pose = [this](float t) { in = t; }});
        animator.AddState("Out", {.seconds = 0.5f, .loop = false, .pose = [this](float t) { out = t; }});
        animator.AddState("Wiggle", {.seconds = 2.0f, .loop = true, .pose = [this](float t) { wiggle = t; }});
    }

    // Declaration order is construction order here: time is built on the clock, the scene on the
    // time, and the animator reference points into an object the scene made.
    engine::VirtualClock clock;
    engine::Time time;
    engine::Scene scene;
    engine::Animator& animator;
    float in = -1.0f;
    float out = -1.0f;
    float wiggle = -1.0f;
};

TEST_F(AnimatorFixture, AStatePosesAtOnceFromItsTimeAndHoldsItsEnd)
{
    animator.Play("In", 0, 1.0f);
    EXPECT_EQ(in, 1.0f) << "time 1 shows the end at once";
    animator.Advance(0.2f);
    EXPECT_EQ(in, 1.0f);

    animator.Play("Out", 0, 0.0f);
    EXPECT_EQ(animator.CurrentState(0), "Out");
    // 0.25 s of a 0.5 s state is 0.5. One second more would make 2.5, which is held at 1.
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(out, 0.5f);
    animator.Advance(1.0f);
    EXPECT_EQ(out, 1.0f);

    animator.Play("Missing", 0, 0.0f);
    EXPECT_EQ(animator.CurrentState(0), "Out") << "an unknown state changes nothing";
}

TEST_F(AnimatorFixture, LayersRunSideBySideLoopsWrapAndADisabledAnimatorHoldsItsPose)
{
    animator.Play("Wiggle", 1, 0.0f);
    animator.Play("In", 0, 0.0f);
    // 2.5 s over the 2 s loop is 1.25 and wraps to 0.25; over the 0.5 s state it is 5 and stops at
    // 1.
    animator.Advance(2.5f);
    EXPECT_FLOAT_EQ(wiggle, 0.25f);
    EXPECT_EQ(in, 1.0f);
    EXPECT_EQ(animator.CurrentState(1), "Wiggle");
    EXPECT_EQ(animator.CurrentState(2), "");

    animator.SetEnabled(false);
    clock.Advance(std::chrono::milliseconds(500));
    time.BeginFrame();
    scene.Update();
    EXPECT_FLOAT_EQ(wiggle, 0.25f);
    animator.SetEnabled(true);
    clock.Advance(std::chrono::milliseconds(500));
    time.BeginFrame();
    scene.Update();
    // The half second spent disabled is not made up: 0.25 + 0.5 / 2 = 0.5, where catching up would
    // give 0.75.
    EXPECT_NEAR(wiggle, 0.5f, 1e-4f);
}

TEST_F(AnimatorFixture, AStatePlaysByItsHashAndOnRealTimeItIgnoresAStoppedClock)
{
    EXPECT_EQ(engine::Animator::StringToHash("In"), engine::Animator::StringToHash(std::string("I") + "n"));
    EXPECT_NE(engine::Animator::StringToHash("In"), engine::Animator::StringToHash("Out"));
    animator.Play(engine::Animator::StringToHash("Out"), 0, 0.0f);
    EXPECT_EQ(animator.CurrentState(0), "Out");
    animator.Play(engine::Animator::StringToHash("Missing"), 0, 0.0f);
    EXPECT_EQ(animator.CurrentState(0), "Out") << "an unknown hash changes nothing";

    const auto frame = [this] {
        clock.Advance(std::chrono::milliseconds(250));
        time.BeginFrame();
        scene.Update();
    };
    time.SetTimeScale(0.0f);
    frame();
    EXPECT_EQ(out, 0.0f) << "a stopped clock holds a scaled animator";
    animator.SetUnscaledTime(true);
    frame();
    // Only this frame's 250 ms count, half of 0.5 s. Had the stopped frame been added, the state
    // would be at its end.
    EXPECT_NEAR(out, 0.5f, 1e-4f);
}

} // namespace
