// The summary popup on the game screen's canvas: the wooden panel, its rows of texts, the pulsing
// bests, the submit button with its fill bar, the banner and the balloons; a tap on the button.
#include "flow/SummaryPopup.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "play/GameScreenObjects.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

using engine::SortingLayer;

// Builds the popup's scene objects once and lays them out again on every draw. BuildView hangs
// everything under one root on the game screen's canvas and keeps the pointers in View. DrawView
// then reads the popup's public texts and flags, derives each size from the current canvas, and
// asks SlideOffset, PulseScale and BannerScale for the animated values. It also stores the submit
// button's window rectangle, which SubmitButtonRect hands out. Pictures keep their textures
// between draws and get new ones only when their pixel size changes.
constexpr engine::Color kCream{1.0f, 0.95f, 0.8f, 1.0f};
constexpr engine::Color kYellow{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kGreen{0.3f, 1.0f, 0.3f, 1.0f};
constexpr engine::Color kTint{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kFill{0.35f, 0.8f, 0.3f, 0.85f};
// Within the one sorting layer the orders stack as tint 20, panel 21, button and fill 22, texts
// 23, banner 24, then banner text and balloons 25.
constexpr int kTintOrder = 20;
constexpr int kPanelOrder = 21;
constexpr int kTextOrder = 23;
constexpr int kBalloonOrder = 25;

struct Text {
    engine::RectTransform* rect = nullptr;
    engine::Label* label = nullptr;
};

struct Picture {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    // The size of the current texture. It starts at 0 by 0, which no requested size equals, so the
    // first paint makes a texture.
    ArtSize madeAt{0, 0};
};

// A round balloon with a shine and a string, in one of the pieces' colours.
std::shared_ptr<engine::Texture> BalloonTexture(int width, int height, engine::Color colour)
{
    // Image coordinates run down from the top here, unlike the canvas, so the string ends at 0.99
    // of the height. Later shapes cover earlier ones.
    engine::PixelImage image = engine::Painter::Blank(width, height);
    engine::Painter painter(image);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const engine::Vec2 centre{w * 0.5f, h * 0.36f};
    const engine::Color dark{colour.r * 0.55f, colour.g * 0.55f, colour.b * 0.55f, 1.0f};
    painter.Fill(engine::Shape::Segment({w * 0.5f, h * 0.68f}, {w * 0.46f, h * 0.99f}, std::max(1.0f, w * 0.03f)),
                 engine::Paint::Solid({0.9f, 0.9f, 0.9f, 1.0f}));
    // The knot's tip at 0.66 reaches into the body, whose lower edge is at 0.69, so the body
    // painted next hides the join.
    painter.Fill(engine::Shape::Polygon({{w * 0.44f, h * 0.72f}, {w * 0.56f, h * 0.72f}, {w * 0.5f, h * 0.66f}}),
                 engine::Paint::Solid(dark));
    // The gradient's centre lies up and to the left of the body's centre, on the same side as the
    // shine.
    painter.Fill(engine::Shape::Ellipse(centre, {w * 0.42f, h * 0.33f}),
                 engine::Paint::Radial({w * 0.38f, h * 0.25f}, w * 0.55f, colour, dark));
    painter.Fill(engine::Shape::Ellipse({w * 0.36f, h * 0.22f}, {w * 0.08f, h * 0.05f}, -0.6f),
                 engine::Paint::Solid({1.0f, 1.0f, 1.0f, 0.7f}));
    return engine::Texture::FromImage(image);
}

constexpr std::array<engine::Color, 7> kBalloonColours{{{0.9f, 0.2f, 0.2f, 1.0f},
                                                        {0.2f, 0.5f, 0.95f, 1.0f},
                                                        {0.25f, 0.8f, 0.3f, 1.0f},
                                                        {0.95f, 0.8f, 0.2f, 1.0f},
                                                        {0.75f, 0.3f, 0.9f, 1.0f},
                                                        {1.0f, 0.55f, 0.15f, 1.0f},
                                                        {0.2f, 0.85f, 0.85f, 1.0f}}};

} // namespace

// Plain pointers to objects created in the scene; destroying the View does not remove those
// objects. Only the solid texture is held by shared ownership.
struct SummaryPopup::View {
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    Picture tint;
    Picture panel;
    Picture submitButton;
    Picture submitFill;
    Picture banner;
    Text bannerText;
    Text submitText;
    Text title;
    // DrawView finds captions by index: 0 to 3 are the score rows, 4 to 7 the count rows, 8 and 9
    // the column headings, 10 to 12 the period headings.
    std::vector<Text> captions;
    // Score rows, counts, bests and best scores, in the popup's text order.
    std::array<Text, 4> scores;
    std::array<Text, 4> counts;
    // Indexed by BestText: 0 to 3 stand beside the counts, 4 to 6 are the best scores of the
    // periods.
    std::array<Text, kBestTextCount> bests;
    std::vector<Picture> balloons;
    std::shared_ptr<engine::Texture> solid;
    engine::Vec2 canvasSize;
    // Refreshed by DrawView while the popup or the tint is shown; otherwise it keeps its last
    // value.
    engine::Rect submitWindowRect;
};

namespace {

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name)
{
    return scene.CreateObject(name, &parent);
}

Text MakeText(engine::Scene& scene, engine::GameObject& parent, const std::string& name, engine::Color colour,
              engine::TextAlign align, const std::string& text = {})
{
    engine::GameObject& object = Child(scene, parent, name);
    // A braced list is evaluated left to right, so the RectTransform is added before the Label.
    Text made{&object.AddComponent<engine::RectTransform>(), &object.AddComponent<engine::Label>()};
    made.label->SetColor(colour);
    made.label->SetAlignment(align);
    made.label->SetShadowOffset(2.0f);
    made.label->SetBold(true);
    made.label->SetText(text);
    made.label->SetSortingLayer(SortingLayer::Bonus);
    made.label->SetSortingOrder(kTextOrder);
    return made;
}

// The picture starts without a texture; BuildView sets the solid one, and the others get theirs in
// DrawView once their size is known.
Picture MakePicture(engine::Scene& scene, engine::GameObject& parent, const std::string& name, int order)
{
    engine::GameObject& object = Child(scene, parent, name);
    Picture made{&object, &object.AddComponent<engine::RectTransform>(), &object.AddComponent<engine::Image>()};
    made.image->SetSortingLayer(SortingLayer::Bonus);
    made.image->SetSortingOrder(order);
    return made;
}

// Places a centre-anchored rectangle by its centre, in pixels from the canvas centre (y up).
void Place(engine::RectTransform& rect, float x, float y, float w, float h)
{
    // With both anchors on one point, sizeDelta is the full size and not a margin around the
    // parent.
    rect.SetAnchorsAndPivot({0.5f, 0.5f});
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {w, h};
}

// The art at the size it is drawn at, made again only when that size changes.
void Paint(Picture& picture, ArtId id)
{
    // Uses the size already set on the rectangle, so Place must run first. Sizes are rounded and
    // kept at 1 or more: 311.6 by 400.2 asks for 312 by 400.
    const ArtSize size{std::max(1, static_cast<int>(std::lround(picture.rect->sizeDelta.x))),
                       std::max(1, static_cast<int>(std::lround(picture.rect->sizeDelta.y)))};
    if (size.width != picture.madeAt.width || size.height != picture.madeAt.height) {
        picture.image->SetTexture(ArtLibrary::Instance().Texture(id, 0, size));
        picture.madeAt = size;
    }
}

} // namespace

