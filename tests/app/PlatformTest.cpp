// The platform's start-up pieces: where the player's folders are, and which links may be opened.
#include "engine/platform/Platform.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Screen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

namespace {

// Covers three parts of the platform start-up: locating and creating the player's folders,
// deciding which links may be opened, and reporting links that an opener failed to open. The
// environment is passed in as a lookup function, so the cases depend on no real variables and set
// none. Link results come back through a callback, and the tests call Platform::Update before they
// look at what it collected.
struct FolderCase {
    const char* name;
    std::optional<std::string> dataDir;
    std::map<std::string, std::string> environment;
    std::string data;
    std::string config;

    friend void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }
};

class DataFoldersLocate : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFoldersLocate, FromTheCommandLineThenXdgThenHome)
{
    const FolderCase& c = GetParam();
    // A variable that is absent gives no value, while one that is set but empty gives an empty
    // string; the table has a case for each.
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    std::optional<std::filesystem::path> dataDir;
    if (c.dataDir) {
        dataDir = *c.dataDir;
    }
    const auto folders = engine::LocateDataFolders(dataDir, lookup);
    EXPECT_EQ(folders.data, c.data);
    EXPECT_EQ(folders.config, c.config);
}

// A folder from the command line is used as it is, with config inside it: "/tmp/run" and
// "/tmp/run/config". Otherwise "tarvo" is appended to the XDG folders, or to the usual places
// under HOME. An XDG value that is relative ("rel") or empty counts as not set, so both fall back
// to HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFoldersLocate,
    ::testing::Values(
        FolderCase{"DataDirWins", "/tmp/run", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/run", "/tmp/run/config"},
        FolderCase{"Xdg",
                   std::nullopt,
                   {{"XDG_DATA_HOME", "/xd"}, {"XDG_CONFIG_HOME", "/xc"}, {"HOME", "/h"}},
                   "/xd/tarvo",
                   "/xc/tarvo"},
        FolderCase{"HomeFallback", std::nullopt, {{"HOME", "/h"}}, "/h/.local/share/tarvo", "/h/.config/tarvo"},
        FolderCase{"RelativeXdgIgnored",
                   std::nullopt,
                   {{"XDG_DATA_HOME", "rel"}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}},
                   "/h/.local/share/tarvo",
                   "/h/.config/tarvo"}));

TEST(DataFolders, WithoutAHomeTheRunNeedsADataDir)
{
    const auto empty = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    // With neither a given folder nor a single variable there is no place to fall back to, so
    // locating throws instead of choosing one.
    EXPECT_THROW(engine::LocateDataFolders(std::nullopt, empty), std::runtime_error);
}

TEST(DataFolders, AreCreatedWhenMissingAndAFileInTheWayIsAnError)
{
    testsupport::TempDir root;
    // Neither "a" nor "b" exists, so the missing parents have to be created as well.
    const engine::DataFolders nested{root / "a" / "b", root / "a" / "b" / "config"};
    engine::CreateDataFolders(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested.config));
    engine::CreateDataFolders(nested); // already there: fine

    // A plain file takes the place of the data folder, which must be reported and not mistaken for
    // a folder that is already there.
    std::ofstream(root / "file") << "not a folder";
    EXPECT_THROW(engine::CreateDataFolders({root / "file", root / "config"}), std::runtime_error);
}

struct LinkCase {
    const char* url;
    const char* opened; // null: refused

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.url; }
};

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyHttpsAndMailtoWithoutSpacesOrControlsAndMailOnlyWithTheGamesHeaders)
{
    const std::optional<std::string> link = engine::OpenableUrl(GetParam().url);
    EXPECT_EQ(link.has_value(), GetParam().opened != nullptr);
    // Both sides are tested first: on a mismatch the check above has already failed, and comparing
    // would read an empty optional or a null text.
    if (link && GetParam().opened) {
        EXPECT_EQ(*link, GetParam().opened);
    }

    // Headless runs answer the same and start nothing: only a refused link is told of, as given.
    engine::Screen screen;
    engine::HeadlessBackend backend(8, 8, screen);
    testsupport::TempDir data;
    const auto noOpener = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    engine::Platform platform({data.Path(), data / "config"}, backend, noOpener);
    std::vector<std::string> unopened;
    platform.OpenUrl(GetParam().url, [&](const std::string& address) { unopened.push_back(address); });
    platform.Update();
    // A refused link comes back exactly as it was given, and an accepted one gives no call at all,
    // even though no opener is set.
    EXPECT_EQ(unopened, GetParam().opened ? std::vector<std::string>{} : std::vector<std::string>{GetParam().url});
}

