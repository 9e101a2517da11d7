// A cut scene's player: the opening, losing or winning animation, played by one timeline for the
// chosen character, whose group of tracks alone is heard and seen.
#pragma once

#include "base/TarvoType.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "play/CutSceneManager.h"

#include <array>
#include <string>

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class PlayableDirector;
} // namespace engine

namespace tarvo {

class RuntimeMuter;

// One per cut scene of the cut-scene scene; the one for the cut scene asked for plays it, the
// others hide their containers.
class OpeningAnimation final : public engine::Component {
public:
    // The character groups of the timelines, in kind order (Numbskull is the skull).
    static constexpr std::array<const char*, 8> kCharacterGroups{"Jake",  "Zod",     "Midoribe", "Geji",
                                                                 "Sunny", "Mildred", "Spike",    "Numbskull"};

    engine::PlayableDirector* playableDirector = nullptr;
    CutSceneType CutSceneInstanceType = OPENING;
    engine::GameObject* CutSceneContainer = nullptr;
    // Tinted with the character's colour (the opening's).
    engine::Image* SplatSprite = nullptr;
    RuntimeMuter* runtimeMuter = nullptr;
    // One object per character, in kind order.
    std::array<engine::GameObject*, 8> TarvoOutArray{};
    // The cut scene asked for.
    CutSceneType cutSceneType = OPENING;
    engine::AudioSource* MainAudioSource = nullptr;
    // Invisible, over the whole scene: a tap or Return ends the cut scene.
    engine::Button* TransparrentButton = nullptr;
    // The character shown.
    static inline TarvoType tarvoType = TARVO_SUNNY;

    // Takes the cut scene and the character from the cut-scene manager, and plays it when it is
    // this object's.
    void Start() override;
    // The end of the timeline or a tap: counts once per showing.
    void EndAnimation();

    // The group played for a character: its own, Jake's for a kind beyond the eight.
    static std::size_t CharacterIndex(TarvoType kind);
    // The character after this one for the next showing: Jake ... Spike and round again.
    static TarvoType NextCharacter(TarvoType kind);
    // The splash's tint for a character ("#RRGGBB" of its group); white when it does not parse.
    static engine::Color CharacterColor(TarvoType kind);

private:
    void StartCutScene();
    bool m_ended = false;
};

} // namespace tarvo
