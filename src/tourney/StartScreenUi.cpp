// The start screens' controls: building, painting at pixel size, pointer and keys.
#include "tourney/StartScreenUi.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/GameScreenArt.h"
#include "play/art/ArtLibrary.h"
#include "tourney/ArenaScreens.h"
#include "tourney/SharedTextSize.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// All four edges count as inside, so a point on the border shared by two touching controls lies in
// both; the search order in HandlePointer then decides which one gets it.
bool Contains(const engine::Rect& bounds, engine::Vec2 point)
{
    return point.x >= bounds.x && point.x <= bounds.x + bounds.width && point.y >= bounds.y &&
           point.y <= bounds.y + bounds.height;
}

bool Shown(const engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

// Gives the texture for one painted rectangle at its pixel size. A face is drawn to the smaller
// side and uses only the first of its frames; with no frames the result is null, and Repaint asks
// again on the next frame.
std::shared_ptr<engine::Texture> PictureFor(StartScreenPicture picture, TarvoType kind, int width, int height)
{
    switch (picture) {
    case StartScreenPicture::Backdrop:
        return GameScreenArt::Picture(ScreenPicture::Background, width, height);
    case StartScreenPicture::Panel:
    case StartScreenPicture::Button:
        return ArtLibrary::Instance().Texture(ArtId::WoodPopup, 0, ArtSize{width, height});
    case StartScreenPicture::Track:
        return GameScreenArt::Picture(ScreenPicture::DangerBarBg, width, height);
    case StartScreenPicture::Fill:
        return GameScreenArt::Picture(ScreenPicture::DangerLiquid, width, height);
    case StartScreenPicture::Face: {
        const auto frames = GameScreenArt::PieceFrames(kind, std::min(width, height));
        return frames.empty() ? nullptr : frames.front();
    }
    }
    return nullptr;
}

// A face stays round: its rectangle shrinks to a square in the middle of what its anchors span (a
// knob with no width takes its height).
void KeepSquare(engine::RectTransform& rect)
{
    // Taking sizeDelta off the size leaves what the anchors alone span, so repeating this every
    // frame doesn't shrink the face further. A span of 40 by 100 gives side 40 and sizeDelta (0,
    // -60); next frame the size is 40 by 40, and the span again comes out as 40 by 100.
    const engine::Vec2 span{rect.RectSize().x - rect.sizeDelta.x, rect.RectSize().y - rect.sizeDelta.y};
    const float side = span.x <= 0.0f ? span.y : std::min(span.x, span.y);
    rect.sizeDelta = {side - span.x, side - span.y};
}

constexpr engine::Color kButtonWood{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kSelectedWood{1.0f, 0.86f, 0.45f, 1.0f};
constexpr engine::Color kDisabledWood{0.55f, 0.55f, 0.55f, 1.0f};

} // namespace

// Changes the state and the tick together without calling onValueChanged, so code can set a toggle
// without setting off its handler.
void StartScreenUi::Toggle::SetIsOnWithoutNotify(bool on)
{
    isOn = on;
    if (check) {
        check->SetPictureShown(on);
    }
}

void StartScreenUi::Slider::SetValueWithoutNotify(float newValue)
{
    // std::clamp would let a NaN through, so anything not finite becomes 0 first; this means
    // infinity ends at 0 too, not at 1.
    value = std::clamp(std::isfinite(newValue) ? newValue : 0.0f, 0.0f, 1.0f);
    if (fill) {
        // Only the right anchor moves. The left one stays at the track's start, so the fill covers
        // exactly the fraction `value` of the track.
        fill->anchorMax.x = value;
    }
    if (knob) {
        // Both anchors sit at the same x, which leaves the knob no width of its own; KeepSquare
        // then widens it around that point.
        knob->anchorMin.x = value;
        knob->anchorMax.x = value;
    }
}

// Has to run before Root() is used, since that dereferences the canvas made here. `drawOrder` is
// the base for sorting: panels are painted at it, faces one above and texts two above.
void StartScreenUi::Build(bool ownCamera, int drawOrder)
{
    engine::Scene& scene = GetScene();
    m_drawOrder = drawOrder;
    if (ownCamera) {
        scene.CreateObject("Camera", &GetGameObject()).AddComponent<engine::Camera>();
    }
    m_canvas = &scene.CreateObject("Canvas", &GetGameObject());
    auto& canvas = m_canvas->AddComponent<engine::Canvas>();
    if (const engine::Engine* services = scene.GetEngine()) {
        canvas.SetScreen(services->screen);
    }
}

// With sizeDelta at zero the rectangle is exactly what its anchors span, so it follows its
// parent's size.
engine::GameObject& StartScreenUi::Rect(const std::string& name, engine::GameObject& parent, UiBox box)
{
    engine::GameObject& object = GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = box.min;
    rect.anchorMax = box.max;
    rect.sizeDelta = {0.0f, 0.0f};
    return object;
}

// The anchors the object has at this call are kept as its wide box, so they must already be the
// ones meant for a wide screen. An object without a RectTransform is passed over.
void StartScreenUi::SetPortraitBox(engine::GameObject& object, UiBox portrait)
{
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect) {
        m_shaped.push_back({rect, {rect->anchorMin, rect->anchorMax}, portrait});
    }
}

