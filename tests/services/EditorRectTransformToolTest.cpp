// The layout tool: it shows an element's positions each frame and applies a position
// once when asked, the change showing from the next frame on.
#include "services/EditorRectTransformTool.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// A 400 x 300 canvas (canvas point (x, y) is window pixel (200 + x, 150 - y)) with a panel at
// (50, 20) scaled by 2 and an element inside it.
class EditorRectTransformToolTest : public ::testing::Test {
protected:
    EditorRectTransformToolTest()
    {
        screen.SetSize(400, 300);
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>().SetScreen(&screen);
        auto& panel = scene.CreateObject("Panel", &canvas).AddComponent<engine::RectTransform>();
        panel.anchoredPosition = {50.0f, 20.0f};
        panel.scale = {2.0f, 2.0f};
        auto& object = scene.CreateObject("Element", &panel.GetGameObject());
        element = &object.AddComponent<engine::RectTransform>();
        element->anchoredPosition = {10.0f, 5.0f};
        object.transform.position = {1.0f, 2.0f};
        tool = &object.AddComponent<EditorRectTransformTool>();
    }

    void Frame() { scene.Update(); }

    static void ExpectAt(engine::Vec2 got, engine::Vec2 wanted, const char* what)
    {
        EXPECT_NEAR(got.x, wanted.x, 1e-3) << what;
        EXPECT_NEAR(got.y, wanted.y, 1e-3) << what;
    }

    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
    engine::Screen screen;
    engine::RectTransform* element = nullptr;
    EditorRectTransformTool* tool = nullptr;
};

TEST_F(EditorRectTransformToolTest, EachFrameShowsTheElementsPositions)
{
    Frame();
    EXPECT_EQ(tool->rectTransform, element);
    // The panel's pivot is at window (250, 130); the element 10, 5 of its units away, twice as big.
    ExpectAt(tool->rectPosition, {270.0f, 120.0f}, "rect");
    ExpectAt(tool->rectLocalPosition, {10.0f, 5.0f}, "rect local");
    ExpectAt(tool->anchoredPosition, {10.0f, 5.0f}, "anchored");
    ExpectAt(tool->localPosition, {1.0f, 2.0f}, "local");
}

TEST_F(EditorRectTransformToolTest, ASetPositionIsAppliedOnceAndShowsFromTheNextFrame)
{
    struct Case {
        SETPOSITION which;
        engine::Vec2 to;
        engine::Vec2 anchored; // afterwards
        engine::Vec2 local;    // of the transform, afterwards
    };
    for (const Case c : {Case{rectpos, {290.0f, 100.0f}, {20.0f, 15.0f}, {1.0f, 2.0f}},
                         Case{rectLocalpos, {-4.0f, 8.0f}, {-4.0f, 8.0f}, {1.0f, 2.0f}},
                         Case{transPosition, {7.0f, 9.0f}, {10.0f, 5.0f}, {7.0f, 9.0f}},
                         Case{transLocalPosition, {-3.0f, 6.0f}, {10.0f, 5.0f}, {-3.0f, 6.0f}}}) {
        element->anchoredPosition = {10.0f, 5.0f};
        element->GetGameObject().transform.position = {1.0f, 2.0f};
        Frame();
        tool->setposition = c.which;
        tool->vector3 = c.to;
        tool->run_setPosition = true;
        Frame();
        EXPECT_FALSE(tool->run_setPosition) << c.which;
        ExpectAt(element->anchoredPosition, c.anchored, "anchored after");
        ExpectAt(element->GetGameObject().transform.position, c.local, "local after");
        // The frame that applied it showed the positions from before.
        ExpectAt(tool->anchoredPosition, {10.0f, 5.0f}, "shown in that frame");
        Frame();
        ExpectAt(tool->anchoredPosition, c.anchored, "shown the next frame");
        // Applied once: a later move by someone else stays.
        element->anchoredPosition = {0.0f, 0.0f};
        Frame();
        ExpectAt(element->anchoredPosition, {0.0f, 0.0f}, "not applied again");
    }
}

} // namespace
