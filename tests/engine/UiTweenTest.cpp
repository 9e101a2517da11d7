// Tweens: end values at the duration, delays, loops, sequences, replacement, kills and counts.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

// Checks tweens by stepping the scene's tweener by hand and comparing the values and callbacks
// that come out. Most tests call Step, which feeds the tweener directly without moving the clock
// or updating the scene; the last one runs real frames to tell scaled time from real time. Value
// writes its progress into a shared number, and callbacks append to a shared log, whose order is
// what the sequence and replacement tests compare.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() : time(clock), scene(time), tweener(engine::Tweener::Of(scene)) {}

    // A linear value from 0 to 100 recorded in `value`.
    Tween Value(float seconds)
    {
        Tween tween = tweener.Count(0.0f, 100.0f, seconds, [this](float v) { value = v; });
        // Linear easing makes the expected values plain fractions: 0.25 s into a 1 s tween gives
        // 25.
        tween.SetEase(Ease::Linear);
        return tween;
    }

    void Step(float seconds, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // Both time arguments get the same step, so tests that use Step see no difference
            // between the tween clocks.
            tweener.Advance(seconds, seconds);
        }
    }

    // Members are built in this order: the time reads the clock, the scene takes the time, and the
    // tweener is fetched from the scene.
    engine::VirtualClock clock;
    engine::Time time;
    engine::Scene scene;
    engine::Tweener& tweener;
    // Starts outside the tween's range of 0 to 100, so -1 shows that no update has arrived; the
    // delayed case relies on it.
    float value = -1.0f;
    std::vector<std::string> log;
};

struct TimingCase {
    const char* name;
    float delay;
    int loops;
    LoopType loopType;
    // (time, expected value) after stepping to that time
    std::vector<std::pair<float, float>> checks;
    // Measured from the start, delay included: a 0.5 s delay and two 1 s passes complete at 2.5.
    float completesAt;
};

class TweenTiming : public TweenFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, ReachesEachValueOnTimeAndCompletesOnceAtTheEnd)
{
    const TimingCase& c = GetParam();
    int completions = 0;
    Value(1.0f).SetDelay(c.delay).SetLoops(c.loops, c.loopType).OnComplete([&completions] { ++completions; });
    float now = 0.0f;
    for (const auto& [at, expected] : c.checks) {
        // The checks hold absolute times, so each step is the difference from the last one: 0.25,
        // 0.75, 1.0 become steps of 0.25, 0.5, 0.25. The times are exact in binary, which lets the
        // comparison with completesAt be exact too.
        Step(at - now);
        now = at;
        EXPECT_FLOAT_EQ(value, expected) << "at " << at;
        EXPECT_EQ(completions, at >= c.completesAt ? 1 : 0) << "at " << at;
    }
    // Three more seconds would show a completion that ran a second time.
    Step(1.0f, 3);
    EXPECT_EQ(completions, 1);
}

