// The play field's layout: the board window for the screen's shape and zoom, conversions and placement.
#include "play/DrawingRoutines.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace tarvo {

namespace {

// The local static is built on first use and shared by Instance and ResetInstance, so both act on
// the same slot.
std::unique_ptr<DrawingRoutines>& InstanceSlot()
{
    static std::unique_ptr<DrawingRoutines> instance;
    return instance;
}

// The two board densities: frame, top margin and left margin per column of the view.
struct BoardDensity {
    float frameWidth;
    float fieldTop;    // fraction of the view height
    float leftPerUnit; // fraction of the view width per board unit left of the launcher
    int rows;
    // The launcher's row in board units; it becomes CenterY.
    float centerY;
};

// The view width works out as 1 / leftPerUnit whatever the number of columns: 18.5 units for big
// pieces, about 24.67 for small ones.
constexpr BoardDensity kBigTarvos{
    .frameWidth = 0.21875f, .fieldTop = 0.086935f, .leftPerUnit = 0.054054f, .rows = 7, .centerY = 8.5625f};
constexpr BoardDensity kSmallTarvos{
    .frameWidth = 0.29166666f, .fieldTop = 0.042792767f, .leftPerUnit = 0.04054054f, .rows = 14, .centerY = 15.0f};

} // namespace

DrawingRoutines& DrawingRoutines::Instance()
{
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_unique<DrawingRoutines>();
    }
    return *instance;
}

// Destroys the object, so references taken from Instance() before this dangle. The next Instance()
// call builds a new one with no screen or layout carried over.
void DrawingRoutines::ResetInstance()
{
    InstanceSlot().reset();
}

// The screen is borrowed, not owned: it must outlive this object or be replaced by another bind.
// Null counts as an empty screen. Only the factors are refreshed here; the board layout still
// needs SetupPlayfieldLocations.
void DrawingRoutines::BindScreen(const engine::Screen* screen)
{
    m_screen = screen;
    UpdateScreenFactors();
}

float DrawingRoutines::SCREEN_WIDTH() const
{
    return m_screen ? m_screen->SafeArea().width : 0.0f;
}

float DrawingRoutines::SCREEN_HEIGHT() const
{
    return m_screen ? m_screen->SafeArea().height : 0.0f;
}

bool DrawingRoutines::ScreenIsEmpty() const
{
    // Written as negated comparisons so that a NaN size counts as empty too.
    return !(SCREEN_WIDTH() > 0.0f) || !(SCREEN_HEIGHT() > 0.0f);
}

void DrawingRoutines::UpdateScreenFactors()
{
    // A minimised window keeps the factors of the screen it had.
    if (ScreenIsEmpty()) {
        return;
    }
    SCREEN_WIDTH_FACTOR = SCREEN_WIDTH() / REFERENCE_WIDTH;
    SCREEN_HEIGHT_FACTOR = SCREEN_HEIGHT() / REFERENCE_HEIGHT;
}

// Sets piece size and row count together so they cannot disagree. A size other than
// SMALL_TARVO_SIZE is taken as big.
void DrawingRoutines::SetBoardShape(int columns, int ballSize)
{
    kBallColumns = columns;
    if (ballSize == Tarvo::SMALL_TARVO_SIZE) {
        kBallSize = Tarvo::SMALL_TARVO_SIZE;
        kBallRows = NUM_OF_ROWS_ON_SMALL_TARVOS_SCREEN;
    } else {
        kBallSize = Tarvo::BIG_TARVO_SIZE;
        kBallRows = NUM_OF_ROWS_ON_BIG_TARVOS_SCREEN;
    }
}

