#include "game/ui/base/banner_space.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/canvases/canvas_bottom_area.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// Between the strip and what stands lowest on a screen.
constexpr float kGap = 12;
/// The least room around the pictures, below the bar and above the hint button or the strip, and around the hint
/// button. Where the designed bands leave less, they are laid out anew.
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
  ui.GetCanvas<CanvasBottomArea>(CanvasName::BottomArea).MoveHint(room.hintMove, room.hintScale);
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

  // The pictures stand at the same height, below or beside the hint button: the band that shows them in the middle
  // of the room between the bar and the strip, or between the bar and the hint button, ends this far above the bottom.
  const auto fieldShift = [&](float fittedBottom) {
    return 2 * fittedBottom + pictures->y - bandTop - Bands::kBottomEnd;
  };
  // Beside the lower picture, in the middle of the margin, the button and its badge keep their distance from the
  // picture and the screen's edge; below the pictures, it takes what the gaps leave. The larger one wins.
  const float margin = (canvasSize.x - pictures->x) / 2;
  const float gap = (barBottom - stripHeight - pictures->y) / 2;
  const float besideScale =
      gap < kLeastGap ? 0 : (margin / 2 - kLeastGap) / (Bands::kHintSize / 2 + Bands::kHintBadgeReach);
  const float belowScale =
      (barBottom - stripHeight - pictures->y - 3 * kLeastGap) / (Bands::kHintSize + Bands::kHintBadgeReach);
  const float scale = std::min(1.0f, std::max(besideScale, belowScale));
  if (scale * Bands::kHintSize < kSmallestTouchSize) return designed;

  if (besideScale >= belowScale) {
    const Vec2 hint{(pictures->x + margin) / 2, stripHeight + gap + scale * Bands::kHintSize / 2};
    return {.lift = lift,
            .fieldShift = fieldShift(stripHeight + gap),
            .hintMove = hint - Vec2(0, lift + Bands::kHintRow),
            .hintScale = scale};
  }
  const float hintBottom = stripHeight + kLeastGap;
  return {.lift = lift,
          .fieldShift = fieldShift(hintBottom + scale * (Bands::kHintSize + Bands::kHintBadgeReach) + kLeastGap),
          .hintMove = {0, hintBottom + scale * Bands::kHintSize / 2 - lift - Bands::kHintRow},
          .hintScale = scale};
}

}  // namespace Glimmet::Pexo
