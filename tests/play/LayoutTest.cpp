// The play-field layout: view widths, portrait and landscape branches, top bar, zoom.
#include "play/DrawingRoutines.h"

#include "engine/platform/Screen.h"
#include "engine/services/Analytics.h"
#include "services/AnalyticsComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using tarvo::DrawingRoutines;
using tarvo::LANDSCAPE_ZOOM_MODE;

// Widths in board units, where one unit is one piece. Both stand for the same 592 reference
// pixels: 18.5 x 32 and 24.6667 x 24, so smaller pieces show more of the board on the same screen.
constexpr float kBigView = 18.5f;
constexpr float kSmallView = 24.6667f;
// Two thirds of the small pieces' view leave their launcher (at 15, 2.725 units across) half below
// the screen, so the view grows from its top left until it shows the launcher: 1.5 times the depth
// from the top of the view (-0.7917) to the launcher's bottom.
constexpr float kSmallViewWithLauncher = 1.5f * (15.0f + 2.725f * 0.5f + 0.791667f);

// A screen and the layout bound to it. The layout keeps the screen's address, so the screen is
// declared first and outlives it, and a copy of this struct would still point at the screen of the
// object it was copied from.
struct Laid {
    engine::Screen screen;
    DrawingRoutines layout;

    // The order matters: BindScreen already works out the screen factors, so the size has to be
    // there before it, and SetupPlayfieldLocations uses the board shape, so it comes last.
    Laid(int width, int height, int columns, int ballSize, LANDSCAPE_ZOOM_MODE zoom = LANDSCAPE_ZOOM_MODE::NONE)
    {
        screen.SetSize(width, height);
        layout.BindScreen(&screen);
        layout.SetBoardShape(columns, ballSize);
        layout.SetupPlayfieldLocations(zoom);
    }
    // Pixels divided by pixels per unit: 1200 pixels at 18.5 units across are about 64.9 pixels
    // per piece. Measuring it this way checks the scale really used, not just the width the layout
    // reports.
    float VisibleWidth() const { return layout.resolution.x / layout.TARVO_SIZE_IN_PIXELS; }
    float VisibleHeight() const { return layout.resolution.y / layout.TARVO_SIZE_IN_PIXELS; }
};

// At 3:2 the width of the view depends on the piece size alone, so the column counts from 4 to 19
// must all give the same numbers.
TEST(Layout, ThreeByTwoLandscapeShowsTheViewWidthForEachPieceSize)
{
    for (int columns : {4, 8, 10, 16, 19}) {
        for (auto [ballSize, view] : {std::pair{32, kBigView}, std::pair{24, kSmallViewWithLauncher}}) {
            SCOPED_TRACE(testing::Message() << columns << " columns, size " << ballSize);
            Laid laid(1200, 800, columns, ballSize);
            const DrawingRoutines& dr = laid.layout;
            EXPECT_TRUE(dr.Landscape);
            EXPECT_NEAR(dr.LastCalculatedTarvosPerScreen, view, 1e-3);
            // TarvoBoardHeight is three quarters of the view's width, not the height in sight: for
            // big pieces 13.875 units against 12.33 visible ones at 3:2.
            EXPECT_NEAR(dr.TarvoBoardHeight, 0.75f * view, 1e-3);
            EXPECT_NEAR(laid.VisibleWidth(), view, 1e-3);
            EXPECT_NEAR(laid.VisibleHeight(), view * 2.0f / 3.0f, 1e-3);
            // One reference pixel of the 240 x 160 screen is W / 240 units in both directions.
            EXPECT_NEAR(dr.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(240.0f) -
                            dr.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(0.0f),
                        view, 1e-3);
            EXPECT_NEAR(dr.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(160.0f) -
                            dr.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(0.0f),
                        view * 2.0f / 3.0f, 1e-3);
            // The reference screen's left edge is the screen's left edge.
            EXPECT_NEAR(dr.GLXToEngineXTarvoUnits(dr.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(0.0f)),
                        -view / 2.0f, 1e-3);
            // Column 0 has its centre at 0, so a board that is columns + 0.5 wide runs from -0.5
            // to columns, and its middle is (columns - 0.5) / 2: 3.75 for 8 columns.
            EXPECT_FLOAT_EQ(dr.CenterX, (columns - 0.5f) * 0.5f);
            EXPECT_EQ(dr.kBallRows, ballSize == 24 ? 14 : 7);
        }
    }
}

