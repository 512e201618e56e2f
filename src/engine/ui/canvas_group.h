#pragma once

#include "engine/ui/ui_component.h"

namespace Glimmet {

/// Fades the graphics of a subtree together, and decides whether they catch touches. Groups multiply down the tree.
/// A group that is faded out still catches touches until it is told not to.
class CanvasGroup : public UiComponent {
 public:
  /// What all the groups and canvases at and above a node do to it.
  struct Effect {
    float opacity = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
  };

  static Effect EffectOn(const Node& node);

  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
  /// Off lets touches through to whatever lies behind.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
  /// Off asks the controls below to ignore the touches that they catch.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

 private:
  float alpha;
  bool blocksRaycasts = true;
  bool interactable = true;
};

}  // namespace Glimmet
