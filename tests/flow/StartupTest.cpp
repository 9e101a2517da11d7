// Start-up of the game scene: the update rule of the first fetch, the privacy branch, the first
// game once, and the choice, loading, refusal and late arrival of piece sets.
#include "StartupFixture.h"

#include "engine/core/Log.h"
#include "engine/net/FileCache.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/ui/Label.h"
#include "flow/ForceUpdateScreen.h"
#include "play/DateIds.h"

#include <gtest/gtest.h>

namespace {

using startuptest::StartupScene;
using tarvo::AnalyticsComponent;
using tarvo::GameManager;
using tarvo::PlayerData;

TEST(Startup, OnlyTheFirstRunAfterAnUpdateReportsTheFirstFetch)
{
    StartupScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    // The stored version differs from the application's, which makes this run count as the first
    // after an update. Start-up then stores the current version, and that ends the update state
    // for the next run.
    PlayerData::Version.Set("0.0.1-old");
    s.StepUntilTheFirstGame();
    EXPECT_EQ(s.Count(AnalyticsComponent::EVT_RC_SUCCEEDED_FIRST_RUN), 1u);
    EXPECT_EQ(PlayerData::Version(), engine::Platform::ApplicationVersion());

    // Restart leaves PlayerData alone but empties the recorded events, so the counts below belong
    // to the second run. Both outcomes of the first fetch are checked, since a timeout would be a
    // report too.
    s.Restart();
    s.StepUntilTheFirstGame();
    EXPECT_EQ(s.Count(AnalyticsComponent::EVT_RC_SUCCEEDED_FIRST_RUN), 0u);
    EXPECT_EQ(s.Count(AnalyticsComponent::EVT_RC_TIMED_OUT_FIRST_RUN), 0u);
    EXPECT_EQ(s.NewGames(), 1u);
}

TEST(Startup, APromptSwitchedOffRecordsTheAcceptanceAndTheGameStarts)
{
    StartupScene s;
    s.remote.values["PromtAcceptPrivacyPolicyEnabled"] = false;
    PlayerData::UseFastDraw.Set(false);
    s.StepUntilTheFirstGame();
    EXPECT_TRUE(PlayerData::AcceptedPrivacyPolicy());
    EXPECT_TRUE(PlayerData::UseFastDraw());
    EXPECT_EQ(s.NewGames(), 1u);
    EXPECT_EQ(s.gm->GetGameObject().FindChild("PrivacyOptIn"), nullptr);
}

TEST(Startup, WithoutAcceptanceTheOptInWaitsAndAcceptingStartsTheFirstGameOnce)
{
    StartupScene s;
    for (int i = 0; i < 10; ++i) {
        s.Step();
    }
    ASSERT_NE(s.gm->GetGameObject().FindChild("PrivacyOptIn"), nullptr);
    EXPECT_EQ(s.gm->Mode, tarvo::MODE_SHOWTITLE);

    s.gm->OnPrivacyPolicyPlayButtonPressed();
    // A double press must not start a second game. No frame runs between the presses and the
    // checks, so the handler itself has to change the mode.
    s.gm->OnPrivacyPolicyPlayButtonPressed();
    EXPECT_TRUE(PlayerData::AcceptedPrivacyPolicy());
    EXPECT_EQ(s.gm->Mode, tarvo::MODE_NEWGAME);
    EXPECT_EQ(s.NewGames(), 1u);
}

TEST(Startup, AForcedUpdateStopsAtItsScreen)
{
    StartupScene s;
    // Acceptance is given in advance so that the privacy opt-in cannot be what holds the game at
    // its title.
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    s.remote.values["ForceAppUpdate"] = true;
    for (int i = 0; i < 10; ++i) {
        s.Step();
    }
    EXPECT_NE(s.gm->GetGameObject().FindChild("ForceUpdateScreen"), nullptr);
    EXPECT_EQ(s.gm->Mode, tarvo::MODE_SHOWTITLE);
}

TEST(Startup, TheForcedUpdateOpensTheStoreLinkOrSaysWhereToUpdateWhenItCannot)
{
    struct Case {
        const char* scheme;
        const char* package;
        bool opens;
    };
    for (const Case c :
         {Case{"https://store.example/app/", "example.tarvo", true},
          Case{"market://details?id=", "example.tarvo", false}, Case{"store-app://", "example.tarvo", false}}) {
        StartupScene s;
        PlayerData::AcceptedPrivacyPolicy.Set(true);
        s.remote.values["ForceAppUpdate"] = true;
        s.remote.values["VendorStoreSchemeUrl"] = std::string(c.scheme);
        s.remote.values["VendorStorePackageName"] = std::string(c.package);
        for (int i = 0; i < 10; ++i) {
            s.Step();
        }
        std::vector<std::string> log;
        // The sink writes into the local log by reference, so the previous sink goes back right
        // after the click, before log leaves scope. No frame follows: the handler has to log and
        // change the label by itself.
        const auto previous =
            engine::Log::SetSink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        s.gm->OnUpdateAppClicked();
        engine::Log::SetSink(previous);
        const std::string link = std::string(c.scheme) + c.package;
        EXPECT_EQ(std::ranges::count(log, "headless: would open " + link), c.opens ? 1 : 0) << link;
        const std::string text =
            s.gm->GetGameObject().FindChild("ForceUpdateText")->GetComponent<engine::Label>()->Text();
        EXPECT_EQ(text, c.opens ? tarvo::ForceUpdateScreen::kMessage : tarvo::ForceUpdateScreen::WhereToUpdate(link));
        // The comparison above takes its expected text from WhereToUpdate itself, so this pins
        // what that text must contain: the instruction, then the full link on a new line.
        if (!c.opens) {
            EXPECT_NE(text.find("update it from its store:\n" + link), std::string::npos) << text;
        }
    }
}

// ---- Piece sets ------------------------------------------------------------------------------

struct PieceSets : StartupScene {
    PieceSets()
    {
        PlayerData::AcceptedPrivacyPolicy.Set(true);
        startuptest::WriteSet(dir / "resources" / "Sprites" / "tarvosets", "spooky", 16);
        startuptest::WriteSet(dir / "downloads", "spooky", 16);
    }
    std::string BaseUrl() const { return engine::LocalRemoteConfig::FileUrl(dir / "downloads") + "/"; }
    // A set's Jake is red 10 (picture 01), a made one is not.
    bool JakeFromSet() const
    {
        const auto& jake = gm->JakeSprites;
        // Picture 01 has the colour 10, 10, 20 at full alpha, so its first pixel is 0xFF0A0A14;
        // shifted right by 16 and masked with 0xff this leaves 0x0A, which is 10. The size test
        // comes first so that front() is not called on an empty list.
        return jake.size() == 2 && jake.front() && (jake.front()->ArgbPixels().front() >> 16 & 0xff) == 10;
    }
    void DeepLinkByName(int expiry)
    {
        PlayerData::DynamicLinkRemoteTarvoSetType.Set("LoadByName");
        PlayerData::DynamicLinkRemoteTarvoSetName.Set("spooky");
        PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID.Set(expiry);
    }
    void RemoteFromLink(const std::string& base, const std::string& name)
    {
        remote.values["TarvoSetLoadingType"] = std::string("LoadFromLink");
        remote.values["TarvoSetBaseurl"] = base;
        remote.values["TarvoSetName"] = name;
    }
};

TEST(PieceSetChoice, ADeepLinkSetExpiringTodayCountsAsExpired)
{
    // The expiry day itself is already too late: an ID equal to today's is refused, the next
    // higher one still loads. The sprites are checked once the first game is reached, so loading
    // by name must be over by then.
    for (const int days : {0, 1}) {
        PieceSets s;
        const int today = tarvo::GetTodaysDateAsDateID();
        s.DeepLinkByName(days == 0 ? today : today + 1);
        s.StepUntilTheFirstGame();
        EXPECT_EQ(s.JakeFromSet(), days == 1) << "expiry in " << days << " days";
        EXPECT_EQ(s.Count(AnalyticsComponent::EVT_TARVO_SET_BY_NAME_LOADED_SUCCESS), days == 1 ? 1u : 0u);
    }
}

TEST(PieceSetChoice, ARemoteSetExpiringTodayIsNotLoaded)
{
    PieceSets s;
    s.remote.values["TarvoSetLoadingType"] = std::string("LoadByName");
    s.remote.values["TarvoSetName"] = std::string("spooky");
    s.remote.values["TarvoSetExpirationDateID"] = std::int32_t{tarvo::GetTodaysDateAsDateID()};
    s.StepUntilTheFirstGame();
    EXPECT_FALSE(s.JakeFromSet());
}

TEST(PieceSetChoice, ASetOfFifteenPicturesIsNeverApplied)
{
    PieceSets s;
    std::filesystem::remove(s.dir / "resources" / "Sprites" / "tarvosets" / "spooky" / "spooky_16.png");
    s.gm->loadTarvoSetByName("spooky");
    EXPECT_FALSE(s.JakeFromSet());
    EXPECT_EQ(s.Count(AnalyticsComponent::EVT_TARVO_SET_BY_NAME_LOADED_FAIL), 1u);

    // The setter has to keep the rule for callers that bypass the loader too: first fifteen valid
    // textures, then sixteen entries with a null at index 3, where the count alone would pass.
    GameManager::TarvoSet fifteen(15, engine::Texture::FromPixels(1, 1, std::vector<engine::Color32>(1)));
    s.gm->setNewTarvoset(fifteen);
    GameManager::TarvoSet oneMissing(16, fifteen.front());
    oneMissing[3] = nullptr;
    s.gm->setNewTarvoset(oneMissing);
    EXPECT_FALSE(s.JakeFromSet());
}

TEST(PieceSetDownload, ADownloadedSetIsAppliedAndCached)
{
    PieceSets s;
    s.RemoteFromLink(s.BaseUrl(), "spooky");
    // The transfer runs on the fetcher's worker, so the wait is for the set and not for the first
    // game. StepUntil returns quietly when its rounds run out, hence the same check again
    // afterwards.
    s.StepUntil([&s] { return s.JakeFromSet(); });
    EXPECT_TRUE(s.JakeFromSet());
    EXPECT_TRUE(s.gm->remoteTarvoSetLoaded);
    EXPECT_EQ(s.Count(AnalyticsComponent::EVT_REMOTE_TARVO_SET_LOADED_SUCCESS), 1u);
    EXPECT_EQ(engine::FileCache(s.folders.data / "TarvoSets").FileCount(), 16u);
}

TEST(PieceSetDownload, ACacheFolderOfTwentyFilesIsKeptAndOfTwentyOneEmptied)
{
    // The folder is within its limit at 20 and past it at 21. Twenty old files stay and sixteen
    // downloaded ones join them, 20 + 16 = 36; twenty-one are cleared first, leaving the 16 new
    // ones.
    for (const int stale : {20, 21}) {
        PieceSets s;
        const auto folder = s.folders.data / "TarvoSets";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < stale; ++i) {
            std::ofstream(folder / ("stale" + std::to_string(i))) << "old";
        }
        s.RemoteFromLink(s.BaseUrl(), "spooky");
        s.StepUntil([&s] { return s.JakeFromSet(); });
        ASSERT_TRUE(s.JakeFromSet()) << stale;
        EXPECT_EQ(engine::FileCache(folder).FileCount(), stale == 20 ? 36u : 16u) << stale;
    }
}