// Every landscape screen shows the launcher whole and the board's top frame, whatever its shape.
TEST(Layout, LandscapeShowsTheWholeLauncherAndTheTopOfTheBoard)
{
    for (auto [width, height] : {std::pair{1200, 800}, std::pair{1280, 720}, std::pair{1024, 768},
                                 std::pair{2560, 1080}, std::pair{1920, 1080}}) {
        for (const int ballSize : {32, 24}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", size " << ballSize);
            Laid laid(width, height, ballSize == 24 ? 11 : 8, ballSize);
            const DrawingRoutines& dr = laid.layout;
            ASSERT_TRUE(dr.Landscape);
            // Board y grows downwards, so the bottom edge of the view is its top plus the visible
            // height.
            const float bottom = dr.OrthoTop + laid.VisibleHeight();
            EXPECT_LE(dr.CenterY + DrawingRoutines::LAUNCHER_SIZE * 0.5f, bottom + 1e-3f);
            // Row 0 has its centre at 0, so the frame's outer edge is half a piece plus the frame
            // above it: -0.71875 for big pieces and about -0.7917 for small ones. The view must
            // start there or higher.
            EXPECT_LE(dr.OrthoTop, -0.5f - dr.FrameWidth + 1e-3f);
            // The screen's right edge still shows the side panel's danger bar (reference x 189 + 32).
            EXPECT_LE(dr.GLXToEngineXTarvoUnits(dr.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(221.0f)),
                      laid.VisibleWidth() * 0.5f + 1e-3f);
        }
    }
}

// The frame is equally thick in reference pixels for both sizes: 0.21875 x 32 and 0.291667 x 24
// both give 7. Only its width in units changes.
TEST(Layout, BoardDensityFollowsThePieceSize)
{
    Laid big(1200, 800, 8, 32);
    EXPECT_FLOAT_EQ(big.layout.FrameWidth, 0.21875f);
    EXPECT_FLOAT_EQ(big.layout.CenterY, 8.5625f);
    // The top edge is a fraction of TarvoBoardHeight, here 0.086935 x 13.875, so about 1.206 units
    // above row 0's centre.
    EXPECT_NEAR(big.layout.OrthoTop, 0.086935f * -0.75f * kBigView, 1e-3);
    Laid small(1200, 800, 10, 24);
    EXPECT_FLOAT_EQ(small.layout.FrameWidth, 0.29166666f);
    EXPECT_FLOAT_EQ(small.layout.CenterY, 15.0f);
    // This works out at -0.7917, exactly the outer edge of the top frame. It is computed from the
    // view before it grows for the launcher, because the growth keeps the top left corner in
    // place.
    EXPECT_NEAR(small.layout.OrthoTop, 0.042792767f * -0.75f * kSmallView, 1e-3);
    // Any size but 24 is a big-piece board.
    Laid odd(1200, 800, 8, 30);
    EXPECT_EQ(odd.layout.kBallSize, 32);
    EXPECT_EQ(odd.layout.kBallRows, 7);
}

// The limit is 1.33 itself, not 4:3: 1330 x 1000 is still portrait, while 1024 x 768, at 1.3333,
// is already landscape.
TEST(Layout, AspectRatioPicksPortraitUpTo133)
{
    struct Case {
        int width, height;
        bool landscape;
    };
    const std::vector<Case> cases{
        {1080, 1920, false}, {1000, 1000, false}, {1330, 1000, false}, {1340, 1000, true},
        {1024, 768, true},   {1200, 800, true},   {1920, 1080, true},
    };
    for (const Case& c : cases) {
        for (int ballSize : {24, 32}) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << ballSize);
            Laid laid(c.width, c.height, 10, ballSize);
            EXPECT_EQ(laid.layout.Landscape, c.landscape);
            // The danger band lies on its side exactly when the layout is portrait.
            EXPECT_EQ(laid.layout.sceneLayout.dangerBandRotated, !c.landscape);
        }
    }
}

