/*
 * Turns linear progress into eased progress. The table holds the "in" curve of each family and
 * `Evaluate` mirrors it for the other two forms, so the table and `Ease` must keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Glimmet {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float InBounce(float t) {
  // Four parabolic arcs, each a quarter as high as the one after it.
  const float x = (1 - t) * 2.75f;
  // Each height is the square of half the arc's width, so neighbouring arcs meet at 0: the second
  // spans x from 1 to 2.
  const auto arc = [x](float apex, float height) { return height - (x - apex) * (x - apex); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.25f);
  return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" curve of each family, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> kInCurves = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Some curves miss their ends: the exponential one would give 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // `OutBack` is at position 22: 22 / 3 picks curve 7, and 22 % 3 = 1 mirrors it.
  const int position = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kInCurves[position / 3];
  if (position % 3 == 0) return in(t);
  if (position % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Glimmet
