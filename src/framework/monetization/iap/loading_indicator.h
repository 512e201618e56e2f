#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Node;
}

namespace Glimmet::Vorn::Ostrel::IAP::Internal {

/// Turns its node in steps of 30 degrees, 480 degrees a second of game time, so it stands still while the game's time
/// is stopped.
class LoadingIndicator : public Component {
 public:
  static constexpr float ANGLE_STEP = 30;
  static constexpr float ANGULAR_SPEED = 480;

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Node> _transform;
  /// In (-360, 0].
  float _angle = 0;
};

/// A spinner of twelve spokes, fading around the circle, centred in `parent`.
Node& AddLoadingIndicator(Node& parent, float size);

}  // namespace Glimmet::Vorn::Ostrel::IAP::Internal