// The board with its frame is columns + 1 + 2 x FrameWidth wide. For 10 small columns that is
// 11.5833, which makes the screen 20.5926 high and leaves 4.5926 over the 16 of the board. For 8
// big columns it is 9.4375, leaving only 0.78; the bar is then set to 2, and the view widens to
// 11.25 so that 2 + 16 + 2 units fit into the height.
TEST(Layout, PortraitPhoneCentresTheBoardUnderTheTopBar)
{
    struct Case {
        int columns, ballSize;
        float view, topBar, backingScale, containerScale;
    };
    // 1080 x 1920: small pieces leave a top bar of 4.59 (trimmed by 2); big pieces one under 4.
    const std::vector<Case> cases{
        {10, 24, 11.583333f, 2.592593f, 0.4f, 1.0f},
        {8, 32, 11.25f, 2.0f, 0.4f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns, size " << c.ballSize);
        Laid laid(1080, 1920, c.columns, c.ballSize);
        const DrawingRoutines& dr = laid.layout;
        ASSERT_FALSE(dr.Landscape);
        EXPECT_NEAR(dr.LastCalculatedTarvosPerScreen, c.view, 1e-3);
        EXPECT_NEAR(laid.VisibleWidth(), c.view, 1e-3);
        EXPECT_FLOAT_EQ(dr.TarvoBoardHeight, 16.0f);
        EXPECT_NEAR(dr.sceneLayout.topBarHeight, c.topBar, 1e-3);
        EXPECT_FLOAT_EQ(dr.sceneLayout.scoreBackingScale, c.backingScale);
        EXPECT_FLOAT_EQ(dr.sceneLayout.topBarContainerScale, c.containerScale);
        // The top bar sits on top of the frame, so it pushes the view's top edge up by its full
        // height: about -3.384 for the small pieces.
        EXPECT_NEAR(dr.OrthoTop, -0.5f - dr.FrameWidth - c.topBar, 1e-4);
        // The board's centre column sits on the screen's centre line.
        EXPECT_NEAR(dr.GLXToEngineXTarvoUnits(dr.CenterX), 0.0f, 1e-4);
        // Row 0 hangs the top bar, the frame and half a piece below the top of the screen.
        EXPECT_NEAR(laid.VisibleHeight() / 2.0f - dr.GLYToEngineYTarvoUnits(0.0f), c.topBar + dr.FrameWidth + 0.5f,
                    1e-3);
        // In portrait the band follows the board's width instead of a fixed size. The divisor 5.75
        // keeps the proportions of the landscape band, 230 by 40.
        const float band = dr.FrameWidth + c.columns + 0.5f;
        EXPECT_FLOAT_EQ(dr.DANGER_BAR_GRAY_BG_HEIGHT_FOR_400_BY_300, band);
        EXPECT_FLOAT_EQ(dr.DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300, band / 5.75f);
        EXPECT_FALSE(dr.sceneLayout.zoomButtonVisible);
    }
}

// The width of 755 makes one unit exactly 80 pixels (755 / 9.4375), so the heights hit the steps
// exactly: 1760 / 80 - 16 = 6 and 1600 / 80 - 16 = 4. A remainder of 6 or more becomes 4, one from
// 4 up to 6 loses 2, and a smaller one is raised to 2 with the container halved.
TEST(Layout, PortraitTopBarSteps)
{
    struct Case {
        int width, height;
        float topBar, backingScale, backingY, containerScale;
    };
    // Big pieces, 8 columns: the board and frame are 9.4375 units wide, so the top bar is
    // 9.4375 x height / width - 16 before the steps.
    const std::vector<Case> cases{
        {755, 1900, 4.0f, 0.6f, -3.5f, 1.0f},   // 7.75 and over 6: 4
        {755, 1760, 4.0f, 0.6f, -3.5f, 1.0f},   // exactly 6: 4
        {755, 1700, 3.25f, 0.4f, -45.5f, 1.0f}, // 5.25: trimmed by 2
        {755, 1600, 2.0f, 0.4f, -45.5f, 1.0f},  // exactly 4: 2 with the smaller backing
        {755, 1592, 2.0f, 0.4f, -45.5f, 0.5f},  // 3.9: 2 with the container halved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Laid laid(c.width, c.height, 8, 32);
        const tarvo::PlayfieldSceneLayout& scene = laid.layout.sceneLayout;
        ASSERT_FALSE(laid.layout.Landscape);
        EXPECT_NEAR(scene.topBarHeight, c.topBar, 1e-4);
        EXPECT_FLOAT_EQ(scene.scoreBackingScale, c.backingScale);
        EXPECT_FLOAT_EQ(scene.scoreBackingAnchoredPosition.y, c.backingY);
        EXPECT_FLOAT_EQ(scene.topBarContainerScale, c.containerScale);
        // The view always leaves room for the top bar, the board and the bottom bar.
        EXPECT_GE(laid.VisibleHeight() + 1e-3f, c.topBar + 16.0f + 2.0f);
    }
}

// Records the analytics events the layout sends.
class RecordingAnalytics final : public engine::AnalyticsClient {
public:
    // Keeps one entry, the event name and the text, for each text parameter. Parameters of other
    // types leave no entry, so the size of the list counts texts, not calls.
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override
    {
        for (const auto& parameter : parameters) {
            // get_if gives null when the value holds another type, which skips numbers without
            // throwing.
            if (const auto* text = std::get_if<std::string>(&parameter.value)) {
                events.push_back(name + " " + *text);
            }
        }
    }
    // The remaining calls of the interface have no bearing on the layout tests and do nothing.
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCollectionEnabled(bool) override {}
    std::vector<std::string> events;
};

TEST(Layout, PortraitTooShortForTheScoreSignIsReportedOncePerLayout)
{
    RecordingAnalytics analytics;
    // Bound before the first layout, because the report is sent from within
    // SetupPlayfieldLocations, which the constructor of Laid runs.
    tarvo::AnalyticsComponent::Bind({&analytics, nullptr, nullptr});
    Laid shortScreen(1080, 1920, 10, 24);
    EXPECT_TRUE(shortScreen.layout.sceneLayout.scoreSignDoesntFit);
    EXPECT_FLOAT_EQ(shortScreen.layout.spaceAboveField, 0.5f);
    ASSERT_EQ(analytics.events.size(), 1u);
    // Searched for as a part, since each entry begins with the event's name.
    EXPECT_NE(analytics.events[0].find("SetupPlayfieldLocations: score sign doesnt fit x 1080 y 1920"),
              std::string::npos);
    // Big pieces leave room on the same screen: nothing is reported.
    Laid roomy(1080, 1920, 8, 32);
    EXPECT_FALSE(roomy.layout.sceneLayout.scoreSignDoesntFit);
    EXPECT_NEAR(roomy.layout.spaceAboveField, 120.0f / 96.0f, 1e-4); // the minimum, 120 pixels
    EXPECT_EQ(analytics.events.size(), 1u);
    // The binding holds the address of a local object, so it has to be dropped before that object
    // goes out of scope.
    tarvo::AnalyticsComponent::Reset();
}

// One layout object goes through both orientations. Portrait writes its own band size into the
// same fields, so landscape has to put 40 and 230 back instead of relying on the initial values.
TEST(Layout, LandscapeKeepsTheDangerBandDefaultsAfterPortrait)
{
    engine::Screen screen;
    screen.SetSize(1080, 1920);
    DrawingRoutines dr;
    dr.BindScreen(&screen);
    dr.SetBoardShape(10, 24);
    dr.SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE::NONE);
    ASSERT_FALSE(dr.Landscape);
    screen.SetSize(1920, 1080);
    // The screen was resized after it was bound, so the factors taken in BindScreen belong to the
    // old size and are refreshed before the new layout.
    dr.UpdateScreenFactors();
    dr.SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE::NONE);
    EXPECT_TRUE(dr.Landscape);
    EXPECT_FLOAT_EQ(dr.DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300, 40.0f);
    EXPECT_FLOAT_EQ(dr.DANGER_BAR_GRAY_BG_HEIGHT_FOR_400_BY_300, 230.0f);
    EXPECT_FLOAT_EQ(dr.sceneLayout.topBarHeight, 0.0f);
    EXPECT_TRUE(dr.NeedBkgReset);
}

