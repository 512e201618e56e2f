/*
 * Lays a panel out by turning the device's safe rectangle, less the banner's strip, into anchors
 * that are fractions of the screen. It does so once on creation and again at each change of the
 * strip that the listener hears, until the component is destroyed. Apply also stores the rectangle
 * and screen size that GetHeightRate reads.
 */
#include "framework/monetization/ads/banner/osk_safe_area_adjuster.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/device/native_data/native_data.h"

namespace Glimmet::Vorn::Ostrel::Monetization {

OskSafeAreaAdjuster::OskSafeAreaAdjuster() = default;

OskSafeAreaAdjuster::OskSafeAreaAdjuster(const Options& chosen)
    : isAutoScale(chosen.isAutoScale),
      isBannerAreaDisabled(chosen.isBannerAreaDisabled),
      isScaleForIphone(chosen.isScaleForIphone) {}

void OskSafeAreaAdjuster::OnCreate() {
  listener = Bind<&OskSafeAreaAdjuster::Apply>(this);
  // The strip may already be up, and the listener hears only later changes.
  Apply(BottomArea::RelativeSafeHeight(), 0);
  BottomArea::AddListener(listener);
}

void OskSafeAreaAdjuster::OnDestroy() {
  // A panel that is gone must not be laid out again at the next change of the strip.
  BottomArea::RemoveListener(listener);
}

void OskSafeAreaAdjuster::ReapplyBannerArea(bool isBannerAreaDisabled) {
  this->isBannerAreaDisabled = isBannerAreaDisabled;
  Apply(BottomArea::RelativeSafeHeight(), 0);
  BottomArea::AddListener(listener);
}

float OskSafeAreaAdjuster::GetHeightRate() const {
  // Before the first measurement the rate is 1, which also avoids a division by zero.
  return _screenSize.y > 0 ? std::clamp(_safeArea.height / _screenSize.y, 0.f, 1.f) : 1.f;
}

void OskSafeAreaAdjuster::Apply(float relativeSafeHeight, float /*relativeBannerHeight*/) {
  if (!_panelRectTrans) _panelRectTrans = &RectOf(GetNode());
  _safeArea = Tools::NativeData::SafeArea();
  _screenSize = Screen::Size();
  if (_screenSize.x <= 0 || _screenSize.y <= 0) return;
  Rect area = _safeArea;
  if (!isBannerAreaDisabled) {
    // With a safe height of 2000 and a share of 0.1, the lower edge rises by 200 and 1800 remain.
    const float raised = area.height * relativeSafeHeight;
    area.y += raised;
    area.height -= raised;
  }
  _panelRectTrans->SetAnchorMin({area.x / _screenSize.x, isScaleForIphone ? 0 : area.y / _screenSize.y});
  _panelRectTrans->SetAnchorMax({(area.x + area.width) / _screenSize.x, (area.y + area.height) / _screenSize.y});
  if (!isAutoScale) return;
  // Uses the height left above the strip: 1800 on a screen of 2400 gives 0.75.
  const float scale = std::clamp(area.height / _screenSize.y, 0.f, 1.f);
  GetNode().SetLocalScale({scale, scale, 1});
  const Vec2 size = _panelRectTrans->Size();
  _panelRectTrans->SetSizeDelta(size - scale * size);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization
