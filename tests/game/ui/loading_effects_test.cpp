/*
 * Checks two looping effects by letting app time pass and reading what the controls show. The dots
 * change every half second, so they are read in the middle of a step. The shine is followed by its
 * x position, which runs from -300 to 300 on a button 300 wide: it waits about 3 s, crosses, and
 * is back at the left within 4.5 s of the start.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/controls/animation_three_dots.h"
#include "game/ui/controls/effect_shine.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(LoadingDots, GrowEveryHalfSecondAndStartAgainOnEveryShowing) {
  TestApp app;
  Node& root = Node::Create("Root");
  Label& caption = AddLabel(root, "Dots", Place::Center({400, 100}), "");
  caption.GetNode().Add<AnimationThreeDots>();
  app.Step();

  // Read in the middle of each half second.
  const auto watch = [&](int halves) {
    std::vector<std::string> seen;
    app.Wait(0.25);
    for (int half = 0; half < halves; ++half) {
      seen.push_back(caption.Text());
      app.Wait(0.5);
    }
    return seen;
  };
  EXPECT_EQ(watch(5), (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}));

  // 2.75 s have passed, which falls into the step with one dot.
  caption.GetNode().SetActive(false);
  app.Wait(2);
  EXPECT_EQ(caption.Text(), "LOADING.") << "hidden, the dots stand still";
  caption.GetNode().SetActive(true);
  EXPECT_EQ(watch(3), (std::vector<std::string>{"LOADING", "LOADING.", "LOADING.."}));
}

class Shine : public testing::Test {
 protected:
  Shine() {
    shine.Init();
    app.Step();
  }

  float X() const { return RectOf(shine).AnchoredPosition().x; }
  bool IsShown() const { return shine.GetNode().Require<Image>().IsEnabled(); }

  // Declared first because members are set up in this order, and the nodes below need the running
  // app.
  TestApp app;
  Node& button = AddRect(Node::Create("Root"), "Button", Place::Center({300, 120}));
  EffectShine& shine = AddImage(button, "Shine", Place::Center({60, 120}), Color::White()).GetNode().Add<EffectShine>();
};

TEST_F(Shine, SweepsTheButtonAfterItsDelayOnceEveryFourAndAHalfSeconds) {
  EXPECT_FALSE(IsShown());
  shine.StartEffect();
  EXPECT_TRUE(IsShown());
  app.Wait(2.9);
  EXPECT_EQ(X(), -300) << "it waits at the left edge";
  app.Wait(0.85);
  const float halfway = X();
  EXPECT_GT(halfway, -300);
  EXPECT_LT(halfway, 300);
  app.Wait(0.85);
  EXPECT_EQ(X(), -300) << "it has crossed and waits again";
  app.Wait(2.8);
  EXPECT_EQ(X(), -300);
  app.Wait(0.85);
  // 8.25 s after the start is 3.75 s plus one period of 4.5 s, so the place is that of the halfway
  // reading.
  EXPECT_NEAR(X(), halfway, 20);
}

TEST_F(Shine, StopsWhereItIsAndRestartsFromTheLeftWithOneSweep) {
  shine.StartEffect();
  app.Wait(3.75);
  const float stoppedAt = X();
  EXPECT_GT(stoppedAt, -300);
  shine.StopEffect();
  app.Wait(5);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(X(), stoppedAt);

  shine.StartEffect();
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(X(), -300);
  app.Wait(1);
  // Replaces the pending sweep: at the next check 3.5 s have passed since the first start but 2.5
  // s since this one, so the shine must still wait.
  shine.StartEffect();
  app.Wait(2.5);
  EXPECT_EQ(X(), -300) << "the first sweep would be moving by now";
  // A wider button keeps the bounds that it had at the start.
  RectOf(button).SetSize({1000, 120});
  app.Wait(1.25);
  // 3.75 s after the second start, the same moment at which it was stopped before.
  EXPECT_NEAR(X(), stoppedAt, 20);
}

}  // namespace
}  // namespace Glimmet::Pexo
