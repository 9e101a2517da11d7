// Small parts the panels over the menus are made of: a rectangle by its anchors, a picture, a
// text, a plain white texture and a wooden button with its caption.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Texture;
} // namespace engine

namespace tarvo::PanelParts {

inline constexpr engine::Color kCream{1.0f, 0.95f, 0.8f, 1.0f};
inline constexpr engine::Color kYellow{1.0f, 0.85f, 0.3f, 1.0f};

// A child that spans the box between the anchors (fractions of its parent, (0, 0) bottom left).
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max);
engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Texture> texture, engine::Color colour,
                       int order);
engine::Label& Text(engine::GameObject& object, const std::string& text, engine::Color colour, float size, int order,
                    engine::TextAlign align = engine::TextAlign::Center);
// A 1 x 1 white texture, tinted by the picture's colour.
std::shared_ptr<engine::Texture> Solid();
// A picture of a wooden board painted at about the given size, once it is first drawn.
engine::Image& WoodPicture(engine::GameObject& object, int width, int height, engine::Color colour, int order);
// Makes the object the root of a canvas over the screen (its scene's).
void CanvasRoot(engine::GameObject& root);
// On a canvas root: a dark tint of this alpha over the whole screen and, between the anchors, a
// wooden panel painted at about the given size; the tint at `order`, the wood above it.
engine::GameObject& TintedWoodPanel(engine::GameObject& root, float tintAlpha, engine::Vec2 min, engine::Vec2 max,
                                    int woodWidth, int woodHeight, int order);
engine::Button& WoodButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 min, engine::Vec2 max, int order);

} // namespace tarvo::PanelParts
