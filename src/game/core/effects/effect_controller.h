#pragma once

#include "engine/scene/node.h"
#include "game/core/effects/effect_hint.h"

namespace Glimmet::Pexo {

/// Plays the effects of a find, a hint and a miss. Any number of flights and misses may run at once.
class EffectController : public Component {
 public:
  static inline Ref<EffectController> Instance;

  /// Flies a find from its ring to the found-difference bar, and counts it there. Only the level's last find uses
  /// `callback`, which follows the bar's all-found sequence.
  void PlayEffectTrueAnswer(Vec3 startPosition, int currentFoundDifferenceCount, Callback callback = {});
  /// Marks a tap on nothing. The mark moves with `parent`, the copy of the picture that was tapped.
  void PlayMissClickEffect(Vec3 position, Node& parent) const;

  Ref<EffectHint> effectHint;

 private:
  friend EffectController& AddEffectController(Node& parent);

  void OnCreate() override { Instance = this; }

  /// Templates.
  Ref<Node> effectTrueAnswer;
  Ref<Node> effectMissClick;
  /// Its four children are the points around which the last find loops.
  Ref<Node> finalPathParent;
};

EffectController& AddEffectController(Node& parent);

}  // namespace Glimmet::Pexo
