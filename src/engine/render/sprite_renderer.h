#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Glimmet {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value);
  Color GetColor() const { return color; }
  void SetColor(Color value) { SetVisibleField(color, value); }
  /// Flips mirror about the pivot.
  bool FlipX() const { return flipX; }
  void SetFlipX(bool value) { SetVisibleField(flipX, value); }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool value) { SetVisibleField(flipY, value); }

  /// In the node's units; the sprite's own until it is set. A sprite with borders is then drawn sliced.
  Vec2 Size() const { return size.value_or(sprite.Size()); }
  void SetSize(Vec2 value) { SetVisibleField(size, std::optional(value)); }
  /// In world space.
  Rect Bounds() const;

  void Draw(DrawList& list) override;

 private:
  Rect LocalRect() const;

  Sprite sprite;
  Color color;
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace Glimmet
