#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/picture.h"

namespace Glimmet {

class TextureStorage;

/// Pixels that can be drawn. Shared through `std::shared_ptr`; the memory goes with the last holder.
///
/// Making one needs no graphics context and takes some milliseconds for a large picture, so do it on the worker that
/// decoded the picture. Everything else belongs to the main thread. Places in a texture are pixels from the top left.
class Texture {
 public:
  enum class Format { Color, Glyphs };
  using Loader = std::function<std::shared_ptr<Texture>()>;

  /// One of the ever halved copies that keep a shrunken picture from shimmering.
  struct Level {
    int width = 0;
    int height = 0;
    /// Premultiplied. A colour level gives its bytes up once the graphics device has them all.
    std::vector<uint8_t> bytes;
    /// The rows that the device has not seen yet.
    int staleFrom = 0;
    int staleTo = 0;
    std::shared_ptr<TextureStorage> storage;

    bool IsStale() const { return staleFrom < staleTo; }
  };

  static std::shared_ptr<Texture> Create(Picture picture);
  /// A texture of the given size that takes its pixels over from the result of `load`, which it only calls when it is
  /// first drawn or read.
  static std::shared_ptr<Texture> CreateDeferred(int width, int height, Loader load);
  /// A blank single-channel sheet, to be filled with `WriteGlyph`.
  static std::shared_ptr<Texture> CreateGlyphSheet(int width, int height);

  /// The memory that the pixels of all live textures take.
  static size_t TotalBytes();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width; }
  int Height() const { return height; }
  Format GetFormat() const { return format; }
  bool IsOpaque();

  /// Copies `glyphWidth` x `glyphHeight` tightly packed bytes into a glyph sheet.
  void WriteGlyph(int x, int y, int glyphWidth, int glyphHeight, std::span<const uint8_t> bytes);

  /// A copy of a colour texture's pixels. Slow.
  Picture ReadPixels();

  /// For the graphics device: the full-size level first.
  std::span<Level> Levels();

 private:
  Texture(Format format, int width, int height);
  void AddLevel(int levelWidth, int levelHeight, std::vector<uint8_t> bytes);

  Format format;
  int width;
  int height;
  bool opaque = false;
  size_t byteCount = 0;
  Loader load;
  std::vector<Level> levels;
};

/// The graphics device's copy of one level of a texture.
class TextureStorage {
 public:
  virtual ~TextureStorage() = default;
  virtual std::vector<uint8_t> Read() const = 0;
};

}  // namespace Glimmet
