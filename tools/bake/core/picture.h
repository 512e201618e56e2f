#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixel.h"

namespace Glimmet::Bake {

/// A picture in memory: rows from the top, without gaps. A new one is transparent.
struct Picture {
  Picture() = default;
  Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  bool operator==(const Picture&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

std::string EncodePng(const Picture& picture);

/// Throws a BakeError that names `source`.
Picture DecodePng(std::string_view bytes, const std::filesystem::path& source);

}  // namespace Glimmet::Bake
