// The player's coins and goodies outlive the run and are reported at its end.
#include "E2eSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Balances, AreKeptBetweenRunsAndReportedAtExit)
{
    // All three runs share this directory, which is what carries the balances over. The last run
    // is given no preferences, so its figures can only come from what the second one saved. Each
    // goody has a different number, so two mixed-up names would show.
    testsupport::TempDir dir;
    const auto fresh = e2e::RunGame(dir, "", 20, {});
    ASSERT_EQ(fresh.result.exitCode, 0) << fresh.result.err;
    EXPECT_EQ(fresh.summary["coins"], 0);
    EXPECT_EQ(fresh.summary["goodies"],
              nlohmann::json::parse(R"({"mulligan":0,"stone":0,"wildcard":0,"row_builder":0})"));

    const auto given =
        e2e::RunGame(dir, "", 20, {"CoinBalance=25", "push_roof=1", "stone=2", "wildcard=3", "rowBuilder=4"});
    ASSERT_EQ(given.result.exitCode, 0) << given.result.err;
    const auto later = e2e::RunGame(dir, "", 20, {});
    ASSERT_EQ(later.result.exitCode, 0) << later.result.err;
    EXPECT_EQ(later.summary["coins"], 25);
    EXPECT_EQ(later.summary["goodies"],
              nlohmann::json::parse(R"({"mulligan":1,"stone":2,"wildcard":3,"row_builder":4})"));
}

} // namespace
