/*
 * Runs contexts through their whole life: installers register bindings, Register and Initialize
 * bring services up, look-ups and bus operations climb from child to parent, and DestroyContext
 * dismisses the services. The small services at the top write to one shared list, so a test can
 * compare the order of things across contexts. Started gives a context that is already registered
 * and initialized, while NewContext leaves both steps to the test and NewTemplate gives one to
 * make children from.
 */
#include "brask/context/context.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context_extensions.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

struct Ping : Event {};
// Registered by no context, for the look-up that has to fail.
struct Unknown : Event {};
struct Tick : Timer {};
struct Flow : Stream {};

// The base is virtual so that a payload reaching IEvent both through Event and through IScored can
// have one IEvent between them.
struct IScored : virtual IEvent {};
// Interfaces names what the payload may be followed by, but it takes effect only when the type is
// registered with its interfaces.
struct Scored : Event, IScored {
  using Interfaces = Implements<IScored>;
};
struct IShown : virtual IStream {};
struct Shown : Stream, IShown {
  using Interfaces = Implements<IShown>;
};
struct IRung : virtual ITimer {};
struct Rung : Timer, IRung {
  using Interfaces = Implements<IRung>;
};

// Outlives each test, so the Contexts constructor clears it.
std::vector<std::string> seen;

/// Sends a ping from its `Initialize`.
class Pinger : public IInitializable {
 public:
  void Initialize() override {
    // Noted before the send, so the list tells the moment of sending from that of delivery.
    seen.push_back("ping sent");
    ContextExtensions::SendEvent<Ping>(*this, Ping());
  }
  static void Describe(TypeBuilder<Pinger>& type) { type.In(kTestModule).Implements<IInitializable>(); }
};

/// Follows pings from its `Initialize`.
class Listener : public IInitializable {
 public:
  void Initialize() override {
    seen.push_back("listening");
    ContextExtensions::FollowEvent<Ping>(*this, [](Ping&) { seen.push_back("ping received"); });
  }
  static void Describe(TypeBuilder<Listener>& type) { type.In(kTestModule).Implements<IInitializable>(); }
};

class Failing : public IInitializable {
 public:
  void Initialize() override { throw std::runtime_error("broken"); }
  static void Describe(TypeBuilder<Failing>& type) { type.In(kTestModule).Implements<IInitializable>(); }
};

class Stubborn : public IDismissible {
 public:
  void Dismiss() override { throw std::runtime_error("not now"); }
};

class Lamp : public IRefreshable {
 public:
  void Refresh() override { ++refreshed; }
  int refreshed = 0;
};

class FaultyLamp : public IRefreshable {
 public:
  void Refresh() override { throw std::runtime_error("blown"); }
};

/// Follows the context's timer and stream from its `Initialize`, as a service does.
class Watcher : public IInitializable {
 public:
  void Initialize() override {
    ContextExtensions::FollowTimer<Tick>(*this, [](Tick&) { seen.push_back("tick"); });
    ContextExtensions::FollowStream<Flow>(*this, [](Flow& flow) {
      seen.push_back("flow");
      held = &flow;
    });
  }
  static void Describe(TypeBuilder<Watcher>& type) { type.In(kTestModule).Implements<IInitializable>(); }

  // Points to the payload that the test owns through its shared pointer, and is of use only while
  // that payload lives.
  static inline Flow* held = nullptr;
};

class Contexts : public ContainerTest {
 protected:
  Contexts() { seen.clear(); }
};

TEST_F(Contexts, AnEmptyContextRegistersAndInitializes) {
  Context& context = Started();
  EXPECT_TRUE(context.IsInitialized());
  EXPECT_THAT(Context::ActiveContexts(), ElementsAre(&context));
  EXPECT_THAT([&] { context.Resolve<Greeter>(); },
              ThrowsMessage<ServiceNotFoundException>(
                  "Service of Vorn.Brask.ServiceLocator.Testing.Greeter can not be found in any context."));
}

TEST_F(Contexts, LookUpsGoUpTheChainAndTheNearestScopeWins) {
  Context& root = Started([](Context& c) {
    c.Register<Greeter>().FromNew().WithArguments("root", 1);
    c.Register<float>().FromInstance(2.5F);
  });
  Context& middle = Started([](Context& c) { c.Register<Greeter>().FromNew().WithArguments("middle", 1); }, &root);
  // The leaf binds nothing: its greeter comes from middle, which hides the one in root, and its
  // float from two levels up.
  Context& leaf = Started({}, &middle);

  EXPECT_EQ(leaf.Resolve<Greeter>().Greet(), "middle");
  EXPECT_EQ(root.Resolve<Greeter>().Greet(), "root");
  EXPECT_FLOAT_EQ(leaf.Resolve<float>(), 2.5F);
  EXPECT_EQ(leaf.Parent(), &middle);
}

