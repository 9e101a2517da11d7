// The screen's adaptation: the main camera and the margins' tints, the cut scenes' band, panels
// fitted to the safe area or turned into a landscape screen, the menu's bars, grid cells, the
// gyroscope's tilt, and a minimised window that comes back.
#include "flow/GameManagerFixture.h"

#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "play/CameraSizeHandle.h"
#include "play/CutSceneManager.h"
#include "play/DeviceRotation.h"
#include "play/GameScreenObjects.h"
#include "play/ResizeGridScript.h"
#include "play/SafeAreaPanels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace tarvo;

// Runs the screen's adaptation in a real scene: a test sets the window's size and insets, steps a
// frame so that the components react, and compares rectangles in window pixels. A few tests call
// the adapting function directly instead. The fixture owns the scene, its game manager and an
// in-memory preference store. PlayerData and CutSceneManager keep state outside the fixture, so it
// binds and clears them around each test.
class Adaptation : public ::testing::Test {
protected:
    // Runs after the members are built, so the store exists by then, and so does the scene.
    Adaptation() { PlayerData::Bind(store); }
    ~Adaptation() override
    {
        // The destructor's body runs before the members are destroyed, so PlayerData lets go of
        // the store while it still exists.
        PlayerData::Unbind();
        CutSceneManager::Reset();
    }
    // A rectangle stretched over a canvas that covers the whole screen.
    engine::RectTransform& FullScreenPanel(const std::string& name)
    {
        // The canvas sits on a parent object of its own and the rectangle on its child, so a test
        // can resize or turn the panel without touching the canvas.
        engine::GameObject& canvasObject = s.scene.CreateObject(name + "Canvas");
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        canvas.SetScreen(&s.screen);
        canvas.SetCoversFullScreen(true);
        return s.scene.CreateObject(name, &canvasObject).AddComponent<engine::RectTransform>();
    }

    engine::MemoryPreferenceStore store;
    testsupport::GameManagerScene s;
    // Refers into the scene fixture, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    GameManager& gm = *s.gm;
};

TEST_F(Adaptation, TheMainCameraShowsTheSafeAreaAndTheTintsCoverTheMargins)
{
    s.screen.SetSize(1280, 720);
    // The order is left, top, right, bottom, as the expected rectangles below show.
    s.screen.SetInsets(90.0f, 20.0f, 60.0f, 40.0f);
    s.Step();
    GameScreenObjects& o = GameScreen::Objects(gm);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(o.MainCamera->Viewport().has_value());
    const engine::Rect view = *o.MainCamera->Viewport();
    EXPECT_NEAR(view.x, 90.0f, 1e-3f);
    EXPECT_NEAR(view.y, 20.0f, 1e-3f);
    // 1280 - 90 - 60 is 1130 and 720 - 20 - 40 is 660. The view's y of 20 is the top inset, so it
    // counts from the top.
    EXPECT_NEAR(view.width, 1130.0f, 1e-3f);
    EXPECT_NEAR(view.height, 660.0f, 1e-3f);
    EXPECT_TRUE(o.FullScreenCamera->Enabled());
    // Window pixels, from the top left: above, below, left of and right of the safe area.
    struct Margin {
        const ScreenImage& tint;
        engine::Rect box;
    };
    // The top and bottom strips span the whole width, and the side strips fill the 660 pixels
    // between them, so none overlap. The bottom one starts at 720 - 40 = 680, the right one at
    // 1280 - 60 = 1220.
    for (const Margin& m :
         {Margin{o.IphoneXTintTop, {0, 0, 1280, 20}}, Margin{o.IphoneXTintBottom, {0, 680, 1280, 40}},
          Margin{o.IphoneXTintLeft, {0, 20, 90, 660}}, Margin{o.IphoneXTintRight, {1220, 20, 60, 660}}}) {
        const engine::Rect box = m.tint.rect->WindowBounds();
        EXPECT_NEAR(box.x, m.box.x, 0.01f) << m.tint.object->Name();
        EXPECT_NEAR(box.y, m.box.y, 0.01f) << m.tint.object->Name();
        EXPECT_NEAR(box.width, m.box.width, 0.01f) << m.tint.object->Name();
        EXPECT_NEAR(box.height, m.box.height, 0.01f) << m.tint.object->Name();
        EXPECT_FALSE(m.tint.object->ActiveSelf()) << "shown only when a window tints them";
    }
    // The platform's safe area counts from the bottom left.
    const engine::Rect safe = CameraSizeHandle::GetSafeArea(s.screen);
    // 40 is the bottom inset; counted from the top, as the camera's view is, it would be 20.
    EXPECT_FLOAT_EQ(safe.y, 40.0f);
}