// Fills the frame, the board window and the rows for the piece size, with the launcher at 0.45 of
// the view; returns the view width in board units.
float DrawingRoutines::GetBoardValuesBasedOnTarvoSize()
{
    // Passing the current values back in re-derives the rows and turns an unknown size into big,
    // so the density picked next matches both.
    SetBoardShape(kBallColumns, kBallSize);
    const BoardDensity& density = kBallSize == Tarvo::SMALL_TARVO_SIZE ? kSmallTarvos : kBigTarvos;
    // Half the board with its extra half column, plus half a unit: 8 columns give 8.5 * 0.5 + 0.5
    // = 4.75.
    const float halfBoard = (static_cast<float>(kBallColumns) + 0.5f) * 0.5f + 0.5f;
    const float fieldLeft = CenterX - halfBoard * density.leftPerUnit;
    const float fieldTop = density.fieldTop;
    const float width = halfBoard / (CenterX - fieldLeft);
    FrameWidth = density.frameWidth;
    CenterY = density.centerY;
    // A fraction f of the view lies at board x = OrthoLeft + f * width. With 8 big columns
    // fieldLeft is about 0.193, so OrthoLeft is about -3.575 and OrthoRight about 14.925.
    // Vertically the factor 0.75 assumes a 4:3 view.
    OrthoLeft = -(fieldLeft * width);
    OrthoRight = (1.0f - fieldLeft) * width;
    OrthoTop = fieldTop * -0.75f * width;
    OrthoBottom = width * (1.0f - fieldTop) * 0.75f;
    return width;
}

// Recomputes the whole layout from the screen, the board shape and the zoom mode. The order
// matters: board values first, then the portrait or landscape branch that settles the camera
// height, then the pixel scale, then whatever needs that scale. zoomOrthoLeftTop may be null and
// is read only when the zoom is active.
void DrawingRoutines::SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE zoomMode, const engine::Vec2* zoomOrthoLeftTop)
{
    landscapeZoomMode = zoomMode;
    // Layout arithmetic divides by the screen's size: an empty screen (a minimised window) lays out
    // for the last screen it had, or for one pixel before there was any.
    if (!ScreenIsEmpty()) {
        resolution = {SCREEN_WIDTH(), SCREEN_HEIGHT()};
    } else if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        resolution = {1.0f, 1.0f};
    }
    // Starting from defaults clears flags that are only ever raised below, such as
    // scoreSignDoesntFit.
    sceneLayout = PlayfieldSceneLayout{};
    const float resX = resolution.x;
    const float resY = resolution.y;

    // For now CenterX is a fraction of the view, which is what GetBoardValuesBasedOnTarvoSize
    // expects; near the end it is overwritten with the board's middle in board units.
    CenterX = 0.45f;
    float width = GetBoardValuesBasedOnTarvoSize();
    LastCalculatedTarvosPerScreen = width;
    TarvoBoardHeight = 0.75f * width;
    TARVO_SIZE_IN_PIXELS = REFERENCE_WIDTH / width * (resY / REFERENCE_HEIGHT);
    sceneLayout.cameraHalfHeight = width * 2.0f / 3.0f * 0.5f;

    // Only screens of aspect 1.33 or less get the portrait layout: wider ones fit the side panel.
    const float visibleWidth = resX / (resY / (2.0f * sceneLayout.cameraHalfHeight));
    // visibleWidth is the aspect times two thirds of width, so it falls short of width on any
    // screen narrower than 3:2. This test keeps screens between the ratio limit and 3:2, such as
    // 1400 x 1000, in landscape.
    const bool wide = !(resX < resY) && resX / resY > RATIO_LANDSCAPE_AS_PORTRAIT;
    if (visibleWidth < width && !wide) {
        Landscape = false;
        SetupPortrait(width);
    } else {
        Landscape = true;
        // These two are not part of sceneLayout, so the values of an earlier portrait layout would
        // otherwise stay.
        DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300 = DANGER_BAR_DEFAULT_WIDTH;
        DANGER_BAR_GRAY_BG_HEIGHT_FOR_400_BY_300 = DANGER_BAR_DEFAULT_HEIGHT;
        sceneLayout.dangerBandRotated = false;
        // Must come after Landscape is set, which the button's availability depends on, and before
        // the zoom changes LastCalculatedTarvosPerScreen. That way the button keeps its size and
        // place when the player zooms.
        placeLandscapeZoomButton();
        if (isZoomActive()) {
            placeTarvoBoardForZoomedMode(zoomOrthoLeftTop);
        } else {
            KeepLauncherInView();
        }
        sceneLayout.topBarHeight = 0.0f;
    }

    // The final scale: the branches above may have changed the camera height, and the
    // board-to-pixel conversions multiply by this value.
    TARVO_SIZE_IN_PIXELS = resY / (2.0f * sceneLayout.cameraHalfHeight);
    const float screenWidth = resX / TARVO_SIZE_IN_PIXELS;
    sceneLayout.screenWidthInTarvoUnits = screenWidth;
    // Negative when a landscape screen is narrower than the view.
    sceneLayout.sideSpaceInTarvoUnits = (screenWidth - LastCalculatedTarvosPerScreen) * 0.5f;
    if (!Landscape) {
        placeBoardForPortrait(screenWidth, sceneLayout.sideSpaceInTarvoUnits, resY / TARVO_SIZE_IN_PIXELS,
                              sceneLayout.topBarHeight);
    }
    TARVO_Y_STRETCH = 1.0f;
    // The middle of a board reaching from -0.5 to kBallColumns: 3.75 for 8 columns.
    CenterX = (static_cast<float>(kBallColumns) - 0.5f) * 0.5f;
    // With fast draw on, DrawGameScreen sees this flag, places the screen's objects for the new
    // layout and clears it.
    NeedBkgReset = true;
    // Boards under five columns are made up to five: 3 columns give 2, and 5 or more give 0.
    FieldExtraRightSpace = kBallColumns <= 4 ? 5 - kBallColumns : 0;
}

// Portrait: the danger band under the board, a top bar sized to what the screen leaves, and a view
// exactly as wide as the board and its frame (or wider on a squat screen).
void DrawingRoutines::SetupPortrait(float width)
{
    const float resX = resolution.x;
    const float resY = resolution.y;
    const float columns = static_cast<float>(kBallColumns);

    // The band is turned on its side, so its height is the long side, along the board, and its
    // width the thickness. With 8 big columns that is 8.71875 by about 1.516.
    DANGER_BAR_GRAY_BG_HEIGHT_FOR_400_BY_300 = FrameWidth + columns + 0.5f;
    DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300 = DANGER_BAR_GRAY_BG_HEIGHT_FOR_400_BY_300 / 5.75f;
    sceneLayout.dangerBandRotated = true;

    constexpr float kBoardHeight = 16.0f;
    constexpr float kBottomBarHeight = 2.0f;
    width = 2.0f * FrameWidth + columns + 1.0f;
    TarvoBoardHeight = kBoardHeight;
    // Widens the view until 16 units of board fit the screen's height. A 1200 x 1600 screen needs
    // 12 units, more than the 9.4375 of 8 big columns with their frame.
    width = std::max(width, resX * kBoardHeight / resY);

    sceneLayout.scoreBackingScale = 0.6f;
    sceneLayout.scoreBackingAnchoredPosition = {0.0f, -3.5f};
    sceneLayout.topBarContainerScale = 1.0f;
    // What the height leaves beyond the board, for both bars together. From 6 units up the top bar
    // is capped at 4; from 4 up it gets all but the bottom bar's 2; below that it is set to 2 and
    // the view has to grow to make room.
    float topBar = width * resY / resX - kBoardHeight;
    if (topBar >= 6.0f) {
        topBar = 4.0f;
    } else if (topBar >= 4.0f) {
        sceneLayout.scoreBackingScale = 0.4f;
        sceneLayout.scoreBackingAnchoredPosition.y = -45.5f;
        topBar -= 2.0f;
    } else {
        sceneLayout.scoreBackingScale = 0.4f;
        sceneLayout.scoreBackingAnchoredPosition.y = -45.5f;
        sceneLayout.topBarContainerScale = 0.5f;
        topBar = 2.0f;
    }
    sceneLayout.topBarHeight = topBar;

    // Grows the view only in the smallest case. On 1080 x 1920 with 8 big columns about 0.78 units
    // were left, so the bar is 2 and the width becomes 1080 * 20 / 1920 = 11.25.
    width = std::max(width, resX * (topBar + kBoardHeight + kBottomBarHeight) / resY);
    LastCalculatedTarvosPerScreen = width;
    engine::Log::Info("spaceForTopAndBottomBar:", width * resY / resX - kBoardHeight,
                      ", TarvosPerHeight:", width * resY / resX, ", TarvoBoardHeight:", kBoardHeight,
                      ", LastCalculatedTarvosPerScreen:", width, ", topbarHeight:", topBar,
                      ", bottomBarHeight:", kBottomBarHeight);
    // In portrait the view spans the screen's width exactly, so its height follows the screen's
    // shape: 11.25 units across 1080 x 1920 make a half height of 10.
    sceneLayout.cameraHalfHeight = width * (resY / resX) * 0.5f;
    // Landscape is already false here, so this just hides the button.
    placeLandscapeZoomButton();
}

// Runs after the final pixel scale is known, because MIN_SPACE_ABOVE_FIELD is in pixels and has to
// be turned into board units.
void DrawingRoutines::placeBoardForPortrait(float screenWidth, float sideSpace, float screenHeight, float topBarHeight)
{
    const float columns = static_cast<float>(kBallColumns);
    spaceAboveField = 0.5f;
    const float freeHeight =
        screenHeight - (FrameWidth + (DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300 + (OrthoBottom + 0.5f)));
    const float minimum = MIN_SPACE_ABOVE_FIELD / TARVO_SIZE_IN_PIXELS;
    // Only reports the lack of room; the layout carries on with the default half unit above the
    // field.
    if (freeHeight < minimum && freeHeight < 0.5f) {
        sceneLayout.scoreSignDoesntFit = true;
        std::ostringstream error;
        error << "SetupPlayfieldLocations: score sign doesnt fit x " << resolution.x << " y " << resolution.y;
        engine::Log::Warn(error.str());
        AnalyticsComponent::ErrorDetected(error.str());
    }
    if (freeHeight >= minimum && minimum > 0.5f) {
        spaceAboveField = minimum;
    }
    // The frame and the side space cancel out, leaving the board centred in the view: with 8
    // columns in 11.25 units this is -1.875, and the board's middle, 3.75, lies 5.625 from the
    // left edge.
    OrthoLeft = (screenWidth - columns - FrameWidth - sideSpace) * -0.5f + (FrameWidth + 0.5f - sideSpace) * -0.5f;
    OrthoTop = -0.5f - FrameWidth - topBarHeight;
    engine::Log::Info("screenheight:", resolution.y, " width:", resolution.x,
                      " resolution:", resolution.y / resolution.x);
    TARVO_Y_STRETCH = 1.0f;
}

// Pixels per board unit for a view two thirds as high as it is wide: 1080 pixels and a width of 20
// give 81.
float DrawingRoutines::PixelsForTwoThirdsOfView(float viewWidth) const
{
    return resolution.y / (2.0f / 3.0f * viewWidth);
}

