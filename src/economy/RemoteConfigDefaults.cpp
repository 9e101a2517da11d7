// The built-in defaults of every remote value: the table handed to the service before each fetch.
#include "economy/RemoteConfigSettings.h"

#include "base/GameSettings.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tarvo {

namespace {

// Builds the table of default remote values, keyed as the remote service knows them. The list of
// keys is a macro; getRemoteConfigDefaultsDict expands it with a macro of its own, so each entry
// becomes one insertion and its default expression is evaluated there. The texts, links and ids
// are plain constants, while the tutorial level is assembled as JSON on demand and one value is
// read from the game's settings.
std::string Text(const char* text)
{
    return text;
}

// The same address is written out again inside the two texts below, so a change here has to be
// made there as well.
constexpr const char* kPrivacyPolicyUrl = "https://tarvo.example/privacy-policy";
constexpr const char* kShortPrivacyContentText =
    "By pressing play you confirm that you accept and have read our "
    "<color=#3C78FFFF><u><link=\"https://tarvo.example/privacy-policy\">Privacy Policy</link></u></color>";
constexpr const char* kAcceptanceTermsText =
    "By playing this game you consent to the collection of information about you and your device. We use it to "
    "provide our games and services, including for:\n"
    "    • optimization\n"
    "    • preventing fraud\n"
    "    • customizing in-game offers\n"
    "    • verifying purchases\n"
    "and for the other purposes set out in our "
    "<color=#3C78FFFF><u><link=\"https://tarvo.example/privacy-policy\">Privacy Policy</link></u></color>, "
    "marketing and advertising included.";
// Here the link target is the placeholder {1}, not a fixed address, so the text must be formatted
// before it is shown. The age also appears in the next text, and the two must agree.
constexpr const char* kSmallPrintText =
    "By pressing the \u201cPLAY\u201d button below, I confirm I am 16 years old or older. I have read and agree to "
    "TARVO\u2019s <color=#3C78FFFF><u><link=\"{1}\">Privacy Policy</link></u></color>";
constexpr const char* kIfYouDoNotAgreeText = "If you do not agree or are under age 16, please exit this application";
constexpr const char* kContactMail = "support@tarvo.example";
// The placeholders are matched by number, not by position: {3} comes first in the address and {1}
// is not used.
constexpr const char* kFeedbackFormUrl = "https://forms.tarvo.example/feedback/viewform?"
                                         "usp=pp_url&entry.1591633300={3}&entry.485428648={2}&entry.213458693={0}";
constexpr const char* kGamesPageUrl = "https://tarvo.example/games";
constexpr const char* kGamesPortalUrl = "https://games.tarvo.example/";
constexpr const char* kMerchandiseUrl = "https://shop.tarvo.example/";
constexpr const char* kKeplowAppStoreUrl = "https://tarvo.example/keplow/app-store";
constexpr const char* kKeplowMarketUrl = "market://details?id=example.tarvo.keplow";
// Adjacent raw literals join into one line of JSON. The "order" values are quoted because
// ParseStoreItems refuses the whole list when one of them is a number.
constexpr const char* kStoreItemsJson =
    R"({"ItemAttributesArray":[)"
    R"({"order":"0","imageURL":"https://storage.tarvo.example/merch/CollegiateTShirt.png",)"
    R"("itemURL":"https://shop.tarvo.example/products/collegiate-t-shirt"},)"
    R"({"order":"1","imageURL":"https://storage.tarvo.example/merch/popSocket.png",)"
    R"("itemURL":"https://shop.tarvo.example/products/pop-socket"}]})";
constexpr const char* kIosGameId = "1000000001";
constexpr const char* kMacOsGameId = "1000000002";
// Contains letters, so the ids are kept as text on each platform.
constexpr const char* kWindowsGameId = "9NTARVO00001";
constexpr const char* kMacOsSchemeUrl = "https://tarvo.example/store/macos/review/";
constexpr const char* kWindowsSchemeUrl = "https://tarvo.example/store/windows/review/";
constexpr const char* kVendorStoreSchemeUrl = "https://tarvo.example/store/vendor/review/";
constexpr const char* kVendorStorePackageName = "example.tarvo.crest";
constexpr const char* kTarvoSetBaseUrl = "https://storage.tarvo.example/tarvosets/";
// The shape ParseIntArray reads: whole numbers in a list under "a".
constexpr const char* kGameTypeIdsJson = "{\n  \"a\": [\n    0,\n    1,\n    2,\n    3,\n    4,\n    5,\n    6\n  ]\n}";

// The tutorial's one level: 19 groups of 19 piece kinds, empty but for the leading values below.
std::string TutorialPuzzleJson()
{
    constexpr int kGroups = 19;
    constexpr int kEmpty = 10;
    // Only the first 10 groups have leading values, four or five each; the other 9 stay empty
    // throughout. A row here may have at most 19 values, or it would run into the next group.
    const std::vector<std::vector<int>> leading{
        {0, 1, 4, 5},    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 4, 5}, {2, 1, 6, 6, 4},
        {0, 0, 4, 5, 4}, {0, 1, 4, 5}, {0, 1, 4, 5}, {0, 1, 4, 5}, {0, 1, 4, 5},
    };
    // One flat list of 19 * 19 = 361 cells, filled with the empty value first so that only the
    // leading ones need writing.
    std::vector<int> values(kGroups * kGroups, kEmpty);
    for (std::size_t group = 0; group < leading.size(); ++group) {
        for (std::size_t j = 0; j < leading[group].size(); ++j) {
            // Groups lie one after another: group 4, position 2 is cell 2 + 19 * 4 = 78 and gets
            // 6.
            values[j + kGroups * group] = leading[group][j];
        }
    }
    // The ordered type writes members in the order they are added; the plain one would sort them
    // by name.
    nlohmann::ordered_json level;
    level["MapValueOneDimention"] = values;
    level["DangerSteps"] = 18;
    level["kBallColumns"] = 10;
    level["kBallRows"] = 4;
    level["kBallSize"] = 24;
    level["BallsAllowed"] = 200;
    level["Name"] = "Getting Started";
    nlohmann::ordered_json levels;
    // Calling array() makes clear that a list with one level is wanted; bare braces around a
    // single value can be taken as a copy of it.
    levels["Map"] = nlohmann::ordered_json::array({level});
    return levels.dump();
}

// The key is a setting of the game, not a value of the code.
std::string EncryptionKeySetting()
{
    return GameSettingText("encryptionKey_string").value_or("");
}

} // namespace

engine::RemoteDefaults RemoteConfigSettings::getRemoteConfigDefaultsDict()
{
    engine::RemoteDefaults defaults;
// Each list entry has four parts, but only the key and the default are used here. The macro is
// undefined right after, so the name is free for another expansion.
#define TARVO_REMOTE_CONFIG_DEFAULT(type, name, key, defaultValue) defaults.emplace(key, defaultValue);
    TARVO_REMOTE_CONFIG_KEYS(TARVO_REMOTE_CONFIG_DEFAULT)
#undef TARVO_REMOTE_CONFIG_DEFAULT
    return defaults;
}

} // namespace tarvo
