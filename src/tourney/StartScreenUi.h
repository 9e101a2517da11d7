// The start screens' controls: wood panels, big buttons, a toggle and sliders, painted with the
// game's own pictures at their pixel sizes, pressed with the pointer or chosen with the keyboard.
#pragma once

#include "base/TarvoType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace tarvo {

// What a picture of the start screens shows.
enum class StartScreenPicture { Backdrop, Panel, Button, Track, Fill, Face };

// A rectangle given by its anchors as fractions of its parent, (0, 0) bottom left.
struct UiBox {
    engine::Vec2 min{0.0f, 0.0f};
    engine::Vec2 max{1.0f, 1.0f};
};

// One user interface on its own canvas (drawn over the game screen's "bonus" layer when there is
// one). Pointer: a press and a release on the same control clicks it. Keys: the arrows move the
// selection over the buttons shown, Return and Space press the selected one. Neither answers while
// the tournament platform's screens are in front.
class StartScreenUi final : public engine::Component {
public:
    struct Button {
        engine::GameObject* object = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Image* image = nullptr;
        engine::Label* label = nullptr;
        std::function<void()> onClick;
        bool interactable = true;
    };
    struct Toggle {
        engine::GameObject* object = nullptr;
        engine::Image* check = nullptr;
        bool isOn = false;
        std::function<void(bool)> onValueChanged;
        void SetIsOnWithoutNotify(bool on);
    };
    struct Slider {
        engine::GameObject* object = nullptr;
        engine::RectTransform* track = nullptr;
        engine::RectTransform* fill = nullptr;
        engine::RectTransform* knob = nullptr;
        float value = 0.0f; // 0 to 1
        std::function<void(float)> onValueChanged;
        void SetValueWithoutNotify(float value);
    };

    static constexpr engine::Color kCream{1.0f, 0.95f, 0.82f, 1.0f};
    static constexpr engine::Color kDarkWood{0.28f, 0.16f, 0.07f, 1.0f};
    static constexpr engine::Color kYellow{1.0f, 0.9f, 0.25f, 1.0f};

    // Makes the canvas (and a camera when `ownCamera`: a scene of its own).
    void Build(bool ownCamera, int drawOrder);
    engine::GameObject& Root() const { return *m_canvas; }

    engine::GameObject& AddPanel(const std::string& name, engine::GameObject& parent, UiBox box,
                                 StartScreenPicture picture = StartScreenPicture::Panel);
    // An empty rectangle to group controls that show and hide together.
    engine::GameObject& AddGroup(const std::string& name, engine::GameObject& parent, UiBox box)
    {
        return Rect(name, parent, box);
    }
    engine::Image& AddFace(const std::string& name, engine::GameObject& parent, UiBox box, TarvoType kind);
    engine::Label& AddText(const std::string& name, engine::GameObject& parent, UiBox box, const std::string& text,
                           engine::Color color = kCream, engine::TextAlign align = engine::TextAlign::Center);
    Button& AddButton(const std::string& name, engine::GameObject& parent, UiBox box, const std::string& text,
                      std::function<void()> onClick);
    Toggle& AddToggle(const std::string& name, engine::GameObject& parent, UiBox box, const std::string& text,
                      std::function<void(bool)> onValueChanged);
    Slider& AddSlider(const std::string& name, engine::GameObject& parent, UiBox box, const std::string& text,
                      std::function<void(float)> onValueChanged);

    // The sorting order of what is added from now on (higher is in front).
    void SetDrawOrder(int order) { m_drawOrder = order; }
    const std::deque<Button>& Buttons() const { return m_buttons; }
    std::deque<Button>& Buttons() { return m_buttons; }
    // The button the keys act on; none when null.
    void Select(Button* button);
    Button* Selected() const { return m_selected; }
    // These buttons' texts take one size: the largest that fits every one of them.
    void MatchTextSizes(std::vector<Button*> buttons) { m_textGroups.push_back(std::move(buttons)); }
    // Where the object goes on a screen taller than it is wide (its box is for a wide one).
    void SetPortraitBox(engine::GameObject& object, UiBox portrait);
    // While set, only the controls under this object answer (a question in front of the rest).
    void SetModal(engine::GameObject* root) { m_modal = root; }

    void Update() override;

private:
    struct Painted {
        engine::Image* image;
        StartScreenPicture picture;
        TarvoType kind;
    };
    struct Shaped {
        engine::RectTransform* rect;
        UiBox wide;
        UiBox tall;
    };
    engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, UiBox box);
    void FollowScreenShape();
    engine::Image& Paint(engine::GameObject& object, StartScreenPicture picture, TarvoType kind = TARVO_JAKE);
    bool Answers(const engine::GameObject& object) const;
    void Repaint();
    void HandlePointer();
    void HandleKeys();
    void ShowSelection();

    engine::GameObject* m_canvas = nullptr;
    int m_drawOrder = 0;
    std::vector<Painted> m_painted;
    std::vector<Shaped> m_shaped;
    std::vector<std::vector<Button*>> m_textGroups;
    std::deque<Button> m_buttons;
    std::deque<Toggle> m_toggles;
    std::deque<Slider> m_sliders;
    Button* m_selected = nullptr;
    engine::GameObject* m_modal = nullptr;
    // What the pointer went down on: a button, a toggle or a slider being dragged.
    Button* m_pressedButton = nullptr;
    Toggle* m_pressedToggle = nullptr;
    Slider* m_draggedSlider = nullptr;
};

} // namespace tarvo