// Two thirds of the view's width down leave the small pieces' launcher half below the screen: the
// view grows from its top left corner until the launcher shows whole, the reference screen with it.
void DrawingRoutines::KeepLauncherInView()
{
    // The height from the view's top edge to the launcher's bottom edge. OrthoTop stays as it is,
    // so added height appears at the bottom.
    const float needed = CenterY + LAUNCHER_SIZE * 0.5f - OrthoTop;
    if (2.0f * sceneLayout.cameraHalfHeight >= needed) {
        return;
    }
    sceneLayout.cameraHalfHeight = needed * 0.5f;
    // Keeps the width at 1.5 times the height, which PixelsForTwoThirdsOfView relies on.
    LastCalculatedTarvosPerScreen = 1.5f * needed;
    TarvoBoardHeight = 0.75f * LastCalculatedTarvosPerScreen;
}

bool DrawingRoutines::isZoomAvailable() const
{
    // Reads Landscape and the board shape, so the answer holds only once the current layout has
    // set them.
    return Landscape && kBallRows == NUM_OF_ROWS_ON_SMALL_TARVOS_SCREEN && kBallSize != Tarvo::BIG_TARVO_SIZE;
}

bool DrawingRoutines::isZoomActive() const
{
    return isZoomAvailable() && landscapeZoomMode != LANDSCAPE_ZOOM_MODE::NONE;
}

bool DrawingRoutines::boardOnTheLeftWhenZoomedGet() const
{
    if (landscapeZoomMode != LANDSCAPE_ZOOM_MODE::NONE) {
        return false;
    }
    const float px = PixelsForTwoThirdsOfView(LastCalculatedTarvosPerScreen);
    // True when the margin beside the unzoomed view is under 1.5 units, which hides the zoom
    // button. For small pieces a 16:9 screen leaves about 2.28 units and shows it; a 4:3 screen
    // leaves none.
    return (resolution.x / px - LastCalculatedTarvosPerScreen) * 0.5f < 1.5f;
}

void DrawingRoutines::placeLandscapeZoomButton()
{
    if (!isZoomAvailable()) {
        sceneLayout.zoomButtonVisible = false;
        return;
    }
    const float view = LastCalculatedTarvosPerScreen;
    const float px = PixelsForTwoThirdsOfView(view);
    sceneLayout.zoomButtonSize = {2.0f * px, 2.0f * px};
    // Centres the two-unit button in the left margin, a quarter of the screen down; x and y are
    // offsets from the top left corner. On 1920 x 1080 with small pieces the margin is about 150
    // pixels and the button starts about 9 pixels in.
    sceneLayout.zoomButtonAnchoredPosition = {px * ((resolution.x / px - view) * 0.5f) * 0.5f - px,
                                              -0.25f * resolution.y};
    sceneLayout.zoomButtonShowsZoomOut = landscapeZoomMode == LANDSCAPE_ZOOM_MODE::ZOOM2;
    sceneLayout.zoomButtonVisible = !boardOnTheLeftWhenZoomedGet();
}

// The zoomed view: 20 (ZOOM2) or 21.33 (ZOOM1) units across, the board next to the side panel.
void DrawingRoutines::placeTarvoBoardForZoomedMode(const engine::Vec2* zoomOrthoLeftTop)
{
    const bool zoom2 = landscapeZoomMode == LANDSCAPE_ZOOM_MODE::ZOOM2;
    const float view = zoom2 ? 20.0f : 21.33333f;
    LastCalculatedTarvosPerScreen = view;
    OrthoTop = zoom2 ? 0.0f : -0.5f;
    TARVO_SIZE_IN_PIXELS = PixelsForTwoThirdsOfView(view);
    const float screenWidth = resolution.x / TARVO_SIZE_IN_PIXELS;
    const float side = (screenWidth - view) * 0.5f - 0.7916662f;
    // In the second form the screen's width cancels out and the board's middle lands on the view's
    // centre: 8 columns in a view of 20 give -6.25, which is 3.75 - 10.
    OrthoLeft = boardOnTheLeftWhenZoomedGet()
                    ? side
                    : side - (screenWidth - (static_cast<float>(kBallColumns) + 0.5f + 0.583344f)) * 0.5f;
    // A position given by the caller replaces both computed edges.
    if (zoomOrthoLeftTop) {
        OrthoLeft = zoomOrthoLeftTop->x;
        OrthoTop = zoomOrthoLeftTop->y;
    }
    sceneLayout.cameraHalfHeight = view / 3.0f;
}

