#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace Glimmet {

class DrawList;
struct TextLayout;

/// How heavy the letters are, and what is drawn under them. Lengths are in ems, so the look follows the font size.
struct TextEffects {
  /// Added to each side of every stroke. The layout stays as it is, so letters touch from about 0.025 on.
  float weight = 0;
  /// Up to about 0.12.
  float outlineWidth = 0;
  Color outlineColor = Color::Clear();
  Vec2 shadowOffset{0};
  Color shadowColor = Color::Clear();

  bool operator==(const TextEffects&) const = default;
};

/// Adds a laid-out text whose rectangle has its bottom-left corner at `corner`. The colour's alpha also fades the
/// effects, the tagged colours and the inline sprites.
void PaintText(DrawList& list, const TextLayout& layout, Vec2 corner, Color color, const TextEffects& effects,
               std::span<const Sprite> inlineSprites);

}  // namespace Glimmet
