/*
 * Reports changes of look to the scene tree, so that a new frame gets drawn.
 */
#include "engine/render/renderer.h"

#include "engine/scene/scene_tree.h"

namespace Glimmet {

void Renderer::SetSortingOrder(int order) {
  SetVisibleField(sortingOrder, order);
}

void Renderer::SetMasked(bool value) {
  SetVisibleField(masked, value);
}

void Renderer::OnEnable() {
  SceneTree::Get().MarkChanged();
}

void Renderer::OnDisable() {
  SceneTree::Get().MarkChanged();
}

void Renderer::MarkChanged() const {
  // A renderer that is off does not show; `OnEnable` reports it once it does.
  if (IsActiveAndEnabled()) SceneTree::Get().MarkChanged();
}

}  // namespace Glimmet
