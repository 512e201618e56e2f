#pragma once

/// Fits its node's layout rectangle to the device safe area, optionally also clear of the banner strip at the bottom,
/// and optionally scales the content down to the safe area's height. It reads the device when it is created and on
/// `Calculate`, and re-applies what it read whenever the banner strip comes or goes.
///
/// Where the device answers an empty safe area the anchors all become 0: the rectangle collapses (and with
/// `isAutoScale` its scale becomes 0). Applying the auto-scale again on the same anchors grows the size offset again,
/// towards the anchored size divided by the scale.

#include "engine/base/listener.h"
#include "engine/base/math.h"
#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Brask::View {

class SafeAreaAdjuster : public Component {
 public:
  /// The devices that the editor simulates when the screen has their resolution.
  GLIMMET_ENUM(SimulateType, None = 0, IPhoneXAndXs = 1, IPhoneXR = 2, IPhoneXsMax = 3, IPadPro11 = 4,
               IPadPro1293Rd = 5);
  struct SimulatedDevice {
    /// Short side, long side.
    glm::ivec2 resolution;
    Rect portrait;
    Rect landscape;
  };
  static const SimulatedDevice& Simulated(SimulateType type);

  bool isBannerAreaEnabled = false;
  bool isAutoScale = false;
  /// The rectangle reaches down to the screen's bottom edge, whatever the safe area.
  bool isScaleForIphone = false;
  /// In the editor only.
  bool simulateOnPlay = true;

  /// Reads the safe area and the screen size again and fits the rectangle.
  void Calculate();

  SimulateType simulateType() const { return _simulateType; }
  Rect safeArea() const { return _safeArea; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// Also the banner strip's listener; the banner's own share is not used.
  void Apply(float relativeSafeHeight, float relativeBannerHeight);
  static Listener<float, float> ApplyListener(SafeAreaAdjuster* adjuster);

  Ref<RectTransform> _rectTransform;
  Rect _safeArea;
  glm::ivec2 _screenSize{0, 0};
  bool _isSubscribed = false;
  SimulateType _simulateType = SimulateType::None;
};

}  // namespace Glimmet::Vorn::Brask::View
