// The windows' building blocks.
#include "flow/ui/DialogKit.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "flow/ui/ButtonExt.h"
#include "play/art/ArtLibrary.h"
#include "tourney/SharedTextSize.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

namespace DialogKit {

namespace {

using engine::SortingLayer;

// Whites the button's picture shows for its states.
constexpr engine::SelectableColors kWoodButtonColors{
    .normal = {1.0f, 1.0f, 1.0f, 1.0f},
    .selected = {1.0f, 0.86f, 0.45f, 1.0f},
    .pressed = {0.7f, 0.6f, 0.45f, 1.0f},
    .disabled = {0.55f, 0.55f, 0.55f, 1.0f},
};

// The anchors alone give the shape: with no size delta the rectangle is exactly its box, so 0.3 to
// 0.7 of a parent 1000 wide is 400 wide. The centred pivot is what lets SquareInBox shrink it
// evenly from both sides.
void Place(engine::RectTransform& rect, Box box)
{
    rect.anchorMin = box.min;
    rect.anchorMax = box.max;
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {};
    rect.anchoredPosition = {};
}

// One white pixel, made on the first call and shared by every tint. White leaves the image's own
// colour unchanged when the two are multiplied.
std::shared_ptr<engine::Texture> Solid()
{
    static const std::shared_ptr<engine::Texture> solid = [] {
        const engine::Color32 white{255, 255, 255, 255};
        return engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&white, 1));
    }();
    return solid;
}

} // namespace

engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, engine::GameObject* parent)
{
    engine::GameObject& object = scene.CreateObject(name, parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    // A scene may have no engine; the canvas is then made without a screen.
    if (const engine::Engine* services = scene.GetEngine()) {
        canvas.SetScreen(services->screen);
    }
    return object;
}

engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name, Box box)
{
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    Place(rect, box);
    return rect;
}

Board WoodBoard(engine::GameObject& parent, const std::string& name, Box box, int order)
{
    engine::RectTransform& rect = Rect(parent, name, box);
    engine::GameObject& object = rect.GetGameObject();
    auto& image = object.AddComponent<engine::Image>();
    image.SetSortingLayer(SortingLayer::Bonus);
    image.SetSortingOrder(order);
    // No texture is set here, since the size in pixels depends on the layout. WoodPicture asks for
    // one in its Update.
    object.AddComponent<WoodPicture>();
    return {&object, &rect, &image};
}

// The board is drawn at `order` and the caption at `order + 1`. Anything to go between them needs
// the caption raised afterwards, as the pre-game popup does for its fill.
WoodButton Button(engine::GameObject& parent, const std::string& name, Box box, const std::string& caption, int order)
{
    const Board board = WoodBoard(parent, name, box, order);
    WoodButton made{board.object, board.rect, board.image, nullptr, nullptr};
    made.caption = &Text(*board.object, name + "Text", {{0.1f, 0.15f}, {0.9f, 0.85f}}, caption, kCream, order + 1);
    // The caption lies over most of the board, so it lets the pointer through to the board's
    // image.
    made.caption->SetRaycastTarget(false);
    made.button = &board.object->AddComponent<ButtonExt>();
    // The state colours tint the board's picture only; the caption keeps its cream.
    made.button->SetTargetGraphic(board.image);
    made.button->SetColors(kWoodButtonColors);
    // The windows' own keys move between their buttons.
    made.button->SetNavigable(false);
    return made;
}

// The label is left as it is towards the pointer; callers that lay it over something to press turn
// its raycast target off themselves.
engine::Label& Text(engine::GameObject& parent, const std::string& name, Box box, const std::string& text,
                    engine::Color colour, int order, engine::TextAlign align)
{
    engine::RectTransform& rect = Rect(parent, name, box);
    auto& label = rect.GetGameObject().AddComponent<engine::Label>();
    label.SetText(text);
    label.SetColor(colour);
    label.SetAlignment(align);
    label.SetBold(true);
    label.SetShadowOffset(2.0f);
    label.SetSortingLayer(SortingLayer::Bonus);
    label.SetSortingOrder(order);
    return label;
}

engine::RichText& RichText(engine::GameObject& parent, const std::string& name, Box box, engine::Color colour,
                           int order)
{
    engine::RectTransform& rect = Rect(parent, name, box);
    auto& text = rect.GetGameObject().AddComponent<engine::RichText>();
    text.SetColor(colour);
    text.SetAlignment(engine::TextAlign::Center);
    text.SetSortingLayer(SortingLayer::Bonus);
    text.SetSortingOrder(order);
    return text;
}

