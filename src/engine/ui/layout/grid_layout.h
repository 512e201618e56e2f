#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Glimmet {

struct GridOptions {
  Vec2 cellSize{100};
  Vec2 spacing{0};
  Insets padding;
  /// Of the block of cells; a last row that is not full starts at the block's left.
  Alignment alignment = Alignment::Center;
  /// Set at most one of these. With neither, a row takes as many cells as fit.
  int columns = 0;
  int rows = 0;

  bool operator==(const GridOptions&) const = default;
};

/// Gives all children one size and sets them in rows, from the top left.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(const GridOptions& options = {}) : options(options) {}

  const GridOptions& Options() const { return options; }
  void SetOptions(const GridOptions& value) { Change(options, value); }
  Vec2 Spacing() const { return options.spacing; }

  float PreferredLength(Axis axis) const override;

 protected:
  std::vector<Cell> Cells(Axis axis) const override;

 private:
  int ColumnsFor(int count) const;
  float BlockLength(Axis axis, int count) const;

  GridOptions options;
};

}  // namespace Glimmet
