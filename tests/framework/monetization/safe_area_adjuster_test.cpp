/*
 * Checks how a panel is fitted to the device's safe area, with anchors given as fractions of the
 * screen, and how it scales with the safe height. The expected values come from the reported safe
 * rectangle and screen size, so they hold for whatever screen the test runs on.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/core_app.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/osk_safe_area_adjuster.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::Monetization {
namespace {

TEST(OskSafeAreaAdjuster, FitsThePanelToTheSafeRectangleAboveTheStrip) {
  TestApp app(Core::CoreApp({}));
  const Rect safe = Tools::NativeData::SafeArea();
  const Vec2 screen = Screen::Size();
  // The height is a divisor below.
  ASSERT_GT(screen.y, 0);
  struct Case {
    OskSafeAreaAdjuster::Options options;
    float strip;
    Vec2 anchorMin;
    Vec2 anchorMax;
  };
  const Vec2 low = {safe.x / screen.x, safe.y / screen.y};
  const Vec2 high = {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
  // The strip is a share of the safe height and lifts only the lower edge. With a safe area from
  // 100 that is 2000 high on a screen of 2400, 0.1 gives (100 + 200) / 2400 = 0.125.
  const float raised = (safe.y + safe.height * 0.1f) / screen.y;
  // Disabling the banner area ignores the strip, and isScaleForIphone takes the lower edge to 0.
  for (const Case& test : std::vector<Case>{{{}, 0, low, high},
                                            {{}, 0.1f, {low.x, raised}, high},
                                            {{.isBannerAreaDisabled = true}, 0.1f, low, high},
                                            {{.isScaleForIphone = true}, 0.1f, {low.x, 0}, high}}) {
    Node& canvas = AddCanvas(Node::Create("Canvas"), "Layer", 0).GetNode();
    Node& panel = AddRect(canvas, "Panel");
    auto& adjuster = panel.Add<OskSafeAreaAdjuster>(test.options);
    adjuster.Apply(test.strip, 0);
    EXPECT_NEAR(RectOf(panel).AnchorMin().x, test.anchorMin.x, 1e-5);
    EXPECT_NEAR(RectOf(panel).AnchorMin().y, test.anchorMin.y, 1e-5);
    EXPECT_NEAR(RectOf(panel).AnchorMax().y, test.anchorMax.y, 1e-5);
    // Removes the whole canvas through its parent, so the next case starts with its own.
    canvas.Parent()->Destroy();
    app.Step();
  }
}

TEST(OskSafeAreaAdjuster, ScalesWithTheSafeHeight) {
  TestApp app(Core::CoreApp({}));
  Node& canvas = AddCanvas(Node::Create("Canvas"), "Layer", 0).GetNode();
  Node& panel = AddRect(canvas, "Panel");
  auto& adjuster = panel.Add<OskSafeAreaAdjuster>(OskSafeAreaAdjuster::Options{.isAutoScale = true});
  // Apply is not called here; the adjuster sets the scale by itself within a frame.
  app.Step();
  const float rate = adjuster.GetHeightRate();
  EXPECT_GT(rate, 0);
  EXPECT_LE(rate, 1);
  EXPECT_FLOAT_EQ(panel.LocalScale().x, rate);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization
