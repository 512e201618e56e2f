#pragma once

#include <string>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "game/core/data/difference_save_data.h"
#include "game/core/data/running_mean.h"
#include "game/core/data/stored.h"
#include "game/core/data/stored_forms.h"
#include "game/core/system/strings.h"
#include "game/services/analytics/currency_change.h"
#include "game/services/analytics/level_play_records.h"

namespace Glimmet::Pexo {

namespace Keys = Strings::PlayerPrefs;

/// What is special about a level, for the level events.
GLIMMET_ENUM(LevelType, None = 0, TutorialLevel = 1, WelcomeGift = 2, Chest = 3, FirstInter = 4, FirstBanner = 5,
             LastBinaryLevel = 7, RateUs = 8, NoAds = 9, FirstHardLevel = 10, FirstVeryHardLevel = 11);

/// How well off for hints the player is; it selects what is added to each chest.
GLIMMET_ENUM(EconomySegment, None, Lowest, Low, Middle, MiddleHigh, High, Super);

/// Everything that the game remembers about the player. Main thread only.
///
/// Nothing is cached: each read and write goes to the store, and some writes have effects of their own.
///
///     if (UserData::Music()) ...
///     UserData::DarkMode.Set(true);
///     UserData::LetsGoCount.Add(1);
///     UserData::PreloadTimeAvg.AddSample(seconds);
class UserData {
  static void OnRegularLevelSet();
  static void OnExplorerLevelSet();
  static void OnSavedLevelSet();
  static void OnMistakeCountSet();
  static void OnTimeScaleSet();
  static void OnSessionTimeSet();

 public:
  // Settings.

  static constexpr Stored<Forms::Flag> Music{Keys::Music, {.fallback = true}};
  static constexpr Stored<Forms::Flag> Sound{Keys::Sound, {.fallback = true}};
  static constexpr Stored<Forms::Flag> Haptic{Keys::Haptic, {.fallback = true}};
  static constexpr Stored<Forms::Flag> DarkMode{Keys::DarkMode};
  /// Until then `DarkMode` follows the device at every start.
  static constexpr Stored<Forms::Flag> DarkModeChangedManually{Keys::DarkModeTried};
  static constexpr Stored<Forms::Flag> ColorBlindMode{Keys::ColorBlindMode};

  // Progress and offers.

  /// The numbers of levels won, which are the positions of the current ones. A write is reported to the framework.
  static constexpr Stored<Forms::Count> RegularLevel{Keys::RegularLevel, {}, OnRegularLevelSet};
  static constexpr Stored<Forms::Count> ExplorerLevel{Keys::ExplorerLevel, {}, OnExplorerLevelSet};
  static constexpr Stored<Forms::Text> LastPlayedLevelID{Keys::LastPlayedLevelID};
  static constexpr Stored<Forms::Flag> LastLevelReached{Keys::LastLevelReached};
  static constexpr Stored<Forms::Flag> WelcomeGiftGiven{Keys::WelcomeGiftGiven};
  static constexpr Stored<Forms::Flag> RateUsShown{Keys::RateUsShown};
  static constexpr Stored<Forms::Count> UserRate{Keys::UserRate};
  static constexpr Stored<Forms::Flag> NoAdsShown{Keys::NoAdsShown};

  /// `None` alone when nothing is special about the current level. It asks the tutorial, the ads and the built-in
  /// levels, so it is defined with the analytics that send it (`game/services/analytics/level_types.cpp`).
  static std::vector<LevelType> GetLevelType();

  // The level in progress.

  /// Emptying it also forgets the finds that are kept for analytics.
  static constexpr Stored<Forms::JsonList<DifferenceSaveDataListWrapper>> RegularSavedLevelData{
      Keys::RegularSavedLevelData, {}, OnSavedLevelSet};
  /// Setting it to 0 also forgets the miss clicks that are kept for analytics.
  static constexpr Stored<Forms::Count> RegularMistakeCount{Keys::RegularMistakeCount, {}, OnMistakeCountSet};
  static constexpr Stored<Forms::Count> RegularUsedHintCount{Keys::RegularUsedHintCount};
  static constexpr Stored<Forms::Count> RegularRewardedCount{Keys::RegularRewardedCount};

  static void RegularResetSavedLevel();

