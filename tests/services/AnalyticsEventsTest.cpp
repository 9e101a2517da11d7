// Analytics events as the outside services receive them: names, parameter order and types.
#include "services/AnalyticsLog.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "play/LevelLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

using tarvo::AnalyticsComponent;
using Json = nlohmann::ordered_json;

// The log member is built before SetUp runs, and its constructor binds both the analytics
// component and the player record, so SetUp can already write to that record.
class AnalyticsEvents : public ::testing::Test {
protected:
    // Difficulty and level together give the "DIFF_EASY_3" level name that many expected parameter
    // texts contain. The table test also calls this by hand for each row.
    void SetUp() override
    {
        tarvo::PlayerData::difficulty.Set(tarvo::DIFF_EASY);
        tarvo::LoadLevs::Instance().CurrLevel = 3;
    }
    servicestest::AnalyticsLog log;
};

// One table row. The call is stored as a function so that it runs only after the row's own log is
// bound.
struct EventCase {
    const char* label;
    std::function<void()> send;
    const char* event;
    std::string params; // the parameters as JSON, in order and with their types
};

TEST_F(AnalyticsEvents, RepresentativeEventsCarryTheirNamesAndTypedParametersToBothSinks)
{
    // Whole numbers and fractions are written differently on purpose: 42 expects an integer
    // parameter and 12.0 a floating-point one. Flags are expected as 0 or 1, not as true or false.
    const std::vector<EventCase> cases{
        {"toggle", [] { AnalyticsComponent::ToggleSound(true); }, "toggle_sound",
         R"({"value":1,"level_name":"DIFF_EASY_3"})"},
        {"level end", [] { AnalyticsComponent::LevelEnd(false, 42, "s-1", 12.0); }, "level_end",
         R"({"level_name":"DIFF_EASY_3","success":0,"game_number_seed":42,"game_session_id":"s-1","total_play_time_seconds":12.0})"},
        {"mode",
         [] {
             // Both reporting options are on, yet a valid change must give a single set_mode event
             // per sink. The invalid counterpart, which gives two, has its own test below.
             AnalyticsComponent::SetMode(tarvo::MODE_PLAYGAME, tarvo::MODE_BONUS, tarvo::MODE_PAUSE,
                                         tarvo::MODE_PLAYGAME, tarvo::SET_OLD_MODE_TO_CURRENT_MODE, false,
                                         {.everyChange = true, .invalidChange = true});
         },
         "set_mode",
         R"({"current_mode":"MODE_PLAYGAME","new_mode":"MODE_BONUS","current_old_mode":"MODE_PAUSE","new_old_mode":"MODE_PLAYGAME","set_game_mode_type":"SET_OLD_MODE_TO_CURRENT_MODE","set_game_mode_invalid":0})"},
        {"goodie shop", [] { AnalyticsComponent::OnGoodieShopItemClicked("Gold", tarvo::WildCard, 29, 10, false); },
         "goodie_shop_item_clicked",
         R"({"goodie_shop_btn_action_type":"Gold","goodie_type":"WildCard","gold_balance":10,"price_in_gold":29,"sufficient_balance":0})"},
        {"special piece", [] { AnalyticsComponent::LoadGunWithSpecialTarvo(tarvo::TARVO_STONE); },
         "load_gun_w_special_tarvo", R"({"tarvo_type":"TARVO_STONE"})"},
        {"aim sensitivity", [] { AnalyticsComponent::SetAimSensitivity(0.5f); }, "set_aim_sensitivity",
         R"({"value":0.5})"},
        {"landscape zoom", [] { AnalyticsComponent::OnLandscapeZoomClicked(true, 1280, 720, 2); },
         "landscape_zoom_clicked",
         R"({"is_zoomed":2,"is_landscape":1,"x":1280.0,"y":720.0,"level_name":"DIFF_EASY_3"})"},
        {"spend", [] { AnalyticsComponent::SpendVirtualCurrency("stone", "gold", 39); }, "spend_virtual_currency",
         R"({"item_name":"stone","virtual_currency_name":"gold","value":39})"},
        {"no parameters", [] { AnalyticsComponent::OnApplicationQuitEvent(); }, "on_application_quit", "{}"},
        {"empty texts", [] { AnalyticsComponent::DeleteSaveFailed(""); }, "delete_save_failed", R"({"error":""})"},
        {"paid revive",
         [] {
             AnalyticsComponent::ReviveGame({.goldPrice = 20,
                                             .rewardedVideoOptionShowing = true,
                                             .revivesInARow = 1,
                                             .diedFromWall = true,
                                             .wallDrops = 4},
                                            "gold");
         },
         "revive_game",
         R"({"level_name":"DIFF_EASY_3","value":20,"virtual_currency_name":"gold","rwrd_video_option_shwng":1,"revive_num_in_row":1,"revive_died_frm_wall":1,"num_wall_drops":4,"CHECKOUT_OPTION":"gold"})"},
        {"free revive hides price and video",
         [] {
             // With the free option showing, the price of 20 is expected as value 0 and the video
             // flag as 0, although both were passed in. Fields left out of the initializer are
             // expected as 0 or an empty text.
             AnalyticsComponent::ShowReviveOffer(
                 {.freeOptionShowing = true, .goldPrice = 20, .rewardedVideoOptionShowing = true});
         },
         "revive_show",
         R"({"level_name":"DIFF_EASY_3","value":0,"virtual_currency_name":"gold","rwrd_video_option_shwng":0,"revive_num_in_row":0,"revive_died_frm_wall":0,"num_wall_drops":0,"CHECKOUT_OPTION":""})"},
        {"long piece-set address",
         [] { AnalyticsComponent::fireLoadRemoteTarvoSetFailEvent(std::string(91, 'a'), "x"); },
         "remote_tarvo_set_loaded_fail", R"({"tarvo_set_url":")" + std::string(90, 'a') + R"(","tarvo_set_name":"x"})"},
    };
    // Each row runs against its own log, so a row's events can be counted without those of the
    // rows before it.
    for (const auto& c : cases) {
        // Building this log resets the component and binds it to a new file and a new, empty
        // player record. It goes at the end of the round, which unbinds the record and resets the
        // level loader again.
        servicestest::AnalyticsLog fresh;
        // The difficulty set for the fixture went into another store, and the previous round's log
        // reset the current level on its way out. Without this call the level names would not come
        // out as DIFF_EASY_3.
        SetUp();
        c.send();
        // Both sinks write into the same file, and each line's "sink" field tells them apart. An
        // event that reached only one of them fails the count for the other.
        for (const char* sink : {"analytics", "custom"}) {
            const auto events = fresh.Events(sink);
            // This has to stop the test on a mismatch, because the next lines index the first
            // event.
            ASSERT_EQ(events.size(), 1u) << c.label << " in " << sink;
            EXPECT_EQ(events[0]["event"], c.event) << c.label;
            // Comparing the dumped texts checks order and number type as well: 12 and 12.0 are
            // equal as JSON values but not as text. Parsing the expected text first evens out any
            // difference in spacing.
            EXPECT_EQ(events[0]["params"].dump(), Json::parse(c.params).dump()) << c.label << " in " << sink;
        }
    }
}