// The insets take 100 and 50 pixels off the height, leaving 1770 of 1920. The factors are pixels
// per reference pixel of the 240 x 160 screen: 4.5 across and 11.0625 down.
TEST(Layout, UsableScreenIsTheSafeArea)
{
    engine::Screen screen;
    screen.SetSize(1080, 1920);
    screen.SetInsets(0.0f, 100.0f, 0.0f, 50.0f);
    DrawingRoutines dr;
    dr.BindScreen(&screen);
    EXPECT_FLOAT_EQ(dr.SCREEN_WIDTH(), 1080.0f);
    EXPECT_FLOAT_EQ(dr.SCREEN_HEIGHT(), 1770.0f);
    EXPECT_FLOAT_EQ(dr.SCREEN_WIDTH_FACTOR, 1080.0f / 240.0f);
    EXPECT_FLOAT_EQ(dr.SCREEN_HEIGHT_FACTOR, 1770.0f / 160.0f);
    dr.SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE::NONE);
    EXPECT_FLOAT_EQ(dr.resolution.x, 1080.0f);
    EXPECT_FLOAT_EQ(dr.resolution.y, 1770.0f);
}

// Without a screen there is no size to divide by, so a careless division would end in infinity or
// NaN. Both would spread into the origin, which is why that is tested for being finite.
TEST(Layout, UnboundOrEmptyScreenLaysOutWithoutDividingByZero)
{
    DrawingRoutines dr;
    dr.SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE::NONE);
    EXPECT_GT(dr.TARVO_SIZE_IN_PIXELS, 0.0f);
    EXPECT_TRUE(std::isfinite(dr.OrthoLeft));
    EXPECT_TRUE(std::isfinite(dr.OrthoTop));
}

// Whether zoom is available depends only on piece size and orientation, not on the requested mode.
// It is active when it is available and the mode is not NONE, so a mode left over from a
// small-piece level has no effect on a big-piece board.
TEST(Layout, ZoomIsOnlyForSmallPiecesInLandscape)
{
    struct Case {
        int width, height, ballSize;
        LANDSCAPE_ZOOM_MODE zoom;
        bool available, active;
    };
    const std::vector<Case> cases{
        {1920, 1080, 24, LANDSCAPE_ZOOM_MODE::NONE, true, false},
        {1920, 1080, 24, LANDSCAPE_ZOOM_MODE::ZOOM1, true, true},
        {1920, 1080, 24, LANDSCAPE_ZOOM_MODE::ZOOM2, true, true},
        {1920, 1080, 32, LANDSCAPE_ZOOM_MODE::ZOOM2, false, false},
        {1080, 1920, 24, LANDSCAPE_ZOOM_MODE::ZOOM2, false, false},
        {1024, 768, 24, LANDSCAPE_ZOOM_MODE::ZOOM1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.ballSize << " zoom "
                                        << static_cast<int>(c.zoom));
        Laid laid(c.width, c.height, 10, c.ballSize, c.zoom);
        EXPECT_EQ(laid.layout.isZoomAvailable(), c.available);
        EXPECT_EQ(laid.layout.isZoomActive(), c.active);
    }
}

