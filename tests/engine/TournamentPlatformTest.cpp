// The local tournament platform: match types, the seeded match stream, submissions answered on the
// main thread, and arena.db keeping results, progression values and volumes across reopening.
#include "engine/services/TournamentPlatform.h"
#include "engine/core/Dispatcher.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::TournamentPlatform;

// Tests drive a platform as the game would: open, launch with the recording delegate, start a
// match by index and seed, submit a score, then settle. Submissions go to a worker, and their
// answers wait in the shared dispatcher until it is drained, so a test can stop between the two
// and look at the state. Results are stored in arena.db in the test's own folder, which lets a
// second platform read what an earlier one wrote. Before another match starts, the results screen
// has to be closed.
struct RecordingDelegate final : engine::TournamentDelegate {
    std::vector<engine::TournamentMatch> begun;
    int exits = 0;
    void OnMatchWillBegin(const engine::TournamentMatch& match) override { begun.push_back(match); }
    void OnArenaWillExit() override { ++exits; }
    void OnProgressionRoomEnter() override {}
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<engine::TournamentMatchType> TwoTypes()
{
    // Tests refer to these by index: 0 carries a rule, 1 has none, and 2 is the first index out of
    // range.
    return {{.name = "Armageddon Expert", .parameters = {{"rows", "11"}}}, {.name = "Bare", .parameters = {}}};
}

class TournamentPlatformTest : public ::testing::Test {
protected:
    // Each call opens the same arena.db, so a later platform in one test starts with the results
    // of the earlier ones.
    std::unique_ptr<TournamentPlatform> Open()
    {
        return std::make_unique<TournamentPlatform>(m_dispatcher, m_dir / "arena.db", TwoTypes(), "Tester");
    }
    // Runs the worker's jobs and then their answers, as a frame would.
    void Settle(TournamentPlatform& platform)
    {
        // The order matters: the worker queues its answers as it finishes, so draining first could
        // miss them and leave the callbacks uncalled.
        platform.WaitForWorker();
        m_dispatcher.Drain();
    }

    // The folder is declared first and so destroyed last, after the dispatcher. Platforms are
    // locals of the tests, so they are gone before either of them.
    testsupport::TempDir m_dir;
    engine::Dispatcher m_dispatcher;
    RecordingDelegate m_delegate;
};

TEST(TournamentMatchTypes, ReadsNamesAndParametersAsTextAndSkipsBadEntries)
{
    // Of the four entries only A and C survive. The one without a name is dropped, and so is B as
    // a whole, because one of its parameters is an array. Numbers and booleans become text, so 7
    // is read as "7", and C shows that parameters may be left out.
    const auto types = engine::ParseTournamentMatchTypes(R"({"matches": [
        {"name": "A", "parameters": {"rows": 7, "divisor": 2.5, "character": "zod", "flag": true}},
        {"parameters": {"rows": 1}},
        {"name": "B", "parameters": {"rows": [1]}},
        {"name": "C"}
    ]})");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].name, "A");
    EXPECT_EQ(types[0].parameters.at("rows"), "7");
    EXPECT_EQ(types[0].parameters.at("divisor"), "2.5");
    EXPECT_EQ(types[0].parameters.at("character"), "zod");
    EXPECT_EQ(types[0].parameters.at("flag"), "true");
    EXPECT_EQ(types[1].name, "C");
    EXPECT_TRUE(engine::ParseTournamentMatchTypes("not json").empty());
    EXPECT_TRUE(engine::ParseTournamentMatchTypes(R"({"matches": 3})").empty());
    // One hundred thousand nested arrays: the parser has to give up with an empty list and not run
    // out of stack.
    EXPECT_TRUE(engine::ParseTournamentMatchTypes(R"({"matches": [{"name": "A", "parameters": )" +
                                                  std::string(100000, '[') + "]")
                    .empty());
}

TEST(TournamentMatchTypes, TheShippedListOffersSeveralMatches)
{
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/resources/tournament/matches.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto types = engine::ParseTournamentMatchTypes(text);
    // Also keeps the loop below from passing on an empty list, which is what an unreadable file
    // would give.
    EXPECT_GE(types.size(), 4u);
    for (const auto& type : types) {
        EXPECT_FALSE(type.parameters.empty()) << type.name;
    }
}

