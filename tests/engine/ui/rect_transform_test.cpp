/*
 * Checks how a rectangle's anchors, offsets and node position turn into pixels on screen, and what
 * survives reparenting, copying, camera changes and tweens. Changes to a rectangle or its parent
 * are read back at once, without a frame, whereas an existing canvas follows its camera or the
 * screen size only after app.Step().
 */
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_tweens.h"

namespace Glimmet {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, FollowsItsParentAtOnceWhileInactive) {
  Node& panel = AddRect(canvas, "Panel", Place::Stretch({.left = 100, .top = 200}));
  panel.SetActive(false);
  const RectTransform& badge = RectOf(AddRect(panel, "Badge", Place::TopRight({-20, -40}, {200, 100})));
  EXPECT_THAT(RectOf(panel).ScreenBounds(), IsBox(50, 0, 490, 860));
  // From the panel's top right corner at (1080, 1720) units, the badge's right edge is at 1060 and
  // its top at 1680, so its box starts at (860, 1580), or (430, 790) px.
  EXPECT_THAT(badge.ScreenBounds(), IsBox(430, 790, 100, 50));

  RectOf(panel).SetOffsets({0, 0}, {-400, 0});
  EXPECT_THAT(badge.ScreenBounds(), IsBox(230, 890, 100, 50));
}

TEST_F(RectTransformTest, MovingTheNodeMovesTheAnchoredPosition) {
  Node& panel = AddRect(canvas, "Panel");
  RectTransform& dot = RectOf(AddRect(panel, "Dot", Place::BottomLeft({0, 0}, {10, 10})));
  dot.GetNode().SetPosition({1, -2, 0});
  // The camera shows 19.2 world units over 1920 canvas units, so one world unit is 100. From the
  // canvas centre (540, 960) the dot goes to (540 + 100, 960 - 200).
  EXPECT_LT(glm::distance(dot.AnchoredPosition(), Vec2(640, 760)), 0.01f);

  RectOf(panel).SetPlace(Place::Stretch({.left = 100}));
  EXPECT_THAT(dot.ScreenBounds(), IsBox(370, 380, 5, 5));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldOrTheAnchoredPosition) {
  Node& small = AddRect(canvas, "Small", Place::Center({200, 200}));
  Node& item = AddRect(canvas, "Item", Place::TopLeft({10, -10}, {20, 20}));
  // A copy keeps the anchored position, now measured from the top left corner of its new parent:
  // 220 + 5 = 225 px.
  EXPECT_THAT(RectOf(item.Copy(small)).ScreenBounds(), IsBox(225, 515, 10, 10));

  item.SetParent(small, Keep::World);
  EXPECT_THAT(RectOf(item).ScreenBounds(), IsBox(5, 945, 10, 10));
  // The item stayed in place, so its anchored position was recomputed against the corner of
  // "Small" at (440, 1060): (10, 1910) becomes (-430, 850). Keep::Local then carries these numbers
  // over unchanged.
  const Vec2 anchored = RectOf(item).AnchoredPosition();
  item.SetParent(canvas, Keep::Local);
  EXPECT_EQ(RectOf(item).AnchoredPosition(), anchored);
}

TEST_F(RectTransformTest, ACanvasStaysOnScreenWhenItsCameraMovesAndGrowsOnATallScreen) {
  const RectTransform& marker = RectOf(AddRect(canvas, "Marker", Place::Top({0, -100}, {40, 40})));
  camera.SetOrthographicSize(19.2f);
  camera.GetNode().SetPosition({0, 3, -10});
  app.Step();
  // The doubled camera size makes a canvas unit 0.02 world units, so 100 units below the top edge
  // are 2 world units.
  EXPECT_NEAR(marker.GetNode().Position().y, 3 + 19.2f - 2, 1e-4f);
  EXPECT_THAT(marker.ScreenBounds(), IsBox(260, 890, 20, 20));

  Screen::SetSize(540, 1170);
  // A new canvas has the tall size at once; the existing one takes it in the next frame.
  EXPECT_EQ(RectOf(AddCanvas(root, "Tall", 0)).Size(), Vec2(1080, 2340));
  app.Step();
  EXPECT_EQ(RectOf(canvas).Size(), Vec2(1080, 2340));
  root.SetLocalPosition({5, 0, 0});
  app.Step();
  EXPECT_THAT(marker.ScreenBounds(), IsBox(260, 1100, 20, 20)) << "also after its parent moved";
}

TEST_F(RectTransformTest, TweensOfOneAxisLeaveTheOtherAloneAndAreKilledByNode) {
  RectTransform& rect = RectOf(AddRect(canvas, "Shine", Place::Center({10, 10})));
  TweenAnchoredPosition(rect, Axis::X, 100, 0.5f);
  // This tween lasts 100 seconds, so it is still running when KillAll stops it.
  TweenSizeDelta(rect, {50, 50}, 100);
  rect.SetAnchoredPosition({0, 7});
  app.Wait(0.6);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 7));

  Tween::KillAll(rect.GetNode());
  const Vec2 size = rect.Size();
  app.Step();
  EXPECT_EQ(rect.Size(), size);
}

TEST_F(RectTransformTest, ACopiedSliderDrivesItsOwnFill) {
  Slider& bar = AddProgressBar(canvas, "Bar", Place::BottomLeft({0, 0}, {400, 40}), {}, Color::Black(), Color::White());
  bar.SetMaxValue(4);
  bar.SetValue(1);
  Slider& copy = bar.GetNode().Copy(canvas).Require<Slider>();
  // 9 is above the maximum and fills the whole bar. The original stays at 1/4 of 200 px, which
  // shows that the copy holds its own fill.
  copy.SetValue(9);
  EXPECT_THAT(bar.Fill()->ScreenBounds(), IsBox(0, 0, 50, 20));
  EXPECT_THAT(copy.Fill()->ScreenBounds(), IsBox(0, 0, 200, 20));
}

}  // namespace
}  // namespace Glimmet