// ---- Conversions ----------------------------------------------------------------------------

float DrawingRoutines::GLXToEngineXTarvoUnits(float glX) const
{
    // Board x grows from OrthoLeft at the view's left edge; engine x is 0 at its centre, so
    // OrthoLeft maps to minus half the view's width.
    return glX - 0.5f * LastCalculatedTarvosPerScreen - OrthoLeft;
}

float DrawingRoutines::GLYToEngineYTarvoUnits(float glY) const
{
    // Board y grows downwards and engine y upwards, hence the subtraction. With a stretch of 1,
    // OrthoTop maps to half the screen's height in units.
    return OrthoTop + (resolution.y * 0.5f / TARVO_SIZE_IN_PIXELS - TARVO_Y_STRETCH * glY);
}

float DrawingRoutines::GLXToEngineXFullScreen(float glX) const
{
    // Scales by the live screen width over the view's width rather than by TARVO_SIZE_IN_PIXELS,
    // so it gives 0 while the screen is empty.
    return SCREEN_WIDTH() * GLXToEngineXTarvoUnits(glX) / LastCalculatedTarvosPerScreen;
}

float DrawingRoutines::GLYToEngineYFullScreen(float glY) const
{
    // 0.375 is half of 0.75: the view is taken as 4:3. Dividing by the width here too keeps a unit
    // the same size on both axes.
    return SCREEN_WIDTH() * (OrthoTop + (0.375f * LastCalculatedTarvosPerScreen - glY)) / LastCalculatedTarvosPerScreen;
}

float DrawingRoutines::GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(float x) const
{
    // Reference points scale with the screen's height on both axes, so shapes keep their
    // proportions. If the screen is 12 units high, the 240 reference pixels span 18 units and x =
    // 120 lies 9 units right of OrthoLeft.
    return OrthoLeft +
           x / REFERENCE_WIDTH * (SCREEN_HEIGHT() / TARVO_SIZE_IN_PIXELS * REFERENCE_WIDTH / REFERENCE_HEIGHT);
}

float DrawingRoutines::GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(float y) const
{
    return OrthoTop + y / REFERENCE_HEIGHT * (SCREEN_HEIGHT() / TARVO_SIZE_IN_PIXELS);
}

float DrawingRoutines::ConvertVxrRefferenceYPixelsToTarvoUnits(float y) const
{
    // Here y is measured upwards from the bottom: REFERENCE_HEIGHT gives OrthoTop and 0 gives the
    // screen's bottom edge.
    return OrthoTop + (1.0f - y / REFERENCE_HEIGHT) * (SCREEN_HEIGHT() / TARVO_SIZE_IN_PIXELS);
}

float DrawingRoutines::calculateTarvosPerScreenWidth(float h) const
{
    // The width that goes with a height of h units at the screen's shape: 9 units on 1920 x 1080
    // give 16. calculateTarvosPerScreenHeight is the inverse.
    return resolution.x * h / resolution.y;
}

float DrawingRoutines::calculateTarvosPerScreenHeight(float w) const
{
    return resolution.y * w / resolution.x;
}

// ---- Placement ------------------------------------------------------------------------------

engine::Vec2 DrawingRoutines::RectPositionOnBoardUsingTarvoGLUnits(float x, float y) const
{
    // The result is a pixel offset from the screen's centre with y upwards, so it suits rectangles
    // anchored at the centre.
    return {TARVO_SIZE_IN_PIXELS * GLXToEngineXTarvoUnits(x), TARVO_SIZE_IN_PIXELS * GLYToEngineYTarvoUnits(y)};
}

