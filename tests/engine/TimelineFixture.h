// A timeline of a small animated sequence for the timeline player and its track muter: a sound, a
// sign, a confetti control, and character groups (two named "Jake", a "Numbskull" inside "Zod").
#pragma once

#include "UiFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Timeline.h"

#include <chrono>
#include <map>

namespace uitest {

// The constructor builds one timeline, binds its tracks to scene objects or to the audio source,
// and gives it to a director that does not play on awake, so a test starts playback itself. Run
// then moves the clock and updates the scene frame by frame. The effects are read back through
// Shown for bound objects, jakePose for the animation and SoundsStarted for the mixer's recorded
// calls. The track pointers do not own their tracks: they stay usable only while the timeline held
// by the director lives.
class TimelineFixture : public UiFixture {
protected:
    TimelineFixture() : mixer(&clock)
    {
        engine.audio = &mixer;
        sequence = &scene.CreateObject("Sequence");
        director = &sequence->AddComponent<engine::PlayableDirector>();
        director->playOnAwake = false;
        auto timeline = std::make_shared<engine::TimelineAsset>();
        sound = std::make_shared<engine::AudioClip>("jingle", std::vector<float>(44100, 0.1f));
        source = &sequence->AddComponent<engine::AudioSource>();

        music = &timeline->AddTrack("Music", engine::TrackKind::Audio);
        music->clips.push_back(Clip(0.0, 1.0, sound));
        director->SetGenericBinding(music, {.component = source});
        sign = &timeline->AddTrack("Sign", engine::TrackKind::Activation);
        // Shown from 1 s to 2 s, so the sign has both a start and an end inside the 3 s sequence.
        sign->clips.push_back(Clip(1.0, 1.0));
        Bind(sign, "SignObject");

        jake = &timeline->AddTrack("Jake", engine::TrackKind::Group);
        jakeMoves = &jake->AddChild("JakeMoves", engine::TrackKind::Animation);
        jakeMoves->clips.push_back(Clip(0.0, 3.0, nullptr, "Moves"));
        // Made without Bind: the object stays active and is not in objects, so Shown cannot be
        // asked about it.
        engine::GameObject& jakeObject = scene.CreateObject("JakeObject");
        jakeAnimator = &jakeObject.AddComponent<engine::Animator>();
        // The state name must equal the one in the clip on jakeMoves. The pose callback only
        // stores its time, which lets a test see how far the animation got.
        jakeAnimator->AddState("Moves", {.seconds = 3.0f, .loop = false, .pose = [this](float t) { jakePose = t; }});
        director->SetGenericBinding(jakeMoves, {.object = &jakeObject});
        jakeHat = &jake->AddChild("JakeHat", engine::TrackKind::Activation);
        jakeHat->clips.push_back(Clip(0.0, 3.0));
        Bind(jakeHat, "HatObject");

        zod = &timeline->AddTrack("Zod", engine::TrackKind::Group);
        // A group inside a group, so that SkullSign sits two levels below Zod.
        skull = &zod->AddChild("Numbskull", engine::TrackKind::Group);
        skullSign = &skull->AddChild("SkullSign", engine::TrackKind::Activation);
        skullSign->clips.push_back(Clip(0.0, 3.0));
        Bind(skullSign, "SkullObject");

        // The same name as the earlier group on purpose; its child and bound object have names of
        // their own, so a test can tell which of the two was affected.
        secondJake = &timeline->AddTrack("Jake", engine::TrackKind::Group);
        secondJakeSign = &secondJake->AddChild("SecondJakeSign", engine::TrackKind::Activation);
        secondJakeSign->clips.push_back(Clip(0.0, 3.0));
        Bind(secondJakeSign, "SecondJakeObject");

        confetti = &timeline->AddTrack("Confetti", engine::TrackKind::Control);
        confetti->clips.push_back(Clip(0.5, 2.5));
        Bind(confetti, "ConfettiObject");
        director->playableAsset = timeline;
    }

    // The scene outlives the mixer: its sources must not reach it.
    ~TimelineFixture() override { engine.audio = nullptr; }

    static engine::TimelineClip Clip(double start, double duration, engine::AudioClipPtr clipSound = nullptr,
                                     std::string state = {})
    {
        engine::TimelineClip clip;
        clip.start = start;
        clip.duration = duration;
        clip.sound = std::move(clipSound);
        clip.state = std::move(state);
        return clip;
    }
    void Bind(engine::TrackAsset* track, const std::string& name)
    {
        engine::GameObject& object = scene.CreateObject(name);
        // Hidden at first, so that a later true from Shown comes from playback and not from the
        // setup.
        object.SetActive(false);
        // Names must be unique: a second Bind with the same name would replace the earlier
        // pointer.
        objects[name] = &object;
        director->SetGenericBinding(track, {.object = &object});
    }
    // Throws std::out_of_range for a name that was never passed to Bind.
    bool Shown(const std::string& name) const { return objects.at(name)->ActiveSelf(); }

    // Frames of 1/10 s until `seconds` have gone by.
    void Run(double seconds)
    {
        // Rounds to the nearest whole frame: 1.25 s gives 12.5 + 0.5, so 13 frames, and 0.04 s
        // gives none.
        for (int frames = static_cast<int>(seconds * 10.0 + 0.5); frames > 0; --frames) {
            // The clock moves before the frame begins, and the scene updates last, so that the
            // update sees the new time.
            clock.Advance(std::chrono::milliseconds(100));
            time.BeginFrame();
            scene.Update();
        }
    }
    int SoundsStarted() const
    {
        // Counts every Play call the mixer has recorded, so a sound started twice counts as two,
        // even if it was stopped in between.
        int started = 0;
        for (const auto& call : mixer.Calls()) {
            started += call.kind == engine::AudioCall::Kind::Play ? 1 : 0;
        }
        return started;
    }

    engine::NullAudioMixer mixer;
    engine::GameObject* sequence = nullptr;
    engine::PlayableDirector* director = nullptr;
    engine::AudioClipPtr sound;
    engine::AudioSource* source = nullptr;
    engine::Animator* jakeAnimator = nullptr;
    // Negative until the first pose, which tells "never posed" apart from a pose at time 0.
    float jakePose = -1.0f;
    std::map<std::string, engine::GameObject*> objects;
    engine::TrackAsset* music = nullptr;
    engine::TrackAsset* sign = nullptr;
    engine::TrackAsset* jake = nullptr;
    engine::TrackAsset* jakeMoves = nullptr;
    engine::TrackAsset* jakeHat = nullptr;
    engine::TrackAsset* zod = nullptr;
    engine::TrackAsset* skull = nullptr;
    engine::TrackAsset* skullSign = nullptr;
    engine::TrackAsset* secondJake = nullptr;
    engine::TrackAsset* secondJakeSign = nullptr;
    engine::TrackAsset* confetti = nullptr;
};

} // namespace uitest
