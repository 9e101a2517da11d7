// The controller's online record: written at start-up after the first sign-in, again when the game
// loses the foreground (not when it comes back), at the end of each game while the remote switch
// allows it, and at quit.
#include "OnlineFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(OnlineRecord, StartUpSignsInAndWritesThenAPauseAndAQuitWriteAgainAndAResumeDoesNot)
{
    onlinetest::OnlineScene game;
    tarvo::PlayerData::AcceptedPrivacyPolicy.Set(true);
    game.StepUntilTheFirstGame();
    game.Frames(3);
    ASSERT_TRUE(engine::LocalBackend::IsValidUserId(game.Id())) << game.Id();
    ASSERT_TRUE(game.UserRecord());

    game.ForgetUserRecord();
    game.gm->OnApplicationPause(false);
    game.Frames(2);
    EXPECT_FALSE(game.UserRecord());
    game.gm->OnApplicationPause(true);
    game.Frames(2);
    EXPECT_TRUE(game.UserRecord());

    game.ForgetUserRecord();
    game.gm->OnApplicationQuit();
    game.backend.WaitForWorker();
    EXPECT_TRUE(game.UserRecord());
}

TEST(OnlineRecord, TheEndOfAGameWritesTheRecordWhileTheRemoteSwitchIsOn)
{
    for (const bool on : {true, false}) {
        onlinetest::OnlineScene game;
        game.remote.values["UpdateDBAfterGameEnabled"] = on;
        tarvo::PlayerData::AcceptedPrivacyPolicy.Set(true);
        game.StepUntilTheFirstGame();
        game.Frames(3);
        ASSERT_TRUE(game.UserRecord());
        game.ForgetUserRecord();
        game.gm->CheckHighScore();
        game.Frames(2);
        EXPECT_EQ(game.UserRecord().has_value(), on) << on;
    }
}

} // namespace
