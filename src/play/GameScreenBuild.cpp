// Building the game screen's scene objects under the controller, and making their pictures.
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/BgMover.h"
#include "play/CameraSizeHandle.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "play/art/ArtLibrary.h"

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace tarvo::GameScreen {

namespace {

using engine::SortingLayer;

// The drawing order of the screen: behind the board, the board's own parts, and the panels over it.
struct Layer {
    // The layer is compared first and the order only within one layer: the bricks at order 1 of
    // Background still lie under the field at order 0 of Default.
    SortingLayer layer;
    int order;
};
constexpr Layer kBehind{SortingLayer::Background, 0};
constexpr Layer kBricks{SortingLayer::Background, 1};
constexpr Layer kField{SortingLayer::Default, 0};
// Orders 0 to 2 of this layer are taken by the ceiling, its rim and the kill line; the launcher's
// base and turret use 4 and 5, so the launcher is drawn over all of them.
constexpr Layer kLauncher{SortingLayer::Default, 3};
constexpr Layer kPanel{SortingLayer::Bonus, 0};
// Order 1 is left free for the danger liquid, which has to lie over the wood and under its frame.
constexpr Layer kPanelTop{SortingLayer::Bonus, 2};
constexpr Layer kText{SortingLayer::Bonus, 4};

// Makes the objects and fills the slots of the screen's record in place. Picture and Tiled also
// register the address of their slot, and RefreshPictures later walks those lists. A slot must
// therefore be a member of the record itself, and the record must not be copied or moved
// afterwards, or the lists would point at the old slots.
class Builder final {
public:
    Builder(engine::Scene& scene, GameScreenObjects& objects) : m_scene(scene), m_objects(objects) {}

    ScreenRect Rect(const std::string& name, engine::GameObject& parent)
    {
        engine::GameObject& object = m_scene.CreateObject(name, &parent);
        return {&object, &object.AddComponent<engine::RectTransform>()};
    }
    // A container over the whole of its parent.
    ScreenRect Container(const std::string& name, engine::GameObject& parent)
    {
        ScreenRect made = Rect(name, parent);
        // Anchors on opposite corners make the rectangle follow its parent's size, and the zero
        // sizeDelta leaves no margin, so a container needs no new layout when the canvas changes.
        made.rect->anchorMin = {0.0f, 0.0f};
        made.rect->anchorMax = {1.0f, 1.0f};
        made.rect->sizeDelta = {};
        return made;
    }
    void Picture(ScreenImage& slot, const std::string& name, engine::GameObject& parent, ScreenPicture picture,
                 Layer layer)
    {
        const ScreenRect made = Rect(name, parent);
        // The image gets no texture here, because its size on the screen is not known yet; the
        // slot keeps which picture it wants, and RefreshPictures paints that at the measured size.
        slot = {made.object, made.rect, &made.object->AddComponent<engine::Image>(), picture};
        slot.image->SetSortingLayer(layer.layer);
        slot.image->SetSortingOrder(layer.order);
        m_objects.images.push_back(&slot);
    }
    // Like Picture, but for an image that repeats its tile. It goes into a list of its own because
    // the size to paint is that of one repeat, not of the whole rectangle.
    void Tiled(ScreenRawImage& slot, const std::string& name, engine::GameObject& parent, ScreenPicture picture,
               Layer layer)
    {
        const ScreenRect made = Rect(name, parent);
        slot = {made.object, made.rect, &made.object->AddComponent<engine::RawImage>(), picture};
        slot.image->SetSortingLayer(layer.layer);
        slot.image->SetSortingOrder(layer.order);
        m_objects.rawImages.push_back(&slot);
    }
    // Texts are in neither picture list, as they have no picture to repaint. With no text given,
    // the label starts empty and is written during play.
    void Text(ScreenText& slot, const std::string& name, engine::GameObject& parent, engine::Color color,
              const std::string& text = {})
    {
        const ScreenRect made = Rect(name, parent);
        slot = {made.object, made.rect, &made.object->AddComponent<engine::Label>()};
        slot.label->SetSortingLayer(kText.layer);
        slot.label->SetSortingOrder(kText.order);
        slot.label->SetColor(color);
        slot.label->SetText(text);
        slot.label->SetBold(true);
        slot.label->SetShadowOffset(2.0f);
    }

private:
    engine::Scene& m_scene;
    GameScreenObjects& m_objects;
};

// The game's background pictures: the current set and the classic ones.
BgMover::Picture BackgroundPicture(int frame)
{
    // The frame is captured by value, since the mover keeps this function and calls it long after
    // BackgroundPicture has returned, each time with the size it needs.
    return [frame](int width, int height) {
        return ArtLibrary::Instance().Texture(ArtId::Background, frame, ArtSize{width, height});
    };
}

// The mover on the full-screen background, whose still image it fills, and its tiles behind the board.
void BuildBackgroundMover(engine::Scene& scene, GameScreenObjects& o, engine::GameObject& tilesParent)
{
    // The full-screen background's slot must be filled before this runs: the mover is added to its
    // object and takes over its image.
    BgMover& mover = o.FullScreenBackground.object->AddComponent<BgMover>();
    mover.BgSprites = {BackgroundPicture(0), BackgroundPicture(1)};
    mover.TarvoOriginalBgSprites = {BackgroundPicture(2), BackgroundPicture(3)};
    mover.StaticTiledBackgroundRawImage = o.FullScreenBackground.image;
    // One image for each cell of the rows by columns grid, added in index order. The tiles are not
    // registered for RefreshPictures; their pictures come from the mover's lists above.
    for (int i = 0; i < BgMover::NUM_OF_TILE_ROWS * BgMover::NUM_OF_TILE_COLS; ++i) {
        engine::GameObject& tile = scene.CreateObject("MovingImage" + std::to_string(i), &tilesParent);
        tile.AddComponent<engine::RectTransform>();
        auto& image = tile.AddComponent<engine::Image>();
        image.SetSortingLayer(kBehind.layer);
        image.SetSortingOrder(kBehind.order);
        mover.MovingImages.push_back(&image);
    }
    o.bgMover = &mover;
}

// The four black tints over the margins, hidden until a window tints them.
void BuildMarginTints(engine::Scene& scene, GameScreenObjects& o, engine::GameObject& fullCanvas)
{
    // One white pixel serves all four tints: a plain texture stretched to any size stays plain,
    // and the image's colour alone makes it black.
    const engine::Color32 white{255, 255, 255, 255};
    const auto pixel = engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&white, 1));
    for (auto [slot, name] :
         {std::pair{&o.IphoneXTintTop, "IphoneXTintTop"}, std::pair{&o.IphoneXTintBottom, "IphoneXTintBottom"},
          std::pair{&o.IphoneXTintLeft, "IphoneXTintLeft"}, std::pair{&o.IphoneXTintRight, "IphoneXTintRight"}}) {
        engine::GameObject& object = scene.CreateObject(name, &fullCanvas);
        *slot = {&object, &object.AddComponent<engine::RectTransform>(), &object.AddComponent<engine::Image>(),
                 ScreenPicture::Background};
        // These slots are not in the picture lists, so the Background value they carry is only a
        // filler and RefreshPictures never replaces the pixel.
        slot->image->SetTexture(pixel);
        slot->image->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        slot->image->SetSortingLayer(kBehind.layer);
        // One order above the full-screen background, so that a tint covers it where the two
        // overlap.
        slot->image->SetSortingOrder(kBehind.order + 1);
        slot->image->SetRenderGroups(GameScreenObjects::kFullScreenGroup);
        object.SetActive(false);
    }
}

constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kCream{1.0f, 0.95f, 0.8f, 1.0f};

// Runs once for a record, from Objects. The order of the steps matters: a parent must exist before
// its children, the full-screen background before its mover, and the full-screen canvas must have
// its screen before the tint canvas copies it.
void Build(GameManagerState& gm, GameScreenObjects& o)
{
    engine::Scene& scene = gm.GetScene();
    o.root = &scene.CreateObject("GameScreen", &gm.GetGameObject());
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera", o.root);
    o.MainCamera = &cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<CameraSizeHandle>().gameManager = &gm;

    // The two cameras' masks are complements of each other: what is put into the full-screen group
    // is drawn by the full-screen camera, and everything else by this one. A full-screen image
    // without that group would be drawn by the wrong camera.
    o.MainCamera->SetCullingMask(~GameScreenObjects::kFullScreenGroup);
    engine::GameObject& fullCameraObject = scene.CreateObject("FullScreenCamera", o.root);
    o.FullScreenCamera = &fullCameraObject.AddComponent<engine::Camera>();
    o.FullScreenCamera->SetDepth(-1);
    o.FullScreenCamera->SetCullingMask(GameScreenObjects::kFullScreenGroup);

    engine::GameObject& canvasObject = scene.CreateObject("GameCanvas", o.root);
    o.canvas = &canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& fullCanvasObject = scene.CreateObject("FullScreenCanvas", o.root);
    o.fullScreenCanvas = &fullCanvasObject.AddComponent<engine::Canvas>();
    o.fullScreenCanvas->SetCoversFullScreen(true);
    // A scene may have no engine, and then the canvases are built all the same but keep the screen
    // they were created with.
    if (const engine::Engine* services = scene.GetEngine()) {
        o.canvas->SetScreen(services->screen);
        o.fullScreenCanvas->SetScreen(services->screen);
    }

    Builder b(scene, o);
    const ScreenRect full = b.Container("FullScreenBackground", fullCanvasObject);
    // Filled by hand instead of through Tiled, to keep it out of the picture lists: the mover
    // supplies this image, and RefreshPictures must not paint over it.
    o.FullScreenBackground = {full.object, full.rect, &full.object->AddComponent<engine::RawImage>(),
                              ScreenPicture::Background};
    o.FullScreenBackground.image->SetSortingLayer(kBehind.layer);
    o.FullScreenBackground.image->SetSortingOrder(kBehind.order);
    o.FullScreenBackground.image->SetRenderGroups(GameScreenObjects::kFullScreenGroup);
    // The margins' tints have a canvas of their own: they may tint the margins round any screen.
    engine::GameObject& tintCanvasObject = scene.CreateObject("MarginTintCanvas", o.root);
    auto& tintCanvas = tintCanvasObject.AddComponent<engine::Canvas>();
    tintCanvas.SetCoversFullScreen(true);
    // Copied from the full-screen canvas rather than from the engine, so both agree even in a
    // scene without an engine.
    tintCanvas.SetScreen(o.fullScreenCanvas->GetScreen());
    BuildMarginTints(scene, o, tintCanvasObject);
    o.PlayFieldBackgroundCanvas = b.Container("PlayFieldBackgroundCanvas", canvasObject);
    o.PlayFieldGameCanvas = b.Container("PlayFieldGameCanvas", canvasObject);
    o.GameBoardAreaCanvas = b.Container("GameBoardAreaCanvas", canvasObject);
    o.GameSafeAreaContainer = b.Container("GameSafeAreaContainer", canvasObject);
    o.GameTextsContainer = b.Container("GameTextsContainer", canvasObject);
    // These six are only created here, with no size. The board canvas takes them from this record
    // and sizes them after each layout.
    for (auto [slot, name] :
         {std::pair{&o.leftBoardSpace, "leftBoardSpace"}, std::pair{&o.rightBoardSpace, "rightBoardSpace"},
          std::pair{&o.topBoardSpace, "topBoardSpace"}, std::pair{&o.bottomBoardSpace, "bottomBoardSpace"},
          std::pair{&o.gameButtonContainer, "gameButtonContainer"},
          std::pair{&o.leftGameButtonContainer, "leftGameButtonContainer"}}) {
        *slot = b.Rect(name, *o.GameBoardAreaCanvas.object);
    }

    engine::GameObject& back = *o.PlayFieldBackgroundCanvas.object;
    BuildBackgroundMover(scene, o, back);
    b.Tiled(o.DarkBricks, "DarkBricks", back, ScreenPicture::DarkBricks, kBricks);
    engine::GameObject& c = *o.PlayFieldGameCanvas.object;
    b.Picture(o.Ceiling, "Ceiling", c, ScreenPicture::Ceiling, kField);
    b.Picture(o.CeilingRim, "CeilingRim", c, ScreenPicture::CeilingRim, {SortingLayer::Default, 1});
    b.Picture(o.KillZoneLaserImage, "KillZoneLaserImage", c, ScreenPicture::KillLine, {SortingLayer::Default, 2});
    // The kill line exists twice at the same order, as a single picture and as a repeated tile,
    // each in its own picture list and so painted at its own size.
    b.Tiled(o.KillZoneLaserRawImage, "KillZoneLaserRawImage", c, ScreenPicture::KillLine, {SortingLayer::Default, 2});
    engine::GameObject& safe = *o.GameSafeAreaContainer.object;
    b.Picture(o.KillZoneBarSafeArea, "KillZoneBarSafeArea", safe, ScreenPicture::Floor, kBricks);
    for (std::size_t i = 0; i < o.FrameBars.size(); ++i) {
        b.Picture(o.FrameBars[i], "FrameBar" + std::to_string(i), c, ScreenPicture::GameFrame, kPanel);
    }

    b.Picture(o.GunBottomOfBase, "GunBottomOfBase", c, ScreenPicture::LauncherBottom, kLauncher);
    b.Picture(o.GunBase, "GunBase", c, ScreenPicture::LauncherBase, {SortingLayer::Default, 4});
    // The turret's picture hangs in a rectangle of its own, so whatever moves or turns that
    // rectangle carries the picture along.
    o.GunTurretContainer = b.Rect("GunTurretContainer", c);
    b.Picture(o.GunTurret, "GunTurret", *o.GunTurretContainer.object, ScreenPicture::Turret,
              {SortingLayer::Default, 5});
    b.Picture(o.TarvoPusherImage, "TarvoPusherImage", c, ScreenPicture::Pusher, kLauncher);
    b.Picture(o.movingTarvoPusherImage, "movingTarvoPusherImage", c, ScreenPicture::Pusher, kLauncher);

    b.Picture(o.DangerBarBgImage, "DangerBarBgImage", c, ScreenPicture::DangerBarBg, kPanel);
    b.Picture(o.DangerBarDarkRect, "DangerBarDarkRect", c, ScreenPicture::DangerBarBg, kPanel);
    b.Picture(o.DangerSignImage, "DangerSignImage", c, ScreenPicture::DangerSign, kPanelTop);
    b.Text(o.DangerLabelTMP, "DangerLabelTMP", c, {1.0f, 0.3f, 0.2f, 1.0f}, "DANGER");
    o.DangerLabelTMP.label->SetAlignment(engine::TextAlign::Center);

    b.Picture(o.TopBarImage, "TopBarImage", c, ScreenPicture::WoodBar, kPanel);
    // The wood and the meter are children of the top bar, so hiding the bar hides them too. Within
    // it the wood is at order 0, the liquid at 1, the frame at 2 and the rider at 3.
    b.Picture(o.TopBarWood, "TopBarWood", *o.TopBarImage.object, ScreenPicture::WoodBar, kPanel);
    o.TopBarDangerMeter = b.Rect("TopBarDangerMeter", *o.TopBarImage.object);
    b.Picture(o.TopBarDangerBarLiquidRect, "TopBarDangerBarLiquidRect", *o.TopBarDangerMeter.object,
              ScreenPicture::DangerLiquid, {SortingLayer::Bonus, 1});
    b.Picture(o.TopBarDangerBarFrame, "TopBarDangerBarFrame", *o.TopBarDangerMeter.object, ScreenPicture::DangerFrame,
              kPanelTop);
    const ScreenRect rider = b.Rect("TopBarDangerBarTarvo", *o.TopBarDangerMeter.object);
    // The rider is also kept out of the picture lists, so the Background value is only a filler
    // and its texture has to be set by whoever chooses the character.
    o.TopBarDangerBarTarvo = {rider.object, rider.rect, &rider.object->AddComponent<engine::Image>(),
                              ScreenPicture::Background};
    o.TopBarDangerBarTarvo.image->SetSortingLayer(kPanelTop.layer);
    o.TopBarDangerBarTarvo.image->SetSortingOrder(kPanelTop.order + 1);
    b.Picture(o.LevelBar, "LevelBar", c, ScreenPicture::WoodBar, kPanel);

    b.Picture(o.NewPauseButtonRT, "NewPauseButtonRT", safe, ScreenPicture::WoodButtonPause, kPanelTop);
    b.Picture(o.WoodPauseButton, "WoodPauseButton", safe, ScreenPicture::WoodButtonPause, kPanelTop);
    b.Picture(o.WoodHelpButton, "WoodHelpButton", safe, ScreenPicture::WoodButtonHelp, kPanelTop);
    // The button is a bare rectangle with both zoom icons stretched over it. They cover the same
    // area, so showing one and hiding the other changes the button's look without moving it.
    o.LandscapeZoomButton = b.Rect("LandscapeZoomButton", safe);
    for (auto [icon, name, picture] : {std::tuple{&o.ZoomInButtonIcon, "ZoomInButtonIcon", ScreenPicture::WoodButtonZoomIn},
                                       std::tuple{&o.ZoomOutButtonIcon, "ZoomOutButtonIcon",
                                                  ScreenPicture::WoodButtonZoomOut}}) {
        b.Picture(*icon, name, *o.LandscapeZoomButton.object, picture, kPanelTop);
        icon->rect->anchorMin = {0.0f, 0.0f};
        icon->rect->anchorMax = {1.0f, 1.0f};
        icon->rect->sizeDelta = {};
    }
    o.LandscapeZoomButton.object->SetActive(false);
    // A press on a game button selects it, and a selected button keeps the press from the launcher.
    for (engine::GameObject* button : {o.NewPauseButtonRT.object, o.WoodPauseButton.object, o.WoodHelpButton.object,
                                       o.LandscapeZoomButton.object}) {
        // The zoom button takes its press on the holding rectangle and not on the icons, so one
        // button serves whichever icon is shown.
        button->AddComponent<engine::Button>();
    }

    for (std::size_t i = 0; i < o.Hearts.size(); ++i) {
        b.Picture(o.Hearts[i], "Heart" + std::to_string(i), c, ScreenPicture::Heart, kPanelTop);
    }
    engine::GameObject& texts = *o.GameTextsContainer.object;
    b.Text(o.VxrLivesTMP, "VxrLivesTMP", texts, kCream, "Lives");
    b.Text(o.ScoreSign, "ScoreSign", texts, kYellow, "Score: ");
    b.Text(o.ScoreText, "ScoreText", texts, {0.3f, 1.0f, 0.3f, 1.0f}, "0");
    b.Text(o.TarvosUsedSign, "TarvosUsedSign", texts, kYellow, "Tarvos Used:");
    b.Text(o.TarvosUsedText, "TarvosUsedText", texts, {0.3f, 1.0f, 1.0f, 1.0f}, "0");
    // The colour and text given here are empty on purpose of being replaced: the label stays
    // hidden until there is an increment to show.
    b.Text(o.IncScoreTMP, "IncScoreTMP", texts, {});
    o.IncScoreTMP.label->SetAlignment(engine::TextAlign::Center);
    o.IncScoreTMP.object->SetActive(false);
    b.Text(o.VxrLevelSignTMP, "VxrLevelSignTMP", texts, kCream);
    b.Text(o.VxrPressToPlaySignTMP, "VxrPressToPlaySignTMP", texts, kYellow, "Tap to play");
    b.Text(o.VxrBonusScoreTMP, "VxrBonusScoreTMP", texts, kYellow);
    o.VxrBonusScoreTMP.label->SetAlignment(engine::TextAlign::Center);
    o.VxrBonusScoreTMP.object->SetActive(false);
    // The screen shows from the first step of play, once the level's pieces are placed.
    for (const ScreenRect* member : {&o.PlayFieldBackgroundCanvas, &o.PlayFieldGameCanvas, &o.GameBoardAreaCanvas,
                                     &o.GameSafeAreaContainer, &o.GameTextsContainer}) {
        // Hiding a container hides all its children, while the flags of the children stay as set
        // above. What was hidden singly, such as the zoom button, therefore stays hidden when the
        // containers are shown.
        member->object->SetActive(false);
    }
    // The full-screen canvas is hidden as well, and the mover with it. The tint canvas stays
    // active, since each of its tints is hidden by itself and a window may show one before play
    // starts.
    fullCanvasObject.SetActive(false);
}

