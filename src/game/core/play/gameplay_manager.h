#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/levels/building/base_prefab_holder.h"

namespace Glimmet::Pexo {

class ZoomHandler;

/// Runs the level that is being played: its set-up, its finds and misses, its lives and its hint.
///
/// A difference is known by its `index`, which is the same on both copies and is no position in a list. "Original" is
/// the upper copy. The rules of a tap and the hints are in `gameplay_manager_taps.cpp`.
class GameplayManager : public Component {
 public:
  static inline Ref<GameplayManager> Instance;

  /// Adds the manager and its three touch handlers to the scene that is being built.
  static GameplayManager& Build();

  /// Takes up the current level, before it is placed and mirrored.
  void InitializeLevel();
  /// Starts the level afresh, or continues it by replaying its saved finds.
  void SetupLevel(Callback callback);
  /// False when the saved progress is that of this level and can be continued.
  bool IsNewLevel() const;
  void RefreshHealth();

  /// These open and draw the curtain. A show cancels a hide that has not finished.
  void ShowActiveLevel();
  void HideActiveLevel();
  bool IsLevelShown() const { return isLevelShown; }

  /// Allow and forbid taps, zoom and pan.
  void EnableControl() { canClick = canZoomAndDrag = true; }
  void DisableControl() { canClick = canZoomAndDrag = false; }
  void SmoothZoomOut(Callback callback);
  bool IsZoomed() const;
  /// Flips whether the rings show; `forced` shows them.
  void ToggleCircles(bool forced);

  /// A tap at a world point.
  void OnClick(Vec2 raycastPosition);
  /// One step of the testers' auto-solve: taps the next difference or, now and then if `canBeFail`, anywhere.
  void CallFindDifferenceForSkipLevel(bool canBeFail);

  /// Zooms to the first difference that is not found, and marks it. Paying for it is up to the caller.
  void ShowHint();
  void CloseHint();
  /// Forgets the hint and leaves its effect alone.
  void ResetHintIndex() { SetHint(nullptr); }
  /// Makes that difference the only one that can be found, with no effect and no zoom.
  void SetHintIndexForTutorial(int index);
  /// While a hint is active, only its difference can be found and no tap costs a life.
  bool IsHintActive() const { return static_cast<bool>(hintDifference); }
  Node& GetHintObject() const { return hintDifference->GetNode(); }

  /// The current level's node; empty when it is not built.
  static Ref<Node> GetActiveLevelObject();
  Level& GetLevel(bool isOriginal) const;
  Node& GetMask(bool isOriginal) const;
  /// Empty when the level has no such difference.
  Ref<Difference> GetDifference(int index, bool isOriginal) const;
  /// The world position of the difference's ring on that copy.
  static Vec3 GetCirclePos(const Difference& diffItem, const Level& level);
  /// One entry for each difference, empty where there is no ring.
  std::vector<Ref<Node>> GetAllCircles(bool isOriginal) const;
  /// The hit shapes of the differences that are not found.
  std::vector<Ref<Node>> GetColliders(bool original) const;
  const std::vector<LevelCategory>& GetLevelCategories() const { return GetLevel(true).levelTags; }
  bool IsLevelReverse() const;

  int GetDifferenceCount() const { return static_cast<int>(GetDifferences(true).size()); }
  int GetFoundDiffCount() const { return static_cast<int>(foundIndexes.size()); }
  /// In the order found.
  const std::vector<int>& GetFoundIndexes() const { return foundIndexes; }
  bool IsFound(int index) const;
  int GetCurrentHealth() const { return currentHealth; }
  ZoomHandler& GetZoomHandler() const;

  Ref<BasePrefabHolder> activeLevel;
  /// The level just won, for the level-end screen.
  Ref<Node> lastCompletedLevel;
  /// The world position of the last find's ring.
  Vec3 lastCirclePos{0};
  /// The game time of the last find, or of the level's initialisation.
  float lastFoundTime = 0;
  bool canZoomAndDrag = true;
  bool canClick = true;
  /// The level was continued from saved finds.
  bool isContinue = false;

 private:
  using Differences = BasePrefabHolder::Differences;

  void OnCreate() override;

  const Differences& GetDifferences(bool isOriginal) const;
  void ResetLevel();
  Routine OpenAnswersRegular(Callback callback);

  Ref<Difference> FirstUnfound() const;
  void CheckDifference(Differences candidates, Vec3 point);
  void FindDifference(int index, bool isHintUsed, bool isOriginal);
  void MissClick(Vec2 point);
  void ShowCircleWithOrder(int index, bool isOriginal, bool isInitial) const;
  void ArrangePosAndScale(Difference& diffItem, const Level& level) const;
  void VibrateCircleWithOrder(int index, bool isOriginal) const;
  /// The zoom handler, which hides its button while a hint is active, hears of it.
  void SetHint(Ref<Difference> difference);

  std::vector<int> foundIndexes;
  Ref<Difference> hintDifference;
  int maxHealth = 0;
  int currentHealth = 0;
  bool circlesActive = true;
  bool isLevelShown = false;
  /// The curtain is being drawn over the level.
  bool isHidePending = false;
};

}  // namespace Glimmet::Pexo
