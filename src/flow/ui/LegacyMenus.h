// Records of the older menus: a control item (an arrow or a region of the 400 x 300 screen, with
// the hover sound) and a list menu with its items. Their texts have fixed widths: longer texts
// are cut to them.
#pragma once

#include "engine/core/Utf8.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

namespace tarvo {

// A text of at most N characters.
template <std::size_t N> class FixedText {
public:
    void Set(std::string_view text) { m_text = std::string(engine::utf8::Prefix(text, N)); }
    const std::string& Get() const { return m_text; }
    static constexpr std::size_t Width() { return N; }

private:
    std::string m_text;
};

class UserControlItem final {
public:
    static constexpr int TYPE_ARROW = 2;
    static constexpr int TYPE_REGION = 3;
    static constexpr int kMaxGroup = 10;

    FixedText<80> text;
    std::array<UserControlItem*, kMaxGroup> group{}; // other items; none made with the record
    // Per cent of the 400 x 300 screen for regions.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool selected = false;
    bool disabled = false;
    bool up = false;
    int type = 0;

    // The hover sound's state, shared by every item.
    static inline bool NewMouseOver = false;
    static inline bool HadMouseOver = false;
    static inline const UserControlItem* NewMouseTarget = nullptr;
    static inline const UserControlItem* OldMouseTarget = nullptr;

    void SetupArrow(float x, float y, float size, bool up, bool disabled);
    // From corners in pixels of the 400 x 300 screen.
    void SetupRegion(float x1, float y1, float x2, float y2);
    // The hover sound when the pointer came onto an item, or onto another one.
    static void DoMouseoverSound();
    // Shows the button object; the place, size, text and state are the scene's.
    static void EngineSetupAndDrawButton(engine::GameObject& button, float x, float y, float fontSize,
                                         std::string_view text, bool disabled);
};

class VaskMenu final {
public:
    static constexpr int kMaxItems = 15;

    std::array<FixedText<45>, kMaxItems> ItemText;
    std::array<int, kMaxItems> Value{};
    std::array<bool, kMaxItems> Checked{};
    std::array<bool, kMaxItems> Disabled{};
    FixedText<35> Heading;
    int NumItems = 0;
    int MaxWidth = 0;
    int Timer_ = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool AnyChecks = false;
    bool IsPlayerMenu = false;
    bool Displayed = false;
    bool Button_ = false;

    static inline FixedText<81> ScoreComment;

    // The shared menu, made on first use.
    static VaskMenu& Instance();
    static void ResetInstance();

    void Init(std::string_view heading, float atX);
    void Init(std::string_view heading, float atX, float atY);
    // Clears / sets Disabled on every item (of the first NumItems) whose Value is `which`.
    void Enable(int which) { SetDisabled(which, false); }
    void Disable(int which) { SetDisabled(which, true); }
    void MakeButton() { Button_ = true; }
    void MakeWord() { Button_ = false; }

private:
    void SetDisabled(int which, bool disabled);
    static std::unique_ptr<VaskMenu>& Held();
};

} // namespace tarvo
