/*
 * Turns the state of the game into analytics events. A logging method reads the player data,
 * timers and managers at the moment of the call, builds a list of named parameters and passes it
 * to the Firebase layer; nothing is queued here. Finds and misses take a longer path: they are
 * stored in the player data while a regular level is played, read back by the level events, and
 * dropped by the reset methods, so a reset belongs after the level-end event. Several managers are
 * dereferenced without a check, so the level, user info and explorer events need the level lists
 * and their managers to exist.
 */
#include "game/services/analytics/analytics_controller.h"

#include <algorithm>
#include <array>

#include "engine/base/strings/number_text.h"
#include "engine/base/system/system_info.h"
#include "framework/core/tracking/session_tracker.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/startup/preload_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/internet_checker.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/analytics/parameter_texts.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

using Analytics = SDKManager::FirebaseSDK::Analytics;

// Compared with `RegularLevel()`, which counts from zero, so 20 is reached once twenty levels are
// behind the player.
constexpr std::array kUserInfoLevels = {0, 20, 50, 100, 500};

// Adds `more` at the end and keeps its order. Keys are not compared, so a name that is already in
// the list would appear twice.
void Append(EventParams& parameters, const EventParams& more) {
  parameters.insert(parameters.end(), more.begin(), more.end());
}

// No time zone is written, so the text alone does not tell which clock the date was read from.
std::string DateText(DateTime date) {
  return date.ToString("yyyy-MM-dd HH:mm:ss");
}

// The events and the stored finds both read the timers through here, so a find's time and the
// level's play time fall under the same limit.
float CappedTime(TimeName name) {
  return Timer::GetTime(name, /*limit=*/true);
}

int RegularLevelCount() {
  return LevelListMechanism::Instance->RegularLevelList().Count();
}

// Builds the text from the outside in, and each part ends in an underscore. With menu A, panel B
// and the `Fail` popup it gives "AMenu_BPanel_FailPopup_"; with the menu alone, "AMenu_".
std::string GetCurrentScreen() {
  // Returns before the UI manager is dereferenced, so an event sent during preload does not depend
  // on it.
  if (!PreloadManager::HasFinished()) return "Preload";
  const UIManager& ui = *UIManager::Instance;
  std::string screen = fmt::format("{}Menu_", ui.activeMenu);
  const std::string panels = ui.GetActivePanelsAsString();
  // The transition panel is left out only when it is the sole active panel. Beside others its name
  // stays in the joined text, because the whole text is compared.
  if (!panels.empty() && panels != EnumName(PanelName::Transition)) screen += panels + "Panel_";
  if (ui.activePopup != PopupName::None) screen += fmt::format("{}Popup_", ui.GetActivePopup());
  return screen;
}

// Eight numbers told apart only by their place, so a new one belongs at the end. The `int` array
// turns the flags into 1 or 0. A continued, unreversed level in loop 0, at regular level 12 and
// explorer level 3, after two switches to the explorer and one back, while exploring, gives
// "1/0/0/12/3/2/1/1".
std::string GetLevelDetails() {
  const GameplayManager& play = *GameplayManager::Instance;
  return ListText(std::array<int, 8>{
      play.isContinue, play.IsLevelReverse(), LevelListMechanism::Instance->GetLoopCount(/*isExplorer=*/false),
      UserData::RegularLevel(), UserData::ExplorerLevel(), UserData::RegularToExplorerCount(),
      UserData::ExplorerToRegularCount(), LevelListMechanism::Instance->IsExploring()});
}

// The part that the start and end events have in common. `mode` only picks the level entry; the
// finds and misses come from the regular records whichever mode is passed.
EventParams LevelParameters(GameMode mode) {
  LevelListMechanism& lists = *LevelListMechanism::Instance;
  // May be null when no entry is found. The event then still goes out, with an empty id and a
  // difference count of 0.
  const LevelInfo* entry = lists.GetLevelInfo(mode, lists.GetListMode(0), 0);
  // Read once, so that the positions and the count sent below describe the same list.
  const std::vector<MissClickData> missClicks = UserData::GetAllMissClicksRegular();
  EventParams parameters = {{"level_list_version", LevelListMechanism::LevelListName()},
                            {"level_id", entry ? entry->levelID : ""},
                            {"current_hint_count", UserData::GetHintAmount()},
                            {"level_difference_count", entry ? entry->differenceCount : 0},
                            {"level_categories", ListText(GameplayManager::Instance->GetLevelCategories())},
                            {"level_type", ListText(UserData::GetLevelType())},
                            {"level_details", GetLevelDetails()}};
  Append(parameters, FoundDifferenceParameters(UserData::GetAllFoundDifferencesRegular()));
  Append(parameters, {{"miss_click_positions", ConvertMissClickDataToString(missClicks)},
                      {"miss_click_count", static_cast<int>(missClicks.size())}});
  return parameters;
}

