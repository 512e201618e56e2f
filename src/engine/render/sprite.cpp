/*
 * Makes a sprite that covers a whole texture, which must not be null because its size is read.
 */
#include "engine/render/sprite.h"

namespace Glimmet {

Sprite Sprite::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return {.texture = std::move(texture), .rect = whole, .pixelsPerUnit = pixelsPerUnit};
}

}  // namespace Glimmet
