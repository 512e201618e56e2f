/*
 * Lines children up along one direction and aligns or stretches them across it. Along the line,
 * requested lengths are summed first; room left over then goes to flexible children, and missing
 * width is taken from those sized by their content. The preferred length uses the same requests,
 * so a parent layout sees the sum before any growing or shrinking.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

namespace Glimmet {

float LinearLayout::PreferredLength(Axis axis) const {
  float length = 0;
  float gap = 0;
  for (const RectTransform* child : Children()) {
    const float asked = RequestOf(*child, axis).length;
    // The first child takes the initial gap of 0 and later ones the spacing: three of 100 with
    // spacing 10 make 320.
    length = axis == direction ? length + std::exchange(gap, options.spacing) + asked : std::max(length, asked);
  }
  return length + On(options.padding.Total(), axis);
}

std::vector<LayoutGroup::Cell> LinearLayout::Cells(Axis axis) const {
  return axis == direction ? CellsAlong() : CellsAcross(axis);
}

LayoutRequest LinearLayout::RequestOf(const RectTransform& child, Axis axis) const {
  LayoutRequest request = LayoutRequest::Of(child, axis);
  // The size that a flexible child has is this layout's own doing; counting it would keep it from ever shrinking.
  if (axis == direction && request.flexible > 0 && request.origin == LayoutRequest::Origin::OwnSize) request.length = 0;
  return request;
}

std::vector<LayoutGroup::Cell> LinearLayout::CellsAlong() const {
  const std::vector<RectTransform*> children = Children();
  std::vector<LayoutRequest> requests;
  // Starts one spacing short, because the loop adds one for every child, including the first.
  float total = -options.spacing;
  float flexible = 0;
  float shrinkable = 0;
  const auto mayShrink = [this](const LayoutRequest& request) {
    // Heights are never shrunk, so a vertical layout that is too full overflows.
    return direction == Axis::X && request.origin == LayoutRequest::Origin::Content;
  };
  for (const RectTransform* child : children) {
    const LayoutRequest& request = requests.emplace_back(RequestOf(*child, direction));
    total += options.spacing + request.length;
    flexible += request.flexible;
    if (mayShrink(request)) shrinkable += request.length;
  }

  const float spare = InnerLength(direction, options.padding) - total;
  const float added = flexible > 0 ? std::max(spare, 0.0f) : 0;
  // Capped at what the shrinkable children have, so none falls below zero; beyond that the line
  // overflows.
  const float taken = std::clamp(-spare, 0.0f, shrinkable);
  float start = AlignedStart(direction, total + added - taken, options.padding, options.alignment);
  std::vector<Cell> cells;
  for (size_t i = 0; i < children.size(); ++i) {
    float length = requests[i].length;
    // With 90 to give, shares of 1 and 2 receive 30 and 60.
    if (added > 0) length += added * requests[i].flexible / flexible;
    // Each gives in proportion to its length: if 100 is missing, contents of 300 and 100 lose 75
    // and 25.
    if (taken > 0 && mayShrink(requests[i])) length -= taken * length / shrinkable;
    cells.push_back({children[i], start, length});
    start += length + options.spacing;
  }
  return cells;
}

std::vector<LayoutGroup::Cell> LinearLayout::CellsAcross(Axis axis) const {
  const float room = InnerLength(axis, options.padding);
  std::vector<Cell> cells;
  for (RectTransform* child : Children()) {
    float length = room;
    if (!options.stretch) {
      const LayoutRequest request = LayoutRequest::Of(*child, axis);
      // Content is held to the room so that a label can wrap, while a wished or present size may
      // exceed it.
      length = request.origin == LayoutRequest::Origin::Content ? std::min(request.length, room) : request.length;
    }
    cells.push_back({child, AlignedStart(axis, length, options.padding, options.alignment), length});
  }
  return cells;
}

}  // namespace Glimmet