TEST_F(TournamentPlatformTest, AMatchBeginsFromTheLobbyWithItsRulesAndEndsWithItsSubmission)
{
    auto platform = Open();
    EXPECT_FALSE(platform->StartMatch(0, 1)); // not launched: no lobby yet
    platform->Launch(m_delegate);
    ASSERT_EQ(platform->CurrentScreen(), TournamentPlatform::Screen::Lobby);
    // The lobby is open by now, so this refusal is about the index: there are only types 0 and 1.
    EXPECT_FALSE(platform->StartMatch(2, 1));
    ASSERT_TRUE(platform->StartMatch(0, 42));
    ASSERT_EQ(m_delegate.begun.size(), 1u);
    EXPECT_EQ(m_delegate.begun[0].name, "Armageddon Expert");
    EXPECT_EQ(m_delegate.begun[0].parameters->at("rows"), "11");
    EXPECT_EQ(platform->MatchRules().at("rows"), "11");
    EXPECT_TRUE(platform->IsMatchInProgress());
    ASSERT_TRUE(platform->Player());
    EXPECT_EQ(platform->Player()->DisplayName, "Tester");

    platform->SubmitScore(1200, {}, {});
    // Submitting ends play at once, before any answer is known.
    EXPECT_FALSE(platform->IsMatchInProgress());
    // Still pending even if the worker has already finished, because the outcome is applied when
    // the dispatcher is drained.
    EXPECT_EQ(platform->LastSubmission(), TournamentPlatform::Submission::Pending);
    Settle(*platform);
    EXPECT_EQ(platform->LastSubmission(), TournamentPlatform::Submission::Counted);
    EXPECT_TRUE(platform->ReturnToArena());
    EXPECT_EQ(platform->CurrentScreen(), TournamentPlatform::Screen::Results);
    EXPECT_EQ(platform->ResultsScore(), 1200);
    // Goes back from the results to the lobby, where the next match can start.
    platform->CloseResults();
    ASSERT_TRUE(platform->StartMatch(1, 7));
    EXPECT_FALSE(m_delegate.begun[1].parameters); // a match type without parameters sends none
}

TEST_F(TournamentPlatformTest, TheMatchStreamIsReproducibleBySeedAndSilentOutsideAMatch)
{
    auto platform = Open();
    platform->Launch(m_delegate);
    // Launched but with no match started, the stream gives 0 and not a random number.
    EXPECT_EQ(platform->RandomValue(), 0.0f);
    // Plays a whole match for one seed and returns its first 50 values. Aborting leads to the
    // results screen, so that is closed too; otherwise the next call would not start from the
    // lobby.
    auto draws = [&](std::uint64_t seed) {
        platform->StartMatch(0, seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(platform->RandomValue());
            EXPECT_GE(values.back(), 0.0f);
            EXPECT_LT(values.back(), 1.0f);
        }
        platform->AbortMatch();
        platform->CloseResults();
        return values;
    };
    const auto first = draws(99);
    // The second run with 99 comes after a complete match, so equality shows that the stream
    // restarts from the seed and carries nothing over.
    EXPECT_EQ(draws(99), first);
    EXPECT_NE(draws(100), first);
}

// Both callbacks write here and share the one counter, so calls == 1 means that exactly one of
// them ran, once.
struct Answer {
    bool success = false;
    std::string failure;
    bool onMainThread = false;
    int calls = 0;
};

TEST_F(TournamentPlatformTest, EachSubmissionOutcomeArrivesThroughTheDispatcherOnTheMainThread)
{
    auto platform = Open();
    platform->Launch(m_delegate);
    // The callbacks hold a reference to answer, which is sound because the queue is drained before
    // the lambda returns.
    auto submit = [&](Answer& answer) {
        platform->SubmitScore(
            500,
            [&] {
                answer.success = true;
                answer.onMainThread = m_dispatcher.IsMainThread();
                ++answer.calls;
            },
            [&](const std::string& reason) {
                answer.failure = reason;
                answer.onMainThread = m_dispatcher.IsMainThread();
                ++answer.calls;
            });
        // Once the worker is idle any answer it had is already queued, so a count of 0 here shows
        // that the callback was not run from the worker's thread.
        platform->WaitForWorker();
        EXPECT_EQ(answer.calls, 0) << "an answer must wait for the dispatcher";
        m_dispatcher.Drain();
    };

    Answer counted;
    platform->StartMatch(0, 1);
    submit(counted);
    EXPECT_TRUE(counted.success);
    EXPECT_TRUE(counted.onMainThread);
    EXPECT_EQ(counted.calls, 1);

    Answer scripted;
    platform->ReturnToArena();
    platform->CloseResults();
    platform->StartMatch(0, 2);
    // Set after the match has started and before the score is sent; it applies to the next
    // submission.
    platform->ScriptSubmissionFailure("network down");
    submit(scripted);
    EXPECT_EQ(scripted.failure, "network down");
    EXPECT_TRUE(scripted.onMainThread);
    EXPECT_EQ(platform->LastSubmission(), TournamentPlatform::Submission::Failed);

    // Once its results are shown the failed match is over: nothing more is taken for it.
    platform->DisplayResults(500);
    Answer outsideMatch;
    // A refusal takes the same path as a real answer: submit checks that it, too, waits for the
    // dispatcher.
    submit(outsideMatch);
    EXPECT_EQ(outsideMatch.failure, "no match is in progress");
    EXPECT_EQ(platform->LastSubmission(), TournamentPlatform::Submission::Failed); // the last match's outcome

    // Only the counted score is in the results.
    const auto results = platform->BestResults("", 10);
    // Three scores were submitted: seed 1 was counted, seed 2 failed and the last was refused, so
    // one row remains.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].seed, 1u);
}

