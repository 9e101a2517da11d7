// The local online backend: what a game's connection to backend.db may do, grants removed only as
// they were read, the file's mode and recovery, sign-in kept across runs, the rules on paths, and
// listeners that see the current value and then each change, once a frame.
#include "engine/services/LocalBackend.h"
#include "engine/core/Dispatcher.h"
#include "engine/services/BackendStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace {

using engine::BackendStore;
using Role = engine::BackendStore::Role;

// Tests the online backend in two layers over one backend.db. BackendStore is the connection
// itself: the Game role may write user values but only read and remove grants, which the Operator
// role writes. LocalBackend puts sign-in, path rules and listeners on top; a worker does its jobs
// and the answers come through the dispatcher. Those tests therefore let the worker finish and
// then drain before they look at a result, and they open a store of their own to check or change
// the file from outside.
class BackendStoreTest : public ::testing::Test {
protected:
    std::filesystem::path Database() const { return m_dir / "backend.db"; }

    testsupport::TempDir m_dir;
    std::string m_error;
    bool m_flag = false;
};

TEST_F(BackendStoreTest, TheGamesConnectionCannotWriteAGrantWhileAnOperatorsCan)
{
    BackendStore game(Database(), Role::Game);
    ASSERT_TRUE(game.IsOpen());
    EXPECT_FALSE(game.PutOperatorValue("goodiesToGrant/me", "url_type=bonuspack&coins=999", 1, m_flag, m_error));
    EXPECT_NE(m_error.find("not authorized"), std::string::npos) << m_error;
    // Emptied so that the next check can tell a value that is not there, which leaves no error,
    // from a read that failed.
    m_error.clear();
    EXPECT_FALSE(game.GetOperatorValue("goodiesToGrant/me", m_error));
    EXPECT_TRUE(m_error.empty()) << m_error;

    // What a game may do, it does.
    EXPECT_TRUE(game.AddAccount("me", 1, m_error)) << m_error;
    EXPECT_TRUE(game.PutUserValue("users/me", "{}", 1, m_error)) << m_error;
    EXPECT_TRUE(game.PutUserValue("users/me", R"({"a":1})", 2, m_error)) << m_error;
    EXPECT_EQ(game.UserValue("users/me", m_error), R"({"a":1})");

    BackendStore operatorStore(Database(), Role::Operator);
    EXPECT_TRUE(operatorStore.PutOperatorValue("goodiesToGrant/me", "url_type=bonuspack", 3, m_flag, m_error));
    // The game's connection was open before the operator wrote, and must still see the grant.
    const auto seen = game.GetOperatorValue("goodiesToGrant/me", m_error);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->value, "url_type=bonuspack");
}

TEST_F(BackendStoreTest, AGrantIsRemovedOnlyAsTheVersionThatWasReadAndVersionsAreNeverReused)
{
    BackendStore game(Database(), Role::Game);
    BackendStore operatorStore(Database(), Role::Operator);
    // The flag passed to a write tells whether an older value was replaced; passed to a removal it
    // tells whether anything was removed.
    const auto first = operatorStore.PutOperatorValue("goodiesToGrant/me", "coins=1", 1, m_flag, m_error);
    ASSERT_TRUE(first) << m_error;
    EXPECT_FALSE(m_flag);
    const auto read = game.GetOperatorValue("goodiesToGrant/me", m_error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, *first);

    // Written while the first was being handled: it replaces the first and survives its removal.
    const auto second = operatorStore.PutOperatorValue("goodiesToGrant/me", "coins=2", 2, m_flag, m_error);
    ASSERT_TRUE(second);
    EXPECT_TRUE(m_flag);
    EXPECT_GT(*second, *first);
    // The call succeeds although nothing goes: the version read belongs to the first grant, the
    // mailbox now holds the second, and only the flag reports it. Removing by path alone would
    // lose coins=2 before the game had seen it.
    ASSERT_TRUE(game.RemoveOperatorValue("goodiesToGrant/me", read->version, m_flag, m_error)) << m_error;
    EXPECT_FALSE(m_flag);
    EXPECT_EQ(game.GetOperatorValue("goodiesToGrant/me", m_error)->value, "coins=2");

    ASSERT_TRUE(game.RemoveOperatorValue("goodiesToGrant/me", *second, m_flag, m_error));
    EXPECT_TRUE(m_flag);
    EXPECT_FALSE(game.GetOperatorValue("goodiesToGrant/me", m_error));
    // A later grant never takes a version already handled, even with the mailbox empty.
    const auto third = operatorStore.PutOperatorValue("goodiesToGrant/me", "coins=3", 3, m_flag, m_error);
    // If numbering began again once the mailbox was empty, a late removal of an old version could
    // hit a new grant.
    EXPECT_GT(*third, *second);
}

