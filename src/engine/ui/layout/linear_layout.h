#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Glimmet {

struct LinearOptions {
  float spacing = 0;
  Insets padding;
  Alignment alignment = Alignment::Center;
  /// Children take the whole width of a vertical layout, or the whole height of a horizontal one.
  bool stretch = false;

  bool operator==(const LinearOptions&) const = default;
};

/// Lines the children up. A label or an inner layout gets the room that its content takes, and wraps or shrinks when
/// there is not that much width; any other child keeps its size. A `LayoutElement` overrules either.
class LinearLayout : public LayoutGroup {
 public:
  const LinearOptions& Options() const { return options; }
  void SetOptions(const LinearOptions& value) { Change(options, value); }

  float PreferredLength(Axis axis) const override;

 protected:
  LinearLayout(Axis direction, const LinearOptions& options) : direction(direction), options(options) {}

  std::vector<Cell> Cells(Axis axis) const override;

 private:
  LayoutRequest RequestOf(const RectTransform& child, Axis axis) const;
  std::vector<Cell> CellsAlong() const;
  std::vector<Cell> CellsAcross(Axis axis) const;

  Axis direction;
  LinearOptions options;
};

/// From the top down: `node.Add<VerticalLayout>(LinearOptions{.spacing = 24, .stretch = true})`.
class VerticalLayout : public LinearLayout {
 public:
  explicit VerticalLayout(const LinearOptions& options = {}) : LinearLayout(Axis::Y, options) {}
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
 public:
  explicit HorizontalLayout(const LinearOptions& options = {}) : LinearLayout(Axis::X, options) {}
};

}  // namespace Glimmet
