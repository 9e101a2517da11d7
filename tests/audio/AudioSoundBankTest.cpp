// The synthesised bank: every slot filled with a clip of a sensible length, loops without seams.
#include "audio/SoundBank.h"
#include "engine/AudioLoopSeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// The bank is synthesised once, on first use, and shared by all the tests here. It is const, so no
// test can alter what another one sees.
const tarvo::SoundBank& Bank()
{
    static const tarvo::SoundBank bank = tarvo::MakeSoundBank();
    return bank;
}

float Peak(const engine::AudioClip& clip)
{
    // A clip without samples gives a peak of 0 and so fails the lower limit of 0.1.
    float peak = 0.0f;
    for (float sample : clip.Samples()) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(SoundBank, FillsEverySlotWithAnAudibleClipOfASensibleLength)
{
    std::set<std::string> names;
    for (const tarvo::SoundSlot& slot : tarvo::SoundSlots()) {
        const auto found = Bank().clips.find(slot.name);
        ASSERT_NE(found, Bank().clips.end()) << slot.name;
        const engine::AudioClipPtr& clip = found->second;
        ASSERT_TRUE(clip) << slot.name;
        // Loops are long enough not to drone; one-shots short enough not to pile up in the pool.
        const double shortest = slot.looped ? 0.25 : 0.02;
        const double longest = slot.looped ? 12.0 : 3.5;
        EXPECT_GE(clip->Length(), shortest) << slot.name;
        EXPECT_LE(clip->Length(), longest) << slot.name;
        EXPECT_GT(Peak(*clip), 0.1f) << slot.name;
        EXPECT_LE(Peak(*clip), 0.9f) << slot.name;
        EXPECT_TRUE(names.insert(clip->Name()).second) << "two slots share the clip name " << clip->Name();
    }
    // Every slot was found above, so equal counts mean that the bank has no clip without a slot.
    EXPECT_EQ(Bank().clips.size(), tarvo::SoundSlots().size());
}

TEST(SoundBank, HasAMenuTrackAndTwoInGameTracks)
{
    // Random choice leaves out track 0, so it takes three tracks for a game to have two to choose
    // from.
    ASSERT_GE(Bank().musicTracks.size(), 3u);
    for (const engine::AudioClipPtr& track : Bank().musicTracks) {
        ASSERT_TRUE(track);
        EXPECT_GE(track->Length(), 10.0) << track->Name();
        EXPECT_LE(track->Length(), 60.0) << track->Name();
        EXPECT_GT(Peak(*track), 0.1f) << track->Name();
    }
}

TEST(SoundBank, LoopedClipsAndMusicJoinWithoutAClick)
{
    // Music loops as well, so the tracks are checked together with the looped slots.
    std::vector<engine::AudioClipPtr> looped = Bank().musicTracks;
    for (const tarvo::SoundSlot& slot : tarvo::SoundSlots()) {
        if (slot.looped) {
            looped.push_back(Bank().clips.find(slot.name)->second);
        }
    }
    // Guards against a list so short that the loop below would prove little.
    EXPECT_GE(looped.size(), 8u);
    for (const engine::AudioClipPtr& clip : looped) {
        EXPECT_TRUE(engine::LoopSeamIsSmooth(clip->Samples())) << clip->Name();
    }
}

TEST(SoundBank, OneShotsStartAndEndInSilence)
{
    for (const tarvo::SoundSlot& slot : tarvo::SoundSlots()) {
        if (slot.looped) {
            continue;
        }
        const auto& samples = Bank().clips.find(slot.name)->second->Samples();
        // A clip that begins or ends away from zero makes the wave jump, which is heard as a
        // click. The limit is tighter at the end than at the start.
        EXPECT_LT(std::abs(samples.front()), 0.02f) << slot.name;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << slot.name;
    }
}

} // namespace