  static void AddFoundDifference(const FoundDifferenceData& foundDifferenceData);
  static std::vector<FoundDifferenceData> GetAllFoundDifferencesRegular();
  static void ResetAllFoundDifferenceDataRegular();
  /// Only the first five of a level are kept.
  static void AddMissClickRegular(const MissClickData& missClickData);
  static std::vector<MissClickData> GetAllMissClicksRegular();
  static void ResetAllMissClicksRegular();

  // Hints.

  /// Hints that were earned and have not been paid out yet.
  static constexpr Stored<Forms::Count> IsThereOwe{Keys::IsThereOwe};
  /// From the install until `GiveStartPack`, however many starts that takes.
  static constexpr Stored<Forms::Flag> IsStartPackOwed{Keys::IsStartPackOwed};
  static constexpr Stored<Forms::Flag> IsOweTutorialShown{Keys::IsOweTutorialShown};
  static constexpr Stored<Forms::Integral<Pexo::EconomySegment>> EconomySegment{Keys::EconomySegment};

  static int GetHintAmount();
  /// These two report the change to analytics. The balance has no lower bound.
  static void AddHint(int amount, GameCurrencyChangeReason reason);
  static void RemoveHint(int amount, GameCurrencyChangeReason reason);
  static void GiveStartPack();
  /// Owes the welcome gift or the chest that the level just won has earned, if any.
  static void AddOwe();
  /// Stops at 0.
  static void RemoveOwe(int removeAmount);

  // One-time pointers, and the switches between the regular and the explorer list.

  static constexpr Stored<Forms::Flag> IsExplorerPlayTutorialShown{Keys::IsExplorerPlayTutorialShown};
  static constexpr Stored<Forms::Flag> IsRegularPlayTutorialShown{Keys::IsRegularPlayTutorialShown};
  static constexpr Stored<Forms::Flag> IsExplorerLevelButtonTutorialShown{Keys::IsExplorerLevelButtonTutorialShown};
  static constexpr Stored<Forms::Flag> IsRegularLevelButtonTutorialShown{Keys::IsRegularLevelButtonTutorialShown};
  static constexpr Stored<Forms::Flag> LastTypeIsExplorer{Keys::LastTypeIsExplorer};
  static constexpr Stored<Forms::Count> RegularToExplorerCount{Keys::RegularToExplorerCount};
  static constexpr Stored<Forms::Count> ExplorerToRegularCount{Keys::ExplorerToRegularCount};
  static constexpr Stored<Forms::Date> RegularToExplorerDate{Keys::RegularToExplorerDate};
  static constexpr Stored<Forms::Date> ExplorerToRegularDate{Keys::ExplorerToRegularDate};
  static constexpr Stored<Forms::Count> LetsGoCount{Keys::LetsGoCount};

  // The install, its sessions and its level list.

  static constexpr Stored<Forms::Count> SessionCountThisVersion{Keys::SessionCountThisVersion};
  static constexpr Stored<Forms::Count> SessionCountAllVersions{Keys::SessionCountAllVersions};
  static constexpr Stored<Forms::Date> FirstInstallTime{Keys::FirstInstallTime, {.keepsFirstValue = true}};
  static constexpr Stored<Forms::Date> LastVersionInstallTime{Keys::LastVersionInstallTime};
  static constexpr Stored<Forms::Date> LastSessionStart{Keys::LastSessionStart};
  static constexpr Stored<Forms::Int> BundleEditVersion{Keys::BundleEditVersion};
  static constexpr Stored<Forms::Flag> IsBufferLevelMoved{Keys::IsBufferLevelMoved};
  /// Seconds over all runs, and the index of the next milestone of them to report.
  static constexpr Stored<Forms::Measure> TotalSessionTime{Keys::TotalSessionTime, {}, OnSessionTimeSet};
  static constexpr Stored<Forms::Count> LoggedTimeSpentIndex{Keys::LoggedTimeSpentIndex};
  static constexpr Stored<Forms::Text> LastModifiedListTime{Keys::LastModifiedListTime, {.fallback = "none"}};
  static constexpr Stored<Forms::Text> DownloadedListVariant{Keys::DownloadedListVariant, {.fallback = "none"}};
  static constexpr Stored<Forms::DateList> NotificationTimes{Keys::NotificationTimes};

  /// The distinct versions of the application, in the order in which they were first run.
  static void AddVersion(const std::string& version);
  static std::vector<std::string> GetAllVersions();
  static std::string GetAllVersionsAsString();

  /// In whole seconds. The getters include what has not been saved yet.
  static void SaveOnlineOfflineTimes(int onlineTime, int offlineTime);
  static int GetOnlineTime();
  static int GetOfflineTime();

