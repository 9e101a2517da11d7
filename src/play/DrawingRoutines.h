// The play field's layout state and drawing routines: where the board, launcher and panels lie on screen.
#pragma once

#include "base/TarvoType.h"
#include "engine/core/GameObject.h"
#include "play/Tarvo.h"
#include "player/PlayerEnums.h"

#include <cstddef>
#include <vector>

namespace engine {
class RectTransform;
class Screen;
} // namespace engine

namespace tarvo {

class ArenaStartScreen;
class GameManagerState;
class TarvoSprite;
struct ScreenRawImage;
struct ScreenText;

// The parts of the launcher that DrawGunPart knows.
enum GunPart { GUN_BASE = 0, GUN_PART = 1, GUN_STAR = 2 };

// What a layout decided for the scene objects around the board (cameras, score backing, top bar,
// danger band, zoom button); the controller applies it to its objects. Sizes and positions in
// pixels of the safe-area canvas unless named in board units.
struct PlayfieldSceneLayout {
    // Orthographic half-height of the main and the full-screen camera, in board units.
    float cameraHalfHeight = 0.0f;
    // Screen width in board units and the space beside the board, for the top and bottom bars.
    float screenWidthInTarvoUnits = 0.0f;
    float sideSpaceInTarvoUnits = 0.0f;
    // Height of the portrait top bar in board units (0 in landscape).
    float topBarHeight = 0.0f;
    float scoreBackingScale = 0.6f;
    engine::Vec2 scoreBackingAnchoredPosition{0.0f, -3.5f};
    float topBarContainerScale = 1.0f;
    // In portrait the danger band lies under the board, turned by 90 degrees.
    bool dangerBandRotated = false;
    bool zoomButtonVisible = false;
    engine::Vec2 zoomButtonAnchoredPosition;
    engine::Vec2 zoomButtonSize;
    // The zoom button shows its zoom-out icon (in ZOOM2) instead of its zoom-in icon.
    bool zoomButtonShowsZoomOut = false;
    // The portrait screen is too short for the score sign; the layout went ahead anyway.
    bool scoreSignDoesntFit = false;
};

class DrawingRoutines final {
public:
    // ---- The one instance -------------------------------------------------------------------
    // Created on first access and kept for the life of the program; the game uses only this one.
    static DrawingRoutines& Instance();
    // Drops the instance so the next access starts from the creation values (tests).
    static void ResetInstance();

    // Reads the usable screen from this screen from now on (the engine's, bound by the controller at
    // start-up) and takes its screen factors. Until bound the usable screen is empty.
    void BindScreen(const engine::Screen* screen);

    // ---- Constants ----------------------------------------------------------------------------
    static constexpr float REFERENCE_WIDTH = 240.0f;
    static constexpr float REFERENCE_HEIGHT = 160.0f;
    static constexpr int NUM_OF_ROWS_ON_BIG_TARVOS_SCREEN = 7;
    static constexpr int NUM_OF_ROWS_ON_SMALL_TARVOS_SCREEN = 14;
    static constexpr float BIG_TARVO_SIZE = 32.0f;
    static constexpr float MIN_SPACE_ABOVE_FIELD = 120.0f; // pixels
    static constexpr float RATIO_LANDSCAPE_AS_PORTRAIT = 1.33f;
    static constexpr float CEILING_RIM_HEIGHT = 0.25f;
    static constexpr float TARVO_SPRITE_WIDTH_HEIGHT = 2.56f;
    static constexpr float DARKBRICK_TILESIZE = 1.28f;
    static constexpr float TARVO_PUSHER_X_CORD = 191.0f;
    static constexpr float VATOR_TARVO_X_CORD = 190.0f;
    static constexpr float SCORE_SIGN_TEXT_HEIGHT_IN_TARVO_UNITS_IN_PORTRAIT = 0.5f;
    static constexpr const char* LAYER_NAME_BACKGROUND = "background";
    static constexpr const char* LAYER_NAME_GAME = "game";
    static constexpr const char* LAYER_NAME_BONUS = "bonus";
    static constexpr const char* LAYER_NAME_DEFAULT = "default";
    static constexpr float DANGER_BAR_DEFAULT_WIDTH = 40.0f;
    static constexpr float DANGER_BAR_DEFAULT_HEIGHT = 230.0f;
    // The launcher's base and turret, square, in board units.
    static constexpr float LAUNCHER_SIZE = 2.725f;

