// What the running game writes to analytics.jsonl: each match reports its own game and nothing
// else, and the file moves to its old name at its limit instead of growing without end.
#include "E2eSupport.h"

#include "engine/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(event.is_object()) << line;
        if (event.is_object() && event.value("sink", "") == "analytics" && event.contains("event")) {
            events.push_back(event);
        }
    }
    return events;
}

TEST(Analytics, EachMatchOfARunReportsOnlyItsOwnGame)
{
    // Two matches from the lobby, the second after the first's results, then back to the start screen.
    std::string script = e2e::MainRoadScript();
    script = script.substr(0, script.find("2260 key Up"));
    script += "2300 key Down\n2310 key Down\n2330 key Return\n" + e2e::TapsEvery(2460, 25, 2800, 640, 300);
    script += "4400 key Return\n4460 key Up\n4480 key Return\n";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"TutorialStepsCompleted=true", "MagicFrequency=0"});
    testsupport::TempDir dir;
    const auto run =
        e2e::RunTarvoHeadless(dir, script, 4600, prefs, "7", {.intoGame = false, .draw = false, .extraArgs = {}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_EQ(e2e::Occurrences(run.result.err, "tournament match 'Armageddon Expert' begins"), 2) << run.result.err;
    EXPECT_EQ(run.summary["scene"], "StartScene");

    std::vector<std::string> games;
    for (const auto& event : AnalyticsEvents(dir / "data" / "analytics.jsonl")) {
        const std::string name = event["event"];
        if (name == "level_start" || name == "level_end" || name == "tutorial_begin") {
            games.push_back(name + " " + event["params"].value("level_name", ""));
        }
    }
    EXPECT_EQ(games, (std::vector<std::string>{"level_start DIFF_ARMAGEDDON_0", "level_end DIFF_ARMAGEDDON_0",
                                               "level_start DIFF_ARMAGEDDON_0", "level_end DIFF_ARMAGEDDON_0"}));
}

TEST(Analytics, AFullFileMovesToItsOldNameAndTheGameWritesAfresh)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    const std::string line = R"({"sink":"analytics","event":"earlier","params":{}})";
    std::string earlier;
    while (earlier.size() + line.size() + 1 < engine::JsonLinesAnalytics::kRotateAtBytes - 64) {
        earlier += line + "\n";
    }
    std::ofstream(dir / "data" / "analytics.jsonl") << earlier;

    const auto run = e2e::RunGame(dir, "", 60, {});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(e2e::ReadText(dir / "data" / "analytics.jsonl.1").substr(0, earlier.size()), earlier);
    const auto fresh = AnalyticsEvents(dir / "data" / "analytics.jsonl");
    EXPECT_FALSE(fresh.empty());
    // Started afresh: only this run's own lines, fewer than the full file held.
    EXPECT_LT(std::filesystem::file_size(dir / "data" / "analytics.jsonl"), earlier.size());
}

} // namespace
