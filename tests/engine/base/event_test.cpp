/*
 * Checks which listeners an event calls after additions, removals, changes during a raise, and the
 * destruction of a listener.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

struct Recorder : Component {
  explicit Recorder(std::string* trace) : trace(trace) {}
  void A(int) { *trace += "a"; }
  void B(int) { *trace += "b"; }
  std::string* trace;
};

TEST(Event, AllowsDuplicatesAndRemovesTheLastMatch) {
  std::string trace;
  Recorder recorder(&trace);
  Recorder other(&trace);
  Event<int> event;
  event.Add(Bind<&Recorder::A>(&recorder));
  event.Add(Bind<&Recorder::B>(&recorder));
  event.Add(Bind<&Recorder::A>(&recorder));
  // The same method on another object is no match, so nothing is removed.
  event.Remove(Bind<&Recorder::B>(&other));
  event.Raise(0);
  // Takes the later A and leaves A, B: "aba" and then "ab".
  event.Remove(Bind<&Recorder::A>(&recorder));
  event.Raise(0);
  EXPECT_EQ(trace, "abaab");
  EXPECT_EQ(event.Listeners()[1].Name(), "B");
}

TEST(Event, RaisesTheListThatItBeganWith) {
  std::string trace;
  Event<> event;
  const Listener<> second = [&] { trace += "2"; };
  // The first raise still calls the removed listener and not the added one; the second does the
  // opposite, giving "23".
  event.Add([&] {
    event.Remove(second);
    event.Add([&] { trace += "3"; });
  });
  event.Add(second);
  event.Raise();
  event.Raise();
  EXPECT_EQ(trace, "23");
}

TEST(Event, SkipsDestroyedObjectsAndStartsEmptyInEachRun) {
  // Being static, it outlives the app's run, so Restart has to empty it.
  static StaticEvent<int> event;
  TestApp app;
  std::string trace;
  Node& node = Node::Create("Listener");
  event.Add(Bind<&Recorder::A>(&node.Add<Recorder>(&trace)));
  node.DestroyNow();
  app.Step();
  event.Raise(0);
  EXPECT_EQ(trace, "");
  app.Restart();
  EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace Glimmet
