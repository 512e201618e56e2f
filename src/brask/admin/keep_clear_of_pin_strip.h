#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::Admin {

/// Keeps its node's rectangle above the pin strip while the strip shows pins, as the strip lies over everything: a
/// rectangle that stretches upward gives up its lower part, any other moves up whole. Without pins it stands where
/// its builder put it.
class KeepClearOfPinStrip : public Component {
 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  /// The offsets from the anchors that the builder gave.
  Vec2 baseMin{0};
  Vec2 baseMax{0};
  float lift = 0;
};

}  // namespace Glimmet::Vorn::Brask::Admin