// Yoyo at 1.25 is a quarter into the way back, so 75, and two passes end at 0. Restart ends its
// last pass on 100 instead of jumping back to 0. With the delay counted once, 1.75 is 1.25 s into
// the loops, a quarter of the second pass, so 25.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTiming,
    ::testing::Values(
        TimingCase{"plain", 0.0f, 1, LoopType::Restart, {{0.25f, 25}, {0.75f, 75}, {1.0f, 100}}, 1.0f},
        TimingCase{"delayed", 0.5f, 1, LoopType::Restart, {{0.25f, -1}, {1.0f, 50}, {1.5f, 100}}, 1.5f},
        TimingCase{
            "restart loops", 0.0f, 3, LoopType::Restart, {{0.5f, 50}, {1.25f, 25}, {2.75f, 75}, {3.0f, 100}}, 3.0f},
        TimingCase{"yoyo loops", 0.0f, 2, LoopType::Yoyo, {{0.5f, 50}, {1.25f, 75}, {2.0f, 0}}, 2.0f},
        TimingCase{"delay once before loops", 0.5f, 2, LoopType::Restart, {{0.5f, 0}, {1.75f, 25}, {2.5f, 100}}, 2.5f}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "restart
        // loops" becomes "restart_loops".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(TweenFixture, SixtyFrameStepsLandExactlyOnTheEndAtTheDuration)
{
    int completions = 0;
    tweener.Count(0.3f, 0.7f, 1.0f, [this](float v) { value = v; }).OnComplete([&completions] { ++completions; });
    // Sixty rounded floats of 1/60 need not add up to exactly 1, yet the tween must still be
    // running after 59 steps and finished after 60.
    Step(1.0f / 60.0f, 59);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 0.7f);
    Step(1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
    // Compared exactly, since the last update must deliver the end value itself, not a rounded
    // neighbour of it.
    EXPECT_EQ(value, 0.7f);
}

TEST_F(TweenFixture, SequencePlaysAppendsJoinsIntervalsAndCallbacksInOrder)
{
    // The text is captured by value because the callback runs long after the argument is gone.
    auto record = [this](const std::string& what) { return [this, what] { log.push_back(what); }; };
    engine::Sequence sequence = tweener.CreateSequence();
    Tween a = tweener.DelayedCall(1.0f, record("a"));
    Tween b = tweener.DelayedCall(0.5f, record("b joined"));
    Tween c = tweener.DelayedCall(1.0f, record("c"));
    // On the sequence's time line, a runs from 0 to 1 and b, joined to it, from 0 to 0.5. The gap
    // lasts until 1.5, and c, appended below, ends at 2.5. The steps look in at 0.75, 1.25, 1.5,
    // 2.499 and 2.5.
    sequence.AppendCallback(record("start")).Append(a).Join(b).AppendInterval(0.5f).AppendCallback(record("after gap"));
    sequence.Append(c).OnComplete(record("done"));

    Step(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "b joined"}));
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "b joined", "a"}));
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "b joined", "a", "after gap"}));
    // One millisecond short of the end, neither c nor the completion may have run.
    Step(0.999f);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(sequence.IsActive());
    Step(0.001f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "b joined", "a", "after gap", "c", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenFixture, OneLongStepThroughALoopingSequenceRunsEveryPartInOrder)
{
    engine::Sequence sequence = tweener.CreateSequence();
    std::vector<int> counted;
    sequence.AppendCallback([this] { log.push_back("a"); });
    sequence.Append(tweener.Count(0, 10, 1.0f, [&counted](int v) { counted.push_back(v); }));
    sequence.AppendCallback([this] { log.push_back("b"); });
    sequence.Append(tweener.Count(0, 20, 1.0f, [&counted](int v) { counted.push_back(v); }));
    sequence.SetLoops(2).OnComplete([this] { log.push_back("done"); });
    // One pass lasts 2 s, so this step overshoots both passes and every callback must be run on
    // the way across. The counters' targets are expected once each, although the sequence plays
    // twice.
    Step(10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b", "done"}));
    // Jumped over, each counter still ends on its target.
    EXPECT_EQ(counted, (std::vector<int>{10, 20}));
}

TEST_F(TweenFixture, CountDeliversIncreasingWholeNumbersEndingAtTheTarget)
{
    std::vector<int> seen;
    tweener.Count(0, 1234, 1.0f, [&seen](int v) { seen.push_back(v); });
    // The step past the sixtieth leaves room for rounding in the summed time.
    Step(1.0f / 60.0f, 61);
    ASSERT_GE(seen.size(), 30u);
    EXPECT_GE(seen.front(), 0);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Strictly increasing means a whole number is not delivered twice, so a frame without a
        // new number makes no call and there may be fewer calls than frames.
        EXPECT_LT(seen[i - 1], seen[i]);
    }
    EXPECT_EQ(seen.back(), 1234);
}

TEST_F(TweenFixture, ANewTweenOnTheSameChannelReplacesTheOldWithoutItsCompletion)
{
    int key = 0;
    float shown = 0.0f;
    auto driveTo = [&](float end) {
        // The start and update callbacks share this value, and the shared pointer keeps it alive
        // after driveTo returns. It is filled when the tween starts, so a replacement begins from
        // wherever the old one left the number.
        auto from = std::make_shared<float>();
        return tweener
            .Drive(
                nullptr, {&key, 1u}, 1.0f, [from, &shown] { *from = shown; },
                [from, end, &shown](float p) { shown = *from + (end - *from) * p; })
            .SetEase(Ease::Linear);
    };
    driveTo(100.0f).OnComplete([this] { log.push_back("old done"); });
    Step(0.5f);
    EXPECT_FLOAT_EQ(shown, 50.0f);
    Tween newer = driveTo(0.0f);
    newer.OnComplete([this] { log.push_back("new done"); });
    Step(0.5f);
    EXPECT_FLOAT_EQ(shown, 25.0f); // the new one took over from 50 at once
    Step(0.5f);
    EXPECT_FLOAT_EQ(shown, 0.0f);
    Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"new done"}));

    // Another property of the same target is left alone.
    int other = 0;
    // The channel is the pair of address and number: same key, but 2 instead of 1, so the driveTo
    // below must not replace this tween.
    tweener.Drive(nullptr, {&key, 2u}, 1.0f, {}, [&other](float) { ++other; }).OnComplete([this] {
        log.push_back("other done");
    });
    driveTo(10.0f);
    Step(1.0f);
    EXPECT_EQ(log.back(), "other done");
}

