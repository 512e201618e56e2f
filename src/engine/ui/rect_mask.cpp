/*
 * Collects the enabled masks on a node's ancestors by climbing the parent links, so the result
 * runs from nearest to farthest.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/canvas.h"

namespace Glimmet {

std::vector<const RectMask*> RectMask::Above(const Node& node) {
  std::vector<const RectMask*> masks;
  for (const Node* below = &node; below->Parent(); below = below->Parent().Get()) {
    // Tested before the parent's mask, so a canvas that overrides sorting escapes all masks above
    // it.
    if (const auto* canvas = below->FindComponent<Canvas>(); canvas && canvas->OverridesSorting()) break;
    if (const auto* mask = FindEnabled<RectMask>(*below->Parent())) masks.push_back(mask);
  }
  return masks;
}

}  // namespace Glimmet
