/*
 * Feeds touches into the event system and checks which node hears them, with a Recorder writing
 * down the calls. It also asks directly what lies under a point when canvases, groups, masks and
 * scales change the answer. Touches are in screen pixels and layouts in canvas units, two to a
 * pixel, so a button of 400 covers 200 pixels around kMiddle.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_fixture.h"

namespace Glimmet {
namespace {

constexpr Vec2 kMiddle(270, 480);
constexpr Vec2 kCorner(5, 5);

struct Recorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void OnPointerDown(const PointerEvent&) override { calls += "down "; }
  void OnPointerUp(const PointerEvent&) override { calls += "up "; }
  void OnPointerClick(const PointerEvent&) override { calls += "click"; }
  // Clears the record, so each check sees only the calls since the one before.
  std::string Take() { return std::exchange(calls, ""); }

  std::string calls;
};

class EventSystemTest : public UiTest {
 protected:
  /// The graphic that is hit lies below the node with the handlers, as a button's face does.
  static Recorder& AddButton(Node& parent) {
    Node& node = AddRect(parent, "Button", Place::Center({400, 400}));
    CatchTouches(AddRect(node, "Face"));
    return node.Add<Recorder>();
  }

  ScrollView& AddList() {
    ScrollView& list = AddScrollView(canvas, "List", Place::Center({400, 400}));
    list.Content().GetNode().Add<VerticalLayout>();
    // Five buttons of 400 fill 2000 units in a view of 400, which leaves 1600 to scroll.
    for (int i = 0; i < 5; ++i) AddButton(list.Content().GetNode());
    app.Step();
    return list;
  }
};

TEST_F(EventSystemTest, EveryPressEndsButOnlyOneLiftedInPlaceClicks) {
  Recorder& button = AddButton(canvas);
  Down(kMiddle);
  Up(kMiddle + Vec2(60, 0));
  EXPECT_EQ(button.Take(), "down up click");

  Down(kMiddle);
  Up(kCorner);
  EXPECT_EQ(button.Take(), "down up ");

  Down(kMiddle);
  InputQueue::CancelTouches();
  app.Step(2);
  EXPECT_EQ(button.Take(), "down up ");

  Down(kMiddle);
  // The press still ends for a node hidden in the meantime, but without a click.
  button.GetNode().SetActive(false);
  Up(kMiddle);
  EXPECT_EQ(button.Take(), "down up ");
}

TEST_F(EventSystemTest, FingersAreIndependentAndOutliveWhatTheyPressed) {
  Recorder& button = AddButton(canvas);
  Down(kCorner, 0);
  Down(kMiddle, 1);
  Up(kMiddle, 0);
  EXPECT_EQ(button.Take(), "down ");
  button.GetNode().DestroyNow();
  // The pressed node is gone by now; lifting the finger must cope with that.
  Up(kMiddle, 1);
}

TEST_F(EventSystemTest, ALiftedButtonIsReachedAboveADimmerUntilItIsPutBack) {
  Node& button = AddButton(canvas).GetNode();
  Node& dimmer = AddCanvas(root, "Dimmer", 400).GetNode();
  AddImage(dimmer, "Decoration", Place::Stretch(), Color::White());
  // The decoration covers the screen but does not catch touches, so the button below is hit.
  EXPECT_EQ(EventSystem::ClickTargetAt(kMiddle), &button);
  EXPECT_FALSE(EventSystem::IsOverUi(kCorner));

  CatchTouches(dimmer);
  EXPECT_FALSE(EventSystem::ClickTargetAt(kMiddle));

  Canvas& lift = button.Add<Canvas>();
  button.Add<GraphicRaycaster>();
  lift.SetOverrideSorting(true);
  lift.SetSortingOrder(410);
  EXPECT_EQ(EventSystem::ClickTargetAt(kMiddle), &button);
  EXPECT_THAT(RectOf(button).ScreenBounds(), IsBox(170, 380, 200, 200));

  CanvasGroup& group = canvas.Add<CanvasGroup>();
  // The group sits on the canvas above the lifted button and still governs it, despite the
  // button's own canvas.
  group.SetBlocksRaycasts(false);
  EXPECT_FALSE(EventSystem::ClickTargetAt(kMiddle));
  group.SetBlocksRaycasts(true);

  lift.RemoveNow();
  EXPECT_FALSE(EventSystem::ClickTargetAt(kMiddle));
  EXPECT_EQ(EventSystem::RaycastAll(kMiddle).size(), 2u);
}

TEST_F(EventSystemTest, WhatIsScaledAwayOrMaskedCatchesNothing) {
  AddButton(canvas).GetNode().SetLocalScale(0);
  EXPECT_FALSE(EventSystem::IsOverUi(kMiddle));
  AddList();
  // The view ends 100 pixels below the middle, so the rows that go on there are masked.
  EXPECT_FALSE(EventSystem::IsOverUi(kMiddle - Vec2(0, 150)));
}

TEST_F(EventSystemTest, AFlickScrollsInsteadOfClickingThenCoastsToRest) {
  const ScrollView& list = AddList();
  Down(kMiddle);
  // Six moves of 15 pixels drag the list by up to 180 units, with no rest before the lift.
  for (int step = 1; step <= 6; ++step) Move(kMiddle + Vec2(0, 15 * step));
  Up(kMiddle + Vec2(0, 90));
  EXPECT_EQ(list.GetNode().GetInChildren<Recorder>()->Take(), "down up ");

  const float released = list.Offset();
  EXPECT_GT(released, 100);
  app.Wait(5);
  const float rest = list.Offset();
  EXPECT_GT(rest, released + 200);
  app.Step();
  EXPECT_EQ(list.Offset(), rest);
}

TEST_F(EventSystemTest, AListGivesBeyondItsEndAndSpringsBack) {
  ScrollView& list = AddList();
  Down(kMiddle);
  Move(kMiddle - Vec2(0, 20));
  // Pulls up to 440 units past the start, yet the list follows by less than 220.
  Move(kMiddle - Vec2(0, 220));
  EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-220)));
  app.Wait(0.5);
  Up(kMiddle - Vec2(0, 220));
  app.Wait(1.5);
  EXPECT_NEAR(list.Offset(), 0, 0.01f);

  AddButton(list.Content().GetNode());
  list.ScrollTo(kUnbounded);
  // Six buttons take 2400 units, less the view of 400.
  EXPECT_FLOAT_EQ(list.Offset(), 2000);
}

TEST_F(EventSystemTest, AFingerSetsASliderThatCatchesTouches) {
  Slider& slider = AddProgressBar(canvas, "Slider", Place::Center({400, 40}), {}, Color::Black(), Color::White());
  CatchTouches(slider.GetNode());
  Down(kMiddle + Vec2(50, 0));
  // The slider covers 170 to 370 pixels: (320 - 170) / 200 = 0.75. Once pressed, it follows the
  // finger even outside, where anything left of it gives 0.
  EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
  Move(kCorner);
  EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace Glimmet
