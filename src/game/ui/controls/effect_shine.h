#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Sweeps the image on its node across the parent's rectangle, again and again. The parent should mask it.
class EffectShine : public Component {
 public:
  /// Hides the image, and takes the sweep's ends from the parent's present width.
  void Init();
  void StartEffect();
  void StopEffect();

 private:
  void ShineAnimation();

  Vec2 leftPos{0};
  Vec2 rightPos{0};
};

}  // namespace Glimmet::Pexo
