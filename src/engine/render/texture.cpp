#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace Glimmet {
namespace {

constexpr int kChannels = 4;
/// Down to an eighth, which is as far as the gaps between an atlas's sprites keep them apart.
constexpr size_t kLevelCount = 4;

std::atomic<size_t> totalBytes = 0;

void Premultiply(Picture& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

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
  if (!texture->opaque) Premultiply(picture);
  texture->AddLevel(texture->width, texture->height, std::move(picture).TakeBytes());
  while (texture->levels.size() < kLevelCount) {
    const Level& last = texture->levels.back();
    texture->AddLevel(Half(last.width), Half(last.height), Halved(last));
  }
  return texture;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, Loader load) {
  std::shared_ptr<Texture> texture(new Texture(Format::Color, width, height));
  texture->load = std::move(load);
  return texture;
}

std::shared_ptr<Texture> Texture::CreateGlyphSheet(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture(Format::Glyphs, width, height));
  texture->AddLevel(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height));
  return texture;
}

size_t Texture::TotalBytes() {
  return totalBytes;
}

bool Texture::IsOpaque() {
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
  const bool wasStale = level.IsStale();
  level.staleFrom = wasStale ? std::min(level.staleFrom, y) : y;
  level.staleTo = wasStale ? std::max(level.staleTo, y + glyphHeight) : y + glyphHeight;
}

Picture Texture::ReadPixels() {
  if (format != Format::Color) throw std::logic_error("A glyph sheet has no picture");
  const Level& level = Levels().front();
  const std::vector<uint8_t> bytes = level.bytes.empty() ? level.storage->Read() : level.bytes;
  Picture picture(width, height);
  const uint8_t* in = bytes.data();
  for (Pixel& pixel : picture.Pixels()) {
    const uint8_t alpha = in[3];
    const auto straight = [alpha](int value) { return static_cast<uint8_t>((value * 255 + alpha / 2) / alpha); };
    if (alpha > 0) pixel = {straight(in[0]), straight(in[1]), straight(in[2]), alpha};
    in += kChannels;
  }
  return picture;
}

std::span<Texture::Level> Texture::Levels() {
  if (load) {
    const std::shared_ptr<Texture> loaded = std::exchange(load, nullptr)();
    opaque = loaded->opaque;
    byteCount = std::exchange(loaded->byteCount, 0);
    levels = std::move(loaded->levels);
  }
  return levels;
}

void Texture::AddLevel(int levelWidth, int levelHeight, std::vector<uint8_t> bytes) {
  byteCount += bytes.size();
  totalBytes += bytes.size();
  levels.push_back({.width = levelWidth, .height = levelHeight, .bytes = std::move(bytes), .staleTo = levelHeight});
}

}  // namespace Glimmet
