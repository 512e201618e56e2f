#include "engine/render/sprite_mask.h"

#include "engine/scene/node.h"

namespace Glimmet {

void SpriteMask::SetShape(Vec2 newSize, float newCornerRadius) {
  size = newSize;
  cornerRadius = newCornerRadius;
  GetNode().MarkChanged();
}

Rect SpriteMask::Bounds() const {
  return TransformedBounds(GetNode().LocalToWorld(), LocalBounds());
}

void SpriteMask::OnEnable() {
  GetNode().MarkChanged();
}

void SpriteMask::OnDisable() {
  GetNode().MarkChanged();
}

}  // namespace Glimmet
