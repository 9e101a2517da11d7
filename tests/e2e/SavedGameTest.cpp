// The saved game of whole runs: quitting or losing focus during play leaves "gamesave.save" in the
// data folder, holding the game the run ended with; a run outside play writes none, and a game that
// is lost takes its saved game with it.
#include "E2eSupport.h"

#include "play/SaveGameCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::optional<tarvo::Save> SavedGame(const testsupport::TempDir& dir)
{
    std::ifstream file(dir / "data" / "gamesave.save", std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    tarvo::DecodedSave decoded = tarvo::DecodeSave(bytes);
    EXPECT_TRUE(decoded.save) << decoded.error;
    return decoded.save;
}

const std::vector<std::string> kHardOnSixRows{"difficulty=3", "TutorialCompleted=1", "MagicFrequency=0", "numOfRows=6"};

TEST(SavedGameRun, QuittingDuringPlaySavesTheGameTheRunEndedWith)
{
    testsupport::TempDir dir;
    // Three shots, the last locked in well before the run ends.
    const auto run = e2e::RunGame(dir, e2e::TapsEvery(60, 60, 180), 400, kHardOnSixRows, "11");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_EQ(run.summary["mode"], "MODE_PLAYGAME");
    const std::optional<tarvo::Save> saved = SavedGame(dir);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsValid());
    EXPECT_EQ(saved->GameNumber, run.summary["game_number"]);
    EXPECT_EQ(saved->Score, run.summary["score"]);
    EXPECT_EQ(saved->TarvosUsed, run.summary["tarvos_used"]);
    int onBoard = 0;
    for (const auto& column : saved->MapValue->cells) {
        onBoard +=
            static_cast<int>(std::ranges::count_if(column, [](auto kind) { return kind != tarvo::TARVO_EMPTY; }));
    }
    EXPECT_EQ(onBoard, run.summary["tarvos_on_board"]);
    EXPECT_EQ(e2e::Occurrences(run.result.err, "could not be saved"), 0);
}

TEST(SavedGameRun, ARunOutsidePlaySavesNothing)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunTarvoHeadless(dir, "30 focus lost\n40 focus gained\n", 80, e2e::ReturningPlayer(), "7",
                                           {.intoGame = false, .draw = false, .extraArgs = {}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["scene"], "StartScene");
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "gamesave.save"));
}

TEST(SavedGameRun, AGameSavedOnFocusLossAndThenLostLeavesNoSavedGame)
{
    testsupport::TempDir dir;
    // Focus goes and comes back early, and P plays on from the pause; then shots straight up on a
    // full board lose the game.
    const std::string script = "50 focus lost\n55 focus gained\n57 key p\n" + e2e::TapsEvery(60, 40, 2000);
    std::vector<std::string> prefs = kHardOnSixRows;
    prefs.back() = "numOfRows=11";
    const auto early = e2e::RunGame(dir, script, 58, prefs, "11");
    ASSERT_EQ(early.result.exitCode, 0) << early.result.err;
    ASSERT_TRUE(SavedGame(dir));

    testsupport::TempDir later;
    const auto run = e2e::RunGame(later, script, 1500, prefs, "11");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["lost"], true);
    EXPECT_FALSE(std::filesystem::exists(later / "data" / "gamesave.save"));
}

} // namespace