// The zoom view is the width of a 3:2 window fitted to the screen's height, so at 16:9 more than
// that is visible sideways. ZOOM1 shows 14.22 units of height, ZOOM2 13.33, and the camera's half
// height is half of that, a third of the view.
TEST(Layout, ZoomNarrowsTheView)
{
    struct Case {
        LANDSCAPE_ZOOM_MODE zoom;
        float view, orthoTop;
    };
    for (const Case& c :
         {Case{LANDSCAPE_ZOOM_MODE::ZOOM1, 21.33333f, -0.5f}, Case{LANDSCAPE_ZOOM_MODE::ZOOM2, 20.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << static_cast<int>(c.zoom));
        Laid laid(1920, 1080, 10, 24, c.zoom);
        const DrawingRoutines& dr = laid.layout;
        EXPECT_NEAR(dr.LastCalculatedTarvosPerScreen, c.view, 1e-4);
        EXPECT_NEAR(dr.sceneLayout.cameraHalfHeight, c.view / 3.0f, 1e-4);
        EXPECT_NEAR(laid.VisibleHeight(), c.view * 2.0f / 3.0f, 1e-3);
        // The top is fixed for each mode. At ZOOM2 it lies on the centre of row 0, so the upper
        // half of that row and the frame are outside the window.
        EXPECT_FLOAT_EQ(dr.OrthoTop, c.orthoTop);
        // The board sits beside the panel: left edge of the window at -W/2 + (columns + 1.083) / 2 - 0.79.
        EXPECT_NEAR(dr.OrthoLeft, -c.view / 2.0f + (10.0f + 0.5f + 0.583344f) * 0.5f - 0.7916662f, 1e-4);
        // ZOOM2 is the closest view, so from there the button can only lead back out.
        EXPECT_EQ(dr.sceneLayout.zoomButtonShowsZoomOut, c.zoom == LANDSCAPE_ZOOM_MODE::ZOOM2);
    }
    // The controller's kept copy of the window is applied instead when it asks for it.
    engine::Screen screen;
    screen.SetSize(1920, 1080);
    DrawingRoutines dr;
    dr.BindScreen(&screen);
    dr.SetBoardShape(10, 24);
    // The layout's own result for ZOOM1 would be about -5.917 and -0.5. The kept values differ
    // from both, so the checks pass only if the copy replaces the two of them.
    const engine::Vec2 kept{-3.0f, -0.25f};
    dr.SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE::ZOOM1, &kept);
    EXPECT_FLOAT_EQ(dr.OrthoLeft, -3.0f);
    EXPECT_FLOAT_EQ(dr.OrthoTop, -0.25f);
}

TEST(Layout, ZoomButtonNeedsRoomBesideTheBoard)
{
    // At 3:2 the view fills the screen, so there is no room for the button; at 16:9 there is.
    Laid narrow(1200, 800, 10, 24);
    EXPECT_TRUE(narrow.layout.boardOnTheLeftWhenZoomedGet());
    EXPECT_FALSE(narrow.layout.sceneLayout.zoomButtonVisible);
    Laid wide(1920, 1080, 10, 24);
    EXPECT_FALSE(wide.layout.boardOnTheLeftWhenZoomedGet());
    EXPECT_TRUE(wide.layout.sceneLayout.zoomButtonVisible);
    // The button is two units wide at the scale of the view before it grows for the launcher:
    // about 65.7 pixels per unit, so 131.35 pixels. The grown view would give a smaller button.
    const float px = 1080.0f / (2.0f / 3.0f * kSmallView);
    EXPECT_NEAR(wide.layout.sceneLayout.zoomButtonSize.x, 2.0f * px, 1e-2);
    // A quarter of the 1080 pixels of height, negative because scene y points up.
    EXPECT_NEAR(wide.layout.sceneLayout.zoomButtonAnchoredPosition.y, -270.0f, 1e-3);
    // With a zoom mode set the board is never on the left.
    Laid zoomed(1200, 800, 10, 24, LANDSCAPE_ZOOM_MODE::ZOOM1);
    EXPECT_FALSE(zoomed.layout.boardOnTheLeftWhenZoomedGet());
}

// Boards under 5 columns are filled up to 5: the extra space is 5 - columns, and never below 0.
// The screen-edge rule reaches one column further, so 5 columns get no extra space but still
// count. It also answers by columns alone, since this layout is landscape.
TEST(Layout, NarrowBoardsGetExtraSpaceOnTheRight)
{
    for (auto [columns, extra] :
         {std::pair{2, 3}, std::pair{3, 2}, std::pair{4, 1}, std::pair{5, 0}, std::pair{10, 0}}) {
        Laid laid(1200, 800, columns, 32);
        EXPECT_EQ(laid.layout.FieldExtraRightSpace, extra) << columns << " columns";
        EXPECT_EQ(laid.layout.isScoreAndTarvosUsedOnScreenEdgeInPortrait(), columns < 6);
    }
}

// Scene positions are measured from the screen's centre with y up, and are the converted board
// units times the pixels per unit.
TEST(Layout, PlacementAgreesWithTheSceneConversions)
{
    Laid laid(1920, 1080, 10, 24);
    DrawingRoutines& dr = laid.layout;
    const float px = dr.TARVO_SIZE_IN_PIXELS;
    const engine::Vec2 rect = dr.RectPositionOnBoardUsingTarvoGLUnits(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(rect.x, px * dr.GLXToEngineXTarvoUnits(3.0f));
    EXPECT_FLOAT_EQ(rect.y, px * dr.GLYToEngineYTarvoUnits(4.0f));
    // A top-left anchored rectangle is the centre-anchored one moved by half the screen.
    const engine::Vec2 topLeft = dr.RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeft(3.0f, 4.0f);
    // From the top left corner the same point lies half the screen further right, 960, and half
    // the screen further down, 540, which is subtracted.
    EXPECT_NEAR(topLeft.x, rect.x + 960.0f, 1e-2);
    EXPECT_NEAR(topLeft.y, rect.y - 540.0f, 1e-2);
    const engine::Vec2 top = dr.ScreenSpaceRectPositionOnBoardUsingTarvoGLUnits();
    EXPECT_FLOAT_EQ(top.x, px * dr.GLXToEngineXTarvoUnits(dr.CenterX));
    const engine::Vec2 corner = dr.RectPositionByPercentageOfScreenSizeAnchoredToTopLeft(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(corner.x, 960.0f);
    EXPECT_FLOAT_EQ(corner.y, -270.0f);
    const engine::Vec2 size = dr.RectWidthAndHeightInTarvoUnits(2.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(size.x, 2.0f * px);
    EXPECT_FLOAT_EQ(size.y, px);
    // Despite the name, the scale is that of the 240 x 160 reference screen: 100 x 1920 / 240 =
    // 800 and 16 x 1080 / 160 = 108, turned negative because y points up.
    EXPECT_FLOAT_EQ(dr.ConvertXFor400_300_Projection(100.0f), 800.0f);
    EXPECT_FLOAT_EQ(dr.ConvertYFor400_300_Projection(16.0f), -108.0f);
    EXPECT_FLOAT_EQ(DrawingRoutines::ConvertXPercentToAnchoredCenterFor400_300_Projection_NoScale(50.0f), 0.0f);
    // The two calls are inverses through the aspect ratio: at 16:9 a height of 9 units goes with a
    // width of 16, and the other way round.
    EXPECT_NEAR(dr.calculateTarvosPerScreenWidth(9.0f), 16.0f, 1e-4);
    EXPECT_NEAR(dr.calculateTarvosPerScreenHeight(16.0f), 9.0f, 1e-4);
    // The full-screen conversion is the scene one in pixels of a view W wide.
    EXPECT_NEAR(dr.GLXToEngineXFullScreen(3.0f),
                1920.0f * dr.GLXToEngineXTarvoUnits(3.0f) / dr.LastCalculatedTarvosPerScreen, 1e-2);
}

// The instance is shared by the whole test program, so the test resets it before it starts, to be
// free of earlier tests, and again at the end, to leave nothing behind.
TEST(Layout, InstanceIsCreatedOnFirstAccessAndResetForTests)
{
    DrawingRoutines::ResetInstance();
    DrawingRoutines& first = DrawingRoutines::Instance();
    EXPECT_EQ(&first, &DrawingRoutines::Instance());
    first.SetBoardShape(8, 24);
    DrawingRoutines::ResetInstance();
    const DrawingRoutines& fresh = DrawingRoutines::Instance();
    // 16 is the value of a new object. Seeing 8 here would mean that the shape set above had
    // survived the reset.
    EXPECT_EQ(fresh.kBallColumns, 16);
    EXPECT_TRUE(fresh.Landscape);
    // Until a layout has run this holds the initial 120. The layouts above put a distance in board
    // units there, such as 1.25.
    EXPECT_FLOAT_EQ(fresh.spaceAboveField, 120.0f);
    EXPECT_FLOAT_EQ(fresh.DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300, 40.0f);
    DrawingRoutines::ResetInstance();
}

} // namespace
