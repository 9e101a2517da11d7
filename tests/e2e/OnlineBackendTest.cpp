// The online backend through the command line: a first run signs in and writes the user record,
// later runs keep the account, and the operator's tool shows the record and puts grants into the
// player's mailbox, refusing what is not a player or not a command; a grant's congratulation
// shows in the run that gives it.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"
#include "engine/services/BackendStore.h"
#include "engine/services/LocalBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>

namespace {

// Runs the game and the operator's tool as separate processes on one data folder and checks what
// each sees of the other's writes. A game run has to come first, since it creates the account
// whose id the tool needs. The id is read from that run's summary, a grant is put in by the tool,
// and the next game run picks it up. The tests then look at the summary, the backend database, the
// analytics events and, for the congratulation, two screenshots.
testsupport::RunResult Admin(const std::vector<std::string>& args)
{
    return testsupport::RunTarvoAdmin(args);
}

std::string Data(const testsupport::TempDir& dir)
{
    return (dir / "data").string();
}

// A game run drawn at 1280 x 720, its frame 50 saved as `picture` in the run's folder.
e2e::Run DrawnRun(const testsupport::TempDir& dir, const std::string& picture)
{
    return e2e::RunTarvoHeadless(
        dir, "", 60, e2e::ReturningPlayer(), "7",
        {.intoGame = true,
         .draw = true,
         .extraArgs = {"--size", "1280x720", "--screenshot", "50:" + (dir / picture).string()}});
}

// The middle of the board, where the rich-text window stands.
constexpr engine::Rect kCongratulation{420.0f, 220.0f, 440.0f, 280.0f};

// The share of the pixels in `box` that differ plainly between the two pictures.
double ShareChanged(const std::filesystem::path& before, const std::filesystem::path& after, engine::Rect box)
{
    const auto first = engine::LoadPngImage(before);
    const auto second = engine::LoadPngImage(after);
    // The loops take their limits from the first picture and read the second at the same places,
    // so both must have one size.
    if (!first || !second || first->width != second->width || first->height != second->height) {
        // Fatal ASSERT macros return nothing and so can't stand in a function that returns a
        // value. This records the failure and lets the caller go on with 0.0.
        ADD_FAILURE() << "no pictures to compare";
        return 0.0;
    }
    int changed = 0;
    int area = 0;
    for (int y = static_cast<int>(box.y); y < std::min(first->height, static_cast<int>(box.y + box.height)); ++y) {
        for (int x = static_cast<int>(box.x); x < std::min(first->width, static_cast<int>(box.x + box.width)); ++x) {
            const engine::Color32 a = first->At(x, y);
            const engine::Color32 b = second->At(x, y);
            // The differences of the three channels are added up: 20 + 20 + 20 = 60 still counts
            // as the same, 61 as changed. Small shifts in shading stay out of the share.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
            ++area;
        }
    }
    // The area counts only pixels inside the picture, so a box partly outside still gives a true
    // share, and one wholly outside gives 0 instead of a division by zero. At 1280 x 720 the
    // congratulation's box lies fully inside, 440 x 280 = 123200 pixels.
    return area > 0 ? static_cast<double>(changed) / area : 0.0;
}

TEST(OnlineBackendRun, AFirstRunSignsInAndWritesTheUserRecordAndTheNextRunKeepsTheAccount)
{
    testsupport::TempDir dir;
    const auto first = e2e::RunGame(dir, "", 90, {});
    ASSERT_EQ(first.result.exitCode, 0) << first.result.err;
    const std::string id = first.summary["backend_user_id"];
    ASSERT_TRUE(engine::LocalBackend::IsValidUserId(id)) << id;

    struct stat status {};
    ASSERT_EQ(::stat((dir / "data" / "backend.db").c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries. What is left must be read and
    // write for the owner and nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const auto shown = Admin({"--data-dir", Data(dir), "user", id});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const auto record = nlohmann::ordered_json::parse(shown.out);
    // Holds only with ordered_json, which keeps the keys as written. Plain json sorts them, and
    // BackendAuthUserId would come first.
    EXPECT_EQ(record.begin().key(), "InstallDateID");
    EXPECT_EQ(record["BackendAuthUserId"], id);
    EXPECT_FALSE(record["UserID"].get<std::string>().empty());
    EXPECT_EQ(record["GamesPlayed"], 1);

    const auto second = e2e::RunGame(dir, "", 30, {});
    ASSERT_EQ(second.result.exitCode, 0) << second.result.err;
    EXPECT_EQ(second.summary["backend_user_id"], id);
}

TEST(OnlineBackendRun, TheOperatorsToolGrantsToAPlayerAndRefusesWhatIsNotOne)
{
    testsupport::TempDir dir;
    // No game has run in this folder yet, so even a well-formed name is no player.
    EXPECT_EQ(Admin({"--data-dir", Data(dir), "user", "someone"}).exitCode, 1);
    const auto run = e2e::RunGame(dir, "", 60, {});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const std::string id = run.summary["backend_user_id"];

    const auto granted = Admin({"--data-dir", Data(dir), "grant", id, "url_type=bonuspack&coins=5"});
    ASSERT_EQ(granted.exitCode, 0) << granted.err;
    EXPECT_NE(granted.out.find("granted to " + id), std::string::npos) << granted.out;
    // No game run lies between the two grants, so the first still waits. The mailbox holds one
    // grant per player: the second takes its place, and 6 coins wait, not 11.
    const auto again = Admin({"--data-dir", Data(dir), "grant", id, "url_type=bonuspack&coins=6"});
    EXPECT_NE(again.out.find("replaced a grant"), std::string::npos) << again.out;
    std::string error;
    const auto waiting = engine::BackendStore(dir / "data" / "backend.db", engine::BackendStore::Role::Operator)
                             .GetOperatorValue("goodiesToGrant/" + id, error);
    ASSERT_TRUE(waiting) << error;
    EXPECT_EQ(waiting->value, "url_type=bonuspack&coins=6");

    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 1 means a proper command about a player who isn't there, 2 a command the tool
    // can't accept, whether by its id, its text, its verb or its missing parts, and 0 a request
    // for help.
    const Case cases[] = {
        {{"--data-dir", Data(dir), "grant", "nobodyHere", "coins=1"}, 1},
        {{"--data-dir", Data(dir), "user", "nobodyHere"}, 1},
        {{"--data-dir", Data(dir), "grant", "../" + id, "coins=1"}, 2},
        {{"--data-dir", Data(dir), "grant", id, ""}, 2},
        {{"--data-dir", Data(dir), "grant", id}, 2},
        {{"--data-dir", Data(dir), "revoke", id}, 2},
        {{"--data-dir"}, 2},
        {{}, 2},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        const auto result = Admin(c.args);
        // The last argument names the case in the message. The case without arguments needs the
        // check, as back() on an empty list is undefined.
        EXPECT_EQ(result.exitCode, c.exitCode) << (c.args.empty() ? "" : c.args.back()) << ": " << result.err;
    }
    EXPECT_NE(Admin({"--help"}).out.find("grant USER_ID TEXT"), std::string::npos);
}

TEST(OnlineBackendRun, AGrantFromTheOperatorIsGivenOnceInTheNextRunAndAGrantOfNothingChangesNothing)
{
    testsupport::TempDir dir;
    const auto first = e2e::RunGame(dir, "", 60, {});
    ASSERT_EQ(first.result.exitCode, 0) << first.result.err;
    const std::string id = first.summary["backend_user_id"];
    // Coins and stones are taken as the first run left them, so the later checks compare against a
    // difference and don't depend on what a new player starts with.
    const int coins = first.summary["coins"];
    const int stones = first.summary["goodies"]["stone"];
    // Opens the store anew on each call, so it reads what the latest game process left on disk.
    const auto mailbox = [&dir, &id] {
        std::string error;
        return engine::BackendStore(dir / "data" / "backend.db", engine::BackendStore::Role::Operator)
            .GetOperatorValue("goodiesToGrant/" + id, error);
    };

    ASSERT_EQ(
        Admin({"--data-dir", Data(dir), "grant", id, "url_type=bonuspack&coins=5&stone=1&showMessage=1"}).exitCode, 0);
    const auto granted = DrawnRun(dir, "granted.png");
    ASSERT_EQ(granted.result.exitCode, 0) << granted.result.err;
    EXPECT_EQ(granted.summary["coins"], coins + 5);
    EXPECT_EQ(granted.summary["goodies"]["stone"], stones + 1);
    EXPECT_FALSE(mailbox());
    // The events of all runs in this folder add up, so the count also shows that no run reported
    // twice: one here, two after the refused grant below, with none from the run between.
    const auto reports = e2e::AnalyticsEvents(dir, "goodies_granted_from_rt_db");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["success"], 1);

    // Granted once: the run after gives nothing more.
    const auto after = DrawnRun(dir, "after.png");
    EXPECT_EQ(after.summary["coins"], coins + 5);
    EXPECT_EQ(after.summary["goodies"]["stone"], stones + 1);
    // The congratulation stands over the middle of the board only in the run that granted.
    EXPECT_GT(ShareChanged(dir / "after.png", dir / "granted.png", kCongratulation), 0.5);

    // A negative amount grants nothing and takes nothing away. The grant still leaves the mailbox,
    // so it isn't tried again at each start, and is reported with success 0.
    ASSERT_EQ(Admin({"--data-dir", Data(dir), "grant", id, "url_type=bonuspack&coins=-5&showMessage=1"}).exitCode, 0);
    const auto nothing = e2e::RunGame(dir, "", 60, {});
    EXPECT_EQ(nothing.summary["coins"], coins + 5);
    EXPECT_EQ(nothing.summary["goodies"], after.summary["goodies"]);
    EXPECT_FALSE(mailbox());
    const auto refused = e2e::AnalyticsEvents(dir, "goodies_granted_from_rt_db");
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1]["params"]["success"], 0);
}

} // namespace
