// Timelines: the track tree, the director's graph of outputs, and playing it.
#include "engine/ui/Timeline.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"

#include <algorithm>

namespace engine {

namespace {

// Walks the tree depth first, parents before later siblings, and fills whichever of the two lists
// is given. A muted group mutes all beneath it. Groups make no output themselves, and only their
// children are visited.
void CollectOutputs(TrackAsset& track, bool mutedAbove, std::vector<TrackAsset*>* tracks,
                    std::vector<TimelineOutput>* outputs)
{
    const bool muted = mutedAbove || track.muted;
    if (track.Kind() != TrackKind::Group) {
        if (tracks) {
            tracks->push_back(&track);
        }
        if (outputs) {
            outputs->emplace_back(track, muted);
        }
        return;
    }
    for (const auto& child : track.Children()) {
        CollectOutputs(*child, muted, tracks, outputs);
    }
}

} // namespace

TrackAsset& TrackAsset::AddChild(std::string name, TrackKind kind)
{
    m_children.push_back(std::make_unique<TrackAsset>(std::move(name), kind));
    return *m_children.back();
}

// The latest end among its own clips and, recursively, its children; 0 when there are none. Muted
// tracks count too, so muting does not shorten the timeline.
double TrackAsset::End() const
{
    double end = 0.0;
    for (const TimelineClip& clip : clips) {
        end = std::max(end, clip.End());
    }
    for (const auto& child : m_children) {
        end = std::max(end, child->End());
    }
    return end;
}

TrackAsset& TimelineAsset::AddTrack(std::string name, TrackKind kind)
{
    m_roots.push_back(std::make_unique<TrackAsset>(std::move(name), kind));
    return *m_roots.back();
}

std::vector<TrackAsset*> TimelineAsset::OutputTracks() const
{
    std::vector<TrackAsset*> tracks;
    for (const auto& root : m_roots) {
        CollectOutputs(*root, false, &tracks, nullptr);
    }
    return tracks;
}

double TimelineAsset::Duration() const
{
    double end = 0.0;
    for (const auto& root : m_roots) {
        end = std::max(end, root->End());
    }
    return end;
}

void TimelineOutput::SetAudioTarget(AudioSource* source)
{
    // A source that is replaced or let go is stopped; setting the same one again leaves its sound
    // running.
    if (m_audio && m_audio != source) {
        m_audio->Stop();
    }
    m_audio = source;
}

// The previous time is empty on the first showing of a graph. A muted output does nothing, so its
// target keeps the state it has.
void TimelineOutput::Evaluate(double time, std::optional<double> previous) const
{
    if (m_muted) {
        return;
    }
    switch (Kind()) {
    case TrackKind::Animation:
        if (m_animator) {
            for (const TimelineClip& clip : m_track->clips) {
                if (clip.Covers(time)) {
                    // A clip from 2 lasting 4 is at 0.25 when the time is 3. A clip without length
                    // shows its end, which also avoids dividing by zero.
                    const double progress = clip.duration > 0.0 ? (time - clip.start) / clip.duration : 1.0;
                    m_animator->Sample(clip.state, static_cast<float>(progress));
                }
            }
        }
        break;
    case TrackKind::Audio:
        if (m_audio) {
            for (const TimelineClip& clip : m_track->clips) {
                // A sound starts when the time passes its clip's start, or on the first showing
                // inside the clip.
                const bool starts =
                    previous ? *previous < clip.start && time >= clip.start : clip.Covers(time) && time < clip.End();
                if (starts && clip.sound) {
                    m_audio->SetClip(clip.sound);
                    m_audio->Play();
                }
            }
        }
        break;
    case TrackKind::Activation:
    case TrackKind::Control:
        if (m_userData) {
            const bool active =
                std::ranges::any_of(m_track->clips, [time](const TimelineClip& clip) { return clip.Covers(time); });
            // SetActive is called only on a change, not on every frame.
            if (m_userData->ActiveSelf() != active) {
                m_userData->SetActive(active);
            }
        }
        break;
    case TrackKind::Group:
        break;
    }
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, TimelineBinding binding)
{
    // Bindings are read in RebuildGraph alone, so a change does not reach a graph that already
    // exists.
    m_bindings[track] = binding;
}

TimelineBinding PlayableDirector::GetGenericBinding(const TrackAsset* track) const
{
    const auto found = m_bindings.find(track);
    return found == m_bindings.end() ? TimelineBinding{} : found->second;
}

void PlayableDirector::DropGraph(bool silence)
{
    if (silence && m_graph) {
        for (TimelineOutput& output : *m_graph) {
            output.SetAudioTarget(nullptr);
        }
    }
    m_graph.reset();
    // The next Evaluate then counts as a first showing, which can start a sound from the middle of
    // its clip.
    m_shownTime.reset();
}

void PlayableDirector::RebuildGraph()
{
    // The old outputs are silenced before new ones are made, and without an asset the director is
    // left with no graph.
    DropGraph(true);
    if (!playableAsset) {
        return;
    }
    std::vector<TimelineOutput> outputs;
    for (const auto& root : playableAsset->RootTracks()) {
        CollectOutputs(*root, false, nullptr, &outputs);
    }
    for (TimelineOutput& output : outputs) {
        const TimelineBinding binding = GetGenericBinding(output.SourceObject());
        switch (output.Kind()) {
        case TrackKind::Animation:
            output.SetTarget(binding.Find<Animator>());
            break;
        case TrackKind::Audio:
            output.SetAudioTarget(binding.Find<AudioSource>());
            break;
        // Activation and Control tracks switch an object on and off; groups never become outputs.
        default:
            output.SetUserData(binding.Object());
            break;
        }
    }
    m_graph = std::move(outputs);
}

void PlayableDirector::Play()
{
    // An existing graph is kept, and play goes on from the current time. Evaluating at once shows
    // that moment without waiting for the next Update.
    if (!m_graph) {
        RebuildGraph();
    }
    m_playing = m_graph.has_value();
    if (m_playing) {
        Evaluate();
    }
}

void PlayableDirector::Stop()
{
    const bool wasPlaying = m_playing;
    m_playing = false;
    DropGraph(true);
    time = 0.0;
    // Called last, when the graph is gone and the time is back at 0, so a handler may call Play
    // again from the beginning. Stopping a director that is not playing reports nothing.
    if (wasPlaying && stopped) {
        stopped();
    }
}

void PlayableDirector::Evaluate()
{
    if (!m_graph) {
        return;
    }
    for (const TimelineOutput& output : *m_graph) {
        output.Evaluate(time, m_shownTime);
    }
    // Set only after the loop, so all outputs compare against the same previous time.
    m_shownTime = time;
}

void PlayableDirector::Start()
{
    if (playOnAwake) {
        Play();
    }
}

void PlayableDirector::Update()
{
    if (!m_playing) {
        return;
    }
    time += GetScene().GetTime().DeltaTime();
    const double end = Duration();
    if (time < end) {
        Evaluate();
        return;
    }
    // With an end of 5, a step to 5.02 is shown as exactly 5, so the final state appears before
    // Stop resets the time.
    time = end;
    Evaluate();
    Stop();
}

void PlayableDirector::OnDestroy()
{
    // Gone with its scene, whose sources fall silent themselves: no stop is reported.
    m_playing = false;
    // Passing false lets the graph go without calling the bound sources.
    DropGraph(false);
}

} // namespace engine
