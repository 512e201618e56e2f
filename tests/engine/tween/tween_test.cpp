/*
 * Runs tweens on nodes through a test app and checks values, callbacks and endings at chosen
 * times. Callbacks made by Note add a letter to a shared trace, so one string shows which of them
 * ran, in what order and how often. Later tests pair a tween on a hidden node with the same one on
 * a shown node, since both must look alike to whoever reads them.
 */
#include "engine/tween/tween.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

class Tweens : public testing::Test {
 protected:
  Callback Note(char mark) {
    return [this, mark] { trace += mark; };
  }
  float X() const { return node->LocalPosition().x; }

  TestApp app;
  Ref<Node> node = Node::Create("Target");
  std::string trace;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndFinishInCreationOrder) {
  node->SetActive(false);
  // The delay ends at 0.5 s, when the start is read as the 10 set meanwhile; at 1 s the move is
  // halfway from 10 to 20.
  Tween::LocalMove(node, Axis::X, 20, 1).Delay(0.5f).Ease(Ease::Linear).OnComplete(Note('a'));
  // Due just before the move ends at 1.5 s but in the same frame, so creation order decides and
  // the trace is "ab".
  Tween::After(node, 1.495f, Note('b'));
  app.Wait(0.25);
  node->SetLocalPosition({10, 0, 0});
  app.Wait(0.75);
  EXPECT_NEAR(X(), 15, 1e-3);
  app.Wait(0.5);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(trace, "ab");
}

