#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Plays the effects of a find, a hint and a miss.
class EffectController : public Component {
 public:
  static inline Ref<EffectController> Instance;

  /// The flight of a find from its ring to the found-difference bar.
  void PlayEffectTrueAnswer(Vec3 startPosition, int currentFoundDifferenceCount, Callback callback);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo
