#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Glimmet {

/// Fades a sprite in the world. The renderer is the tween's target.
inline Tween TweenAlpha(SpriteRenderer& renderer, float to, float seconds) {
  return Tween::To(
      renderer, [&renderer] { return renderer.GetColor().a; },
      [&renderer](float alpha) { renderer.SetColor(renderer.GetColor().WithAlpha(alpha)); }, to, seconds);
}

}  // namespace Glimmet
