/*
 * Builds small trees of nodes, steps a test app through frames and checks which callbacks of their
 * components run, in which order and how often. The components write to a trace or count their
 * calls; some pause after each call, so that a further call proves that something woke them. A
 * step lasts a sixtieth of a second, from which the expected counts follow. Later tests cover
 * copying, placement under a parent and how the runtime ends.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/scene/time.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes its node's name with each callback, such as "a create", so one trace shows the order
// across several nodes.
struct Probe : Component {
  explicit Probe(Trace* trace) : trace(trace) {}
  void Note(const std::string& what) const { trace->push_back(GetNode().Name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  Trace* trace;
};

struct EachFrame : Component {
  explicit EachFrame(Callback action) : action(std::move(action)) {}
  void Update() override { action(); }
  Callback action;
};

// Pauses in each update, so the count is one for the first update and one for each resumption that
// took effect.
struct Waiter : Component {
  void Update() override {
    ++updates;
    PauseUpdates();
  }
  int updates = 0;
};

struct Follower : Component {
  void LateUpdate() override {
    ++looks;
    PauseLateUpdatesUntilChange();
  }
  int looks = 0;
};

struct InputWaiter : Component {
  explicit InputWaiter(Trace* trace) : trace(trace) {}
  void Update() override {
    trace->push_back(GetNode().Name());
    PauseUpdatesUntilInput();
  }
  Trace* trace;
};

struct Napper : Component {
  void Update() override {
    wakes.push_back(Time::Elapsed());
    PauseUpdatesUntil(Time::Elapsed() + 0.5);
  }
  std::vector<double> wakes;
};

struct Links : Component {
  std::vector<Ref<Node>> nodes;
};

TEST(Node, BringsASceneToLifeTogetherAndReplacesItExceptForWhatIsKept) {
  // Declared before the app, and so destroyed after it, since the probes keep a pointer to it.
  Trace trace;
  const auto first = [&] {
    Node::Create("a").Add<Probe>(&trace);
    Node::Create("b").Add<Probe>(&trace);
  };
  // The first scene is opened while the app is built: the trace is full before any step.
  TestApp app({.scenes = {{"First", first}, {"Second", [] {}}}});
  EXPECT_THAT(std::exchange(trace, {}),
              ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));

  Node& kept = Node::Create("kept");
  kept.KeepAcrossScenes();
  const Ref<Node> keptRef = kept;
  Scenes::OnUnloaded.Add([&](const SceneInfo& scene) { trace.push_back(scene.name + " unloaded"); });
  const Task<> load = Scenes::LoadAsync(1);
  // There are only scenes 0 and 1, so this load has to fail without disturbing the one before it.
  const Task<> missing = Scenes::LoadAsync(2);
  EXPECT_FALSE(load.IsDone());
  app.Step();
  // Nodes are disabled in the order of their creation but destroyed in reverse, and the unloading
  // is announced after both.
  EXPECT_THAT(trace, ElementsAre("a disable", "b disable", "b destroy", "a destroy", "First unloaded"));
  EXPECT_TRUE(load.Succeeded() && missing.IsFaulted() && keptRef);
  EXPECT_EQ(Scenes::Active().name, "Second");
}

TEST(Node, ComponentsWaitForTheirFirstActivationAndFollowTheirAncestors) {
  Trace trace;
  TestApp app;
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  const Ref<Probe> probe = parent.AddChild("c").Add<Probe>(&trace);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(parent.GetInChildren<Probe>());
  EXPECT_EQ(parent.GetInChildren<Component>(Inactive::Include), probe);

  // Switched on, off and on before any step: created once, enabled twice, and started only when a
  // frame runs.
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  app.Step(2);
  probe->Remove();
  EXPECT_TRUE(probe);
  app.Step();
  EXPECT_FALSE(probe);
  EXPECT_THAT(trace, ElementsAre("c create", "c enable", "c disable", "c enable", "c start", "c disable", "c destroy"));
}

TEST(Node, ACallbackMayDestroyItsOwnNodeOrThrowWithoutStoppingTheFrame) {
  TestApp app;
  const int objectsBefore = Object::Count();
  const Ref<Node> doomed = Node::Create("doomed");
  const Ref<Node> delayed = Node::Create("delayed");
  int updates = 0;
  doomed->Add<EachFrame>([&] {
    doomed->DestroyNow();
    doomed->SetName("throws, since the reference is empty now");
  });
  delayed->Add<EachFrame>([&] { ++updates; });
  delayed->Destroy(0.5f);
  app.Wait(1);
  EXPECT_EQ(app.TakeExceptions().size(), 1u);
  // Half a second is thirty steps; the other thirty of the second find the node gone.
  EXPECT_EQ(updates, 30);
  EXPECT_EQ(Object::Count(), objectsBefore);
}

TEST(Node, WhatIsSwitchedOnAfterStillFramesStartsAndUpdates) {
  Trace trace;
  TestApp app;
  int updates = 0;
  Node& node = Node::Create("each");
  EachFrame& each = node.Add<EachFrame>([&] { ++updates; });
  Node& late = Node::Create("late");
  late.SetActive(false);
  late.Add<Probe>(&trace);
  app.Step(3);
  each.SetEnabled(false);
  app.Step(3);
  late.SetActive(true);
  each.SetEnabled(true);
  app.Step();
  // Three before the switch, none while off, one after.
  EXPECT_EQ(updates, 4);
  EXPECT_THAT(trace, ElementsAre("late create", "late enable", "late start"));
  node.DestroyNow();
  app.Step(2);
  EXPECT_EQ(updates, 4);
}

TEST(Node, AComponentThatWaitsIsUpdatedOnlyOnceResumedAlsoLaterInTheSameFrame) {
  TestApp app;
  bool isDue = false;
  Node::Create("first").Add<EachFrame>([&] {});
  Waiter& waiter = Node::Create("waiter").Add<Waiter>();
  Node::Create("raiser").Add<EachFrame>([&] {
    // The raiser comes after the waiter, whose turn in this frame is then past; the resumption
    // must not get lost.
    if (std::exchange(isDue, false)) waiter.ResumeUpdates();
  });
  app.Step(3);
  EXPECT_EQ(waiter.updates, 1);
  isDue = true;
  app.Step(3);
  EXPECT_EQ(waiter.updates, 2);
  waiter.ResumeUpdates();
  waiter.SetEnabled(false);
  app.Step();
  EXPECT_EQ(waiter.updates, 2);
}

TEST(Node, AComponentThatWaitsForAChangeLooksInTheFrameOfEachChangeAndInNoStillOne) {
  TestApp app;
  Follower& follower = Node::Create("follower").Add<Follower>();
  Node& mover = Node::Create("mover");
  bool moves = false;
  mover.Add<EachFrame>([&] {
    if (std::exchange(moves, false)) mover.SetLocalPosition(mover.LocalPosition() + Vec3(1));
  });
  app.Step(3);
  EXPECT_EQ(follower.looks, 1);
  moves = true;
  // One step is enough: the follower looks in its late update, after the mover has moved in the
  // same frame.
  app.Step();
  EXPECT_EQ(follower.looks, 2);
  app.Step(3);
  EXPECT_EQ(follower.looks, 2);
  // Off, it misses a change, and looks again once it is back on.
  follower.SetEnabled(false);
  mover.SetLocalScale(2);
  app.Step();
  follower.SetEnabled(true);
  app.Step();
  EXPECT_EQ(follower.looks, 3);
  follower.GetNode().DestroyNow();
  // A change must not reach for a follower that was destroyed while it waited.
  mover.SetLocalScale(3);
  app.Step();
}

TEST(Node, AComponentThatWaitsForATimeIsUpdatedInTheFirstFrameThatReachesItUnlessResumedBefore) {
  TestApp app;
  Napper& napper = Node::Create("napper").Add<Napper>();
  // Updates fall in steps 1, 31 and 61.
  app.Step(66);
  ASSERT_EQ(napper.wakes.size(), 3u);
  EXPECT_NEAR(napper.wakes[1] - napper.wakes[0], 0.5, 1e-9);
  EXPECT_NEAR(napper.wakes[2] - napper.wakes[1], 0.5, 1e-9);
  // Resumed early, it waits for the time that it asks for next, and no longer for the one before.
  napper.ResumeUpdates();
  // Wakes in step 67 and asks for step 97; the old time, step 91, passes without an update within
  // these 27 steps.
  app.Step(27);
  EXPECT_EQ(napper.wakes.size(), 4u);
  app.Step(6);
  ASSERT_EQ(napper.wakes.size(), 5u);
  EXPECT_NEAR(napper.wakes[4] - napper.wakes[3], 0.5, 1e-9);
}

TEST(Node, AComponentThatWaitsForInputIsUpdatedInItsOwnPlaceInEachFrameThatHasSome) {
  TestApp app;
  Trace trace;
  Node::Create("first").Add<InputWaiter>(&trace);
  Node::Create("each").Add<EachFrame>([&] { trace.push_back("each"); });
  Node::Create("last").Add<InputWaiter>(&trace);
  app.Step(2);
  EXPECT_THAT(trace, ElementsAre("first", "each", "last", "each"));
  trace.clear();
  // Two lambdas have two types, so the list has to name its own.
  for (const Callback& input : std::initializer_list<Callback>{[] { InputQueue::PressKey(Key::Space); },
                                                               [] { InputQueue::TouchDown(1, Vec2(5)); }}) {
    input();
    app.Step(2);
  }
  // The finger stays down.
  EXPECT_THAT(trace, ElementsAre("first", "each", "last", "each", "first", "each", "last", "first", "each", "last"));
}

TEST(Node, ACopyPointsIntoItselfAndKeepsItsOuterReferences) {
  TestApp app;
  Node& outside = Node::Create("outside");
  Node& original = Node::CreateTemplate("original");
  Links& links = original.Add<Links>();
  links.nodes = {original.AddChild("inner").AddChild("leaf"), outside};

  const Node& copy = original.Copy(outside);
  // The first reference led into the original and now leads to the copy's own leaf; the second led
  // outside and stays, though that node is the copy's parent.
  EXPECT_THAT(copy.Require<Links>().nodes, ElementsAre(copy.Find("inner/leaf"), Ref<Node>(outside)));
  EXPECT_EQ(links.nodes[0], original.Find("inner/leaf"));
  EXPECT_TRUE(copy.IsActiveInHierarchy());
  EXPECT_FALSE(original.IsActiveInHierarchy());
}

TEST(Node, KeepsItsWorldPlacementUnderAMirroredParentAndSurvivesAZeroScale) {
  TestApp app;
  Node& parent = Node::Create("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({-2, 2, 1});
  parent.SetLocalRotation({0, 0, 90});
  Node& child = Node::Create("child");
  child.SetPosition({6, 2, 0});
  // Keeps the world position: local (-1, 2, 0) is scaled to (2, 4, 0), turned by 90 degrees to
  // (-4, 2, 0) and moved by 10 to (6, 2, 0).
  child.SetParent(parent);
  EXPECT_LT(glm::distance(child.Position(), Vec3(6, 2, 0)), 1e-5f);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(-1, 2, 0)), 1e-5f);
  EXPECT_EQ(child.WorldScale(), Vec3(1));
  EXPECT_THROW(parent.SetParent(child), std::logic_error);

  parent.SetLocalScale(0);
  // No local position can reach this point, since a scale of zero puts the child at the parent's
  // own position.
  child.SetPosition({1, 1, 1});
  EXPECT_EQ(child.Position(), Vec3(10, 0, 0));
}

TEST(Runtime, EndsInOrderAfterAFatalErrorInTheMiddleOfADestruction) {
  struct Broken : Component {
    void OnDisable() override { throw FatalError("An asset is missing"); }
  };
  TestApp app;
  Node::Create("spared").Add<Broken>();
  Node::Create("doomed").Add<Broken>().GetNode().Destroy();
  EXPECT_THROW(app.Step(), FatalError);
  // Ending the app disables the spared node too, whose error is gathered this time instead of
  // thrown.
  app.Restart();
  EXPECT_EQ(app.TakeExceptions().size(), 1u);
}

TEST(Runtime, ResumesAtLaunchAndPausesBeforeItQuits) {
  struct Watcher : Probe {
    using Probe::Probe;
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
  };
  Trace trace;
  TestApp app({.scenes = {{"Only", [&] { Node::Create("w").Add<Watcher>(&trace); }}}});
  // No step is taken, so start and resume must come from the launch itself.
  app.GetRuntime().Quit();
  EXPECT_THAT(trace, ElementsAre("w create", "w enable", "w start", "w resume", "w pause", "w quit"));
}

}  // namespace
}  // namespace Glimmet
