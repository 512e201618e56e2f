#include "engine/ui/layout/layout_controller.h"

#include <map>

#include "engine/base/statics.h"

namespace Glimmet {
namespace {

struct ActiveControllers : std::vector<Ref<LayoutController>> {};

int DepthOf(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace

void LayoutController::ArrangeAll() {
  Run(Static<ActiveControllers>());
}

void LayoutController::Run(const std::vector<Ref<LayoutController>>& controllers) {
  std::multimap<int, LayoutController*> ranked;
  for (const Ref<LayoutController>& controller : controllers) {
    if (!controller || !controller->IsEnabled()) continue;
    ranked.emplace(2 * DepthOf(controller->GetNode()) + (controller->SizesOwnNode() ? 0 : 1), controller.Get());
  }
  for (const Axis axis : {Axis::X, Axis::Y}) {
    for (const auto& [rank, controller] : ranked) controller->Arrange(axis);
  }
}

void LayoutController::OnEnable() {
  UiComponent::OnEnable();
  Static<ActiveControllers>().emplace_back(this);
}

void LayoutController::OnDisable() {
  UiComponent::OnDisable();
  std::erase(Static<ActiveControllers>(), this);
}

}  // namespace Glimmet
