// The backend's managers over a real local backend: the first start's sign-in and user record, one
// sign-in for many callers, the remote switches, and the grant mailbox (each grant handled once,
// reported, removed as read; a grant written meanwhile, or arriving with no game, is kept).
#include "AnalyticsLog.h"
#include "engine/core/Dispatcher.h"
#include "engine/services/BackendStore.h"
#include "engine/services/LocalBackend.h"
#include "services/BackendAuthenticationManager.h"
#include "services/BackendManager.h"
#include "services/BackendRealTimeDatabaseManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <vector>

namespace {

using tarvo::BackendAuthenticationManager;
using tarvo::BackendRealTimeDatabaseManager;
using tarvo::PlayerData;

// The controller's side of grants: each one's parameters, answered with `answer`.
struct RecordingHandler final : tarvo::DeepLinkHandler {
    std::vector<tarvo::DeepLinkParameters> handled;
    // What HandleDeepLink returns, which ends up as the success value of the grant's report.
    bool answer = true;
    // An optional hook that runs once in the middle of handling a grant, for tests that change the
    // mailbox at that moment.
    std::function<void()> whileHandling;

    bool HandleDeepLink(const tarvo::DeepLinkParameters& parameters, bool, bool, bool) override
    {
        handled.push_back(parameters);
        if (whileHandling) {
            // The hook is emptied before it is called, so it runs for one grant only, even if it
            // leads to further grants being handled.
            std::exchange(whileHandling, {})();
        }
        return answer;
    }
};

class BackendManagersTest : public ::testing::Test {
protected:
    // Sets who may write where: a user's own record lies under users, while the grant mailboxes
    // under goodiesToGrant are written by operators. That is why the helpers below open the store
    // in the operator role.
    BackendManagersTest()
        : m_backend(m_dispatcher, m_dir / "backend.db",
                    {.writtenByTheirUser = {"users"}, .writtenByOperators = {"goodiesToGrant"}})
    {
        tarvo::BackendManager::Bind(&m_backend);
    }
    ~BackendManagersTest() override
    {
        // The switches are static and would carry over into the next test. Empty functions put
        // back the default, in which both features are on.
        BackendRealTimeDatabaseManager::SetSwitches({});
        // This body runs before the members are destroyed, so the managers let go of the backend
        // while it still exists.
        tarvo::BackendManager::Bind(nullptr);
    }

    // What the game's start-up does.
    void StartUp(tarvo::DeepLinkHandler* controller)
    {
        // The controller is handed over before the sign-in begins, so the database manager already
        // has it when the first grant can arrive.
        BackendRealTimeDatabaseManager::instance(controller);
        BackendAuthenticationManager::instance();
    }
    // A few frames: the worker's answers, then the frame's poll.
    void Frames(int count = 3)
    {
        for (int i = 0; i < count; ++i) {
            // The order makes a round repeatable: the worker finishes first, then Drain delivers
            // its answers on this thread, then the poll looks for changes in the database. An
            // answer may ask for more work, which the next round picks up, so one round is often
            // not enough.
            m_backend.WaitForWorker();
            m_dispatcher.Drain();
            m_backend.PollChanges();
        }
    }
    // Writes through a second store opened on the same file, as an operator's tool would. The path
    // ends in the current user id, so call this only after a sign-in has gone through. A failed
    // assertion leaves this helper but not the calling test.
    void Grant(const std::string& text)
    {
        bool replaced = false;
        std::string error;
        ASSERT_TRUE(
            engine::BackendStore(m_dir / "backend.db", engine::BackendStore::Role::Operator)
                .PutOperatorValue("goodiesToGrant/" + PlayerData::BackendAuthUserId(), text, 1, replaced, error))
            << error;
    }
    // Reads the current user's mailbox straight from the file. An empty result means that the
    // grant has been removed.
    std::optional<engine::OperatorValue> Mailbox()
    {
        std::string error;
        return engine::BackendStore(m_dir / "backend.db", engine::BackendStore::Role::Operator)
            .GetOperatorValue("goodiesToGrant/" + PlayerData::BackendAuthUserId(), error);
    }
    std::optional<std::string> UserRecord(const std::string& id)
    {
        std::string error;
        return engine::BackendStore(m_dir / "backend.db", engine::BackendStore::Role::Operator)
            .UserValue("users/" + id, error);
    }
    // Counts the rows by plain SQL, past the backend's own code. The result is -1 when the query
    // gives no row, which no expected count matches. Opening read-only keeps the check from
    // creating or changing the file.
    int Accounts()
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2((m_dir / "backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM accounts", -1, &count, nullptr);
        const int accounts = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return accounts;
    }
    std::vector<nlohmann::ordered_json> GrantReports() const
    {
        std::vector<nlohmann::ordered_json> reports;
        // Each event goes to both sinks, so reading only one of them counts every report once.
        for (auto& event : m_log.Events("analytics")) {
            if (event["event"] == "goodies_granted_from_rt_db") {
                reports.push_back(event);
            }
        }
        return reports;
    }

