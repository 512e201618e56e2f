#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/levels/queues/name_list.h"

namespace Glimmet::Pexo {

/// Decides when the bundles of the current and the next level are opened: after every event by which either may have
/// changed or arrived. When the level list is overridden, it resets the bundle step and the builder; while the screen
/// is changing, it does so once the change is over, and then sends the game to the main menu anew.
class LevelLoadMechanism : public Component {
 public:
  /// The current level and the next.
  static constexpr int kFutureRegularLevelCount = 2;

 private:
  void OnEnable() override;

  void OnLevelLoadRequired();
  void FillCheck();
  void LoadLevelIfNecessary(const std::string& levelID);

  void OnAssetBundleOpened(const std::string& levelID);
  void OnAssetBundleOpenSkipped(const std::string& levelID) { inProgress.RemoveFromList(levelID); }
  void OnAssetBundleDeleted(const std::string& levelID);
  void OnCorruptedFileDeleted(const std::string& levelID);
  void OnRefreshLevelsForAdmin();
  void OnLevelOverriden();
  void RefreshLevels();
  Routine RefreshAfterScreenChange();

  /// The ids that are still to be opened, that are being opened, and that are open.
  NameList check;
  NameList inProgress;
  NameList completed;
  bool isRefreshHeld = false;
};

}  // namespace Glimmet::Pexo
