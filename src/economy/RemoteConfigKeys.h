// The table of remotely configured values: property type, property name, key and built-in default.
// The defaults name constants of RemoteConfigDefaults.cpp; the stored type is the default's type.
#pragma once

// X(property type, property name, "key", default)
#define TARVO_REMOTE_CONFIG_KEYS(X)                                                                                    \
    /* Advertising and rewarded videos. */                                                                             \
    X(std::int64_t, InterstitialSecondsFromNowToResetConstraintsAfterInterstitialIsShown, "TimeBetweenInterstitial",   \
      std::int32_t{600})                                                                                               \
    X(bool, InterstitialsBetweenPuzzlesOn, "InterstitialBetweenPuzzlesOn", true)                                       \
    X(bool, RewardedVideoOfferOn, "RewardedVideoOfferOn", true)                                                        \
    X(std::int64_t, RewardedVideoEventFiredTimeoutInSeconds, "RewardedVideoEventFiredTimeoutInSeconds",                \
      std::int64_t{1})                                                                                                 \
    X(float, RewardVideoLoadTimeoutInSeconds, "RewardVideoLoadTimeoutInSeconds", 7.0f)                                 \
    /* Analytics, push messaging and controls. */                                                                      \
    X(bool, ReportSetModeToAnalytics, "reportSetModeToAnalytics", true)                                                \
    X(bool, ReportInvalidSetModeToAnalytics, "reportInvalidSetModeToAnalytics", true)                                  \
    X(std::int64_t, FcmIOSOptInAfterXGames, "FcmIOSOptInAfterXGames", std::int32_t{2})                                 \
    X(float, SecondsToHoldFirezoneToMove, "secondsToHoldFirezoneToMove", 0.3f)                                         \
    X(float, MaxZoomY, "MaxZoomY", 1.3f)                                                                               \
    /* Start-up, privacy and legal texts. */                                                                           \
    X(bool, ForceAppUpdate, "ForceAppUpdate", false)                                                                   \
    X(bool, PromtAcceptPrivacyPolicyEnabled, "PromtAcceptPrivacyPolicyEnabled", true)                                  \
    X(bool, PromtPreTrackingAttPopupEnabled, "PromtPreTrackinAttPopupEnabled", false)                                  \
    X(bool, ShortAcceptanceTermsOn, "ShortAcceptanceTermsOn", true)                                                    \
    X(std::string, ShortPrivacyTitleText, "ShortPrivacyTitleText", Text("First Things First!"))                        \
    X(std::string, ShortPrivacyContentText, "ShortPrivacyContentText", Text(kShortPrivacyContentText))                 \
    X(std::string, AcceptanceTermsTextIos, "AcceptanceTermsTextIos", Text(kAcceptanceTermsText))                       \
    X(std::string, AcceptanceTermsTextAndroid, "AcceptanceTermsTextAndroid", Text(kAcceptanceTermsText))               \
    X(std::string, SmallPrintTextIos, "SmallPrintTextIos", Text(kSmallPrintText))                                      \
    X(std::string, SmallPrintTextAndroid, "SmallPrintTextAndroid", Text(kSmallPrintText))                              \
    X(std::string, IfYouDoNotAgreeTextIos, "IfYouDoNotAgreeTextIos", Text(kIfYouDoNotAgreeText))                       \
    X(std::string, IfYouDoNotAgreeTextAndroid, "IfYouDoNotAgreeTextAndroid", Text(kIfYouDoNotAgreeText))               \
    X(std::string, IosEulaUrl, "IosEulaUrl", Text(""))                                                                 \
    X(std::string, AndroidEulaUrl, "AndroidEulaUrl", Text(""))                                                         \
    X(std::string, IosPrivacyPolicyUrl, "IosPrivacyPolicyUrl", Text(kPrivacyPolicyUrl))                                \
    X(std::string, AndroidPrivacyPolicyUrl, "AndroidPrivacyPolicyUrl", Text(kPrivacyPolicyUrl))                        \
    X(bool, AlwaysPlayPlease, "AlwaysPlayPlease", false)                                                               \
    /* Contact, feedback, sharing and links. */                                                                        \
    X(std::string, EmailContactIOS, "emailContactIos", Text(kContactMail))                                             \
    X(std::string, EmailContactAndroid, "emailContactAndroid", Text(kContactMail))                                     \
    X(std::string, ReportBugURL, "ReportBugURL", Text(kFeedbackFormUrl))                                               \
    X(std::string, FeatureRequestURL, "FeatureRequestURL", Text(kFeedbackFormUrl))                                     \
    X(std::string, SendGeneralInputURL, "SendGeneralInputURL", Text(kFeedbackFormUrl))                                 \
    X(std::string, ShareUrl, "ShareUrl", Text(kGamesPageUrl))                                                          \
    X(std::string, ShareTextFormat, "ShareTextFormat", Text("Tarvo Tournaments! Play for real prizes!\n{0}"))          \
    X(std::string, MoreGamesURL, "MoreGamesUrl", Text(kGamesPortalUrl))                                                \
    X(std::string, TarvoGearUrl, "TarvoGearUrl", Text(kMerchandiseUrl))                                                \
    X(bool, EnableCrossSellTarvoKeplowBanner, "enableTarvoKeplowBanner", true)                                         \
    X(bool, EnableTarvoGearBanner, "enableTarvoGearBanner", true)                                                      \
    X(std::string, IosTarvoKeplowUrl, "IosTarvoKeplowUrl", Text(kKeplowAppStoreUrl))                                   \
    X(std::string, AndroidTarvoKeplowUrl, "AndroidTarvoKeplowUrl", Text(kKeplowMarketUrl))                             \
    X(std::int64_t, MaxTarvoGearCacheFiles, "MaxTarvoGearCacheFiles", std::int64_t{20})                                \
    X(std::string, StoreItems, "StoreItems", Text(kStoreItemsJson))                                                    \
    /* Store pages. */                                                                                                 \
    X(std::int64_t, RateUsNumberOfActiveDaysBeforeShowing, "RateUsNumberOfActiveDaysBeforeShowing", std::int32_t{3})   \
    X(std::int64_t, RateUsMinimumNumberOfDaysBetweenShowing, "RateUsMinimumNumberOfDaysBetweenShowing",                \
      std::int32_t{180})                                                                                               \
    X(std::string, IosGameId, "IosGameId", Text(kIosGameId))                                                           \
    X(std::string, MacOsGameId, "MacosGameId", Text(kMacOsGameId))                                                     \
    X(std::string, WindowsGameId, "WindowsosGameId", Text(kWindowsGameId))                                             \
    X(std::string, MacOsSchemeUrl, "MacosSchemeUrl", Text(kMacOsSchemeUrl))                                            \
    X(std::string, WindowsSchemeUrl, "WindowsSchemeUrl", Text(kWindowsSchemeUrl))                                      \
    X(std::string, VendorStoreSchemeUrl, "VendorStoreSchemeUrl", Text(kVendorStoreSchemeUrl))                          \
    X(std::string, VendorStorePackageName, "VendorStorePackageName", Text(kVendorStorePackageName))                    \
    /* Goodie packs bought with coins: amounts are goodies, prices are coins. */                                       \
    X(int, WildcardPack1Amount, "WildcardPack1Amount", std::int32_t{3})                                                \
    X(int, WildcardPack1Price, "WildcardPack1Price", std::int32_t{29})                                                 \
    X(int, WildcardPack2Amount, "WildcardPack2Amount", std::int32_t{9})                                                \
    X(int, WildcardPack2Price, "WildcardPack2Price", std::int32_t{73})                                                 \
    X(int, WildcardPack3Amount, "WildcardPack3Amount", std::int32_t{18})                                               \
    X(int, WildcardPack3Price, "WildcardPack3Price", std::int32_t{128})                                                \
    X(int, StonePack1Amount, "StonePack1Amount", std::int32_t{3})                                                      \
    X(int, StonePack1Price, "StonePack1Price", std::int32_t{39})                                                       \
    X(int, StonePack2Amount, "StonePack2Amount", std::int32_t{6})                                                      \
    X(int, StonePack2Price, "StonePack2Price", std::int32_t{66})                                                       \
    X(int, StonePack3Amount, "StonePack3Amount", std::int32_t{9})                                                      \
    X(int, StonePack3Price, "StonePack3Price", std::int32_t{88})                                                       \
    X(int, RowbuilderPack1Amount, "RowbuilderPack1Amount", std::int32_t{3})                                            \
    X(int, RowbuilderPack1Price, "RowbuilderPack1Price", std::int32_t{19})                                             \
    X(int, RowbuilderPack2Amount, "RowbuilderPack2Amount", std::int32_t{9})                                            \
    X(int, RowbuilderPack2Price, "RowbuilderPack2Price", std::int32_t{49})                                             \
    X(int, RowbuilderPack3Amount, "RowbuilderPack3Amount", std::int32_t{18})                                           \
    X(int, RowbuilderPack3Price, "RowbuilderPack3Price", std::int32_t{88})                                             \
    X(int, MulliganPack1Amount, "MulliganPack1Amount", std::int32_t{3})                                                \
    X(int, MulliganPack1Price, "MulliganPack1Price", std::int32_t{9})                                                  \
    X(int, MulliganPack2Amount, "MulliganPack2Amount", std::int32_t{9})                                                \
    X(int, MulliganPack2Price, "MulliganPack2Price", std::int32_t{24})                                                 \
    X(int, MulliganPack3Amount, "MulliganPack3Amount", std::int32_t{18})                                               \
    X(int, MulliganPack3Price, "MulliganPack3Price", std::int32_t{44})                                                 \
    /* Revive and daily reward. */                                                                                     \
    X(int, Revive1Price, "Revive1Price", std::int32_t{10})                                                             \
    X(int, Revive2Price, "Revive2Price", std::int32_t{20})                                                             \
    X(int, Revive3Price, "Revive3Price", std::int32_t{30})                                                             \
    X(int, DailyRewardNumberOfGoldOnDay0, "DRNumOfGoldOnDay0", std::int64_t{0})                                        \
    X(int, DailyRewardNumberOfGoldOnDay1, "DRNumOfGoldOnDay1", std::int64_t{0})                                        \
    X(int, DailyRewardNumberOfGoldOnDay2, "DRNumOfGoldOnDay2", std::int64_t{0})                                        \
    X(int, DailyRewardNumberOfGoldOnDay3, "DRNumOfGoldOnDay3", std::int64_t{0})                                        \
    X(int, DailyRewardNumberOfGoldOnDay4, "DRNumOfGoldOnDay4", std::int64_t{0})                                        \
    X(int, DailyRewardNumberOfGoldOnDay5, "DRNumOfGoldOnDay5", std::int64_t{1})                                        \
    X(int, DailyRewardNumberOfGoldOnDay6, "DRNumOfGoldOnDay6", std::int64_t{0})                                        \
    /* Piece sets. */                                                                                                  \
    X(std::string, TarvoSetLoadingType, "TarvoSetLoadingType", Text("none"))                                           \
    X(int, TarvoSetExpirationDateID, "TarvoSetExpirationDateID", std::numeric_limits<std::int32_t>::max())             \
    X(std::string, TarvoSetName, "TarvoSetName", Text("halloweennewwithoutsome"))                                      \
    X(std::string, TarvoSetBaseurl, "TarvoSetBaseurl", Text(kTarvoSetBaseUrl))                                         \
    X(int, TarvoSetAbsoluteDateIDRefresh, "TarvoSetAbsoluteDateIDRefresh", std::numeric_limits<std::int32_t>::min())   \
    X(bool, DisableAllDynamicLinkTarvoSets, "DisableAllDynamicLinkTarvoSets", false)                                   \
    /* Online services, leaderboards, tournaments and tutorial. */                                                     \
    X(bool, UpdateDatabaseAfterGameEnabled, "UpdateDBAfterGameEnabled", true)                                          \
    X(bool, IsBackendDatabaseEnabled, "IsBackendDatabaseEnabled", true)                                                \
    X(bool, IsGrantGoodiesFromRTDBEnabled, "IsGrantGoodiesFromRTDBEnabled", true)                                      \
    X(bool, GameServicesNoCache, "GameServicesNoCache", true)                                                          \
    X(std::int64_t, LeaderBoardMaxScoresToShow, "leaderBoardMaxScoresToShow", std::int64_t{100})                       \
    X(std::string, SupportedGameTypeIdsJson, "GameTypeIdsJson", Text(kGameTypeIdsJson))                                \
    X(std::string, TutorialPuzzle, "tutorial_puzzle", TutorialPuzzleJson())                                            \
    X(std::string, EncryptionKey, "encryptionKey_string", EncryptionKeySetting())