TEST_F(TweenFixture, KillByTargetStopsItsTweensAndSequencePartsButNotOthers)
{
    engine::GameObject& target = scene.CreateObject("Target");
    engine::GameObject& bystander = scene.CreateObject("Bystander");
    Value(1.0f).SetTarget(target).OnComplete([this] { log.push_back("target"); });
    tweener.DelayedCall(1.0f, [this] { log.push_back("bystander"); }).SetTarget(bystander);
    engine::Sequence sequence = tweener.CreateSequence();
    sequence.Append(tweener.DelayedCall(0.5f, [this] { log.push_back("part"); }).SetTarget(target));
    sequence.AppendCallback([this] { log.push_back("sequence goes on"); });

    EXPECT_TRUE(tweener.IsTweening(target));
    Step(0.25f);
    // The two are the counting tween and the part inside the sequence; the bystander's call is not
    // counted.
    EXPECT_EQ(tweener.Kill(target), 2);
    EXPECT_FALSE(tweener.IsTweening(target));
    EXPECT_TRUE(tweener.IsTweening(bystander));
    const float frozen = value;
    // Now at 0.75 s: past the killed part's 0.5 s, so the sequence's next callback has run, but
    // before the bystander's call at 1 s.
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"sequence goes on"}));
    Step(0.5f);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(log, (std::vector<std::string>{"sequence goes on", "bystander"}));
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEndAndRunsTheCompletion)
{
    engine::GameObject& target = scene.CreateObject("Target");
    Value(1.0f).SetTarget(target).OnComplete([this] { log.push_back("done"); });
    Step(0.25f);
    // The second argument asks for completion, so the value jumps from its quarter-way point to
    // 100 and the callback runs.
    tweener.Kill(target, true);
    EXPECT_EQ(value, 100.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenFixture, ATweenDiesSilentlyWithItsTargetObject)
{
    engine::GameObject& target = scene.CreateObject("Target");
    int updates = 0;
    Tween tween = tweener.Count(0.0f, 1.0f, 1.0f, [&updates](float) { ++updates; });
    tween.SetTarget(target).OnComplete([this] { log.push_back("done"); });
    Step(0.25f);
    scene.Destroy(target);
    scene.Update(); // the object goes at the end of the frame
    // Read after the scene update, so that only updates made once the object is gone would count
    // as a failure.
    const int before = updates;
    Step(1.0f);
    EXPECT_EQ(updates, before);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenFixture, HandleCompleteFinishesAMoveAtOnceAndEndlessLoopsAtTheirPass)
{
    Tween once = Value(1.0f);
    Step(0.1f);
    once.Complete();
    EXPECT_EQ(value, 100.0f);
    EXPECT_FALSE(once.IsActive());

    // At 1.5 s the endless pulse is halfway back, at 50. Kill leaves the value there and does not
    // run the completion, unlike Complete above, which jumps to the end.
    Tween pulse = Value(1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([this] { log.push_back("pulse done"); });
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 50.0f);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Kill();
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 50.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenFixture, PropertyTweensLandOnTheirTargetsAndOneAxisLeavesTheOtherAlone)
{
    engine::GameObject& object = scene.CreateObject("Popup");
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::Image>();
    auto& label = scene.CreateObject("Text").AddComponent<engine::Label>();
    rect.anchoredPosition = {-400, 30};
    image.SetFillAmount(0.0f);
    // Both axes move together but end apart, x at 0.25 s and y at 0.5 s. The scale reaches 2 at 1
    // s and is back at 1 at 2 s, when the 15 s fill stands at 2/15.
    tweener.MoveX(rect, 120.0f, 0.25f);
    tweener.MoveY(rect, -50.0f, 0.5f);
    tweener.Scale(rect, 2.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    tweener.Fade(image, 0.0f, 1.0f);
    tweener.Fade(label, 0.25f, 1.0f);
    tweener.Fill(image, 1.0f, 15.0f).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(rect.anchoredPosition.x, 120.0f);
    Step(0.25f);
    EXPECT_EQ(rect.anchoredPosition.y, -50.0f);
    Step(0.5f);
    EXPECT_EQ(rect.scale.x, 2.0f);
    EXPECT_EQ(image.GetColor().a, 0.0f);
    // Fading touches the alpha alone; the red stays at full.
    EXPECT_EQ(image.GetColor().r, 1.0f);
    EXPECT_EQ(label.GetColor().a, 0.25f);
    Step(1.0f);
    EXPECT_EQ(rect.scale.y, 1.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 2.0f / 15.0f);

    // A whole move takes both axes over; the pulse on the scale is untouched by it.
    tweener.MoveX(rect, 500.0f, 1.0f).OnComplete([this] { log.push_back("x done"); });
    Step(0.5f);
    // Starts while the x move is only half done and replaces it, so "x done" must never reach the
    // log.
    tweener.Move(rect, {0.0f, 0.0f}, 0.5f);
    Step(1.0f);
    EXPECT_EQ(rect.anchoredPosition.x, 0.0f);
    EXPECT_EQ(rect.anchoredPosition.y, 0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenFixture, ARelativeTurnSwingsBackAndForthFromWhereItStartedUntilKilled)
{
    engine::GameObject& object = scene.CreateObject("Finger");
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.rotationDegrees = 30.0f;
    rect.tiltDegrees = 10.0f;
    // The angles are amounts to add: the tilt swings between 10 and 10 + 50 = 60, while a turn of
    // 0 keeps the rotation at 30.
    tweener.RotateBy(rect, {.tiltDegrees = 50.0f, .rotationDegrees = 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    Step(1.0f);
    EXPECT_FLOAT_EQ(rect.tiltDegrees, 60.0f);
    EXPECT_FLOAT_EQ(rect.rotationDegrees, 30.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(rect.tiltDegrees, 35.0f);
    // These 2.5 s bring the total to 4 s, the end of an even pass.
    Step(0.5f, 5);
    EXPECT_FLOAT_EQ(rect.tiltDegrees, 10.0f) << "every second pass comes back to the start";

    // No target was set by hand, yet the tween is found through the object that holds the
    // rectangle.
    EXPECT_EQ(tweener.Kill(object), 1);
    // Zero lies outside the swing's 10 to 60, so any further write would show.
    rect.tiltDegrees = 0.0f;
    Step(0.5f, 4);
    EXPECT_EQ(rect.tiltDegrees, 0.0f) << "a killed swing no longer writes the angle";
}

struct PathCase {
    const char* name;
    engine::PathKind kind;
    // How far from the corner the path may be at half time, in pixels. Straight legs of equal
    // length meet there exactly; a curve's legs only roughly match, hence the wider allowance.
    float midTolerance;
};

class TweenPath : public TweenFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TweenPath, RunsFromWhereItStandsThroughEachPointToTheLast)
{
    auto& rect = scene.CreateObject("Balloon").AddComponent<engine::RectTransform>();
    rect.anchoredPosition = {0, 0};
    // The points leave out the start, which is the rectangle's present position, so two points
    // make two legs of 100 each.
    tweener.MovePath(rect, {{100, 0}, {100, 100}}, 2.0f, GetParam().kind).SetEase(Ease::Linear);
    Step(1.0f);
    // Two legs of about the same length: halfway in time is about the middle point.
    EXPECT_NEAR(rect.anchoredPosition.x, 100.0f, GetParam().midTolerance);
    EXPECT_NEAR(rect.anchoredPosition.y, 0.0f, GetParam().midTolerance);
    Step(1.0f);
    EXPECT_EQ(rect.anchoredPosition.x, 100.0f);
    EXPECT_EQ(rect.anchoredPosition.y, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenPath,
                         ::testing::Values(PathCase{"Linear", engine::PathKind::Linear, 0.01f},
                                           PathCase{"CatmullRom", engine::PathKind::CatmullRom, 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, RealClockTweensIgnoreTheTimeScale)
{
    float scaled = 0.0f;
    float real = 0.0f;
    tweener.Count(0.0f, 1.0f, 1.0f, [&scaled](float v) { scaled = v; }).SetEase(Ease::Linear);
    tweener.Count(0.0f, 1.0f, 1.0f, [&real](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetClock(engine::TweenClock::Real);
    time.SetTimeScale(0.5f);
    time.BeginFrame();
    // Thirty frames of about 16.67 ms make 0.5 s of real time and, at half scale, 0.25 s of scaled
    // time. They go through the scene update because Step would give both clocks the same time.
    // The tolerance of 0.02 is a little over one real frame.
    for (int i = 0; i < 30; ++i) {
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        time.BeginFrame();
        scene.Update();
    }
    EXPECT_NEAR(real, 0.5f, 0.02f);
    EXPECT_NEAR(scaled, 0.25f, 0.02f);
}

} // namespace