TEST_F(Tweens, CanBeKilledOrCompletedFromTheirOwnCallbacks) {
  const Tween killed = Tween::Scale(node, 2, 1).OnComplete(Note('x')).OnKill(Note('k'));
  killed.OnUpdate([killed] { killed.Kill(); });
  // By now the first tween has killed itself, so CompleteAll reaches only this move and no x is
  // noted. The wait below shows that nothing runs twice.
  Tween::LocalMove(node, Axis::X, 5, 1).OnComplete(Note('c')).OnUpdate([this] { Tween::CompleteAll(node); });
  app.Step();
  EXPECT_EQ(X(), 5);
  app.Wait(2);
  EXPECT_EQ(trace, "kc");
  EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(Tweens, APathCanBeCompletedAsItStarts) {
  Tween::Path(node, {{5, 5, 0}, {10, 0, 0}}, 1).OnStart([this] { Tween::CompleteAll(node); });
  app.Step();
  EXPECT_EQ(X(), 10);
}

TEST_F(Tweens, EndQuietlyWithTheirTargetOrOwner) {
  Node& other = Node::Create("Other");
  Tween::Scale(node, 2, 1).OnComplete(Note('x')).OnKill(Note('y'));
  // The sequence's own target lives on; only BoundTo ties it to the destroyed node.
  Tween::Sequence(other).Append(Tween::Scale(other, 2, 1)).OnComplete(Note('z')).BoundTo(node);
  node->Destroy();
  app.Wait(2);
  EXPECT_EQ(trace, "");
  EXPECT_FALSE(Tween::IsTweening(other));
}

TEST_F(Tweens, ALoopingSequenceReplaysItsPartsAndCallbacks) {
  // One loop lasts 3 s: a move, a pause and a move of 1 s each, with the turn inside the first. At
  // 3.5 s the second loop is halfway through its first move, from 0 to 10 again, which gives 5.
  Tween::Sequence(node)
      .AppendCallback(Note('s'))
      .Append(Tween::LocalMove(node, Axis::X, 10, 1).Ease(Ease::Linear))
      .Join(Tween::Rotate(node, {0, 0, 720}, 0.5f))
      .AppendInterval(1)
      .Append(Tween::LocalMove(node, Axis::X, 30, 1).Ease(Ease::Linear))
      .AppendCallback(Note('e'))
      .Loops(2)
      .OnComplete(Note('c'));
  app.Wait(2.5);
  EXPECT_NEAR(X(), 20, 1e-3);
  EXPECT_EQ(node->LocalRotation().z, 720);
  app.Wait(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  app.Wait(2.5);
  EXPECT_EQ(X(), 30);
  EXPECT_EQ(trace, "sesec");
}

TEST_F(Tweens, GoBackAndForthWithoutEnd) {
  const Tween tween = Tween::LocalMove(node, Axis::X, 8, 1).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
  // The first and third loops go out, the second and fourth come back: a quarter of the way back
  // from 8 is 6. Complete leaves an endless tween as it is.
  app.Wait(3.25);
  tween.Complete();
  EXPECT_NEAR(X(), 6, 1e-3);
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(Tweens, APathPassesItsPointsAndAShakeEndsAtRest) {
  Tween::Path(node, {{5, 5, 0}, {10, 0, 0}}, 1).Ease(Ease::Linear);
  app.Wait(0.5);
  // Both legs of the path are equally long, so half the time ends at the middle point.
  EXPECT_LT(glm::distance(node->Position(), Vec3(5, 5, 0)), 1e-3f);
  app.Wait(0.5);
  Tween::ShakePosition(node, 1, {.strength = {1, 1, 0}});
  app.Wait(0.1);
  EXPECT_NEAR(glm::distance(node->Position(), Vec3(10, 0, 0)), 1, 1e-3);
  app.Wait(0.9);
  EXPECT_EQ(node->Position(), Vec3(10, 0, 0));

  // Not a whole number, so the end can show that snapping rounds the shaken positions but not the
  // place of rest.
  node->SetPosition({10.25f, 0, 0});
  Tween::ShakePosition(node, 1, {.strength = {5, 5, 0}, .snapping = true});
  for (int frame = 0; frame < 50; ++frame) {
    app.Step();
    ASSERT_EQ(node->Position(), glm::round(node->Position())) << "frame " << frame;
  }
  app.Wait(1);
  EXPECT_EQ(node->Position(), Vec3(10.25f, 0, 0));
}

TEST_F(Tweens, OnAHiddenNodeShowTheirTimeToEveryReaderAndEndOnTime) {
  Node& screen = Node::Create("Screen");
  screen.SetActive(false);
  const auto turn = [](Node& on, int loops) {
    return Tween::Rotate(on, {0, 0, -360}, 2).Ease(Ease::Linear).Loops(loops);
  };
  Node& hidden = screen.AddChild("Hidden");
  turn(*node, Tween::kForever);
  turn(hidden, Tween::kForever);
  const std::vector<std::pair<std::string, std::function<float(Node&)>>> readers = {
      {"its rotation", [](Node& read) { return read.LocalRotation().z; }},
      {"a point in the world", [](Node& read) { return read.TransformPoint({1, 0, 0}).y; }},
      {"a copy", [&](Node& read) { return read.Copy(&read == node.Get() ? Ref<Node>() : screen).LocalRotation().z; }},
  };
  for (const auto& [name, read] : readers) {
    SCOPED_TRACE(name);
    // Each reader gets a fresh wait, so a value brought up to date by the one before cannot pass
    // for its own.
    app.Wait(0.7);
    EXPECT_NEAR(read(hidden), read(*node), 1e-3);
  }

  // With nothing else under way, no step looks at them.
  Tween::KillAll(node);
  double endedAfter = 0;
  const double start = Time::Elapsed();
  turn(screen.AddChild("Ending"), 1).OnComplete([&] { endedAfter = Time::Elapsed() - start; });
  app.Wait(3);
  EXPECT_NEAR(endedAfter, 2, 1.0 / 30);

  const Tween changed = turn(screen.AddChild("Changed"), Tween::kForever);
  app.Wait(1);
  // A callback added to a hidden turn already under way must run in each step from then on.
  changed.OnUpdate(Note('u'));
  app.Step(3);
  EXPECT_EQ(trace, "uuu");
}

TEST_F(Tweens, OnAHiddenNodeLeaveWhatAKillOrAWriterLeavesAsOnAShownOne) {
  Node& screen = Node::Create("Screen");
  screen.SetActive(false);
  const std::vector<std::pair<std::string, std::function<void(Node&, const Tween&)>>> events = {
      {"killed", [](Node&, const Tween& turn) { turn.Kill(); }},
      {"all killed", [](Node& on, const Tween&) { Tween::KillAll(on); }},
      {"set", [](Node& on, const Tween&) { on.SetLocalRotation({0, 0, 5}); }},
  };
  for (const auto& [name, event] : events) {
    SCOPED_TRACE(name);
    Node& hidden = screen.AddChild("Hidden");
    Node& shown = Node::Create("Shown");
    const auto turn = [](Node& on) {
      return Tween::Rotate(on, {0, 0, -360}, 2).Ease(Ease::Linear).Loops(Tween::kForever);
    };
    const Tween hiddenTurn = turn(hidden);
    const Tween shownTurn = turn(shown);
    app.Wait(0.7);
    event(hidden, hiddenTurn);
    event(shown, shownTurn);
    // At 0.7 s the angle is -360 * 0.7 / 2 = -126 degrees; a kill must leave that on the hidden
    // node too, though no one has read it before.
    EXPECT_NEAR(hidden.LocalRotation().z, shown.LocalRotation().z, 1e-3);
    app.Wait(0.3);
    EXPECT_NEAR(hidden.LocalRotation().z, shown.LocalRotation().z, 1e-3);
    Tween::KillAll(hidden);
    Tween::KillAll(shown);
  }
}

TEST_F(Tweens, OnAHiddenNodeKilledByAnEarlierTweenInTheFrameOfTheirEndAreOnlyKilled) {
  Node& screen = Node::Create("Screen");
  screen.SetActive(false);
  Tween hidden;
  // Created first, so it runs first in the frame where both end and kills the other before that
  // completes. The capture is by reference because hidden is assigned only on the next line.
  Tween::Scale(node, 2, 1).OnComplete([&] { hidden.Kill(); });
  hidden = Tween::Rotate(screen.AddChild("Hidden"), {0, 0, -90}, 1).OnComplete(Note('c')).OnKill(Note('k'));
  app.Wait(1.5);
  EXPECT_EQ(trace, "k");
}

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  // Relies on InOutBounce being the last ease; one added after it would not be tested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [ease](int when) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(when) / 1000); };
      ASSERT_NEAR(at(step), at(step + 1), 0.05) << "ease " << ease << " at step " << step;
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
}

}  // namespace
}  // namespace Glimmet
