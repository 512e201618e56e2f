/*
 * Samples a path or a shake into a polyline, on which a tween then looks up one point at each
 * step. Both plots start at station 0 and add one station with each point. A path's stations are
 * distances, which keeps its pace even; a shake's are swing numbers, so short swings take as long
 * as wide ones.
 */
#include "engine/tween/curves.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "engine/base/random.h"

namespace Glimmet {
namespace {

constexpr int kStepsPerSegment = 16;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec3 cube = 3.0f * (from - to) + after - before;
  return t == 1 ? to : from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Vec3 Polyline::At(float fraction) const {
  const float station = Clamp01(fraction) * stations.back();
  // The first station strictly beyond the one sought, so the piece has a length above zero even
  // where points coincide.
  const size_t next = std::ranges::upper_bound(stations, station) - stations.begin();
  if (next == stations.size()) return points.back();
  return Lerp(points[next - 1], points[next], InverseLerp(stations[next - 1], stations[next], station));
}

Polyline PlotCatmullRom(Vec3 start, std::span<const Vec3> points) {
  const int count = static_cast<int>(points.size());
  // The first and last points stand in for the neighbours that the curve lacks at its ends.
  const auto knot = [&](int i) { return i <= 0 ? start : points[std::min(i, count) - 1]; };
  Polyline line{{start}, {0}};
  for (int segment = 0; segment < count; ++segment) {
    for (int step = 1; step <= kStepsPerSegment; ++step) {
      const float t = static_cast<float>(step) / kStepsPerSegment;
      const Vec3 point = CatmullRom(knot(segment - 1), knot(segment), knot(segment + 1), knot(segment + 2), t);
      line.stations.push_back(line.stations.back() + glm::distance(line.points.back(), point));
      line.points.push_back(point);
    }
  }
  return line;
}

Polyline PlotShake(Vec3 rest, float seconds, const ShakeSettings& settings) {
  // At 10 a second, 0.5 seconds give 5 swings: fading, they reach 1, 0.8, 0.6 and 0.4, and the
  // last returns to rest. With fewer than 2 nothing would move.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(settings.vibrato) * seconds));
  Polyline line{{rest}, {0}};
  float heading = Random::Range(0.0f, 360.0f);
  for (int swing = 0; swing < swings; ++swing) {
    heading += 180 + Random::Range(-settings.randomness, settings.randomness);
    const Vec3 direction(std::cos(glm::radians(heading)), std::sin(glm::radians(heading)), swing % 2 == 0 ? 1 : -1);
    const float reach = settings.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
    line.points.push_back(swing + 1 == swings ? rest : rest + direction * settings.strength * reach);
    line.stations.push_back(static_cast<float>(swing + 1));
  }
  return line;
}

}  // namespace Glimmet
