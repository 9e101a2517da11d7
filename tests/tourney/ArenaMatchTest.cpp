// A match through the local platform, the bridge and the match delegate: the rules reach the
// player record and the game, the match's stream feeds content draws only while it runs, and
// calls before the launch are reported.
#include "engine/core/Dispatcher.h"
#include "flow/GameManagerFixture.h"
#include "play/RandomGenerator.h"
#include "support/TempDir.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"
#include "tourney/ArenaGameController.h"
#include "tourney/ArenaMatchPlatform.h"

#include <gtest/gtest.h>

namespace {

using tarvo::ArenaCrossPlatformTarvoBridge;
using tarvo::ArenaGameController;
using tarvo::PlayerData;
using tarvo::RandomGenerator;

// Plays matches against an engine::TournamentPlatform that keeps its data in a temporary folder.
// The fixture binds the platform to the static bridge, Launch hands over the controller, and from
// then on a StartMatch reaches the game, whose state the tests read from PlayerData, the game
// manager and the platform. Bridge and controller outlive a single test, so the fixture resets
// them. Submissions and stored progression pass through a worker, so Settle has to run before a
// test looks at their outcome.
class ArenaMatchTest : public ::testing::Test {
protected:
    ArenaMatchTest()
    {
        // The reset gives each test a bridge that has not been launched, which the tests of early
        // calls depend on.
        ArenaCrossPlatformTarvoBridge::Reset();
        ArenaCrossPlatformTarvoBridge::Bind(&platform);
    }
    ~ArenaMatchTest() override
    {
        // Members are destroyed after this body, so bridge and controller are reset while
        // `platform` and `game.scene` still exist.
        ArenaCrossPlatformTarvoBridge::Reset();
        ArenaGameController::Reset();
    }

    ArenaGameController& Controller() { return ArenaGameController::Instance(game.scene); }
    void Launch() { ArenaCrossPlatformTarvoBridge::LaunchArena(Controller()); }
    void Settle()
    {
        // The worker has to finish first, since its callbacks are run by the dispatcher; draining
        // before that could miss them.
        platform.WaitForWorker();
        dispatcher.Drain();
    }
    std::vector<std::string> NotLaunchedReports() const
    {
        // The names keep the order in which the events were recorded, so a test can compare the
        // exact sequence of early calls.
        std::vector<std::string> names;
        for (const auto& event : game.analytics.Named(tarvo::AnalyticsComponent::EVT_ARENA_NOT_LAUNCHED)) {
            names.push_back(event.Text(tarvo::AnalyticsComponent::PARAM_FUNCTION_NAME));
        }
        return names;
    }
    std::vector<int> ContentDraws(int count)
    {
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) {
            draws.push_back(RandomGenerator::NewRand());
            RandomGenerator::NewRandNotArena(); // decoration never moves the match's stream
        }
        return draws;
    }

    testsupport::GameManagerScene game;
    // `platform` is built from `dispatcher` and a path inside `dir`, so both must stay declared
    // before it; they are then also destroyed after it.
    testsupport::TempDir dir;
    engine::Dispatcher dispatcher;
    engine::TournamentPlatform platform{
        dispatcher,
        dir / "arena.db",
        {{.name = "Armageddon Expert",
          .parameters = {{"rows", "8"}, {"skulls", "12"}, {"tarvos_allowed", "90"}, {"character", "Sunny"}}},
         {.name = "Open", .parameters = {}}},
        "Tester"};
};

TEST_F(ArenaMatchTest, AMatchStartStoresItsRulesAndBeginsANewArmageddonGame)
{
    // A different difficulty is set first, so the Armageddon value below must come from the match
    // start.
    PlayerData::difficulty.Set(tarvo::DIFF_EASY);
    Launch();
    ASSERT_TRUE(platform.StartMatch(0, 5));
    EXPECT_EQ(PlayerData::difficulty(), tarvo::DIFF_ARMAGEDDON);
    // Match 0 passes no game_type_id, so its name, "Armageddon Expert", decides and gives 2. Its
    // missing danger parameters likewise leave the two defaults checked below.
    EXPECT_EQ(PlayerData::GameTypeId(), 2);
    EXPECT_EQ(PlayerData::NumOfRows(), 8);
    EXPECT_EQ(PlayerData::NumOfSkulls(), 12);
    EXPECT_EQ(PlayerData::TarvosAllowed(), 90);
    EXPECT_EQ(PlayerData::DangerIncrements(), ArenaGameController::DEFAULT_DANGER_INCREMENTS);
    EXPECT_FLOAT_EQ(PlayerData::DangerCreepDivisor(), ArenaGameController::DANGER_CREEP_DEVISOR_DEFAULT);
    EXPECT_EQ(PlayerData::SelectedCharacter(), tarvo::TARVO_SUNNY);
    EXPECT_EQ(game.gm->Mode, tarvo::MODE_NEWGAME);
    EXPECT_TRUE(ArenaCrossPlatformTarvoBridge::IsMatchInProgress());
    EXPECT_EQ(ArenaCrossPlatformTarvoBridge::GetMatchRules().at("rows"), "8");
    EXPECT_TRUE(NotLaunchedReports().empty());
}

