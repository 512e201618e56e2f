#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Keeps the game's screens above the banner's strip. The screens leave some room at the bottom for a banner by
/// design; where the strip is taller, as on squarer screens, every screen's content and the play field move up by the
/// rest. It follows the strip as it comes and goes.
class BannerSpace : public Component {
 public:
  /// The strip's height in canvas units, from its share of the screen height.
  static float StripHeight(float relativeSafeHeight, float canvasHeight) { return relativeSafeHeight * canvasHeight; }
  /// How far the screens must move up for a strip of that height.
  static float Shift(float stripHeight);

 private:
  void Start() override;
  void OnDestroy() override;
  void OnStripChanged(float relativeSafeHeight, float relativeBannerHeight);
  void Apply(float relativeSafeHeight);

  float appliedShift = 0;
};

}  // namespace Glimmet::Pexo
