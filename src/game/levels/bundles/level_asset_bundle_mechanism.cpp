/*
 * Opens and closes level bundles on request and keeps a template for each open one in current,
 * where GetLevel finds it. Requests arrive as actions, wait in one of two queues and then run as
 * routines that may overlap at each co_await, so the routines look at the shared state again after
 * waiting. An open ends in an opened, skipped or corrupted-file action, unless OnLevelOverriden
 * stops it first.
 */
#include "game/levels/bundles/level_asset_bundle_mechanism.h"

#include "engine/base/system/files.h"
#include "engine/host/heap.h"
#include "engine/routine/tasks.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/levels/bundles/level_content.h"
#include "game/levels/storage/bundle_downloads.h"
#include "game/levels/storage/download_info.h"

namespace Glimmet::Pexo {

Ref<Node> LevelAssetBundleMechanism::GetLevel(const std::string& levelID) const {
  const auto found = current.find(levelID);
  return found == current.end() ? nullptr : found->second.level;
}

void LevelAssetBundleMechanism::OnLevelOverriden() {
  // Routines stop first, so that no suspended open can add an entry after the map has been
  // emptied.
  StopAllRoutines();
  Bundle::UnloadAll();
  // The map is emptied before the templates are destroyed, so GetLevel cannot hand out one that is
  // on its way out.
  for (const auto& [levelID, asset] : std::exchange(current, {})) asset.level->DestroyNow();
  openBundleTasks.Clear();
  deleteBundleTasks.Clear();
}

void LevelAssetBundleMechanism::OnCreate() {
  Instance = this;
  Bundle::UnloadAll();
}

void LevelAssetBundleMechanism::OnEnable() {
  Subscribe<&LevelAssetBundleMechanism::OnAssetBundleOpenRequired>(Actions::OnAssetBundleOpenRequired);
  Subscribe<&LevelAssetBundleMechanism::OnAssetBundleDeleteRequired>(Actions::OnAssetBundleDeleteRequired);
  Subscribe<&LevelAssetBundleMechanism::OnLevelOverriden>(Actions::OnRefreshLevelsForAdmin);
}

void LevelAssetBundleMechanism::OnAssetBundleOpenRequired(const std::string& levelID) {
  // The id is captured by value, and the routine takes it by value too, because both outlive the
  // caller's reference.
  openBundleTasks.Enqueue([this, levelID] { StartRoutine(OpenAssetBundle(levelID)); });
}

void LevelAssetBundleMechanism::OnAssetBundleDeleteRequired(const std::string& levelID) {
  deleteBundleTasks.Enqueue([this, levelID] { StartRoutine(DeleteAssetBundle(levelID)); });
}

Routine LevelAssetBundleMechanism::OpenAssetBundle(std::string levelID) {
  if (current.contains(levelID)) co_return Actions::OnAssetBundleOpenSkipped.Raise(levelID);

  const auto createRequest = Bundle::Open(Strings::LocalPaths::LocalBundle(levelID));
  co_await createRequest;
  const std::shared_ptr<Bundle> bundle = createRequest.Succeeded() ? createRequest.Result() : nullptr;
  if (!bundle) co_return CorruptedFile(levelID);

  // The task shares ownership of the bundle, which keeps it alive while its content is read and
  // decoded.
  const auto bundleRequest = Tasks::Run([bundle] { return LevelContent::Read(*bundle); });
  co_await bundleRequest;
  if (!bundleRequest.Succeeded() || !bundleRequest.Result()) {
    // The bundle is closed before CorruptedFile deletes the file under it.
    co_await bundle->Unload();
    co_return CorruptedFile(levelID);
  }

  // A second open of the same file may have overtaken this one.
  if (current.contains(levelID)) co_return Actions::OnAssetBundleOpenSkipped.Raise(levelID);
  // Stored before the action is raised, so that a listener that calls GetLevel already finds the
  // template.
  current[levelID] = {bundleRequest.Result()->CreateTemplate(levelID), bundle};
  Actions::OnBundleOpened.Raise(levelID);
}

Routine LevelAssetBundleMechanism::DeleteAssetBundle(std::string levelID) {
  if (!current.contains(levelID)) co_return;
  // A copy, because the map entry may be erased during the wait below; it also keeps the bundle
  // alive until the unload has ended.
  const LevelAsset asset = current.at(levelID);
  co_await asset.assetBundle->Unload();
  // Another close of the same level may have finished during the wait. The template is then gone,
  // and the deletion is not announced twice.
  if (!asset.level) co_return;
  asset.level->DestroyNow();
  current.erase(levelID);
  Actions::OnAssetBundleDeleted.Raise(levelID);
  // The level that was played has gone, with the pieces of the heap that it held.
  GiveBackFreeMemory();
}

// A file that is absent or cannot be deleted ends as a skipped open, without a new download.
// Otherwise the deletion is announced before the download is asked for.
void LevelAssetBundleMechanism::CorruptedFile(const std::string& levelID) {
  const std::string file = Strings::LocalPaths::LocalBundle(levelID);
  if (!Files::Exists(file) || !Files::Delete(file)) return Actions::OnAssetBundleOpenSkipped.Raise(levelID);
  Actions::OnCorruptedFileDeleted.Raise(levelID);
  Logger::Log("Deleted File because AssetBundle is null: " + file, LogTopic::INFO);
  CallDownloadForCorruptedBundle(levelID);
}

void LevelAssetBundleMechanism::CallDownloadForCorruptedBundle(const std::string& failedLevelId) {
  // Checked before counting, so a time when downloading is impossible uses up no attempt.
  if (!CheckDownloadIsPossible()) return;
  // A new id starts at 0, so the first failure is attempt 1. With a limit of 3, attempts 1 to 3
  // ask for a download and the fourth is only logged.
  const int attempt = ++recursiveCorruptedFileAttempts[failedLevelId];
  const std::string key = GetDirectoryForAWS() + failedLevelId;
  if (attempt > kMaxRecursiveCorruptedFileAttempts) {
    return Logger::Log(fmt::format("Corrupted File - download({}) is cancelled for: {}. Limit({}) is reached.", attempt,
                                   key, kMaxRecursiveCorruptedFileAttempts),
                       LogTopic::AWS);
  }
  Logger::Log(fmt::format("Corrupted File - download({}) is started for: {}", attempt, key), LogTopic::AWS);
  UserData::IncreaseAWSLevelDownloadCounter(DownloadCounter::kCorrupted);
  Actions::OnCorruptedFileFound.Raise();
}

}  // namespace Glimmet::Pexo