    // ---- Usable screen ------------------------------------------------------------------------
    // Width and height of the bound screen's safe area in pixels, read anew on every call.
    float SCREEN_WIDTH() const;
    float SCREEN_HEIGHT() const;
    // SCREEN_WIDTH_FACTOR and SCREEN_HEIGHT_FACTOR from the current safe area (on every orientation
    // change); an empty safe area keeps them.
    void UpdateScreenFactors();
    // The safe area has no pixels: a minimised window, or no screen bound.
    bool ScreenIsEmpty() const;

    // ---- Layout state -------------------------------------------------------------------------
    // Board shape: kBallColumns live columns; kBallSize 24 gives small pieces with 14 rows, any other
    // value big pieces (32) with 7 rows. Levels and the random-board difficulties set it here.
    void SetBoardShape(int columns, int ballSize);

    float SCREEN_WIDTH_FACTOR = 0.0f;
    float SCREEN_HEIGHT_FACTOR = 0.0f;
    // The usable size (x width, y height, pixels) the current layout was made for; the controller
    // lays out again when the safe area differs from it.
    engine::Vec2 resolution;
    float TARVO_SIZE_IN_PIXELS = 1.0f; // pixels per board unit
    float TARVO_Y_STRETCH = 1.0f;
    float spaceAboveField = 120.0f; // board units
    float OrthoLeft = 0.0f;
    float OrthoRight = 0.0f;
    float OrthoTop = 0.0f;
    float OrthoBottom = 0.0f;
    float FrameWidth = 0.0f;
    float CenterX = 0.0f;
    float CenterY = 0.0f;
    int FieldExtraRightSpace = 0;
    int kBallColumns = 16;
    int kBallRows = NUM_OF_ROWS_ON_BIG_TARVOS_SCREEN;
    int kBallSize = Tarvo::BIG_TARVO_SIZE;
    float LastCalculatedTarvosPerScreen = 0.0f; // view width in board units
    float TarvoBoardHeight = 0.0f;
    bool Landscape = true;
    bool LandScapeZoomInGameActivatedFromPortrait = false;
    bool NeedBkgReset = false;
    // Length of the danger meter (the level's danger steps) and the shots counted towards it.
    int DangerIncrements = 8;
    int CounterInterval = 4;
    float DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300 = DANGER_BAR_DEFAULT_WIDTH;
    float DANGER_BAR_GRAY_BG_HEIGHT_FOR_400_BY_300 = DANGER_BAR_DEFAULT_HEIGHT;
    // The zoom mode of the last layout.
    LANDSCAPE_ZOOM_MODE landscapeZoomMode = LANDSCAPE_ZOOM_MODE::NONE;
    // The scene objects' part of the last layout.
    PlayfieldSceneLayout sceneLayout;

    float SpaceAboveFieldInTarvoUnits() const { return spaceAboveField; }
    float SpaceAboveFieldInPixels() const { return spaceAboveField * TARVO_SIZE_IN_PIXELS; }

    // ---- Layout computation -------------------------------------------------------------------
    // Lays the play field out for the current safe area, board shape and zoom mode; zoomMode is the
    // player's stored LandscapeZoomMode (the layout keeps it for isZoomActive until the next layout).
    // When zoomOrthoLeftTop is given (the controller's kept copy) a zoomed layout uses it instead.
    void SetupPlayfieldLocations(LANDSCAPE_ZOOM_MODE zoomMode, const engine::Vec2* zoomOrthoLeftTop = nullptr);

    // ---- Layout queries -----------------------------------------------------------------------
    bool isZoomAvailable() const;
    bool isZoomActive() const;
    bool ZoomOn() const { return false; }
    bool ZoomAllowed() const { return false; }
    bool isDangerBarOnSideInPortrait() const { return false; }
    bool isScoreAndTarvosUsedOnScreenEdgeInPortrait() const { return kBallColumns < 6; }
    // In landscape with no zoom mode: the screen leaves too little room beside the board for the zoom button.
    bool boardOnTheLeftWhenZoomedGet() const;
    float vatorTarvoPositionWhenOnLeft() const { return 0.0f; }
    float vatorTarvoPositionWhenOnRight() const { return static_cast<float>(kBallColumns) - 0.5f; }
    float vatorPusherPositionWhenOnLeft() const { return -0.5f; }
    float vatorPusherPositionWhenOnRight() const { return static_cast<float>(kBallColumns); }

