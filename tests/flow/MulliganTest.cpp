// The mulligan: the last shot taken back with its group, score and danger counter, at the cost of one
// goodie; refused with its message in a tourney, before a shot, twice in a row and without a goodie;
// never under a shot still on its way.
#include "SavedGameFixture.h"

#include "services/AnalyticsComponent.h"
#include "tourney/Tourney.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tarvo;
using testsupport::Position;
using testsupport::PositionOf;

class MulliganTest : public testsupport::SavedGameTest {
protected:
    // Two Jakes under the ceiling between other kinds, and a Jake in the launcher: a shot straight up
    // completes the group.
    void StartWithAGroupToComplete()
    {
        StartGame();
        PlayerData::AskAboutCheese.Set(false);
        PlayerData::Mulligan.Set(2);
        for (auto& column : gm().MapValue) {
            column.fill(TARVO_EMPTY);
        }
        const std::pair<int, TarvoType> top[] = {{0, TARVO_ZOD}, {4, TARVO_JAKE}, {5, TARVO_JAKE}, {9, TARVO_GEJI}};
        gm().TarvoCount.fill(0);
        for (const auto& [column, kind] : top) {
            gm().MapValue[column][0] = kind;
            ++gm().TarvoCount[kind];
        }
        gm().TotalTarvos = 4;
        gm().CurrentTarvo.type = TARVO_JAKE;
        gm().VatorTarvo.type = TARVO_ZOD;
        ++gm().TarvoCount[TARVO_JAKE];
        ++gm().TarvoCount[TARVO_ZOD];
    }

    bool Refused(std::string_view reason)
    {
        return gm().Mode == MODE_MESSAGE && gm().OldMode == MODE_PLAYGAME && gm().LastChar == 0 &&
               gm().MessageText[0] == GameManager::MULLIGAN_REFUSED && gm().MessageText[1] == reason;
    }
};

TEST_F(MulliganTest, TheGroupTheScoreAndTheDangerCounterComeBack)
{
    StartWithAGroupToComplete();
    // A clean score: the mulligan marks it as made with help, without asking (the player's
    // AskAboutCheese always reads off).
    ASSERT_FALSE(gm().CheesyScore);
    PlayerData::AskAboutCheese.Set(true);
    const Position before = PositionOf(gm());
    FireAndSettle(GameManager::kStraightUp);
    const Position after = PositionOf(gm());
    ASSERT_EQ(gm().MapValue[4][0], TARVO_EMPTY);
    ASSERT_GT(after.score, before.score);
    ASSERT_NE(after.counter, before.counter);

    gm().RunMulliganOrShowProperMsg();
    Position back = PositionOf(gm());
    // The sequence goes back by one entry only, whatever loading the lift skipped.
    EXPECT_EQ(back.step, after.step - 1);
    back.step = before.step;
    EXPECT_EQ(back, before);
    EXPECT_EQ(gm().CryptScore, GameManager::ScoreCheckCopy(before.score));
    EXPECT_TRUE(gm().ConfirmScoreValidity());
    EXPECT_TRUE(gm().JustMulliganed);
    EXPECT_TRUE(gm().CheesyScore);
    EXPECT_EQ(PlayerData::Mulligan(), 1);
    EXPECT_EQ(run->s.analytics.Named(AnalyticsComponent::EVT_RUN_MILLIGAN).size(), 1u);
    // The counts still agree with the board, so the game saved now resumes.
    EXPECT_TRUE(gm().CreateSaveRecord().IsValid());

    // The same shot again takes the group again.
    FireAndSettle(GameManager::kStraightUp);
    EXPECT_EQ(gm().MapValue[4][0], TARVO_EMPTY);
    EXPECT_EQ(gm().Score, after.score);
}

struct Refusal {
    const char* name;
    std::function<void(MulliganTest&)> setUp;
    std::function<void(GameManager&)> ask;
    std::string_view reason;
};

TEST_F(MulliganTest, ARefusedMulliganSaysWhyAndChangesNothing)
{
    const auto oneShot = [](MulliganTest& t) { t.FireAndSettle(GameManager::kStraightUp); };
    const auto request = [](GameManager& gm) { gm.RunMulliganOrShowProperMsg(); };
    const Refusal refusals[] = {
        {"in a tourney",
         [&](MulliganTest& t) {
             oneShot(t);
             Tourney::TourneyRunning = true;
         },
         request, GameManager::MULLIGAN_IN_TOURNEY},
        {"before the level's first shot", [](MulliganTest&) {}, request, GameManager::MULLIGAN_NO_SHOT_YET},
        {"a second one",
         [&](MulliganTest& t) {
             oneShot(t);
             oneShot(t);
             t.gm().RunMulliganOrShowProperMsg();
             t.gm().Mode = MODE_PLAYGAME;
         },
         request, GameManager::MULLIGAN_ONLY_ONE},
        {"without a goodie",
         [&](MulliganTest& t) {
             oneShot(t);
             PlayerData::Mulligan.Set(0);
         },
         request, GameManager::MULLIGAN_NONE_LEFT},
        // The cheese question's yes runs the mulligan itself: it takes no goodie that is not there.
        {"without a goodie, run at once",
         [&](MulliganTest& t) {
             oneShot(t);
             PlayerData::Mulligan.Set(0);
         },
         [](GameManager& gm) { gm.RunMulligan(); }, GameManager::MULLIGAN_NONE_LEFT},
    };
    for (const Refusal& refusal : refusals) {
        NewController();
        StartWithAGroupToComplete();
        refusal.setUp(*this);
        const Position before = PositionOf(gm());
        const int goodies = PlayerData::Mulligan();
        const auto taken = run->s.analytics.Named(AnalyticsComponent::EVT_RUN_MILLIGAN).size();
        refusal.ask(gm());
        Tourney::TourneyRunning = false;
        EXPECT_TRUE(Refused(refusal.reason)) << refusal.name << ": " << gm().MessageText[1];
        EXPECT_EQ(PositionOf(gm()), before) << refusal.name;
        EXPECT_EQ(PlayerData::Mulligan(), goodies) << refusal.name;
        EXPECT_EQ(run->s.analytics.Named(AnalyticsComponent::EVT_RUN_MILLIGAN).size(), taken) << refusal.name;
    }
}

TEST_F(MulliganTest, TheFirstSequenceEntryStepsBackToTheLast)
{
    StartWithAGroupToComplete();
    FireAndSettle(GameManager::kStraightUp);
    gm().SequenceStep = 0;
    gm().RunMulliganOrShowProperMsg();
    EXPECT_EQ(gm().SequenceStep, 999);
}

TEST_F(MulliganTest, NothingIsTakenBackWhileTheShotIsStillOnItsWay)
{
    StartWithAGroupToComplete();
    FireAndSettle(1.3f);
    Fire(GameManager::kStraightUp);
    for (int frame = 0; frame < 2000 && gm().ShotInProgress(); ++frame) {
        const Position now = PositionOf(gm());
        gm().RunMulliganOrShowProperMsg();
        ASSERT_EQ(PositionOf(gm()), now) << "frame " << frame;
        ASSERT_EQ(gm().Mode, MODE_PLAYGAME);
        Step();
    }
    EXPECT_EQ(PlayerData::Mulligan(), 2);
}

} // namespace
