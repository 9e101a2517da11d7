// The player's profile as the online backend keeps it: a snapshot of the player record and the
// device, made anew for every write, and the Unix-time conversions of the record's dates.
#pragma once

#include "player/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

struct UserProfile {
    std::string InstallDateID;
    std::string UserID;
    std::string BackendAuthUserId;
    std::string SocialID;
    std::string SocialEmail;
    std::string SocialLastName;
    std::string SocialFirstName;
    std::string LastActiveDateID;
    int ActiveDaysInARow = 0;
    int NumberOfSessions = 0;
    int TotalActiveDaysSinceInstall = 0;
    std::string LastRateUsFlowDate;
    std::string LastUserProfileUpdateDateID;
    std::int64_t LastUserProfileUpdateDateInMillis = 0;
    std::string PushToken;
    bool UserDisabledPushNotifications = false;
    int GoldBalance = 0;
    std::string AppVersion;
    std::string AppBuildGUID;
    std::string DeviceModel;
    std::string DeviceType;
    std::string OperatingSystem;
    std::string Language;
    int UTCOffsetInMinutes = 0;
    int GamesPlayed = 0;
    int GamesWon = 0;
    std::vector<int> GamesPlayedDiff;
    std::vector<int> GamesWonDiff;
    std::string BetaEmail;
    std::string BetaName;
    bool IsBeta = false;
    std::string ArenaDisplayName;
    std::string ArenaID;
    std::string ArenaTournamentPlayerID;
    std::string ArenaAvatarURL;
    std::string ArenaFlagURL;

    // Fills every field from the player record (bound) and the platform; the session count stays 0.
    void init();
    // One flat object, its keys the fields' names in their order. Texts that are not UTF-8 (an
    // edited record) are written with replacement characters, never dropped or thrown on.
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;

    // Whole milliseconds or seconds from the epoch to the record's UTC now.
    static std::int64_t GetCurrentUnixTimestampMillis();
    static std::int64_t GetCurrentUnixTimestampSeconds();
    // 1970-01-01 00:00:00 UTC plus the count; counts beyond the calendar give its first or last day.
    static DateTime DateTimeFromUnixTimestampMillis(std::int64_t milliseconds);
    static DateTime DateTimeFromUnixTimestampSeconds(std::int64_t seconds);
};

} // namespace tarvo
