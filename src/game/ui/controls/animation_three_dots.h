#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Writes "LOADING" with growing dots into the label on its node while it is enabled.
class AnimationThreeDots : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { coroutine.Stop(); }
  Routine Animate();

  RoutineHandle coroutine;
};

}  // namespace Glimmet::Pexo
