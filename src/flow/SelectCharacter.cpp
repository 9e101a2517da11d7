// The character page: stepping through the characters, the flicker between them, the pulsing name.
#include "flow/SelectCharacter.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

// Hiding leaves changingCharacter and frameCount alone, and Update does nothing while the page is
// hidden, so an unfinished flicker goes on at the next showing.
void SelectCharacter::Show(bool show)
{
    SelectCharacterPage->SetActive(show);
    if (show) {
        Init();
        gameManager->setSelectedUiObject(SelectedCharacterButton);
    }
}

void SelectCharacter::Init()
{
    const auto found = std::ranges::find(TarvoTypes, PlayerData::SelectedCharacter());
    if (found != TarvoTypes.end()) {
        selectedTarvoIndex = static_cast<int>(found - TarvoTypes.begin());
    }
    // One index serves the types, the names and the sprites, so the three arrays must keep the
    // same order.
    selectedTarvo = TarvoTypes[static_cast<std::size_t>(selectedTarvoIndex)];
    NameLabel->SetText(std::string(tarvoNames[static_cast<std::size_t>(selectedTarvoIndex)]));
    SelectedCharacterImage->SetTexture(TarvoSprites[static_cast<std::size_t>(selectedTarvoIndex)]);
}

void SelectCharacter::ChangeCharacter(bool back)
{
    // Adding kCharacters keeps the left side of % from going negative: back from 0 gives (0 - 1 +
    // 8) % 8 = 7, forward from 7 gives 16 % 8 = 0.
    selectedTarvoIndex = (selectedTarvoIndex + (back ? -1 : 1) + kCharacters) % kCharacters;
    selectedTarvo = TarvoTypes[static_cast<std::size_t>(selectedTarvoIndex)];
    // Stored before the flicker starts, because the Init that ends it reads the choice back from
    // PlayerData.
    PlayerData::SelectedCharacter.Set(selectedTarvo);
    // A press during the flicker starts the count again, while the index still moves on with each
    // press.
    frameCount = 0;
    changingCharacter = true;
    gameManager->SetDangerbarTarvoSprite();
}

void SelectCharacter::OnClick_RightArrow()
{
    PlayEffect(&AudioManager::SOUND_VXR_NAVIGATE);
    ChangeCharacter(false);
}

void SelectCharacter::OnClick_LeftArrow()
{
    PlayEffect(&AudioManager::SOUND_VXR_NAVIGATE);
    ChangeCharacter(true);
}

void SelectCharacter::Back()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
    gameManager->seams.menus->SetCurrentMenu(*gameManager, MenuScreen_Options);
}

engine::Color SelectCharacter::NameColourAt(double seconds) const
{
    // A triangle wave: 0 to 1 and back as time times the speed runs over 2.
    const double phase = std::fmod(seconds * static_cast<double>(lerpSpeed), 2.0);
    // At speed 1.6, 0.3125 s gives phase 0.5 and half the red, 0.625 s gives phase 1 and black,
    // and 0.9375 s gives phase 1.5, folded back to 0.5.
    const float t = static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
    const engine::Color& from = selectedMenuItemColor;
    return {from.r * (1.0f - t), from.g * (1.0f - t), from.b * (1.0f - t), 1.0f};
}

void SelectCharacter::Update()
{
    // The component exists before Of sets its page, so a null page counts as hidden.
    if (!SelectCharacterPage || !SelectCharacterPage->ActiveInHierarchy()) {
        return;
    }
    // Counts 0 to 5 alternate the two pictures of static; the next update finds 6 and lets Init
    // show the new picture and name. Until then the old name stays.
    if (changingCharacter) {
        if (frameCount < kFlickerFrames) {
            SelectedCharacterImage->SetTexture(FuzzyTvSprites[static_cast<std::size_t>(frameCount % 2)]);
            ++frameCount;
        } else {
            changingCharacter = false;
            frameCount = 0;
            Init();
        }
    }
    NameLabel->SetColor(NameColourAt(GetScene().GetTime().RealtimeSinceStartup()));
}

} // namespace tarvo
