#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/levels/queues/name_list.h"
#include "game/levels/storage/download_info.h"

namespace Glimmet::Pexo {

/// Keeps the bundles of the next levels on the device. It is asked through `Actions`, and announces each new file with
/// `Actions::OnDownloadCompleted`. A level's failures are retried a few times in a run, and after that only when
/// something else asks again.
class LevelDownloadMechanism : public Component {
 public:
  /// How many levels are kept ready, the current one included.
  static constexpr int kFutureRegularLevelCount = 10;
  /// After this long a download is retried, while its transfer goes on.
  static constexpr float kSoftTimeout = 30;
  static constexpr int kMaxRecursiveDownloadAttempt = 3;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnDownloadRequired();
  void OnInternetStatusChanged(bool isConnected);
  void OnLevelOverriden();
  void OnCorruptedFileDeleted(const std::string& levelID);
  void OnRefreshLevelsForAdmin();

  void FillCheck();
  void DownloadLevelIfNecessary(const std::string& levelID);
  Routine DownloadLevel(std::string levelID);
  Routine StartTimeoutCheck(std::string levelID, std::string key);
  void OnDownloadCompleted(const std::string& levelID, DownloadResult result);
  void RecursiveDownload(const std::string& failedLevelId);

  /// The ids that are wanted, that are being downloaded, and that this run has downloaded.
  NameList check;
  NameList inProgress;
  NameList completed;
  std::map<std::string, int> recursiveDownloadAttempts;
};

}  // namespace Glimmet::Pexo