TEST_F(Adaptation, ACutScenesCameraKeepsItsPicturesProportionsOnANarrowScreen)
{
    struct Case {
        int width;
        int height;
        float band; // of the height; 0 for untouched
    };
    // The bands are the aspect ratio divided by 1.5: 1024x768 gives 1.333 / 1.5 = 0.889, and
    // 720x1280 gives 0.5625 / 1.5 = 0.375. 1415x1000 is also below 1.5 yet stays untouched, so the
    // limit lies between 1.333 and 1.415. A screen of 0 by 0 must not be divided by.
    for (const Case c : {Case{1024, 768, 0.8888889f}, Case{1415, 1000, 0.0f}, Case{1920, 1080, 0.0f},
                         Case{720, 1280, 0.375f}, Case{0, 0, 0.0f}}) {
        s.screen.SetSize(c.width, c.height);
        // A new camera for each size, so no viewport is carried over from the case before.
        engine::GameObject& object = s.scene.CreateObject("CutSceneCamera");
        auto& camera = object.AddComponent<engine::Camera>();
        object.AddComponent<CutSceneCameraResizer>();
        s.Step();
        if (c.band == 0.0f) {
            EXPECT_FALSE(camera.Viewport().has_value()) << c.width << "x" << c.height;
            continue;
        }
        ASSERT_TRUE(camera.Viewport().has_value()) << c.width << "x" << c.height;
        const float h = static_cast<float>(c.height);
        EXPECT_NEAR(camera.Viewport()->height, c.band * h, 0.01f) << c.width;
        EXPECT_NEAR(camera.Viewport()->width, static_cast<float>(c.width), 0.01f) << c.width;
        // The band is centred: at 1024x768 it is 682.67 high and leaves 42.67 pixels above and
        // below.
        EXPECT_NEAR(camera.Viewport()->y, (1.0f - c.band) * 0.5f * h, 0.01f) << c.width;
    }
}

TEST_F(Adaptation, ASafeAreaPanelKeepsItsPaddingsAndIsSymmetricWhenAsked)
{
    struct Case {
        float insetLeft;
        float insetRight;
        bool symmetric;
        float paddingLeft;
        float left; // pixels of the panel's margins on a 1000 pixel wide screen
        float right;
    };
    // A side's margin is the larger of its inset and its minimum padding, not their sum: inset 10
    // with padding 40 gives 40. When symmetric, both sides take the larger margin, so a left inset
    // of 90 gives 90 and 90, and a left padding of 30 with no insets gives 30 and 30.
    for (const Case c : {Case{90, 0, true, 0, 90, 90}, Case{90, 0, false, 0, 90, 0}, Case{0, 60, true, 0, 60, 60},
                         Case{10, 0, false, 40, 40, 0}, Case{0, 0, true, 30, 30, 30}}) {
        s.screen.SetSize(1000, 500);
        s.screen.SetInsets(c.insetLeft, 20.0f, c.insetRight, 10.0f);
        engine::RectTransform& panel = FullScreenPanel("Panel");
        auto& fit = panel.GetGameObject().AddComponent<SafeAreaWithPadding>();
        fit.keepSafeAreaSymetrical = c.symmetric;
        fit.safeAreaMinimumPaddingLeft = c.paddingLeft;
        s.Step();
        const engine::Rect box = panel.WindowBounds();
        const std::string where = std::to_string(c.insetLeft) + "," + std::to_string(c.insetRight);
        EXPECT_NEAR(box.x, c.left, 0.01f) << where;
        // The right margin is what remains of the 1000 pixels beyond the panel's right edge.
        EXPECT_NEAR(1000.0f - (box.x + box.width), c.right, 0.01f) << where;
        EXPECT_NEAR(box.y, 20.0f, 0.01f) << where;
        // 500 less the insets of 20 and 10: the symmetric option does not touch the vertical
        // margins.
        EXPECT_NEAR(box.height, 470.0f, 0.01f) << where;
    }
}