TEST_F(Contexts, AParentSeesOnlyWhatItsChildExposes) {
  Context& shop = NewTemplate([](Context& c) {
    c.Register<Greeter>().To<IGreeter>().FromNew().WithArguments("shop", 1);
    c.Register<float>().FromInstance(1.0F);
  });
  Context& parent = Started([&](Context& c) { c.RegisterContext().FromTemplate(shop).Expose<IGreeter>(); });

  ASSERT_EQ(parent.ChildContexts().size(), 1);
  Context& child = *parent.ChildContexts().front();
  EXPECT_EQ(child.Parent(), &parent);
  IGreeter& greeter = parent.Resolve<IGreeter>();
  EXPECT_EQ(greeter.Greet(), "shop");
  EXPECT_TRUE(child.Resolve<IGreeter>().Greet() == "shop") << "made in the child, as the child's";
  // The object belongs to the context that made it, which is the child, recognized here by its
  // parent.
  EXPECT_EQ(Context::GetContextForObject(greeter).Parent(), &parent);
  EXPECT_THROW(parent.Resolve<float>(), ServiceNotFoundException);
}

TEST_F(Contexts, ChildBindingsThatCannotBeServedAreRefused) {
  Context& shop = NewTemplate([](Context& c) { c.Register<Greeter>().To<IGreeter>().FromNew(); });

  Context& twice =
      NewContext([&](Context& c) { c.RegisterContext().FromTemplate(shop).Expose<IGreeter>().Expose<IGreeter>(); });
  EXPECT_THAT([&] { twice.Register(); },
              ThrowsMessage<AlreadyAdoptedException>(
                  "Service of Vorn.Brask.ServiceLocator.Testing.IGreeter is already adopted."));

  // The parent's own binding clashes with the exposed one in both of its states: still waiting to
  // be made, and already made by a Resolve inside the installer.
  for (const bool made : {false, true}) {
    Context& own = NewContext([&](Context& c) {
      c.Register<IGreeter>().FromInstance(std::make_shared<Greeter>());
      if (made) c.Resolve<IGreeter>();
      c.RegisterContext().FromTemplate(shop).Expose<IGreeter>();
    });
    EXPECT_THROW(own.Register(), AlreadyRegisteredException) << (made ? "served by the parent" : "pending there");
  }

  // A child binding without a template is refused at Register, not at the call that left it open.
  Context& incomplete = NewContext([](Context& c) { c.RegisterContext(); });
  EXPECT_THAT([&] { incomplete.Register(); },
              ThrowsMessage<IncompleteInitializationException>("The method or operation is not implemented."));
}

TEST_F(Contexts, ChildrenAreMadeInTheOrderInWhichTheirBindingsWereCompleted) {
  Context& first = NewTemplate({}, "First");
  Context& second = NewTemplate({}, "Second");
  Context& parent = Started([&](Context& c) {
    // Declared first but completed last, so its child comes second.
    IncompleteContextInitializer& declaredFirst = c.RegisterContext();
    c.RegisterContext().FromTemplate(second);
    declaredFirst.FromTemplate(first);
  });
  std::vector<std::string> names;
  for (const Ref<Context>& child : parent.ChildContexts()) names.push_back(child->GetNode().Name());
  EXPECT_THAT(names, ElementsAre("Second", "First"));
}

TEST_F(Contexts, EventsSentDuringInitializationWaitUntilEveryServiceOfTheTreeExists) {
  // The listener lives in the child and starts to follow after the ping has been sent. It hears
  // the ping because delivery waits for the whole tree.
  Context& child = NewTemplate([](Context& c) { c.Register<Listener>().NonLazy().FromNew(); });
  Started([&](Context& c) {
    c.RegisterEvent<Ping>();
    c.Register<Pinger>().NonLazy().FromNew();
    c.RegisterContext().FromTemplate(child);
  });
  EXPECT_THAT(seen, ElementsAre("ping sent", "listening", "ping received"));
}

TEST_F(Contexts, AFailingInitializeDoesNotHoldBackEventsForTheRestOfTheRun) {
  Context& broken = NewContext([](Context& c) {
    c.RegisterEvent<Ping>();
    c.Register<Pinger>().NonLazy().FromNew();
    c.Register<Failing>().NonLazy().FromNew();
  });
  broken.Register();
  EXPECT_THROW(broken.Initialize(), std::runtime_error);
  // The pause is shared by all contexts. If the exception left the count above zero, events in the
  // healthy context below would be held back too.
  EXPECT_EQ(EventBus::PauseCount(), 0);

  Context& healthy = Started([](Context& c) { c.RegisterEvent<Ping>(); });
  healthy.FollowEvent<Ping>([](Ping&) { seen.push_back("delivered"); });
  healthy.SendEvent<Ping>(Ping());
  EXPECT_THAT(seen, ElementsAre("ping sent", "delivered"));
}

