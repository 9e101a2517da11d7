// The checks of a saved game's record: the game's own record passes; one incomplete, out of range or
// counted otherwise than its board fails with its reason, and a count names itself to analytics.
#include "SaveGameSamples.h"

#include "engine/core/Log.h"
#include "flow/GameManagerFixture.h"
#include "play/SaveGame.h"
#include "services/AnalyticsComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace tarvo;

// Takes a record the game itself would write, damages one thing at a time and checks that IsValid
// refuses it for the expected reason. The verdict comes back as a bool, the reason as a log line,
// and a miscount also as an analytics event, so the fixture records the log and the events. Both
// gather up over a test, and a test that tries several records has to clear them in between.
class SaveGameCheck : public ::testing::Test {
protected:
    SaveGameCheck()
    {
        AnalyticsComponent::Reset();
        AnalyticsComponent::Bind({&analytics, nullptr, nullptr});
        m_previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log += line; });
    }
    ~SaveGameCheck() override
    {
        // The sink set above captures this fixture, so it must be replaced before the fixture goes
        // away.
        engine::Log::SetSink(m_previousSink);
        AnalyticsComponent::Reset();
    }

    std::vector<std::string> Errors() const
    {
        // The texts keep the order in which the events were recorded, and an empty list means that
        // no error was reported.
        std::vector<std::string> errors;
        for (const auto& event : analytics.Named(AnalyticsComponent::EVT_ERROR_DETECTED)) {
            errors.push_back(event.Text(AnalyticsComponent::PARAM_ERROR));
        }
        return errors;
    }

    testsupport::RecordedAnalytics analytics;
    // Lines are joined with nothing between them, so tests search it for a part of a line.
    std::string log;

private:
    engine::Log::Sink m_previousSink;
};

// The kind of which the record's board holds most pieces, and how many.
std::pair<int, int> MostCountedKind(const Save& s)
{
    // The comparison is strict, so a tie keeps the lowest kind: counts of 3, 5, 5 give kind 1. The
    // record must hold TarvoCount, as it is read without a check.
    int best = 0;
    for (int k = 1; k < kCountedKinds; ++k) {
        best = (*s.TarvoCount)[k] > (*s.TarvoCount)[best] ? k : best;
    }
    return {best, (*s.TarvoCount)[best]};
}

TEST_F(SaveGameCheck, TheGamesOwnRecordPasses)
{
    const Save record = savetest::GameRecord();
    // With no shots used the old counts go unchecked, as the last test here shows, and a pass
    // would then prove less.
    ASSERT_GT(record.TarvosUsed, 0);
    EXPECT_TRUE(record.IsValid()) << log;
    EXPECT_TRUE(Errors().empty());
}

// One row of the table below: a change that spoils a good record, and the traces it must leave.
// The reason may stand anywhere in the log, while the error has to match the start of the event's
// text.
struct Damage {
    const char* name;
    std::function<void(Save&)> change;
    std::string reason; // a part of the logged reason
    std::string error;  // sent to analytics, or empty
};