TEST(PieceSetDownload, ARefusedDownloadKeepsTheBuiltInSet)
{
    struct Case {
        const char* what;
        std::string base;
        std::string name;
        bool corruptPicture;
    };
    // Gives the table a file address. Each case builds its own scene with its own temporary
    // folder, so good is just a marker that is exchanged for that scene's BaseUrl below.
    PieceSets probe;
    const std::string good = probe.BaseUrl();
    const Case cases[] = {
        {"a plain http address", "http://tarvo.example/sets/", "spooky", false},
        {"a file address where only https is allowed", good, "spooky", false},
        {"a name that climbs out", good, "../spooky", false},
        {"a name with a slash", good, "spo/oky", false},
        {"a picture that does not decode", good, "spooky", true},
    };
    for (const Case& c : cases) {
        PieceSets s;
        // The case is picked by its label, so rewording the label would switch this step off. It
        // has to follow the scene's construction, because the constructor sets tarvoSetsFromFiles
        // to true.
        if (std::string_view(c.what).starts_with("a file address")) {
            GameManager::tarvoSetsFromFiles = false;
        }
        if (c.corruptPicture) {
            // The file keeps a valid PNG signature with nothing usable behind it, so the transfer
            // succeeds and decoding has to fail. One bad picture among sixteen refuses the whole
            // set.
            std::ofstream(s.dir / "downloads" / "spooky" / "spooky_05.png", std::ios::binary | std::ios::trunc)
                << "\x89PNG\r\n\x1a\n but nothing after";
        }
        s.RemoteFromLink(c.base == good ? s.BaseUrl() : c.base, c.name);
        s.StepUntil([&s] { return s.Count(AnalyticsComponent::EVT_REMOTE_TARVO_SET_LOADED_FAIL) > 0; });
        EXPECT_EQ(s.Count(AnalyticsComponent::EVT_REMOTE_TARVO_SET_LOADED_FAIL), 1u) << c.what;
        EXPECT_FALSE(s.JakeFromSet()) << c.what;
        // The flag is true after a refusal as well as after a success: it marks the attempt as
        // over, while the event and the sprites tell how it ended.
        EXPECT_TRUE(s.gm->remoteTarvoSetLoaded) << c.what;
    }
}

