#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixel.h"

namespace Glimmet {

/// Pixels in memory, row after row from the top, with straight alpha. A plain value: any thread may work on its own.
class Picture {
 public:
  /// The limit of `Decode`.
  static constexpr int kMaxSide = 4096;

  struct Size {
    int width = 0;
    int height = 0;
  };

  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  /// Reads a PNG or WebP file's bytes. Answers nothing for any other data, and refuses a picture with a side beyond
  /// `kMaxSide` before allocating for it.
  static std::optional<Picture> Decode(std::string_view bytes);
  /// Takes over rows of `width` pixels, from the top.
  static Picture FromBytes(int width, int height, std::vector<uint8_t> bytes);
  /// The size that `Decode` would give, from the header alone.
  static std::optional<Size> Measure(std::string_view bytes);

  /// The bytes of a PNG file, which has no alpha channel when the picture is opaque.
  std::string EncodePng() const&;
  /// The same, for a picture that is done with: it packs its rows in place rather than into a copy, and is left empty.
  std::string EncodePng() &&;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsOpaque() const;

  Pixel& At(int x, int y) { return Pixels()[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return Pixels()[static_cast<size_t>(y) * width + x]; }
  std::span<Pixel> Pixels() { return {reinterpret_cast<Pixel*>(bytes.data()), bytes.size() / sizeof(Pixel)}; }
  std::span<const Pixel> Pixels() const { return const_cast<Picture*>(this)->Pixels(); }
  /// Gives up its memory, which is dear to allocate anew for a large picture.
  std::vector<uint8_t> TakeBytes() && { return std::move(bytes); }

 private:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

}  // namespace Glimmet