engine::Vec2 DrawingRoutines::RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeft(float x, float y) const
{
    // Adding half a screen in units moves the origin to the top left corner: OrthoTop gives 0 and
    // points below it are negative. Dividing by the stretch undoes the multiplication in
    // GLYToEngineYTarvoUnits.
    return RectPositionOnBoardUsingTarvoGLUnits(x + resolution.x * 0.5f / TARVO_SIZE_IN_PIXELS,
                                                y + resolution.y * 0.5f / (TARVO_SIZE_IN_PIXELS * TARVO_Y_STRETCH));
}

engine::Vec2 DrawingRoutines::RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeftStartingAtLeftSideOfScreen(float x,
                                                                                                              float y)
{
    // This writes the shared scale, which is why the method is not const. In landscape it equals
    // the layout's own scale.
    TARVO_SIZE_IN_PIXELS = PixelsForTwoThirdsOfView(LastCalculatedTarvosPerScreen);
    const float margin = (resolution.x / TARVO_SIZE_IN_PIXELS - LastCalculatedTarvosPerScreen) * 0.5f;
    return RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeft(x - margin, y);
}

engine::Vec2 DrawingRoutines::RectPositionOnBoardUsingVxrPixelRefferenceCordinates(float x, float y) const
{
    // OrthoLeft is added by the first conversion and taken off again by the second, so x stays
    // fixed to the screen wherever the board sits.
    return RectPositionOnBoardUsingTarvoGLUnits(GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(x),
                                                GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(y));
}

engine::Vec2 DrawingRoutines::ScreenSpaceRectPositionOnBoardUsingTarvoGLUnits() const
{
    // The top middle of the field: row 0 is centred on y = 0, so its upper edge is at -0.5.
    // CenterX must already be in board units.
    return {TARVO_SIZE_IN_PIXELS * GLXToEngineXTarvoUnits(CenterX),
            TARVO_SIZE_IN_PIXELS * GLYToEngineYTarvoUnits(-0.5f)};
}

engine::Vec2 DrawingRoutines::RectPositionByPercentageOfScreenSizeAnchoredToTopLeft(float wPct, float hPct) const
{
    // The height is negated because y grows upwards from the top left anchor: 0.51 and 0.95 on
    // 1920 x 1080 give about 979 and -1026.
    return {SCREEN_WIDTH() * wPct, -SCREEN_HEIGHT() * hPct};
}

engine::Vec2 DrawingRoutines::RectWidthAndHeightInTarvoUnits(float w, float h, bool isRotated) const
{
    // The stretch acts on the screen's vertical, which is the width of a rectangle turned on its
    // side.
    return {TARVO_SIZE_IN_PIXELS * w * (isRotated ? TARVO_Y_STRETCH : 1.0f),
            TARVO_SIZE_IN_PIXELS * h * (isRotated ? 1.0f : TARVO_Y_STRETCH)};
}

engine::Vec2 DrawingRoutines::RectWidthAndHeightInReferenceResolutionUnitsScaledByScreenHeightAndWidth(float w,
                                                                                                       float h) const
{
    // Each axis has its own factor, so proportions change on a screen not shaped like the
    // reference one.
    return {SCREEN_WIDTH_FACTOR * w, SCREEN_HEIGHT_FACTOR * h};
}

engine::Vec2 DrawingRoutines::TransformLocalScaleByTarvoSize(float x, float y) const
{
    return {TARVO_SIZE_IN_PIXELS * x, TARVO_SIZE_IN_PIXELS * y * TARVO_Y_STRETCH};
}

void DrawingRoutines::SetPositionOnBoardUsingTarvoGLUnits(engine::GameObject& obj, float x, float y) const
{
    // Scene objects are placed in board units, not pixels: the camera, sized from
    // sceneLayout.cameraHalfHeight, does the scaling.
    obj.transform.position = {GLXToEngineXTarvoUnits(x), GLYToEngineYTarvoUnits(y)};
}

} // namespace tarvo
