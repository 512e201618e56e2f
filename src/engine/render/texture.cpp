/*
 * Keeps a texture's pixels as levels, each half the size of the one before, and counts their bytes
 * for the whole process. A deferred texture has no levels until `Levels` runs its loader, so
 * `IsOpaque` and `DrawableLevel` go through it first. A reloadable texture can drop its full size
 * once the halved copies exist; `Approach` brings it back through a worker, and `DrawableLevel`
 * tells which level can be drawn meanwhile. A level's stale rows are those still to be sent to the
 * graphics device.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

constexpr int kChannels = 4;
/// Down to an eighth, which is as far as the gaps between an atlas's sprites keep them apart.
constexpr size_t kLevelCount = 4;

// Atomic because textures are also made on workers.
std::atomic<size_t> totalBytes = 0;
/// Counts on for the life of the process, so that no contents ever come back.
std::atomic<uint64_t> lastContents = 0;

// The 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
void Premultiply(Picture& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

// Rounds up, so 5 becomes 3 and a side of 1 stays 1.
int Half(int side) {
  return (side + 1) / 2;
}

/// An odd side repeats its last pixel, so that every new pixel covers exactly two by two old ones.
std::vector<uint8_t> Halved(const Texture::Level& level) {
  std::vector<uint8_t> bytes(static_cast<size_t>(Half(level.width)) * Half(level.height) * kChannels);
  const size_t stride = static_cast<size_t>(level.width) * kChannels;
  uint8_t* out = bytes.data();
  for (int y = 0; y < level.height; y += 2) {
    const uint8_t* upper = &level.bytes[y * stride];
    const uint8_t* lower = y + 1 < level.height ? upper + stride : upper;
    for (int x = 0; x < level.width; x += 2) {
      const int left = x * kChannels;
      const int right = x + 1 < level.width ? left + kChannels : left;
      // The 2 added to the sum rounds: 10, 11, 11 and 11 give 45 / 4 = 11. As the colours are
      // premultiplied, clear pixels do not tint the average.
      for (int c = 0; c < kChannels; ++c) {
        *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
      }
    }
  }
  return bytes;
}

}  // namespace

Texture::Texture(Format format, int width, int height) : format(format), width(width), height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
}

Texture::~Texture() {
  totalBytes -= byteCount;
}

std::shared_ptr<Texture> Texture::Create(Picture picture) {
  std::shared_ptr<Texture> texture(new Texture(Format::Color, picture.Width(), picture.Height()));
  texture->opaque = picture.IsOpaque();
  // At full alpha premultiplying would change nothing, so an opaque picture skips it.
  if (!texture->opaque) Premultiply(picture);
  texture->AddLevel(texture->width, texture->height, std::move(picture).TakeBytes());
  while (texture->levels.size() < kLevelCount) {
    const Level& last = texture->levels.back();
    // The arguments are worked out before the list grows, which may move the level that `last`
    // refers to.
    texture->AddLevel(Half(last.width), Half(last.height), Halved(last));
  }
  return texture;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, Loader load) {
  std::shared_ptr<Texture> texture(new Texture(Format::Color, width, height));
  texture->load = std::move(load);
  return texture;
}

std::shared_ptr<Texture> Texture::CreateReloadable(int width, int height, Loader load, Reloader reload) {
  std::shared_ptr<Texture> texture = CreateDeferred(width, height, std::move(load));
  texture->reload = std::move(reload);
  return texture;
}

std::shared_ptr<Texture> Texture::CreateGlyphSheet(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture(Format::Glyphs, width, height));
  // A single level of zeros, stale from top to bottom.
  texture->AddLevel(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height));
  return texture;
}

size_t Texture::TotalBytes() {
  return totalBytes;
}

bool Texture::IsOpaque() {
  // Whether a deferred texture is opaque is known only once its loader has run.
  Levels();
  return opaque;
}

void Texture::WriteGlyph(int x, int y, int glyphWidth, int glyphHeight, std::span<const uint8_t> bytes) {
  const bool fits = x >= 0 && y >= 0 && x + glyphWidth <= width && y + glyphHeight <= height;
  if (format != Format::Glyphs || !fits || std::ssize(bytes) != glyphWidth * glyphHeight) {
    throw std::invalid_argument("The glyph does not fit the sheet");
  }
  Level& level = levels.front();
  for (int row = 0; row < glyphHeight; ++row) {
    std::ranges::copy(bytes.subspan(row * glyphWidth, glyphWidth), level.bytes.begin() + (y + row) * width + x);
  }
  // There is one stale range per level, so it grows to span both glyphs: rows 0 to 10 and then 30
  // to 40 make 0 to 40, with the rows between counted as stale too.
  const bool wasStale = level.IsStale();
  level.staleFrom = wasStale ? std::min(level.staleFrom, y) : y;
  level.staleTo = wasStale ? std::max(level.staleTo, y + glyphHeight) : y + glyphHeight;
}

Picture Texture::ReadPixels() {
  if (format != Format::Color) throw std::logic_error("A glyph sheet has no picture");
  DrawableLevel(0, true);
  if (HasLetGoFullSize()) throw std::runtime_error("The texture's picture can no longer be read");
  const Level& level = levels.front();
  std::vector<uint8_t> bytes = level.storage ? level.storage->Read() : level.bytes;
  // A colour level on its way to the device has given up the memory of the rows that the device has.
  if (level.storage && level.IsStale()) {
    const size_t stride = static_cast<size_t>(width) * kChannels;
    std::copy(level.bytes.begin() + level.staleFrom * stride, level.bytes.begin() + level.staleTo * stride,
              bytes.begin() + level.staleFrom * stride);
  }
  Picture picture(width, height);
  const uint8_t* in = bytes.data();
  for (Pixel& pixel : picture.Pixels()) {
    const uint8_t alpha = in[3];
    // Undoes the premultiplying as far as rounding allows: 100 at alpha 128 becomes (25500 + 64) /
    // 128 = 199, where 200 went in. Alpha zero would divide by zero, so such pixels are left as
    // the new picture has them.
    const auto straight = [alpha](int value) { return static_cast<uint8_t>((value * 255 + alpha / 2) / alpha); };
    if (alpha > 0) pixel = {straight(in[0]), straight(in[1]), straight(in[2]), alpha};
    in += kChannels;
  }
  return picture;
}

std::span<Texture::Level> Texture::Levels() {
  // The loader is taken out before it runs, so it runs at most once, and what it captured is freed
  // afterwards.
  if (load) TakeLoaded(*std::exchange(load, nullptr)());
  return levels;
}

int Texture::DrawableLevel(int level, bool makesAtOnce) {
  Levels();
  // Only the full size of a reloadable texture can be absent, and only if there is a halved copy
  // to stand in for it.
  if (level > 0 || !reload || levels.size() < 2) return level;
  Level& full = levels.front();
  if (makesAtOnce && HasLetGoFullSize() && !cannotReload) {
    TakeFullSize(FullSizeOf(reload()));
    if (!HasLetGoFullSize()) Graphics::PreloadMadeAgain(shared_from_this());
  }
  // A level still on its way would be sent whole in the frame that draws it.
  const bool isOnDevice = full.storage && !full.IsStale();
  // The full size is drawn when the device has all of it, or when the caller wants it at once and
  // its bytes are here.
  if (!isOnDevice && !(makesAtOnce && !full.bytes.empty())) return 1;
  isFullSizeDrawn = true;
  return 0;
}

void Texture::LetGoFullSize() {
  if (!reload || levels.size() < 2 || HasLetGoFullSize()) return;
  Level& full = levels.front();
  // Counted at its size, whether its bytes are still here or only on the device.
  const size_t bytes = static_cast<size_t>(full.width) * full.height * kChannels;
  byteCount -= bytes;
  totalBytes -= bytes;
  // Drops the bytes, the stale range and the hold on the storage, but keeps the size, which
  // `TakeFullSize` checks new bytes against.
  full = {.width = full.width, .height = full.height};
}

bool Texture::IsMakingFullSize() const {
  // The worker is still making it, or it is made and has rows left to send.
  return isReloading || (reload && !levels.empty() && levels.front().IsStale());
}

void Texture::Approach(int level) {
  if (level > 0 || !reload || isReloading || cannotReload || !HasLetGoFullSize()) return;
  isReloading = true;
  Graphics::ReadyForFullSize(*this);
  // The task copies the reloader and holds the texture only weakly, so work under way does not
  // keep a dropped texture alive.
  Tasks::Run([reload = reload] {
    return FullSizeOf(reload());
  }).Then([texture = weak_from_this()](const Task<std::vector<uint8_t>>& made) {
    const std::shared_ptr<Texture> self = texture.lock();
    if (!self) return;
    self->isReloading = false;
    // `DrawableLevel` may have made the full size at once in the meantime; taking it again would
    // count its bytes twice.
    if (!self->HasLetGoFullSize()) return;
    self->cannotReload = !made.Succeeded();
    if (self->cannotReload) return;
    self->TakeFullSize(std::move(made.Result()));
    Graphics::PreloadMadeAgain(self);
  });
}

void Texture::TakeLoaded(Texture& loaded) {
  opaque = loaded.opaque;
  // The count moves along with the levels, so the loaded texture subtracts nothing from the total
  // when it is destroyed.
  byteCount = std::exchange(loaded.byteCount, 0);
  levels = std::move(loaded.levels);
  // The halved copies are made; the full size comes back when a draw needs it.
  LetGoFullSize();
}

std::vector<uint8_t> Texture::FullSizeOf(std::optional<Picture> picture) {
  // No bytes can never match a texture's size, so `TakeFullSize` turns a missing picture into
  // `cannotReload`.
  if (!picture) return {};
  if (!picture->IsOpaque()) Premultiply(*picture);
  return std::move(*picture).TakeBytes();
}

void Texture::TakeFullSize(std::vector<uint8_t> bytes) {
  Level& full = levels.front();
  // What can no longer be read stays drawn by its halved copy.
  cannotReload = bytes.size() != static_cast<size_t>(full.width) * full.height * kChannels;
  if (cannotReload) return;
  byteCount += bytes.size();
  totalBytes += bytes.size();
  full.bytes = std::move(bytes);
  // The level has no storage at this point, so every row must be sent again.
  full.staleFrom = 0;
  full.staleTo = full.height;
  // Kept until a look after the first draw finds it undrawn.
  isFullSizeDrawn = true;
}

bool Texture::HasLetGoFullSize() const {
  // Pixels live in the bytes, the storage or both; with neither they were let go. A texture that
  // is not loaded yet has no levels and does not count.
  return !levels.empty() && !levels.front().storage && levels.front().bytes.empty();
}

void Texture::AddLevel(int levelWidth, int levelHeight, std::vector<uint8_t> bytes) {
  byteCount += bytes.size();
  totalBytes += bytes.size();
  // `staleFrom` stays zero, so a new level starts out wholly stale.
  levels.push_back({.width = levelWidth, .height = levelHeight, .bytes = std::move(bytes), .staleTo = levelHeight});
}

void TextureStorage::Changed() {
  // One atomic step, so two storages changed at the same moment still get different numbers.
  contents = ++lastContents;
}

}  // namespace Glimmet
