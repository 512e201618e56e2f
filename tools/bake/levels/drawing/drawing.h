#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bake/levels/drawing/shape.h"

namespace Glimmet::Bake {

/// A run of a drawing's shapes that may differ between the two copies of the picture, and the ways in which it may.
struct Thing {
  size_t first = 0;
  size_t last = 0;  ///< One past its last shape.
  /// A prop can be missing, flipped or resized; anything else is a detail of the backdrop or of a prop.
  bool isProp = false;
  bool canVanish = false;
  /// The colour that its dyed paints derive from.
  std::optional<Color> dye;
  /// Its bitmap may take another colour.
  bool canTint = false;
  /// Where it is held, from (0, 0) at the top left of its bounds to (1, 1); that point stays when it is resized.
  Point grip{0.5, 1};
  /// How far it can move sideways and still be in a sensible place, in units of its width.
  double slack = 0;
  /// Another prop that would be at home in the same place.
  Shapes substitute;
};

/// Shapes in painting order, and the things that they make up.
struct Drawing {
  /// Adds another drawing on top.
  void Append(const Drawing& other, const Transform& transform = {});

  int PropCount() const;

  std::span<const Shape> ShapesOf(const Thing& thing) const {
    return std::span(shapes).subspan(thing.first, thing.last - thing.first);
  }

  Shapes shapes;
  std::vector<Thing> things;
  /// Props that never differ, and so are not among the things.
  int fixedProps = 0;
};

}  // namespace Glimmet::Bake
