// Addresses the desktop cannot open (no xdg-open, a failing one, or an address refused) and a text it
// cannot share: each button shows a message window with the address, Copy puts it on the clipboard
// and OK closes the window, on the start screen and on the game scene's opt-in and forced update.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

enum class Opener { Logged, Missing, Failing };

struct AddressCase {
    const char* name;
    Opener opener;
    const char* remoteConfig; // planted remote configuration; null: none
    bool gameScene;           // a first run's game scene, else a returning player's start screen
    const char* taps;         // reach the button; the message is up by frame 80
    const char* close;        // the message's Copy or OK
    const char* logged;       // why the address was not opened
    const char* copied;       // the start of what Copy put on the clipboard; null: OK was pressed

    friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }
};

constexpr const char* kCopyOnStartScreen = "90 tap 536 428\n";
constexpr const char* kOkOnStartScreen = "90 tap 743 428\n";
constexpr const char* kCopyInGame = "90 tap 766 444\n";
constexpr const char* kOkInGame = "90 tap 513 444\n";

const AddressCase kCases[] = {
    {"MoreGamesWithAFailingXdgOpen", Opener::Failing, nullptr, false, "60 tap 862 596\n", kCopyOnStartScreen,
     "xdg-open could not open https://games.tarvo.example/: it ended with 3", "https://games.tarvo.example/"},
    {"ContactUsWithoutXdgOpen", Opener::Missing, nullptr, false, "50 tap 418 596\n60 tap 482 516\n", kCopyOnStartScreen,
     "cannot start xdg-open", "https://forms.tarvo.example/feedback/"},
    {"MoreGamesRefused", Opener::Logged, R"json({"MoreGamesUrl":"javascript:alert(1)"})json", false, "60 tap 862 596\n",
     kCopyOnStartScreen, "not opening a link that is not https: or mailto:", "javascript:alert(1)"},
    {"ShareWithoutAShareSheet", Opener::Logged, nullptr, false, "60 tap 640 596\n", kCopyOnStartScreen,
     "shared: Tarvo Tournaments! Play for real prizes!", "Tarvo Tournaments! Play for real prizes!\nhttps://"},
    {"PrivacyPolicyInTheGameScene", Opener::Failing, nullptr, true, "60 tap 640 553\n", kOkInGame,
     "xdg-open could not open https://tarvo.example/privacy-policy", nullptr},
    {"AnOkOnTheStartScreenCopiesNothing", Opener::Failing, nullptr, false, "60 tap 862 596\n", kOkOnStartScreen,
     "xdg-open could not open https://games.tarvo.example/", nullptr},
    {"UpdateAppOnTheForcedUpdateScreen", Opener::Missing, R"json({"ForceAppUpdate":true})json", true,
     "60 tap 640 490\n", kCopyInGame, "cannot start xdg-open", "https://tarvo.example/store/vendor/review/"},
    {"PrivacyPolicyCopiedInTheGameScene", Opener::Missing, nullptr, true, "60 tap 640 553\n", kCopyInGame,
     "cannot start xdg-open", "https://tarvo.example/privacy-policy"},
};

class UnopenedAddress : public ::testing::TestWithParam<AddressCase> {};

// Pixels that differ between the two pictures inside the message window's box.
int ChangedInMessageBox(const engine::PixelImage& a, const engine::PixelImage& b)
{
    int changed = 0;
    for (int y = 250; y < 480; ++y) {
        for (int x = 420; x < 860; ++x) {
            const engine::Color32 p = a.At(x, y);
            const engine::Color32 q = b.At(x, y);
            changed += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ? 1 : 0;
        }
    }
    return changed;
}

TEST_P(UnopenedAddress, TheMessageShowsTheAddressAndCopyPutsItOnTheClipboard)
{
    const AddressCase& c = GetParam();
    testsupport::TempDir dir;
    std::vector<std::string> environment;
    if (c.opener != Opener::Logged) {
        // The desktop's opener looked up on a PATH of our own: absent, or a script that fails.
        const auto bin = dir / "bin";
        std::filesystem::create_directories(bin);
        if (c.opener == Opener::Failing) {
            std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 3\n";
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }
        environment = {"TARVO_URL_OPENER=xdg-open", "PATH=" + bin.string()};
    }
    if (c.remoteConfig) {
        std::filesystem::create_directories(dir / "data" / "config");
        std::ofstream(dir / "data" / "config" / "remote-config.json") << c.remoteConfig;
    }
    const auto shown = dir / "shown.png";
    const auto closed = dir / "closed.png";
    const e2e::Run run = e2e::RunTarvoHeadless(
        dir, std::string(c.taps) + c.close, 100, c.gameScene ? std::vector<std::string>{} : e2e::ReturningPlayer(),
        "7",
        {.intoGame = c.gameScene,
         .draw = true,
         .extraArgs = {"--size", "1280x720", "--screenshot", "80:" + shown.string(), "--screenshot",
                       "99:" + closed.string()}},
        environment);
    const std::string& log = run.result.err;
    ASSERT_EQ(run.result.exitCode, 0) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(log.find("tarvo error: ") == std::string::npos, c.opener != Opener::Missing) << log;
    const auto copiedAt = log.find("copied to the clipboard: ");
    ASSERT_EQ(copiedAt != std::string::npos, c.copied != nullptr) << log;
    if (c.copied) {
        EXPECT_EQ(log.compare(copiedAt + 25, std::string_view(c.copied).size(), c.copied), 0) << log;
    }

    const auto during = engine::LoadPngImage(shown);
    const auto after = engine::LoadPngImage(closed);
    ASSERT_TRUE(during && after);
    EXPECT_GT(ChangedInMessageBox(*during, *after), 20000) << "the message window was up, then gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, UnopenedAddress, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

} // namespace
