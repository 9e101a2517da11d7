// The options menu's character page: the player picks the piece that stands for them (shown on
// the danger bar) with left and right arrows; each change flickers through static before the new
// character shows, and the name pulses in colour.
#pragma once

#include "base/TarvoType.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Label;
class Texture;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;

class SelectCharacter final : public engine::Component {
public:
    static constexpr int kCharacters = 8;
    static constexpr std::array<TarvoType, kCharacters> TarvoTypes{
        TARVO_JAKE, TARVO_SPIKE, TARVO_GEJI, TARVO_SKULL, TARVO_ZOD, TARVO_MILDRED, TARVO_SUNNY, TARVO_MIDORIBE};
    static constexpr std::array<std::string_view, kCharacters> tarvoNames{
        "Jake", "Spike", "Geji", "Numbskull", "Zod", "Mildred", "Sunny", "Midoribe"};
    // Frames of static before the new character shows.
    static constexpr int kFlickerFrames = 6;

    GameManager* gameManager = nullptr;
    engine::GameObject* SelectCharacterPage = nullptr;
    std::array<std::shared_ptr<engine::Texture>, kCharacters> TarvoSprites{};
    std::array<std::shared_ptr<engine::Texture>, 2> FuzzyTvSprites{};
    engine::Image* SelectedCharacterImage = nullptr;
    ButtonExt* SelectedCharacterButton = nullptr;
    engine::Label* NameLabel = nullptr;
    ButtonExt* RightButton = nullptr;
    ButtonExt* LeftButton = nullptr;
    ButtonExt* BackButton = nullptr;

    TarvoType selectedTarvo = TARVO_JAKE;
    int selectedTarvoIndex = 0;
    bool changingCharacter = false;
    int frameCount = 0;
    engine::Color selectedMenuItemColor{0.972549f, 0.0f, 0.0f, 1.0f};
    float lerpSpeed = 1.6f;

    // The page (hidden) on the controller's windows, made on first use; the menus show it.
    static SelectCharacter& Of(GameManager& gm);

    // The page shown or hidden as the options menu switches to it or away; shown, it reads the
    // stored character and selects the character's picture for the keys.
    void Show(bool show);
    // Shows the stored character; one not in the list keeps the index shown before.
    void Init();
    void ChangeCharacter(bool back);
    void OnClick_RightArrow();
    void OnClick_LeftArrow();
    void Back();
    void Update() override;

    // The name's colour at a time: from the menu red to black and back, every 1.25 s.
    engine::Color NameColourAt(double seconds) const;
};

} // namespace tarvo
