// Scenes loaded beside the current one: their objects and routines go when they are unloaded, and
// a full scene load takes every one of them away.
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Waits before it counts, so the start itself adds nothing and each later resume adds one.
engine::Routine CountFrames(int& frames)
{
    for (;;) {
        co_await engine::NextFrame{};
        ++frames;
    }
}

class Counter final : public engine::Component {
public:
    explicit Counter(int& frames) : m_frames(frames) {}
    void Start() override { StartRoutine(CountFrames(m_frames)); }

private:
    int& m_frames;
};

TEST(SceneLoad, AnAdditiveSceneComesBesideTheCurrentOneAndGoesAloneWithItsRoutines)
{
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    int frames = 0;
    const auto frame = [&] {
        clock.Advance(std::chrono::milliseconds(16));
        time.BeginFrame();
        scene.Update();
    };
    scene.RegisterScene("Game", [](engine::Scene& s) { s.CreateObject("Board"); });
    scene.RegisterScene("Extra", [&frames](engine::Scene& s) { s.CreateObject("Show").AddComponent<Counter>(frames); });
    scene.RegisterScene("Other", [](engine::Scene& s) { s.CreateObject("Menu"); });

    scene.LoadScene("Game");
    frame();
    scene.LoadSceneAdditive("Extra");
    scene.LoadSceneAdditive("Extra");
    // The loads above are only requests until the next frame carries them out, so the scene does
    // not count as loaded yet.
    EXPECT_FALSE(scene.IsSceneLoaded("Extra"));
    frame();
    EXPECT_TRUE(scene.IsSceneLoaded("Game"));
    EXPECT_TRUE(scene.IsSceneLoaded("Extra"));
    EXPECT_EQ(scene.CurrentSceneName(), "Game");
    ASSERT_NE(scene.Find("Show"), nullptr);
    EXPECT_EQ(scene.Find("Show")->SceneName(), "Extra");
    int shows = 0;
    scene.ForEachObject([&shows](engine::GameObject& o) { shows += o.Name() == "Show" ? 1 : 0; });
    // Two requests made before the same frame still build the scene once.
    EXPECT_EQ(shows, 1);
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    // Three more frames give the routine time to resume; the test asks only that it counts, not
    // how often.
    EXPECT_GT(frames, 0);

    scene.UnloadScene("Extra");
    frame();
    // The baseline is taken after the frame that follows the unload request, so only counting in a
    // later frame would fail the check.
    const int counted = frames;
    frame();
    EXPECT_EQ(frames, counted);
    EXPECT_EQ(scene.Find("Show"), nullptr);
    EXPECT_NE(scene.Find("Board"), nullptr);
    EXPECT_FALSE(scene.IsSceneLoaded("Extra"));

    scene.LoadSceneAdditive("Extra");
    frame();
    // Extra is loaded again here, so that this load has both a current scene and one beside it to
    // remove: Board goes with Game, and Show with Extra.
    scene.LoadScene("Other");
    frame();
    EXPECT_EQ(scene.Find("Show"), nullptr);
    EXPECT_EQ(scene.Find("Board"), nullptr);
    EXPECT_FALSE(scene.IsSceneLoaded("Extra"));
}

} // namespace
