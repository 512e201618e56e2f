/*
 * Builds the safe-area rectangle under the viewer and measures the strips it leaves free, from its
 * anchors and the viewer's height.
 */
#include "brask/view/view_controller.h"

#include "brask/view/safe_area_adjuster.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::View {

Ref<RectTransform> ViewController<>::CreateSafeAreaAdjuster() {
  Node& node = viewer->rectTransform().GetNode().AddChild("SafeAreaAdjuster");
  RectTransform& rect = node.Add<RectTransform>();
  node.SetLocalScale(1);
  node.SetLocalPosition(Vec3(0));
  rect.SetOffsets(Vec2(0), Vec2(0));
  // It fits itself once when it is added, with the banner strip left out.
  SafeAreaAdjuster& adjuster = node.Add<SafeAreaAdjuster>();
  // Set before `Calculate`, which reads it while applying the area.
  adjuster.isBannerAreaEnabled = affectedByBanner();
  adjuster.Calculate();
  return &rect;
}

float ViewController<>::topSafeAreaHeight() const {
  if (!safeAreaRect) return 0;
  // An upper anchor of 0.95 in a viewer 2000 units high leaves 100.
  return (1 - safeAreaRect->AnchorMax().y) * viewer->rectTransform().Size().y;
}

float ViewController<>::bottomSafeAreaHeight() const {
  if (!safeAreaRect) return 0;
  // Includes the banner strip's lift when the controller is affected by it.
  return safeAreaRect->AnchorMin().y * viewer->rectTransform().Size().y;
}

}  // namespace Glimmet::Vorn::Brask::View
