#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace Glimmet {

/// The margins of a sprite, in its pixels, that keep their size when it is drawn sliced.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// A region of a texture with a pivot and a size. A small value; the default one is "no sprite" and tests false.
struct Sprite {
  std::shared_ptr<Texture> texture;
  /// In pixels from the texture's top left.
  Rect rect{};
  SpriteBorder border;
  /// (0, 0) is the bottom left corner and (1, 1) the top right one.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 1;

  /// The whole of a texture, with the pivot in its middle.
  static Sprite Of(std::shared_ptr<Texture> texture, float pixelsPerUnit);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// In units.
  Vec2 Size() const { return Vec2(rect.width, rect.height) / pixelsPerUnit; }
  /// In units, around the pivot.
  Rect Bounds() const { return {-pivot.x * Size().x, -pivot.y * Size().y, Size().x, Size().y}; }
  bool HasBorder() const { return border != SpriteBorder{}; }
};

}  // namespace Glimmet
