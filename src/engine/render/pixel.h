#pragma once

/// One pixel of a picture: 8-bit sRGB with straight alpha. Header only and free of the rest of the engine, so that the
/// baking tool, which writes the pictures, holds the same one.

#include <cstdint>

namespace Glimmet {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

}  // namespace Glimmet