  static void AddNotificationTime(DateTime time);
  static void ClearNotificationTimes();

  // The testers' switches.

  static constexpr Stored<Forms::Flag> UseTestLevels{Keys::UseTestLevels};
  static constexpr Stored<Forms::Flag> UseS3Direct{Keys::UseS3Direct};
  static constexpr Stored<Forms::Flag> UseTestList{Keys::UseTestList};
  static constexpr Stored<Forms::Flag> UseDevList{Keys::UseDevList};
  static constexpr Stored<Forms::Flag> TurnOffAds{Keys::TurnOffAds};
  static constexpr Stored<Forms::Flag> NotifShorterDuration{Keys::NotifShorterDuration};
  static constexpr Stored<Forms::Flag> IsOverrideTime{Keys::IsOverrideTime};
  static constexpr Stored<Forms::DateOrNow> OverrideTime{Keys::OverrideTime};
  /// The device's time minus the game clock's.
  static constexpr Stored<Forms::Span> DifferenceTime{Keys::DifferenceTime};
  /// A write also applies it.
  static constexpr Stored<Forms::Factor> CurrentTimeScale{Keys::CurrentTimeScale, {}, OnTimeScaleSet};

  // How long things take on this device.

  static constexpr Stored<Forms::Count> DownloadedLevelCount{Keys::DownloadedLevelCount};
  static constexpr Stored<Forms::Count> DownloadedLevelListCount{Keys::DownloadedLevelListCount};
  static constexpr Stored<Forms::Count> FetchRCCount{Keys::FetchRCCount};
  static constexpr Stored<Forms::Count> PreloadCount{Keys::PreloadCount};
  static constexpr Stored<Forms::Count> FirstPreloadCount{Keys::FirstPreloadCount};

  static constexpr RunningMean DownloadLevelTimeAvg{
      .meanKey = Keys::DownloadLevelTimeAvg, .countKey = Keys::DownloadedLevelCount, .ignoresZero = true};
  static constexpr RunningMean DownloadLevelListTimeAvg{.meanKey = Keys::DownloadLevelListTimeAvg,
                                                        .countKey = Keys::DownloadedLevelListCount,
                                                        .logName = "Download Level List time"};
  static constexpr RunningMean RCRealTimeAvg{
      .meanKey = Keys::RCRealTimeAvg, .countKey = Keys::FetchRCCount, .logName = "Download RCRealTimeAvg"};
  /// Takes its sample right after `RCRealTimeAvg`.
  static constexpr RunningMean RCGameTimeAvg{.meanKey = Keys::RCGameTimeAvg,
                                             .countKey = Keys::FetchRCCount,
                                             .logName = "Download RCGameTimeAvg",
                                             .sharesCount = true};
  static constexpr RunningMean FirstPreloadTimeAvg{
      .meanKey = Keys::FirstPreloadTimeAvg, .countKey = Keys::FirstPreloadCount, .logName = "Pass FirstPreloadTimeAvg"};
  static constexpr RunningMean PreloadTimeAvg{.meanKey = Keys::PreloadTimeAvg,
                                              .countKey = Keys::PreloadCount,
                                              .logName = "Pass PreloadTimeAvg",
                                              .firstSessionMean = &FirstPreloadTimeAvg};

  /// Ten counters of level downloads: 0 to 6 by `DownloadResult`, 7 retries, 8 attempts, 9 corrupted bundles.
  static void IncreaseAWSLevelDownloadCounter(int index);
  static std::vector<int> GetAWSLevelDownloadCounter();

 private:
  static constexpr Stored<Forms::Int> Hint{Keys::Hint};
  static constexpr Stored<Forms::Count> OnlineTimeSave{Keys::OnlineTimeSave};
  static constexpr Stored<Forms::Count> OfflineTimeSave{Keys::OfflineTimeSave};
  static constexpr Stored<Forms::TextList> AllVersions{Keys::AllVersions};
  static constexpr Stored<Forms::JsonList<FoundDifferenceDataList>> FoundDifferences{Keys::FoundDifferences};
  static constexpr Stored<Forms::JsonList<MissClickDataList>> MissClickDataRegular{Keys::MissClickData};
  static constexpr Stored<Forms::Counters> AWSLevelDownloadCounter{Keys::AWSLevelDownloadCounter, {.slotCount = 10}};
};

}  // namespace Glimmet::Pexo
