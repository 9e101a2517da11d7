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
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"

#include <cmath>

namespace tarvo::GameScreen {

namespace {

using engine::SortingLayer;

// The drawing order of the screen: behind the board, the board's own parts, and the panels over it.
struct Layer {
    SortingLayer layer;
    int order;
};
constexpr Layer kBehind{SortingLayer::Background, 0};
constexpr Layer kBricks{SortingLayer::Background, 1};
constexpr Layer kField{SortingLayer::Default, 0};
constexpr Layer kLauncher{SortingLayer::Default, 3};
constexpr Layer kPanel{SortingLayer::Bonus, 0};
constexpr Layer kPanelTop{SortingLayer::Bonus, 2};
constexpr Layer kText{SortingLayer::Bonus, 4};

class Builder final {
public:
    Builder(engine::Scene& scene, GameScreenObjects& objects) : m_scene(scene), m_objects(objects) {}

    ScreenRect Rect(const std::string& name, engine::GameObject& parent)
    {
        engine::GameObject& object = m_scene.CreateObject(name, &parent);
        return {&object, &object.AddComponent<engine::RectTransform>()};
    }
    void Picture(ScreenImage& slot, const std::string& name, engine::GameObject& parent, ScreenPicture picture,
                 Layer layer)
    {
        const ScreenRect made = Rect(name, parent);
        slot = {made.object, made.rect, &made.object->AddComponent<engine::Image>(), picture};
        slot.image->SetSortingLayer(layer.layer);
        slot.image->SetSortingOrder(layer.order);
        m_objects.images.push_back(&slot);
    }
    void Tiled(ScreenRawImage& slot, const std::string& name, engine::GameObject& parent, ScreenPicture picture,
               Layer layer)
    {
        const ScreenRect made = Rect(name, parent);
        slot = {made.object, made.rect, &made.object->AddComponent<engine::RawImage>(), picture};
        slot.image->SetSortingLayer(layer.layer);
        slot.image->SetSortingOrder(layer.order);
        m_objects.rawImages.push_back(&slot);
    }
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

constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kCream{1.0f, 0.95f, 0.8f, 1.0f};

void Build(GameManagerState& gm, GameScreenObjects& o)
{
    engine::Scene& scene = gm.GetScene();
    o.root = &scene.CreateObject("GameScreen", &gm.GetGameObject());
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera", o.root);
    o.MainCamera = &cameraObject.AddComponent<engine::Camera>();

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
    if (const engine::Engine* services = scene.GetEngine()) {
        o.canvas->SetScreen(services->screen);
        o.fullScreenCanvas->SetScreen(services->screen);
    }

    Builder b(scene, o);
    b.Tiled(o.FullScreenBackground, "FullScreenBackground", fullCanvasObject, ScreenPicture::Background, kBehind);
    o.FullScreenBackground.image->SetRenderGroups(GameScreenObjects::kFullScreenGroup);
    o.FullScreenBackground.rect->anchorMin = {0.0f, 0.0f};
    o.FullScreenBackground.rect->anchorMax = {1.0f, 1.0f};
    o.FullScreenBackground.rect->sizeDelta = {};
    engine::GameObject& c = canvasObject;
    b.Tiled(o.MovingBackground, "MovingBackground", c, ScreenPicture::Background, kBehind);
    b.Tiled(o.DarkBricks, "DarkBricks", c, ScreenPicture::DarkBricks, kBricks);
    b.Picture(o.Ceiling, "Ceiling", c, ScreenPicture::Ceiling, kField);
    b.Picture(o.CeilingRim, "CeilingRim", c, ScreenPicture::CeilingRim, {SortingLayer::Default, 1});
    b.Picture(o.KillZoneLaserImage, "KillZoneLaserImage", c, ScreenPicture::KillLine, {SortingLayer::Default, 2});
    b.Tiled(o.KillZoneLaserRawImage, "KillZoneLaserRawImage", c, ScreenPicture::KillLine, {SortingLayer::Default, 2});
    b.Picture(o.KillZoneBarSafeArea, "KillZoneBarSafeArea", c, ScreenPicture::Floor, kBricks);
    for (std::size_t i = 0; i < o.FrameBars.size(); ++i) {
        b.Picture(o.FrameBars[i], "FrameBar" + std::to_string(i), c, ScreenPicture::GameFrame, kPanel);
    }

    b.Picture(o.GunBottomOfBase, "GunBottomOfBase", c, ScreenPicture::LauncherBottom, kLauncher);
    b.Picture(o.GunBase, "GunBase", c, ScreenPicture::LauncherBase, {SortingLayer::Default, 4});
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
    b.Picture(o.TopBarWood, "TopBarWood", *o.TopBarImage.object, ScreenPicture::WoodBar, kPanel);
    o.TopBarDangerMeter = b.Rect("TopBarDangerMeter", *o.TopBarImage.object);
    b.Picture(o.TopBarDangerBarLiquidRect, "TopBarDangerBarLiquidRect", *o.TopBarDangerMeter.object,
              ScreenPicture::DangerLiquid, {SortingLayer::Bonus, 1});
    b.Picture(o.TopBarDangerBarFrame, "TopBarDangerBarFrame", *o.TopBarDangerMeter.object, ScreenPicture::DangerFrame,
              kPanelTop);
    b.Picture(o.LevelBar, "LevelBar", c, ScreenPicture::WoodBar, kPanel);

    b.Picture(o.NewPauseButtonRT, "NewPauseButtonRT", c, ScreenPicture::WoodButtonPause, kPanelTop);
    b.Picture(o.WoodPauseButton, "WoodPauseButton", c, ScreenPicture::WoodButtonPause, kPanelTop);
    b.Picture(o.WoodHelpButton, "WoodHelpButton", c, ScreenPicture::WoodButtonHelp, kPanelTop);
    // A press on a game button selects it, and a selected button keeps the press from the launcher.
    for (const ScreenImage* button : {&o.NewPauseButtonRT, &o.WoodPauseButton, &o.WoodHelpButton}) {
        button->object->AddComponent<engine::Button>();
    }

    b.Text(o.VxrLivesTMP, "VxrLivesTMP", c, kCream, "Lives");
    for (std::size_t i = 0; i < o.Hearts.size(); ++i) {
        b.Picture(o.Hearts[i], "Heart" + std::to_string(i), c, ScreenPicture::Heart, kPanelTop);
    }
    b.Text(o.ScoreSign, "ScoreSign", c, kYellow, "Score: ");
    b.Text(o.ScoreText, "ScoreText", c, {0.3f, 1.0f, 0.3f, 1.0f}, "0");
    b.Text(o.TarvosUsedSign, "TarvosUsedSign", c, kYellow, "Tarvos Used:");
    b.Text(o.TarvosUsedText, "TarvosUsedText", c, {0.3f, 1.0f, 1.0f, 1.0f}, "0");
    b.Text(o.IncScoreTMP, "IncScoreTMP", c, {});
    o.IncScoreTMP.label->SetAlignment(engine::TextAlign::Center);
    o.IncScoreTMP.object->SetActive(false);
    b.Text(o.VxrLevelSignTMP, "VxrLevelSignTMP", c, kCream);
    b.Text(o.VxrPressToPlaySignTMP, "VxrPressToPlaySignTMP", c, kYellow, "Tap to play");
    b.Text(o.VxrBonusScoreTMP, "VxrBonusScoreTMP", c, kYellow);
    o.VxrBonusScoreTMP.label->SetAlignment(engine::TextAlign::Center);
    o.VxrBonusScoreTMP.object->SetActive(false);
    // The screen shows from the first step of play, once the level's pieces are placed.
    canvasObject.SetActive(false);
    fullCanvasObject.SetActive(false);
}

int Pixels(float size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

} // namespace

GameScreenObjects& Objects(GameManagerState& gm)
{
    if (!gm.GameScreenObjectsHeld) {
        gm.GameScreenObjectsHeld = std::make_shared<GameScreenObjects>();
        Build(gm, *gm.GameScreenObjectsHeld);
    }
    return *gm.GameScreenObjectsHeld;
}

void RefreshPictures(GameScreenObjects& objects)
{
    for (ScreenImage* slot : objects.images) {
        const engine::Vec2 size = slot->image->PixelSize();
        const int width = Pixels(size.x);
        const int height = Pixels(size.y);
        const auto& now = slot->image->GetTexture();
        if (!now || now->Width() != width || now->Height() != height) {
            slot->image->SetTexture(GameScreenArt::Picture(slot->picture, width, height));
        }
    }
    for (ScreenRawImage* slot : objects.rawImages) {
        // One repeat of the tile is drawn at the rectangle's size divided by the repeats.
        const engine::Rect bounds = slot->rect->WindowBounds();
        const engine::Rect uv = slot->image->UvRect();
        const int width = Pixels(uv.width != 0.0f ? bounds.width / std::abs(uv.width) : bounds.width);
        const int height = Pixels(uv.height != 0.0f ? bounds.height / std::abs(uv.height) : bounds.height);
        const auto& now = slot->image->GetTexture();
        if (!now || now->Width() != width || now->Height() != height) {
            slot->image->SetTexture(GameScreenArt::Picture(slot->picture, width, height));
        }
    }
}

void MakePiecePictures(GameManagerState& gm, int side)
{
    side = std::max(1, side);
    GameScreenObjects& o = Objects(gm);
    // Pictures the controller was given (a piece set) are its own; only ours are made again.
    const bool ours = gm.JakeSprites.empty() || gm.JakeSprites.front() == o.madeFirstPiecePicture;
    if (!ours || (o.madeFirstPiecePicture && o.madeFirstPiecePicture->Width() == side)) {
        return;
    }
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
    o.madeFirstPiecePicture = gm.JakeSprites.front();
}

} // namespace tarvo::GameScreen