// Does nothing once the view exists, or while there is no game manager or canvas, so it can be
// called again until it succeeds.
void SummaryPopup::BuildView()
{
    if (m_view || !m_gm || !m_gm->GameScreenObjectsHeld || !m_gm->GameScreenObjectsHeld->canvas) {
        return;
    }
    engine::Scene& scene = GetScene();
    auto view = std::make_unique<View>();
    view->canvas = m_gm->GameScreenObjectsHeld->canvas;
    view->root = &Child(scene, view->canvas->GetGameObject(), "SummaryPopupView");
    view->root->AddComponent<engine::RectTransform>();
    const engine::Color32 white{255, 255, 255, 255};
    // One white pixel serves both the tint and the fill bar; each gives it its own colour through
    // its image.
    view->solid = engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&white, 1));

    view->tint = MakePicture(scene, *view->root, "TintImage", kTintOrder);
    view->tint.image->SetTexture(view->solid);
    view->tint.image->SetColor(kTint);
    view->panel = MakePicture(scene, *view->root, "SummaryPanel", kPanelOrder);
    // The texts and the button are children of the panel, so their positions are relative to it
    // and they follow its slide.
    engine::GameObject& p = *view->panel.object;

    view->title = MakeText(scene, p, "Title", kYellow, engine::TextAlign::Center, "GAME SUMMARY");
    const std::array<std::string, 4> scoreCaptions{"Score", "Completion bonus", "Shots bonus", "Final score"};
    const std::array<std::string, 4> countCaptions{"Tarvos matched", "Tarvos dropped", "Biggest match", "Biggest drop"};
    const std::array<std::string, 5> otherCaptions{"This game", "Best", "Today", "This week", "All time"};
    // The order of these three loops fixes the caption indices. A caption inserted anywhere but at
    // the end shifts the ones after it, and DrawView's indices must shift too.
    for (const auto& caption : scoreCaptions) {
        view->captions.push_back(MakeText(scene, p, caption, kCream, engine::TextAlign::Left, caption));
    }
    for (const auto& caption : countCaptions) {
        view->captions.push_back(MakeText(scene, p, caption, kCream, engine::TextAlign::Left, caption));
    }
    for (const auto& caption : otherCaptions) {
        view->captions.push_back(MakeText(scene, p, caption, kYellow, engine::TextAlign::Center, caption));
    }
    for (std::size_t i = 0; i < view->scores.size(); ++i) {
        view->scores[i] =
            MakeText(scene, p, "ScoreValue" + std::to_string(i), i == 3 ? kGreen : kCream, engine::TextAlign::Right);
    }
    for (std::size_t i = 0; i < view->counts.size(); ++i) {
        view->counts[i] = MakeText(scene, p, "Count" + std::to_string(i), kCream, engine::TextAlign::Center);
    }
    for (std::size_t i = 0; i < view->bests.size(); ++i) {
        view->bests[i] = MakeText(scene, p, "Best" + std::to_string(i), kGreen, engine::TextAlign::Center);
    }

    view->submitButton = MakePicture(scene, p, "SubmitButton", kPanelOrder + 1);
    view->submitFill = MakePicture(scene, *view->submitButton.object, "SubmitButtonFillerImage", kPanelOrder + 1);
    view->submitFill.image->SetTexture(view->solid);
    view->submitFill.image->SetColor(kFill);
    view->submitText =
        MakeText(scene, *view->submitButton.object, "SubmitText", kCream, engine::TextAlign::Center, "SUBMIT");

    // The banner hangs on the root and not on the panel, so DrawView has to add the slide and
    // check popupShown for it separately.
    view->banner = MakePicture(scene, *view->root, "PersonalBestBanner", kTextOrder + 1);
    view->bannerText =
        MakeText(scene, *view->banner.object, "BannerText", kYellow, engine::TextAlign::Center, "NEW PERSONAL BEST!");
    // MakeText gives every label order 23, which would put this text behind its own board at 24.
    view->bannerText.label->SetSortingOrder(kTextOrder + 2);

    // Only the objects are made here; the balloon textures wait until a balloon is first shown,
    // because their size depends on the canvas.
    for (int i = 0; i < ScoreCongrats::kBalloonCount; ++i) {
        view->balloons.push_back(MakePicture(scene, *view->root, "Balloon" + std::to_string(i), kBalloonOrder));
    }
    // Stored last, so m_view is set only when the view is complete.
    m_view = std::move(view);
}

