/*
 * Finds the length a node asks for along one axis, trying an enabled element's wish, then its
 * content, then its present size. The flexible share comes from the element in all three cases.
 */
#include "engine/ui/layout/layout_element.h"

namespace Glimmet {

LayoutRequest LayoutRequest::Of(const RectTransform& rect, Axis axis) {
  const Node& node = rect.GetNode();
  const auto* element = FindEnabled<LayoutElement>(node);
  const LayoutWishes wishes = element ? element->Wishes() : LayoutWishes{};
  if (const std::optional<float> wished = axis == Axis::X ? wishes.width : wishes.height) {
    return {Origin::Wish, *wished, wishes.flexible};
  }
  // With several enabled sources on one node, the first in component order answers.
  for (const auto& component : node.OwnedComponents()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (source && component->IsEnabled()) return {Origin::Content, source->PreferredLength(axis), wishes.flexible};
  }
  return {Origin::OwnSize, On(rect.Size(), axis), wishes.flexible};
}

}  // namespace Glimmet
