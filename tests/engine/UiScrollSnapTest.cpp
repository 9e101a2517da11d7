// The snapping page view: slides clamped into its pages, drags that settle on a page, swipes,
// and only the pages in sight active.
#include "UiFixture.h"

#include "engine/ui/ScrollSnap.h"

#include <chrono>
#include <vector>

namespace {

using engine::Vec2;

// Builds a 200 x 100 view of five pages and moves it by calls and by a simulated pointer. Frame
// passes time, Drag mixes frames with pointer events and ends in Settle, and the tests then
// compare the current page, the content's offset and the active flags. Page changes gather in one
// list over a whole test.
class ScrollSnapView : public uitest::UiFixture {
protected:
    ScrollSnapView() : view(Box("View", {0, 0}, {200, 100}).GetGameObject().AddComponent<engine::ScrollSnap>())
    {
        pages = view.MakePages(5);
        view.AddPageChangedListener([this](int page) { changes.push_back(page); });
    }

    void Frame(std::chrono::milliseconds step = std::chrono::milliseconds(16))
    {
        // The clock moves first, because BeginFrame takes the frame's time from it and the update
        // then uses that time.
        clock.Advance(step);
        time.BeginFrame();
        scene.Update();
    }
    void Settle()
    {
        // Forty frames of 16 ms are 640 ms, which a slide must fit into for the checks after it to
        // hold.
        for (int i = 0; i < 40; ++i) {
            Frame();
        }
    }
    // A press, the pointer moved in `steps` frames of `step` each, and its release.
    void Drag(float dx, int steps, std::chrono::milliseconds step)
    {
        input.BeginFrame();
        input.PressMouse(Pixel({0, 0}));
        events->Process(input);
        for (int i = 1; i <= steps; ++i) {
            // Time passes before each move, so steps and step set the drag's speed: -40 in 2 steps
            // of 16 ms is a swipe, -60 in 10 steps of 100 ms a slow drag.
            Frame(step);
            input.BeginFrame();
            input.MoveMouse(Pixel({dx * static_cast<float>(i) / static_cast<float>(steps), 0}));
            events->Process(input);
        }
        input.BeginFrame();
        input.ReleaseMouse(Pixel({dx, 0}));
        events->Process(input);
        Settle();
    }
    float ContentX() const
    {
        // The view is 200 wide about the origin, so its left edge is at -100. The first page's
        // distance from it is 0 on page 0 and -400 on page 2.
        return pages.front()->GetComponent<engine::RectTransform>()->WindowBounds().x - Pixel({-100, 0}).x;
    }
    std::vector<bool> Active() const
    {
        std::vector<bool> active;
        for (const engine::GameObject* page : pages) {
            active.push_back(page->ActiveSelf());
        }
        return active;
    }

    engine::ScrollSnap& view;
    std::vector<engine::GameObject*> pages;
    std::vector<int> changes;
};

TEST_F(ScrollSnapView, SlidesToAPageClampedIntoItsPagesAndShowsOnlyThePageInSight)
{
    ASSERT_EQ(view.PageCount(), 5);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, false, false}));
    struct Case {
        int asked;
        int page;
    };
    for (const Case c : {Case{4, 4}, Case{9, 4}, Case{-3, 0}, Case{2, 2}}) {
        view.GoToScreen(c.asked);
        EXPECT_EQ(view.CurrentPage(), c.page) << c.asked;
        Settle();
        EXPECT_NEAR(ContentX(), -200.0f * static_cast<float>(c.page), 0.5f) << c.asked;
        std::vector<bool> only(5, false);
        only[static_cast<std::size_t>(c.page)] = true;
        EXPECT_EQ(Active(), only) << c.asked;
    }
    EXPECT_EQ(changes, (std::vector<int>{4, 0, 2})) << "a page asked for again changes nothing";

    // Mid-slide both pages it passes between are in sight.
    view.GoToScreen(3);
    Frame(std::chrono::milliseconds(60));
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true, true, false}));
}

TEST_F(ScrollSnapView, ADragSettlesOnTheNearestPageAndAQuickSwipeTurnsOne)
{
    struct Case {
        const char* name;
        float dx;
        int steps;
        int stepMs;
        int page;
    };
    // The rows share one view, each starting where the last ended: pages 1, 1, 2, 3, 2, 0, 0. From
    // page 1 at -200, a slow -120 reaches -320, nearer to page 2 at -400.
    const Case cases[] = {
        {"a slow short drag slides back", -60.0f, 10, 100, 1},
        {"a slow drag past half a page turns it", -120.0f, 10, 100, 2},
        {"a quick short swipe turns it", -40.0f, 2, 16, 3},
        {"a quick swipe back turns it back", 40.0f, 2, 16, 2},
        {"a long drag turns only as far as it went", 450.0f, 20, 100, 0},
        {"nothing lies before the first page", 300.0f, 2, 16, 0},
    };
    view.GoToScreen(1, false);
    for (const Case& c : cases) {
        Drag(c.dx, c.steps, std::chrono::milliseconds(c.stepMs));
        EXPECT_EQ(view.CurrentPage(), c.page) << c.name;
        EXPECT_NEAR(ContentX(), -200.0f * static_cast<float>(c.page), 0.5f) << c.name;
    }
}

} // namespace