// Rounds to the nearest whole pixel and never goes below 1: 47.6 gives 48, and 0.2 rounds to 0 and
// gives 1. The art functions apply the same lower limit, so an empty rectangle does not ask for a
// size that its texture can never match.
int Pixels(float size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

} // namespace

GameScreenObjects& Objects(GameManagerState& gm)
{
    if (!gm.GameScreenObjectsHeld) {
        // The record is stored before it is filled, so a call to Objects made during the build
        // would get the unfinished record instead of starting a second one. The controller owns
        // it, and the reference returned lasts as long as the controller holds it.
        gm.GameScreenObjectsHeld = std::make_shared<GameScreenObjects>();
        Build(gm, *gm.GameScreenObjectsHeld);
    }
    return *gm.GameScreenObjectsHeld;
}

void RefreshPictures(GameScreenObjects& objects)
{
    // Before the first step of play the screen is not shown, and its sizes are not yet the real ones.
    if (objects.canvas && !objects.canvas->GetGameObject().ActiveSelf()) {
        return;
    }
    // The pictures whose size changed, painted together first, then handed out.
    std::vector<GameScreenArt::PictureSize> changed;
    // Runs parallel to the list of changed pictures: the setter at an index belongs to the size at
    // the same index, so the two must be added to together.
    std::vector<std::function<void(std::shared_ptr<engine::Texture>)>> setters;
    const auto wants = [&](auto& image, ScreenPicture picture, int width, int height) {
        const auto& now = image.GetTexture();
        // A picture is asked for again only when there is none or its size differs. A 120 x 40
        // texture on a 120 x 40 image costs nothing, while at 121 x 40 it is replaced.
        if (!now || now->Width() != width || now->Height() != height) {
            changed.push_back({picture, width, height});
            // The capture refers to the image component itself, not to the lambda's parameter, so
            // it is still valid when the setters run further down.
            setters.emplace_back([&image](std::shared_ptr<engine::Texture> texture) { image.SetTexture(std::move(texture)); });
        }
    };
    for (ScreenImage* slot : objects.images) {
        const engine::Vec2 size = slot->image->PixelSize();
        wants(*slot->image, slot->picture, Pixels(size.x), Pixels(size.y));
    }
    for (ScreenRawImage* slot : objects.rawImages) {
        // One repeat of the tile is drawn at the rectangle's size divided by the repeats.
        const engine::Rect bounds = slot->rect->WindowBounds();
        const engine::Rect uv = slot->image->UvRect();
        // A bar 300 pixels wide with a uv width of 6 shows six repeats, so its tile is painted 50
        // pixels wide. The absolute value covers a mirrored tile with a negative uv, and a uv of 0
        // takes the whole width, which avoids a division by zero.
        wants(*slot->image, slot->picture, Pixels(uv.width != 0.0f ? bounds.width / std::abs(uv.width) : bounds.width),
              Pixels(uv.height != 0.0f ? bounds.height / std::abs(uv.height) : bounds.height));
    }
    GameScreenArt::PaintAhead(changed);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        // Each image lets go of its old texture here, which is why the library is asked to drop
        // unused pictures only after this loop.
        setters[i](GameScreenArt::Picture(changed[i].picture, changed[i].width, changed[i].height));
    }
    // The pictures of the layout before, which nothing shows any more, go.
    ArtLibrary::Instance().DropUnused();
}

