#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// A window, centred on its node, outside which the renderers below that node do not show. It has no look of its own
/// and touches nothing else; of several masks above a renderer, the nearest counts.
class SpriteMask final : public Component {
 public:
  /// In the node's units.
  explicit SpriteMask(Vec2 size, float cornerRadius = 0) : size(size), cornerRadius(cornerRadius) {}

  Vec2 Size() const { return size; }
  float CornerRadius() const { return cornerRadius; }

  Rect LocalBounds() const { return Rect::FromCorners(-size / 2.0f, size / 2.0f); }
  /// In world space.
  Rect Bounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 size;
  float cornerRadius;
};

}  // namespace Glimmet
