// Building blocks of the game's windows: a canvas over the safe area in front of the game, wood
// boards and buttons painted at the size they are drawn at, texts, tints, and boxes that take
// another shape on a screen taller than wide.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class InputField;
class Label;
class RectTransform;
class RichText;
class Scene;
class Texture;
class Toggle;
} // namespace engine

namespace tarvo {

class ButtonExt;

namespace DialogKit {

inline constexpr engine::Color kCream{1.0f, 0.95f, 0.82f, 1.0f};
inline constexpr engine::Color kYellow{1.0f, 0.9f, 0.25f, 1.0f};
inline constexpr engine::Color kDarkWood{0.28f, 0.16f, 0.07f, 1.0f};
// Dims the game behind a panel that pauses it.
inline constexpr engine::Color kPanelBackdrop{0.0f, 0.0f, 0.0f, 0.6f};

// A rectangle by its anchors, as fractions of its parent ((0, 0) bottom left).
struct Box {
    engine::Vec2 min{0.0f, 0.0f};
    engine::Vec2 max{1.0f, 1.0f};
};

struct Board {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
};

struct WoodButton {
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Label* caption = nullptr;
    ButtonExt* button = nullptr;
};

// A canvas over the screen's safe area, its own object in the scene.
engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, engine::GameObject* parent);
// An empty rectangle; what it holds is drawn at `order` and above in the windows' layer.
engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name, Box box = {});
// A wood board painted to its size.
Board WoodBoard(engine::GameObject& parent, const std::string& name, Box box, int order);
WoodButton Button(engine::GameObject& parent, const std::string& name, Box box, const std::string& caption, int order);
engine::Label& Text(engine::GameObject& parent, const std::string& name, Box box, const std::string& text,
                    engine::Color colour, int order, engine::TextAlign align = engine::TextAlign::Center);
engine::RichText& RichText(engine::GameObject& parent, const std::string& name, Box box, engine::Color colour,
                           int order);
// A picture kept square in the middle of its box; it does not catch the pointer.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, Box box,
                       std::shared_ptr<engine::Texture> texture, int order);
// A dark wood square with a yellow mark while on, and its caption to the right, across the box.
engine::Toggle& Toggle(engine::GameObject& parent, const std::string& name, Box box, const std::string& caption,
                       int order);
// A dark strip that takes typed text (at most `limit` code points), its text on the left.
engine::InputField& Field(engine::GameObject& parent, const std::string& name, Box box, int order, int limit);
// A plain colour over the whole parent; catches the pointer, so nothing behind it answers.
engine::Image& Tint(engine::GameObject& parent, const std::string& name, engine::Color colour, int order);
// The box it takes on a screen taller than wide (the one it was made with is for a wide screen).
void SetTallBox(engine::RectTransform& rect, Box tall);
// The captions of the wood buttons under the object (the one-letter ones apart) share one size,
// and so do its other texts of a line, the title (an object's name) apart.
void ShareTextSizes(engine::GameObject& root, const std::string& title);
// A round marker (a page dot, a slider's knob) in the colour, on a dark rim.
std::shared_ptr<engine::Texture> Dot(engine::Color colour);

} // namespace DialogKit

// Keeps a wood picture painted at the size its rectangle is drawn at.
class WoodPicture final : public engine::Component {
public:
    void Update() override;
};

// Keeps a rectangle of fixed units as wide as its parent by scaling it (a slider's track, along
// which its knob moves in the track's own units).
class ScaledToParentWidth final : public engine::Component {
public:
    void Update() override;
};

// Gives each group of labels one text size, the largest at which all of its labels fit.
class SharedTextSizes final : public engine::Component {
public:
    std::vector<std::vector<engine::Label*>> groups;
    void Update() override;
};

// Keeps its rectangle a square, as large as its anchors' box allows, in the middle of it.
class SquareInBox final : public engine::Component {
public:
    void Update() override;
};

// Stacks the active children of its rectangle from the top down, each a row of an equal share of
// its height (room for `rows` of them) with a gap of `gap` of a row between them.
class VerticalStack final : public engine::Component {
public:
    int rows = 3;
    float gap = 0.15f;
    void Update() override { LayOut(); }
    void LayOut();
};

// Switches its rectangle between its wide and its tall box as the screen's shape changes.
class ScreenShapedBox final : public engine::Component {
public:
    DialogKit::Box wide;
    DialogKit::Box tall;
    void Update() override;
};

} // namespace tarvo