TEST_F(TournamentPlatformTest, AFailedSubmissionLeavesTheMatchWaitingForAnotherTry)
{
    using Submission = TournamentPlatform::Submission;
    auto platform = Open();
    platform->Launch(m_delegate);
    std::vector<std::string> failures;
    int successes = 0;
    // Each call settles fully, so the counters and the failure list are up to date when it
    // returns.
    auto submit = [&](std::int64_t score) {
        platform->SubmitScore(
            score, [&] { ++successes; }, [&](const std::string& reason) { failures.push_back(reason); });
        Settle(*platform);
    };

    // Failed, then tried again: counted once, and the counted score ends the match.
    platform->StartMatch(0, 21);
    platform->ScriptSubmissionFailure("offline");
    submit(700);
    EXPECT_EQ(platform->LastSubmission(), Submission::Failed);
    EXPECT_FALSE(platform->IsMatchInProgress()); // played out, only its score is awaited
    // The scripted failure was used up by the first try, so the same score now goes through.
    submit(700);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(platform->LastSubmission(), Submission::Counted);
    submit(700);
    // Compares the whole list, which shows both the order and that the counted try in between
    // reported no failure.
    EXPECT_EQ(failures, (std::vector<std::string>{"offline", "no match is in progress"}));
    auto counted = platform->BestResults("", 10);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].seed, 21u);
    EXPECT_TRUE(platform->ReturnToArena());
    platform->CloseResults();

    // Failed, then the results shown: nothing counted, and the results say so.
    platform->StartMatch(0, 22);
    platform->ScriptSubmissionFailure("offline");
    submit(800);
    platform->DisplayResults(800);
    EXPECT_EQ(platform->CurrentScreen(), TournamentPlatform::Screen::Results);
    EXPECT_EQ(platform->LastSubmission(), Submission::Failed);
    // Showing the results gave up the retry, although the score was never counted.
    submit(800);
    EXPECT_EQ(failures.back(), "no match is in progress");
    platform->CloseResults();

    // Failed, then aborted: not counted either.
    platform->StartMatch(0, 23);
    platform->ScriptSubmissionFailure("offline");
    // The failed score leaves the match waiting for a retry, which is the state AbortMatch has to
    // end here.
    submit(900);
    platform->AbortMatch();
    EXPECT_EQ(platform->LastSubmission(), Submission::Aborted);
    EXPECT_EQ(platform->CurrentScreen(), TournamentPlatform::Screen::Results);
    platform->CloseResults();

    // A second try while the first is still being sent is refused, so the score counts once.
    platform->StartMatch(0, 24);
    // Not settled, so this score is still on its way when the next line submits again. Empty
    // callbacks are allowed.
    platform->SubmitScore(1000, {}, {});
    submit(1000);
    EXPECT_EQ(failures.back(), "the match's score is being sent");
    // The refused second try must not overwrite the outcome of the first, which arrives in the
    // same drain.
    EXPECT_EQ(platform->LastSubmission(), Submission::Counted);

    counted = platform->BestResults("", 10);
    // Best score first: 1000 from seed 24, then 700 from seed 21. The failed 800 and the aborted
    // 900 are absent.
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0].seed, 24u);
    EXPECT_EQ(counted[1].seed, 21u);
}