void StartScreenUi::FollowScreenShape()
{
    const engine::Engine* services = GetScene().GetEngine();
    // A square screen counts as wide, and so does a scene with no engine or screen.
    const bool tall = services && services->screen && services->screen->Height() > services->screen->Width();
    for (const Shaped& shaped : m_shaped) {
        const UiBox& box = tall ? shaped.tall : shaped.wide;
        shaped.rect->anchorMin = box.min;
        shaped.rect->anchorMax = box.max;
    }
}

// Adds the image without a texture and lists it in m_painted; Repaint supplies the picture once
// the pixel size is known. The sorting order is read now, so a later SetDrawOrder leaves this
// image where it is.
engine::Image& StartScreenUi::Paint(engine::GameObject& object, StartScreenPicture picture, TarvoType kind)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSortingLayer(engine::SortingLayer::Bonus);
    image.SetSortingOrder(m_drawOrder);
    m_painted.push_back({&image, picture, kind});
    return image;
}

engine::GameObject& StartScreenUi::AddPanel(const std::string& name, engine::GameObject& parent, UiBox box,
                                            StartScreenPicture picture)
{
    engine::GameObject& object = Rect(name, parent, box);
    Paint(object, picture);
    return object;
}

engine::Image& StartScreenUi::AddFace(const std::string& name, engine::GameObject& parent, UiBox box, TarvoType kind)
{
    engine::GameObject& object = Rect(name, parent, box);
    engine::Image& image = Paint(object, StartScreenPicture::Face, kind);
    image.SetSortingOrder(m_drawOrder + 1);
    return image;
}

engine::Label& StartScreenUi::AddText(const std::string& name, engine::GameObject& parent, UiBox box,
                                      const std::string& text, engine::Color color, engine::TextAlign align)
{
    engine::GameObject& object = Rect(name, parent, box);
    auto& label = object.AddComponent<engine::Label>();
    label.SetSortingLayer(engine::SortingLayer::Bonus);
    label.SetSortingOrder(m_drawOrder + 2);
    label.SetText(text);
    label.SetColor(color);
    label.SetAlignment(align);
    label.SetBold(true);
    label.SetShadowOffset(2.0f);
    return label;
}

