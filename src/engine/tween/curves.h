#pragma once

/// The shapes that path and shake tweens follow.

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace Glimmet {

/// Points joined by straight lines, each at a rising station.
struct Polyline {
  /// The point that lies `fraction` of the way to the last station; clamped to the ends.
  Vec3 At(float fraction) const;

  std::vector<Vec3> points;
  std::vector<float> stations;
};

/// From `start` through all of `points`, with distances as stations.
Polyline PlotCatmullRom(Vec3 start, std::span<const Vec3> points);

/// Random swings that begin and end at `rest`.
Polyline PlotShake(Vec3 rest, float seconds, const ShakeSettings& settings);

}  // namespace Glimmet