TEST_F(Contexts, BusOperationsReachTheNearestContextThatRegisteredTheType) {
  Context& root = Started([](Context& c) { c.RegisterEvent<Ping>(); });
  Context& middle = Started([](Context& c) { c.RegisterEvent<Ping>(); }, &root);
  Context& leaf = Started({}, &middle);
  root.FollowEvent<Ping>([](Ping&) { seen.push_back("root"); });
  middle.FollowEvent<Ping>([](Ping&) { seen.push_back("middle"); });

  // Both contexts above registered Ping. The nearest takes the event and does not pass it on to
  // root.
  leaf.SendEvent<Ping>(Ping());
  EXPECT_THAT(seen, ElementsAre("middle"));

  // No context on the way up knows these types, and each kind of bus fails with an exception of
  // its own.
  EXPECT_THROW(leaf.SendEvent<Unknown>(Unknown()), EventNotFoundException);
  EXPECT_THROW(leaf.PlayStream<Flow>(std::make_shared<Flow>()), StreamNotFoundException);
  EXPECT_THROW(leaf.StopTimer<Tick>(), TimerNotFoundException);
}

TEST_F(Contexts, PayloadTypesAreFollowedByTheirInterfacesOnlyWhenRegisteredWithThem) {
  // The same payloads are registered both ways, so the flag alone decides whether following by
  // interface works.
  for (const bool withInterfaces : {false, true}) {
    Context& context = Started([withInterfaces](Context& c) {
      c.RegisterEvent<Scored>(withInterfaces);
      c.RegisterStream<Shown>(withInterfaces);
      c.RegisterTimer<Rung>(withInterfaces);
    });
    if (withInterfaces) {
      EXPECT_NO_THROW(context.FollowEvent<IScored>([](IScored&) {}));
      EXPECT_NO_THROW(context.FollowStream<IShown>([](IShown&) {}));
      EXPECT_NO_THROW(context.FollowTimer<IRung>([](IRung&) {}));
    } else {
      EXPECT_THROW(context.FollowEvent<IScored>([](IScored&) {}), EventNotFoundException);
      EXPECT_THROW(context.FollowStream<IShown>([](IShown&) {}), StreamNotFoundException);
      EXPECT_THROW(context.FollowTimer<IRung>([](IRung&) {}), TimerNotFoundException);
    }
  }
}

TEST_F(Contexts, RefreshableServicesAreRefreshedEveryFrameEachOnItsOwnWhileTheContextLives) {
  // Keeps the faulty lamp's exception from being thrown on into app.Step. That lamp is registered
  // first, so its failure comes before the good lamp's refresh in each frame.
  Tools::SafeListenerExtensions::SetRethrowsFailures(false);
  Context& context = Started([](Context& c) {
    c.Register<FaultyLamp>().NonLazy().FromNew();
    c.Register<Lamp>().NonLazy().FromNew();
  });
  app.Step(3);
  Lamp& lamp = context.Resolve<Lamp>();
  EXPECT_EQ(lamp.refreshed, 3) << "a refresh that fails holds back none after it";

  context.DestroyContext();
  app.Step(2);
  EXPECT_EQ(lamp.refreshed, 3) << "a destroyed context refreshes nothing";
}

TEST_F(Contexts, TimersFireOnTheFramesOfTheContextThatRegisteredThemAndStreamsWaitForEachEnd) {
  Context& root = Started([](Context& c) {
    c.RegisterTimer<Tick>();
    c.RegisterStream<Flow>();
  });
  Context& leaf = Started([](Context& c) { c.Register<Watcher>().NonLazy().FromNew(); }, &root);

  auto tick = std::make_shared<Tick>();
  // The end is set at 1.0 seconds. After 0.5 a pause of 1 moves it to 2.0; 0.4 more makes 1.9, too
  // early, and another 0.2 makes 2.1, past the end.
  tick->Setup(DateTime::Now().AddSeconds(1));
  leaf.StartTimer<Tick>(tick);
  app.Wait(0.5);
  leaf.PauseTimer<Tick>();
  app.Wait(1);
  leaf.UnpauseTimer<Tick>();
  app.Wait(0.4);
  EXPECT_THAT(seen, ElementsAre()) << "the pause moved the end by a second";
  app.Wait(0.2);
  EXPECT_THAT(seen, ElementsAre("tick"));
  app.Wait(2);
  EXPECT_THAT(seen, ElementsAre("tick")) << "a plain timer fires once";

  seen.clear();
  auto flow = std::make_shared<Flow>();
  leaf.PlayStream<Flow>(flow);
  EXPECT_EQ(flow->State(), StreamState::Playing) << "its follower holds it";
  // Ended through the follower's pointer, which leads to the same object as flow, so the new state
  // shows there.
  Watcher::held->End();
  EXPECT_EQ(flow->State(), StreamState::Finished);
  EXPECT_THAT(seen, ElementsAre("flow"));
}

