#pragma once

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// The pair of markers that close in on a hinted point, one on each copy of the picture, and pulse there.
class EffectHint : public Component {
 public:
  /// `position` is the world point on the upper copy. Opening again restarts the markers.
  void OpenHintEffect(Vec3 position);
  /// Raises `Actions::OnHintStatusChanged(false)` when the markers are gone, also if they were not showing.
  void CloseHintEffect();

 private:
  friend EffectHint& AddEffectHint(Node& parent);

  Ref<Node> topHint;
  Ref<Node> bottomHint;
};

EffectHint& AddEffectHint(Node& parent);

}  // namespace Glimmet::Pexo
