#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/picture.h"

namespace Glimmet {

class TextureStorage;

/// Pixels that can be drawn. Shared through `std::shared_ptr`; the memory goes with the last holder.
///
/// Making one needs no graphics context and takes some milliseconds for a large picture, so do it on the worker that
/// decoded the picture. Everything else belongs to the main thread. Places in a texture are pixels from the top left.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Format { Color, Glyphs };
  using Loader = std::function<std::shared_ptr<Texture>()>;
  /// Gives the picture again, or nothing once it cannot.
  using Reloader = std::function<std::optional<Picture>()>;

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
  /// As `CreateDeferred`, for pixels that `reload` gives again, on any thread: the full-size level is let go once the
  /// halved copies are made from it, and made again on a worker when a draw comes near it (`Approach`). A screen that
  /// shows the picture shrunken keeps only the copies that it draws.
  static std::shared_ptr<Texture> CreateReloadable(int width, int height, Loader load, Reloader reload);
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

  /// A copy of a colour texture's pixels. Slow; throws when a full size that was let go can no longer be read.
  Picture ReadPixels();

  /// For the graphics device: the full-size level first.
  std::span<Level> Levels();

  /// For drawing at `level`: that level, or while it is being made again the halved copy, which is on the graphics
  /// device. With `makesAtOnce` a full size that was let go is made on this thread, for a capture of a whole picture,
  /// which takes its time anyway.
  int DrawableLevel(int level, bool makesAtOnce);
  /// A draw comes near `level`: a full size that was let go is made again on a worker, and then sent to the device.
  void Approach(int level);
  /// Whether a full size that was let go is on its way back.
  bool IsMakingFullSize() const;

  bool IsReloadable() const { return reload != nullptr; }
  /// Whether the full size of a reloadable texture has been drawn since the last call.
  bool TakeFullSizeDrawn() { return std::exchange(isFullSizeDrawn, false); }
  /// Lets the full size of a reloadable texture go, until a draw comes near it again.
  void LetGoFullSize();

 private:
  Texture(Format format, int width, int height);
  void AddLevel(int levelWidth, int levelHeight, std::vector<uint8_t> bytes);
  void TakeLoaded(Texture& loaded);
  /// The full-size level's bytes, made from the picture on any thread.
  static std::vector<uint8_t> FullSizeOf(std::optional<Picture> picture);
  void TakeFullSize(std::vector<uint8_t> bytes);
  bool HasLetGoFullSize() const;

  Reloader reload;
  bool isReloading = false;
  /// Set when `reload` gave no picture of the texture's size: the halved copy stands in for good.
  bool cannotReload = false;
  bool isFullSizeDrawn = false;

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

  /// Tells apart what storages have held: it is new whenever pixels are sent, and no two storages ever share one, so
  /// equal contents are equal pixels.
  uint64_t Contents() const { return contents; }

 protected:
  TextureStorage() { Changed(); }
  void Changed();

 private:
  uint64_t contents = 0;
};

}  // namespace Glimmet
