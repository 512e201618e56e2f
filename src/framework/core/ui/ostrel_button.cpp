/*
 * Shrinks its node while pressed and raises onClick on a click.
 */
#include "framework/core/ui/ostrel_button.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

constexpr float kPressedScale = 0.96f;

}  // namespace

void OstrelButton::OnAttach() {
  CatchTouches(GetNode());
}

void OstrelButton::OnPointerDown(const PointerEvent& /*event*/) {
  GetNode().SetLocalScale(kPressedScale);
}

void OstrelButton::OnPointerUp(const PointerEvent& /*event*/) {
  // The scale is set outright, so the node must rest at 1, or a press would change its size for
  // good.
  GetNode().SetLocalScale(1);
}

void OstrelButton::OnPointerClick(const PointerEvent& /*event*/) {
  onClick.Raise();
}

}  // namespace Glimmet::Vorn::Ostrel::Core