TEST_F(Adaptation, APortraitPanelTurnsIntoALandscapeScreenOnly)
{
    engine::RectTransform& panel = FullScreenPanel("Portrait");
    // An arbitrary size, so that a panel left alone on the portrait screen can be told from one
    // that was resized.
    panel.sizeDelta = {123.0f, 45.0f};
    auto& turn = s.scene.CreateObject("Turner").AddComponent<LandscapeAsPortrait>();
    turn.panel = &panel;
    s.screen.SetSize(720, 1280);
    s.Step();
    EXPECT_FLOAT_EQ(panel.sizeDelta.x, 123.0f);
    EXPECT_FLOAT_EQ(panel.rotationDegrees, 0.0f);

    s.screen.SetSize(1280, 720);
    s.Step();
    // Width and height change places: the panel takes the portrait shape of the 1280x720 screen,
    // which fills it once turned by 90 degrees.
    EXPECT_FLOAT_EQ(panel.sizeDelta.x, 720.0f);
    EXPECT_FLOAT_EQ(panel.sizeDelta.y, 1280.0f);
    // A desktop reports no device orientation: the panel keeps its quarter turn.
    EXPECT_FLOAT_EQ(panel.rotationDegrees, 90.0f);

    struct Turn {
        ScreenOrientation screen;
        DeviceOrientation device;
        float degrees;
        ScreenOrientation shown;
    };
    // Upright and upside down are half a turn apart, 270 and 90 on a LandscapeRight screen, and
    // LandscapeLeft reverses the sense, with 270 for upside down. FaceUp names no side and hands
    // back the angle passed in.
    for (const Turn t :
         {Turn{ScreenOrientation::LandscapeRight, DeviceOrientation::PortraitUpsideDown, 90.0f,
               ScreenOrientation::PortraitUpsideDown},
          Turn{ScreenOrientation::LandscapeRight, DeviceOrientation::Portrait, 270.0f, ScreenOrientation::Portrait},
          Turn{ScreenOrientation::LandscapeLeft, DeviceOrientation::PortraitUpsideDown, 270.0f,
               ScreenOrientation::PortraitUpsideDown},
          Turn{ScreenOrientation::LandscapeLeft, DeviceOrientation::FaceUp, 180.0f, ScreenOrientation::LandscapeLeft},
          Turn{ScreenOrientation::Portrait, DeviceOrientation::Portrait, 90.0f, ScreenOrientation::LandscapeLeft}}) {
        // Starts as what the last two rows expect, so for them the check also holds if TurnFor
        // leaves it alone. The first three rows need it written.
        ScreenOrientation shown = ScreenOrientation::LandscapeLeft;
        // The 180 is the angle passed in; it differs from the results of the other rows, so the
        // FaceUp row shows that it came back.
        EXPECT_FLOAT_EQ(LandscapeAsPortrait::TurnFor(t.screen, t.device, 180.0f, shown), t.degrees);
        EXPECT_EQ(shown, t.shown);
    }
}

TEST_F(Adaptation, TheMainMenusBarsGrowByTheirInsets)
{
    // At 1080x1920 both axes scale the 540x960 reference by 2, so the screen's shape does not
    // matter to the result.
    s.screen.SetSize(1080, 1920);
    s.screen.SetInsets(0.0f, 88.0f, 0.0f, 68.0f);
    auto& bars = s.scene.CreateObject("Bars").AddComponent<MobileMainMenuSafeAreaContainer>();
    engine::RectTransform& top = FullScreenPanel("TopBar");
    engine::RectTransform& bottom = FullScreenPanel("BottomBar");
    bars.topBar = &top;
    bars.bottomBar = &bottom;
    bars.canvasScaler.referenceWidth = 540.0f;
    bars.canvasScaler.referenceHeight = 960.0f;
    // With a match of 1 the canvas scale follows the height alone.
    bars.canvasScaler.matchWidthOrHeight = 1.0f;
    // Called directly, with no frame stepped, so the sizes below come from this call.
    bars.AdjustMainMenuSafeAreaScreenOrientation();
    // 20 reference units of a 960 high reference on a 1920 high screen are 40 pixels.
    EXPECT_FLOAT_EQ(top.sizeDelta.y, 40.0f + 88.0f);
    EXPECT_FLOAT_EQ(bottom.sizeDelta.y, 40.0f + 68.0f);
    // A reference of 0 leaves them as they are.
    bars.canvasScaler.referenceHeight = 0.0f;
    // Dividing the screen's height by this reference would give no finite scale; the bar must keep
    // 40 + 88 = 128.
    bars.AdjustMainMenuSafeAreaScreenOrientation();
    EXPECT_FLOAT_EQ(top.sizeDelta.y, 128.0f);
}