TEST_F(BackendStoreTest, TheFileIsThePlayersAloneAndADamagedOneIsKeptAside)
{
    {
        // The inner scope closes the connection, so that the next one really opens the file again.
        BackendStore game(Database(), Role::Game);
        ASSERT_TRUE(game.AddAccount("me", 1, m_error));
    }
    struct stat status {};
    ASSERT_EQ(::stat(Database().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    ::chmod(Database().c_str(), 0644);
    {
        BackendStore game(Database(), Role::Game);
        // Opening has to narrow the mode that was just widened to 0644, without losing what is
        // stored.
        EXPECT_TRUE(game.HasAccount("me", m_error));
    }
    ASSERT_EQ(::stat(Database().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    std::ofstream(Database(), std::ios::trunc) << "not a database at all, but long enough to be read as one";
    // An operator leaves the player's damaged file alone; the game keeps it aside and starts afresh.
    EXPECT_FALSE(BackendStore(Database(), Role::Operator).IsOpen());
    BackendStore game(Database(), Role::Game);
    EXPECT_TRUE(game.IsOpen());
    EXPECT_FALSE(game.HasAccount("me", m_error));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
        kept += entry.path().filename().string().starts_with("backend.db.corrupt-") ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(BackendStoreTest, TheChangeCounterMovesWhenAnotherConnectionCommits)
{
    BackendStore game(Database(), Role::Game);
    BackendStore operatorStore(Database(), Role::Operator);
    const auto before = game.DataVersion();
    ASSERT_TRUE(before);
    // Looking again without a commit in between must not move the counter.
    EXPECT_EQ(game.DataVersion(), before);
    operatorStore.PutOperatorValue("goodiesToGrant/me", "x=1", 1, m_flag, m_error);
    auto last = game.DataVersion();
    EXPECT_NE(last, before);
    // Commits straight after one another, of the same size, are each seen at the next look.
    for (int round = 0; round < 5; ++round) {
        // The values have the same length and the same time argument, so neither the size nor the
        // stored time gives the change away.
        operatorStore.PutOperatorValue("goodiesToGrant/me", "x=" + std::to_string(round), 1, m_flag, m_error);
        const auto now = game.DataVersion();
        EXPECT_NE(now, last) << round;
        EXPECT_EQ(game.DataVersion(), now) << round;
        last = now;
    }
}

// A game's run in small pieces: Open starts one on the fixture's file, and can be called again on
// the same file to stand for the next run. The dispatcher is a member, so it outlives the backends
// that the tests hold as locals.
class LocalBackendTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::LocalBackend> Open()
    {
        return std::make_unique<engine::LocalBackend>(
            m_dispatcher, m_dir / "backend.db",
            engine::BackendRules{.writtenByTheirUser = {"users"}, .writtenByOperators = {"goodiesToGrant"}});
    }
    // The worker's jobs, then their answers, as a frame would run them.
    void Settle(engine::LocalBackend& backend)
    {
        // The order matters: the worker's jobs queue their answers on the dispatcher, so draining
        // first would leave them for a later frame.
        backend.WaitForWorker();
        m_dispatcher.Drain();
    }
    std::string SignIn(engine::LocalBackend& backend)
    {
        std::string id;
        // The callback writes to a local variable, so it has to run before this method returns;
        // Settle sees to that. A failed sign-in gives an empty id.
        backend.SignInAnonymously(
            [&id](std::optional<engine::BackendUser> user, const std::string&) { id = user ? user->UserId : ""; });
        Settle(backend);
        return id;
    }
    void Grant(const std::string& userId, const std::string& text)
    {
        bool replaced = false;
        std::string error;
        // Writes through a connection that lasts only for this statement, as a separate tool
        // would. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(BackendStore(m_dir / "backend.db", Role::Operator)
                        .PutOperatorValue("goodiesToGrant/" + userId, text, 1, replaced, error))
            << error;
    }

    testsupport::TempDir m_dir;
    engine::Dispatcher m_dispatcher;
};

TEST_F(LocalBackendTest, AnAnonymousSignInMakesARandomIdThatTheNextRunStillHas)
{
    auto backend = Open();
    EXPECT_TRUE(backend->AppAvailable());
    EXPECT_FALSE(backend->CurrentUser());
    int stateChanges = 0;
    backend->AddStateChangedListener([&stateChanges] { ++stateChanges; });
    const std::string id = SignIn(*backend);
    EXPECT_EQ(id.size(), 28u);
    EXPECT_TRUE(engine::LocalBackend::IsValidUserId(id));
    EXPECT_EQ(stateChanges, 1);
    ASSERT_TRUE(backend->CurrentUser());
    EXPECT_EQ(backend->CurrentUser()->UserId, id);

    // The first backend must be gone before the second opens, or this would not show that the id
    // came from the file.
    backend.reset();
    backend = Open();
    ASSERT_TRUE(backend->CurrentUser());
    EXPECT_EQ(backend->CurrentUser()->UserId, id);
    // Signing in again makes a new user even though one is already signed in.
    EXPECT_NE(SignIn(*backend), id);
}

TEST_F(LocalBackendTest, AUserWritesOnlyTheirOwnRecordAndReadsOnlyTheirOwnMailbox)
{
    auto backend = Open();
    const std::string me = SignIn(*backend);
    backend->SetValue("users/" + me, "mine");
    backend->SetValue("users/someoneElse", "theirs");
    // A user may not write a grant even to their own mailbox, nor a path below their own record on
    // the next line. These calls give no answer here, so the file is read to see what became of
    // them.
    backend->SetValue("goodiesToGrant/" + me, "url_type=bonuspack&coins=1000");
    backend->SetValue("users/" + me + "/deeper", "no");
    Settle(*backend);
    BackendStore reader(m_dir / "backend.db", Role::Operator);
    std::string error;
    EXPECT_EQ(reader.UserValue("users/" + me, error), "mine");
    EXPECT_FALSE(reader.UserValue("users/someoneElse", error));
    EXPECT_FALSE(reader.GetOperatorValue("goodiesToGrant/" + me, error));
    EXPECT_FALSE(reader.UserValue("users/" + me + "/deeper", error));

    // A grant is really there, so the listener's empty snapshot below comes from the refusal and
    // not from an empty mailbox.
    Grant("someoneElse", "url_type=bonuspack&coins=5");
    std::vector<engine::BackendSnapshot> seen;
    backend->Listen("goodiesToGrant/someoneElse", [&seen](const auto& snapshot) { seen.push_back(snapshot); });
    Settle(*backend);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].exists);
    EXPECT_NE(seen[0].error.find("permission denied"), std::string::npos);
}

TEST_F(LocalBackendTest, AListenerSeesTheCurrentValueThenEachChangeInOrderAndNothingWhileNothingChanges)
{
    auto backend = Open();
    const std::string me = SignIn(*backend);
    Grant(me, "coins=1");
    std::vector<engine::BackendSnapshot> seen;
    backend->Listen("goodiesToGrant/" + me, [&seen](const auto& snapshot) { seen.push_back(snapshot); });
    Settle(*backend);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].value, "coins=1");

    // Frames without a change read nothing.
    for (int frame = 0; frame < 3; ++frame) {
        // The listener has had its first value, so polling an unchanged file must not call it
        // again.
        backend->PollChanges();
        Settle(*backend);
    }
    EXPECT_EQ(seen.size(), 1u);

    Grant(me, "coins=2");
    backend->PollChanges();
    Settle(*backend);
    // Removes the version the listener saw last, as a game would after handling that grant.
    backend->RemoveValue("goodiesToGrant/" + me, seen.back().version);
    Settle(*backend);
    // One poll more, to show that the backend's own removal is reported once and not a second
    // time.
    backend->PollChanges();
    Settle(*backend);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].value, "coins=2");
    EXPECT_GT(seen[1].version, seen[0].version);
    EXPECT_FALSE(seen[2].exists);
    // An empty error tells a removed value from a refused one, which also has exists false.
    EXPECT_TRUE(seen[2].error.empty());
}

TEST_F(LocalBackendTest, AWriteLeftAtQuitIsDoneBeforeTheBackendGoes)
{
    auto backend = Open();
    const std::string me = SignIn(*backend);
    backend->SetValue("users/" + me, "written at quit");
    // There is no Settle before this, so the write may still be waiting; the destructor has to
    // finish it rather than drop it.
    backend.reset();
    std::string error;
    EXPECT_EQ(BackendStore(m_dir / "backend.db", Role::Operator).UserValue("users/" + me, error), "written at quit");
}

TEST(LocalBackendIds, AnIdIsOnlyLettersDigitsDashesAndUnderscoresUpTo128)
{
    struct Case {
        std::string id;
        bool valid;
    };
    // The limit is tried from both sides, 128 and 129. A slash, dots or a quote could change the
    // meaning of a path or a query, and letters outside ASCII are refused too.
    const Case cases[] = {{"qe9laKKiqXhZ7Zp5q21ng8Ocb5aK", true},
                          {"a", true},
                          {"with-dash_and_underscore", true},
                          {std::string(128, 'x'), true},
                          {std::string(129, 'x'), false},
                          {"", false},
                          {"a/b", false},
                          {"..", false},
                          {"x' OR '1'='1", false},
                          {"caf\xc3\xa9", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LocalBackend::IsValidUserId(c.id), c.valid) << c.id;
        // UserPath gives no path at all for a bad id, so "a/b" cannot be joined into a deeper one.
        EXPECT_EQ(engine::LocalBackend::UserPath("users", c.id).has_value(), c.valid) << c.id;
    }
}

} // namespace
