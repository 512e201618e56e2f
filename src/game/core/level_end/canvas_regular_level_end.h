#pragma once

#include <string>

#include "game/ui/base/ui_canvas.h"

namespace Glimmet {
class Image;
class Label;
class Slider;
}  // namespace Glimmet

namespace Glimmet::Pexo {

/// The screen after a won level: the picture slides into a frame, the chest's bar moves on, at most one action follows
/// (the chest, the welcome gift or the rate-us popup), and then the buttons come in. The level counters have already
/// advanced when it opens. Its layout is in `canvas_regular_level_end_layout.cpp`.
class CanvasRegularLevelEnd : public UICanvas {
 public:
  static CanvasRegularLevelEnd& Get();

  /// Whether a chest is full at that regular level, with the explorer levels added.
  static bool WillChestOpen(int level);
  static bool CanShowRateUs();

  /// Takes the place of the won level with a copy of its upper picture, which lasts until the screen has closed.
  void DuplicateLastCompletedLevel();
  /// What is to follow the bar's movement. Only calling the result has effects; with none, `actionCompleted` is set.
  Callback DecideAction();
  /// A chest has been paid.
  void OnRegularRewardsReturn() const;

  /// The chest, the gift or the popup that this screen opened is over.
  bool actionCompleted = false;

 private:
  friend class LevelEndLayout;

  void EarlyInit() override { SetCanvasIdentity(CanvasName::RegularLevelEnd); }
  void OnOpenStart(MenuName menuName) override;
  void OnCloseStart() override;
  void OnCloseComplete(Callback callback) override;

  void Reset();
  Routine SetSliderAndDecideChest();
  Routine MoveDuplicatedLevel();
  void ShowFrame() const;
  void UpdateLevelCount(bool isChanged) const;
  void DecideCheerText() const;
  void UpdateProgressionText(int current, int target) const;
  Tween ScaleProgression(float endScale) const;
  Routine MoveFinalButtons();

  Ref<Node> playButtonParticle;
  Ref<Label> levelCompletedText;
  Ref<Label> cheerText;
  /// The rectangle in which the picture lands. Its first child is the frame, which is drawn behind the picture.
  Ref<Node> duplicatedLevelFinalTransform;
  /// Rises from behind the frame's top edge.
  Ref<Node> difficultyTag;
  Ref<Slider> progressionSlider;
  /// One text twice: on the track, and in another colour where the fill covers it.
  Ref<Label> progressionText;
  Ref<Label> progressionTextWithMask;
  Ref<Node> hintIcon;
  Ref<Image> hintCheckmark;
  Ref<Label> rewardAmount;

  Ref<Node> duplicatedLevel;
  bool willChestOpen = false;
  bool isClosingStarted = false;
};

CanvasRegularLevelEnd& AddCanvasRegularLevelEnd(Node& parent);

}  // namespace Glimmet::Pexo
