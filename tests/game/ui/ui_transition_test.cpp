/*
 * Checks how one element enters and exits a screen: where it starts, how long it takes, when it
 * shows and in what state it ends. AddElement builds and initialises the element, then Enter,
 * EnterInstant and Exit drive it while app time passes. The tests read back position, alpha, scale
 * and state. Loops destroy the element after each case, so no case sees the one before.
 */
#include "game/ui/base/ui_transition.h"

#include <optional>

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
  // From an edge anchor, the start is the offset with its sign changed: 100 from the left starts
  // at -100. From a middle anchor, it is the canvas length less the offset: 1920 - 400 = 1520 for
  // 400 above the middle, and -1080 + 400 = -680 for 400 to the left.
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
    // A move takes 0.4 s, so this covers it with a few frames to spare.
    app.Wait(0.45);
    EXPECT_EQ(PositionOf(element), home);
    EXPECT_EQ(element.GetState(), TransitionState::Entered);
    EXPECT_EQ(calls, 1);
    element.GetNode().DestroyNow();
  }
}

TEST_F(Transitions, WithoutASideOrAKnownAnchorTheElementAnimatesInPlace) {
  // A centred element at offset 0 has no nearest edge, and an anchor at 0.1 is none of the known
  // ones. Both log the problem but still fade in at home.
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

TEST_F(Transitions, EachStyleTakesItsTimeAndFadesInWhenItShould) {
  struct Case {
    AnimationStyle style;
    float multiplier;
    double seconds;
    float firstAlpha;
    /// When the element first shows, and when it is fully seen.
    double seenAt;
    double fullAt;
  };
  constexpr double kFrame = 1.0 / 60;
  // The multiplier stretches the time: Fade needs 0.8 s at 2 and None 0.4 s. Move stays unseen for
  // half of its time and Pop for 0.12 of 0.4 s, while QuickMove is fully seen at 0.225 of 0.3 s.
  for (const Case& test :
       {Case{AnimationStyle::Move, 1, 0.4, 0, 0.2, 0.4}, Case{AnimationStyle::Fade, 2, 0.8, 0, 0, 0.8},
        Case{AnimationStyle::Pop, 1, 0.4, 0, 0.12, 0.4}, Case{AnimationStyle::QuickFade, 1, 0.2, 0.5f, 0, 0.2},
        Case{AnimationStyle::OnlyMove, 1, 0.9, 1, 0, 0}, Case{AnimationStyle::QuickMove, 1, 0.3, 0, 0, 0.225},
        Case{AnimationStyle::None, 2, 0.4, 1, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(test.style));
    UITransition& element = AddElement(Place::Left({100, 300}, Vec2(100)), test.style);
    bool entered = false;
    element.Enter(test.multiplier, {}, [&] { entered = true; });
    std::optional<double> seenAt;
    std::optional<double> fullAt;
    std::optional<double> enteredAt;
    // Runs 0.1 s past the expected end, so a slightly late callback is still timed.
    for (int frame = 1; frame * kFrame < test.seconds + 0.1; ++frame) {
      app.Step();
      if (frame == 1) EXPECT_NEAR(AlphaOf(element), test.firstAlpha, 0.1f);
      const double now = frame * kFrame;
      if (!seenAt && AlphaOf(element) > 0) seenAt = now;
      if (!fullAt && AlphaOf(element) == 1) fullAt = now;
      if (!enteredAt && entered) enteredAt = now;
    }
    // Each moment is seen within the frame after it.
    EXPECT_NEAR(seenAt.value_or(-1), std::max(test.seenAt, kFrame), 1.2 * kFrame);
    // The first reading comes after one frame, hence the floor for a moment of 0. A moment that
    // never came counts as -1 and fails.
    EXPECT_NEAR(fullAt.value_or(-1), std::max(test.fullAt, kFrame), 1.2 * kFrame);
    EXPECT_NEAR(enteredAt.value_or(-1), test.seconds, 1.2 * kFrame);

    // An exit never takes the enter's multiplier.
    bool exited = false;
    element.Exit([&] { exited = true; });
    // Enough even for OnlyMove, whose enter takes 0.9 s.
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
  // Pop first shows at 0.12 s, so at 0.1 s it has already grown but has no alpha yet.
  app.Wait(0.1);
  EXPECT_EQ(AlphaOf(element), 0);
  EXPECT_GT(element.GetNode().LocalScale().x, 0.25f);
  EXPECT_LT(element.GetNode().LocalScale().x, 1);
  app.Wait(0.2);
  EXPECT_GT(AlphaOf(element), 0);
}

TEST_F(Transitions, TellTheQuarterOfTheScreenInWhichTheyLie) {
  // Left and right win over up and down: (-400, 600) is Left. This is not the side that an enter
  // picks, since 400 above the middle is Center here, yet such an element comes in from above in
  // the first test.
  for (const auto& [at, side] : {std::pair{Vec2(0, 400), Direction::Center}, std::pair{Vec2(0, 600), Direction::Up},
                                 std::pair{Vec2(0, -600), Direction::Down}, std::pair{Vec2(-400, 600), Direction::Left},
                                 std::pair{Vec2(400, -600), Direction::Right}}) {
    UITransition& element = AddElement(Place::Center(at, Vec2(100)), AnimationStyle::Move);
    EXPECT_EQ(element.GetTransitionDirection(), side) << at.x << ", " << at.y;
    element.GetNode().DestroyNow();
  }
}

TEST_F(Transitions, AnExceptionStaysOutUnseenAndCallsBackAtOnce) {
  UITransition& element = AddElement(Place::Left({100, 0}, Vec2(100)), AnimationStyle::Move);
  const std::vector<Ref<UITransition>> exceptions{element};
  bool called = false;
  // An element in the list skips the animation. The callback runs inside the call, and the element
  // is left at its start beyond the edge, where it must not block raycasts.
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
  // This second Init notes scale 2 as the home, which the instant enter must restore after the
  // change to 1.
  element.Init();
  element.GetNode().SetLocalScale(Vec3(1));
  element.EnterInstant();
  EXPECT_EQ(element.GetState(), TransitionState::Entered);
  EXPECT_EQ(AlphaOf(element), 1);
  EXPECT_EQ(element.GetNode().LocalScale(), Vec3(2));

  // Towards the place beyond the left edge that the instant enter noted.
  element.Exit();
  // By now the element has almost reached -100, the mirror of its home at 100.
  app.Wait(0.35);
  EXPECT_LT(PositionOf(element).x, -90);
  app.Wait(0.1);
  // Out of sight, it waits at home for the next enter.
  EXPECT_EQ(PositionOf(element), Vec2(100, 0));
  EXPECT_EQ(element.GetState(), TransitionState::Exited);
}

TEST_F(Transitions, ANewHomeTakesEffectAtTheNextEnterWithItsGroupsOffset) {
  UITransition& element = AddElement(Place::TopLeft({100, -200}, Vec2(100)), AnimationStyle::Fade, UIGroup::TopHigh);
  // The group adds 120 to the height: -200 + 120 = -80.
  EXPECT_EQ(element.HomePosition(), Vec2(100, -80));
  element.EnterInstant();
  // Only notes the new home: the element on screen must not jump, and the next enter goes there
  // with the same offset of 120.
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