// `parameters` is taken by value, so the common fields are added to this call's own list. They
// follow the event's own fields.
void LogNotificationEvent(EventName name, EventParams parameters) {
  Append(parameters, {{"session_count_all_versions", UserData::SessionCountAllVersions()},
                      {"session_count_this_version", UserData::SessionCountThisVersion()},
                      {"level_order", UserData::RegularLevel()}});
  Analytics::LogEvent(name, parameters);
}

// The settings carry no names in the text, so their order is what identifies them: music, sound,
// haptic, dark mode, colour blind mode.
std::string SettingsText() {
  return ListText(std::array{BoolText(UserData::Music()), BoolText(UserData::Sound()), BoolText(UserData::Haptic()),
                             BoolText(UserData::DarkMode()), BoolText(UserData::ColorBlindMode())});
}

// Without a preload manager the device is reported as "High". A low-performance device with 3000
// megabytes gives "Low,3000".
std::string DevicePerformanceText() {
  const bool isLow = PreloadManager::Instance && PreloadManager::Instance->isLowPerformanceDevice;
  return fmt::format("{},{}", isLow ? "Low" : "High", SystemInfo::MemoryMegabytes());
}

}  // namespace

// `result` is used for `LevelEnd` only. Any other event name is logged as an error and nothing is
// sent.
void AnalyticsController::LogEvent_Level(EventName eventName, bool result) {
  if (eventName != EventName::LevelStart && eventName != EventName::LevelEnd) {
    Logger::LogError("EventName is not LevelStart or LevelEnd", LogTopic::INFO);
    return;
  }
  const GameMode mode = GameManager::Instance->GetGameMode();
  // The sum rises whichever of the two lists the player advances in: regular 12 and explorer 3
  // give 15. Regular 10 and explorer 5 give 15 too, so the level itself is identified by the
  // `level_id` parameter.
  const int levelId = UserData::RegularLevel() + UserData::ExplorerLevel();
  EventParams parameters = LevelParameters(mode);
  if (eventName == EventName::LevelStart) {
    Analytics::LogLevelStartEvent(mode, levelId, parameters);
    return;
  }
  // These counters and timers are read now, so they must still hold the finished level's values;
  // resetting them before this call would lose them from the event.
  Append(parameters, {{"used_hint_count", UserData::RegularUsedHintCount()},
                      {"fail_reason", "fail"},
                      {"zoom_duration", CappedTime(TimeName::LevelZoomTime)},
                      {"rewarded_count", UserData::RegularRewardedCount()}});
  Analytics::LogLevelEndEvent(mode, levelId, result, CappedTime(TimeName::LevelPlayTime), parameters);
}

void AnalyticsController::LogEvent_CurrencyChange(const std::string& currency, int diffValue, int finalValue,
                                                  GameCurrencyChangeReason reason, GameCurrencyChangeType type) {
  // Reason and type are joined by their members' names: `hint` with `spend` is sent as
  // "hint_spend". Renaming a member therefore changes the data.
  Analytics::LogGameCurrencyChangeEvent(GetCurrentScreen(), currency, diffValue, finalValue,
                                        fmt::format("{}_{}", reason, type));
}

void AnalyticsController::LogEvent_NotificationReturn(int id, int order) {
  LogNotificationEvent(EventName::Notification, {{"notification_id", id}, {"notification_order", order}});
}

// The two lists belong together by place and should be equally long: orders {1, 2} with ids {7, 9}
// are sent as "1/2" and "7/9".
void AnalyticsController::LogEvent_NotificationSeen(const std::vector<int>& orders, const std::vector<int>& ids) {
  LogNotificationEvent(EventName::NotificationSeen,
                       {{"notification_order", ListText(orders)}, {"notification_id", ListText(ids)}});
}

