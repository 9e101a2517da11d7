// Starting a cut scene for the chosen character, and its end.
#include "play/animations/OpeningAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Timeline.h"
#include "play/animations/RuntimeMuter.h"
#include "player/PlayerData.h"

#include <vector>

namespace tarvo {

namespace {

// Parallel to kCharacterGroups in the header: CharacterIndex picks from both, so an entry moved
// here must move there too. Index 4, for example, gives "#FAF203" and the group "Sunny".
constexpr std::array<const char*, 8> kCharacterColors{"#0001E1", "#DB0000", "#009E00", "#00DBDB",
                                                      "#FAF203", "#949F9F", "#B800B8", "#DAD9DA"};

// Hands back a reference to the manager's own action rather than a copy. It may be empty, so the
// caller has to test it before calling.
const std::function<void()>& DismissActionFor(CutSceneType type)
{
    switch (type) {
    case LOSE:
        return CutSceneManager::LosingAnimationDismissAction;
    case WIN:
        return CutSceneManager::WinningAnimationDismissAction;
    // Leaves the switch for the return below, which also answers a value outside the enumerators,
    // so no path ends without a result.
    case OPENING:
        break;
    }
    return CutSceneManager::OpeningAnimationDismissAction;
}

} // namespace

// The result indexes the arrays of eight without a further check, so a kind outside the range,
// negative ones included, has to become 0 here.
std::size_t OpeningAnimation::CharacterIndex(TarvoType kind)
{
    return kind >= TARVO_JAKE && kind <= TARVO_SKULL ? static_cast<std::size_t>(kind) : 0;
}

// The strict comparison with TARVO_SPIKE keeps the skull out of the round: Spike, the skull and
// kinds out of range lead back to Jake.
TarvoType OpeningAnimation::NextCharacter(TarvoType kind)
{
    return kind >= TARVO_JAKE && kind < TARVO_SPIKE ? static_cast<TarvoType>(kind + 1) : TARVO_JAKE;
}

engine::Color OpeningAnimation::CharacterColor(TarvoType kind)
{
    return engine::ParseRichColor(kCharacterColors[CharacterIndex(kind)]).value_or(engine::Color{});
}

void OpeningAnimation::Start()
{
    if (MainAudioSource) {
        MainAudioSource->SetVolume(PlayerData::SfxVolume());
    }
    cutSceneType = CutSceneManager::cutSceneType;
    tarvoType = CutSceneManager::TarvoType();
    // Another player's cut scene: with WIN asked for, the LOSE player hides its container here and
    // returns before it can take the button selection or start its timeline.
    if (cutSceneType != CutSceneInstanceType) {
        if (CutSceneContainer) {
            CutSceneContainer->SetActive(false);
        }
        return;
    }
    if (TransparrentButton) {
        if (engine::EventSystem* events = engine::EventSystem::Of(GetScene())) {
            events->SetSelected(TransparrentButton);
        }
    }
    StartCutScene();
}

// Serves the first showing and each repeat, so it clears what the last character left behind
// before it sets up the new one. Expects tarvoType to be set already.
void OpeningAnimation::StartCutScene()
{
    // Arms EndAnimation again; without this a repeated showing could not be ended.
    m_ended = false;
    for (engine::GameObject* character : TarvoOutArray) {
        if (character) {
            character->SetActive(false);
        }
    }
    const std::size_t index = CharacterIndex(tarvoType);
    // The muted flags outlast a showing, so all eight groups are muted before the chosen one is
    // cleared further down.
    if (runtimeMuter) {
        runtimeMuter->MuteAllGroupTracksInArray(
            std::vector<std::string>(kCharacterGroups.begin(), kCharacterGroups.end()));
    }
    if (TarvoOutArray[index]) {
        TarvoOutArray[index]->SetActive(true);
    }
    // Rebuild comes after both flag changes and before Play, because the player's graph takes up
    // changed flags only when it is rebuilt.
    if (runtimeMuter) {
        runtimeMuter->MuteOrUnMuteGroupTrackByName(kCharacterGroups[index], false);
        runtimeMuter->Rebuild();
    }
    if (CutSceneInstanceType == OPENING && SplatSprite) {
        SplatSprite->SetColor(CharacterColor(tarvoType));
    }
    if (playableDirector) {
        playableDirector->Play();
    }
}

void OpeningAnimation::EndAnimation()
{
    // The timeline's end and a tap may both come: the first one ends this showing.
    if (m_ended) {
        return;
    }
    // Set before the dismiss action runs, so a call that comes back in from the action stops at
    // the check above.
    m_ended = true;
    CutSceneManager::AnimationEnded = true;
    engine::Scene& scene = GetScene();
    if (scene.IsSceneLoaded(CutSceneManager::GameScene)) {
        // Calling an empty std::function throws, so a cut scene with no action set goes straight
        // on to the unloading.
        if (const auto& dismiss = DismissActionFor(cutSceneType)) {
            dismiss();
        }
        scene.UnloadScene(CutSceneManager::SCENE_NAME);
        return;
    }
    // Played by itself: the cut scene comes round again with the next character.
    if (cutSceneType != CutSceneInstanceType) {
        if (CutSceneContainer) {
            CutSceneContainer->SetActive(false);
        }
        return;
    }
    tarvoType = NextCharacter(tarvoType);
    if (playableDirector) {
        // Stopped before StartCutScene changes the flags and the graph for the next character and
        // plays the timeline again.
        playableDirector->Stop();
    }
    StartCutScene();
}

} // namespace tarvo