TEST_F(TournamentPlatformTest, ALateAnswerLeavesTheNextMatchAlone)
{
    auto platform = Open();
    platform->Launch(m_delegate);
    platform->StartMatch(0, 31);
    bool answered = false;
    // The answer belongs to match 31 but is delivered only after match 32 has begun. Its callback
    // must still run and its score must still be stored, while the state of match 32 stays
    // untouched.
    platform->SubmitScore(100, [&] { answered = true; }, {});
    // The player moves on before the answer arrives.
    platform->DisplayResults(100);
    platform->CloseResults();
    platform->StartMatch(0, 32);
    Settle(*platform);
    EXPECT_TRUE(answered);
    EXPECT_EQ(platform->LastSubmission(), TournamentPlatform::Submission::None);
    EXPECT_TRUE(platform->IsMatchInProgress());
    EXPECT_EQ(platform->BestResults("", 10).size(), 1u);
}

TEST_F(TournamentPlatformTest, TheEnvironmentScriptsFailuresAndABadValueIsIgnored)
{
    struct Case {
        std::optional<std::string> value;
        int failures;
    };
    // Only a plain whole number within the limit counts. "2x", " 2" and "-1" are ignored as a
    // whole, not read in part; 99999999999 does not fit in 32 bits, and 1001 fits but is over the
    // limit.
    const std::vector<Case> cases{{std::nullopt, 0}, {"0", 0},  {"2", 2},  {"3", 3},           {"", 0},    {"two", 0},
                                  {"2x", 0},         {"-1", 0}, {" 2", 0}, {"99999999999", 0}, {"1001", 0}};
    std::uint64_t seed = 40;
    for (const auto& [value, expected] : cases) {
        auto platform = Open();
        platform->Launch(m_delegate);
        // The lookup is passed in as a function, so the cases run without touching the real
        // environment.
        engine::ScriptSubmissionFailuresFromSetting(*platform, [&](const std::string& name) {
            EXPECT_EQ(name, "TARVO_ARENA_SUBMISSION_FAILURES");
            return value;
        });
        // Seeds run from 41 upwards, one for each case, because all the cases write to the same
        // arena.db.
        platform->StartMatch(0, ++seed);
        std::vector<std::string> failures;
        bool counted = false;
        // The largest case needs three failures and one success, four tries in all. The limit of
        // five leaves room for one failure too many to show up, and stops the loop if no try is
        // ever counted.
        for (int i = 0; i < 5 && !counted; ++i) {
            platform->SubmitScore(
                5, [&] { counted = true; }, [&](const std::string& reason) { failures.push_back(reason); });
            Settle(*platform);
        }
        EXPECT_TRUE(counted) << value.value_or("unset");
        // Builds the expected list by count: "2" gives two equal entries, and an ignored value
        // gives an empty list.
        EXPECT_EQ(failures, std::vector<std::string>(static_cast<std::size_t>(expected), "scripted failure"))
            << value.value_or("unset");
    }
}

TEST_F(TournamentPlatformTest, ArenaDbKeepsResultsProgressionAndVolumesAcrossReopening)
{
    {
        // The inner scope destroys this platform before the next one opens, so everything checked
        // afterwards has to come from the file.
        auto platform = Open();
        platform->Launch(m_delegate);
        for (const auto& [seed, score] : {std::pair{3u, 300}, {4u, 900}, {5u, 600}}) {
            // Seeds 3 and 4 play type 0, and seed 5 plays type 1, so the results can be told apart
            // by match name below.
            platform->StartMatch(seed == 5u ? 1 : 0, seed);
            platform->SubmitScore(score, {}, {});
            Settle(*platform);
            platform->ReturnToArena();
            platform->CloseResults();
        }
        // The second key contains a quote and SQL words; it has to be stored as plain data and
        // come back unchanged.
        platform->UpdateProgression({{"all_time_score_2", "900"}, {"it's; DROP TABLE", "x"}}, {}, {});
        platform->SetSfxVolume(0.25f);
        platform->SetMusicVolume(1.5f); // outside 0 to 1: ignored
        // Lets the worker finish the writes before the platform goes away.
        Settle(*platform);
    }
    auto platform = Open();
    const auto all = platform->BestResults("", 10);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].score, 900);
    EXPECT_EQ(all[1].score, 600);
    EXPECT_EQ(all[1].matchName, "Bare");
    // The name filter keeps seeds 3 and 4 and leaves out the "Bare" match.
    EXPECT_EQ(platform->BestResults("Armageddon Expert", 10).size(), 2u);
    EXPECT_FLOAT_EQ(platform->SfxVolume(), 0.25f);
    // The refused 1.5 was neither stored nor clamped into a new value, so reopening still gives
    // full volume.
    EXPECT_FLOAT_EQ(platform->MusicVolume(), 1.0f);

    TournamentPlatform::Values received;
    platform->GetProgression({"all_time_score_2", "it's; DROP TABLE", "missing"},
                             [&](const TournamentPlatform::Values& values) { received = values; }, {});
    Settle(*platform);
    // A key with no stored value is left out of the answer; it does not come back with an empty
    // text.
    EXPECT_EQ(received, (TournamentPlatform::Values{{"all_time_score_2", "900"}, {"it's; DROP TABLE", "x"}}));
}

