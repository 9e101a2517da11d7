// Filling the profile from the player record and writing it as JSON.
#include "player/UserProfile.h"

#include "engine/platform/Platform.h"
#include "player/PlayerData.h"

#include <chrono>

namespace tarvo {

void UserProfile::init()
{
    const DateTime now = PlayerData::UtcNow();
    InstallDateID = PlayerData::InstallDate().DateIdText();
    UserID = PlayerData::userId();
    BackendAuthUserId = PlayerData::BackendAuthUserId();
    SocialID = PlayerData::SocialID();
    SocialEmail = PlayerData::SocialEmail();
    SocialLastName = PlayerData::SocialLastName();
    SocialFirstName = PlayerData::SocialFirstName();
    LastActiveDateID = PlayerData::LastActiveDate().DateIdText();
    ActiveDaysInARow = PlayerData::ActiveDaysInARow();
    NumberOfSessions = 0;
    TotalActiveDaysSinceInstall = PlayerData::TotalActiveDaysSinceInstall();
    LastRateUsFlowDate = PlayerData::LastRateUsFlowDate().GeneralText();
    LastUserProfileUpdateDateID = now.DateIdText();
    LastUserProfileUpdateDateInMillis = now.UnixMillis();
    PushToken = PlayerData::fcmToken();
    UserDisabledPushNotifications = PlayerData::UserDisabledPushNotifications();
    GoldBalance = PlayerData::CoinBalance();
    AppVersion = engine::Platform::ApplicationVersion();
    AppBuildGUID = engine::Platform::BuildIdentifier();
    DeviceModel = engine::Platform::DeviceModel();
    DeviceType = engine::Platform::DeviceType();
    OperatingSystem = engine::Platform::OperatingSystem();
    Language = engine::Platform::SystemLanguage();
    // Whole minutes, the fraction dropped.
    UTCOffsetInMinutes =
        static_cast<int>(engine::Platform::LocalUtcOffsetSeconds(std::chrono::system_clock::now()) / 60);
    GamesPlayed = PlayerData::GamesPlayed();
    GamesWon = PlayerData::GamesWon();
    GamesPlayedDiff = PlayerData::GamesPlayedDiff();
    GamesWonDiff = PlayerData::GamesWonDiff();
    BetaEmail = PlayerData::BetaEmail();
    BetaName = PlayerData::BetaName();
    IsBeta = PlayerData::IsBeta();
    ArenaDisplayName = PlayerData::ArenaDisplayName();
    ArenaID = PlayerData::ArenaID();
    ArenaTournamentPlayerID = PlayerData::ArenaTournamentPlayerID();
    ArenaAvatarURL = PlayerData::ArenaAvatarURL();
    ArenaFlagURL = PlayerData::ArenaFlagURL();
}

nlohmann::ordered_json UserProfile::ToJson() const
{
    nlohmann::ordered_json json;
    json["InstallDateID"] = InstallDateID;
    json["UserID"] = UserID;
    json["BackendAuthUserId"] = BackendAuthUserId;
    json["SocialID"] = SocialID;
    json["SocialEmail"] = SocialEmail;
    json["SocialLastName"] = SocialLastName;
    json["SocialFirstName"] = SocialFirstName;
    json["LastActiveDateID"] = LastActiveDateID;
    json["ActiveDaysInARow"] = ActiveDaysInARow;
    json["NumberOfSessions"] = NumberOfSessions;
    json["TotalActiveDaysSinceInstall"] = TotalActiveDaysSinceInstall;
    json["LastRateUsFlowDate"] = LastRateUsFlowDate;
    json["LastUserProfileUpdateDateID"] = LastUserProfileUpdateDateID;
    json["LastUserProfileUpdateDateInMillis"] = LastUserProfileUpdateDateInMillis;
    json["PushToken"] = PushToken;
    json["UserDisabledPushNotifications"] = UserDisabledPushNotifications;
    json["GoldBalance"] = GoldBalance;
    json["AppVersion"] = AppVersion;
    json["AppBuildGUID"] = AppBuildGUID;
    json["DeviceModel"] = DeviceModel;
    json["DeviceType"] = DeviceType;
    json["OperatingSystem"] = OperatingSystem;
    json["Language"] = Language;
    json["UTCOffsetInMinutes"] = UTCOffsetInMinutes;
    json["GamesPlayed"] = GamesPlayed;
    json["GamesWon"] = GamesWon;
    json["GamesPlayedDiff"] = GamesPlayedDiff;
    json["GamesWonDiff"] = GamesWonDiff;
    json["BetaEmail"] = BetaEmail;
    json["BetaName"] = BetaName;
    json["IsBeta"] = IsBeta;
    json["ArenaDisplayName"] = ArenaDisplayName;
    json["ArenaID"] = ArenaID;
    json["ArenaTournamentPlayerID"] = ArenaTournamentPlayerID;
    json["ArenaAvatarURL"] = ArenaAvatarURL;
    json["ArenaFlagURL"] = ArenaFlagURL;
    return json;
}

std::string UserProfile::ToJsonText() const
{
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::int64_t UserProfile::GetCurrentUnixTimestampMillis()
{
    return PlayerData::UtcNow().UnixMillis();
}

std::int64_t UserProfile::GetCurrentUnixTimestampSeconds()
{
    return PlayerData::UtcNow().UnixSeconds();
}

DateTime UserProfile::DateTimeFromUnixTimestampMillis(std::int64_t milliseconds)
{
    return DateTime::FromUnixMillis(milliseconds);
}

DateTime UserProfile::DateTimeFromUnixTimestampSeconds(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds);
}

} // namespace tarvo
