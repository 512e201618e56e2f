#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "game/core/state/game_status.h"
#include "game/levels/building/base_prefab_holder.h"
#include "game/levels/model/level_list.h"
#include "game/levels/model/level_status.h"
#include "game/levels/queues/name_list.h"
#include "game/levels/queues/task_queue.h"

namespace Glimmet::Pexo {

/// Builds the current and the next level from their opened bundles, and puts the current one in front of the player on
/// `Actions::OnPlayButtonClicked`. A built level is known by its node's name, such as "k3f9a_Regular_Explorer_57".
class LevelCreateMechanism : public Component {
 public:
  /// Empty until the main scene has loaded.
  static inline Ref<LevelCreateMechanism> Instance;

  static std::string GetLevelObjectName(std::string_view levelID, GameMode gameMode, ListMode listMode, int levelOrder);
  /// These throw for a text that is no built level's name.
  static std::string GetLevelIDFromLevelObjectName(std::string_view levelName);
  static GameMode GetGameModeFromLevelObjectName(std::string_view levelName);
  static ListMode GetListModeFromLevelObjectName(std::string_view levelName);
  static std::string GetLevelOrderFromLevelObjectName(std::string_view levelName);

  /// The name of the level at that offset from the player's position, built or not.
  static std::string GetLevelName(GameMode gameMode, int addToOrder);
  /// Whether the current level's bundle is on the device.
  static bool GetCurrentLevelExistence(GameMode gameMode);

  LevelStatus GetCurrentLevelStatus(GameMode gameMode) const;
  /// Whether the current and the next level are both built, or have no bundle to be built from.
  bool IsRequiredLevelsChecked() const;
  /// The current level, whether in play or waiting; empty when it is not built.
  Ref<Node> GetActiveLevelObject() const;
  /// Logs an error and answers empty when that level is not built.
  Ref<BasePrefabHolder> GetLevelWithDifferenceInfoList(const std::string& levelName) const;

  /// For the load queue: catches up on a level whose bundle is open already.
  void Control(int addToOrder, GameMode gameMode);
  /// For the load queue: destroys every built level, and drops the builds that are due.
  void OnLevelOverriden();

  /// A template with a `BasePrefabHolder`.
  Ref<Node> levelBasePrefab;
  /// Where built levels wait: active, but out of sight and out of reach.
  Ref<Node> loadedLevelsParent;
  Ref<Node> activeLevelParent;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;

  void OnBundleOpened(const std::string& /*levelID*/) { OnLevelCreateRequired(); }
  void OnLevelCreateRequired();
  void FillCheck();
  void CreateLevelIfNecessary(const std::string& levelName);
  void CreateLevel(const std::string& levelName, const Node& bundleObj);
  void AnnounceBuiltLevels() const;

  void PlaceLevelToActiveParent(GameMode gameMode);
  void TutorialCase();
  void RemoveLevels();
  void DestroyLevelGameObject(const std::string& levelName);
  void OnRefreshLevelsForAdmin();

  TaskQueue tasks{*this};
  /// The current and the next level, as of the last request.
  NameList check;
  /// Every built level.
  std::map<std::string, Ref<Node>> current;
  NameList toBeDeleted;
};

/// Adds the builder and the two parents of built levels to the scene that is being built.
LevelCreateMechanism& AddLevelBuilder();

}  // namespace Glimmet::Pexo