StartScreenUi::Button& StartScreenUi::AddButton(const std::string& name, engine::GameObject& parent, UiBox box,
                                                const std::string& text, std::function<void()> onClick)
{
    engine::GameObject& object = Rect(name, parent, box);
    // The deque keeps its elements in place when more are added at the end, so the reference
    // returned here and the pointers in m_selected, m_pressedButton and the text groups stay valid
    // as the screen grows.
    Button& button = m_buttons.emplace_back();
    button.object = &object;
    button.rect = object.GetComponent<engine::RectTransform>();
    button.image = &Paint(object, StartScreenPicture::Button);
    button.label = &AddText(name + "Text", object, {{0.08f, 0.18f}, {0.92f, 0.82f}}, text);
    button.onClick = std::move(onClick);
    return button;
}

StartScreenUi::Toggle& StartScreenUi::AddToggle(const std::string& name, engine::GameObject& parent, UiBox box,
                                                const std::string& text, std::function<void(bool)> onValueChanged)
{
    engine::GameObject& object = Rect(name, parent, box);
    Toggle& toggle = m_toggles.emplace_back();
    toggle.object = &object;
    engine::GameObject& boxObject =
        AddPanel(name + "Box", object, {{0.0f, 0.05f}, {0.16f, 0.95f}}, StartScreenPicture::Track);
    toggle.check = &AddFace(name + "Check", boxObject, {{0.1f, 0.1f}, {0.9f, 0.9f}}, TARVO_JAKE);
    AddText(name + "Text", object, {{0.2f, 0.0f}, {1.0f, 1.0f}}, text, kCream, engine::TextAlign::Left);
    toggle.onValueChanged = std::move(onValueChanged);
    // Hides the tick to match the starting state; onValueChanged is already set but isn't called.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

StartScreenUi::Slider& StartScreenUi::AddSlider(const std::string& name, engine::GameObject& parent, UiBox box,
                                                const std::string& text, std::function<void(float)> onValueChanged)
{
    engine::GameObject& object = Rect(name, parent, box);
    Slider& slider = m_sliders.emplace_back();
    slider.object = &object;
    AddText(name + "Text", object, {{0.0f, 0.0f}, {0.3f, 1.0f}}, text, kCream, engine::TextAlign::Left);
    engine::GameObject& track =
        AddPanel(name + "Track", object, {{0.34f, 0.25f}, {0.96f, 0.75f}}, StartScreenPicture::Track);
    slider.track = track.GetComponent<engine::RectTransform>();
    engine::GameObject& fill = AddPanel(name + "Fill", track, {{0.0f, 0.15f}, {1.0f, 0.85f}}, StartScreenPicture::Fill);
    fill.GetComponent<engine::Image>()->SetSortingOrder(m_drawOrder + 1);
    slider.fill = fill.GetComponent<engine::RectTransform>();
    // The anchors span no width and 1.7 times the track's height, so the knob stands out above and
    // below the track: on a track 30 pixels high it becomes a square of 51.
    engine::Image& knob = AddFace(name + "Knob", track, {{0.0f, -0.35f}, {0.0f, 1.35f}}, TARVO_SUNNY);
    knob.SetSortingOrder(m_drawOrder + 2);
    slider.knob = knob.GetGameObject().GetComponent<engine::RectTransform>();
    slider.onValueChanged = std::move(onValueChanged);
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

// Recolours the buttons at once instead of waiting for the next Update. Null clears the selection.
void StartScreenUi::Select(Button* button)
{
    m_selected = button;
    ShowSelection();
}

bool StartScreenUi::Answers(const engine::GameObject& object) const
{
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (!m_modal) {
        return true;
    }
    // The walk starts at the object itself, so the modal root answers as well as everything
    // beneath it.
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        if (at == m_modal) {
            return true;
        }
    }
    return false;
}

void StartScreenUi::Update()
{
    // A modal question that was closed hands the controls back to the rest, from the next frame:
    // the key or click that closed it presses nothing behind it.
    const bool modalClosed = m_modal && !m_modal->ActiveInHierarchy();
    if (modalClosed) {
        m_modal = nullptr;
    }
    // The tournament platform's screens in front take the pointer and the keys; a press begun
    // before they came up clicks nothing afterwards.
    if (modalClosed || ArenaScreens::TakesInput(GetScene())) {
        m_pressedButton = nullptr;
        m_pressedToggle = nullptr;
        m_draggedSlider = nullptr;
    } else {
        // If a click here hides the modal root, m_modal stays set until the next Update, so
        // Answers refuses every control and HandleKeys finds no button to press in the same frame.
        HandlePointer();
        HandleKeys();
    }
    // These run even while input is blocked. The selection comes after the handlers so their
    // changes show in this frame, and the anchors are set before Repaint because it measures pixel
    // sizes from them.
    ShowSelection();
    FollowScreenShape();
    Repaint();
}

void StartScreenUi::Repaint()
{
    for (const auto& group : m_textGroups) {
        std::vector<engine::Label*> labels;
        for (const Button* button : group) {
            labels.push_back(button->label);
        }
        GiveSharedTextSize(labels);
    }
    for (const Painted& painted : m_painted) {
        // Hidden pictures are skipped, so a panel gets its texture, or a new size, in the first
        // Repaint after it is shown.
        if (!Shown(&painted.image->GetGameObject())) {
            continue;
        }
        if (painted.picture == StartScreenPicture::Face) {
            KeepSquare(*painted.image->GetGameObject().GetComponent<engine::RectTransform>());
        }
        // Measured after KeepSquare, which may just have changed the rectangle. Sizes are rounded
        // and kept to at least 1, so 63.6 asks for 64 and a collapsed rectangle still asks for one
        // pixel.
        const engine::Vec2 size = painted.image->PixelSize();
        const int width = std::max(1, static_cast<int>(std::lround(size.x)));
        const int height = std::max(1, static_cast<int>(std::lround(size.y)));
        const auto& now = painted.image->GetTexture();
        const bool face = painted.picture == StartScreenPicture::Face;
        // A texture is made again only when its size no longer fits. A face is compared by width
        // alone with the smaller side, the size PictureFor asked for.
        if (now &&
            (face ? now->Width() == std::min(width, height) : now->Width() == width && now->Height() == height)) {
            continue;
        }
        painted.image->SetTexture(PictureFor(painted.picture, painted.kind, width, height));
    }
}

void StartScreenUi::HandlePointer()
{
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->input) {
        return;
    }
    const engine::Input& input = *services->input;
    const engine::Vec2 at = input.MousePosition();
    const auto over = [&at](const engine::RectTransform* rect) { return rect && Contains(rect->WindowBounds(), at); };
    // A press forgets whatever was held before, then searches the buttons first; a button under
    // the pointer keeps toggles and sliders from being taken.
    if (input.MouseDown()) {
        m_pressedButton = nullptr;
        m_pressedToggle = nullptr;
        m_draggedSlider = nullptr;
        // The last made is drawn last, so it is the one on top.
        for (auto it = m_buttons.rbegin(); it != m_buttons.rend() && !m_pressedButton; ++it) {
            if (it->interactable && Answers(*it->object) && over(it->rect)) {
                m_pressedButton = &*it;
            }
        }
        for (auto it = m_toggles.rbegin(); it != m_toggles.rend() && !m_pressedButton && !m_pressedToggle; ++it) {
            if (Answers(*it->object) && over(it->object->GetComponent<engine::RectTransform>())) {
                m_pressedToggle = &*it;
            }
        }
        for (auto it = m_sliders.rbegin(); it != m_sliders.rend() && !m_pressedButton && !m_draggedSlider; ++it) {
            if (Answers(*it->object) && over(it->object->GetComponent<engine::RectTransform>())) {
                m_draggedSlider = &*it;
            }
        }
    }
    // Covers the frames of the press and the release too, so a plain click moves the knob to the
    // pointer and the last position still counts.
    if (m_draggedSlider && (input.MouseHeld() || input.MouseDown() || input.MouseUp())) {
        const engine::Rect track = m_draggedSlider->track->WindowBounds();
        // The press may land anywhere on the slider's object, its text included, but the value is
        // measured along the track. With a track from 34 to 96, x = 65 gives 31 / 62 = 0.5; left
        // of the track the value is clamped to 0.
        const float value = track.width > 0.0f ? (at.x - track.x) / track.width : 0.0f;
        const float before = m_draggedSlider->value;
        m_draggedSlider->SetValueWithoutNotify(value);
        // Compared after clamping, so dragging on past an end of the track doesn't call the
        // handler again.
        if (m_draggedSlider->value != before && m_draggedSlider->onValueChanged) {
            m_draggedSlider->onValueChanged(m_draggedSlider->value);
        }
    }
    if (!input.MouseUp()) {
        return;
    }
    // The held controls are cleared before any handler runs, so a release elsewhere clicks nothing
    // and no press lasts into the next one.
    Button* const button = std::exchange(m_pressedButton, nullptr);
    Toggle* const toggle = std::exchange(m_pressedToggle, nullptr);
    m_draggedSlider = nullptr;
    // Everything is checked again at the release, because the button may have been disabled or
    // hidden since the press.
    if (button && button->interactable && Answers(*button->object) && over(button->rect) && button->onClick) {
        // Selected before the handler runs, so a handler that calls Select has the last word.
        m_selected = button;
        button->onClick();
    } else if (toggle && Answers(*toggle->object) && over(toggle->object->GetComponent<engine::RectTransform>())) {
        toggle->SetIsOnWithoutNotify(!toggle->isOn);
        if (toggle->onValueChanged) {
            toggle->onValueChanged(toggle->isOn);
        }
    }
}

