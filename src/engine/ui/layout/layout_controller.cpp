/*
 * Runs the enabled layout controllers in tree order, once for widths and once for heights.
 * Enabling and disabling maintain the registered list; the sorted list is derived from it and
 * rebuilt only when the scene tree's shape revision has moved.
 */
#include "engine/ui/layout/layout_controller.h"

#include <algorithm>
#include <tuple>

#include "engine/base/statics.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet {
namespace {

struct ActiveControllers {
  std::vector<Ref<LayoutController>> all;
  /// The enabled ones in the order in which they run, kept while the tree keeps its shape.
  std::vector<LayoutController*> ranked;
  uint64_t shapeRevision = 0;
};

int DepthOf(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace

void LayoutController::ArrangeAll() {
  ActiveControllers& active = Static<ActiveControllers>();
  if (active.shapeRevision != SceneTree::Get().ShapeRevision()) {
    // Of one rank, those enabled first run first.
    std::vector<std::tuple<int, size_t, LayoutController*>> ranks;
    for (const Ref<LayoutController>& controller : active.all) {
      if (!controller || !controller->IsEnabled()) continue;
      // A controller at depth 2 gets rank 4 if it sizes its own node and 5 if not, and depth 3
      // starts at 6, so a node's size is set before its children are placed.
      const int rank = 2 * DepthOf(controller->GetNode()) + (controller->SizesOwnNode() ? 0 : 1);
      // The running number settles ties, so the sort never gets as far as comparing pointers.
      ranks.emplace_back(rank, ranks.size(), controller.Get());
    }
    std::ranges::sort(ranks);
    active.ranked.clear();
    for (const auto& [rank, order, controller] : ranks) active.ranked.push_back(controller);
    active.shapeRevision = SceneTree::Get().ShapeRevision();
  }
  // The axis is the outer loop because a wrapped text's height is known only once its width is
  // final.
  for (const Axis axis : {Axis::X, Axis::Y}) {
    for (LayoutController* controller : active.ranked) controller->Arrange(axis);
  }
}

void LayoutController::OnEnable() {
  UiComponent::OnEnable();
  Static<ActiveControllers>().all.emplace_back(this);
}

void LayoutController::OnDisable() {
  UiComponent::OnDisable();
  std::erase(Static<ActiveControllers>().all, this);
}

}  // namespace Glimmet