    // ---- Coordinate conversions ---------------------------------------------------------------
    // Board units (GL units) to scene units, which are board units centred on the camera.
    float GLXToEngineXTarvoUnits(float glX) const;
    float GLYToEngineYTarvoUnits(float glY) const;
    // Board units to pixels of the full-screen canvas.
    float GLXToEngineXFullScreen(float glX) const;
    float GLYToEngineYFullScreen(float glY) const;
    // The 240 x 160 reference screen to board units.
    float GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(float x) const;
    float GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(float y) const;
    float ConvertVxrRefferenceYPixelsToTarvoUnits(float y) const;
    // The 400 x 300 reference screen.
    float ConvertXFor400_300_Projection(float x) const { return SCREEN_WIDTH_FACTOR * x; }
    float ConvertYFor400_300_Projection(float y) const { return -(SCREEN_HEIGHT_FACTOR * y); }
    static float ConvertXFor400_300_Projection_NoScale(float x) { return x; }
    static float ConvertYFor400_300_Projection_NoScale(float y) { return -y; }
    static float ConvertXPercentToAnchoredCenterFor400_300_Projection_NoScale(float x)
    {
        return x / 100.0f * 240.0f - 120.0f;
    }
    static float ConvertXToAnchoredCenterFor400_300_Projection_NoScale(float x) { return x - 120.0f; }
    // Board units across for a height h, and down for a width w, at the layout's resolution.
    float calculateTarvosPerScreenWidth(float h) const;
    float calculateTarvosPerScreenHeight(float w) const;

    // ---- Placement --------------------------------------------------------------------------
    // Anchored positions and sizes, in canvas pixels, for rectangles anchored at the centre of the
    // safe-area canvas unless the name says otherwise.
    engine::Vec2 RectPositionOnBoardUsingTarvoGLUnits(float x, float y) const;
    engine::Vec2 RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeft(float x, float y) const;
    // Also sets TARVO_SIZE_IN_PIXELS to the size that fits 2/3 of the view width down the screen.
    engine::Vec2 RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeftStartingAtLeftSideOfScreen(float x, float y);
    engine::Vec2 RectPositionOnBoardUsingVxrPixelRefferenceCordinates(float x, float y) const;
    // The top centre of the board.
    engine::Vec2 ScreenSpaceRectPositionOnBoardUsingTarvoGLUnits() const;
    // wPct and hPct are fractions of the screen, not percents.
    engine::Vec2 RectPositionByPercentageOfScreenSizeAnchoredToTopLeft(float wPct, float hPct) const;
    engine::Vec2 RectWidthAndHeightInTarvoUnits(float w, float h, bool isRotated) const;
    engine::Vec2 RectWidthAndHeightInReferenceResolutionUnitsScaledByScreenHeightAndWidth(float w, float h) const;
    engine::Vec2 TransformLocalScaleByTarvoSize(float x, float y) const;
    // Places a scene object (a piece, a mask) at a board position.
    void SetPositionOnBoardUsingTarvoGLUnits(engine::GameObject& obj, float x, float y) const;

    // ---- Game screen drawing ------------------------------------------------------------------
    // The danger level shown, moving towards CounterInterval, and the ceiling height shown (rows),
    // moving towards the controller's WallDrops.
    float CounterY = 0.0f;
    float WallY = 0.0f;