// The scheme is matched without regard to case, but the address keeps its spelling. Of a mail
// link's headers only subject and body survive, and only the first subject:
// "?subject=Hi&subject=Again&to=..." becomes "?subject=Hi". When none survive, the question mark
// goes too. Mail needs exactly one plain recipient, so a comma list, an encoded at sign, an
// address given only in "to" and a bare name are refused. So are plain http, other schemes, an
// address with nothing after the scheme, and spaces or line breaks anywhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, Links,
    ::testing::Values(
        LinkCase{"https://example.org/feedback?a=1&b=2", "https://example.org/feedback?a=1&b=2"},
        LinkCase{"HTTPS://example.org", "HTTPS://example.org"},
        LinkCase{"mailto:support@example.org?subject=Tarvo", "mailto:support@example.org?subject=Tarvo"},
        LinkCase{"mailto:support@example.org?Subject=Hi%20there&body=Level%203",
                 "mailto:support@example.org?Subject=Hi%20there&body=Level%203"},
        LinkCase{"mailto:support@example.org?attach=/etc/passwd", "mailto:support@example.org"},
        LinkCase{"mailto:support@example.org?subject=Hi&cc=other@example.org&bcc=x@example.org&attachment=~/.ssh/id",
                 "mailto:support@example.org?subject=Hi"},
        LinkCase{"mailto:support@example.org?subject=Hi&subject=Again&to=x@example.org",
                 "mailto:support@example.org?subject=Hi"},
        LinkCase{"mailto:a@example.org,b@example.org", nullptr}, LinkCase{"mailto:a%40example.org", nullptr},
        LinkCase{"mailto:?to=a@example.org", nullptr}, LinkCase{"mailto:nobody", nullptr},
        LinkCase{"https://", nullptr}, LinkCase{"mailto:", nullptr}, LinkCase{"http://example.org", nullptr},
        LinkCase{"file:///etc/passwd", nullptr}, LinkCase{"javascript:alert(1)", nullptr},
        LinkCase{"--help https://example.org", nullptr}, LinkCase{"https://example.org/a b", nullptr},
        LinkCase{"https://example.org/\nrm", nullptr}, LinkCase{"", nullptr}));

struct OpenerCase {
    const char* name;
    const char* script; // the opener's body; null: no opener at the path
    bool told;          // the link is told of as not opened

    friend void PrintTo(const OpenerCase& c, std::ostream* out) { *out << c.name; }
};

class Opener : public ::testing::TestWithParam<OpenerCase> {};

// A headless run given an opener waits for it, and tells on the next update of one that failed.
TEST_P(Opener, AFailedOrMissingOpenerIsToldOfWithTheLinkPassedOn)
{
    testsupport::TempDir dir;
    const std::filesystem::path program = dir / "opener";
    if (GetParam().script) {
        std::ofstream(program) << "#!/bin/sh\n" << GetParam().script << "\n";
        // A newly written file is not executable, and without this each scripted case would fail
        // just like the missing one.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // Only the opener's setting is answered. The path is given even when no file was written
    // there, which makes the "Missing" case a configured opener that cannot be started.
    const auto setting = [&](const std::string& name) -> std::optional<std::string> {
        return name == engine::kUrlOpenerSetting ? std::optional<std::string>(program.string()) : std::nullopt;
    };
    engine::Screen screen;
    engine::HeadlessBackend backend(8, 8, screen);
    engine::Platform platform({dir.Path(), dir / "config"}, backend, setting);
    std::vector<std::string> unopened;
    // The link carries a header that is stripped, so the address told of later is the shortened
    // one that was passed on, unlike a refused link, which is told of as given.
    platform.OpenUrl("mailto:support@example.org?attach=/etc/passwd",
                     [&](const std::string& address) { unopened.push_back(address); });
    platform.Update();
    EXPECT_EQ(unopened, GetParam().told ? std::vector<std::string>{"mailto:support@example.org"}
                                        : std::vector<std::string>{});
    // A second update must not repeat the report.
    platform.Update();
    EXPECT_EQ(unopened.size(), GetParam().told ? 1U : 0U) << "told of once";
}

// Only exit code 0 counts as opened. "exit 4" fails with a code of its own, while "kill -9 $$"
// makes the shell kill itself, so it ends by a signal and never returns an exit code.
INSTANTIATE_TEST_SUITE_P(Cases, Opener,
                         ::testing::Values(OpenerCase{"Opened", "exit 0", false},
                                           OpenerCase{"Missing", nullptr, true},
                                           OpenerCase{"Failed", "exit 4", true},
                                           OpenerCase{"Killed", "kill -9 $$", true}));

} // namespace