TEST_F(Adaptation, AGridCountsItsCellsAndSizesThemToItsRectangle)
{
    s.screen.SetSize(1000, 1000);
    engine::RectTransform& rect = FullScreenPanel("Grid");
    // Both anchors at one point make sizeDelta the rectangle's own size; with stretched anchors it
    // would be added to the parent's.
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {300.0f, 200.0f};
    engine::GameObject& object = rect.GetGameObject();
    for (int i = 0; i < 6; ++i) {
        s.scene.CreateObject("Cell" + std::to_string(i), &object).AddComponent<engine::RectTransform>();
    }
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    auto& resize = object.AddComponent<ResizeGridScript>();
    s.Step();
    // The count is one more than the six children, while the rows still come to two.
    EXPECT_EQ(resize.cellCount, 7);
    EXPECT_EQ(resize.numOfRows, 2);
    EXPECT_EQ(resize.numOfCols, 3);
    // 300 over 3 columns and 200 over 2 rows; after the resize below, 600 / 3 = 200 and 100 / 2 =
    // 50.
    EXPECT_FLOAT_EQ(grid.cellSize.x, 100.0f);
    EXPECT_FLOAT_EQ(grid.cellSize.y, 100.0f);
    rect.sizeDelta = {600.0f, 100.0f};
    s.Step();
    EXPECT_FLOAT_EQ(grid.cellSize.x, 200.0f);
    EXPECT_FLOAT_EQ(grid.cellSize.y, 50.0f);
    // The grid lays its cells out with the new size from the next frame: the last one third across
    // the second row.
    s.Step();
    // The sixth cell is in column 2, row 1, counted from 0: x is 2 * 200 = 400, and y is -50
    // because y points up from the grid's top edge.
    const engine::RectTransform& last = *object.Children().back()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(last.anchoredPosition.x, 400.0f);
    EXPECT_FLOAT_EQ(last.anchoredPosition.y, -50.0f);

    // More columns than cells: no rows to divide by, and the cells stay square.
    engine::RectTransform& sparse = FullScreenPanel("Sparse");
    sparse.sizeDelta = {80.0f, 40.0f};
    auto& fewer = sparse.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    fewer.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    fewer.constraintCount = 3;
    sparse.GetGameObject().AddComponent<ResizeGridScript>();
    s.Step();
    // Sizes the grid a second time, so the result must hold for a changed rectangle as well as for
    // the first layout.
    sparse.sizeDelta = {90.0f, 30.0f};
    s.Step();
    // A float division by zero rows would not stop the program but leave an infinite or NaN size,
    // hence the check for finite values.
    EXPECT_TRUE(std::isfinite(fewer.cellSize.x) && std::isfinite(fewer.cellSize.y));
    EXPECT_GT(fewer.cellSize.x, 0.0f);
}

TEST_F(Adaptation, TheTiltIsTheGyroscopesTurnOverTheLastFrame)
{
    s.Step();
    s.Step();
    // Set before the gyroscope is reported, so the zero below comes from the lack of a sensor and
    // not from a rate of zero.
    s.input.Gyro().rotationRateUnbiased = {2.0f, -1.0f, 3.0f};
    EXPECT_FALSE(DeviceRotation::HasGyroscope());
    EXPECT_EQ(DeviceRotation::GetLandscapeSteeringWheelRotation(), 0.0f);
    // Initialisation counts as done even without a sensor, and the gyroscope stays switched off.
    // The test therefore calls InitGyro itself once the screen reports one.
    EXPECT_TRUE(DeviceRotation::Initialised());
    EXPECT_FALSE(s.input.Gyro().enabled);

    s.screen.SetHasGyroscope(true);
    DeviceRotation::InitGyro();
    EXPECT_TRUE(s.input.Gyro().enabled);
    EXPECT_FLOAT_EQ(s.input.Gyro().updateInterval, 0.0167f);
    const float dt = s.time.DeltaTime();
    // With a frame time of zero the three products below would be zero whatever the rates, and
    // would prove nothing.
    ASSERT_GT(dt, 0.0f);
    // Steering reads z with its sign reversed, the forward tilt reads x, and the twist reads y.
    // For a frame of 0.02 seconds that is -0.06, 0.04 and -0.02.
    EXPECT_FLOAT_EQ(DeviceRotation::GetLandscapeSteeringWheelRotation(), -3.0f * dt);
    EXPECT_FLOAT_EQ(DeviceRotation::GetLandscapeTiltForwardAndBackRotation(), 2.0f * dt);
    EXPECT_FLOAT_EQ(DeviceRotation::GetLandscapeTwist(), -1.0f * dt);
}