TEST_F(ArenaMatchTest, TheMatchStreamFeedsContentDrawsOnlyWhileAMatchIsInProgress)
{
    Launch();
    platform.StartMatch(1, 1234);
    const auto first = ContentDraws(40);
    platform.AbortMatch();
    // An aborted match stops at its results. They must be closed before StartMatch, which is
    // accepted only in the lobby; seed 1234 then starts the stream from its beginning again.
    platform.CloseResults();
    platform.StartMatch(1, 1234);
    EXPECT_EQ(ContentDraws(40), first) << "the same seed gives the same match";
    platform.StartMatch(1, 1234); // refused: not in the lobby
    // Submitting ends the match, so the draws below are made outside one.
    platform.SubmitScore(10, {}, {});
    Settle();

    // Outside a match the engine's generator, reproducible by its own seed, serves every draw.
    RandomGenerator::PutSeed(77);
    const auto engineDraws = ContentDraws(40);
    RandomGenerator::PutSeed(77);
    // If the match's stream still fed these draws, PutSeed would not rewind it and the second list
    // would differ from the first.
    EXPECT_EQ(ContentDraws(40), engineDraws);
    EXPECT_NE(engineDraws, first);
}

TEST_F(ArenaMatchTest, RangeStaysWithinItsBounds)
{
    Launch();
    platform.StartMatch(1, 9);
    for (int i = 0; i < 500; ++i) {
        const int k = ArenaCrossPlatformTarvoBridge::Random::Range(0, 100);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 100);
    }
    // The upper bound is excluded, so (-3, -2) leaves -3 as the sole choice. An empty range such
    // as (5, 5) gives its lower bound.
    EXPECT_EQ(ArenaCrossPlatformTarvoBridge::Random::Range(5, 5), 5);
    EXPECT_EQ(ArenaCrossPlatformTarvoBridge::Random::Range(-3, -2), -3);
}

TEST_F(ArenaMatchTest, CallsBeforeTheLaunchAreReportedAndGiveSafeValues)
{
    EXPECT_FALSE(ArenaCrossPlatformTarvoBridge::WasArenaLaunched());
    EXPECT_FALSE(ArenaCrossPlatformTarvoBridge::IsMatchInProgress());
    EXPECT_FALSE(ArenaCrossPlatformTarvoBridge::GetPlayer());
    // The game's own content draw goes through the bridge before the launch as well.
    const int k = RandomGenerator::NewRand();
    EXPECT_TRUE(k >= 0 && k <= 32440);
    std::string failure;
    ArenaCrossPlatformTarvoBridge::SubmitScore(100, {}, [&](const std::string& reason) { failure = reason; });
    Settle();
    EXPECT_EQ(failure, "no match is in progress"); // the platform was asked all the same
    // WasArenaLaunched can be asked early without a report, so it is not in the list. The draw by
    // NewRand appears as Range, the bridge function it goes through.
    EXPECT_EQ(NotLaunchedReports(),
              (std::vector<std::string>{"IsMatchInProgress", "GetPlayer", "Range", "SubmitScore"}));

    Launch();
    platform.StartMatch(0, 1);
    ASSERT_TRUE(ArenaCrossPlatformTarvoBridge::GetPlayer());
    EXPECT_EQ(ArenaCrossPlatformTarvoBridge::GetPlayer()->DisplayName, "Tester");
    // Still the four early calls: GetPlayer after the launch adds no report.
    EXPECT_EQ(NotLaunchedReports().size(), 4u);
}

