#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "framework/core/tracking/orientation_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// Spreads the rows of a pre-prompt screen over the height that a screen taller than 16:9 has to spare, by the
/// spacing of the vertical layout on its own node.
class PreATTContentSizeFitter : public Component {
 public:
  static constexpr float DEFAULT_SPACING = 15;

  /// For a screen of that size and a layout of that many rows; a layout without rows gets the default.
  static float SpacingFor(Vec2 screenSize, int childCount);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnOrientationChanged(ScreenOrientation orientation, Vec2 screenSize);
  void Apply(Vec2 screenSize);

  bool isSubscribed = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