TEST_F(Adaptation, TheCutScenesShareTheirSceneAndThePlayersCharacter)
{
    EXPECT_STREQ(CutSceneManager::SCENE_NAME, "cutScenes");
    EXPECT_EQ(CutSceneManager::GameScene, "GameScene");
    // Set through PlayerData, so the value that TarvoType returns must have followed the stored
    // choice.
    PlayerData::SelectedCharacter.Set(TARVO_MILDRED);
    EXPECT_EQ(CutSceneManager::TarvoType(), TARVO_MILDRED);
}

// Every transform and rectangle of the scene holds numbers.
int NotANumber(const engine::Scene& scene)
{
    // Counts failures, not objects: an object whose transform and rectangle are both bad adds two.
    // Infinities count as well as NaN.
    int bad = 0;
    const auto finite = [](engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    scene.ForEachObject([&](engine::GameObject& object) {
        const engine::Transform& t = object.transform;
        bad += finite(t.position) && finite(t.scale) && std::isfinite(t.rotationDegrees) ? 0 : 1;
        // Plain scene objects have no rectangle, and for them the transform's check is enough.
        if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
            bad += finite(rect->anchoredPosition) && finite(rect->sizeDelta) && finite(rect->scale) &&
                           finite(rect->anchorMin) && finite(rect->anchorMax) && std::isfinite(rect->rotationDegrees)
                       ? 0
                       : 1;
        }
    });
    return bad;
}

TEST_F(Adaptation, AMinimisedWindowKeepsTheLayoutAndTheGameLaysOutAgainWhenItIsBack)
{
    s.screen.SetSize(1280, 720);
    PlayerData::difficulty.Set(DIFF_EASY);
    // With the difficulty chosen and the tutorial done, one frame takes a new game straight into
    // play, which the assertion below makes sure of.
    PlayerData::TutorialCompleted.Set(true);
    gm.Mode = MODE_NEWGAME;
    s.Step();
    ASSERT_EQ(gm.Mode, MODE_PLAYGAME);
    // A copy, since the game manager's own resolution is what the later steps might change.
    const engine::Vec2 laidOut = gm.resolution;

    // Minimised, a new game is laid out and played for a while.
    s.screen.SetSize(0, 0);
    // Starts a new layout while the window has no size, the moment at which a division by the
    // width or height would spoil positions.
    gm.Mode = MODE_NEWGAME;
    for (int frame = 0; frame < 30; ++frame) {
        s.Step();
    }
    EXPECT_EQ(NotANumber(s.scene), 0);
    // The last usable resolution stays in force while the window is 0 by 0.
    EXPECT_FLOAT_EQ(gm.resolution.x, laidOut.x);
    EXPECT_FLOAT_EQ(gm.resolution.y, laidOut.y);
    EXPECT_GT(DrawingRoutines::Instance().TARVO_SIZE_IN_PIXELS, 0.0f);

    // Back at another size: the screen is laid out for it, the launcher inside it.
    s.screen.SetSize(1024, 768);
    // One frame is enough for the new size to be noticed and laid out; the mode is not set again.
    s.Step();
    EXPECT_EQ(NotANumber(s.scene), 0);
    EXPECT_FLOAT_EQ(gm.resolution.x, 1024.0f);
    const engine::Rect launcher = GameScreen::Objects(gm).GunBase.rect->WindowBounds();
    EXPECT_GE(launcher.x, 0.0f);
    // Half a pixel of tolerance at the bottom edge of the 768 pixel high window.
    EXPECT_LE(launcher.y + launcher.height, 768.5f);
    // Rules out a launcher that collapsed to nothing, which would pass the two checks above.
    EXPECT_GT(launcher.width, 10.0f);
}

} // namespace
