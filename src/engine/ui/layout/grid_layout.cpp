/*
 * Places children row by row in cells of one size. The column count comes first, from the options
 * or from the width, and both the block's length and each child's place follow from it. Heights
 * therefore depend on the node's width being settled.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

namespace Glimmet {
namespace {

/// Keeps rounding from pushing the last cell of an exactly full row onto the next.
constexpr float kSlack = 0.01f;

// For a positive divisor and a value from 0 up: 7 cells in rows of 3 need 3 rows.
int DivideRoundingUp(int value, int divisor) {
  return (value + divisor - 1) / divisor;
}

}  // namespace

float GridLayout::PreferredLength(Axis axis) const {
  return BlockLength(axis, static_cast<int>(Children().size())) + On(options.padding.Total(), axis);
}

std::vector<LayoutGroup::Cell> GridLayout::Cells(Axis axis) const {
  const std::vector<RectTransform*> children = Children();
  const int count = static_cast<int>(children.size());
  const int columns = ColumnsFor(count);
  const float first = AlignedStart(axis, BlockLength(axis, count), options.padding, options.alignment);
  const float pitch = On(options.cellSize + options.spacing, axis);
  std::vector<Cell> cells;
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1, both counted from 0.
    const int place = axis == Axis::X ? i % columns : i / columns;
    cells.push_back({children[i], first + static_cast<float>(place) * pitch, On(options.cellSize, axis)});
  }
  return cells;
}

int GridLayout::ColumnsFor(int count) const {
  int columns = options.rows > 0 ? DivideRoundingUp(count, options.rows) : options.columns;
  if (columns <= 0) {
    // The extra spacing makes up for the last cell having no gap after it: 320 of room with cells
    // of 100 and gaps of 10 gives 330 / 110, so 3 columns.
    const float room = InnerLength(Axis::X, options.padding) + options.spacing.x + kSlack;
    const float pitch = options.cellSize.x + options.spacing.x;
    columns = pitch > 0 ? static_cast<int>(room / pitch) : count;
  }
  // At least one column, even without children, since callers divide by the result.
  return std::max(1, std::min(columns, count));
}

float GridLayout::BlockLength(Axis axis, int count) const {
  if (count == 0) return 0;
  const int columns = ColumnsFor(count);
  const auto cells = static_cast<float>(axis == Axis::X ? columns : DivideRoundingUp(count, columns));
  return cells * On(options.cellSize + options.spacing, axis) - On(options.spacing, axis);
}

}  // namespace Glimmet
