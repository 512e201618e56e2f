#include "bake/levels/drawing/color.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/gtc/color_space.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Glimmet::Bake {
namespace {

constexpr glm::dvec3 kLight{1.0, 0.99, 0.95};
constexpr glm::dvec3 kShade{0.40, 0.31, 0.50};
constexpr double kShadeDeepening = 1.5;
/// Below this chroma a colour is a grey, whose shades say nothing about saturation.
constexpr double kGreyChroma = 0.04;
/// Hue counts for more than the colour space gives it, since it is what players look for.
constexpr double kBlueYellowWeight = 1.5;

// Written row by row, so vectors multiply from the left.
const glm::dmat3 kRgbToCones{0.4122214708, 0.5363325363, 0.0514459929, 0.2119034982, 0.6806995451,
                             0.1073969566, 0.0883024619, 0.2817188376, 0.6299787005};
const glm::dmat3 kConesToLab{0.2104542553, 0.7936177850, -0.0040720468, 1.9779984951, -2.4285922050,
                             0.4505937099, 0.0259040371, 0.7827717662,  -0.8086757660};

glm::dvec3 ToRgb(const Lab& lab) {
  static const glm::dmat3 kLabToCones = glm::inverse(kConesToLab);
  static const glm::dmat3 kConesToRgb = glm::inverse(kRgbToCones);
  const glm::dvec3 roots = lab * kLabToCones;
  return glm::convertLinearToSRGB(glm::clamp((roots * roots * roots) * kConesToRgb, 0.0, 1.0));
}

uint8_t ToByte(double value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

}  // namespace

Color Color::FromHex(uint32_t rgb) {
  return {.rgb = glm::dvec3(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff) / 255.0};
}

Color Color::FromPixel(Pixel pixel) {
  return {.rgb = glm::dvec3(pixel.r, pixel.g, pixel.b) / 255.0, .alpha = pixel.a / 255.0};
}

Color Color::Shaded(double percent) const {
  const double amount = std::min(std::abs(percent) / 100, 1.0);
  if (percent > 0) return {glm::mix(rgb, kLight, amount), alpha, dyed};
  // Deepening the colour as it darkens keeps a shade from turning muddy.
  const glm::dvec3 deeper = glm::pow(rgb, glm::dvec3(1 + kShadeDeepening * amount));
  return {deeper * glm::mix(glm::dvec3(1), kShade, amount), alpha, dyed};
}

Color Color::Faded(double opacity) const {
  return {rgb, alpha * opacity, dyed};
}

Color Color::Mixed(const Color& other, double amount) const {
  return {glm::mix(rgb, other.rgb, amount), std::lerp(alpha, other.alpha, amount), dyed};
}

Pixel Color::ToPixel() const {
  return {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), ToByte(alpha)};
}

Lab ToLab(const Color& color) {
  const glm::dvec3 cones = glm::convertSRGBToLinear(color.rgb) * kRgbToCones;
  return glm::dvec3(std::cbrt(cones.x), std::cbrt(cones.y), std::cbrt(cones.z)) * kConesToLab;
}

double Chroma(const Lab& lab) {
  return std::hypot(lab.y, lab.z);
}

double ColorBlindDistance(const Lab& a, const Lab& b) {
  return std::hypot(a.x - b.x, kBlueYellowWeight * (a.z - b.z));
}

Color Redye(const Color& shade, const Lab& from, const Lab& to) {
  const Lab lab = ToLab(shade);
  const double saturation = Chroma(from) > kGreyChroma ? std::min(Chroma(lab) / Chroma(from), 1.1) : 1;
  // Highlights stay highlights: the lighter a shade is than its colour, the less it moves.
  const double follow = lab.x > from.x ? (1.01 - lab.x) / (1.01 - from.x) : 1;
  const Lab dyed{lab.x + (to.x - from.x) * follow, to.y * saturation, to.z * saturation};
  return {ToRgb(dyed), shade.alpha, shade.dyed};
}

}  // namespace Glimmet::Bake
