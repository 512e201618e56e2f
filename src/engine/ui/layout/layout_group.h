#pragma once

#include <array>
#include <vector>

#include "engine/text/alignment.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_element.h"

namespace Glimmet {

/// The base of the layouts that place their node's active children, anchoring each to the top left.
///
/// Children are only touched when the arrangement comes out different from the last one, so a tween may move
/// a child in the meantime.
class LayoutGroup : public LayoutController, public LayoutSource {
 protected:
  /// A child's stretch of one axis, from the left or the top.
  struct Cell {
    Ref<RectTransform> child;
    float start = 0;
    float length = 0;

    bool operator==(const Cell&) const = default;
  };

  virtual std::vector<Cell> Cells(Axis axis) const = 0;

  std::vector<RectTransform*> Children() const;
  /// Where something of that length starts when it is aligned inside the padding.
  float AlignedStart(Axis axis, float length, const Insets& padding, Alignment alignment) const;
  float InnerLength(Axis axis, const Insets& padding) const { return On(GetRect().Size() - padding.Total(), axis); }

  void Arrange(Axis axis) override;
  void OnEnable() override;

 private:
  std::array<std::vector<Cell>, 2> applied;
};

}  // namespace Glimmet