TEST_F(AnalyticsEvents, AnInvalidModeChangeIsReportedTwiceWithTheInvalidEventFirst)
{
    // The sixth argument marks the change as invalid. With both reporting options on, one call
    // must produce two events in each sink.
    AnalyticsComponent::SetMode(tarvo::MODE_BADSCORE, tarvo::MODE_PLAYGAME, tarvo::MODE_PLAYGAME, tarvo::MODE_PLAYGAME,
                                tarvo::DONT_SET_OLD_MODE, true, {.everyChange = true, .invalidChange = true});
    const auto events = log.Events("custom");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "set_mode_invalid");
    // The invalid event says so by its name and carries no flag. The general set_mode event that
    // follows needs the flag, with value 1, to be told from a valid change.
    EXPECT_FALSE(events[0]["params"].contains("set_game_mode_invalid"));
    EXPECT_EQ(events[1]["event"], "set_mode");
    EXPECT_EQ(events[1]["params"]["set_game_mode_invalid"], 1);
}

TEST_F(AnalyticsEvents, TheCollectionSwitchStopsAndResumesEverySink)
{
    AnalyticsComponent::SetAnalyticsCollectionEnabled(false);
    AnalyticsComponent::PauseGame();
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_PAUSED);
    AnalyticsComponent::SetUserID("player-1");
    // Lines is used instead of Events because the user id is written as a line without an event,
    // which Events would filter out.
    EXPECT_TRUE(log.Lines().empty());

    AnalyticsComponent::SetAnalyticsCollectionEnabled(true);
    AnalyticsComponent::ResumePausedGame();
    // Only the event sent after switching on again is listed, so what was sent while collection
    // was off is dropped and not kept for later.
    EXPECT_EQ(log.EventNames("analytics"), std::vector<std::string>{"resume_paused_game"});
    EXPECT_EQ(log.EventNames("custom"), std::vector<std::string>{"resume_paused_game"});
}

