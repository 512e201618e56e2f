/*
 * Checks an event bus that calls listeners by order and arrival, and passes sends through a queue
 * shared by all buses. Queue, pausing and the invoking flag are reached through static functions,
 * so each pause needs its unpause, or later sends stay queued. Most tests write what listeners saw
 * into one list and compare its sequence, because delivery order is the main promise here. The
 * closing tests reach events through contexts, where a child uses what its parent registered.
 */
#include "brask/events/event_bus.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/support/container_fixture.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

using ::testing::ElementsAre;
using Tools::SafeListenerExtensions;

// Virtual inheritance lets a type that reaches IEvent by several paths hold a single IEvent part.
struct IScored : virtual IEvent {
  virtual int Points() const = 0;
};

struct Named : Event {
  explicit Named(std::string name = "") : name(std::move(name)) {}
  std::string name;
};
struct Other : Event {};
// C++ cannot list a type's bases at run time, so `Interfaces` names those that registration with
// `true` links the type under.
struct Won : Event, IScored {
  using Interfaces = Implements<IScored>;
  int Points() const override { return 3; }
};
struct Lost : Event, IScored {
  using Interfaces = Implements<IScored>;
  // Won, Lost and Tied give 3, -1 and 1, so a list of points shows which events arrived and in
  // what order.
  int Points() const override { return -1; }
};
struct Tied : Event, IScored {
  using Interfaces = Implements<IScored>;
  int Points() const override { return 1; }
};
struct BigWin : Won {};

/// A bus in a fresh application, so that the shared queue starts empty, and a record of what listeners saw.
class EventBusTest : public ::testing::Test {
 protected:
  EventBusTest() {
    // This setting is static and one test turns it on, so it is put back before each test.
    SafeListenerExtensions::SetRethrowsFailures(false);
    bus->Register<Named>();
  }

  /// A listener that notes `name`, and then runs `then`.
  Tools::Action<Named&> Note(std::string name, std::function<void()> then = {}) {
    // Notes the name before running `then`, so a listener that throws still leaves its mark. The
    // action holds `this` and must not be called after the fixture is gone.
    return [this, name, then](Named&) {
      seen.push_back(name);
      if (then) then();
    };
  }

  void SendNamed(std::string name) { bus->TrySend(Named(std::move(name))); }

  TestApp app;
  // Shared ownership lets a waiting send keep its bus alive.
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::vector<std::string> seen;
};

TEST_F(EventBusTest, CallsListenersByOrderThenByArrival) {
  bus->Follow<Named>(Note("five"), 5);
  bus->Follow<Named>(Note("minus one"), -1);
  bus->Follow<Named>(Note("zero a"));
  bus->Follow<Named>(Note("zero b"));
  // An explicit 0 equals the default order, so this listener ties with the two before it and
  // arrival decides.
  bus->Follow<Named>(Note("zero c"), 0);
  SendNamed("x");
  EXPECT_THAT(seen, ElementsAre("minus one", "zero a", "zero b", "zero c", "five"));
}

