// Deep links: whose a link is, a promotion's single use, the bonus it gives (only amounts within
// bounds), the piece set it switches to (only https addresses and plain names), and the messages
// that tell the player.
#include "economy/GameInventory.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextMarkup.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/TarvoSetRules.h"
#include "play/DateIds.h"
#include "play/art/ArtLibrary.h"
#include "player/PlayerData.h"
#include "player/TextParse.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>
#include <vector>

namespace tarvo {

namespace {
// What one link may give at most: far above any bonus pack, far below a balance's limit.
constexpr int kMaxLinkCoins = 1'000'000;
constexpr int kMaxLinkGoodies = 1'000;
constexpr std::string_view kCongratulations = "Congratulations";
constexpr std::string_view kBonusAdded = "Your bonus has been added to your account.";
constexpr std::string_view kInvalidBonus = "Invalid Bonus";
constexpr std::string_view kBonusInvalid = "Sorry this bonus is invalid";
constexpr std::string_view kBonusUsedOnce = "Sorry this bonus can only be used once";
constexpr std::string_view kBonusExpired = "Sorry this bonus has expired";
// The goodies (and coins, as "gold") whose grant the congratulation lists.
constexpr std::string_view kShownItems[] = {"mulligan", "stone", "row_builder", "wildcard", "gold"};

const std::string* Find(const DeepLinkParameters& parameters, std::string_view name)
{
    const auto found = parameters.find(std::string(name));
    return found == parameters.end() ? nullptr : &found->second;
}

// A link's type as it is matched: blanks around it dropped, in lower case.
std::string LinkType(const std::string& value)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(value.begin(), value.end(), blank);
    const auto last = std::find_if_not(value.rbegin(), value.rend(), blank).base();
    std::string type(first, first < last ? last : first);
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

// An integer of the link, 0 when it is not one.
int NumberOr0(const std::string* value)
{
    int number = 0;
    return value && ParseInt(*value, number) ? number : 0;
}

// How much of something a link gives: its value as a whole number from 1 to the cap, else none.
std::optional<int> LinkAmount(const DeepLinkParameters& parameters, std::string_view name)
{
    const std::string* value = Find(parameters, name);
    int amount = 0;
    const int cap = name == "coins" || name == "gold" ? kMaxLinkCoins : kMaxLinkGoodies;
    if (!value || !ParseInt(*value, amount) || amount < 1 || amount > cap) {
        return std::nullopt;
    }
    return amount;
}

// The amount given; a value named that gives nothing is logged.
std::optional<int> GrantedAmount(const DeepLinkParameters& parameters, std::string_view name)
{
    const auto amount = LinkAmount(parameters, name);
    if (!amount && Find(parameters, name)) {
        engine::Log::Warn("link: ", name, " is not a whole number from 1 to ",
                          name == "coins" || name == "gold" ? kMaxLinkCoins : kMaxLinkGoodies, "; none is given");
    }
    return amount;
}

// The pictures the congratulation's lines name.
std::vector<engine::RichTextSprite> GoodieSprites()
{
    constexpr int kSpritePixels = 64;
    ArtLibrary& art = ArtLibrary::Instance();
    std::vector<engine::RichTextSprite> sprites;
    for (const auto& [name, id] : {std::pair{"mulligan", ArtId::Mulligan}, std::pair{"stone", ArtId::Stone},
                                   std::pair{"row_builder", ArtId::RowBuilder}, std::pair{"wildcard", ArtId::Wildcard},
                                   std::pair{"gold", ArtId::Coin}}) {
        sprites.push_back({name, art.Texture(id, 0, kSpritePixels)});
    }
    return sprites;
}

} // namespace

bool GameManager::HandleDeepLink(const DeepLinkParameters& parameters, bool checkIfPromoExpired, bool checkUserID,
                                 bool showErrorMessage)
{
    const std::string* typeValue = Find(parameters, "url_type");
    if (!typeValue) {
        return false;
    }
    const std::string type = LinkType(*typeValue);
    bool promoHasBeenUsed = false;
    if (type == "bonuspack" || type == "load_game") {
        if (checkUserID && !IsCorrectUserID(parameters)) {
            drawInvalidMessage(showErrorMessage);
            return false;
        }
        if (checkIfPromoExpired && HasPromoExpired(parameters, true, promoHasBeenUsed)) {
            drawExpiredMessage(promoHasBeenUsed, showErrorMessage);
            return false;
        }
        bool result = false;
        bool anythingGiven = false;
        if (const auto coins = GrantedAmount(parameters, "coins")) {
            GameInventory::giveCurrency(*coins);
            result = anythingGiven = true;
        }
        // The result is the last item's of the list that the link names.
        for (const std::string_view item : GameInventory::VIRTUAL_ITEMS) {
            if (!Find(parameters, item)) {
                continue;
            }
            result = false;
            const auto amount = GrantedAmount(parameters, item);
            if (!amount) {
                continue;
            }
            GoodieType goodie = Mulligan;
            if (item == "gold") {
                GameInventory::giveCurrency(*amount);
                anythingGiven = true;
            } else if (GameInventory::StringToGoodieType(item, goodie)) {
                GameInventory::give(goodie, *amount);
                anythingGiven = true;
            }
            result = true;
        }
        // A congratulation for nothing given would tell the player something false.
        if (anythingGiven && Find(parameters, "showMessage") && *Find(parameters, "showMessage") == "1") {
            drawCongratsMessage(parameters);
        }
        return result;
    }
    if (type == "remotetarvoset" || type == "tarvosetfromname") {
        const bool fromLink = type == "remotetarvoset";
        if ((checkUserID && !IsCorrectUserID(parameters)) ||
            (checkIfPromoExpired && HasPromoExpired(parameters, true, promoHasBeenUsed)) ||
            RemoteConfigSettings::instance().DisableAllDynamicLinkTarvoSets()) {
            return false;
        }
        const std::string* urlBase = Find(parameters, "urlBase");
        const std::string* name = Find(parameters, "tarvosetName");
        const std::string* extension = Find(parameters, "fileExtension");
        const std::string* expiration = Find(parameters, "tarvosetExpirationDate");
        if (!name || !expiration || (fromLink && (!urlBase || !extension))) {
            return false;
        }
        const int expirationDateId = NumberOr0(expiration);
        if (name->empty() || (fromLink && urlBase->empty())) {
            return false;
        }
        // The link's words become an address and a path: the piece-set downloads' rules hold.
        const bool safe =
            TarvoSetRules::IsSafeWord(*name) &&
            (!fromLink || (TarvoSetRules::IsAllowedBaseUrl(*urlBase, tarvoSetsFromFiles) &&
                           TarvoSetRules::IsSafeWord(*extension) && TarvoSetRules::IsAllowedExtension(*extension)));
        if (!safe) {
            engine::Log::Warn("link: refused the piece set '", name->substr(0, TarvoSetRules::kMaxNameLength),
                              "' (only https addresses, names of letters, digits, _ and -, and png pictures)");
            return false;
        }
        if (fromLink) {
            StartRoutine(loadRemoteTarvoSet(*urlBase, *name, *extension, std::numeric_limits<double>::max(), 0));
            PlayerData::DynamicLinkRemoteTarvoSetType.Set("LoadFromLink");
            PlayerData::DynamicLinkRemoteTarvoSetUrlBase.Set(*urlBase);
            PlayerData::DynamicLinkRemoteTarvoSetfileExtension.Set(*extension);
        } else {
            loadTarvoSetByName(*name);
            PlayerData::DynamicLinkRemoteTarvoSetType.Set("LoadByName");
        }
        PlayerData::DynamicLinkRemoteTarvoSetName.Set(*name);
        PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID.Set(expirationDateId);
        return true;
    }
    drawExpiredMessage(false, showErrorMessage);
    return false;
}

bool GameManager::IsCorrectUserID(const DeepLinkParameters& parameters)
{
    const std::string* value = Find(parameters, "userID");
    // An empty id names no player, not even one who has no backend id yet.
    if (!value || value->empty()) {
        return false;
    }
    return *value == PlayerData::userId() || *value == PlayerData::BackendAuthUserId();
}

bool GameManager::HasPromoExpired(const DeepLinkParameters& parameters, bool savePromoUsedIfNotExpired,
                                  bool& promoHasBeenUsed)
{
    promoHasBeenUsed = false;
    const std::string* code = Find(parameters, "promocode");
    const int expiration = NumberOr0(Find(parameters, "expirationDate"));
    if (!code) {
        return true;
    }
    const int today = GetTodaysDateAsDateID();
    if (expiration < today) {
        return true;
    }
    const int last = PlayerData::GetLastUsedExpirationDateIDForPromoCode(*code);
    promoHasBeenUsed = last >= today;
    if (last < today && savePromoUsedIfNotExpired) {
        PlayerData::SaveLastUsedExpirationDateIDForPromoCode(*code, expiration);
    }
    return last >= today;
}

void GameManager::drawInvalidMessage(bool showErrorMessage)
{
    if (showErrorMessage) {
        ShowInfoWindowTextMesh(std::string(kInvalidBonus) + "\n\n" + std::string(kBonusInvalid), {});
    }
}

void GameManager::drawExpiredMessage(bool promoHasBeenUsed, bool showErrorMessage)
{
    if (showErrorMessage) {
        ShowInfoWindowTextMesh(
            std::string(kInvalidBonus) + "\n\n" + std::string(promoHasBeenUsed ? kBonusUsedOnce : kBonusExpired), {});
    }
}

void GameManager::drawCongratsMessage(const DeepLinkParameters& parameters)
{
    std::string lines;
    for (const std::string_view item : GameInventory::VIRTUAL_ITEMS) {
        const bool shown = std::ranges::find(kShownItems, item) != std::end(kShownItems);
        // The number given, never the link's own text; what gives nothing has no line.
        const auto amount = shown ? LinkAmount(parameters, item) : std::nullopt;
        if (amount) {
            lines += (lines.empty() ? "" : "\n") + ("<sprite name=" + std::string(item) + ">  <color=white>X " +
                                                    std::to_string(*amount) + "</color>");
        }
    }
    // The link's own words are shown as they are: no tag of theirs is read.
    const std::string* title = Find(parameters, "messageTitleKey");
    const std::string* description = Find(parameters, "messageDescription");
    Dialogs().InfoLabelTextMesh->SetSprites(GoodieSprites());
    ShowInfoWindowTextMesh(
        "<b>" + (title ? engine::EscapeRichText(*title) : std::string(kCongratulations)) + "</b>\n\n" +
            (description ? engine::EscapeRichText(*description) : std::string(kBonusAdded)) + "\n\n" + lines,
        {});
}

} // namespace tarvo