void AnalyticsController::LogEvent_UserInfo() {
  // The match is exact, so a level that jumps from 49 to 51 sends nothing for 50. Nothing records
  // that the event was sent, so a second call at the same level sends it again.
  if (std::ranges::count(kUserInfoLevels, UserData::RegularLevel()) == 0) return;
  Analytics::LogEvent(EventName::UserInfo,
                      {{"level_order", UserData::RegularLevel()},
                       {"download_level_time_avg", UserData::DownloadLevelTimeAvg()},
                       {"downloaded_level_count", UserData::DownloadedLevelCount()},
                       {"download_level_list_time_avg", UserData::DownloadLevelListTimeAvg()},
                       {"downloaded_level_list_count", UserData::DownloadedLevelListCount()},
                       {"rc_game_time_avg", UserData::RCGameTimeAvg()},
                       {"rc_real_time_avg", UserData::RCRealTimeAvg()},
                       {"fetch_rc_count", UserData::FetchRCCount()},
                       {"first_preload_time_avg", UserData::FirstPreloadTimeAvg()},
                       {"first_preload_count", UserData::FirstPreloadCount()},
                       {"preload_time_avg", UserData::PreloadTimeAvg()},
                       {"preload_count", UserData::PreloadCount()},
                       {"online_time", UserData::GetOnlineTime()},
                       {"offline_time", UserData::GetOfflineTime()},
                       {"session_count_all_versions", UserData::SessionCountAllVersions()},
                       {"session_count_this_version", UserData::SessionCountThisVersion()},
                       {"get_all_versions", UserData::GetAllVersionsAsString()},
                       {"settings", SettingsText()},
                       {"user_rate", UserData::UserRate()},
                       {"aws_level_download_counters", ListText(UserData::GetAWSLevelDownloadCounter())},
                       {"device_performance", DevicePerformanceText()},
                       {"notification_status", EnumName(SDKManager::Notification::GetPermissionStatus())},
                       {"app_lang_country", fmt::format("{}/{}", SDKManager::Localization::GetLanguage(),
                                                        SDKManager::Advertisement::Privacy::GetCountryCode())},
                       {"has_no_ads", SDKManager::UserData::HasTempOrPermaNoAds()}});
}

// This event and the rating one send the level as `regular_level`, where others use `level_order`;
// the two keys are not interchangeable for whoever reads the data.
void AnalyticsController::LogEvent_IAP(IAPProduct product, ProductType productType, float defaultPrice,
                                       const std::string& currency, float localPrice, bool restorePurchase) {
  Analytics::LogEvent(EventName::IAP, {{"current_screen", GetCurrentScreen()},
                                       {"product_id", EnumName(product)},
                                       {"product_type", EnumName(productType)},
                                       {"default_price", defaultPrice},
                                       {"local_currency", currency},
                                       {"local_price", localPrice},
                                       {"restore_purchase", restorePurchase},
                                       {"regular_level", UserData::RegularLevel()}});
}

void AnalyticsController::LogEvent_LastLevelPlayed() {
  // The level counts from zero, so with 200 levels 199 returns here and 200 goes on. The list must
  // be loaded before the call: a count of 0 would let even level 0 through and set the flag.
  if (UserData::RegularLevel() < RegularLevelCount() || UserData::LastLevelReached()) return;
  Analytics::LogLastLevelPlayedEvent({{"level_list_version", LevelListMechanism::LevelListName()}});
  // The stored flag is what makes later calls return early, including those after a longer list
  // has arrived.
  UserData::LastLevelReached.Set(true);
}

void AnalyticsController::LogEvent_RateUs() {
  Analytics::LogEvent(EventName::RateUs,
                      {{"regular_level", UserData::RegularLevel()},
                       {"user_rate", UserData::UserRate()},
                       {"PEXO_rate_us_level", *GameData::PEXO_rate_us_level},
                       {"PEXO_first_session_rate_us_level", *GameData::PEXO_first_session_rate_us_level},
                       {"session_count", Vorn::Ostrel::Core::SessionTracker::GetSessionCount()}});
}