TEST(PieceSetDownload, AnExtensionOtherThanPngIsRefused)
{
    PieceSets s;
    PlayerData::DynamicLinkRemoteTarvoSetType.Set("LoadFromLink");
    PlayerData::DynamicLinkRemoteTarvoSetUrlBase.Set(s.BaseUrl());
    PlayerData::DynamicLinkRemoteTarvoSetName.Set("spooky");
    PlayerData::DynamicLinkRemoteTarvoSetfileExtension.Set("svg");
    PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID.Set(tarvo::GetTodaysDateAsDateID() + 5);
    s.StepUntil([&s] { return s.Count(AnalyticsComponent::EVT_REMOTE_TARVO_SET_LOADED_FAIL) > 0; });
    EXPECT_EQ(s.Count(AnalyticsComponent::EVT_REMOTE_TARVO_SET_LOADED_FAIL), 1u);
    EXPECT_FALSE(s.JakeFromSet());
}

TEST(PieceSetDownload, ASetArrivingDuringAGameIsAppliedWhenTheGameEnds)
{
    PieceSets s;
    tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
    s.StepUntil([&s] { return s.gm->subscribedToEvents && s.gm->Mode == tarvo::MODE_PLAYGAME; });
    ASSERT_EQ(s.gm->Mode, tarvo::MODE_PLAYGAME);
    s.gm->StartRoutine(s.gm->loadRemoteTarvoSet(s.BaseUrl(), "spooky", "png", 24.0, 0));
    // During a game the finished download is held back and this flag raised. The sprites must stay
    // as they are until the mode leaves the game; one frame after that, the set is applied and the
    // flag lowered.
    s.StepUntil([&s] { return s.gm->loadTarvoSetWhenGameIsDone; });
    ASSERT_TRUE(s.gm->loadTarvoSetWhenGameIsDone);
    EXPECT_FALSE(s.JakeFromSet());

    s.gm->SetMode(tarvo::MODE_POPUP_BEFORE_MENU, tarvo::DONT_SET_OLD_MODE, tarvo::MODE_POPUP_BEFORE_MENU);
    s.Step();
    EXPECT_TRUE(s.JakeFromSet());
    EXPECT_FALSE(s.gm->loadTarvoSetWhenGameIsDone);
}

} // namespace
