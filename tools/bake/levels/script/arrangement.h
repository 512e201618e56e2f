#pragma once

#include <optional>
#include <vector>

#include "bake/levels/drawing/drawing.h"
#include "bake/levels/drawing/random.h"

namespace Glimmet::Bake {

/// A prop that is drawn, but has no place yet.
struct Prop {
  Drawing drawing;
  /// How it may differ; nothing for one that never does.
  std::optional<Thing> thing;
  /// The room that it takes; all that a gap has.
  Box bounds;
};

/// What keeps a prop where it is, which decides the point that it is placed by and its shadow.
enum class Support {
  Ground,  ///< Its foot; a shadow below.
  Shelf,   ///< Its foot; shadows below and behind.
  Hook,    ///< Its top; a shadow behind.
  Wall,    ///< Its centre; a shadow behind. Also for what lies on a surface seen from above.
  Air,     ///< Its centre; no shadow. Also for under water.
  Water,   ///< Its foot, which is hidden below a ripple.
};

struct Row {
  Point start;
  Point end;
  double scale = 1;
  double headroom = 0;  ///< Taller props shrink to this; 0 for no limit.
  double sag = 0;       ///< How far the middle hangs below the straight line.
  double string = 0;    ///< The length of the strings that hanging props are on.
  Support support = Support::Shelf;
};

/// `slack` is how far a difference may move the prop sideways, in units of its width.
void Place(Drawing& drawing, const Prop& prop, Point position, double scale, Support support, double slack);

/// Spaces props evenly, and shrinks them all if they do not fit.
void PlaceRow(Drawing& drawing, const std::vector<Prop>& props, const Row& row, Random& random);

/// Piles up copies of one prop in layers; none differs, since a change is lost among its likes.
void PlaceHeap(Drawing& drawing, const Prop& prop, const Row& row, int layers, Random& random);

/// The shadow that shapes cast on what is behind them.
Shape DropShadow(const Shapes& shapes, double distance);

}  // namespace Glimmet::Bake