TEST_F(ArenaMatchTest, ScoresAndAbortsOfTheGameReachThePlatformThroughItsMatchPlatform)
{
    // Made before the launch and used throughout, so InMatch has to ask for the current state at
    // each call: false, then true during the match, then false after the abort.
    tarvo::ArenaMatchPlatform match;
    EXPECT_FALSE(match.InMatch());
    Launch();
    platform.StartMatch(0, 1);
    EXPECT_TRUE(match.InMatch());
    match.ReportMatchScore(340);
    EXPECT_EQ(platform.CurrentScore(), 340);
    match.AbortMatch();
    EXPECT_FALSE(match.InMatch());
    EXPECT_EQ(platform.LastSubmission(), engine::TournamentPlatform::Submission::Aborted);
}

TEST_F(ArenaMatchTest, VolumesFromThePlatformCountOnlyAfterTheLaunchAndWithinZeroToOne)
{
    platform.SetSfxVolume(0.2f);
    platform.SetMusicVolume(0.3f);
    PlayerData::SfxVolume.Set(0.9f);
    PlayerData::MusicVolume.Set(0.8f);
    ArenaGameController::updatePlayerDataVolume(true);
    EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), 0.9f);
    EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.8f);

    Launch();
    // The same call as before the launch now copies 0.2 and 0.3 over 0.9 and 0.8, so the launch
    // alone makes the difference.
    ArenaGameController::updatePlayerDataVolume(true);
    EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), 0.2f);
    EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.3f);

    ArenaCrossPlatformTarvoBridge::Bind(nullptr); // no platform: no volume (-1) to take
    ArenaGameController::updatePlayerDataVolume(false);
    EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), 0.2f);
    EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.3f);
}

TEST_F(ArenaMatchTest, AMatchStartRaisesTheLocalBestsFromTheStoredProgression)
{
    // The local best of 10 lies below the 25 stored next, so a rise to 25 can be told from a value
    // left alone.
    PlayerData::BestMaxDropped.Set(2, 10);
    ArenaGameController::UpdateDict dict;
    ArenaGameController::AddBestMaxDroppedToUpdateDict(&dict, 25, 2);
    ArenaGameController::AddAllTimeScoreToUpdateDict(&dict, 5000, 2);
    bool stored = false;
    ArenaGameController::UpdateProgressionUserData(dict, [&] { stored = true; }, {});
    Settle();
    ASSERT_TRUE(stored);

    Launch();
    platform.StartMatch(0, 1);
    // The stored values come back through the worker as well, so the bests are read after a second
    // Settle.
    Settle();
    EXPECT_EQ(PlayerData::BestMaxDropped.Get(2), 25);
    EXPECT_EQ(PlayerData::GetAllTimeScore(2), 5000);
}

TEST_F(ArenaMatchTest, LeavingTheLobbyLoadsTheStartScene)
{
    int startScenes = 0;
    game.scene.RegisterScene(ArenaGameController::StartSceneName, [&](engine::Scene&) { ++startScenes; });
    Launch();
    platform.Exit();
    // The scene gets an update to carry out the load that Exit asked for before the count is
    // checked.
    game.scene.Update();
    EXPECT_EQ(startScenes, 1);
    EXPECT_EQ(game.scene.CurrentSceneName(), ArenaGameController::StartSceneName);
}

TEST_F(ArenaMatchTest, TheMatchsPlayerIsCopiedIntoThePlayerRecordAndKeptOutsideAMatch)
{
    PlayerData::ArenaDisplayName.Set("Earlier");
    game.gm->loadArenaPlayerInfo(); // not launched: nobody is named
    EXPECT_EQ(PlayerData::ArenaDisplayName(), "Earlier");

    Launch();
    ASSERT_TRUE(platform.StartMatch(0, 5));
    game.gm->loadArenaPlayerInfo();
    const auto player = platform.Player();
    ASSERT_TRUE(player && player->ID);
    EXPECT_EQ(PlayerData::ArenaDisplayName(), "Tester");
    EXPECT_EQ(PlayerData::ArenaID(), std::to_string(*player->ID));
    EXPECT_EQ(PlayerData::ArenaTournamentPlayerID(), std::to_string(*player->TournamentPlayerID));
    EXPECT_EQ(PlayerData::ArenaAvatarURL(), "");
}

} // namespace