// Makes the pictures of all ten kinds at one square size, or does nothing when they already have
// that size or belong to a piece set. Calling it also builds the game screen if that has not
// happened yet.
void MakePiecePictures(GameManagerState& gm, int side)
{
    // Limited before the comparison below, so that a side of 0 matches pictures already made at 1
    // pixel and does not make them again.
    side = std::max(1, side);
    GameScreenObjects& o = Objects(gm);
    // Pictures the controller was given (a piece set) are its own; only ours are made again.
    const bool ours = gm.JakeSprites.empty() || gm.JakeSprites.front() == o.madeFirstPiecePicture;
    // Ownership is judged by Jake's first picture alone, so a piece set must replace that one to
    // be left alone. The pictures are square, so the width is enough to compare: made at 48, a
    // call with 48 returns and one with 52 makes all of them again.
    if (!ours || (o.madeFirstPiecePicture && o.madeFirstPiecePicture->Width() == side)) {
        return;
    }
    // This list has to name the same kinds and side as the calls below; a kind left out would not
    // be painted together with the others.
    GameScreenArt::PaintAhead({TARVO_JAKE, TARVO_ZOD, TARVO_MIDORIBE, TARVO_GEJI, TARVO_SUNNY, TARVO_MILDRED, TARVO_SPIKE,
                               TARVO_SKULL, TARVO_STONE, TARVO_ROWBUILDER},
                              side);
    gm.JakeSprites = GameScreenArt::PieceFrames(TARVO_JAKE, side);
    gm.ZodSprites = GameScreenArt::PieceFrames(TARVO_ZOD, side);
    gm.MidoribeSprites = GameScreenArt::PieceFrames(TARVO_MIDORIBE, side);
    gm.GejiSprites = GameScreenArt::PieceFrames(TARVO_GEJI, side);
    gm.SunnySprites = GameScreenArt::PieceFrames(TARVO_SUNNY, side);
    gm.MildredSprites = GameScreenArt::PieceFrames(TARVO_MILDRED, side);
    gm.SpikeSprites = GameScreenArt::PieceFrames(TARVO_SPIKE, side);
    gm.SkullSprites = GameScreenArt::PieceFrames(TARVO_SKULL, side);
    gm.StoneSprites = GameScreenArt::PieceFrames(TARVO_STONE, side);
    gm.RowBuilderSprites = GameScreenArt::PieceFrames(TARVO_ROWBUILDER, side);
    gm.Geji = gm.GejiSprites.front();
    // Remembers the texture by which the next call recognises these pictures as its own. It must
    // be taken after Jake's list is replaced, or the new pictures would pass for a piece set and
    // never be resized.
    o.madeFirstPiecePicture = gm.JakeSprites.front();
}

} // namespace tarvo::GameScreen
