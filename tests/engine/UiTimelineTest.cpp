// The timeline player: clips show and sound in their time, muted tracks and groups play nothing
// once the graph is rebuilt, an output without a target plays nothing, and the end is reported once.
#include "TimelineFixture.h"

namespace {

using uitest::TimelineFixture;

TEST_F(TimelineFixture, ClipsShowTheirObjectsPoseTheAnimatorAndStartTheSoundInTheirTime)
{
    director->Play();
    EXPECT_EQ(SoundsStarted(), 1);
    EXPECT_FALSE(Shown("SignObject"));
    EXPECT_TRUE(Shown("HatObject"));
    EXPECT_FALSE(Shown("ConfettiObject"));
    Run(1.5);
    EXPECT_TRUE(Shown("SignObject"));
    EXPECT_TRUE(Shown("ConfettiObject"));
    EXPECT_NEAR(jakePose, 0.5f, 0.05f);
    Run(1.0);
    EXPECT_FALSE(Shown("SignObject"));
    // The sound started once, at its clip's start.
    EXPECT_EQ(SoundsStarted(), 1);
}

TEST_F(TimelineFixture, TheEndStopsThePlayerAndIsReportedOnce)
{
    int stops = 0;
    director->stopped = [&stops] { ++stops; };
    director->Play();
    EXPECT_DOUBLE_EQ(director->Duration(), 3.0);
    Run(3.5);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(director->GraphValid());
    EXPECT_DOUBLE_EQ(director->time, 0.0);
    director->Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineFixture, AMutedGroupSilencesItsTracksOnlyFromTheNextBuild)
{
    director->Play();
    Run(0.5);
    jake->muted = true;
    objects["HatObject"]->SetActive(false);
    Run(0.2);
    // Still the graph of before: the hat is shown again.
    EXPECT_TRUE(Shown("HatObject"));

    const double now = director->time;
    director->RebuildGraph();
    director->time = now;
    objects["HatObject"]->SetActive(false);
    const float pose = jakePose;
    Run(0.5);
    EXPECT_FALSE(Shown("HatObject"));
    EXPECT_FLOAT_EQ(jakePose, pose);
    // The other groups play on.
    EXPECT_TRUE(Shown("SkullObject"));
}

TEST_F(TimelineFixture, AnOutputWithoutItsTargetPlaysNothingUntilItGetsItBack)
{
    director->Play();
    std::size_t hat = 0;
    while (director->GetOutput(hat).StreamName() != "JakeHat") {
        ++hat;
    }
    director->GetOutput(hat).SetUserData(nullptr);
    objects["HatObject"]->SetActive(false);
    Run(0.3);
    EXPECT_FALSE(Shown("HatObject"));
    director->GetOutput(hat).SetUserData(director->GetGenericBinding(jakeHat).Object());
    Run(0.1);
    EXPECT_TRUE(Shown("HatObject"));
}

TEST(Timeline, TheOutputsAreTheTracksThatAreNotGroupsDepthFirst)
{
    engine::TimelineAsset timeline;
    timeline.AddTrack("A", engine::TrackKind::Audio);
    engine::TrackAsset& group = timeline.AddTrack("G", engine::TrackKind::Group);
    group.AddChild("G1", engine::TrackKind::Animation);
    group.AddChild("G2", engine::TrackKind::Group).AddChild("G21", engine::TrackKind::Control);
    timeline.AddTrack("B", engine::TrackKind::Activation);
    std::vector<std::string> names;
    for (const engine::TrackAsset* track : timeline.OutputTracks()) {
        names.push_back(track->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "G1", "G21", "B"}));
}

} // namespace
