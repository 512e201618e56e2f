#pragma once

#include <optional>

#include "bake/levels/drawing/drawing.h"
#include "bake/levels/drawing/random.h"

namespace Glimmet::Bake {

enum class Change { Missing, Added, Swapped, Recolored, Flipped, Resized, Moved, Detail };

/// The shapes that take a thing's place under a change; nothing when it cannot change in that way.
/// A thing that is `Added` varies as one that is `Missing`: the two copies trade places.
std::optional<Shapes> Vary(const Drawing& drawing, const Thing& thing, Change change, Random& random);

}  // namespace Glimmet::Bake
