#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/levels/building/base_prefab_holder.h"

namespace Glimmet::Pexo {

/// Runs the level that is being played: its set-up, its finds and misses, its lives and its hint.
class GameplayManager : public Component {
 public:
  static inline Ref<GameplayManager> Instance;

  /// Takes up the current level, before it is placed and mirrored.
  void InitializeLevel();
  /// Starts the level afresh, or continues it from its saved finds.
  void SetupLevel(Callback callback);
  void ShowActiveLevel();
  void HideActiveLevel();
  void SmoothZoomOut(Callback callback);

  /// Allow and forbid taps, zoom and pan.
  void EnableControl();
  void DisableControl();

  void RefreshHealth();
  bool IsHintActive() const;
  void ResetHintIndex();

  Ref<BasePrefabHolder> activeLevel;
  /// The level just won, for the level-end screen.
  Ref<Node> lastCompletedLevel;
  /// In the order found.
  std::vector<int> foundIndexes;
  /// The world position of the last find's ring.
  Vec3 lastCirclePos{0};

 private:
  void OnCreate() override;
};

}  // namespace Glimmet::Pexo
