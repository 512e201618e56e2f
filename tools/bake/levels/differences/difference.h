#pragma once

#include "bake/core/picture.h"
#include "bake/levels/drawing/geometry.h"

namespace Glimmet::Bake {

/// One difference as a bundle holds it, in the picture's pixels.
struct Difference {
  Box PatchBox() const { return {place, place + Point(patch.width, patch.height)}; }

  /// Whether the patch touches any pixel, however faintly, beyond the ring and a narrow fringe for shadows.
  bool Spills() const;

  Picture patch;
  Point place{0};
  Polyline outline;
  Point ringCenter{0};
  double ringRadius = 0;
};

/// Fewer changed pixels than this are lost on a phone, where the picture shows at about a third of its size.
inline constexpr int kLeastVisiblePixels = 600;

/// Whether a pixel's change is plain to see, also for someone who cannot tell red from green.
bool PlainlyDiffers(Pixel a, Pixel b);

/// How many pixels plainly differ between two pictures of one size.
int VisiblePixels(const Picture& before, const Picture& after);

/// How many pixels still differ strongly at a glance, which blends small detail. One pattern in place of another of the
/// same colours, or a faint or thin thing, has few.
int StrikingPixels(const Picture& before, const Picture& after);

/// The difference that turns `before` into `after`, two unequal views of the picture from `corner`. The patch covers
/// the change and a soft rim, which hides what compression leaves around the things that it paints over.
Difference TraceDifference(const Picture& before, const Picture& after, Point corner);

}  // namespace Glimmet::Bake
