// Progression keys, the values sent ("yyyyMMdd_score" and integers), and local bests raised from received values.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "player/RecordFixture.h"
#include "tourney/ArenaGameController.h"

#include <gtest/gtest.h>

namespace {

using tarvo::ArenaGameController;
using tarvo::DateTime;
using tarvo::PlayerData;

// Checks progression data in both directions. The Add functions write bests as text into an update
// dictionary, under keys that end in the game type, and OnReceivedData takes such keys and texts
// and raises the matching bests in PlayerData. Receive hands over one pair directly, so no
// platform, launch or worker is needed. Daily and weekly scores count only for the fixture's
// current day and week, which is why the dates in the tests are fixed.
class ArenaProgressionTest : public tarvo::testing::RecordTest {
protected:
    // Wednesday 2024-03-13 (the fixture's day): its week began on Sunday 2024-03-10.
    void Receive(const std::string& key, const std::string& value)
    {
        ArenaGameController::OnReceivedData({{key, value}});
    }
};

TEST_F(ArenaProgressionTest, TheKeysAreSevenPerSupportedGameTypeInOrder)
{
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
    auto& controller = ArenaGameController::Instance(scene);
    const auto& keys = controller.Keys();
    // Seven kinds of value for the game types 0 to 6 make 49 keys. They are grouped by game type,
    // so the eighth key already belongs to type 1.
    ASSERT_EQ(keys.size(), 7u * 7u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 8),
              (std::vector<std::string>{"today_date_score_0", "weekly_date_score_0", "all_time_score_0",
                                        "best_max_transported_0", "best_max_dropped_0", "best_total_transported_0",
                                        "best_total_dropped_0", "today_date_score_1"}));
    EXPECT_EQ(keys.back(), "best_total_dropped_6");
    // The controller was made with the local scene, so it must go before that scene does; a later
    // test would otherwise be handed an instance tied to a destroyed one.
    ArenaGameController::Reset();
}

TEST_F(ArenaProgressionTest, TheUpdateDictionaryHoldsTheValuesInTheirFormats)
{
    ArenaGameController::UpdateDict dict{{"all_time_score_2", "1"}};
    // Month and day are padded to two digits: 5 March 2024 with 4500 becomes "20240305_4500". The
    // weekly entry has the same form but carries the first day of the week, here the 10th.
    ArenaGameController::AddTodayScoreToUpdateDict(&dict, 4500, DateTime::FromDate(2024, 3, 5), 2);
    ArenaGameController::AddWeeklyScoreToUpdateDict(&dict, 900, PlayerData::GetStartOfWeekScoreDate(), 2);
    ArenaGameController::AddAllTimeScoreToUpdateDict(&dict, 7000, 2);
    ArenaGameController::AddBestMaxTransportedToUpdateDict(&dict, 11, 2);
    ArenaGameController::AddBestMaxDroppedToUpdateDict(&dict, 12, 2);
    ArenaGameController::AddBestTotalTransportedToUpdateDict(&dict, 130, 2);
    ArenaGameController::AddBestTotalDroppedToUpdateDict(&dict, 140, 2);
    ArenaGameController::AddAllTimeScoreToUpdateDict(nullptr, 7000, 2); // no dictionary: nothing
    EXPECT_EQ(dict, (ArenaGameController::UpdateDict{
                        {"today_date_score_2", "20240305_4500"},
                        {"weekly_date_score_2", "20240310_900"},
                        {"all_time_score_2", "7000"}, // the value already there is replaced
                        {"best_max_transported_2", "11"},
                        {"best_max_dropped_2", "12"},
                        {"best_total_transported_2", "130"},
                        {"best_total_dropped_2", "140"},
                    }));
}

TEST_F(ArenaProgressionTest, ReceivedValuesRaiseOnlyTheMatchingLocalBests)
{
    // Known starting values let a refused value show as no change.
    PlayerData::SetTodayScoreIfHigher(2, 1000);
    PlayerData::SetWeeklyScoreIfHigher(2, 1000);
    PlayerData::SetAllTimeScoreIfHigher(2, 1000);
    PlayerData::BestMaxDropped.Set(2, 20);
    PlayerData::BestTotalTransported.Set(2, 20);

    struct Case {
        const char* what;
        std::string key;
        std::string value;
        std::function<int()> read;
        int expected;
    };
    auto today = [] { return PlayerData::GetTodayScore(2); };
    auto weekly = [] { return PlayerData::GetWeeklyScore(2); };
    auto allTime = [] { return PlayerData::GetAllTimeScore(2); };
    auto maxDropped = [] { return PlayerData::BestMaxDropped.Get(2); };
    // The cases share one record and run in order, so an accepted value is the starting point for
    // the next: once 33 is taken for max dropped, the later cases expect 33 to stay. A key is
    // split at its underscores, and for the dated scores the fourth part is the game type. A
    // weekly score needs the date of this week's Sunday, 20240310; another day of the same week is
    // refused.
    const std::vector<Case> cases{
        {"yesterday's best", "today_date_score_2", "20240312_5000", today, 1000},
        {"a day with no score", "today_date_score_2", "20240313", today, 1000},
        {"a day and a bad score", "today_date_score_2", "20240313_x", today, 1000},
        {"a date not of the pattern", "today_date_score_2", "2024313_5000", today, 1000},
        {"a key whose fourth part is no number", "today_date_score_x", "20240313_5000", today, 1000},
        {"a key of five parts", "today_date_score_2_1", "20240313_5000", today, 1000},
        {"today's lower best", "today_date_score_2", "20240313_900", today, 1000},
        {"today's higher best", "today_date_score_2", "20240313_4000", today, 4000},
        {"another week", "weekly_date_score_2", "20240303_5000", weekly, 1000},
        {"this week dated by a day that is not its Sunday", "weekly_date_score_2", "20240313_5000", weekly, 1000},
        {"this week's higher best", "weekly_date_score_2", "20240310_3000", weekly, 3000},
        {"an all-time value that is no number", "all_time_score_2", "12a", allTime, 1000},
        {"a higher all-time best", "all_time_score_2", "8000", allTime, 8000},
        {"a lower max dropped", "best_max_dropped_2", "15", maxDropped, 20},
        {"a higher max dropped", "best_max_dropped_2", "33", maxDropped, 33},
        {"another game type", "best_max_dropped_3", "99", maxDropped, 33},
        {"an unknown key", "best_ever_dropped_2", "99", maxDropped, 33},
    };
    for (const auto& c : cases) {
        // Each value is received before `read` fetches the best that the case is about.
        Receive(c.key, c.value);
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
    EXPECT_EQ(PlayerData::BestTotalTransported.Get(2), 20);
    // The 99 sent for game type 3 was stored there, not dropped, though it left type 2 at 33.
    // Total transported was not sent at all and keeps its 20.
    EXPECT_EQ(PlayerData::BestMaxDropped.Get(3), 99);
}

} // namespace