TEST_F(Contexts, ADestroyedChildStaysListedAndItsExposedTypesFallToTheGrandparent) {
  Context& shop =
      NewTemplate([](Context& c) { c.Register<Greeter>().To<IGreeter>().FromNew().WithArguments("shop", 1); });
  Context& root =
      Started([](Context& c) { c.Register<IGreeter>().FromInstance(std::make_shared<Greeter>("root", 1)); });
  Context& parent = Started([&](Context& c) { c.RegisterContext().FromTemplate(shop).Expose<IGreeter>(); }, &root);
  Context& child = *parent.ChildContexts().front();
  std::vector<Context*> changed;
  // The listener holds a reference to the local list and would outlive it, so the listeners are
  // cleared at the end of the body, before later context changes can call it.
  Context::OnContextChange.Add([&changed](Context& context) { changed.push_back(&context); });

  child.DestroyContext();
  EXPECT_THAT(changed, ElementsAre(&child));
  EXPECT_EQ(parent.ChildContexts().size(), 1);
  // The child is still listed but no longer answers for IGreeter, so the look-up passes it by and
  // climbs to root.
  EXPECT_EQ(parent.Resolve<IGreeter>().Greet(), "root");
  EXPECT_THAT(Context::ActiveContexts(), ElementsAre(&root, &parent));

  // Taking the node away after its context is already destroyed must change nothing in the
  // look-up.
  child.GetNode().DestroyNow();
  app.Step();
  EXPECT_EQ(parent.Resolve<IGreeter>().Greet(), "root");
  Context::OnContextChange.Clear();
}

TEST_F(Contexts, AFailingDismissStopsTheDestruction) {
  Context& context = Started([](Context& c) {
    // Bound before the greeter, so its failure comes first and the greeter is not dismissed: its
    // count stays 0.
    c.Register<Stubborn>().NonLazy().FromNew();
    c.Register<Greeter>().NonLazy().FromNew();
  });
  EXPECT_THROW(context.DestroyContext(), std::runtime_error);
  EXPECT_FALSE(context.IsContextDestroyed());
  EXPECT_THAT(Context::ActiveContexts(), ElementsAre(&context));
  EXPECT_EQ(context.Resolve<Greeter>().dismissed, 0);

  // The engine's destruction of the component meets the same failure, and logs it.
  context.GetNode().DestroyNow();
  EXPECT_THAT(app.TakeExceptions(), ElementsAre(::testing::HasSubstr("not now")));
}

TEST_F(Contexts, ALateRegisteredChildIsRegisteredButNeverInitialized) {
  Context& parent = Started([](Context& c) { c.Register<float>().FromInstance(4.0F); });
  Context& late = NewContext([](Context& c) {
    c.Register<Greeter>().NonLazy().FromNew();
    // Lazy and not asked for, so it is not made; its Initialize would send a Ping that no context
    // here registered.
    c.Register<Pinger>().FromNew();
  });
  parent.LateRegisterContext(late);
  // Initializing the parent again does not reach the late child, yet a service of the child is
  // still made and initialized once when it is resolved.
  parent.Initialize();

  EXPECT_FALSE(late.IsInitialized());
  EXPECT_EQ(late.Resolve<Greeter>().initialized, 1) << "made on demand";
  EXPECT_FLOAT_EQ(late.Resolve<float>(), 4.0F);
  EXPECT_EQ(parent.ChildContexts().back().Get(), &late);
}

TEST_F(Contexts, InstallersRunInTheirOrder) {
  class Named : public ComponentInstaller {
   public:
    // Logs the name of its node, which tells the two installers of this class apart.
    void Install(Context&) override { seen.push_back(GetNode().Name()); }
  };
  Node& installers = Node::CreateTemplate("copied");
  Named& original = installers.Add<Named>();
  // This function is handed over first and still runs last: components come before templates, and
  // templates before it.
  Context& context = NewContext([](Context&) { seen.push_back("asset"); });
  context.AddComponentInstaller(Node::Create("component").Add<Named>());
  context.AddTemplateInstaller(original);
  context.Register();

  EXPECT_THAT(seen, ElementsAre("component", "copied", "asset"));
  // The template's installer runs as a copy, which is put below the context's node.
  EXPECT_EQ(context.GetNode().Child(0).Name(), "copied");
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing
