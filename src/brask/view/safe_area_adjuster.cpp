/*
 * Turns a safe area in pixels into anchors, which are fractions of the screen size. `Calculate`
 * picks the source, either a simulated device in the editor or the values of `ViewerProperties`,
 * and stores the area and screen size. `Apply` works from those stored values alone, so the banner
 * strip's listener can run it again without reading the device. The first `Apply` also subscribes
 * that listener, and `OnDestroy` takes it off.
 */
#include "brask/view/safe_area_adjuster.h"

#include <algorithm>
#include <array>

#include "brask/ostrel/bottom_area.h"
#include "brask/view/viewer_properties.h"
#include "engine/base/system/system_info.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::View {
namespace {

// Counts the `None` row too; a new `SimulateType` value needs a row and a higher count.
constexpr int kSimulatedCount = 6;

}  // namespace

const SafeAreaAdjuster::SimulatedDevice& SafeAreaAdjuster::Simulated(SimulateType type) {
  static const std::array<SimulatedDevice, kSimulatedCount> kDevices = {{
      {{0, 0},
       {0, 0, float(Screen::Width()), float(Screen::Height())},
       {0, 0, float(Screen::Width()), float(Screen::Height())}},
      {{1125, 2436}, {0, 102, 1125, 2202}, {132, 63, 2172, 1062}},
      {{828, 1792}, {0, 68, 828, 1636}, {88, 42, 1616, 786}},
      {{1242, 2688}, {0, 102, 1242, 2454}, {132, 63, 2424, 1179}},
      {{1668, 2388}, {0, 40, 1668, 2348}, {0, 40, 2388, 1628}},
      {{2048, 2732}, {0, 40, 2048, 2692}, {0, 40, 2732, 2008}},
  }};
  // The enum value is the row index, so the rows must keep the order of `SimulateType`.
  return kDevices[static_cast<size_t>(type)];
}

void SafeAreaAdjuster::OnCreate() {
  Calculate();
}

void SafeAreaAdjuster::OnDestroy() {
  if (_isSubscribed) Ostrel::BottomArea::RemovePersistentListener(ApplyListener(this));
}

void SafeAreaAdjuster::Calculate() {
  if (!_rectTransform) _rectTransform = GetNode().Get<RectTransform>();
  // A node without a `RectTransform` ends here, before anything is subscribed.
  if (!_rectTransform) throw std::bad_cast();
  const bool inEditor = SystemInfo::CurrentPlatform() == RuntimePlatform::Editor;
  _simulateType = SimulateType::None;
  if (inEditor && simulateOnPlay) {
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    for (int i = 1; i < kSimulatedCount; ++i) {
      const glm::ivec2 size = Simulated(static_cast<SimulateType>(i)).resolution;
      // Either orientation matches: 1125 x 2436 and 2436 x 1125 both select the first simulated
      // device.
      if (screen == size || screen == glm::ivec2(size.y, size.x)) {
        _simulateType = static_cast<SimulateType>(i);
        break;
      }
    }
  }
  if (_simulateType != SimulateType::None) {
    const SimulatedDevice& device = Simulated(_simulateType);
    const bool landscape = Screen::Width() > Screen::Height();
    _safeArea = landscape ? device.landscape : device.portrait;
    _screenSize = landscape ? glm::ivec2(device.resolution.y, device.resolution.x) : device.resolution;
  } else {
    _safeArea = ViewerProperties::SafeArea();
    _screenSize = {Screen::Width(), Screen::Height()};
  }
  Apply(Ostrel::BottomArea::RelativeSafeHeight(), 0);
}

void SafeAreaAdjuster::Apply(float relativeSafeHeight, float /*relativeBannerHeight*/) {
  if (!_isSubscribed) {
    Ostrel::BottomArea::AddPersistentListener(ApplyListener(this));
    _isSubscribed = true;
  }
  // A copy, so that repeated calls do not add one lift to another.
  Rect area = _safeArea;
  if (isBannerAreaEnabled) {
    // The bottom edge rises and the top stays. With y 102, height 2202 and a relative height of
    // 0.1, the lift is 220.2, giving y 322.2 and height 1981.8; the top remains at 2304.
    const float lift = relativeSafeHeight * area.height;
    area.y += lift;
    area.height -= lift;
  }
  const Vec2 screen(_screenSize);
  // An empty screen size makes every anchor 0 rather than a division by zero.
  const auto share = [](float part, float whole) { return whole > 0 ? part / whole : 0.0f; };
  const Vec2 lower(share(area.x, screen.x), isScaleForIphone ? 0 : share(area.y, screen.y));
  // For the same area without a lift, on a screen 2436 high, the vertical anchors are 102 / 2436,
  // about 0.042, and 2304 / 2436, about 0.946.
  const Vec2 upper(share(area.x + area.width, screen.x), share(area.y + area.height, screen.y));
  _rectTransform->SetAnchorMin(lower);
  _rectTransform->SetAnchorMax(upper);
  if (!isAutoScale) return;
  // The size on the new anchors, with the offset of an earlier application still in it.
  const Ref<Node> parent = GetNode().Parent();
  const Ref<RectTransform> parentRect = parent ? parent->Get<RectTransform>() : nullptr;
  const Vec2 anchored = parentRect ? parentRect->Size() * (upper - lower) : Vec2(0);
  const Vec2 size = anchored + _rectTransform->SizeDelta();
  // Uses the stored area rather than the lifted one, so the banner strip does not change the
  // scale.
  const float scale = std::clamp(share(_safeArea.height, screen.y), 0.0f, 1.0f);
  GetNode().SetLocalScale(Vec3(scale, scale, 1));
  // Widens the rectangle to make up for part of the shrinking: an anchored size of 1000 with no
  // earlier offset and a scale of 0.8 gets an offset of 200.
  _rectTransform->SetSizeDelta(size - scale * size);
}

Listener<float, float> SafeAreaAdjuster::ApplyListener(SafeAreaAdjuster* adjuster) {
  return Bind<&SafeAreaAdjuster::Apply>(adjuster);
}

}  // namespace Glimmet::Vorn::Brask::View
