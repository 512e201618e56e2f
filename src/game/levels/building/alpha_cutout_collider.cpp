/*
 * Samples the node's sprite once, on a grid of pixels, and gives the opaque samples to a polygon
 * collider as points around the sprite's middle.
 */
#include "game/levels/building/alpha_cutout_collider.h"

#include <algorithm>

#include "engine/physics/polygon_collider.h"
#include "engine/scene/node.h"

namespace Glimmet::Pexo {

void AlphaCutoutCollider::Start() {
  spriteRenderer = GetNode().Require<SpriteRenderer>();
  if (spriteRenderer->GetSprite()) CreateCollider();
}

void AlphaCutoutCollider::CreateCollider() const {
  constexpr float kOpaque = 255;
  const Sprite& sprite = spriteRenderer->GetSprite();
  const Picture pixels = sprite.texture->ReadPixels();
  const glm::ivec2 corner = sprite.rect.Min();
  const glm::ivec2 size = sprite.rect.Size();
  // A gap of 0 or less would keep the loops below from ever ending.
  const int step = std::max(pixelGap, 1);

  // The samples run up from the sprite's bottom row, whereas a picture's rows run down.
  std::vector<Vec2> points;
  for (int y = 0; y < size.y; y += step) {
    for (int x = 0; x < size.x; x += step) {
      // In a sprite 100 pixels high, y = 0 reads row 99 of its part of the texture, and y = 99
      // reads row 0.
      const float alpha = pixels.At(corner.x + x, corner.y + size.y - 1 - y).a;
      // Alpha is stored from 0 to 255, so a threshold of 0.05 lets through what is above 12.75.
      if (alpha > alphaThreshold * kOpaque) points.push_back((Vec2(x, y) / Vec2(size) - 0.5f) * sprite.Size());
    }
  }
  GetNode().Add<PolygonCollider>(std::move(points)).SetOffset(sprite.Bounds().Center());
}

}  // namespace Glimmet::Pexo