TEST_F(SaveGameCheck, ARecordThatCannotBeRestoredFailsWithItsReason)
{
    const Save game = savetest::GameRecord();
    const auto [kind, count] = MostCountedKind(game);
    const std::string k = std::to_string(kind);
    // The number on the left of the expected message is what the board holds, and the one on the
    // right is what the record claims. For 12 pieces and a count raised by one it reads "our count
    // 12 != 13".
    const std::string n = std::to_string(count);
    // NaN compares false with any bound, so a test such as "less than 0" lets it through. The rows
    // that use it need a check of their own in IsValid.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Sizes and steps sit just past their limits where they can: a table of 99 entries, a step of
    // 100, a side of 18 where 19 is needed. The unknown kind goes into cells[18][18], the last
    // corner, so a scan that stops at the columns in play would miss it.
    const Damage damages[] = {
        // Counts that disagree with the board name themselves.
        {"a count off by one", [&](Save& s) { ++(*s.TarvoCount)[kind]; }, "TarvoCount[" + k + "]",
         "save invalid TarvoCount[" + k + "] our count " + n + " != " + std::to_string(count + 1)},
        {"the total off by one", [](Save& s) { --s.TotalTarvos; }, "TotalTarvos",
         "save invalid TotalTarvos our count " + std::to_string(game.TotalTarvos) +
             " != " + std::to_string(game.TotalTarvos - 1)},
        {"an old count off by one", [&](Save& s) { --(*s.OldTarvoCount)[kind]; }, "OldTarvoCount[" + k + "]",
         "save invalid OldTarvoCount[" + k + "]"},
        {"an old total off by one", [](Save& s) { ++s.OldTotalTarvos; }, "OldTotalTarvos",
         "save invalid OldTotalTarvos"},
        // The checks of signs and presence.
        {"a negative score", [](Save& s) { s.Score = -1; }, "Score is negative", ""},
        {"game number 0", [](Save& s) { s.GameNumber = 0; }, "GameNumber 0", ""},
        {"no board", [](Save& s) { s.MapValue.reset(); }, "MapValue is missing", ""},
        {"no session", [](Save& s) { s.GameSessionId.reset(); }, "GameSessionId is missing", ""},
        {"no lift piece", [](Save& s) { s.VatorTarvo.reset(); }, "VatorTarvo is missing", ""},
        {"no sequence", [](Save& s) { s.TarvoSequence.reset(); }, "TarvoSequence is missing", ""},
        {"a negative ceiling", [](Save& s) { s.WallY = -0.5f; }, "WallY is negative", ""},
        // What the game would index, divide by, or never writes.
        {"kBallSize 0", [](Save& s) { s.kBallSize = 0; }, "kBallSize 0 is no piece size", ""},
        {"DangerCreepDivisor 0", [](Save& s) { s.DangerCreepDivisor = 0.0f; }, "DangerCreepDivisor", ""},
        {"20 columns", [](Save& s) { s.kBallColumns = 20; }, "kBallColumns 20", ""},
        {"a short sequence", [](Save& s) { s.TarvoSequence->pop_back(); }, "shorter", ""},
        {"a short table of special pieces", [](Save& s) { s.MagicTarvoPoint->resize(99); }, "shorter", ""},
        {"seven shots-since counters", [](Save& s) { s.LastSeen->resize(7); }, "shorter", ""},
        {"seven counts", [](Save& s) { s.TarvoCount->resize(7); }, "fewer than 8", ""},
        {"a small grid", [](Save& s) { s.AnimTarvo->rows = 18; }, "smaller than 19 x 19", ""},
        {"a sequence step past its end", [](Save& s) { s.SequenceStep = 1000; }, "past its end", ""},
        {"a special step past its end", [](Save& s) { s.MagicStep = 100; }, "past its end", ""},
        {"level 50", [](Save& s) { s.CurrLevel = 50; }, "CurrLevel 50", ""},
        {"difficulty 9", [](Save& s) { s.LastDifficulty = static_cast<Difficulty>(9); }, "LastDifficulty 9", ""},
        {"an unknown kind on the board", [](Save& s) { s.MapValue->cells[18][18] = static_cast<TarvoType>(8); },
         "unknown kind", ""},
        {"an unknown kind in the sequence", [](Save& s) { (*s.TarvoSequence)[5] = static_cast<TarvoType>(-3); },
         "unknown kind", ""},
        {"a piece in state 15", [](Save& s) { s.AnimTarvo->cells[2][3].state = static_cast<TarvoState>(15); },
         "unknown state 15", ""},
        {"a piece in pose 6", [](Save& s) { s.RobotTarvo->pose = 6; }, "RobotTarvo has an unknown pose 6", ""},
        {"a piece nowhere", [=](Save& s) { s.CurrentTarvo->x = nan; }, "CurrentTarvo is at no number", ""},
        {"a clock of no number", [=](Save& s) { s.DangerCreep = static_cast<float>(nan); }, "no number", ""},
        {"the menu's mode", [](Save& s) { s.Mode = MODE_POPUP_BEFORE_MENU; }, "Mode 47 is never saved", ""},
        {"the aim screen's mode", [](Save& s) { s.Mode = MODE_ADJUST_AIM_SENSITIVITY; }, "Mode 49", ""},
    };
    for (const Damage& damage : damages) {
        // A fresh copy for each row, so that one damage cannot hide behind an earlier one.
        Save record = game;
        damage.change(record);
        // Cleared after the change and right before the check, so a reason left by the previous
        // row cannot satisfy this one.
        log.clear();
        analytics.events.clear();
        EXPECT_FALSE(record.IsValid()) << damage.name;
        EXPECT_NE(log.find(damage.reason), std::string::npos) << damage.name << ": " << log;
        const std::vector<std::string> errors = Errors();
        if (damage.error.empty()) {
            // A refusal that is not a miscount is logged but must send no error event.
            EXPECT_TRUE(errors.empty()) << damage.name;
        } else {
            // Exactly one event: a wrong count must not set off a second report, for instance
            // about the total. The assertion also guards the index below.
            ASSERT_EQ(errors.size(), 1u) << damage.name;
            EXPECT_EQ(errors[0].substr(0, damage.error.size()), damage.error) << damage.name;
        }
    }
}

TEST_F(SaveGameCheck, BeforeTheLevelsFirstShotTheOldCountsAreNotChecked)
{
    Save record = savetest::GameRecord();
    record.TarvosUsed = 0;
    // The old total is raised by 1 and one old count by 3, so they disagree with the board and
    // with each other. The record still passes, because no shot has been used.
    ++record.OldTotalTarvos;
    (*record.OldTarvoCount)[0] += 3;
    EXPECT_TRUE(record.IsValid()) << log;
}

} // namespace