TEST_F(EventBusTest, SpacesTheKeysOfNeighbouringOrders) {
  bus->Follow<Named>(Note("a"), 1);
  bus->Follow<Named>(Note("b"), 1);
  bus->Follow<Named>(Note("c"), -1);
  bus->Follow<Named>(Note("d"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, and the order must be the
  // smallest int.
  bus->Follow<Named>(Note("e"), -2147483647 - 1);
  // A key is order * 2147483649 plus the listener's place within that order. The two listeners of
  // order 1 get 2147483649 and 2147483650, and order -1 starts at -2147483649. The spacing keeps
  // neighbouring orders apart, and even the extreme int orders give about plus or minus 2^62,
  // which fits 64 bits; the LL suffix makes these products 64-bit too.
  EXPECT_THAT(bus->GetCallbackMap(typeid(Named))->Keys(),
              ::testing::UnorderedElementsAre(2147483649, 2147483650, -2147483649, 2147483647LL * 2147483649,
                                              -2147483648LL * 2147483649));
}

TEST_F(EventBusTest, GivesAFreedKeyToTheNextListenerOfItsOrder) {
  const Tools::Action<Named&> b = Note("b");
  bus->Follow<Named>(Note("a"));
  bus->Follow<Named>(b);
  bus->Follow<Named>(Note("c"));
  // The three listeners hold keys 0, 1 and 2. Removing b frees 1, which d then takes, so d runs
  // before c although it came later.
  bus->Unfollow<Named>(b);
  bus->Follow<Named>(Note("d"));
  SendNamed("x");
  EXPECT_THAT(seen, ElementsAre("a", "d", "c"));
}

TEST_F(EventBusTest, HandsThePayloadOnlyToListenersThatTakeIt) {
  std::string received;
  int calls = 0;
  bus->Follow<Named>([&](Named& payload) { received = payload.name; });
  bus->Follow<Named>(Tools::Action<>([&] { ++calls; }));
  SendNamed("hello");
  EXPECT_EQ(received, "hello");
  EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, TakesOffAMethodByItsObjectAndName) {
  struct Board {
    void OnNamed(const Named& payload) { names.push_back(payload.name); }
    std::vector<std::string> names;
  };
  Board board;
  Board other;
  bus->Follow<Named>(Bind<&Board::OnNamed>(&board));
  bus->Follow<Named>(Bind<&Board::OnNamed>(&other));
  SendNamed("both");
  // A second Bind of the same object and method equals the first, so no handle has to be kept. The
  // other board shares the method but not the object, and stays.
  bus->Unfollow<Named>(Bind<&Board::OnNamed>(&board));
  SendNamed("other");
  EXPECT_THAT(board.names, ElementsAre("both"));
  EXPECT_THAT(other.names, ElementsAre("both", "other"));
}

TEST_F(EventBusTest, RefusesADelegateThatFollowsAlready) {
  const Tools::Action<Named&> once = Note("once");
  bus->Follow<Named>(once);
  // The delegate alone decides: a different order does not make it a new listener, and the first
  // entry stays as it was.
  EXPECT_THROW(bus->Follow<Named>(once, 3), std::invalid_argument);
  SendNamed("x");
  EXPECT_THAT(seen, ElementsAre("once"));
}

TEST_F(EventBusTest, RefusesToRegisterATypeTwice) {
  try {
    bus->Register<Named>();
    FAIL() << "registered twice";
  } catch (const AlreadyRegisteredException& error) {
    EXPECT_STREQ(error.what(),
                 "Service of Vorn.Brask.ServiceLocator.(anonymous namespace).Named is already registered.");
  }
}

TEST_F(EventBusTest, DeliversFromASnapshotOfTheListeners) {
  const Tools::Action<Named&> later = Note("later");
  // The list was copied before "first" ran, so the removed listener is still called this time and
  // the added one would be called from the next send on.
  bus->Follow<Named>(Note("first", [&] {
    bus->Unfollow<Named>(later);
    bus->Follow<Named>(Note("added"));
  }));
  bus->Follow<Named>(later);
  SendNamed("x");
  EXPECT_THAT(seen, ElementsAre("first", "later"));
}

TEST_F(EventBusTest, DeliversWhatListenersSendDepthFirst) {
  bus->Register<Other>();
  bus->Follow<Named>([&](Named& payload) {
    seen.push_back(payload.name);
    if (payload.name == "X") {
      SendNamed("Y");
    } else if (payload.name == "Y") {
      SendNamed("V");
    }
  });
  bus->Follow<Named>([&](Named& payload) {
    if (payload.name == "X") SendNamed("Z");
  });
  SendNamed("X");
  // While X is delivered, Y and Z are queued. Delivering Y then puts V ahead of Z; plain first-in,
  // first-out order would give X, Y, Z, V.
  EXPECT_THAT(seen, ElementsAre("X", "Y", "V", "Z"));
  EXPECT_FALSE(EventBus::IsInvoking());
}

TEST_F(EventBusTest, HoldsSendsUntilTheLastUnpause) {
  bus->Follow<Named>([&](Named& payload) { seen.push_back(payload.name); });
  EventBus::PauseSending();
  SendNamed("A");
  SendNamed("B");
  EventBus::PauseSending();
  // Pauses are counted: this takes the count from two to one, so nothing is delivered yet.
  EventBus::UnpauseSending();
  EXPECT_TRUE(seen.empty());
  EventBus::UnpauseSending();
  EXPECT_THAT(seen, ElementsAre("A", "B"));
}

TEST_F(EventBusTest, DeliversASendAfterAnInnerPauseFirst) {
  bus->Follow<Named>([&](Named& payload) { seen.push_back(payload.name); });
  EventBus::PauseSending();
  SendNamed("A");
  // Without this inner pair the result would be A, B, as in the test above. After it, the next
  // send goes in ahead of what already waits.
  EventBus::PauseSending();
  EventBus::UnpauseSending();
  SendNamed("B");
  EventBus::UnpauseSending();
  EXPECT_THAT(seen, ElementsAre("B", "A"));
}

TEST_F(EventBusTest, LeavesTheQueueToTheDeliveryWhenAPauseEndsInsideIt) {
  // As a context made by a listener pauses sending while it initializes.
  bus->Follow<Named>([&](Named& payload) {
    seen.push_back(payload.name);
    // Stops the listener from sending again for "inner" and "after", which would never end.
    if (payload.name != "outer") return;
    EventBus::PauseSending();
    SendNamed("inner");
    // Ending the pause must not drain the queue here, because a delivery is already running.
    // "inner" waits until this listener returns, which is why "outer done" comes before it.
    EventBus::UnpauseSending();
    seen.push_back("outer done");
    SendNamed("after");
  });
  SendNamed("outer");
  EXPECT_THAT(seen, ElementsAre("outer", "outer done", "inner", "after"));
  EXPECT_FALSE(EventBus::IsInvoking());
}

TEST_F(EventBusTest, QueuesWhatIsSentWhileTheQueueDrains) {
  // A's second listener must still run before what A's first listener sent.
  bus->Follow<Named>([&](Named& payload) {
    seen.push_back(payload.name + "1");
    if (payload.name == "A") SendNamed("B");
  });
  bus->Follow<Named>([&](Named& payload) { seen.push_back(payload.name + "2"); });
  EventBus::PauseSending();
  SendNamed("A");
  SendNamed("C");
  EventBus::UnpauseSending();
  // The queue starts as A, C. B is sent during A and goes ahead of C, but only after both
  // listeners of A have run.
  EXPECT_THAT(seen, ElementsAre("A1", "A2", "B1", "B2", "C1", "C2"));
  EXPECT_EQ(EventBus::QueuedCount(), 0u);
}

TEST_F(EventBusTest, SharesOneQueueBetweenBuses) {
  const auto other = std::make_shared<EventBus>();
  other->Register<Other>();
  other->Follow<Other>(Tools::Action<>([&] { seen.push_back("other"); }));
  // The second bus does not deliver at once: its event waits until the first bus has called "named
  // again".
  bus->Follow<Named>(Note("named", [&] { other->TrySend(Other()); }));
  bus->Follow<Named>(Note("named again"));
  SendNamed("x");
  EXPECT_THAT(seen, ElementsAre("named", "named again", "other"));
}

TEST_F(EventBusTest, FollowsEveryTypeLinkedUnderAnInterface) {
  bus->Register<Won>(true);
  bus->Register<Lost>(true);
  std::vector<int> points;
  const Tools::Action<IScored&> score = [&](IScored& scored) { points.push_back(scored.Points()); };
  bus->Follow<IScored>(score);
  // Following an interface reaches the types linked at that moment. Tied comes later, so its 1
  // never shows up in `points`.
  bus->Register<Tied>(true);
  EXPECT_TRUE(bus->HasType<IScored>());

  bus->TrySend(Won());
  bus->TrySend(Lost());
  bus->TrySend(Tied());
  EXPECT_THAT(points, ElementsAre(3, -1));

  // Leaving through the interface leaves every type linked under it.
  bus->Unfollow<IScored>(score);
  bus->TrySend(Won());
  bus->TrySend(Lost());
  EXPECT_THAT(points, ElementsAre(3, -1));

  // Without its interfaces, a type links nothing.
  const auto plain = std::make_shared<EventBus>();
  plain->Register<Won>();
  EXPECT_FALSE(plain->HasType<IScored>());
}

TEST_F(EventBusTest, ReachesTheListenersOfTheTypeNamedBySending) {
  bus->Register<Won>();
  bus->Register<BigWin>();
  std::vector<std::string> calls;
  bus->Follow<Won>([&](Won& won) { calls.push_back(dynamic_cast<BigWin*>(&won) ? "won, big" : "won"); });
  bus->Follow<BigWin>(Tools::Action<>([&] { calls.push_back("big"); }));
  // The type named in the call picks the listeners, while the payload arrives unsliced, as the
  // dynamic_cast shows. Sent as BigWin below, it does not reach the listeners of its base Won.
  bus->TrySend<Won>(BigWin());
  EXPECT_THAT(calls, ElementsAre("won, big"));
  bus->TrySend(BigWin());
  EXPECT_THAT(calls, ElementsAre("won, big", "big"));
}

TEST_F(EventBusTest, DropsAFailingListenerInAReleaseBuild) {
  bus->Follow<Named>(Note("broken", [] { throw std::runtime_error("broken"); }));
  bus->Follow<Named>(Note("after"));
  SendNamed("x");
  EXPECT_THAT(seen, ElementsAre("broken", "after"));
}

TEST_F(EventBusTest, LetsAFailureOutInADevelopmentBuildAndGoesOnSending) {
  SafeListenerExtensions::SetRethrowsFailures(true);
  bool broken = true;
  bus->Follow<Named>([&](Named& payload) {
    seen.push_back(payload.name);
    if (payload.name == "A") SendNamed("queued");
    if (broken && payload.name == "A") throw std::runtime_error("broken");
  });
  // A is noted and "queued" is put in the queue before the throw. The exception leaves through
  // TrySend, yet the invoking flag is cleared and the waiting event is kept.
  EXPECT_THROW(SendNamed("A"), std::runtime_error);
  EXPECT_FALSE(EventBus::IsInvoking());
  EXPECT_EQ(EventBus::QueuedCount(), 1u);

  broken = false;
  SendNamed("B");
  // The next send goes ahead of the leftover event and then drains it.
  EXPECT_THAT(seen, ElementsAre("A", "B", "queued"));
}

TEST_F(EventBusTest, KeepsItsBusForASendThatWaits) {
  std::weak_ptr<EventBus> watched;
  {
    const auto shortLived = std::make_shared<EventBus>();
    watched = shortLived;
    shortLived->Register<Other>();
    shortLived->Follow<Other>(Tools::Action<>([&] { seen.push_back("delivered"); }));
    // With sending paused, the event outlives the block, and from then on the queue holds the only
    // reference to the bus. Delivery releases it.
    EventBus::PauseSending();
    shortLived->TrySend(Other());
  }
  EXPECT_FALSE(watched.expired());
  EventBus::UnpauseSending();
  EXPECT_THAT(seen, ElementsAre("delivered"));
  EXPECT_TRUE(watched.expired());
}

class EventsOfContexts : public Testing::ContainerTest {};

TEST_F(EventsOfContexts, FollowAnInterfaceOnTheNearestContextThatLinkedATypeUnderIt) {
  Context& root = Started([](Context& c) {
    c.RegisterEvent<Won>(true);
    c.RegisterEvent<Lost>();
  });
  Context& leaf = Started({}, &root);
  std::vector<int> points;
  // The leaf registers nothing itself, so the search climbs to the root, where Won but not Lost is
  // linked under IScored.
  leaf.FollowEvent<IScored>([&](IScored& scored) { points.push_back(scored.Points()); });
  leaf.SendEvent<Won>(Won());
  leaf.SendEvent<Lost>(Lost());
  EXPECT_THAT(points, ElementsAre(3)) << "a type registered without its interfaces is not followed through them";

  // Lost implements IScored, but without the link following the interface throws instead of
  // silently hearing nothing.
  Context& unlinked = Started([](Context& c) { c.RegisterEvent<Lost>(); });
  EXPECT_THROW(unlinked.FollowEvent<IScored>(Tools::Action<>([] {})), EventNotFoundException);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator
