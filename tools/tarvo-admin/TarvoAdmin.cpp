// tarvo-admin: what an operator does with a player's local online backend (backend.db): puts a
// grant into the player's mailbox, and shows the player's user record.
#include "engine/platform/DataFolders.h"
#include "engine/services/BackendStore.h"
#include "engine/services/LocalBackend.h"
#include "services/BackendRealTimeDatabaseManager.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::BackendRealTimeDatabaseManager;

// A grant is a link's text: far shorter than this.
constexpr std::size_t kMaxGrantLength = 4096;

// States the exit codes that Fail() and main() return, so a change there needs one here.
constexpr const char* kHelp =
    "Usage: tarvo-admin [--data-dir DIR] COMMAND ARGS\n"
    "Works on the player's online backend, backend.db in the game's data folder (DIR, else the\n"
    "game's own data folder).\n"
    "\n"
    "Commands:\n"
    "  grant USER_ID TEXT  puts TEXT, a link such as \"url_type=bonuspack&coins=50&showMessage=1\",\n"
    "                      into the mailbox of the player USER_ID (the summary's backend_user_id);\n"
    "                      the running or next game grants it once and empties the mailbox\n"
    "  user USER_ID        prints the player's user record\n"
    "  --help              prints this text\n"
    "\n"
    "Exit codes: 0 done, 1 failed (no such player or record, backend.db not usable), 2 bad arguments.\n";

// Thrown by Parse() and Run() for bad arguments and turned into exit code 2 by main(). It does not
// derive from std::exception, so it needs its own handler.
struct UsageError {
    std::string message;
};

// words holds everything except --data-dir and its folder, so that option may stand anywhere:
// "grant --data-dir D U T" leaves grant, U, T. An unknown option also lands in words.
struct Command {
    std::optional<std::string> dataDir;
    std::vector<std::string> words;
};

Command Parse(const std::vector<std::string>& args)
{
    Command command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            if (i + 1 >= args.size()) {
                throw UsageError{"--data-dir needs a folder"};
            }
            // Steps over the folder so that it is not read as a word. If the option is repeated,
            // the last folder counts.
            command.dataDir = args[++i];
        } else {
            command.words.push_back(args[i]);
        }
    }
    return command;
}

// Returns the exit code, so that a caller can report and leave in one statement.
int Fail(const std::string& message)
{
    std::cerr << "tarvo-admin: " << message << "\n";
    return 1;
}

std::int64_t NowUnix()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

int Grant(engine::BackendStore& store, const std::string& userId, const std::string& text)
{
    std::string error;
    // A false answer covers both an unknown player and a store that failed. An empty error text
    // means the player is unknown.
    if (!store.HasAccount(userId, error)) {
        return Fail(error.empty() ? "no player " + userId + " in " + store.Path().string() : error);
    }
    bool replaced = false;
    // The key is the mailbox name and the player's id, one value per player, so a grant still
    // waiting there is replaced, not added to. The output tells the operator when that happened.
    const auto version = store.PutOperatorValue(
        std::string(BackendRealTimeDatabaseManager::kGoodiesToGrant) + "/" + userId, text, NowUnix(), replaced, error);
    if (!version) {
        return Fail(error);
    }
    std::cout << "granted to " << userId << " (version " << *version << ")"
              << (replaced ? "; it replaced a grant that was still waiting" : "") << "\n";
    return 0;
}

int ShowUser(engine::BackendStore& store, const std::string& userId)
{
    std::string error;
    const auto record = store.UserValue(std::string(BackendRealTimeDatabaseManager::kUsers) + "/" + userId, error);
    if (!record) {
        return Fail(error.empty() ? "no user record for " + userId : error);
    }
    // Parsing is told not to throw, so a record that is not JSON is printed as it is stored.
    // Invalid UTF-8 inside a record is replaced on output, where dump() would otherwise throw.
    const auto json = nlohmann::ordered_json::parse(*record, nullptr, false);
    std::cout << (json.is_discarded() ? *record : json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))
              << "\n";
    return 0;
}

int Run(const Command& command)
{
    const auto& words = command.words;
    // The word count must match exactly, so a grant text with spaces has to be quoted in the shell
    // to arrive as one word.
    const bool grant = !words.empty() && words[0] == "grant" && words.size() == 3;
    const bool user = !words.empty() && words[0] == "user" && words.size() == 2;
    if (!grant && !user) {
        const std::string what = words.empty() ? "" : words[0];
        throw UsageError{what == "grant"  ? "grant takes a player's id and a text"
                         : what == "user" ? "user takes a player's id"
                         : what.empty()   ? "no command"
                                          : "no command '" + what.substr(0, 40) + "'"};
    }
    const std::string& userId = words[1];
    // Checked before the id becomes part of a key: a slash in it would name a different entry.
    if (!engine::LocalBackend::IsValidUserId(userId)) {
        throw UsageError{"'" + userId.substr(0, 140) + "' is no player id (1 to 128 of A-Z a-z 0-9 _ -)"};
    }
    // The length is counted in bytes, not characters: 4096 passes, 4097 does not.
    if (grant && (words[2].empty() || words[2].size() > kMaxGrantLength)) {
        throw UsageError{"a grant's text is 1 to " + std::to_string(kMaxGrantLength) + " bytes"};
    }
    const std::filesystem::path folder =
        command.dataDir ? std::filesystem::path(*command.dataDir) : engine::LocateDataFolders(std::nullopt).data;
    const std::filesystem::path database = folder / "backend.db";
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that is missing or cannot be read ends
    // in the message below, before any store is opened.
    if (!std::filesystem::is_regular_file(database, ignored)) {
        return Fail("no backend.db in " + folder.string() + ": the game has not signed in there yet");
    }
    engine::BackendStore store(database, engine::BackendStore::Role::Operator);
    if (!store.IsOpen()) {
        return Fail(database.string() + " cannot be used");
    }
    return grant ? Grant(store, userId, words[2]) : ShowUser(store, userId);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for before anything is parsed, so it wins wherever it stands, even in the
    // place of a grant's text.
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        }
    }
    try {
        return Run(Parse(args));
    } catch (const UsageError& error) {
        std::cerr << "tarvo-admin: " << error.message << "\nTry 'tarvo-admin --help' for more information.\n";
        return 2;
    } catch (const std::exception& error) {
        // Other exceptions count as a failed command and exit with 1, not with the 2 for bad
        // arguments.
        return Fail(error.what());
    }
}
