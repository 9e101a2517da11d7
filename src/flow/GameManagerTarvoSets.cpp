// Piece sets: choosing the deep-link or the remotely configured set, loading it from the game's
// resources or downloading it through the file cache, and applying it (after the game in progress).
#include "base/ResourceTexts.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/FileCache.h"
#include "engine/platform/Platform.h"
#include "flow/DownloadedPictures.h"
#include "flow/GameManager.h"
#include "flow/TarvoSetRules.h"
#include "play/CachedDownload.h"
#include "play/DateIds.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace tarvo {

namespace {

// Replaces the pictures of the pieces as a whole set or not at all. loadNewTarvoSetIfNeeded picks
// the source; a named set is read at once, while a linked one is fetched by a routine that can run
// over many frames. Both end in setNewTarvoset, which checks the set before it changes a picture.
// remoteTarvoSetLoaded tells the start-up wait that the attempt is over, whether or not it worked.
// A downloaded set that arrives during a game is held in tarvoSetToLoad until GameInProgress turns
// false.
constexpr const char* kLoadByName = "LoadByName";
constexpr const char* kLoadFromLink = "LoadFromLink";
constexpr const char* kCacheFolder = "TarvoSets";
// A cache folder holding more files than this is emptied before a download.
constexpr std::size_t kMaxCachedFiles = 20;

// One map serves all controllers and is built on first use. Its keys rise with each registration,
// so listeners are called in the order they were added.
std::map<int, GameManager::TarvoSetListener>& Listeners()
{
    static std::map<int, GameManager::TarvoSetListener> listeners;
    return listeners;
}

void RaiseTarvoSetDoneLoading(bool success, const GameManager::TarvoSet& pictures)
{
    // A copy: a listener may remove itself.
    const auto listeners = Listeners();
    // Because of the copy, a listener removed by an earlier one during this round is still called
    // once more.
    for (const auto& [id, listener] : listeners) {
        listener(success, pictures);
    }
}

// "01" to "16".
std::string TwoDigits(std::size_t number)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02zu", number);
    return text;
}

void ReportFileFailure(const std::string& what)
{
    engine::Log::Warn("piece set: exception: ", what);
    AnalyticsComponent::RemoteTarvoSetError("exception: " + what);
}

} // namespace

// The first id is 1, and ids are not reused after a removal, so an old id cannot remove a newer
// listener.
int GameManager::AddTarvoSetDoneLoadingListener(TarvoSetListener listener)
{
    static int nextId = 0;
    Listeners()[++nextId] = std::move(listener);
    return nextId;
}

void GameManager::RemoveTarvoSetDoneLoadingListener(int id)
{
    // Erasing an id that is not in the map does nothing, so removing twice does no harm.
    Listeners().erase(id);
}

// A deep-link set that has not expired goes before the remotely configured one. The configured set
// has its own expiry date and is looked at just when the deep-link set is out of date.
void GameManager::loadNewTarvoSetIfNeeded()
{
    RemoteConfigSettings& remote = RemoteConfigSettings::instance();
    if (remote.DisableAllDynamicLinkTarvoSets()) {
        // The lowest possible date retires a stored deep-link set before the check below reads it.
        PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID.Set(std::numeric_limits<std::int32_t>::min());
    }
    const int today = GetTodaysDateAsDateID();
    constexpr double kNoHourLimit = std::numeric_limits<double>::max();
    if (!TarvoSetRules::IsValid(PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID(), today)) {
        const std::string type = remote.TarvoSetLoadingType();
        if (TarvoSetRules::IsValid(remote.TarvoSetExpirationDateID(), today)) {
            if (type == kLoadByName) {
                loadTarvoSetByName(remote.TarvoSetName());
            } else if (type == kLoadFromLink) {
                StartRoutine(loadRemoteTarvoSet(remote.TarvoSetBaseurl(), remote.TarvoSetName(), "png", kNoHourLimit,
                                                remote.TarvoSetAbsoluteDateIDRefresh()));
                // Leaves without setting remoteTarvoSetLoaded: the routine does that when the
                // download ends, and setting it here would let start-up go on without the
                // pictures.
                return;
            }
        }
    } else {
        const std::string type = PlayerData::DynamicLinkRemoteTarvoSetType();
        if (type == kLoadByName) {
            loadTarvoSetByName(PlayerData::DynamicLinkRemoteTarvoSetName());
        } else if (type == kLoadFromLink) {
            StartRoutine(loadRemoteTarvoSet(PlayerData::DynamicLinkRemoteTarvoSetUrlBase(),
                                            PlayerData::DynamicLinkRemoteTarvoSetName(),
                                            PlayerData::DynamicLinkRemoteTarvoSetfileExtension(), kNoHourLimit, 0));
            return;
        }
    }
    // Reached when nothing has to be downloaded: no valid set, an unknown type, or a named set
    // that was loaded or refused. Start-up then has nothing to wait for.
    remoteTarvoSetLoaded = true;
}

