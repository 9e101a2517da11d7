// Analytics: one operation per reportable happening, each assembling its event's parameters.
#include "services/AnalyticsComponent.h"

#include "services/AnalyticsNames.h"

namespace tarvo {

namespace {

using Names = AnalyticsComponent::BackendAnalyticsEventAndParameterNames;
using Parameter = AnalyticsComponent::ParameterForAnalytics;

// Currency name sent with the revive events. EarnVirtualCurrency and SpendVirtualCurrency don't
// use it; they report the currency their caller passes.
constexpr const char* kGold = "gold";
constexpr const char* kCrossSellProduct = "tarvo_keplow";
// Upper bound, in bytes, on the url reported with remote set events. The cut is substr(0, 90): a
// url of 120 bytes is reported as its first 90, a shorter one whole. Starting at position 0 is
// valid for an empty url too, so the cut needs no length check.
constexpr std::size_t kMaxReportedUrlLength = 90;

// Asks levelNameAsString() anew on each call instead of keeping a copy, so an event carries the
// name returned at the moment its parameters are built.
Parameter Level()
{
    return {Names::ParameterLevelName(), AnalyticsComponent::levelNameAsString()};
}

} // namespace

// Shared path for events whose sole parameter is the level. Events that add their own parameters
// put Level() in their list themselves and call LogEvent directly.
void AnalyticsComponent::LogLevelEvent(const char* eventName)
{
    LogEvent(eventName, {Level()});
}

// Reports the state passed in as "on" under the generic value parameter, so the toggle events
// share one layout and are told apart by event name alone.
void AnalyticsComponent::LogToggle(const char* eventName, bool on)
{
    LogEvent(eventName, {Parameter::Flag(Names::ParameterValue(), on), Level()});
}

// Start-up, remote configuration and errors.

void AnalyticsComponent::RemoteConfigTimedOutFirstTimeFetched()
{
    // The timed-out and succeeded outcomes write the same user property with different text, so
    // the two texts must stay distinct. In both, the property is set before the event is logged.
    SetUserProperty(USERPROP_GENERIC_PARAM_1, "first_rc_timed_out");
    LogEvent(EVT_RC_TIMED_OUT_FIRST_RUN);
}

void AnalyticsComponent::RemoteConfigSucceededFirstTimeFetched()
{
    SetUserProperty(USERPROP_GENERIC_PARAM_1, "first_rc_success");
    LogEvent(EVT_RC_SUCCEEDED_FIRST_RUN);
}

void AnalyticsComponent::RemoteConfigFetchTaskStatus(const std::string& status, const std::string& extra)
{
    // Both strings go out as given; unlike the urls of the remote set events, they are not
    // shortened here.
    LogEvent(EVT_RC_FETCH_STATUS, {{PARAM_FETCH_STATUS, status}, {PARAM_FETCH_EXTRA_DATA, extra}});
}

void AnalyticsComponent::ErrorDetected(const std::string& error)
{
    LogEvent(EVT_ERROR_DETECTED, {{PARAM_ERROR, error}});
}

void AnalyticsComponent::FailedToLoadFirstRewardVideo()
{
    LogEvent(EVT_FAILED_TO_LOAD_FIRST_RV);
}

void AnalyticsComponent::fireLoadRemoteTarvoSetSuccessEvent(const std::string& url, const std::string& name)
{
    // Only the url is cut to kMaxReportedUrlLength; the name is sent whole.
    LogEvent(EVT_REMOTE_TARVO_SET_LOADED_SUCCESS,
             {{PARAM_TARVO_SET_URL, url.substr(0, kMaxReportedUrlLength)}, {PARAM_TARVO_SET_NAME, name}});
}

void AnalyticsComponent::fireLoadRemoteTarvoSetFailEvent(const std::string& url, const std::string& name)
{
    // Uses the same cut as the success event, so a given url reads the same in both and the two
    // outcomes can be compared.
    LogEvent(EVT_REMOTE_TARVO_SET_LOADED_FAIL,
             {{PARAM_TARVO_SET_URL, url.substr(0, kMaxReportedUrlLength)}, {PARAM_TARVO_SET_NAME, name}});
}

void AnalyticsComponent::RemoteTarvoSetError(const std::string& error)
{
    LogEvent(EVT_REMOTE_TARVO_SET_ERROR, {{PARAM_ERROR, error}});
}

void AnalyticsComponent::fireLoadTarvoSetByNameSuccessEvent(const std::string& name)
{
    // A load by name has no url to report, which is why it has its own pair of events instead of
    // sharing those of the remote sets.
    LogEvent(EVT_TARVO_SET_BY_NAME_LOADED_SUCCESS, {{PARAM_TARVO_SET_NAME, name}});
}

void AnalyticsComponent::fireLoadTarvoSetByNameFailEvent(const std::string& name)
{
    LogEvent(EVT_TARVO_SET_BY_NAME_LOADED_FAIL, {{PARAM_TARVO_SET_NAME, name}});
}

void AnalyticsComponent::ArenaFunctionCalledBeforeLaunched(const std::string& function)
{
    LogEvent(EVT_ARENA_NOT_LAUNCHED, {{PARAM_FUNCTION_NAME, function}});
}

// Modes, application life and pausing.

void AnalyticsComponent::SetMode(GameMode current, GameMode next, GameMode currentOld, GameMode nextOld,
                                 SetGameModeType type, bool invalid, SetModeReports reports)
{
    // Modes and type are sent as enumerator names, not numbers, so reports don't depend on the
    // enumerations' numeric order. The list is built once and serves both events below.
    std::vector<ParameterForAnalytics> parameters{
        {PARAM_CURRENT_MODE, EnumeratorName(current)},        {PARAM_NEW_MODE, EnumeratorName(next)},
        {PARAM_CURRENT_OLD_MODE, EnumeratorName(currentOld)}, {PARAM_NEW_OLD_MODE, EnumeratorName(nextOld)},
        {PARAM_SET_GAME_MODE_TYPE, EnumeratorName(type)},
    };
    // The two reports are independent. An invalid change with both switches on logs
    // EVT_SET_MODE_INVALID and then EVT_SET_MODE; a valid change with only invalidChange on logs
    // nothing.
    if (invalid && reports.invalidChange) {
        LogEvent(EVT_SET_MODE_INVALID, parameters);
    }
    if (reports.everyChange) {
        // Appended after the invalid-change event has been logged, so that event has five
        // parameters and this one six. Moving the line up would add the flag to an event whose
        // name already says it.
        parameters.push_back(Parameter::Flag(PARAM_SET_GAME_MODE_INVALID, invalid));
        LogEvent(EVT_SET_MODE, parameters);
    }
}

void AnalyticsComponent::OnApplicationPauseEvent(bool paused)
{
    // One event covers both directions; the flag tells going into the pause (true) from coming
    // back (false).
    LogEvent(EVT_ON_APPLICATION_PAUSE, {Parameter::Flag(PARAM_PAUSED, paused)});
}

void AnalyticsComponent::OnApplicationQuitEvent()
{
    LogEvent(EVT_ON_APPLICATION_QUIT);
}

void AnalyticsComponent::PauseGame()
{
    LogEvent(EVT_PAUSE_GAME);
}

void AnalyticsComponent::ResumePausedGame()
{
    LogEvent(EVT_RESUME_PAUSED_GAME);
}

void AnalyticsComponent::EndGameClicked()
{
    LogLevelEvent(EVT_END_GAME_CLICK);
}

void AnalyticsComponent::ConfirmedAbortGame()
{
    LogLevelEvent(EVT_CONFIRMED_ABORT_GAME);
}

void AnalyticsComponent::DismissAbortGame()
{
    LogLevelEvent(EVT_DISMISS_ABORT_GAME);
}

// Games, saved games and revives.

void AnalyticsComponent::LevelStart(std::int64_t gameNumber, const std::string& sessionId)
{
    // Game number and session id are sent under the same parameters by LevelStart, LevelResume and
    // LevelEnd, so the events of one game can be joined. Keep the three in step when changing
    // either.
    LogEvent(Names::EventLevelStart(),
             {Level(), {PARAM_GAME_NUMBER_SEED, gameNumber}, {PARAM_GAME_SESSION_ID, sessionId}});
}

void AnalyticsComponent::LevelResume(std::int64_t gameNumber, const std::string& sessionId, double seconds)
{
    // Adds the play time to what LevelStart sends. The seconds come from the caller; nothing is
    // measured or rounded here.
    LogEvent(EVT_LEVEL_RESUME, {Level(),
                                {PARAM_GAME_NUMBER_SEED, gameNumber},
                                {PARAM_GAME_SESSION_ID, sessionId},
                                {PARAM_TOTAL_PLAY_TIME_SECONDS, seconds}});
}

void AnalyticsComponent::LevelResumeFailed(const std::string& error)
{
    // The resume, save and delete failures carry the error text alone, without level, game number
    // or session id.
    LogEvent(EVT_LEVEL_RESUME_FAILED, {{PARAM_ERROR, error}});
}

void AnalyticsComponent::LevelSaveFailed(const std::string& error)
{
    LogEvent(EVT_LEVEL_SAVE_FAILED, {{PARAM_ERROR, error}});
}

void AnalyticsComponent::DeleteSaveFailed(const std::string& error)
{
    LogEvent(EVT_DELETE_SAVE_FAILED, {{PARAM_ERROR, error}});
}

void AnalyticsComponent::LevelEnd(bool win, std::int64_t gameNumber, const std::string& sessionId, double seconds)
{
    // Won and lost games share this event and differ in the success flag, so a count of wins has
    // to filter on that parameter.
    LogEvent(Names::EventLevelEnd(), {Level(),
                                      Parameter::Flag(Names::ParameterSuccess(), win),
                                      {PARAM_GAME_NUMBER_SEED, gameNumber},
                                      {PARAM_GAME_SESSION_ID, sessionId},
                                      {PARAM_TOTAL_PLAY_TIME_SECONDS, seconds}});
}

void AnalyticsComponent::ResumeSavedGameClick()
{
    LogEvent(EVT_RESUME_SAVED_GAME_CLICK);
}

void AnalyticsComponent::DismissResumeSavedGame()
{
    LogEvent(EVT_DISMISS_RESUME_SAVED_GAME);
}

void AnalyticsComponent::RunMulligan()
{
    LogLevelEvent(EVT_RUN_MILLIGAN);
}

void AnalyticsComponent::TutorialBegin()
{
    LogEvent(Names::EventTutorialBegin());
}

void AnalyticsComponent::TutorialComplete()
{
    LogEvent(Names::EventTutorialComplete());
}

// Builds the same eight parameters for showing, dismissing and using an offer, so the three events
// can be compared field by field. A parameter added here appears in all three.
void AnalyticsComponent::fireReviveEvent(const char* eventName, const ReviveOffer& offer, const std::string& source)
{
    // With the free option on screen, neither a price nor the video option counts.
    const bool paid = !offer.freeOptionShowing;
    // With goldPrice 50 and the video option showing, the event reports 50 and a set video flag.
    // If the free option is showing as well, it reports 0 and a cleared flag. The currency is sent
    // in both cases, even beside a price of 0.
    LogEvent(eventName, {Level(),
                         {Names::ParameterValue(), paid ? offer.goldPrice : std::int64_t{0}},
                         {Names::ParameterVirtualCurrencyName(), kGold},
                         Parameter::Flag(PARAM_RWRD_VIDEO_OPTION_SHWNG, paid && offer.rewardedVideoOptionShowing),
                         {PARAM_REVIVE_NUM_IN_ROW, offer.revivesInARow},
                         Parameter::Flag(PARAM_REVIVE_DIED_FRM_WALL, offer.diedFromWall),
                         {PARAM_NUM_WALL_DROPS, offer.wallDrops},
                         {Names::ParameterCheckoutOption(), source}});
}

void AnalyticsComponent::ShowReviveOffer(const ReviveOffer& offer)
{
    // Showing and dismissing an offer have no source to pass on, so a fixed literal fills the
    // checkout option; only ReviveGame forwards one from its caller.
    fireReviveEvent(EVT_REVIVE_SHOW, offer, "");
}

void AnalyticsComponent::DismissReviveOffer(const ReviveOffer& offer)
{
    fireReviveEvent(EVT_REVIVE_DISMISSED, offer, "");
}

void AnalyticsComponent::ReviveGame(const ReviveOffer& offer, const std::string& source)
{
    fireReviveEvent(EVT_REVIVE_GAME, offer, source);
}

// Settings and controls.

void AnalyticsComponent::ToggleSound(bool on)
{
    LogToggle(EVT_TOGGLE_SOUND, on);
}

void AnalyticsComponent::ToggleAimer(bool on)
{
    LogToggle(EVT_TOGGLE_AIMER, on);
}

void AnalyticsComponent::ToggleGyro(bool on)
{
    LogToggle(EVT_TOGGLE_GYRO, on);
}

void AnalyticsComponent::ToggleFireZone(bool on)
{
    LogToggle(EVT_TOGGLE_FIREZONE, on);
}

void AnalyticsComponent::OpenAimSensitivity()
{
    LogEvent(EVT_OPEN_AIM_SENSITIVITY);
}

void AnalyticsComponent::SetAimSensitivity(double value)
{
    // The number goes out as given, without a range check or rounding, under the same parameter
    // that carries the on/off flag in the toggle events.
    LogEvent(EVT_SET_AIM_SENSITIVITY, {{Names::ParameterValue(), value}});
}

void AnalyticsComponent::ResetAimSensitivity()
{
    LogEvent(EVT_RESET_AIM_SENSITIVITY);
}

void AnalyticsComponent::OnZoomClicked(bool landscape, double x, double y, bool zoomed)
{
    // Here PARAM_IS_ZOOMED is a flag; in EVT_LANDSCAPE_ZOOM_CLICKED it is the integer mode.
    // Queries over that parameter must therefore separate the two events by name.
    LogEvent(EVT_ZOOM_CLICKED, {Parameter::Flag(PARAM_IS_ZOOMED, zoomed),
                                Parameter::Flag(PARAM_IS_LANDSCAPE, landscape),
                                {PARAM_X, x},
                                {PARAM_Y, y},
                                Level()});
}

void AnalyticsComponent::OnLandscapeZoomClicked(bool landscape, double x, double y, std::int64_t mode)
{
    // The mode is passed as an integer instead of through Parameter::Flag, so values other than on
    // and off keep their meaning in the report.
    LogEvent(
        EVT_LANDSCAPE_ZOOM_CLICKED,
        {{PARAM_IS_ZOOMED, mode}, Parameter::Flag(PARAM_IS_LANDSCAPE, landscape), {PARAM_X, x}, {PARAM_Y, y}, Level()});
}

void AnalyticsComponent::OrientaionChanged(bool landscape, double x, double y)
{
    LogEvent(EVT_ORIENTATION_CHANGE,
             {Parameter::Flag(PARAM_IS_LANDSCAPE, landscape), {PARAM_X, x}, {PARAM_Y, y}, Level()});
}

void AnalyticsComponent::SettingsEmailClicked()
{
    LogLevelEvent(EVT_SETTINGS_EMAIL);
}

// Menus, leaderboards and store entries.

void AnalyticsComponent::DifficultySignClick()
{
    // The main sign and the leaderboard sign log separate events, so the place of the click is
    // read from the event name and not from a parameter.
    LogLevelEvent(EVT_DIFFICULTY_SIGN_CLICK);
}

void AnalyticsComponent::LeaderboardDifficultySignClick()
{
    LogLevelEvent(EVT_LDRBRD_DIFFICULTY_SIGN_CLICK);
}

void AnalyticsComponent::LeaderboardPlayButtonClick()
{
    LogLevelEvent(EVT_LDRBRD_PLAY_CLICK);
}

void AnalyticsComponent::ShowLeaderboardUI()
{
    LogLevelEvent(EVT_LDRBRD_UI_CLICK);
}

void AnalyticsComponent::MainMenuLeaderBoardOpened()
{
    LogEvent(EVT_MAINMENU_LDRBRD_OPEND);
}

void AnalyticsComponent::MainMenuLeaderBoardClosed()
{
    LogEvent(EVT_MAINMENU_LDRBRD_CLOSED);
}

void AnalyticsComponent::TarvoGearClick()
{
    LogLevelEvent(EVT_TARVO_GEAR_CLICK);
}

void AnalyticsComponent::TarvoGearClick(const std::string& itemName)
{
    // Without an item name the call falls back to the overload without arguments. The event name
    // stays the same, but the item parameter is left out instead of being sent empty.
    if (itemName.empty()) {
        TarvoGearClick();
        return;
    }
    LogEvent(EVT_TARVO_GEAR_CLICK, {Level(), {Names::ParameterItemName(), itemName}});
}

// The product id is accepted but not used, hence the commented-out parameter name. Whatever the
// caller passes, the item reported is kCrossSellProduct.
void AnalyticsComponent::crossSellClicked(const std::string& /*productId*/)
{
    LogEvent(EVT_CROSS_SELL_INSTALL_CLICK, {{Names::ParameterItemName(), kCrossSellProduct}});
}

// Goodies and coins.

void AnalyticsComponent::OnGoodieShopItemClicked(std::string_view actionType, GoodieType goodie, std::int64_t price,
                                                 std::int64_t balance, bool sufficient)
{
    // The action type arrives as a string_view, which doesn't convert to std::string implicitly,
    // so it is copied explicitly. Whether the balance suffices is the caller's verdict; it is not
    // worked out here from balance and price.
    LogEvent(EVT_GOODIE_SHOP_ITEM_CLICKED, {{PARAM_GOODIE_SHOP_BTN_ACTION_TYPE, std::string(actionType)},
                                            {PARAM_GOODIE_TYPE, EnumeratorName(goodie)},
                                            {PARAM_GOLD_BALANCE, balance},
                                            {PARAM_PRICE_IN_GOLD, price},
                                            Parameter::Flag(PARAM_SUFFICIENT_BALANCE, sufficient)});
}

void AnalyticsComponent::EarnGoodie(GoodieType goodie, std::int64_t count)
{
    // Earning and using send the same two parameters, type and amount, so the two events can be
    // set against each other per goodie. The count is not checked for zero or negative values.
    LogEvent(EVT_EARN_GOODIE, {{PARAM_GOODIE_TYPE, EnumeratorName(goodie)}, {PARAM_AMOUNT, count}});
}

void AnalyticsComponent::UseGoodie(GoodieType goodie, std::int64_t count)
{
    LogEvent(EVT_USE_GOODIE, {{PARAM_GOODIE_TYPE, EnumeratorName(goodie)}, {PARAM_AMOUNT, count}});
}

void AnalyticsComponent::UseGoodieClicked(GoodieType goodie)
{
    // Reports the click alone and so has no amount; UseGoodie is the event that carries one.
    LogEvent(EVT_USE_GOODIE_CLICKED, {{PARAM_GOODIE_TYPE, EnumeratorName(goodie)}});
}

void AnalyticsComponent::SetupGoodieShop(GoodieType goodie)
{
    LogEvent(EVT_SETUP_GOODIE_SHOP, {{PARAM_GOODIE_TYPE, EnumeratorName(goodie)}});
}

void AnalyticsComponent::HideGoodiesShop()
{
    LogEvent(EVT_HIDE_GOODIE_SHOP);
}

void AnalyticsComponent::LoadGunWithSpecialTarvo(TarvoType kind)
{
    LogEvent(EVT_LOAD_GUN_W_SPECIAL_TARVO, {{PARAM_TARVO_TYPE, EnumeratorName(kind)}});
}

void AnalyticsComponent::ShowGoodieBarButtons(bool show)
{
    LogEvent(EVT_SHOW_GOODIE_BAR_BTNS, {Parameter::Flag(PARAM_SHOW, show)});
}

void AnalyticsComponent::EarnVirtualCurrency(const std::string& currency, std::int64_t amount)
{
    // The amount is sent as passed. Whether currency came in or went out is told by the event
    // name, not by a sign added here.
    LogEvent(Names::EventEarnVirtualCurrency(),
             {{Names::ParameterVirtualCurrencyName(), currency}, {Names::ParameterValue(), amount}});
}

void AnalyticsComponent::SpendVirtualCurrency(const std::string& item, const std::string& currency, std::int64_t amount)
{
    // Spending also names the item bought, which EarnVirtualCurrency has no counterpart for.
    LogEvent(Names::EventSpendVirtualCurrency(), {{Names::ParameterItemName(), item},
                                                  {Names::ParameterVirtualCurrencyName(), currency},
                                                  {Names::ParameterValue(), amount}});
}

void AnalyticsComponent::GoodiesGrantedFromRealTimeDataBase(bool success)
{
    LogEvent(EVT_GOODIES_GRANTED_FROM_RT_DB, {Parameter::Flag(Names::ParameterSuccess(), success)});
}

// Daily reward.

void AnalyticsComponent::ShowDailyReward(std::int64_t days, bool videoAvailable, std::int64_t gold)
{
    // The number of days, the availability of the video and the gold are all supplied by the
    // caller; the event has no level parameter.
    LogEvent(EVT_SHOW_DAILY_REWARD, {{PARAM_ACTIVE_DAYS_IN_A_ROW, days},
                                     Parameter::Flag(PARAM_REWARDED_VIDEO_AVAILABLE, videoAvailable),
                                     {PARAM_NUM_OF_GOLD, gold}});
}

} // namespace tarvo
