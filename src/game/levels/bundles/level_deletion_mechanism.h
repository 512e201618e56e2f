#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Keeps the bundle folder small: at start-up, and whenever a bundle has been closed, it deletes every file that is not
/// one of the next levels, on a worker.
class LevelDeletionMechanism : public Component {
 public:
  static inline Ref<LevelDeletionMechanism> Instance;

  /// How many levels are kept, the current one included.
  static constexpr int kThreshold = 15;

  /// Nothing is deleted until the player is past the built-in levels.
  static bool CanDelete();

  void Init();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;

  void OnAssetBundleDeleted(const std::string& levelID);
  static std::set<std::string> GetFutureLevels();
  void DeleteLevels(const std::set<std::string>& filesToKeep) const;

  std::string folderPath;
};

}  // namespace Glimmet::Pexo
