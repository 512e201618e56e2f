#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_batch.h"

/// What a display that still holds an earlier frame must paint again to show the next one. Boxes are whole pixels
/// from the bottom left of the target.

namespace Glimmet {

/// For each batch, what its texture held on the graphics device (`TextureStorage::Contents`): 0 without a texture, and
/// for pixels that are still to be sent a value that equals nothing drawn before.
std::vector<uint64_t> ContentsOf(const DrawData& data);

/// The box outside which `next` paints every pixel as `shown` did, each with its batches' contents, when both are
/// painted at the same size and in the same style. Empty when nothing in view differs.
Rect Damage(const DrawData& shown, std::span<const uint64_t> shownContents, const DrawData& next,
            std::span<const uint64_t> nextContents);

/// The box grown until every triangle of `next` lies either wholly inside it or wholly outside.
Rect OverWholeTriangles(Rect damage, const DrawData& next);
/// The runs of the batch's triangles that reach into the box, as first vertex and count: with the box grown over whole
/// triangles, all that a frame paints inside it, and nothing outside.
std::vector<std::pair<int, int>> RunsWithin(const DrawData& data, const DrawBatch& batch, const Rect& box);

/// The smallest box that holds both; either may be empty.
Rect Union(const Rect& one, const Rect& other);

/// The parts of `box` to clear before `data` is painted into it: all but the pixels that its covered rectangles paint
/// whatever the rasteriser's rounding.
std::vector<Rect> Uncovered(const Rect& box, std::span<const Rect> covered);

}  // namespace Glimmet
