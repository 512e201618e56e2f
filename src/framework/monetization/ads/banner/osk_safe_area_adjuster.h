#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "framework/monetization/ads/banner/bottom_area.h"

namespace Glimmet {
class RectTransform;
}

namespace Glimmet::Vorn::Ostrel::Monetization {

/// Keeps its panel inside the device's safe rectangle and above the banner's strip, following the strip as it shows
/// and hides; optionally scales the panel with the safe height.
class OskSafeAreaAdjuster : public Component {
 public:
  /// What a template chooses.
  struct Options;

  OskSafeAreaAdjuster();
  explicit OskSafeAreaAdjuster(const Options& chosen);

  void Apply(float relativeSafeHeight, float relativeBannerHeight);
  void ReapplyBannerArea(bool isBannerAreaDisabled);
  /// The safe height over the screen's, within [0, 1].
  float GetHeightRate() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool isAutoScale = false;
  bool isBannerAreaDisabled = false;
  /// Keeps the panel's lower edge at the bottom of the screen.
  bool isScaleForIphone = false;
  RectTransform* _panelRectTrans = nullptr;
  Rect _safeArea{};
  Vec2 _screenSize{0};
  BottomArea::VisibilityListener listener;
};

struct OskSafeAreaAdjuster::Options {
  bool isAutoScale = false;
  bool isBannerAreaDisabled = false;
  bool isScaleForIphone = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization
