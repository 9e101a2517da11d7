// The player record's run: binding the store and clocks, the first-use check, and the values held in memory.
#include "player/PlayerDataRun.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <random>

namespace tarvo {

namespace record {

// The state is local to the function, so it exists from the first call on, whatever order static
// objects in other source files are built in.
RunState& Run()
{
    static RunState state;
    return state;
}

// Runs the sanity check once per Bind, on first use. While no store is bound it returns without
// setting the flag, so a later call can still run the check.
void EnsureStarted()
{
    RunState& run = Run();
    if (run.started || !PlayerPrefsEx::IsBound()) {
        return;
    }
    // Set first: the check reads and writes through the same properties.
    run.started = true;
    PlayerData::CheckSanity();
}

// Turns "today_score" and 3 into "today_score_3". The index is not checked here, so callers must
// pass a valid one.
std::string ComposeKey(std::string_view prefix, int index)
{
    std::string key(prefix);
    key += '_';
    key += std::to_string(index);
    return key;
}

// Accepts an index that fits either the stored array or its default, whichever is longer. With 2
// entries stored and 10 by default, index 9 is accepted and 10 is refused with a log entry.
bool CheckEntryIndex(std::string_view key, int index, int storedLength, int defaultLength)
{
    if (index >= 0 && index < std::max(storedLength, defaultLength)) {
        return true;
    }
    engine::Log::Error("player record: entry ", index, " of \"", key, "\" is out of range; nothing stored");
    return false;
}

// Outside DIFF_JOURNEY this is the difficulty itself. In a journey the current level stands in for
// it and stops rising at 4: level 2 gives 2, level 9 gives 4, and with no level source the result
// is 0.
int FirezoneDifficulty()
{
    const Difficulty difficulty = PlayerData::difficulty();
    if (difficulty != DIFF_JOURNEY) {
        return difficulty;
    }
    const int level = PlayerData::CurrentLevel();
    return level <= 3 ? level : 4;
}

// Zero and negative sensitivities become 1.0, while a small positive one such as 0.25 is kept.
float PositiveSensitivity(float sensitivity)
{
    return sensitivity <= 0.0f ? 1.0f : sensitivity;
}

void RememberClassicDifficulty(Difficulty difficulty)
{
    if (IsClassicDifficulty(difficulty)) {
        PlayerData::LastSelectedClassicDifficulty.Store(difficulty);
    }
}

DateTime UtcNowDefault()
{
    return PlayerData::UtcNow();
}

// Builds a random UUID as 36 characters of lower-case hex and dashes. Two of the 16 bytes are
// partly overwritten with the version and variant marks, which leaves 122 random bits.
std::string NewUserId()
{
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(device() & 0xFF);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // the standard variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A dash goes before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        // The high half of the byte comes first, so 0x4A is written as "4a".
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

} // namespace record

using record::Run;

// Replaces the whole run state, so the flags, topics, promotion codes and score copy of the
// previous run are dropped and the sanity check will run again on the new store.
void PlayerData::Bind(engine::PreferenceStore& store, Sources sources)
{
    PlayerPrefsEx::Bind(store);
    record::RunState fresh;
    fresh.sources = std::move(sources);
    Run() = std::move(fresh);
}

// The clock and level sources go too: afterwards UtcNow uses the system clock and CurrentLevel
// returns 0.
void PlayerData::Unbind()
{
    PlayerPrefsEx::Unbind();
    Run() = record::RunState{};
}

DateTime PlayerData::UtcNow()
{
    const auto& utcNow = Run().sources.utcNow;
    return DateTime::FromTimePoint(utcNow ? utcNow() : std::chrono::system_clock::now());
}

int PlayerData::CurrentLevel()
{
    const auto& currentLevel = Run().sources.currentLevel;
    return currentLevel ? currentLevel() : 0;
}

// Built on first use with all flags on except 7 and 25. Changes made through the reference live in
// memory and are not written to the store; the reference must not be kept across Bind or Unbind,
// which destroy the array.
std::array<bool, PlayerData::kBackgrounds>& PlayerData::UseBkg()
{
    auto& flags = Run().useBkg;
    if (!flags) {
        flags.emplace();
        flags->fill(true);
        (*flags)[7] = false;
        (*flags)[25] = false;
    }
    return *flags;
}

std::vector<int> PlayerData::BoolArrayToIntArray(const std::vector<bool>& flags)
{
    std::vector<int> entries;
    entries.reserve(flags.size());
    for (const bool flag : flags) {
        entries.push_back(flag ? 1 : 0);
    }
    return entries;
}

// Only 1 counts as true, so 2 or -1 reads as false and would be written back as 0 by
// BoolArrayToIntArray.
std::vector<bool> PlayerData::IntArrayToBoolArray(const std::vector<int>& entries)
{
    std::vector<bool> flags;
    flags.reserve(entries.size());
    for (const int entry : entries) {
        flags.push_back(entry == 1);
    }
    return flags;
}

namespace {

// Loads the topics on first use and then serves them from memory. A name stored twice is taken
// once, at its first position.
std::vector<std::pair<std::string, bool>>& PushTopics()
{
    auto& topics = Run().pushTopics;
    if (!topics) {
        // The check has to run before the first read, so that it sees the store ahead of this
        // list.
        record::EnsureStarted();
        topics.emplace();
        if (PlayerPrefsEx::HasKey(PlayerData::KEY_PUSH_TOPICS_SUBSCRIBED)) {
            for (auto& topic : PlayerPrefsEx::GetStringArray(PlayerData::KEY_PUSH_TOPICS_SUBSCRIBED)) {
                if (std::none_of(topics->begin(), topics->end(),
                                 [&](const auto& known) { return known.first == topic; })) {
                    topics->emplace_back(std::move(topic), true);
                }
            }
        }
    }
    return *topics;
}

// A removed topic stays in memory as false, so it regains its old place if it is added again in
// the same run. The whole list is then written again, leaving out the topics marked false.
void SetPushTopic(const std::string& topic, bool subscribed)
{
    auto& topics = PushTopics();
    const auto found =
        std::find_if(topics.begin(), topics.end(), [&](const auto& known) { return known.first == topic; });
    if (found == topics.end()) {
        topics.emplace_back(topic, subscribed);
    } else {
        found->second = subscribed;
    }
    const std::vector<std::string> stored = PlayerData::GetSubscribedToPushTopicsWithPrefix("");
    PlayerPrefsEx::SetStringArray(PlayerData::KEY_PUSH_TOPICS_SUBSCRIBED, stored);
}

// Splits the pairs into two arrays of equal length and order; PromoCodes relies on this to join
// them again.
void StorePromoCodes(const std::vector<std::pair<std::string, int>>& codes)
{
    std::vector<std::string> names;
    std::vector<int> dateIds;
    for (const auto& [code, dateId] : codes) {
        names.push_back(code);
        dateIds.push_back(dateId);
    }
    PlayerPrefsEx::SetStringArray(PlayerData::KEY_PROMO_CODE_EXPIRATIONS_ID, names);
    PlayerPrefsEx::SetIntArray(PlayerData::KEY_PROMO_CODE_EXPIRATIONS, dateIds);
}

// Reads the codes once per run and leaves out those dated before today. Expiry is tested only
// during this load, so a code that expires later in the run stays until the next Bind.
std::vector<std::pair<std::string, int>>& PromoCodes()
{
    auto& codes = Run().promoCodes;
    if (codes) {
        return *codes;
    }
    record::EnsureStarted();
    codes.emplace();
    if (!PlayerPrefsEx::HasKey(PlayerData::KEY_PROMO_CODE_EXPIRATIONS_ID) ||
        !PlayerPrefsEx::HasKey(PlayerData::KEY_PROMO_CODE_EXPIRATIONS)) {
        StorePromoCodes(*codes);
        return *codes;
    }
    const auto names = PlayerPrefsEx::GetStringArray(PlayerData::KEY_PROMO_CODE_EXPIRATIONS_ID);
    const auto dateIds = PlayerPrefsEx::GetIntArray(PlayerData::KEY_PROMO_CODE_EXPIRATIONS);
    // With unequal lengths there is no telling which date belongs to which code, so both lists are
    // emptied.
    if (names.size() != dateIds.size()) {
        engine::Log::Warn("player record: ", names.size(), " promotion codes but ", dateIds.size(),
                          " dates stored; the codes are forgotten");
        StorePromoCodes(*codes);
        return *codes;
    }
    const int today = PlayerData::UtcNow().DateId();
    bool dropped = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A code dated today is still kept: with today as 100, a date id of 99 is dropped and 100
        // stays.
        if (dateIds[i] < today) {
            dropped = true;
            continue;
        }
        const auto found =
            std::find_if(codes->begin(), codes->end(), [&](const auto& known) { return known.first == names[i]; });
        if (found == codes->end()) {
            codes->emplace_back(names[i], dateIds[i]);
        } else {
            // For a code stored twice, the later entry's date wins but the first position is kept.
            found->second = dateIds[i];
        }
    }
    if (dropped) {
        StorePromoCodes(*codes);
    }
    return *codes;
}

} // namespace

// A topic that was removed and one that was never added both give false.
bool PlayerData::IsSubscribedToPushTopic(const std::string& topic)
{
    for (const auto& [known, subscribed] : PushTopics()) {
        if (known == topic) {
            return subscribed;
        }
    }
    return false;
}

void PlayerData::AddSubscribedToPushTopic(const std::string& topic)
{
    SetPushTopic(topic, true);
}

void PlayerData::RemoveSubscribedToPushTopic(const std::string& topic)
{
    SetPushTopic(topic, false);
}

std::vector<std::string> PlayerData::GetSubscribedToPushTopicsWithPrefix(std::string_view prefix)
{
    std::vector<std::string> topics;
    for (const auto& [topic, subscribed] : PushTopics()) {
        if (subscribed && topic.starts_with(prefix)) {
            topics.push_back(topic);
        }
    }
    return topics;
}

// Also returns kUnknownPromoCode for a code that had expired when the list was loaded.
int PlayerData::GetLastUsedExpirationDateIDForPromoCode(const std::string& code)
{
    for (const auto& [known, dateId] : PromoCodes()) {
        if (known == code) {
            return dateId;
        }
    }
    return kUnknownPromoCode;
}

// The date is not compared with today: a past date is saved and found during this run, then
// dropped at the next load.
void PlayerData::SaveLastUsedExpirationDateIDForPromoCode(const std::string& code, int dateId)
{
    auto& codes = PromoCodes();
    const auto found = std::find_if(codes.begin(), codes.end(), [&](const auto& known) { return known.first == code; });
    if (found == codes.end()) {
        codes.emplace_back(code, dateId);
    } else {
        found->second = dateId;
    }
    StorePromoCodes(codes);
}

} // namespace tarvo