// An arena.db written by hand: the SQL run on a fresh file.
void WriteDatabase(const std::filesystem::path& path, const char* sql)
{
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(TournamentPlatformTest, ADamagedArenaDbIsKeptAsideAndAFreshOneCounts)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // The first file is no database at all. The others open normally and carry version 1, so the
    // version number alone cannot show the damage; the last even has all three tables, and only
    // the columns of results differ.
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& path) {
             std::ofstream(path) << "this is not a database at all, just some words to fill a page";
         }},
        {"the right version and no tables",
         [](const std::filesystem::path& path) { WriteDatabase(path, "PRAGMA user_version = 1"); }},
        {"a table missing",
         [](const std::filesystem::path& path) {
             WriteDatabase(path, "CREATE TABLE progression(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                 "PRAGMA user_version = 1");
         }},
        {"the results with other columns",
         [](const std::filesystem::path& path) {
             WriteDatabase(path, "CREATE TABLE results(id INTEGER PRIMARY KEY, score TEXT);"
                                 "CREATE TABLE progression(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                 "PRAGMA user_version = 1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that the count of set-aside files starts from zero. This is
        // also why the platform is built here and not through Open.
        testsupport::TempDir dir;
        c.damage(dir / "arena.db");
        // Read before the platform opens the file, since by the end of the case it has been moved
        // aside and replaced.
        const std::string damaged = ReadFile(dir / "arena.db");
        auto platform = std::make_unique<TournamentPlatform>(m_dispatcher, dir / "arena.db", TwoTypes(), "Tester");
        platform->Launch(m_delegate);
        platform->StartMatch(0, 1);
        // Three endings can be told apart: empty after a success, the reason after a failure, and
        // "none" if neither callback ran.
        std::string failure = "none";
        platform->SubmitScore(
            10, [&] { failure.clear(); }, [&](const std::string& reason) { failure = reason; });
        Settle(*platform);
        EXPECT_EQ(failure, "");
        EXPECT_EQ(platform->BestResults("", 10).size(), 1u);
        std::vector<std::filesystem::path> asides;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().starts_with("arena.db.corrupt-")) {
                asides.push_back(entry.path());
            }
        }
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(asides.size(), 1u);
        // The damaged file is kept byte for byte, with no repair attempted on it.
        EXPECT_EQ(ReadFile(asides[0]), damaged);
    }
}

TEST_F(TournamentPlatformTest, AnUnusableStoreReportsTheSubmissionAsFailed)
{
    // A folder cannot be opened as a database, so the store stays unusable for the whole test,
    // unlike a damaged file, which can be replaced.
    std::filesystem::create_directory(m_dir / "arena.db"); // a folder where the file should be
    auto platform = Open();
    platform->Launch(m_delegate);
    platform->StartMatch(0, 1);
    std::string failure;
    platform->SubmitScore(10, {}, [&](const std::string& reason) { failure = reason; });
    Settle(*platform);
    // Only the presence of a reason is checked, not its wording. The platform still launches and
    // starts a match; the trouble shows up in the submission's answer.
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(platform->LastSubmission(), TournamentPlatform::Submission::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "arena.db")); // not ours to move
}

TEST_F(TournamentPlatformTest, LeavingTheLobbyHandsThePlayerBack)
{
    auto platform = Open();
    // Nothing has been launched, so there is nowhere to return to.
    EXPECT_FALSE(platform->ReturnToArena());
    platform->Launch(m_delegate);
    platform->Exit();
    // The delegate is told exactly once, during Exit itself, without draining the dispatcher.
    EXPECT_EQ(m_delegate.exits, 1);
    EXPECT_EQ(platform->CurrentScreen(), TournamentPlatform::Screen::Closed);
}

} // namespace