void GameManager::loadTarvoSetByName(const std::string& name)
{
    // The name becomes part of a file path, so it is checked before any path is built.
    if (!TarvoSetRules::IsSafeWord(name)) {
        engine::Log::Warn("piece set: refused the set name '", name.substr(0, TarvoSetRules::kMaxNameLength), "'");
        AnalyticsComponent::fireLoadTarvoSetByNameFailEvent(name);
        return;
    }
    TarvoSet pictures;
    // File numbers start at 1: a set called gems begins with gems/gems_01.png. One missing or
    // unreadable picture abandons the set, and the pieces keep what they have.
    for (std::size_t i = 1; i <= kTarvoSetSize; ++i) {
        const std::string file = "Sprites/tarvosets/" + name + "/" + name + "_" + TwoDigits(i) + ".png";
        const std::filesystem::path path = ResourceRoot() / file;
        std::error_code error;
        // The error_code form reports a failed check as false and does not throw, so it ends as a
        // missing picture.
        auto picture = std::filesystem::is_regular_file(path, error) ? engine::Texture::FromPngFile(path) : nullptr;
        if (!picture) {
            engine::Log::Warn("piece set: no picture ", file);
            AnalyticsComponent::fireLoadTarvoSetByNameFailEvent(name);
            return;
        }
        pictures.push_back(std::move(picture));
    }
    setNewTarvoset(pictures);
    AnalyticsComponent::fireLoadTarvoSetByNameSuccessEvent(name);
}

// The texts are taken by value because the routine outlives the call that starts it: after the
// first wait a reference could point to a string that is gone.
engine::Routine GameManager::loadRemoteTarvoSet(std::string baseurl, std::string tarvoset, std::string fileExtension,
                                                double hoursUntilCacheRefresh, int absoluteDateIDToRefreshCache)
{
    // Cleared before the first wait, so the start-up routine that runs next sees the download as
    // pending.
    remoteTarvoSetLoaded = false;
    TarvoSet pictures;
    // All parts of the address are checked before the first request. A refusal skips the loop but
    // still runs the reporting below, so listeners and the start-up wait get their answer.
    bool success = TarvoSetRules::IsAllowedBaseUrl(baseurl, tarvoSetsFromFiles) &&
                   TarvoSetRules::IsSafeWord(tarvoset) && TarvoSetRules::IsSafeWord(fileExtension) &&
                   TarvoSetRules::IsAllowedExtension(fileExtension);
    const engine::Engine* services = GetScene().GetEngine();
    if (!success) {
        engine::Log::Warn("piece set: refused the download of '", tarvoset.substr(0, TarvoSetRules::kMaxNameLength),
                          "' (only https addresses, names of letters, digits, _ and -, and png pictures)");
    } else if (services && services->platform) {
        // A folder that cannot be trimmed is reported and the download goes on.
        if (const auto failure =
                DownloadedPictures::TrimCacheFolder(services->platform->DataFolder() / kCacheFolder, kMaxCachedFiles)) {
            ReportFileFailure(*failure);
        }
    }
    // Pictures are fetched one after another, and the first failure ends the loop. Number 3 of a
    // png set called gems is asked for as gems/gems_03.png below the base address and cached as
    // gems_03.
    for (std::size_t i = 1; success && i <= kTarvoSetSize; ++i) {
        const std::string number = TwoDigits(i);
        const std::string url = baseurl + tarvoset + "/" + tarvoset + "_" + number + "." + fileExtension;
        const std::string cacheName = tarvoset + "_" + number;
        const auto download =
            getCachedWWW(*this, url, kCacheFolder, cacheName, hoursUntilCacheRefresh, absoluteDateIDToRefreshCache);
        if (!download) {
            success = false;
            break;
        }
        // A download that is done already, for instance one answered from the cache, needs no
        // wait.
        if (!download->IsDone()) {
            // The frame keeps the download; the wait only looks at it (a plain pointer keeps the
            // awaited predicate trivially copyable, which the compiler's coroutines need here).
            const CachedDownload* const watched = download.get();
            co_await engine::WaitUntil{[watched] { return watched->IsDone(); }};
        }
        auto picture =
            download->Succeeded() ? DownloadedPictures::Decode(download->Bytes(), "piece set: " + cacheName) : nullptr;
        if (!picture) {
            engine::Log::Warn("piece set: ", url,
                              " failed: ", download->Error().empty() ? "no picture" : download->Error());
            // A cached copy that is no picture would fail every later run too.
            if (services && services->platform) {
                engine::FileCache(services->platform->DataFolder() / kCacheFolder).Remove(cacheName);
            }
            success = false;
            break;
        }
        pictures.push_back(std::move(picture));
    }
    if (!success) {
        // Listeners get an empty set on failure, not the pictures that happened to arrive first.
        pictures.clear();
    }
    // Listeners are told before the flag is set, so they have run by the time the start-up wait
    // can go on.
    RaiseTarvoSetDoneLoading(success, pictures);
    remoteTarvoSetLoaded = true;
    if (!success) {
        AnalyticsComponent::fireLoadRemoteTarvoSetFailEvent(baseurl, tarvoset);
        co_return;
    }
    AnalyticsComponent::fireLoadRemoteTarvoSetSuccessEvent(baseurl, tarvoset);
    // Outside a game the set is applied at once. During one it is stored, and the routine sleeps
    // until the game is over, so pieces do not change their look in mid-game.
    if (!GameInProgress()) {
        setNewTarvoset(pictures);
        co_return;
    }
    tarvoSetToLoad = std::move(pictures);
    loadTarvoSetWhenGameIsDone = true;
    co_await engine::WaitUntil{[this] { return !GameInProgress(); }};
    applyTarvoSetWhenGameIsDone();
}

// Clearing the flag first makes a second call do nothing. If two downloads wait for the same game
// to end, the later set has replaced the earlier one, and whichever routine wakes first applies
// it.
void GameManager::applyTarvoSetWhenGameIsDone()
{
    if (!loadTarvoSetWhenGameIsDone) {
        return;
    }
    loadTarvoSetWhenGameIsDone = false;
    setNewTarvoset(tarvoSetToLoad);
    tarvoSetToLoad.clear();
}

// Pauses, the bonus and the step to the next level still belong to a running game, unless the
// player has lost.
bool GameManager::GameInProgress() const
{
    switch (Mode) {
    case MODE_PLAYGAME:
    case MODE_PAUSE:
    case MODE_BONUS:
    case MODE_PAUSE_GAME_PLAY:
    case MODE_ADJUST_AIM_SENSITIVITY:
    case MODE_NEXTLEVEL:
        return !WeDied;
    default:
        return false;
    }
}

void GameManager::setNewTarvoset(const TarvoSet& pictures)
{
    // The check comes before the first assignment, so a short or incomplete set changes nothing.
    // It also keeps the indexes below in range.
    if (pictures.size() != kTarvoSetSize || std::ranges::any_of(pictures, [](const auto& p) { return !p; })) {
        engine::Log::Warn("piece set: ", pictures.size(), " pictures (or a missing one) instead of ", kTarvoSetSize,
                          "; the pieces keep their pictures");
        return;
    }
    TarvoPictures* const kinds[] = {&JakeSprites,  &ZodSprites,     &MidoribeSprites, &GejiSprites,
                                    &SunnySprites, &MildredSprites, &SpikeSprites,    &SkullSprites};
    constexpr std::size_t kKinds = std::size(kinds);
    // The set holds two pictures for each of the eight kinds, first pictures first: JakeSprites
    // gets numbers 1 and 9, SkullSprites 8 and 16. The order of the kinds array therefore has to
    // follow the numbering of the files.
    for (std::size_t k = 0; k < kKinds; ++k) {
        *kinds[k] = {pictures[k], pictures[k + kKinds]};
    }
    // Geji is a separate copy of the first GejiSprites picture, so it must be renewed after the
    // loop or it would keep the old set's picture.
    Geji = GejiSprites.front();
}

} // namespace tarvo
