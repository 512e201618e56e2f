#include "game/ui/base/banner_space.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/kit/bands.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// Between the strip and what stands lowest on a screen.
constexpr float kGap = 12;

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
  const auto& anyCanvas = ui.canvases.begin()->second;
  const float canvasHeight = RectOf(anyCanvas->GetNode()).Size().y;
  const float shift = Shift(StripHeight(relativeSafeHeight, canvasHeight));
  if (shift == appliedShift) return;
  appliedShift = shift;
  for (const auto& [name, canvas] : ui.canvases) Lift(canvas->content, shift);
  for (const auto& [name, popup] : ui.popups) Lift(popup->content, shift);
  if (ScreenResolver::Instance) ScreenResolver::Instance->SetBottomShift(shift);
}

}  // namespace Glimmet::Pexo