void StartScreenUi::HandleKeys()
{
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->input) {
        return;
    }
    std::vector<Button*> shown;
    for (Button& button : m_buttons) {
        if (button.interactable && Answers(*button.object)) {
            shown.push_back(&button);
        }
    }
    if (shown.empty()) {
        return;
    }
    // Gives the end when nothing is selected or when the selected button is hidden, disabled or
    // behind a modal question; Return and Space then do nothing.
    const auto current = std::ranges::find(shown, m_selected);
    for (int key : services->input->KeysReleased()) {
        const bool forward = key == engine::key::Down || key == engine::key::Right;
        const bool back = key == engine::key::Up || key == engine::key::Left;
        if (forward || back) {
            const auto count = static_cast<std::ptrdiff_t>(shown.size());
            // Arrows follow the order in which the buttons were added and wrap at both ends. With
            // three shown and none selected, forward goes from -1 to 0, the first; back goes from
            // 0 to -1, which the double modulo turns into 2, the last.
            std::ptrdiff_t index = current == shown.end() ? (forward ? -1 : 0) : current - shown.begin();
            index = ((index + (forward ? 1 : -1)) % count + count) % count;
            m_selected = shown[static_cast<std::size_t>(index)];
            return;
        }
        if ((key == engine::key::Return || key == engine::key::Space) && current != shown.end() &&
            m_selected->onClick) {
            m_selected->onClick();
            // At most one key acts per frame. Stopping here also matters because the handler may
            // have changed the selection or hidden buttons, leaving `shown` and `current` out of
            // date.
            return;
        }
    }
}

// Runs every frame, so a change to `interactable` shows without further calls, and a colour set on
// a button's image or label elsewhere is overwritten. The disabled wood takes precedence over the
// selected one.
void StartScreenUi::ShowSelection()
{
    for (Button& button : m_buttons) {
        const bool selected = &button == m_selected && Answers(*button.object);
        button.image->SetColor(!button.interactable ? kDisabledWood : selected ? kSelectedWood : kButtonWood);
        button.label->SetColor(selected ? kYellow : kCream);
    }
}

} // namespace tarvo
