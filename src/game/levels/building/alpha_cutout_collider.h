#pragma once

#include "engine/render/sprite_renderer.h"

namespace Glimmet::Pexo {

/// When it starts, gives its node a hit shape made of samples of the opaque pixels of the node's sprite.
class AlphaCutoutCollider : public Component {
 public:
  /// A pixel is opaque when its alpha, from 0 to 1, is above this.
  float alphaThreshold = 0.05f;
  /// Between two samples, in pixels.
  int pixelGap = 20;

 private:
  void Start() override;
  void CreateCollider() const;

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace Glimmet::Pexo
