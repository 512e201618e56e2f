/*
 * Works out a mask's bounds in world space and marks its node changed when the mask goes on or
 * off.
 */
#include "engine/render/sprite_mask.h"

#include "engine/scene/node.h"

namespace Glimmet {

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