engine::Toggle& Toggle(engine::GameObject& parent, const std::string& name, Box box, const std::string& caption,
                       int order)
{
    engine::RectTransform& row = Rect(parent, name, box);
    engine::Image& square = Tint(row.GetGameObject(), name + "Box", kDarkWood, order);
    // Tint fills its whole parent, so the anchors are narrowed afterwards to the left 8% and the
    // middle 80% of the height. That is a true square in a row ten times as wide as high: 500 by
    // 50 gives 40 by 40.
    engine::RectTransform& squareRect = *square.GetGameObject().GetComponent<engine::RectTransform>();
    squareRect.anchorMin = {0.0f, 0.1f};
    squareRect.anchorMax = {0.08f, 0.9f};
    engine::Image& mark = Tint(square.GetGameObject(), name + "Checkmark", kYellow, order + 1);
    mark.SetRaycastTarget(false);
    engine::RectTransform& markRect = *mark.GetGameObject().GetComponent<engine::RectTransform>();
    markRect.anchorMin = {0.2f, 0.2f};
    markRect.anchorMax = {0.8f, 0.8f};
    // Starts at 0.11, which leaves 3% of the row between the square and the words.
    Text(row.GetGameObject(), name + "Caption", {{0.11f, 0.0f}, {1.0f, 1.0f}}, caption, kCream, order,
         engine::TextAlign::Left)
        .SetRaycastTarget(false);
    // The toggle sits on the square, not on the row. Hiding the returned toggle's object therefore
    // leaves the caption showing, as that is the row's child.
    auto& toggle = square.GetGameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&square);
    toggle.SetColors(kWoodButtonColors);
    toggle.SetCheckmark(&mark.GetGameObject());
    return toggle;
}

engine::InputField& Field(engine::GameObject& parent, const std::string& name, Box box, int order, int limit)
{
    constexpr engine::Color kField{0.1f, 0.06f, 0.02f, 0.9f};
    engine::Image& strip = Tint(parent, name, kField, order);
    // Tint has no box of its own to pass, so the strip gets its place here, before its text is
    // laid out as a fraction of it.
    auto& rect = *strip.GetGameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin = box.min;
    rect.anchorMax = box.max;
    auto& field = strip.GetGameObject().AddComponent<engine::InputField>();
    field.SetNavigable(false);
    engine::Label& text = Text(strip.GetGameObject(), name + "Text", {{0.04f, 0.1f}, {0.96f, 0.9f}}, "", kCream,
                               order + 1, engine::TextAlign::Left);
    text.SetRaycastTarget(false);
    field.SetTextComponent(&text);
    field.SetCharacterLimit(limit);
    return field;
}

engine::Image& Tint(engine::GameObject& parent, const std::string& name, engine::Color colour, int order)
{
    // The default box spans the parent from corner to corner; callers wanting less change the
    // anchors on the result.
    engine::RectTransform& rect = Rect(parent, name);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetTexture(Solid());
    image.SetColor(colour);
    image.SetSortingLayer(SortingLayer::Bonus);
    image.SetSortingOrder(order);
    return image;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, Box box,
                       std::shared_ptr<engine::Texture> texture, int order)
{
    engine::RectTransform& rect = Rect(parent, name, box);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetTexture(std::move(texture));
    image.SetSortingLayer(SortingLayer::Bonus);
    image.SetSortingOrder(order);
    image.SetRaycastTarget(false);
    // Run once by hand so that the picture is square from the start, without waiting for the
    // component's first turn.
    rect.GetGameObject().AddComponent<SquareInBox>().Update();
    return image;
}

// Asking again for the same rectangle reuses its component rather than adding a second that would
// fight over the anchors.
void SetTallBox(engine::RectTransform& rect, Box tall)
{
    auto* shaped = rect.GetGameObject().GetComponent<ScreenShapedBox>();
    if (!shaped) {
        shaped = &rect.GetGameObject().AddComponent<ScreenShapedBox>();
    }
    // The present anchors become the wide box, so call this while the rectangle still has the box
    // it was made with. The Update below may replace them with the tall one at once.
    shaped->wide = {rect.anchorMin, rect.anchorMax};
    shaped->tall = tall;
    shaped->Update();
}

std::shared_ptr<engine::Texture> Dot(engine::Color colour)
{
    constexpr int kSide = 32;
    constexpr float kCentre = kSide * 0.5f;
    engine::PixelImage image = engine::Painter::Blank(kSide, kSide);
    engine::Painter painter(image);
    // The dark disc goes first and the coloured one over it. Radii of about 15 and 11.5 pixels
    // leave a rim of some 3.5, and about a pixel free at the picture's edge.
    painter.Fill(engine::Shape::Circle({kCentre, kCentre}, kSide * 0.47f), engine::Paint::Solid(kDarkWood));
    painter.Fill(engine::Shape::Circle({kCentre, kCentre}, kSide * 0.36f), engine::Paint::Solid(colour));
    return engine::Texture::FromImage(image);
}

