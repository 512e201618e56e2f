/*
 * Gathers the texts under which the game stores and finds things, so that the code that writes a
 * value and the code that reads it share one spelling. Fixed texts are compile-time constants,
 * while paths that depend on the testers' switch or on the engine's folders are functions, since
 * their values are known only at run time. Folders and key prefixes end with "/", so a file name
 * can be appended directly.
 */
#pragma once

/// The game's fixed texts: stored keys, places in cloud storage and on the device, file extensions and layers.

#include <string>
#include <string_view>

namespace Glimmet::Pexo::Strings {

/// Keys of the key-value store. Installed games hold them, so they never change.
namespace PlayerPrefs {

// Each key below is this prefix followed by the constant's own name, but spelled out in full: a
// change here would not reach them. If a constant is ever renamed, its text has to stay, or the
// values that players have stored under it are no longer found.
constexpr std::string_view PEXO = "PEXO_";

// A `constexpr` at namespace scope has internal linkage, so this header can be included in many
// source files without a definition elsewhere. The views point at string literals, which live as
// long as the program.
constexpr std::string_view Music = "PEXO_Music";
constexpr std::string_view Sound = "PEXO_Sound";
constexpr std::string_view Haptic = "PEXO_Haptic";
constexpr std::string_view DarkMode = "PEXO_DarkMode";
constexpr std::string_view DarkModeTried = "PEXO_DarkModeTried";
constexpr std::string_view ColorBlindMode = "PEXO_ColorBlindMode";

// Regular and explorer levels have a key each, so progress under one does not touch the other.
constexpr std::string_view RegularLevel = "PEXO_RegularLevel";
constexpr std::string_view ExplorerLevel = "PEXO_ExplorerLevel";
constexpr std::string_view LastPlayedLevelID = "PEXO_LastPlayedLevelID";
constexpr std::string_view LastLevelReached = "PEXO_LastLevelReached";
constexpr std::string_view WelcomeGiftGiven = "PEXO_WelcomeGiftGiven";
constexpr std::string_view RateUsShown = "PEXO_RateUsShown";
constexpr std::string_view UserRate = "PEXO_UserRate";
constexpr std::string_view NoAdsShown = "PEXO_NoAdsShown";

constexpr std::string_view RegularSavedLevelData = "PEXO_RegularSavedLevelData";
constexpr std::string_view RegularMistakeCount = "PEXO_RegularMistakeCount";
constexpr std::string_view RegularUsedHintCount = "PEXO_RegularUsedHintCount";
constexpr std::string_view RegularRewardedCount = "PEXO_RegularRewardedCount";
constexpr std::string_view FoundDifferences = "PEXO_FoundDifferences";
constexpr std::string_view MissClickData = "PEXO_MissClickData";

constexpr std::string_view Hint = "PEXO_Hint";
constexpr std::string_view IsThereOwe = "PEXO_IsThereOwe";
constexpr std::string_view IsStartPackOwed = "PEXO_IsStartPackOwed";
constexpr std::string_view IsOweTutorialShown = "PEXO_IsOweTutorialShown";
constexpr std::string_view EconomySegment = "PEXO_EconomySegment";

// These four differ only in Explorer or Regular and in Play or LevelButton. A mix-up compiles
// without a warning and reads another tutorial's entry.
constexpr std::string_view IsExplorerPlayTutorialShown = "PEXO_IsExplorerPlayTutorialShown";
constexpr std::string_view IsRegularPlayTutorialShown = "PEXO_IsRegularPlayTutorialShown";
constexpr std::string_view IsExplorerLevelButtonTutorialShown = "PEXO_IsExplorerLevelButtonTutorialShown";
constexpr std::string_view IsRegularLevelButtonTutorialShown = "PEXO_IsRegularLevelButtonTutorialShown";
constexpr std::string_view LastTypeIsExplorer = "PEXO_LastTypeIsExplorer";
// The two directions have separate counts and separate dates, told apart only by the order of the
// words.
constexpr std::string_view RegularToExplorerCount = "PEXO_RegularToExplorerCount";
constexpr std::string_view ExplorerToRegularCount = "PEXO_ExplorerToRegularCount";
constexpr std::string_view RegularToExplorerDate = "PEXO_RegularToExplorerDate";
constexpr std::string_view ExplorerToRegularDate = "PEXO_ExplorerToRegularDate";
constexpr std::string_view LetsGoCount = "PEXO_LetsGoCount";

constexpr std::string_view SessionCountThisVersion = "PEXO_SessionCountThisVersion";
constexpr std::string_view SessionCountAllVersions = "PEXO_SessionCountAllVersions";
constexpr std::string_view AllVersions = "PEXO_AllVersions";
constexpr std::string_view FirstInstallTime = "PEXO_FirstInstallTime";
constexpr std::string_view LastVersionInstallTime = "PEXO_LastVersionInstallTime";
constexpr std::string_view LastSessionStart = "PEXO_LastSessionStart";
constexpr std::string_view BundleEditVersion = "PEXO_BundleEditVersion";
constexpr std::string_view IsBufferLevelMoved = "PEXO_IsBufferLevelMoved";
constexpr std::string_view TotalSessionTime = "PEXO_TotalSessionTime";
constexpr std::string_view LoggedTimeSpentIndex = "PEXO_LoggedTimeSpentIndex";
constexpr std::string_view LastModifiedListTime = "PEXO_LastModifiedListTime";
constexpr std::string_view DownloadedListVariant = "PEXO_DownloadedListVariant";
constexpr std::string_view OnlineTimeSave = "PEXO_OnlineTimeSave";
constexpr std::string_view OfflineTimeSave = "PEXO_OfflineTimeSave";
constexpr std::string_view NotificationTimes = "PEXO_NotificationTimes";
constexpr std::string_view NotificationID = "PEXO_NotificationID";

// `UserData::UseTestLevels`, which shares this key's name, decides whether bundles come from
// "admin/test" or from "production" in the cloud.
constexpr std::string_view UseTestLevels = "PEXO_UseTestLevels";
constexpr std::string_view UseS3Direct = "PEXO_UseS3Direct";
constexpr std::string_view UseTestList = "PEXO_UseTestList";
constexpr std::string_view UseDevList = "PEXO_UseDevList";
constexpr std::string_view TurnOffAds = "PEXO_TurnOffAds";
constexpr std::string_view NotifShorterDuration = "PEXO_NotifShorterDuration";
// Two entries with similar names: this one and `OverrideTime` are stored apart, so setting one
// leaves the other as it was.
constexpr std::string_view IsOverrideTime = "PEXO_IsOverrideTime";
constexpr std::string_view OverrideTime = "PEXO_OverrideTime";
constexpr std::string_view DifferenceTime = "PEXO_DifferenceTime";
constexpr std::string_view CurrentTimeScale = "PEXO_CurrentTimeScale";

// The count says "Downloaded" where its average says "Download", and the level lists below do the
// same. The difference is part of the stored keys, so it must not be evened out.
constexpr std::string_view DownloadedLevelCount = "PEXO_DownloadedLevelCount";
constexpr std::string_view DownloadLevelTimeAvg = "PEXO_DownloadLevelTimeAvg";
constexpr std::string_view DownloadedLevelListCount = "PEXO_DownloadedLevelListCount";
constexpr std::string_view DownloadLevelListTimeAvg = "PEXO_DownloadLevelListTimeAvg";
constexpr std::string_view FetchRCCount = "PEXO_FetchRCCount";
constexpr std::string_view RCRealTimeAvg = "PEXO_RCRealTimeAvg";
constexpr std::string_view RCGameTimeAvg = "PEXO_RCGameTimeAvg";
constexpr std::string_view PreloadCount = "PEXO_PreloadCount";
constexpr std::string_view PreloadTimeAvg = "PEXO_PreloadTimeAvg";
constexpr std::string_view FirstPreloadCount = "PEXO_FirstPreloadCount";
constexpr std::string_view FirstPreloadTimeAvg = "PEXO_FirstPreloadTimeAvg";
constexpr std::string_view AWSLevelDownloadCounter = "PEXO_AWSLevelDownloadCounter";

}  // namespace PlayerPrefs

/// Keys and key prefixes in cloud storage.
namespace AwsPaths {

// Plain arrays, since a `std::string` can be added to them with `+`, as `ErrorHandler::UploadLogs`
// does. This prefix has the same text as the folder that `localLevelLists` adds to the data
// folder, but the two are written separately.
constexpr char AWSLevelLists[] = "production/levellists/";
constexpr char AWSPerformanceInfo[] = "admin/performanceinfo/";
// The uploader adds its tag and the file's name with no separator: the tag "a/" and the file
// "x.txt" give "admin/logs/a/x.txt".
constexpr char AWSLogs[] = "admin/logs/";
// A complete key, unlike the prefixes above: nothing is to be appended.
constexpr char AWSTestFile[] = "admin/test/test.txt";

/// These two follow the testers' switch `UserData::UseTestLevels`.
std::string AWSAndroidBundle();
// A result kept from before the switch was flipped still points to the old place, so ask again
// rather than store it.
std::string AWSIosBundle();

}  // namespace AwsPaths

/// Absolute folders, each ending with "/".
namespace LocalPaths {

// `DirectoryCreator::Init` makes this folder and the next four. A new folder that the game writes
// to needs an entry there as well.
std::string localLevelLists();
std::string localBundles();
std::string localThumbnails();
std::string notificationPath();
// Holds both of `ErrorHandler`'s files, the daily log and "errorLogs.txt".
std::string adminPath();
// The parent of the level lists, bundles, thumbnails and notification folders. The admin folder
// lies beside it, not inside.
std::string mainFolderPath();
// This and the next are under the engine's streaming folder, not the data folder, with one
// subfolder for each platform.
std::string streamingIosBundles();
std::string streamingAndroidBundles();

/// The file of a level's bundle on the device.
std::string LocalBundle(std::string_view levelID);

}  // namespace LocalPaths

namespace Extensions {

// The dot is included, so the extension goes straight after a name.
constexpr char bundleExtension[] = ".bundle";
constexpr char jsonExtension[] = ".json";
constexpr char metaExtension[] = ".meta";
constexpr char pngExtension[] = ".png";

}  // namespace Extensions

/// Physics layers.
namespace Layers {

/// The differences' hit shapes on the upper and on the lower copy of the picture.
constexpr char hitboxOriginal[] = "HitboxOriginal";
constexpr char hitboxAlternative[] = "HitboxAlternative";
/// The windows through which the copies are seen.
constexpr char spriteMask[] = "SpriteMask";

}  // namespace Layers

}  // namespace Glimmet::Pexo::Strings
