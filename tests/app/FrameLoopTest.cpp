// The frame loop: a fixed 60 Hz step on the virtual clock, focus changes reaching the scene as
// focus and pause, preferences committed each frame and at once on pause and quit, nothing drawn
// while the window is minimised, and a window's frames waiting out their period only once the first
// picture has shown.
#include "engine/platform/FrameLoop.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes what the scene was told, with the preference commits counted so far.
class Recorder final : public engine::Component {
public:
    // Holds references rather than copies: the test's own hook writes to the same list, so the
    // order between loop and scene shows, and the commit count is read at the moment of each call.
    explicit Recorder(std::vector<std::string>& log, const int& commits) : m_log(log), m_commits(commits) {}
    void Update() override
    {
        // Delta time is turned into hundredths of a 60th of a second: 1/60 s times 6000 is 100.
        // Adding 0.5 before the cut to int rounds to nearest, so a float result of 99.9999 still
        // reads 100.
        m_log.push_back("update " + std::to_string(GetScene().GetTime().FrameCount()) + " dt " +
                        std::to_string(static_cast<int>(GetScene().GetTime().DeltaTime() * 6000.0f + 0.5f)));
    }
    void OnApplicationFocus(bool focused) override { m_log.push_back(focused ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { m_log.push_back(paused ? "pause" : "resume"); }
    // Recording the count here shows which commits came before the quit handler and which one
    // after it.
    void OnApplicationQuit() override { m_log.push_back("quit after " + std::to_string(m_commits) + " commits"); }

private:
    std::vector<std::string>& m_log;
    const int& m_commits;
};

// Keeps no values: setters drop what they get and getters answer with the caller's default. Only
// the number of commits matters to these tests.
class CountingStore final : public engine::PreferenceStore {
public:
    explicit CountingStore(int& commits) : m_commits(commits) {}
    bool HasKey(const std::string&) const override { return false; }
    int GetInt(const std::string&, int value) const override { return value; }
    void SetInt(const std::string&, int) override {}
    float GetFloat(const std::string&, float value) const override { return value; }
    void SetFloat(const std::string&, float) override {}
    std::string GetString(const std::string&, const std::string& value) const override { return value; }
    void SetString(const std::string&, const std::string&) override {}
    void Commit() override { ++m_commits; }

private:
    int& m_commits;
};

TEST(FrameLoop, RunsTheFrameInOrderOnAFixedStep)
{
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Input input;
    engine::Dispatcher dispatcher;
    engine::Screen screen;
    engine::HeadlessBackend backend(64, 48, screen);
    int commits = 0;
    CountingStore store(commits);
    testsupport::TempDir data;
    engine::Platform platform({data.Path(), data / "config"}, backend);
    engine::Scene scene(time);
    engine::Engine services{.time = &time,
                            .input = &input,
                            .dispatcher = &dispatcher,
                            .scene = &scene,
                            .screen = &screen,
                            .renderer = &backend.GetRenderer(),
                            .preferences = &store,
                            .platform = &platform};
    scene.SetEngine(&services);
    std::vector<std::string> log;
    scene.CreateObject("Recorder").AddComponent<Recorder>(log, commits);

    engine::FrameLoop loop(services, backend, clock);
    engine::InputScript script(engine::ParseInputScript("1 focus lost\n2 focus gained\n"));
    // The hook both feeds the script and queues a log line. As "dispatched 1" is expected before
    // "update 1" in the same frame, the dispatcher has to be drained after the hook and before the
    // scene updates. The focus lines come earlier still, so focus changes reach the scene before
    // the queued work runs.
    loop.SetInputHook([&](std::int64_t frame) {
        script.Apply(frame, input);
        dispatcher.Enqueue([&log, frame] { log.push_back("dispatched " + std::to_string(frame)); });
    });
    std::vector<std::int64_t> drawn;
    loop.SetDrawnHook([&](std::int64_t frame) { drawn.push_back(frame); });

    for (int i = 0; i < 3; ++i) {
        loop.RunFrame();
    }
    // Running out of frames is no reason to quit. A request through the platform only makes
    // QuitRequested true; the quitting itself is left to whoever drives the loop, here the
    // explicit Quit below.
    EXPECT_FALSE(loop.QuitRequested());
    platform.RequestQuit();
    EXPECT_TRUE(loop.QuitRequested());
    loop.Quit();
    loop.Quit(); // once only

    // dt in hundredths of a 60th: 0 on the first frame, then exactly one step.
    const std::vector<std::string> expected{
        "dispatched 0", "update 0 dt 0", "unfocus",      "pause",           "dispatched 1",        "update 1 dt 100",
        "focus",        "resume",        "dispatched 2", "update 2 dt 100", "quit after 5 commits"};
    // Losing focus gives "unfocus" then "pause", and gaining it gives "focus" then "resume". The
    // quit line reads 5 because three frames, the pause and the resume have each committed by
    // then. The sixth commit follows the quit handler, so what a component stores while quitting
    // is still saved.
    EXPECT_EQ(log, expected);
    EXPECT_EQ(commits, 6); // each frame, the pause, the resume and the quit
    EXPECT_EQ(drawn, (std::vector<std::int64_t>{0, 1, 2}));
    // One step is 1,000,000,000 / 60 cut to 16,666,666 ns, so three frames make 49,999,998 ns and
    // not a full 50 ms. The first frame moves the clock too, although its own delta is 0.
    EXPECT_EQ(clock.Now(), std::chrono::nanoseconds(3 * (1'000'000'000 / 60)));
    EXPECT_EQ(loop.Stats().frames, 3);
    EXPECT_GE(loop.Stats().maxMs, loop.Stats().MeanMs());
}

// The frame times' percentiles, as sorted lists of every frame would give them, within their 1 % steps.
TEST(FrameStats, PercentilesOfTheFramesSeen)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> frames; // a frame's milliseconds, and how many such frames
        double share;
        double expected;
    };
    // The share picks a place in the sorted frames. Of five frames, 0.5 falls on the third, 50 ms.
    // Of 1000 frames with 990 at 0.2 ms, 0.99 falls on the 990th, still 0.2, while 1.0 takes the
    // slowest, 5.0. No frames at all give 0. The last two rows lie beyond the ends of the steps
    // and must still give usable values.
    const Case cases[] = {
        {"no frames", {}, 0.99, 0.0},
        {"one to a hundred", {{1, 1}, {2, 1}, {50, 1}, {99, 1}, {100, 1}}, 0.5, 50.0},
        {"a few slow frames", {{0.2, 990}, {5.0, 10}}, 0.99, 0.2},
        {"the slowest", {{0.2, 990}, {5.0, 10}}, 1.0, 5.0},
        {"shorter than the first step", {{0.0001, 3}}, 0.5, 0.0001},
        {"longer than the last step", {{0.3, 1}, {20'000.0, 1}}, 1.0, 20'000.0},
    };
    for (const Case& c : cases) {
        engine::FrameStats stats;
        for (const auto& [ms, count] : c.frames) {
            for (int i = 0; i < count; ++i) {
                stats.Add(ms);
            }
        }
        const double got = stats.PercentileMs(c.share);
        // The tolerance is 1 % of the expected value but at least 0.001 ms, as 1 % of 0 or of
        // 0.0001 would leave practically no room. For 20,000 ms it allows 200.
        EXPECT_NEAR(got, c.expected, std::max(c.expected * 0.01, 0.001)) << c.name;
        // A value taken from a step may lie a little above the frames counted in it, so the
        // percentile is also held to the slowest frame really seen.
        EXPECT_LE(got, stats.maxMs) << c.name;
    }
}

// The offscreen backend, counting the frames it shows; as a window, or headless.
class CountingBackend final : public engine::Backend {
public:
    explicit CountingBackend(engine::Screen& screen, bool headless = true)
        : m_inner(64, 48, screen), m_headless(headless)
    {
    }
    // No events arrive by themselves, so the size changes only when a test calls ResizeWindow.
    void PollEvents(engine::Input&, engine::Screen&) override {}
    void ResizeWindow(int width, int height, engine::Screen& screen) override
    {
        // Goes to the same inner backend that provides the renderer, so a resize and the drawing
        // after it concern one object.
        m_inner.ResizeWindow(width, height, screen);
    }
    engine::Renderer& GetRenderer() override { return m_inner.GetRenderer(); }
    void Present() override { ++presents; }
    bool QuitRequested() const override { return false; }
    void SetClipboardText(const std::string&) override {}
    // Answers with the flag and not with what the inner backend is, so the loop can be made to
    // treat offscreen drawing as a window.
    bool IsHeadless() const override { return m_headless; }
    int presents = 0;

private:
    engine::HeadlessBackend m_inner;
    bool m_headless;
};

// Something to draw: a camera and a picture on a canvas.
void AddPicture(engine::Scene& scene, const engine::Screen& screen)
{
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetScreen(&screen);
    engine::GameObject& picture = scene.CreateObject("Picture", &canvas);
    picture.AddComponent<engine::RectTransform>();
    // A single opaque white pixel is enough to make the picture differ from a black frame.
    const engine::Color32 white{255, 255, 255, 255};
    picture.AddComponent<engine::Image>().SetTexture(
        engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&white, 1)));
}

TEST(FrameLoop, AMinimisedWindowRunsTheGameButDrawsAndShowsNothing)
{
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Input input;
    engine::Dispatcher dispatcher;
    engine::Screen screen;
    CountingBackend backend(screen);
    engine::Scene scene(time);
    // Preferences and platform are left out, so the loop also has to run a frame without them. The
    // recorder's commit count therefore stays a constant 0.
    engine::Engine services{
        .time = &time, .input = &input, .dispatcher = &dispatcher, .scene = &scene, .screen = &screen};
    scene.SetEngine(&services);
    std::vector<std::string> log;
    const int commits = 0;
    scene.CreateObject("Recorder").AddComponent<Recorder>(log, commits);
    AddPicture(scene, screen);
    engine::FrameLoop loop(services, backend, clock);

    loop.RunFrame();
    // A size of 0 by 0 stands for the minimised window. The next two frames must leave the count
    // of shown frames at 1, and the frame after the size returns raises it to 2.
    backend.ResizeWindow(0, 0, screen);
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(backend.presents, 1);
    backend.ResizeWindow(64, 48, screen);
    loop.RunFrame();
    EXPECT_EQ(backend.presents, 2);
    // One line for each of the four frames, the two minimised ones included: only drawing stops,
    // not the game.
    EXPECT_EQ(log.size(), 4u) << "the scene runs every frame";
}

TEST(FrameLoop, AWindowWaitsOutItsFramesOnlyOnceTheFirstPictureHasShown)
{
    // Uses the same integer division as the loop's step, so the clock can be compared exactly,
    // without a tolerance.
    constexpr std::chrono::nanoseconds kPeriod(1'000'000'000 / 60);
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        engine::VirtualClock clock;
        engine::Time time(clock);
        engine::Input input;
        engine::Dispatcher dispatcher;
        engine::Screen screen;
        CountingBackend backend(screen, headless);
        engine::Scene scene(time);
        engine::Engine services{
            .time = &time, .input = &input, .dispatcher = &dispatcher, .scene = &scene, .screen = &screen};
        scene.SetEngine(&services);
        engine::FrameLoop loop(services, backend, clock);

        // Frames of nothing but black, as before the game's first screen is built.
        loop.RunFrame();
        loop.RunFrame();
        // Headless, each frame moves the clock by a full period from the start. As a window, it
        // stays at 0 while there is nothing but black to show, so building the first screen is not
        // slowed by waiting.
        EXPECT_EQ(clock.Now(), headless ? 2 * kPeriod : std::chrono::nanoseconds(0));
        AddPicture(scene, screen);
        // Measured from here because the two runs arrive with different clock readings.
        const std::chrono::nanoseconds before = clock.Now();
        loop.RunFrame();
        loop.RunFrame();
        // The very first frame with a picture already counts a full period, and from here on a
        // window and a headless run keep the same pace.
        EXPECT_EQ(clock.Now() - before, 2 * kPeriod);
    }
}

} // namespace
