/*
 * Compares the strip's top edge with the rectangle's original lower edge each frame, and shifts
 * the offsets by the overlap plus a gap.
 */
#include "brask/admin/keep_clear_of_pin_strip.h"

#include <algorithm>

#include "brask/admin/pinned_admin_values.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

/// Between the rectangle and the strip.
constexpr float kGap = 10;

}  // namespace

void KeepClearOfPinStrip::OnCreate() {
  const Place place = GetNode().Require<RectTransform>().GetPlace();
  baseMin = place.anchoredPosition - place.sizeDelta * place.pivot;
  baseMax = baseMin + place.sizeDelta;
}

void KeepClearOfPinStrip::LateUpdate() {
  RectTransform& rect = GetNode().Require<RectTransform>();
  const Ref<Node> parent = GetNode().Parent();
  const Ref<RectTransform> parentRect = parent ? parent->Get<RectTransform>() : nullptr;
  if (!parentRect) return;
  // The strip's top edge, in the parent's units from its lower edge.
  float wanted = 0;
  if (const float covered = PinnedAdminValues::CoveredScreenHeight(); covered > 0) {
    const float top = parentRect->ScreenToLocal({0, covered}).y - parentRect->LocalRect().y;
    // Taken from the builder's offsets, not the current ones, so a lift already applied does not
    // count again. With the strip's top at 190 and this edge at 150, the lift is 190 + 10 - 150 =
    // 50.
    const float bottom = parentRect->LocalRect().height * rect.AnchorMin().y + baseMin.y;
    wanted = std::max(0.0f, top + kGap - bottom);
  }
  // The offsets are set only on a change; a lift back at 0 restores the builder's own.
  if (wanted == lift) return;
  lift = wanted;
  const bool stretches = rect.AnchorMax().y > rect.AnchorMin().y;
  rect.SetOffsets(baseMin + Vec2(0, lift), baseMax + Vec2(0, stretches ? 0 : lift));
}

}  // namespace Glimmet::Vorn::Brask::Admin
