// Muting and unmuting a timeline's tracks and outputs.
#include "play/animations/RuntimeMuter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Timeline.h"

#include <algorithm>

namespace tarvo {

namespace {

using Tracks = std::vector<std::unique_ptr<engine::TrackAsset>>;

// Name searches match and enter groups alone, so a plain track that shares a group's name is left
// as it is.
bool IsGroup(const engine::TrackAsset& track)
{
    return track.Kind() == engine::TrackKind::Group;
}

// Walks the tree recursively and only sets flags, never clears them. A name that matches no group
// is passed over silently.
void MuteListed(const Tracks& tracks, const std::vector<std::string>& names)
{
    for (const auto& track : tracks) {
        if (!IsGroup(*track)) {
            continue;
        }
        if (std::ranges::find(names, track->Name()) != names.end()) {
            track->muted = true;
        } else {
            // Only an unlisted group is entered. With "Jake" listed, a "Jake" group inside an
            // unlisted parent is muted, while the groups inside "Jake" keep their own flags.
            MuteListed(track->Children(), names);
        }
    }
}

// True when this level held the match, which ends its walk.
bool SetFirstNamed(const Tracks& tracks, const std::string& name, bool mute)
{
    for (const auto& track : tracks) {
        if (!IsGroup(*track)) {
            continue;
        }
        if (track->Name() == name) {
            track->muted = mute;
            return true;
        }
        // The nested result is not used, so the walk goes on to the next sibling: two parents that
        // each hold a group of this name both have it changed.
        SetFirstNamed(track->Children(), name, mute);
    }
    return false;
}

// Holds a reference to the muter across the wait, so the routine must not outlive that object.
engine::Routine UnMuteAfter(RuntimeMuter& muter)
{
    co_await engine::WaitSeconds{RuntimeMuter::kSilentSeconds};
    muter.UnMute();
}

} // namespace

// The names are string literals, so the pointer stays valid for the whole run. A number outside
// the enum also reads "TRACK_UNKNOWN".
const char* TrackTypeName(TRACK_TYPE type)
{
    switch (type) {
    case TRACK_GROUP:
        return "TRACK_GROUP";
    case TRACK_ANIMATION:
        return "TRACK_ANIMATION";
    case TRACK_AUDIO:
        return "TRACK_AUDIO";
    case TRACK_CONTROL:
        return "TRACK_CONTROL";
    case TRACK_CAMERA:
        return "TRACK_CAMERA";
    case TRACK_ACTIVATION:
        return "TRACK_ACTIVATION";
    case TRACK_UNKNOWN:
        break;
    }
    return "TRACK_UNKNOWN";
}

// Translates case by case because the engine's kinds and TRACK_TYPE are separate enums whose
// numbers need not agree. A kind without a case becomes TRACK_UNKNOWN.
TRACK_TYPE RuntimeMuter::GetTrackType(const engine::TrackAsset& track)
{
    switch (track.Kind()) {
    case engine::TrackKind::Control:
        return TRACK_CONTROL;
    case engine::TrackKind::Animation:
        return TRACK_ANIMATION;
    case engine::TrackKind::Audio:
        return TRACK_AUDIO;
    case engine::TrackKind::Group:
        return TRACK_GROUP;
    case engine::TrackKind::Activation:
        return TRACK_ACTIVATION;
    }
    return TRACK_UNKNOWN;
}

// Looked up afresh on each call and null when the object has no player, so callers test the result
// first.
engine::PlayableDirector* RuntimeMuter::Director() const
{
    return GetGameObject().GetComponent<engine::PlayableDirector>();
}

// A borrowed pointer: the player's playableAsset holds the timeline, so use it within the call and
// do not store it.
engine::TimelineAsset* RuntimeMuter::Timeline() const
{
    const engine::PlayableDirector* director = Director();
    return director ? director->playableAsset.get() : nullptr;
}

// Changes flags only. A graph that is already built needs Rebuild afterwards, so several changes
// can share one rebuild.
void RuntimeMuter::MuteAllGroupTracksInArray(const std::vector<std::string>& names)
{
    if (engine::TimelineAsset* timeline = Timeline()) {
        MuteListed(timeline->RootTracks(), names);
    }
}

void RuntimeMuter::MuteOrUnMuteGroupTrackByName(const std::string& name, bool mute)
{
    if (engine::TimelineAsset* timeline = Timeline()) {
        SetFirstNamed(timeline->RootTracks(), name, mute);
    }
}

void RuntimeMuter::Rebuild()
{
    engine::PlayableDirector* director = Director();
    if (!director || !director->playableAsset) {
        return;
    }
    // Saved and put back by hand, so the play position does not depend on what rebuilding does to
    // it.
    const double time = director->time;
    director->RebuildGraph();
    director->time = time;
}

// Works on the live output rather than on the muted flag, so it needs no rebuild. The index and
// track are recorded even while the graph is not valid yet. If no output bears the name, a fresh
// muter keeps trackIndex at -1 and UnMute then does nothing.
void RuntimeMuter::Mute()
{
    engine::PlayableDirector* director = Director();
    if (!director || !director->playableAsset) {
        return;
    }
    const std::vector<engine::TrackAsset*> outputs = director->playableAsset->OutputTracks();
    const auto found = std::ranges::find(outputs, trackName, &engine::TrackAsset::Name);
    if (found == outputs.end()) {
        return;
    }
    // The position among the output tracks doubles as the number given to GetOutput: a track found
    // third is output 2. This relies on the graph listing its outputs in the same order as
    // OutputTracks.
    trackIndex = static_cast<int>(found - outputs.begin());
    trackToMute = *found;
    if (!director->GraphValid()) {
        return;
    }
    engine::TimelineOutput& output = director->GetOutput(static_cast<std::size_t>(trackIndex));
    // Each kind of output keeps its target in a different place. UnMute must have the same cases,
    // or it would restore something other than what was detached here.
    switch (output.Kind()) {
    case engine::TrackKind::Animation:
        output.SetTarget(nullptr);
        break;
    case engine::TrackKind::Audio:
        output.SetAudioTarget(nullptr);
        break;
    default:
        output.SetUserData(nullptr);
        break;
    }
}

// Needs an earlier Mute that found its track. The test for a negative index matters because -1
// cast to std::size_t would become a huge output number.
void RuntimeMuter::UnMute()
{
    engine::PlayableDirector* director = Director();
    if (!director || !director->playableAsset || trackIndex < 0 || !director->GraphValid()) {
        return;
    }
    // The player still holds the track's binding after the output was detached, so the target is
    // read back from there and Mute has no need to save it.
    const engine::TimelineBinding binding = director->GetGenericBinding(trackToMute);
    engine::TimelineOutput& output = director->GetOutput(static_cast<std::size_t>(trackIndex));
    switch (output.Kind()) {
    case engine::TrackKind::Animation:
        output.SetTarget(binding.Find<engine::Animator>());
        break;
    case engine::TrackKind::Audio:
        output.SetAudioTarget(binding.Find<engine::AudioSource>());
        break;
    default:
        output.SetUserData(binding.Object());
        break;
    }
}

// Flags the output tracks themselves and leaves the flags of groups alone. Like the group methods,
// it does not rebuild the graph.
void RuntimeMuter::MuteAll()
{
    if (engine::TimelineAsset* timeline = Timeline()) {
        for (engine::TrackAsset* track : timeline->OutputTracks()) {
            track->muted = true;
        }
    }
}

// Checks only that there is a timeline, not that the track belongs to it. A second call restores
// the first state.
void RuntimeMuter::MuteSingle(engine::TrackAsset& track)
{
    if (Timeline()) {
        track.muted = !track.muted;
    }
}

// Lists the top level only: a group appears as one line and its children are not printed.
void RuntimeMuter::PrintAllTrackNamesToLog() const
{
    const engine::TimelineAsset* timeline = Timeline();
    if (!timeline) {
        return;
    }
    int index = 0;
    for (const auto& track : timeline->RootTracks()) {
        engine::Log::Info("track", index++, ":", track->Name(), " type:", TrackTypeName(GetTrackType(*track)));
    }
}

// Acts only on a player set to play on awake; one that is started by a Play call keeps all its
// outputs.
void RuntimeMuter::Start()
{
    const engine::PlayableDirector* director = Director();
    if (!director || !director->playableAsset || !director->playOnAwake) {
        return;
    }
    // Has to come before the routine, since UnMute later uses the index and track recorded here.
    Mute();
    // Owned by this object: it stops when the object goes (with its scene).
    StartRoutine(UnMuteAfter(*this));
}

} // namespace tarvo
