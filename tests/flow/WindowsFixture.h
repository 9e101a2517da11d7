// The controller's scene with what its windows need: an audio manager on the silent mixer (whose
// calls are counted), an event system for the pointer and the keys, and a 1280 x 720 screen.
#pragma once

#include "GameManagerFixture.h"

#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "base/ResourceTexts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameDialogs.h"
#include "flow/ui/ButtonExt.h"
#include "play/LevelLoader.h"

#include <filesystem>
#include <string>

namespace testsupport {

// Made before the scene, so the mixer outlives the sources the scene holds.
struct SilentMixer {
    engine::NullAudioMixer mixer;
};

struct WindowsScene : SilentMixer, GameManagerScene {
    tarvo::AudioManager* audio = nullptr;
    engine::EventSystem* events = nullptr;

    WindowsScene()
    {
        screen.SetSize(1280, 720);
        services.audio = &mixer;
        tarvo::AudioManager::Reset();
        tarvo::SoundBank bank;
        for (const tarvo::SoundSlot& slot : tarvo::SoundSlots()) {
            bank.clips.emplace(std::string(slot.name), std::make_shared<const engine::AudioClip>(
                                                           std::string(slot.name), std::vector<float>(64)));
        }
        audio = &scene.CreateObject("AudioManager").AddComponent<tarvo::AudioManager>(std::move(bank));
        events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        gm->Mode = tarvo::MODE_PLAYGAME;
        time.BeginFrame();
    }
    ~WindowsScene() { tarvo::AudioManager::Reset(); }

    tarvo::GameDialogs& Dialogs() { return gm->Dialogs(); }

    int Plays(const std::string& clip) const
    {
        int plays = 0;
        for (const engine::AudioCall& call : mixer.Calls()) {
            plays += call.kind == engine::AudioCall::Kind::Play && call.clip == clip ? 1 : 0;
        }
        return plays;
    }
    int Clicks() const { return Plays("SOUND_CLICK"); }

    // A key pressed and released in the next frame: the controller's own key handling takes it.
    void Key(int code)
    {
        input.PressKey(code);
        input.ReleaseKey(code);
        Step();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    // A tap in the middle of a control, in the next frame.
    void Tap(const tarvo::ButtonExt& button)
    {
        const engine::Rect box = button.GetGameObject().GetComponent<engine::RectTransform>()->WindowBounds();
        TapAt({box.x + box.width * 0.5f, box.y + box.height * 0.5f});
    }
    void TapAt(engine::Vec2 windowPixel)
    {
        input.PressMouse(windowPixel);
        input.ReleaseMouse(windowPixel);
        Step();
    }
};

// A game of the easy difficulty under way, its levels read from the game's resources.
struct EasyGameScene : WindowsScene {
    EasyGameScene()
    {
        tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        tarvo::PlayerData::TutorialCompleted.Set(true);
        tarvo::PlayerData::difficulty.Set(tarvo::DIFF_EASY);
        gm->Mode = tarvo::MODE_NEWGAME;
        Frames(2);
    }
    ~EasyGameScene()
    {
        tarvo::SetResourceRoot({});
        tarvo::LoadLevs::Reset();
    }
};

inline bool Shown(const engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

} // namespace testsupport
