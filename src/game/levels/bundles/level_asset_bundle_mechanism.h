#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/scene/node.h"
#include "game/levels/queues/task_queue.h"

namespace Glimmet::Pexo {

/// Turns bundle files into templates for the builder to copy, and gives them back. It is asked, and answers, through
/// `Actions`. A file that cannot be read is deleted, and a new download is asked for a few times.
class LevelAssetBundleMechanism : public Component {
 public:
  static inline Ref<LevelAssetBundleMechanism> Instance;

  static constexpr int kMaxRecursiveCorruptedFileAttempts = 3;

  /// Empty unless that bundle is open.
  Ref<Node> GetLevel(const std::string& levelID) const;
  /// Gives every bundle back, and drops the opens and closes that are due or under way.
  void OnLevelOverriden();

 private:
  struct LevelAsset {
    Ref<Node> level;
    std::shared_ptr<Bundle> assetBundle;
  };

  void OnCreate() override;
  void OnEnable() override;

  void OnAssetBundleOpenRequired(const std::string& levelID);
  void OnAssetBundleDeleteRequired(const std::string& levelID);
  Routine OpenAssetBundle(std::string levelID);
  Routine DeleteAssetBundle(std::string levelID);
  void CorruptedFile(const std::string& levelID);
  void CallDownloadForCorruptedBundle(const std::string& failedLevelId);

  TaskQueue openBundleTasks{*this};
  TaskQueue deleteBundleTasks{*this};
  /// These two are by level id.
  std::map<std::string, LevelAsset> current;
  std::map<std::string, int> recursiveCorruptedFileAttempts;
};

}  // namespace Glimmet::Pexo