// Can run before the internet checker or the gameplay manager exists; `online` and `hint_active`
// are then false. `miss_click_count` is the mistake counter here, while the level events send the
// size of the stored list under the same key.
void AnalyticsController::LogEvent_TimeSpent(float time) {
  EventParams parameters = {{"time_spent", time},
                            {"level_order", UserData::RegularLevel()},
                            {"level_list_version", LevelListMechanism::LevelListName()},
                            {"online", InternetChecker::Instance && InternetChecker::Instance->isConnected},
                            {"zoom_duration", CappedTime(TimeName::LevelZoomTime)},
                            {"miss_click_count", UserData::RegularMistakeCount()},
                            {"used_hint_count", UserData::RegularUsedHintCount()},
                            {"hint_active", GameplayManager::Instance && GameplayManager::Instance->IsHintActive()},
                            {"preload_initialized", PreloadManager::HasFinished()},
                            {"gameplay_time", CappedTime(TimeName::LevelPlayTime)},
                            {"hold_time", CappedTime(TimeName::LevelAppHoldOrAdTime)},
                            {"session_count_all_versions", UserData::SessionCountAllVersions()}};
  // The finds so far in the level in progress. They are only read, so the level-end event reports
  // them again.
  Append(parameters, FoundDifferenceParameters(UserData::GetAllFoundDifferencesRegular()));
  Analytics::LogEvent(EventName::TimeSpent, parameters);
}

void AnalyticsController::LogEvent_Explorer() {
  const LevelListMechanism& lists = *LevelListMechanism::Instance;
  // Fetched once, so that the days and hours sent below come from the same reading: two days and
  // five hours become "2/5".
  const NextUpdateAvailabilityInfo update = lists.CheckUpdateListTime();
  // `level_lists` packs three values: a list named A, three downloaded lists and 200 regular
  // levels give "A/3/200".
  Analytics::LogEvent(EventName::Explorer,
                      {{"level_order", UserData::RegularLevel()},
                       {"explorer_level_order", UserData::ExplorerLevel()},
                       {"regular_to_explorer", UserData::RegularToExplorerCount()},
                       {"explorer_to_regular", UserData::ExplorerToRegularCount()},
                       {"lets_go_count", UserData::LetsGoCount()},
                       {"is_explorer", LevelListMechanism::Instance->IsExploring()},
                       {"current_interval_date", DateText(lists.GetMyIntervalDate())},
                       {"regular_to_explorer_date", DateText(UserData::RegularToExplorerDate())},
                       {"explorer_to_regular_date", DateText(UserData::ExplorerToRegularDate())},
                       {"first_install_date", DateText(UserData::FirstInstallTime())},
                       {"last_session_start", DateText(UserData::LastSessionStart())},
                       {"remaining_time", ListText(std::array{update.remainingDays, update.remainingHours})},
                       {"level_lists", fmt::format("{}/{}/{}", LevelListMechanism::LevelListName(),
                                                   UserData::DownloadedLevelListCount(), RegularLevelCount())}});
}

void AnalyticsController::LogEvent_FirstSessionRCFetch() {
  // Lets a session count of 0 or 1 pass, so the call works both before and after the first session
  // has been counted.
  if (UserData::SessionCountAllVersions() > 1 || !SDKManager::FirebaseSDK::RemoteConfig::FetchStatus()) return;
  Analytics::LogEvent(EventName::FirstSessionRCFetch, {{"rc_game_time_avg", UserData::RCGameTimeAvg()},
                                                       {"rc_real_time_avg", UserData::RCRealTimeAvg()}});
}

// Finds in other modes are dropped, as the player data keeps them for the regular mode only. The
// time is read at this moment, so call it when the difference is found.
void AnalyticsController::AddFoundDifference(GameMode gameMode, int index, bool isHintUsed) {
  if (gameMode != GameMode::Regular) return;
  UserData::AddFoundDifference({.index = index, .isHintUsed = isHintUsed, .time = CappedTime(TimeName::LevelPlayTime)});
}

void AnalyticsController::AddMissClick(GameMode gameMode, Vec2 missClickPosition) {
  if (gameMode == GameMode::Regular) UserData::AddMissClickRegular({.position = missClickPosition});
}

// Clears the finds only; the misses have their own reset. A level started without both would
// report what the previous one left behind.
void AnalyticsController::ResetFoundDifferenceData(GameMode gameMode) {
  if (gameMode == GameMode::Regular) UserData::ResetAllFoundDifferenceDataRegular();
}

void AnalyticsController::ResetMissClickData(GameMode gameMode) {
  if (gameMode == GameMode::Regular) UserData::ResetAllMissClicksRegular();
}

// Gives callers the events' list format without including the parameter helpers: {3, 1, 4} becomes
// "3/1/4".
std::string AnalyticsController::ConvertToString(const std::vector<int>& numbers) {
  return ListText(numbers);
}

}  // namespace Glimmet::Pexo
