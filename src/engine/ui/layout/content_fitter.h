#pragma once

#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_element.h"

namespace Glimmet {

enum class Fit { Width, Height, Both };

/// Sizes its node, around the pivot, to what the node's label or layout takes. A child of a vertical or horizontal
/// layout needs none: the parent does that.
class ContentFitter : public LayoutController {
 public:
  explicit ContentFitter(Fit fit) : fit(fit) {}

 protected:
  void Arrange(Axis axis) override {
    if (fit == (axis == Axis::X ? Fit::Height : Fit::Width)) return;
    RectTransform& rect = GetRect();
    rect.SetLength(axis, LayoutRequest::Of(rect, axis).length);
  }
  bool SizesOwnNode() const override { return true; }

 private:
  Fit fit;
};

}  // namespace Glimmet
