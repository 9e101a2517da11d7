// The panels' parts, on the windows' sorting layer.
#include "flow/PanelParts.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/art/ArtLibrary.h"

#include <span>

namespace tarvo::PanelParts {

// Builds the panels' objects in layers: Child makes a rectangle, Picture and Text put a component
// on an object they are given, and the wooden panel and button are put together from these.
// Pictures and texts share one sorting layer, so the order a caller passes decides what covers
// what. The panel and the button each take up order and order + 1, so whatever goes on a panel
// made at order 10 belongs at 12 or higher.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max)
{
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    // With no size of its own the rectangle is exactly the box between its anchors and follows its
    // parent's size; anchors (0, 0) and (1, 1) fill the parent.
    rect.sizeDelta = {0.0f, 0.0f};
    return object;
}

engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Texture> texture, engine::Color colour,
                       int order)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetTexture(std::move(texture));
    image.SetColor(colour);
    image.SetSortingLayer(engine::SortingLayer::Bonus);
    image.SetSortingOrder(order);
    return image;
}

engine::Label& Text(engine::GameObject& object, const std::string& text, engine::Color colour, float size, int order,
                    engine::TextAlign align)
{
    auto& label = object.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetColor(colour);
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetShadowOffset(2.0f);
    label.SetAlignment(align);
    label.SetSortingLayer(engine::SortingLayer::Bonus);
    label.SetSortingOrder(order);
    return label;
}

std::shared_ptr<engine::Texture> Solid()
{
    const engine::Color32 white{255, 255, 255, 255};
    return engine::Texture::FromPixels(1, 1, std::span<const engine::Color32>(&white, 1));
}

engine::Image& WoodPicture(engine::GameObject& object, int width, int height, engine::Color colour, int order)
{
    engine::Image& image = Picture(object, nullptr, colour, order);
    // The picture starts with a null texture and gets its board from this painter. The painter
    // runs after this function has returned, so it holds width and height by value.
    image.SetTexturePainter(
        [width, height] { return ArtLibrary::Instance().Texture(ArtId::WoodPopup, 0, ArtSize{width, height}); });
    return image;
}

void CanvasRoot(engine::GameObject& root)
{
    auto& canvas = root.AddComponent<engine::Canvas>();
    // A scene without an engine leaves the canvas with the screen it was created with.
    if (const engine::Engine* services = root.GetScene().GetEngine()) {
        canvas.SetScreen(services->screen);
    }
    root.AddComponent<engine::RectTransform>();
}

engine::GameObject& TintedWoodPanel(engine::GameObject& root, float tintAlpha, engine::Vec2 min, engine::Vec2 max,
                                    int woodWidth, int woodHeight, int order)
{
    Picture(Child(root, "Tint", {0.0f, 0.0f}, {1.0f, 1.0f}), Solid(), {0.0f, 0.0f, 0.0f, tintAlpha}, order);
    engine::GameObject& panel = Child(root, "Panel", min, max);
    WoodPicture(panel, woodWidth, woodHeight, {1.0f, 1.0f, 1.0f, 1.0f}, order + 1);
    return panel;
}

engine::Button& WoodButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 min, engine::Vec2 max, int order)
{
    engine::GameObject& object = Child(parent, name, min, max);
    WoodPicture(object, 200, 80, {0.8f, 0.6f, 0.4f, 1.0f}, order);
    // The caption has its own child filling the button, one order above the board so that the wood
    // cannot cover it.
    Text(Child(object, name + "Text", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, kCream, 26.0f, order + 1);
    return object.AddComponent<engine::Button>();
}

} // namespace tarvo::PanelParts
