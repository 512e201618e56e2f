/*
 * Downloads the bundles of upcoming levels that the device lacks. Game events lead to
 * OnDownloadRequired, which refills `check` and starts a DownloadLevel routine for each level that
 * has neither a file nor an entry in `inProgress`. Results and timeouts meet in
 * OnDownloadCompleted; a failure there raises OnRecursiveDownloadNeeded, which leads back to
 * OnDownloadRequired.
 */
#include "game/levels/storage/level_download_mechanism.h"

#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/core/system/utility.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/storage/aws_controller.h"
#include "game/levels/storage/bundle_downloads.h"

namespace Glimmet::Pexo {

void LevelDownloadMechanism::OnCreate() {
  DeleteUnfinishedBundleFiles();
}

void LevelDownloadMechanism::OnEnable() {
  Subscribe<&LevelDownloadMechanism::OnDownloadRequired>(Actions::OnCalledToPrepareLevels);
  Subscribe<&LevelDownloadMechanism::OnDownloadRequired>(Actions::OnLevelStart);
  Subscribe<&LevelDownloadMechanism::OnDownloadRequired>(Actions::OnRecursiveDownloadNeeded);
  Subscribe<&LevelDownloadMechanism::OnDownloadRequired>(Actions::OnCorruptedFileFound);
  Subscribe<&LevelDownloadMechanism::OnInternetStatusChanged>(Actions::OnInternetStatusChanged);
  Subscribe<&LevelDownloadMechanism::OnLevelOverriden>(Actions::OnLevelOverriden);
  Subscribe<&LevelDownloadMechanism::OnCorruptedFileDeleted>(Actions::OnCorruptedFileDeleted);
  Subscribe<&LevelDownloadMechanism::OnRefreshLevelsForAdmin>(Actions::OnRefreshLevelsForAdmin);
}

// The list is emptied before the connection is checked, so while offline nothing stays marked as
// wanted.
void LevelDownloadMechanism::OnDownloadRequired() {
  if (!LevelListMechanism::Instance->isRegularLevelListReady) return;
  check.ClearList();
  if (!CheckDownloadIsPossible()) return;
  FillCheck();
  for (const std::string& levelID : check.Names()) DownloadLevelIfNecessary(levelID);
}

void LevelDownloadMechanism::OnInternetStatusChanged(bool isConnected) {
  if (isConnected) return OnDownloadRequired();
  check.ClearList();
}

void LevelDownloadMechanism::OnLevelOverriden() {
  check.ClearList();
  OnDownloadRequired();
}

// Out of all three lists, the level can be downloaded again; the next request does that, not this
// method.
void LevelDownloadMechanism::OnCorruptedFileDeleted(const std::string& levelID) {
  for (NameList* list : {&completed, &inProgress, &check}) list->RemoveFromList(levelID);
}

// Transfers that are running are not stopped. With `inProgress` empty, a level whose file has not
// arrived yet is started anew.
void LevelDownloadMechanism::OnRefreshLevelsForAdmin() {
  for (NameList* list : {&completed, &inProgress, &check}) list->ClearList();
  OnDownloadRequired();
}

void LevelDownloadMechanism::FillCheck() {
  for (const UpcomingLevel& level : LevelListMechanism::Instance->GetUpcomingLevels(kFutureRegularLevelCount)) {
    check.AddToList(level.levelID);
  }
}

void LevelDownloadMechanism::DownloadLevelIfNecessary(const std::string& levelID) {
  if (Utility::IsLevelBundleExist(levelID)) return inProgress.RemoveFromList(levelID);
  if (inProgress.Contains(levelID)) return;
  // Listed before the routine starts, so a further event meanwhile does not start the same level
  // twice.
  inProgress.AddToList(levelID);
  StartRoutine(DownloadLevel(levelID));
}

Routine LevelDownloadMechanism::DownloadLevel(std::string levelID) {
  UserData::IncreaseAWSLevelDownloadCounter(DownloadCounter::kStarted);
  const std::string key = GetDirectoryForAWS() + levelID;
  // Runs beside the download and does not end it. After a timeout the transfer may still succeed,
  // and its file is then written and announced as usual; such a download is counted twice, once as
  // SoftTimeOut and once with its own result.
  const RoutineHandle timeout = StartRoutine(StartTimeoutCheck(levelID, key));
  DownloadInfo download;
  co_await AWSController::Instance->DownloadFile(key, true, [&download](const DownloadInfo& info) { download = info; });
  // Stopped before the write, so that only the network is timed and not the disk.
  timeout.Stop();

  if (download.result == DownloadResult::Success) {
    const std::string file = Strings::LocalPaths::LocalBundle(levelID);
    const Task<bool> write = WriteBundleFile(file, std::move(download.data));
    co_await write;
    if (!write.Result()) {
      Logger::LogError("The downloaded bundle cannot be written to " + file, LogTopic::AWS);
      download.result = DownloadResult::Faulted;
    }
  }
  OnDownloadCompleted(levelID, download.result);
}

Routine LevelDownloadMechanism::StartTimeoutCheck(std::string levelID, std::string key) {
  // A tester who speeds the game up does not speed up the network.
  co_await (Time::Scale() > 1 ? WaitRealSeconds(kSoftTimeout) : WaitSeconds(kSoftTimeout));
  Logger::Log(fmt::format("Download is cancelled because of soft timeout for: {}.", key), LogTopic::AWS);
  OnDownloadCompleted(levelID, DownloadResult::SoftTimeOut);
}

void LevelDownloadMechanism::OnDownloadCompleted(const std::string& levelID, DownloadResult result) {
  // The result's value is its counter slot, from None at 0 to SoftTimeOut at 6; kRetries follows
  // at 7. A new result would move into that slot.
  UserData::IncreaseAWSLevelDownloadCounter(static_cast<int>(result));
  // Has to come before RecursiveDownload, whose event would otherwise find the level still in
  // progress and skip it.
  inProgress.RemoveFromList(levelID);
  if (result != DownloadResult::Success) return RecursiveDownload(levelID);
  completed.AddToList(levelID);
  Actions::OnDownloadCompleted.Raise();
}

void LevelDownloadMechanism::RecursiveDownload(const std::string& failedLevelId) {
  // Failures while offline use up no attempt; the return of the connection asks for the levels
  // again.
  if (!CheckDownloadIsPossible()) return;
  // A level's count starts at 0 and is not reset by a success. Its failures 1 to 3 each ask for a
  // retry, and from the 4th on they are only logged.
  const int attempt = ++recursiveDownloadAttempts[failedLevelId];
  const std::string key = GetDirectoryForAWS() + failedLevelId;
  if (attempt > kMaxRecursiveDownloadAttempt) {
    return Logger::Log(fmt::format("Recursive download({}) is cancelled for: {}. Limit({}) is reached.", attempt, key,
                                   kMaxRecursiveDownloadAttempt),
                       LogTopic::AWS);
  }
  Logger::Log(fmt::format("Recursive download({}) is started for: {}", attempt, key), LogTopic::AWS);
  UserData::IncreaseAWSLevelDownloadCounter(DownloadCounter::kRetries);
  // The event names no level: all wanted ones are looked at again, and those present or in
  // progress are passed over.
  Actions::OnRecursiveDownloadNeeded.Raise();
}

}  // namespace Glimmet::Pexo