    // Member order matters. The log comes first because it binds the player record that the
    // managers use, and the backend comes after the dispatcher and folder it is built on, so it is
    // destroyed before them.
    servicestest::AnalyticsLog m_log;
    testsupport::TempDir m_dir;
    engine::Dispatcher m_dispatcher;
    engine::LocalBackend m_backend;
    RecordingHandler m_controller;
};

TEST_F(BackendManagersTest, AFirstStartSignsInKeepsTheIdAndThenWritesTheUserRecord)
{
    StartUp(&m_controller);
    // The sign-in has been asked for, but its answer is only delivered in Frames.
    EXPECT_TRUE(BackendAuthenticationManager::instance().NeedsToSignIn());
    // Asked for before there is an id to write under, so the write has to wait for the sign-in.
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    Frames();

    const std::string id = PlayerData::BackendAuthUserId();
    // Stops here on a bad id, because the id becomes part of the record's path below.
    ASSERT_TRUE(engine::LocalBackend::IsValidUserId(id)) << id;
    EXPECT_FALSE(BackendAuthenticationManager::instance().NeedsToSignIn());
    const auto record = UserRecord(id);
    ASSERT_TRUE(record);
    EXPECT_EQ(nlohmann::json::parse(*record)["BackendAuthUserId"], id);
    // The sign-in must also pass the new id on to analytics. Its place among the lines does not
    // matter, so all of them are searched.
    bool userIdSet = false;
    for (const auto& line : m_log.Lines()) {
        userIdSet = userIdSet || (line.contains("user_id") && line["user_id"] == id);
    }
    EXPECT_TRUE(userIdSet);

    // The next run's start-up finds the account signed in and only writes.
    tarvo::BackendManager::Bind(&m_backend);
    StartUp(&m_controller);
    EXPECT_FALSE(BackendAuthenticationManager::instance().NeedsToSignIn());
    EXPECT_EQ(PlayerData::BackendAuthUserId(), id);
    // A second account here would mean that the restart signed in anew instead of using the stored
    // one.
    EXPECT_EQ(Accounts(), 1);
}

TEST_F(BackendManagersTest, WritesAskedForWhileASignInIsUnderWayWaitForItsOneAccount)
{
    StartUp(&m_controller);
    // Four writes and one direct sign-in request all arrive before any answer is delivered. They
    // must share one sign-in, as each extra one would show up as another row in the accounts
    // table.
    for (int caller = 0; caller < 4; ++caller) {
        BackendRealTimeDatabaseManager::instance().WriteNewUser();
    }
    BackendAuthenticationManager::instance().AuthenticateWithBackend(false);
    Frames();
    EXPECT_EQ(Accounts(), 1);
    EXPECT_TRUE(UserRecord(PlayerData::BackendAuthUserId()));
}

TEST_F(BackendManagersTest, WithTheDatabaseSwitchedOffNothingSignsInOrIsWritten)
{
    // Set before StartUp, so the managers see the switch from their first step. The grants switch
    // is left empty, which means its default.
    BackendRealTimeDatabaseManager::SetSwitches(
        {.IsBackendDatabaseEnabled = [] { return false; }, .IsGrantGoodiesFromRTDBEnabled = {}});
    StartUp(&m_controller);
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    Frames();
    EXPECT_EQ(Accounts(), 0);
    EXPECT_TRUE(PlayerData::BackendAuthUserId().empty());
}

TEST_F(BackendManagersTest, AnEditedBackendIdInTheRecordIsNeverAPathAndTheSignInReplacesIt)
{
    // This text has a quote and path steps in it. Used unchecked in a path, it could lead to the
    // record of "other", which the last check shows was never written.
    PlayerData::BackendAuthUserId.Set("x'/../users/other");
    StartUp(&m_controller);
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    Frames();
    const std::string id = PlayerData::BackendAuthUserId();
    EXPECT_TRUE(engine::LocalBackend::IsValidUserId(id)) << id;
    EXPECT_TRUE(UserRecord(id));
    EXPECT_FALSE(UserRecord("other"));
}

TEST_F(BackendManagersTest, AFirstRunsMailboxFollowsTheNewIdAndEachGrantIsHandledReportedAndRemovedOnce)
{
    StartUp(&m_controller);
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    // The mailbox path needs the new id, so the sign-in has to finish before the grant is written.
    Frames();
    Grant("url_type=bonuspack&coins=5&stone=1&showMessage=1&userID=me&promocode=p&expirationDate=20991231");
    Frames();
    ASSERT_EQ(m_controller.handled.size(), 1u);
    // The grant text is split into names and values like a link's query, and the values stay text:
    // "5", not 5.
    EXPECT_EQ(m_controller.handled[0].at("coins"), "5");
    EXPECT_EQ(m_controller.handled[0].at("stone"), "1");
    EXPECT_FALSE(Mailbox());

    // From here on the controller refuses. The grant must still be reported, with success 0, and
    // must not stay behind to be offered again and again.
    m_controller.answer = false;
    Grant("url_type=nonsense");
    Frames();
    ASSERT_EQ(m_controller.handled.size(), 2u);
    // Refused, and removed all the same.
    EXPECT_FALSE(Mailbox());
    const auto reports = GrantReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["params"]["success"], 1);
    EXPECT_EQ(reports[1]["params"]["success"], 0);

    // Further rounds with an empty mailbox must not bring back a grant that was already handled.
    Frames(5);
    EXPECT_EQ(m_controller.handled.size(), 2u);
}

TEST_F(BackendManagersTest, AGrantWrittenWhileAnotherIsHandledIsHandledNext)
{
    StartUp(&m_controller);
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    Frames();
    Grant("url_type=bonuspack&coins=1");
    // The second grant goes into the same mailbox while the first is being handled, so it replaces
    // the first one's text. Removing the first afterwards must not take the second with it:
    // coins=1 is handled, coins=2 stays, and a later round handles and removes it.
    m_controller.whileHandling = [this] { Grant("url_type=bonuspack&coins=2"); };
    // More rounds than usual, since two grants in a row each need to be noticed, handled and
    // removed.
    Frames(6);
    ASSERT_EQ(m_controller.handled.size(), 2u);
    EXPECT_EQ(m_controller.handled[0].at("coins"), "1");
    EXPECT_EQ(m_controller.handled[1].at("coins"), "2");
    EXPECT_FALSE(Mailbox());
}

TEST_F(BackendManagersTest, AGrantWaitsInTheMailboxUntilAGameIsThereToTakeIt)
{
    StartUp(nullptr);
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    Frames();
    Grant("url_type=bonuspack&coins=5");
    Frames();
    // Without a controller the grant is neither removed nor reported, so nothing is lost or
    // counted as failed.
    EXPECT_TRUE(Mailbox());
    EXPECT_TRUE(GrantReports().empty());

    // Passing a controller later is enough for the waiting grant to be taken up. It does not have
    // to be written again.
    BackendRealTimeDatabaseManager::instance(&m_controller);
    Frames();
    ASSERT_EQ(m_controller.handled.size(), 1u);
    EXPECT_FALSE(Mailbox());

    // A controller that goes leaves the next grant waiting too.
    BackendRealTimeDatabaseManager::ForgetGameManager(&m_controller);
    Grant("url_type=bonuspack&coins=6");
    Frames();
    // The count stays at the one grant from before, and the new one remains in the mailbox.
    EXPECT_EQ(m_controller.handled.size(), 1u);
    EXPECT_TRUE(Mailbox());
}

TEST_F(BackendManagersTest, WithGrantsSwitchedOffNoMailboxIsFollowed)
{
    // Only grants are switched off. The database switch is left empty and so stays on, which is
    // why the user record is still expected at the end.
    BackendRealTimeDatabaseManager::SetSwitches(
        {.IsBackendDatabaseEnabled = {}, .IsGrantGoodiesFromRTDBEnabled = [] { return false; }});
    StartUp(&m_controller);
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    Frames();
    Grant("url_type=bonuspack&coins=5");
    Frames();
    EXPECT_TRUE(m_controller.handled.empty());
    EXPECT_TRUE(Mailbox());
    EXPECT_TRUE(UserRecord(PlayerData::BackendAuthUserId()));
}

TEST(BackendManagersWithoutBackend, ABackendThatCannotOpenIsCheckedAgainAndLeavesTheRecordOffline)
{
    servicestest::AnalyticsLog log;
    testsupport::TempDir dir;
    // A folder takes the place of the database file, so SQLite cannot open it.
    std::filesystem::create_directories(dir / "backend.db" / "in the way");
    engine::Dispatcher dispatcher;
    engine::LocalBackend backend(dispatcher, dir / "backend.db", {});
    EXPECT_FALSE(backend.AppAvailable());
    tarvo::BackendManager::Bind(&backend);
    RecordingHandler controller;
    BackendRealTimeDatabaseManager::instance(&controller);
    BackendAuthenticationManager::instance();
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
    // Delivers whatever answers there are, so the checks below see the final state and not one
    // that is still waiting.
    backend.WaitForWorker();
    dispatcher.Drain();
    EXPECT_EQ(tarvo::BackendManager::instance().dependencyStatus, engine::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(BackendAuthenticationManager::instance().NeedsToSignIn());
    EXPECT_TRUE(PlayerData::BackendAuthUserId().empty());
    // The backend is a local of this test, so the managers must let go of it before it is
    // destroyed.
    tarvo::BackendManager::Bind(nullptr);
}

TEST(BackendManagersWithoutBackend, NothingStartsAndNoSignInIsAskedFor)
{
    servicestest::AnalyticsLog log;
    tarvo::BackendManager::Bind(nullptr);
    RecordingHandler controller;
    // With no backend bound, asking for a write must simply do nothing: no crash, no sign-in and
    // no id in the player record.
    BackendRealTimeDatabaseManager::instance(&controller).WriteNewUser();
    EXPECT_TRUE(BackendAuthenticationManager::instance().NeedsToSignIn());
    // Stays false because no backend ever answered whether someone is signed in.
    EXPECT_FALSE(BackendAuthenticationManager::instance().gotSignedInState);
    EXPECT_TRUE(PlayerData::BackendAuthUserId().empty());
    tarvo::BackendManager::Bind(nullptr);
}

} // namespace
