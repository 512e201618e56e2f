#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "bake/core/picture.h"

namespace Glimmet::Bake {

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
  static Color FromHex(uint32_t rgb);
  static Color FromPixel(Pixel pixel);

  /// Towards warm light for a positive percentage, towards cool shade for a negative one.
  Color Shaded(double percent) const;
  Color Faded(double opacity) const;
  Color Mixed(const Color& other, double amount) const;
  Pixel ToPixel() const;

  glm::dvec3 rgb{0};
  double alpha = 1;
  /// It derives from a prop's main colour, and follows when the prop is recoloured.
  bool dyed = false;
};

/// Lightness, green to red and blue to yellow, scaled so that equal distances look equally large (Oklab).
using Lab = glm::dvec3;

Lab ToLab(const Color& color);
double Chroma(const Lab& lab);

/// How different two colours look to someone who cannot tell red from green. Black and white are 1 apart.
double ColorBlindDistance(const Lab& a, const Lab& b);

/// What a shade of `from` becomes when its material is dyed `to`.
Color Redye(const Color& shade, const Lab& from, const Lab& to);

}  // namespace Glimmet::Bake
