/*
 * Combines the groups from the root down to a node by asking the parent first, then applying the
 * node's own group.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/canvas.h"

namespace Glimmet {

CanvasGroup::Effect CanvasGroup::EffectOn(const Node& node) {
  // A disabled canvas settles the result, whatever lies above.
  if (const auto* canvas = node.FindComponent<Canvas>(); canvas && !canvas->IsEnabled()) return {0, false, false};
  const Ref<Node> parent = node.Parent();
  Effect effect = parent ? EffectOn(*parent) : Effect{};
  if (const auto* group = FindEnabled<CanvasGroup>(node)) {
    effect.opacity *= group->alpha;
    effect.blocksRaycasts &= group->blocksRaycasts;
    effect.interactable &= group->interactable;
  }
  return effect;
}

}  // namespace Glimmet
