// The game screen's scene objects that the controller holds by name: the camera, the canvas over
// the safe area, and the pictures, tiled pictures and texts the screen drawing places.
#pragma once

#include "play/GameBoardUIElementCanvas.h"
#include "play/GameScreenArt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class Label;
class RawImage;
class RectTransform;
class Screen;
class Texture;
} // namespace engine

namespace tarvo {

class BgMover;
class GameManagerState;

// A picture on the canvas and the art it shows (made again at its drawn size after each layout).
struct ScreenImage {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    ScreenPicture picture = ScreenPicture::Background;
};

// A picture repeated over its rectangle; its tile is made at the size one repeat is drawn at.
struct ScreenRawImage {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::RawImage* image = nullptr;
    ScreenPicture picture = ScreenPicture::Background;
};

struct ScreenText {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Label* label = nullptr;
};

// A rectangle that only holds others (it turns or scales them together).
struct ScreenRect {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
};

struct GameScreenObjects {
    // Render group of what the full-screen camera draws (the margins round the safe area).
    static constexpr std::uint32_t kFullScreenGroup = 2;

    engine::GameObject* root = nullptr;
    engine::Camera* MainCamera = nullptr;
    engine::Canvas* canvas = nullptr;
    // The containers the screen shows and hides together, over the safe area: the background behind
    // the board, the board and its launcher, the buttons, and the texts.
    ScreenRect PlayFieldBackgroundCanvas;
    ScreenRect PlayFieldGameCanvas;
    ScreenRect GameSafeAreaContainer;
    ScreenRect GameTextsContainer;
    // The board canvas: the four spaces round the board and the in-game buttons' containers.
    ScreenRect GameBoardAreaCanvas;
    ScreenRect leftBoardSpace;
    ScreenRect rightBoardSpace;
    ScreenRect topBoardSpace;
    ScreenRect bottomBoardSpace;
    ScreenRect gameButtonContainer;
    ScreenRect leftGameButtonContainer;
    // The controller's board canvas over them (GameBoardUIElementCanvasInstance).
    GameBoardUIElementCanvas boardCanvas;
    // Under everything: the background over the whole screen, margins outside the safe area included.
    engine::Camera* FullScreenCamera = nullptr;
    engine::Canvas* fullScreenCanvas = nullptr;
    ScreenRawImage FullScreenBackground;
    // The background picture: the mover sits on the full-screen background (its still tiled
    // image) and shows the picture on its tiles behind the board too.
    BgMover* bgMover = nullptr;
    // Black panels over the margins outside the safe area, fitted with the main camera and shown
    // only when a window tints them.
    ScreenImage IphoneXTintTop;
    ScreenImage IphoneXTintBottom;
    ScreenImage IphoneXTintLeft;
    ScreenImage IphoneXTintRight;

    // Behind the board.
    ScreenRawImage DarkBricks;
    // The ceiling and the kill zone.
    ScreenImage Ceiling;
    ScreenImage CeilingRim;
    ScreenImage KillZoneLaserImage;
    ScreenRawImage KillZoneLaserRawImage;
    ScreenImage KillZoneBarSafeArea;
    // The frame round the board: left, right and top strips.
    std::array<ScreenImage, 3> FrameBars;
    // The launcher: base, bottom of base, and the turret in its turning container.
    ScreenImage GunBase;
    ScreenImage GunBottomOfBase;
    ScreenRect GunTurretContainer;
    ScreenImage GunTurret;
    // The lift's pushers.
    ScreenImage TarvoPusherImage;
    ScreenImage movingTarvoPusherImage;
    // The side danger bar and its dark inner rectangle (laid out, never shown).
    ScreenImage DangerBarBgImage;
    ScreenImage DangerBarDarkRect;
    ScreenImage DangerSignImage;
    ScreenText DangerLabelTMP;
    // The top bar: its own picture stays hidden; the wood plank and the danger meter (the liquid
    // under its steel bezel, in the plank's slot) are its children, in its 834-wide units.
    ScreenImage TopBarImage;
    ScreenImage TopBarWood;
    ScreenRect TopBarDangerMeter;
    ScreenImage TopBarDangerBarLiquidRect;
    ScreenImage TopBarDangerBarFrame;
    // The player's character riding the liquid's edge (its picture is the controller's).
    ScreenImage TopBarDangerBarTarvo;
    // The level bar (laid out for the board canvas, never shown).
    ScreenImage LevelBar;
    // Buttons.
    ScreenImage NewPauseButtonRT;
    ScreenImage WoodPauseButton;
    ScreenImage WoodHelpButton;
    // The landscape zoom button beside the board, showing one of its two icons.
    ScreenRect LandscapeZoomButton;
    ScreenImage ZoomInButtonIcon;
    ScreenImage ZoomOutButtonIcon;
    // Lives.
    ScreenText VxrLivesTMP;
    std::array<ScreenImage, 3> Hearts;
    // Signs and texts.
    ScreenText ScoreSign;
    ScreenText ScoreText;
    ScreenText TarvosUsedSign;
    ScreenText TarvosUsedText;
    // The score's last increment, lit up and fading after it.
    ScreenText IncScoreTMP;
    ScreenText VxrLevelSignTMP;
    ScreenText VxrPressToPlaySignTMP;
    ScreenText VxrBonusScoreTMP;

    // The first piece picture made here (none while the controller's pictures are a piece set's).
    std::shared_ptr<engine::Texture> madeFirstPiecePicture;

    // Every picture and tiled picture, for remaking their art after a layout.
    std::vector<ScreenImage*> images;
    std::vector<ScreenRawImage*> rawImages;
};

namespace GameScreen {

// The controller's game screen, built under its object on first use.
GameScreenObjects& Objects(GameManagerState& gm);
// Makes every picture of the screen again at the pixel size it is now drawn at (after a layout);
// pictures already at that size are kept.
void RefreshPictures(GameScreenObjects& objects);
// The controller's piece pictures at one board unit's pixel size, kept when already that size.
void MakePiecePictures(GameManagerState& gm, int side);

} // namespace GameScreen

} // namespace tarvo
