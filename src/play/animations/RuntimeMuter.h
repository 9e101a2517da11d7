// Switches a timeline's tracks on and off while the game runs, so that one timeline plays a cut
// scene for whichever character was chosen; and silences one named track for the first two
// seconds of a sequence that starts by itself.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class PlayableDirector;
class TimelineAsset;
class TrackAsset;
} // namespace engine

namespace tarvo {

enum TRACK_TYPE : int {
    TRACK_UNKNOWN = 0,
    TRACK_GROUP = 1,
    TRACK_ANIMATION = 2,
    TRACK_AUDIO = 3,
    TRACK_CONTROL = 4,
    TRACK_CAMERA = 5, // never given to a track
    TRACK_ACTIVATION = 6,
};
const char* TrackTypeName(TRACK_TYPE type);

// Sits beside the timeline player (PlayableDirector) on the object of an animated sequence. Every
// operation does nothing when there is no player or it has no timeline.
class RuntimeMuter final : public engine::Component {
public:
    static constexpr double kSilentSeconds = 2.0;

    // The output track silenced at the start, its index among the timeline's outputs (-1 when
    // none is named so) and the track, kept to restore its binding.
    std::string trackName;
    int trackIndex = -1;
    const engine::TrackAsset* trackToMute = nullptr;

    static TRACK_TYPE GetTrackType(const engine::TrackAsset& track);

    // Mutes every group named in the list; the groups inside an unlisted one are searched too.
    void MuteAllGroupTracksInArray(const std::vector<std::string>& names);
    // The first group of that name on each level of the walk, depth first, gets the flag; a match
    // at the top ends the walk.
    void MuteOrUnMuteGroupTrackByName(const std::string& name, bool mute);
    // Rebuilds the player's graph so that changed flags take effect, keeping the play time.
    void Rebuild();
    // Detaches and re-attaches the output of trackName.
    void Mute();
    void UnMute();
    // Sets the muted flag of every output track.
    void MuteAll();
    // Flips one track's muted flag.
    void MuteSingle(engine::TrackAsset& track);
    // "track{0}:{1} type:{2}" for each root track.
    void PrintAllTrackNamesToLog() const;

    // A player that plays by itself starts with trackName silent, for two seconds.
    void Start() override;

private:
    engine::PlayableDirector* Director() const;
    engine::TimelineAsset* Timeline() const;
};

} // namespace tarvo
