// Building the piece chart's objects and fitting chart units to the screen.
#include "flow/chart/PieceChartBuild.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "play/TarvoDecorations.h"
#include "play/animations/GradientBackground.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace tarvo::PieceChartBuild {

namespace {

// Each offset is minus half its size, so both backgrounds are centred on the origin passed to
// PlaceBackgrounds. The front is 4 units smaller each way, which leaves a 2 unit rim of wood on
// every side.
constexpr engine::Vec2 kBackgroundOffset{-112.0f, -77.0f};
constexpr engine::Vec2 kBackgroundSize{224.0f, 154.0f};
constexpr engine::Vec2 kFrontOffset{-110.0f, -75.0f};
constexpr engine::Vec2 kFrontSize{220.0f, 150.0f};
constexpr engine::Vec2 kCountSize{60.0f, 12.0f};

// Null when the scene has no engine or the engine has no screen. PixelsPerUnit then falls back to
// 1 and Fit does nothing.
const engine::Screen* ScreenOf(const GameManagerState& gm)
{
    const engine::Engine* services = gm.GetScene().GetEngine();
    return services ? services->screen : nullptr;
}

// A point of chart units as a position on the canvas, from its centre, y up.
engine::Vec2 OnCanvas(const GameManagerState& gm, engine::Vec2 chart)
{
    // Chart y grows downwards and canvas y upwards, hence the minus. At 2 pixels per unit, a point
    // 10 right of and 5 below the centre lands at (20, -10).
    const float s = PixelsPerUnit(gm);
    return {(chart.x - kCentreX) * s, -(chart.y - kCentreY) * s};
}

// Both anchors sit at the parent's centre, so anchoredPosition is the distance from there to the
// top left corner, which is what OnCanvas returns, and sizeDelta is the whole size.
engine::RectTransform& PanelRect(engine::Scene& scene, const std::string& name, engine::GameObject& parent)
{
    auto& rect = scene.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    // Placed by their top left corner.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.0f, 1.0f};
    return rect;
}

// Places a panel rectangle: top left corner and size in chart units.
void Place(const GameManagerState& gm, engine::GameObject* object, engine::Vec2 topLeft, engine::Vec2 size)
{
    // An object that is not built yet, or has no rectangle, is passed over.
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    const float s = PixelsPerUnit(gm);
    rect->anchoredPosition = OnCanvas(gm, topLeft);
    rect->sizeDelta = {size.x * s, size.y * s};
}

// Rounds to the nearest pixel but never below 1, so a texture is not asked for with an empty side:
// 10.6 gives 11 and 0.2 gives 1.
int Pixels(float size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

} // namespace

// TarvoChartScreen marks the chart as built, so later calls return at once. The chart has two
// roots: TarvoChartScreen under the game's own object holds the piece pictures, and
// TarvoChartPanel under the canvas holds the backgrounds and counts. Fit places the first, Place
// the parts of the second, and both must agree on PixelsPerUnit to line up.
void Objects(GameManagerState& gm)
{
    if (gm.TarvoChartScreen) {
        return;
    }
    engine::Scene& scene = gm.GetScene();
    GameScreenObjects& screen = GameScreen::Objects(gm);
    gm.TarvoChartScreen = &scene.CreateObject("TarvoChartScreen", &gm.GetGameObject());
    engine::GameObject& panel = scene.CreateObject("TarvoChartPanel", &screen.canvas->GetGameObject());
    panel.AddComponent<engine::RectTransform>().sizeDelta = {};
    gm.TarvoChartPanel = &panel;

    engine::RectTransform& background = PanelRect(scene, "TarvoChartBackground", panel);
    auto& wood = background.GetGameObject().AddComponent<engine::Image>();
    wood.SetSortingLayer(engine::SortingLayer::Bonus);
    wood.SetSortingOrder(kBackgroundOrder);
    gm.TarvoChartBackground = &background.GetGameObject();

    engine::RectTransform& front = PanelRect(scene, "TarvoChartFrontBackground", panel);
    auto& frontImage = front.GetGameObject().AddComponent<engine::Image>();
    frontImage.SetSortingLayer(engine::SortingLayer::Bonus);
    frontImage.SetSortingOrder(kBackgroundOrder);
    auto& gradient = front.GetGameObject().AddComponent<GradientBackground>();
    gradient.topColor = {0.13f, 0.19f, 0.38f, 0.94f};
    gradient.bottomColor = {0.03f, 0.05f, 0.14f, 0.94f};
    gm.TarvoChartFrontBackground = &front.GetGameObject();

    // The array's size sets how many labels there are, and its index is the row that PlaceCount
    // takes.
    for (std::size_t row = 0; row < gm.TarvoChartNumbers.size(); ++row) {
        engine::RectTransform& rect = PanelRect(scene, "TarvoChartNumber_" + std::to_string(row), panel);
        auto& label = rect.GetGameObject().AddComponent<engine::Label>();
        label.SetSortingLayer(engine::SortingLayer::Bonus);
        label.SetSortingOrder(kCountOrder);
        label.SetColor({1.0f, 0.92f, 0.35f, 1.0f});
        label.SetBold(true);
        label.SetShadowOffset(1.0f);
        gm.TarvoChartNumbers[row] = &rect.GetGameObject();
    }
    // The chart stays hidden until Show is called with true.
    Show(gm, false);
}

// Both roots switch together, or pictures would stand without their panel. Roots not built yet are
// skipped, as are those already in the wanted state.
void Show(GameManagerState& gm, bool show)
{
    for (engine::GameObject* object : {gm.TarvoChartScreen, gm.TarvoChartPanel}) {
        if (object && object->ActiveSelf() != show) {
            object->SetActive(show);
        }
    }
}

// Objects must have run first, since the picture is hung under TarvoChartScreen.
void MakePicture(GameManagerState& gm, TarvoSprite& piece, const std::string& name)
{
    piece.InitTarvoFromPrefab(gm, name, gm.TarvoChartScreen, {}, true);
    // Set after the init call, so that it replaces whatever type that call leaves on the piece.
    piece.type = TARVO_EMPTY;
    if (piece.tarvoDecorations && piece.tarvoDecorations->Tarvo) {
        // The same layer as the panel's images and labels, so the sorting orders decide what
        // covers what.
        piece.tarvoDecorations->Tarvo->SetSortingLayer(engine::SortingLayer::Bonus);
        piece.tarvoDecorations->Tarvo->SetSortingOrder(kPictureOrder);
    }
}

// The smaller ratio wins, so the whole box fits the safe area: room for 4 pixels per unit across
// but 3 down gives 3. The result follows the safe area, so after a change Fit, PlaceBackgrounds
// and PlaceCount all have to run again.
float PixelsPerUnit(const GameManagerState& gm)
{
    const engine::Screen* screen = ScreenOf(gm);
    if (!screen) {
        return 1.0f;
    }
    const engine::Rect safe = screen->SafeArea();
    return std::min(safe.width / kBoxWidth, safe.height / kBoxHeight);
}

void Fit(GameManagerState& gm)
{
    const engine::Screen* screen = ScreenOf(gm);
    const GameScreenObjects& objects = GameScreen::Objects(gm);
    if (screen && objects.MainCamera && gm.TarvoChartScreen) {
        const engine::CameraView view = objects.MainCamera->View(*screen);
        // World units per chart unit: with 4 pixels to a chart unit and 40 to a world unit, this
        // is 0.1.
        const float unit = PixelsPerUnit(gm) / view.pixelsPerUnit;
        // DrawTarvo puts a chart picture at (x - 120, 80 - y) in landscape and (x - 80, -y) in
        // portrait: shift that frame so that the chart's centre lands on the camera's.
        const engine::Vec2 shift = DrawingRoutines::Instance().Landscape
                                       ? engine::Vec2{120.0f - kCentreX, kCentreY - 80.0f}
                                       : engine::Vec2{80.0f - kCentreX, kCentreY};
        // In landscape the chart's centre is drawn at (kCentreX - 120, 80 - kCentreY) under this
        // object. The shift is the exact opposite, so the two cancel and leave the camera's
        // centre. It is multiplied by unit because the object's scale shrinks or grows its
        // children's offsets in the same way.
        gm.TarvoChartScreen->transform.position = {view.center.x + shift.x * unit, view.center.y + shift.y * unit};
        gm.TarvoChartScreen->transform.scale = {unit, unit};
    }
}

// The origin is the middle of both backgrounds in chart units: (112, 77) puts the wood's corner at
// (0, 0) and the front's at (2, 2).
void PlaceBackgrounds(GameManagerState& gm, engine::Vec2 origin)
{
    Place(gm, gm.TarvoChartBackground, {origin.x + kBackgroundOffset.x, origin.y + kBackgroundOffset.y},
          kBackgroundSize);
    Place(gm, gm.TarvoChartFrontBackground, {origin.x + kFrontOffset.x, origin.y + kFrontOffset.y}, kFrontSize);
    // The wood is painted at the size it is drawn at.
    if (auto* wood = gm.TarvoChartBackground ? gm.TarvoChartBackground->GetComponent<engine::Image>() : nullptr) {
        const float s = PixelsPerUnit(gm);
        const ArtSize size{Pixels(kBackgroundSize.x * s), Pixels(kBackgroundSize.y * s)};
        const auto& shown = wood->GetTexture();
        // A new picture is fetched only when the pixel size changes. At 2.5 pixels per unit the
        // wood is 560 by 385.
        if (!shown || shown->Width() != size.width || shown->Height() != size.height) {
            wood->SetTexture(ArtLibrary::Instance().Texture(ArtId::WoodPopup, 0, size));
        }
    }
}

// The row must be a valid index of TarvoChartNumbers. xPercent runs along the count band: 0 is its
// left end and 50 its middle. That point and y give the label's top left corner, not its centre.
void PlaceCount(GameManagerState& gm, int row, const std::string& text, float xPercent, float y)
{
    engine::GameObject* object = gm.TarvoChartNumbers[static_cast<std::size_t>(row)];
    Place(gm, object, {kCountBandLeft + xPercent / 100.0f * kCountBandWidth, y}, kCountSize);
    if (auto* label = object ? object->GetComponent<engine::Label>() : nullptr) {
        label->SetText(text);
    }
}

} // namespace tarvo::PieceChartBuild