    // Once per frame in the play modes: the background set-up after a layout (with UseFastDraw on;
    // not while the screen is empty), the danger bar, the board's pieces, the ceiling, the
    // launcher's turret and the robot.
    void DrawGameScreen(GameManagerState& gm);
    // After every layout: places and sizes the screen's objects for it. On an empty screen the
    // objects stay where they were.
    void SetupFastDrawBackground(GameManagerState& gm);
    void ResetFastDrawBackground(GameManagerState& gm) { SetupFastDrawBackground(gm); }
    // The danger alarm and the meter's easing towards CounterInterval.
    void DrawDangerBar(GameManagerState& gm);
    // The ceiling's easing towards WallDrops (and back up while the sink timer runs).
    void DrawWall(GameManagerState& gm);
    // Puts the ceiling and its rim at WallY.
    void PlaceCeiling(GameManagerState& gm);
    // GUN_PART turns the turret to the controller's GunAngle; the other parts draw nothing.
    void DrawGunPart(GunPart part, int which, GameManagerState& gm);
    void positionDangerBarLiquidAndTarvo(GameManagerState& gm);
    void HideUnneededGameBoardUI(GameManagerState& gm);
    // After every layout: the top bar, wood buttons and frame across a screen barWidth units wide
    // (nothing moves on an empty screen).
    void PlaceTopAndBottomBar(GameManagerState& gm, float barWidth);
    // Places a tiled picture at board (x, y), w x h units, repeated xRepeat by yRepeat times.
    void tileRawImage(ScreenRawImage& image, float x, float y, float w, float h, float xRepeat, float yRepeat) const;
    void placeScoreSignText(GameManagerState& gm);
    void placeTarvosUsedSignTextForZoomedMode(GameManagerState& gm);
    void placeScoreTextForZoomedMode(ScreenText& text, GameManagerState& gm);
    void placeTarvosUsedTextForZoomedMode(ScreenText& text, GameManagerState& gm);
    void HideVxrLevelSignTMP(GameManagerState& gm);
    // Draws one piece: kind in pose at board (x, y) (or, not board-sized, at a local position),
    // scaled and turned by rotation degrees.
    void DrawTarvo(GameManagerState& gm, TarvoType kind, int pose, TarvoSprite& piece, float x, float y, float scale,
                   float rotation, bool boardSized);
    // The frame of a sprite list a pose shows: (pose + 1) / 2 for odd poses, 0 for even ones,
    // modulo the list's length (0 for an empty list).
    static std::size_t PoseFrameIndex(int pose, std::size_t frames);

    // ---- Screen object groups ---------------------------------------------------------------
    // Each switch shows or hides one screen's objects together.
    // The game screen: its containers, the board canvas and the pieces; hiding also hides the bonus.
    void ShowPlayFieldObjects(bool show, GameManagerState& gm);
    // The pause and help panels cover the game screen, which goes while they are shown.
    void ShowAllPauseObjects(bool show, GameManagerState& gm);
    void ShowAllHelpObjects(bool show, GameManagerState& gm);
    void ShowTextEntryObjects(bool show, GameManagerState& gm);
    void ShowStartupContainer(bool show, GameManagerState& gm);
    void ShowPrefsObjectsContainer(bool show, GameManagerState& gm);
    void ShowAllQuestionObjects(bool show, GameManagerState& gm);
    void ShowAllMessageObjects(bool show, GameManagerState& gm);
    void ShowAllBonusObjects(bool show, GameManagerState& gm);
    // The menu; hiding closes the classic popup, and the left menu's panel buttons show with it
    // unless a panel that covers them is open. The old menus' containers always go.
    void ShowMenuObjects(bool show, GameManagerState& gm);
    // The bonus and the message go before a game is laid out.
    void clearSreenForGamePlay(GameManagerState& gm);

    // ---- Popup slide --------------------------------------------------------------------------
    static constexpr float kPopupSlideSeconds = 0.25f;
    // A wood popup slides in from one screen width to the left to (x, y) with the whoosh, shown
    // with `others`; z is not used.
    void AnimatePopupIn(engine::RectTransform& rect, GameManagerState& gm, float x, float y, float z,
                        const std::vector<engine::GameObject*>& others = {});
    // It slides out to one screen width to the left and is hidden with `others`, then waits at the
    // x it left from for its next slide in. A later slide of the same popup cancels this one.
    void AnimatePopupOut(engine::RectTransform& rect, GameManagerState& gm,
                         const std::vector<engine::GameObject*>& others = {});
    // The tournament start screen's popups slide from and to three of their own widths to the left.
    void AnimatePopupIn(engine::RectTransform& rect, const ArenaStartScreen& screen, float x, float y, float z,
                        const std::vector<engine::GameObject*>& others = {});
    void AnimatePopupOut(engine::RectTransform& rect, const ArenaStartScreen& screen,
                         const std::vector<engine::GameObject*>& others = {});

    // The creation values, unbound to any screen.
    DrawingRoutines() = default;

private:
    float GetBoardValuesBasedOnTarvoSize();
    void SetupPortrait(float width);
    void placeLandscapeZoomButton();
    void KeepLauncherInView();
    void placeTarvoBoardForZoomedMode(const engine::Vec2* zoomOrthoLeftTop);
    void placeBoardForPortrait(float screenWidth, float sideSpace, float screenHeight, float topBarHeight);
    // Pixels per board unit when 2/3 of the view width fills the screen height.
    float PixelsForTwoThirdsOfView(float viewWidth) const;

    const engine::Screen* m_screen = nullptr;
};

} // namespace tarvo
