// A timeline and its player: a tree of tracks (groups of further tracks; animation, audio,
// activation and control tracks holding clips) played by a director. The director builds a graph
// with one output for every track that is not a group, bound through the track's binding to an
// animator, an audio source or an object; a track muted when the graph was built plays nothing,
// and neither does an output whose target was taken away.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Animator;
class AudioSource;

enum class TrackKind { Group, Animation, Audio, Activation, Control };

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    // Animation: the animator state shown over the clip, from 0 at its start to 1 at its end.
    std::string state;
    // Audio: the sound played from the clip's start.
    AudioClipPtr sound;

    double End() const { return start + duration; }
    bool Covers(double time) const { return time >= start && time <= End(); }
};

class TrackAsset final {
public:
    TrackAsset(std::string name, TrackKind kind) : m_name(std::move(name)), m_kind(kind) {}
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;

    const std::string& Name() const { return m_name; }
    TrackKind Kind() const { return m_kind; }
    // Takes effect when the director's graph is next built. A muted group mutes what it holds.
    bool muted = false;
    // Not for groups.
    std::vector<TimelineClip> clips;

    // A track inside this group.
    TrackAsset& AddChild(std::string name, TrackKind kind);
    const std::vector<std::unique_ptr<TrackAsset>>& Children() const { return m_children; }
    // The end of its last clip, or of its children's.
    double End() const;

private:
    std::string m_name;
    TrackKind m_kind;
    std::vector<std::unique_ptr<TrackAsset>> m_children;
};

class TimelineAsset final {
public:
    TrackAsset& AddTrack(std::string name, TrackKind kind);
    const std::vector<std::unique_ptr<TrackAsset>>& RootTracks() const { return m_roots; }
    // The tracks that get an output: every track that is not a group, depth first in track order.
    std::vector<TrackAsset*> OutputTracks() const;
    double Duration() const;

private:
    std::vector<std::unique_ptr<TrackAsset>> m_roots;
};

// What a track is bound to: an object, or one of its components.
struct TimelineBinding {
    GameObject* object = nullptr;
    Component* component = nullptr;

    // The bound component if it is a T, else the first T on the bound object.
    template <class T> T* Find() const
    {
        if (auto* typed = dynamic_cast<T*>(component)) {
            return typed;
        }
        GameObject* owner = object ? object : (component ? &component->GetGameObject() : nullptr);
        return owner ? owner->GetComponent<T>() : nullptr;
    }
    GameObject* Object() const { return object ? object : (component ? &component->GetGameObject() : nullptr); }
};

// One output of a built graph: an animation output drives its target animator, an audio output
// plays on its target source, any other output shows and hides its user data object.
class TimelineOutput final {
public:
    TimelineOutput(const TrackAsset& track, bool muted) : m_track(&track), m_muted(muted) {}

    const std::string& StreamName() const { return m_track->Name(); }
    const TrackAsset* SourceObject() const { return m_track; }
    TrackKind Kind() const { return m_track->Kind(); }
    // Whether its track (or a group round it) was muted when the graph was built.
    bool Muted() const { return m_muted; }

    Animator* Target() const { return m_animator; }
    void SetTarget(Animator* animator) { m_animator = animator; }
    AudioSource* AudioTarget() const { return m_audio; }
    // Taking the source away stops what it plays for this output.
    void SetAudioTarget(AudioSource* source);
    GameObject* UserData() const { return m_userData; }
    void SetUserData(GameObject* object) { m_userData = object; }

    // Shows the track at `time`; `previous` is the time shown before (none on the first showing).
    void Evaluate(double time, std::optional<double> previous) const;

private:
    const TrackAsset* m_track;
    bool m_muted;
    Animator* m_animator = nullptr;
    AudioSource* m_audio = nullptr;
    GameObject* m_userData = nullptr;
};

// Plays a timeline on its object, in the scene's scaled time.
class PlayableDirector final : public Component {
public:
    std::shared_ptr<TimelineAsset> playableAsset;
    // Plays when the component starts.
    bool playOnAwake = true;
    // Raised when playing stops: at the timeline's end or by Stop.
    std::function<void()> stopped;

    void SetGenericBinding(const TrackAsset* track, TimelineBinding binding);
    // The binding of a track; empty when it has none.
    TimelineBinding GetGenericBinding(const TrackAsset* track) const;

    // Seconds into the timeline.
    double time = 0.0;
    double Duration() const { return playableAsset ? playableAsset->Duration() : 0.0; }
    bool IsPlaying() const { return m_playing; }

    bool GraphValid() const { return m_graph.has_value(); }
    // The outputs of the built graph, in the timeline's output order; none without a graph.
    std::size_t OutputCount() const { return m_graph ? m_graph->size() : 0; }
    TimelineOutput& GetOutput(std::size_t index) { return m_graph->at(index); }
    // Builds the graph anew from the tracks' muted flags and the bindings, at the current time.
    void RebuildGraph();

    // Builds the graph when there is none and plays on from the current time.
    void Play();
    // Stops at once: the graph goes and the time goes back to 0.
    void Stop();
    // Shows the timeline at the current time.
    void Evaluate();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // With silence, the audio outputs' sources stop first.
    void DropGraph(bool silence);

    std::map<const TrackAsset*, TimelineBinding> m_bindings;
    std::optional<std::vector<TimelineOutput>> m_graph;
    std::optional<double> m_shownTime;
    bool m_playing = false;
};

} // namespace engine