engine::Rect SummaryPopup::SubmitButtonRect() const
{
    return m_view ? m_view->submitWindowRect : engine::Rect{};
}

// Computes the whole layout afresh on each call, so a changed canvas size or text needs no
// separate notification.
void SummaryPopup::DrawView()
{
    if (!m_view) {
        return;
    }
    View& v = *m_view;
    // The tint can be shown without the panel, so the root stays active for either. With both off,
    // the rest of the layout is skipped.
    v.root->SetActive(popupShown || tintShown);
    if (!popupShown && !tintShown) {
        return;
    }
    const engine::Rect canvasRect = v.canvas->PixelRect();
    const float W = canvasRect.width;
    const float H = canvasRect.height;
    v.canvasSize = {W, H};

    Place(*v.tint.rect, 0.0f, 0.0f, W, H);
    v.tint.object->SetActive(tintShown);

    // The panel keeps the shape of a tall card; it fills most of the height in landscape and most
    // of the width in portrait.
    const float ph = std::min(H * 0.9f, W * 0.95f / 0.78f);
    // A canvas of 1000 by 800 gives a height of 720 and a width of 561.6. At 600 by 1000 the width
    // limit wins: about 731 high and 570 wide, which is 95% of the canvas.
    const float pw = ph * 0.78f;
    // SlideOffset is a fraction of the canvas width, hence the factor W; at 0 the panel rests in
    // the middle, slightly below centre.
    Place(*v.panel.rect, SlideOffset() * W, -H * 0.02f, pw, ph);
    Paint(v.panel, ArtId::WoodPopup);
    v.panel.object->SetActive(popupShown);

    // Rows by their centre, as a fraction of the panel's height from its top.
    const float rowH = ph * 0.055f;
    // Turns a fraction from the top into a y-up offset from the panel's centre: with ph = 720,
    // 0.085 becomes 298.8 and 0.5 becomes 0.
    const auto y = [ph](float fromTop) { return ph * (0.5f - fromTop); };
    const float left = -pw * 0.37f;
    const float captionW = pw * 0.5f;
    Place(*v.title.rect, 0.0f, y(0.085f), pw * 0.7f, rowH * 1.35f);
    const std::array<float, 4> scoreRows{0.17f, 0.23f, 0.29f, 0.37f};
    for (std::size_t i = 0; i < 4; ++i) {
        const float h = i == 3 ? rowH * 1.3f : rowH;
        Place(*v.captions[i].rect, left + captionW * 0.5f, y(scoreRows[i]), captionW, h);
        v.captions[i].label->SetFontSize(h * 0.8f);
        // The box ends at 0.37 of the panel width, mirroring the captions' left margin. It
        // overlaps the caption box a little, but captions align left and values right.
        Place(*v.scores[i].rect, pw * 0.37f - pw * 0.18f, y(scoreRows[i]), pw * 0.36f, h);
    }
    const std::array<std::string*, 4> scoreTexts{&BaseScore, &CompletionBonus, &TarvoUsedBonus, &FinalScore};
    for (std::size_t i = 0; i < 4; ++i) {
        v.scores[i].label->SetText(*scoreTexts[i]);
    }

    // The count captions share one size that leaves room for the two columns beside them.
    const float gameX = pw * 0.13f;
    const float bestX = pw * 0.33f;
    const float columnW = pw * 0.15f;
    const float headingSize = rowH * 0.6f;
    // These two headings stand over the game and best columns, using the same x positions as the
    // values below.
    Place(*v.captions[8].rect, gameX, y(0.46f), columnW * 1.2f, rowH * 0.8f);
    Place(*v.captions[9].rect, bestX, y(0.46f), columnW, rowH * 0.8f);
    v.captions[8].label->SetFontSize(headingSize);
    v.captions[9].label->SetFontSize(headingSize);
    const std::array<std::string*, 4> countTexts{&TotalTransported, &TotalDropped, &MaxTransported, &MaxDropped};
    const std::array<std::string*, 4> countBestTexts{&TotalTransportedBest, &TotalDroppedBest, &MaxTransportedBest,
                                                     &MaxDroppedBest};
    for (std::size_t i = 0; i < 4; ++i) {
        // The four rows sit at 0.52, 0.58, 0.64 and 0.70 from the top.
        const float row = y(0.52f + 0.06f * static_cast<float>(i));
        // The caption fills the space from the left margin to the left edge of the game column:
        // 0.13 - 0.075 + 0.37 = 0.425 of the panel width.
        const float countCaptionW = gameX - columnW * 0.5f - left;
        Place(*v.captions[4 + i].rect, left + countCaptionW * 0.5f, row, countCaptionW, rowH * 0.9f);
        v.captions[4 + i].label->SetFontSize(rowH * 0.62f);
        Place(*v.counts[i].rect, gameX, row, columnW, rowH * 0.9f);
        Place(*v.bests[i].rect, bestX, row, columnW, rowH * 0.9f);
        v.counts[i].label->SetText(*countTexts[i]);
        v.bests[i].label->SetText(*countBestTexts[i]);
    }
    const std::array<std::string*, 3> periodTexts{&TodaysBest, &WeeklyBest, &AllTimeBest};
    for (std::size_t i = 0; i < 3; ++i) {
        // Gives -0.28, 0 and 0.28 of the panel width; boxes 0.27 wide leave a gap of 0.01 between
        // them.
        const float x = pw * (static_cast<float>(i) - 1.0f) * 0.28f;
        Place(*v.captions[10 + i].rect, x, y(0.78f), pw * 0.27f, rowH * 0.8f);
        v.captions[10 + i].label->SetFontSize(headingSize);
        // TodaysBestText is 4, so 4 + i follows the order of the enum, as periodTexts must.
        Place(*v.bests[4 + i].rect, x, y(0.84f), pw * 0.27f, rowH);
        v.bests[4 + i].label->SetText(*periodTexts[i]);
    }
    for (std::size_t i = 0; i < v.bests.size(); ++i) {
        // The scale leaves position and size alone, so a pulsing text does not disturb the layout
        // around it.
        const float s = PulseScale(static_cast<BestText>(i));
        v.bests[i].rect->scale = {s, s};
    }

    Place(*v.submitButton.rect, 0.0f, y(0.925f), pw * 0.5f, rowH * 1.5f);
    Paint(v.submitButton, ArtId::WoodPopup);
    v.submitFill.rect->anchorMin = {0.0f, 0.0f};
    v.submitFill.rect->anchorMax = {1.0f, 1.0f};
    v.submitFill.rect->pivot = {0.0f, 0.5f};
    // With stretched anchors sizeDelta is added to the parent's size, so negative values shrink
    // the bar. The button is 0.5 of the panel width, the bar 0.46, and the left pivot with the
    // 0.02 shift leaves equal margins.
    v.submitFill.rect->sizeDelta = {-pw * 0.04f, -rowH * 0.5f};
    v.submitFill.rect->anchoredPosition = {pw * 0.02f, 0.0f};
    // The fill changes through this amount alone; the bar's rectangle stays the same from 0 to 1.
    v.submitFill.image->SetFillAmount(submitFill);
    v.submitText.rect->anchorMin = {0.0f, 0.0f};
    v.submitText.rect->anchorMax = {1.0f, 1.0f};
    v.submitText.rect->sizeDelta = {0.0f, -rowH * 0.4f};
    // Read only after the panel and the button are placed, so the tap area matches this draw's
    // slide and canvas size.
    v.submitWindowRect = v.submitButton.rect->WindowBounds();

    const float bannerScale = BannerScale();
    v.banner.object->SetActive(bannerShown && popupShown);
    // Centres the banner on the panel's top edge, half above it and half over it.
    Place(*v.banner.rect, SlideOffset() * W, v.panel.rect->anchoredPosition.y + ph * 0.5f, pw * 0.9f, rowH * 1.8f);
    v.banner.rect->scale = {bannerScale, bannerScale};
    // Paint looks at sizeDelta and not at the scale, so the banner's scaling does not make a new
    // texture on each draw.
    Paint(v.banner, ArtId::WoodPopup);
    v.bannerText.rect->anchorMin = {0.0f, 0.0f};
    v.bannerText.rect->anchorMax = {1.0f, 1.0f};
    v.bannerText.rect->sizeDelta = {-pw * 0.1f, -rowH * 0.5f};

    // 8% of the shorter canvas side, but at least 8 pixels: a side of 800 gives balloons 64 wide.
    const float balloonW = std::max(8.0f, std::min(W, H) * 0.08f);
    for (std::size_t i = 0; i < v.balloons.size(); ++i) {
        Picture& balloon = v.balloons[i];
        // Without a congrats component, or with fewer balloons than pictures, the surplus pictures
        // are hidden instead of reading past the end.
        const bool shown = congrats && i < congrats->Balloons.size() && congrats->Balloons[i].shown;
        balloon.object->SetActive(shown);
        if (!shown) {
            continue;
        }
        // The position is used unscaled as canvas pixels from the centre, so the balloons span the
        // canvas only if rt holds the canvas size.
        const engine::Vec2 at = congrats->Balloons[i].position;
        Place(*balloon.rect, at.x, at.y, balloonW, balloonW * 1.6f);
        const ArtSize size{static_cast<int>(balloonW), static_cast<int>(balloonW * 1.6f)};
        if (size.width != balloon.madeAt.width || size.height != balloon.madeAt.height) {
            // There are seven colours for eight balloons, so the last one repeats the first
            // colour.
            balloon.image->SetTexture(
                BalloonTexture(size.width, size.height, kBalloonColours[i % kBalloonColours.size()]));
            balloon.madeAt = size;
        }
    }
}

// Both are defined here because destroying a unique_ptr needs the complete View, which the header
// only declares.
SummaryPopup::SummaryPopup() = default;
SummaryPopup::~SummaryPopup() = default;

} // namespace tarvo
