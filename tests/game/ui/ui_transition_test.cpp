#include "game/ui/base/ui_transition.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "game/ui/base/screen_resolver.h"

namespace Glimmet::Pexo {
namespace {

/// One element on a 1080 x 1920 canvas, where a screen is not tall: the top groups rest 120 units higher.
class Transitions : public UiTest {
 protected:
  Transitions() { Node::Create("ScreenResolver").Add<ScreenResolver>(); }

  UITransition& AddElement(const Place& place, AnimationStyle style, UIGroup group = UIGroup::Other) {
    auto& transition = AddRect(canvas, "Element", place).Add<UITransition>(style, group);
    app.Step();
    transition.Init();
    return transition;
  }

  static Vec2 PositionOf(const UITransition& transition) { return RectOf(transition).AnchoredPosition(); }
  static float AlphaOf(const UITransition& transition) { return transition.GetNode().Require<CanvasGroup>().Alpha(); }
};

TEST_F(Transitions, AMovingElementComesInFromBeyondTheNearestEdge) {
  struct Case {
    const char* side;
    Place place;
    Vec2 start;
  };
  const Vec2 size(100);
  for (const Case& test : {
           Case{"above the middle", Place::Center({0, 400}, size), {0, 1920 - 400}},
           Case{"at the left edge", Place::Left({100, 0}, size), {-100, 0}},
           Case{"at the right edge", Place::Right({-100, 0}, size), {100, 0}},
           Case{"at the top", Place::Top({0, -200}, size), {0, 200}},
           Case{"at the bottom", Place::Bottom({0, 200}, size), {0, -200}},
           Case{"left of the middle", Place::Center({-400, 0}, size), {-1080 - (-400), 0}},
           Case{"below the middle", Place::Center({0, -400}, size), {0, 400 - 1920}},
       }) {
    SCOPED_TRACE(test.side);
    UITransition& element = AddElement(test.place, AnimationStyle::Move);
    const Vec2 home = PositionOf(element);
    int calls = 0;
    element.Enter(1, {}, [&] { ++calls; });
    EXPECT_EQ(PositionOf(element), test.start);
    EXPECT_EQ(AlphaOf(element), 0);
    app.Wait(0.45);
    EXPECT_EQ(PositionOf(element), home);
    EXPECT_EQ(element.GetState(), TransitionState::Entered);
    EXPECT_EQ(calls, 1);
    element.GetNode().DestroyNow();
  }
}

TEST_F(Transitions, WithoutASideOrAKnownAnchorTheElementAnimatesInPlace) {
  for (const auto& [place, problem] :
       {std::pair{Place::Center(Vec2(100)), "Invalid transition direction for: Element"},
        std::pair{Place::Between({0.1f, 0.4f}, {0.2f, 0.45f}), "Invalid anchorMin.x for: Element"}}) {
    UITransition& element = AddElement(place, AnimationStyle::Move);
    const Vec2 home = PositionOf(element);
    element.Enter();
    EXPECT_EQ(PositionOf(element), home);
    EXPECT_TRUE(app.Logged(problem)) << problem;
    app.Wait(0.45);
    EXPECT_EQ(AlphaOf(element), 1);
    element.GetNode().DestroyNow();
  }
}

TEST_F(Transitions, EachStyleTakesItsTimeAndShowsItsFirstFrame) {
  struct Case {
    AnimationStyle style;
    float multiplier;
    double seconds;
    float firstAlpha;
    /// Still unseen a little before half its time.
    bool hiddenTillHalfway;
  };
  for (const Case& test :
       {Case{AnimationStyle::Move, 1, 0.4, 0, true}, Case{AnimationStyle::Fade, 2, 0.8, 0, false},
        Case{AnimationStyle::Pop, 1, 0.4, 0, false}, Case{AnimationStyle::QuickFade, 1, 0.2, 0.5f, false},
        Case{AnimationStyle::OnlyMove, 1, 0.9, 1, false}, Case{AnimationStyle::QuickMove, 1, 0.3, 0, false},
        Case{AnimationStyle::None, 2, 0.4, 1, false}}) {
    SCOPED_TRACE(static_cast<int>(test.style));
    UITransition& element = AddElement(Place::Left({100, 300}, Vec2(100)), test.style);
    bool entered = false;
    element.Enter(test.multiplier, {}, [&] { entered = true; });
    app.Step();
    EXPECT_NEAR(AlphaOf(element), test.firstAlpha, 0.1f);
    app.Wait(test.seconds / 2 - 0.05);
    EXPECT_EQ(AlphaOf(element) == 0, test.hiddenTillHalfway);
    app.Wait(test.seconds / 2 - 0.05);
    EXPECT_FALSE(entered);
    app.Wait(0.15);
    EXPECT_TRUE(entered);
    EXPECT_EQ(AlphaOf(element), 1);

    // An exit never takes the enter's multiplier.
    bool exited = false;
    element.Exit([&] { exited = true; });
    app.Wait(0.45);
    EXPECT_TRUE(exited);
    EXPECT_EQ(AlphaOf(element), 0);
    EXPECT_EQ(element.GetState(), TransitionState::Exited);
    element.GetNode().DestroyNow();
  }
}

TEST_F(Transitions, APopGrowsFirstAndShowsOnlyInItsLastPart) {
  UITransition& element = AddElement(Place::Center(Vec2(100)), AnimationStyle::Pop);
  element.Enter();
  app.Wait(0.1);
  EXPECT_EQ(AlphaOf(element), 0);
  EXPECT_GT(element.GetNode().LocalScale().x, 0.25f);
  EXPECT_LT(element.GetNode().LocalScale().x, 1);
  app.Wait(0.2);
  EXPECT_GT(AlphaOf(element), 0);
}

TEST_F(Transitions, AnExceptionStaysOutUnseenAndCallsBackAtOnce) {
  UITransition& element = AddElement(Place::Left({100, 0}, Vec2(100)), AnimationStyle::Move);
  const std::vector<Ref<UITransition>> exceptions{element};
  bool called = false;
  element.Enter(1, exceptions, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(element.GetState(), TransitionState::Exited);
  app.Wait(0.5);
  EXPECT_EQ(AlphaOf(element), 0);
  EXPECT_EQ(PositionOf(element), Vec2(-100, 0));
  EXPECT_FALSE(element.GetNode().Require<CanvasGroup>().BlocksRaycasts());
}

TEST_F(Transitions, AnInstantEnterShowsTheHomeAndTheExitLeavesForTheEdge) {
  UITransition& element = AddElement(Place::Left({100, 0}, Vec2(100)), AnimationStyle::Move);
  element.GetNode().SetLocalScale(Vec3(2));
  element.Init();
  element.GetNode().SetLocalScale(Vec3(1));
  element.EnterInstant();
  EXPECT_EQ(element.GetState(), TransitionState::Entered);
  EXPECT_EQ(AlphaOf(element), 1);
  EXPECT_EQ(element.GetNode().LocalScale(), Vec3(2));

  // Towards the place beyond the left edge that the instant enter noted.
  element.Exit();
  app.Wait(0.35);
  EXPECT_LT(PositionOf(element).x, -90);
  app.Wait(0.1);
  // Out of sight, it waits at home for the next enter.
  EXPECT_EQ(PositionOf(element), Vec2(100, 0));
  EXPECT_EQ(element.GetState(), TransitionState::Exited);
}

TEST_F(Transitions, ANewHomeTakesEffectAtTheNextEnterWithItsGroupsOffset) {
  UITransition& element = AddElement(Place::TopLeft({100, -200}, Vec2(100)), AnimationStyle::Fade, UIGroup::TopHigh);
  EXPECT_EQ(element.HomePosition(), Vec2(100, -80));
  element.EnterInstant();
  element.StartConditions(Vec2(300, -200));
  EXPECT_EQ(PositionOf(element), Vec2(100, -80));
  element.Exit();
  app.Wait(0.45);
  element.Enter();
  app.Wait(0.45);
  EXPECT_EQ(PositionOf(element), Vec2(300, -80));
}

}  // namespace
}  // namespace Glimmet::Pexo
