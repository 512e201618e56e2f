/*
 * Turns the cells that a derived layout computes into places for the children, one axis at a time,
 * and remembers them to skip unchanged arrangements.
 */
#include "engine/ui/layout/layout_group.h"

namespace Glimmet {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (const auto& child : GetNode().OwnedChildren()) {
    if (!child->IsActiveSelf()) continue;
    auto* rect = child->FindComponent<RectTransform>();
    const auto* element = FindEnabled<LayoutElement>(*child);
    if (rect && !(element && element->Wishes().ignored)) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::AlignedStart(Axis axis, float length, const Insets& padding, Alignment alignment) const {
  const Vec2 point = AlignmentPoint(alignment);
  // Negative when the content is too long; centred content then sticks out equally at both ends.
  const float spare = InnerLength(axis, padding) - length;
  return axis == Axis::X ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

void LayoutGroup::Arrange(Axis axis) {
  std::vector<Cell> cells = Cells(axis);
  std::vector<Cell>& last = applied[static_cast<int>(axis)];
  if (cells == last) return;
  last = std::move(cells);

  for (const Cell& cell : last) {
    Place place = cell.child->GetPlace();
    // Starts count down from the top but y points up: start 20, length 50 and a centred pivot give
    // -45.
    const float position =
        axis == Axis::X ? cell.start + cell.length * place.pivot.x : -cell.start - cell.length * (1 - place.pivot.y);
    place.anchorMin = place.anchorMax = {0, 1};
    place.anchoredPosition = With(place.anchoredPosition, axis, position);
    // With both anchors on one point, this is the full size, so the other axis must carry over its
    // present length.
    place.sizeDelta = With(cell.child->Size(), axis, cell.length);
    cell.child->SetPlace(place);
  }
}

void LayoutGroup::OnEnable() {
  LayoutController::OnEnable();
  // Forgetting the last cells makes the next run place the children again, even if the arrangement
  // comes out the same.
  applied = {};
}

}  // namespace Glimmet
