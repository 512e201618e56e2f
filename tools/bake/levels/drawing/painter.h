#pragma once

#include <span>

#include "bake/core/picture.h"
#include "bake/levels/drawing/shape.h"

namespace Glimmet::Bake {

/// Paints the part of a drawing that lies in `region`, a box of whole pixels.
Picture PaintShapes(std::span<const Shape> shapes, const Box& region);

/// The same, with the shapes from `first` up to `last` replaced by others.
Picture PaintReplacing(std::span<const Shape> shapes, size_t first, size_t last, std::span<const Shape> replacement,
                       const Box& region);

}  // namespace Glimmet::Bake
