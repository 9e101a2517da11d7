// The track muter on a small timeline: groups muted by list and by name, the silenced track of a
// sequence that plays by itself, muting every output, and the log of the root tracks.
#include "../../engine/TimelineFixture.h"

#include "engine/core/Log.h"
#include "play/animations/RuntimeMuter.h"

#include <string>
#include <vector>

namespace {

using namespace tarvo;

// Runs the track muter against the fixture's timeline and checks two things: the muted flags on
// the timeline's tracks, and what the playing sequence then shows. Setting a flag changes the
// timeline asset, while a sequence that is already playing follows only after a rebuild, so tests
// of the flags need no playing and tests of the picture run the scene for part of a second. Tests
// of the muter's own start build a separate object with its own director, because there the track
// name must be in place before the first frame.
class RuntimeMuterTest : public uitest::TimelineFixture {
protected:
    // The component is added to the sequence on the first call and kept in the pointer, so each
    // later call in the same test works on that one muter.
    RuntimeMuter& Muter() { return muter ? *muter : *(muter = &sequence->AddComponent<RuntimeMuter>()); }
    RuntimeMuter* muter = nullptr;
};

TEST_F(RuntimeMuterTest, AListMutesTheGroupsNamedInItAlsoInsideAnUnlistedGroup)
{
    // "Numbskull" is not among the root tracks, so the muting has to go down into groups, even
    // into one whose own name is not in the list.
    Muter().MuteAllGroupTracksInArray({"Jake", "Numbskull"});
    EXPECT_TRUE(jake->muted);
    // Both groups called "Jake" are muted: a name in the list stands for each group that carries
    // it, not just the first.
    EXPECT_TRUE(secondJake->muted);
    EXPECT_TRUE(skull->muted);
    EXPECT_FALSE(zod->muted);
    // Tracks that are not groups are never touched.
    EXPECT_FALSE(music->muted);
    EXPECT_FALSE(jakeMoves->muted);
}

TEST_F(RuntimeMuterTest, ByNameOnlyTheFirstGroupOfThatNameChanges)
{
    // All three start muted, so that clearing one flag can be told apart from flags that were
    // never touched.
    jake->muted = true;
    secondJake->muted = true;
    skull->muted = true;
    Muter().MuteOrUnMuteGroupTrackByName("Jake", false);
    EXPECT_FALSE(jake->muted);
    EXPECT_TRUE(secondJake->muted);
    // A group inside another is found by the walk.
    Muter().MuteOrUnMuteGroupTrackByName("Numbskull", false);
    EXPECT_FALSE(skull->muted);
    EXPECT_FALSE(zod->muted);
}

TEST_F(RuntimeMuterTest, FlagsChangedWithoutARebuildLeaveThePlayingSequenceAsItIs)
{
    director->Play();
    Run(0.5);
    Muter().MuteAllGroupTracksInArray({"Jake"});
    // Hiding the object by hand is the probe: if the built sequence still drives the hat, the next
    // frames show it again although its group is now flagged as muted.
    objects["HatObject"]->SetActive(false);
    Run(0.3);
    EXPECT_TRUE(Shown("HatObject"));

    // A rebuild must take up the new flags without moving the play position, otherwise the
    // sequence would jump or start over.
    const double before = director->time;
    Muter().Rebuild();
    EXPECT_DOUBLE_EQ(director->time, before);
    // The same probe after the rebuild: the muted group no longer drives the hat, so it stays
    // hidden.
    objects["HatObject"]->SetActive(false);
    Run(0.3);
    EXPECT_FALSE(Shown("HatObject"));
}

TEST_F(RuntimeMuterTest, ASequenceThatPlaysByItselfStartsWithItsNamedTrackSilentForTwoSeconds)
{
    struct Case {
        const char* trackName;
        // The index of the named track among the tracks, or -1 when no track has that name.
        int index;
        bool signShownAtOnePointFive;
    };
    // "Sign" shows from 1 s to 2 s; silenced, it stays hidden until the unmute at 2 s.
    const Case cases[] = {{"Sign", 1, false}, {"NoSuchTrack", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trackName);
        engine::GameObject& object = scene.CreateObject(std::string("Sequence_") + c.trackName);
        auto& player = object.AddComponent<engine::PlayableDirector>();
        player.playableAsset = director->playableAsset;
        for (engine::TrackAsset* track : player.playableAsset->OutputTracks()) {
            // The asset is shared but bindings belong to each director, so they are copied over
            // track by track; without them the new player would not know which objects to drive.
            player.SetGenericBinding(track, director->GetGenericBinding(track));
        }
        auto& silencer = object.AddComponent<RuntimeMuter>();
        // The name is set before the first frame runs, because the muter looks its track up when
        // it starts.
        silencer.trackName = c.trackName;
        Run(0.1);
        EXPECT_EQ(silencer.trackIndex, c.index);
        EXPECT_EQ(silencer.trackToMute != nullptr, c.index >= 0);
        // 0.1 s and 1.4 s make 1.5 s, the middle of the sign's clip, where a silenced and a
        // playing track differ.
        Run(1.4);
        EXPECT_EQ(Shown("SignObject"), c.signShownAtOnePointFive);
        Run(0.6);
        if (c.index >= 0) {
            // After the unmute, at 2.1 s the clip is over, and the sign's output hides it again.
            EXPECT_EQ(player.GetOutput(1).UserData(), objects["SignObject"]);
        }
        // The object goes before the next case, so that two players never drive the same sign at
        // once.
        scene.Destroy(object);
        Run(0.1);
    }
}

TEST_F(RuntimeMuterTest, TheUnmuteRoutineGoesWithItsObject)
{
    // The count is taken first and compared as a difference, so routines the scene already has do
    // not matter.
    const std::size_t before = scene.Routines().Count();
    engine::GameObject& object = scene.CreateObject("Doomed");
    auto& player = object.AddComponent<engine::PlayableDirector>();
    player.playableAsset = director->playableAsset;
    auto& silencer = object.AddComponent<RuntimeMuter>();
    silencer.trackName = "Sign";
    Run(0.5);
    ASSERT_EQ(scene.Routines().Count(), before + 1);
    scene.Destroy(object);
    Run(0.1);
    // The waiting unmute went with the muter: nothing is left to run on it at 2 s.
    EXPECT_EQ(scene.Routines().Count(), before);
    // This runs to 3.6 s, well past the moment at which the unmute would have come.
    Run(3.0);
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
}

TEST_F(RuntimeMuterTest, MuteAllMutesEveryOutputTrackAndMuteSingleFlipsOne)
{
    Muter().MuteAll();
    for (const engine::TrackAsset* track : director->playableAsset->OutputTracks()) {
        EXPECT_TRUE(track->muted) << track->Name();
    }
    // Groups are not output tracks, so muting every output leaves their own flag alone.
    EXPECT_FALSE(jake->muted);
    // The flag is flipped, not set: it goes from true to false here and back to true on the second
    // call.
    Muter().MuteSingle(*sign);
    EXPECT_FALSE(sign->muted);
    Muter().MuteSingle(*sign);
    EXPECT_TRUE(sign->muted);
}

TEST_F(RuntimeMuterTest, TheLogNamesEachRootTrackWithItsKind)
{
    std::vector<std::string> lines;
    auto previous =
        engine::Log::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Muter().PrintAllTrackNamesToLog();
    // The old sink returns before the comparison, because the temporary one holds a reference to
    // the local lines and must not outlive them.
    engine::Log::SetSink(std::move(previous));
    // Only root tracks are listed, numbered from 0, so the nested "Numbskull" is missing and the
    // two "Jake" groups differ by their number alone.
    const std::vector<std::string> expected{"track0:Music type:TRACK_AUDIO", "track1:Sign type:TRACK_ACTIVATION",
                                            "track2:Jake type:TRACK_GROUP",  "track3:Zod type:TRACK_GROUP",
                                            "track4:Jake type:TRACK_GROUP",  "track5:Confetti type:TRACK_CONTROL"};
    EXPECT_EQ(lines, expected);
}

TEST_F(RuntimeMuterTest, WithoutATimelineEveryOperationDoesNothing)
{
    engine::GameObject& bare = scene.CreateObject("Bare");
    auto& alone = bare.AddComponent<RuntimeMuter>();
    alone.trackName = "Sign";
    alone.MuteAll();
    alone.MuteAllGroupTracksInArray({"Jake"});
    alone.Mute();
    alone.UnMute();
    alone.Rebuild();
    alone.PrintAllTrackNamesToLog();
    EXPECT_EQ(alone.trackIndex, -1);
    EXPECT_FALSE(jake->muted);
    // A director without a playable asset still gives no timeline, so even a track handed over
    // directly keeps its flag.
    bare.AddComponent<engine::PlayableDirector>();
    alone.MuteSingle(*sign);
    EXPECT_FALSE(sign->muted);
}

} // namespace
