/*
 * Walks a layer depth first, in drawing order, and gathers the ray-cast targets under a point;
 * groups above the layer are asked once at the start, those inside it on the way down.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace Glimmet {
namespace {

void Collect(const Node& node, Vec2 point, std::vector<Ref<Graphic>>& hits) {
  if (const auto* group = FindEnabled<CanvasGroup>(node); group && !group->BlocksRaycasts()) return;
  if (auto* graphic = FindEnabled<Graphic>(node);
      graphic && graphic->IsRaycastTarget() && graphic->GetRect().ContainsScreenPoint(point)) {
    hits.emplace_back(graphic);
  }
  // Comes after the node's own graphic, which its mask does not clip when drawn either.
  if (const auto* mask = FindEnabled<RectMask>(node); mask && !mask->GetRect().ContainsScreenPoint(point)) return;
  for (const auto& child : node.OwnedChildren()) {
    if (Canvas::SharesParentLayer(*child)) Collect(*child, point, hits);
  }
}

}  // namespace

std::vector<Ref<Graphic>> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
  std::vector<Ref<Graphic>> hits;
  if (IsActiveAndEnabled() && CanvasGroup::EffectOn(GetNode()).blocksRaycasts) Collect(GetNode(), screenPoint, hits);
  return hits;
}

}  // namespace Glimmet