// Stands in for the custom event sink and fails on each call, to show that the exception stays
// inside the component.
class ThrowingCustomEvents final : public engine::CustomEventService {
public:
    void CustomEvent(const std::string&, const std::vector<engine::AnalyticsParameter>&) override
    {
        throw std::runtime_error("service down");
    }
};

TEST_F(AnalyticsEvents, AThrowingCustomEventServiceNeverStopsTheGameAndIsLoggedOnce)
{
    ThrowingCustomEvents throwing;
    // Replaces the fixture's binding: analytics lines still go to the log, while custom events now
    // throw. There is no dispatcher in the third place.
    AnalyticsComponent::Bind({&log.Sink(), &throwing, nullptr});
    int warnings = 0;
    // SetSink hands back the sink it replaces, which is kept so it can be restored. The lambda
    // counts only warnings, so messages of other levels do not disturb the result.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning ? 1 : 0; });
    EXPECT_NO_THROW(AnalyticsComponent::PauseGame());
    EXPECT_NO_THROW(AnalyticsComponent::ResumePausedGame());
    // The counting lambda refers to a local variable, so it must be taken out before this test
    // returns.
    engine::Log::SetSink(previous);
    // Two calls failed but one warning is expected: the failure is reported the first time and
    // kept quiet afterwards.
    EXPECT_EQ(warnings, 1);
    // The failing sink must not cost the other one its events, so both calls still arrive here in
    // order.
    EXPECT_EQ(log.EventNames("analytics"), (std::vector<std::string>{"pause_game", "resume_paused_game"}));
}

TEST_F(AnalyticsEvents, ScreensGoToTheAnalyticsClientOnlyAndAnEmptyNameStillShiftsTheScreens)
{
    AnalyticsComponent::TrackScreenMainMenu(tarvo::DIFF_EASY);
    // An empty name writes no line but still becomes the current screen, moving
    // main_menu_DIFF_EASY to the last screen.
    AnalyticsComponent::TrackScreen("");
    EXPECT_EQ(AnalyticsComponent::CurrentScreen(), "");
    EXPECT_EQ(AnalyticsComponent::LastScreen(), "main_menu_DIFF_EASY");

    const auto screens = log.Events("analytics");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]["event"], "screen_view");
    EXPECT_EQ(screens[0]["params"].dump(), R"({"screen_name":"main_menu_DIFF_EASY"})");
    EXPECT_TRUE(log.Events("custom").empty());
}

TEST_F(AnalyticsEvents, TheFirstRunRemoteConfigurationOutcomeSetsTheUserPropertyFirst)
{
    AnalyticsComponent::RemoteConfigTimedOutFirstTimeFetched();
    const auto lines = log.Lines();
    // The user property takes one line and the event the rest. The order matters here, so the raw
    // lines are checked and not the filtered events.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"sink":"analytics","user_property":"GenericParam1","value":"first_rc_timed_out"})");
    EXPECT_EQ(lines[1]["event"], "RC_timed_out_first_run");
}

TEST_F(AnalyticsEvents, TheUserIdPrefersTheSignedInIdAndSkipsAnEmptyOne)
{
    // With neither id filled in, SetUserID must write nothing at all.
    tarvo::PlayerData::userId.Set("");
    AnalyticsComponent::SetUserID();
    EXPECT_TRUE(log.Lines().empty());

    tarvo::PlayerData::userId.Set("install-7");
    AnalyticsComponent::SetUserID();
    tarvo::PlayerData::BackendAuthUserId.Set("auth-9");
    // The install id is still set at this point, so the second line proves that the signed-in id
    // wins when both are there.
    AnalyticsComponent::SetUserID();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["user_id"], "install-7");
    EXPECT_EQ(lines[1]["user_id"], "auth-9");
}

TEST_F(AnalyticsEvents, ACallFromAnotherThreadIsWrittenOnTheMainThread)
{
    engine::Dispatcher dispatcher;
    // With a dispatcher bound, a call from a foreign thread is queued there instead of being
    // written at once.
    AnalyticsComponent::Bind({&log.Sink(), &log.Sink(), &dispatcher});
    // Joining first makes sure the call has returned, so the empty log below means the event is
    // queued and not merely late.
    std::thread([] { AnalyticsComponent::GoodiesGrantedFromRealTimeDataBase(true); }).join();
    EXPECT_TRUE(log.Lines().empty());
    // Runs the queued work on this thread, which is when the line gets written.
    dispatcher.Drain();
    EXPECT_EQ(log.EventNames(), std::vector<std::string>{"goodies_granted_from_rt_db"});
}

} // namespace
