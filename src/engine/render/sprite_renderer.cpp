/*
 * Draws a sprite in a rectangle laid around its pivot, the same one that its world bounds come
 * from, and has a new texture preloaded as soon as it is set.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace Glimmet {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : sprite(std::move(sprite)) {
  SetSortingOrder(sortingOrder);
  Graphics::Preload(this->sprite.texture);
}

void SpriteRenderer::SetSprite(const Sprite& value) {
  if (value.texture != sprite.texture) Graphics::Preload(value.texture);
  SetVisibleField(sprite, value);
}

Rect SpriteRenderer::Bounds() const {
  return TransformedBounds(GetNode().LocalToWorld(), LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
  if (sprite) list.AddSliced(sprite, LocalRect(), color);
}

Rect SpriteRenderer::LocalRect() const {
  // A flip negates the extent, which mirrors about the pivot: width 4 with pivot 0.25 spans -1 to
  // 3, and flipped 1 to -3.
  const Vec2 extent = Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return Rect::FromCorners(-sprite.pivot * extent, (1.0f - sprite.pivot) * extent);
}

}  // namespace Glimmet