void ShareTextSizes(engine::GameObject& root, const std::string& title)
{
    std::vector<engine::Label*> captions;
    std::vector<engine::Label*> texts;
    // A std::function rather than a plain lambda, because it calls itself for the children. Hidden
    // children are visited too.
    const std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
        auto* label = object.GetComponent<engine::Label>();
        // Only the direct parent counts: a label deeper inside a button goes with the other texts,
        // as do the captions of toggles and the text of fields.
        const bool onButton = object.Parent() && object.Parent()->GetComponent<ButtonExt>();
        // The one-character rule holds for both groups, not just the captions. An empty label
        // stays in, so a field that is still blank takes part.
        if (label && object.Name() != title && label->Text().size() != 1) {
            (onButton ? captions : texts).push_back(label);
        }
        for (const auto& child : object.Children()) {
            visit(*child);
        }
    };
    visit(root);
    // The groups are gathered once. Labels added later are not in them, and those listed must live
    // as long as this component, which keeps plain pointers.
    root.AddComponent<SharedTextSizes>().groups = {captions, texts};
}

} // namespace DialogKit

void SquareInBox::Update()
{
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::GameObject* parent = GetGameObject().Parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) {
        return;
    }
    // The size delta is added to the anchors' box, so it holds what must be taken off. A box of
    // 300 by 200 gives a side of 200 and a delta of (-100, 0).
    const engine::Vec2 parentSize = parentRect->RectSize();
    const float width = parentSize.x * (rect->anchorMax.x - rect->anchorMin.x);
    const float height = parentSize.y * (rect->anchorMax.y - rect->anchorMin.y);
    const float side = std::min(width, height);
    rect->sizeDelta = {side - width, side - height};
}

void VerticalStack::LayOut()
{
    // At least one row, so that the division holds for zero or negative `rows`.
    const float share = 1.0f / static_cast<float>(std::max(rows, 1));
    float top = 1.0f;
    for (const auto& child : GetGameObject().Children()) {
        auto* rect = child->GetComponent<engine::RectTransform>();
        // A hidden child takes no share, so the rows after it move up. The share still comes from
        // `rows`, not from the children: two shown out of three leave the bottom third empty.
        if (!rect || !child->ActiveSelf()) {
            continue;
        }
        // Half the gap comes off each end of the row. With three rows and a gap of 0.15, the first
        // runs from about 0.692 to 0.975 and the second ends at about 0.642, so 0.05 lies between
        // them: 0.15 of a third.
        rect->anchorMin = {0.0f, top - share * (1.0f - gap * 0.5f)};
        rect->anchorMax = {1.0f, top - share * gap * 0.5f};
        // The row is exactly its share: nothing beyond its anchors.
        rect->sizeDelta = {};
        rect->anchoredPosition = {};
        top -= share;
    }
}

void ScaledToParentWidth::Update()
{
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::GameObject* parent = GetGameObject().Parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // The width is divided by below, so zero or less is left alone. It must be a fixed width: a
    // rectangle stretched by its anchors has a delta of zero and is never scaled.
    if (!rect || !parentRect || rect->sizeDelta.x <= 0.0f) {
        return;
    }
    const float scale = parentRect->RectSize().x / rect->sizeDelta.x;
    // Both axes take the same scale, so the height grows along: 400 units in a parent 600 wide
    // become 1.5 times as large each way.
    rect->scale = {scale, scale};
}

void SharedTextSizes::Update()
{
    // Worked out anew at every update, so a changed text or box is followed.
    for (const auto& group : groups) {
        GiveSharedTextSize(group);
    }
}

void WoodPicture::Update()
{
    auto* image = GetGameObject().GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    const engine::Vec2 size = image->PixelSize();
    // Never below one pixel, as a rectangle not yet laid out or shrunk away would otherwise ask
    // for an empty picture.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    const auto& now = image->GetTexture();
    // A new picture is asked for only when the size in whole pixels changes; going from 200.1 to
    // 200.4 keeps the old one.
    if (!now || now->Width() != width || now->Height() != height) {
        image->SetTexture(ArtLibrary::Instance().Texture(ArtId::WoodPopup, 0, ArtSize{width, height}));
    }
}

void ScreenShapedBox::Update()
{
    const engine::Engine* services = GetScene().GetEngine();
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    // Without a screen to measure, the anchors stay as they are.
    if (!services || !services->screen || !rect) {
        return;
    }
    const engine::Rect safe = services->screen->SafeArea();
    // A safe area exactly as high as wide counts as wide.
    const DialogKit::Box& box = safe.height > safe.width ? tall : wide;
    // Only the anchors are written, so a slide that moves the anchored position, like the pre-game
    // popup's, is not undone by this running alongside it.
    rect->anchorMin = box.min;
    rect->anchorMax = box.max;
}

} // namespace tarvo
