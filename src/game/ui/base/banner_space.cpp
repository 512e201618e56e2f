#include "game/ui/base/banner_space.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/canvases/canvas_bottom_area.h"
#include "game/ui/kit/bands.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// Between the strip and what stands lowest on a screen.
constexpr float kGap = 12;
/// The least room around the pictures, below the bar and above the hint button or the strip, and around the hint
/// button beside them.
constexpr float kLeastGap = 16;

using Vorn::Ostrel::Monetization::BottomArea;

void Lift(const Ref<Node>& content, float shift) {
  if (!content) return;
  RectTransform& rect = RectOf(*content);
  rect.SetOffsets({0, shift}, {0, 0});
}

}  // namespace

float BannerSpace::Shift(float stripHeight) {
  return std::max(0.0f, stripHeight + kGap - Bands::kBannerRoom);
}

void BannerSpace::Start() {
  BottomArea::AddPersistentListener(Bind<&BannerSpace::OnStripChanged>(this));
  Apply(BottomArea::IsActive() ? BottomArea::RelativeSafeHeight() : 0);
}

void BannerSpace::OnDestroy() {
  BottomArea::RemovePersistentListener(Bind<&BannerSpace::OnStripChanged>(this));
}

void BannerSpace::OnStripChanged(float relativeSafeHeight, float /*relativeBannerHeight*/) {
  Apply(relativeSafeHeight);
}

void BannerSpace::Apply(float relativeSafeHeight) {
  UIManager& ui = *UIManager::Instance;
  const Vec2 canvasSize = RectOf(ui.canvases.begin()->second->GetNode()).Size();
  const Room room = RoomFor(canvasSize, StripHeight(relativeSafeHeight, canvasSize.y));
  if (room == applied) return;
  applied = room;
  for (const auto& [name, canvas] : ui.canvases) Lift(canvas->content, room.lift);
  for (const auto& [name, popup] : ui.popups) Lift(popup->content, room.lift);
  ui.GetCanvas<CanvasBottomArea>(CanvasName::BottomArea).MoveHint(room.hintMove);
  if (ScreenResolver::Instance) ScreenResolver::Instance->SetBottomShift(room.fieldShift);
}

// Heights here are canvas units up from the canvas's bottom edge.
BannerSpace::Room BannerSpace::RoomFor(Vec2 canvasSize, float stripHeight) {
  const float lift = Shift(stripHeight);
  const Room designed{.lift = lift, .fieldShift = lift};
  const ScreenResolver* resolver = ScreenResolver::Instance.Get();
  if (!resolver || lift == 0) return designed;
  const std::optional<Vec2> pictures = resolver->FixedPicturesOnCanvas(canvasSize.y);
  if (!pictures) return designed;

  // As designed, the pictures stand in the middle of the play field's band.
  const float topOffset = resolver->GetScreenResolverOffset(UIGroup::TopLow).y;
  const float barBottom = canvasSize.y + topOffset - Bands::kAnswersRow - Bands::kAnswersHeight / 2;
  const float bandTop = canvasSize.y + topOffset - Bands::kTopEnd;
  const float picturesBottom = (bandTop + Bands::kBottomEnd + lift - pictures->y) / 2;
  const float hintTop = lift + Bands::kHintRow + Bands::kHintSize / 2 + Bands::kHintBadgeReach;
  if (barBottom - (picturesBottom + pictures->y) >= kLeastGap && picturesBottom - hintTop >= kLeastGap) {
    return designed;
  }

  const float margin = (canvasSize.x - pictures->x) / 2;
  const float gap = (barBottom - stripHeight - pictures->y) / 2;
  if (margin < 2 * (Bands::kHintSize / 2 + Bands::kHintBadgeReach + kLeastGap) || gap < kLeastGap) return designed;
  const Vec2 hint{(pictures->x + margin) / 2, stripHeight + gap + Bands::kHintSize / 2};
  return {.lift = lift,
          .fieldShift = 2 * (stripHeight + gap) + pictures->y - bandTop - Bands::kBottomEnd,
          .hintMove = hint - Vec2(0, lift + Bands::kHintRow)};
}

}  // namespace Glimmet::Pexo
