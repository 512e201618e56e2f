#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/tools/safe_listener_extensions.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::Tools {
namespace {

using ::testing::ElementsAre;

struct Counter {
  void Add(int amount) { total += amount; }
  void Double(int amount) { total += 2 * amount; }
  int total = 0;
};

/// In an application of its own, so that the choice of build ends with the test.
class GuardedCalls : public ::testing::Test {
 protected:
  /// Three listeners, of which the second throws.
  Action<> ThreeWithABrokenMiddle() {
    Action<> action = [this] { calls.push_back("first"); };
    action += [this] {
      calls.push_back("second");
      throw std::runtime_error("broken");
    };
    action += [this] { calls.push_back("third"); };
    return action;
  }

  TestApp app;
  std::vector<std::string> calls;
};

TEST_F(GuardedCalls, DropAFailureInAReleaseBuild) {
  SafeListenerExtensions::SetRethrowsFailures(false);
  const Action<> remaining = CleanInvoke(ThreeWithABrokenMiddle());
  EXPECT_THAT(calls, ElementsAre("first", "second", "third"));

  calls.clear();
  remaining();
  EXPECT_THAT(calls, ElementsAre("first", "third"));

  calls.clear();
  SafeInvoke(ThreeWithABrokenMiddle());
  EXPECT_THAT(calls, ElementsAre("first", "second", "third"));
}

TEST_F(GuardedCalls, ThrowTheFailureOnInADevelopmentBuild) {
  SafeListenerExtensions::SetRethrowsFailures(true);
  const Action<> action = ThreeWithABrokenMiddle();
  EXPECT_THROW(SafeInvoke(action), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre("first", "second"));

  Action<> kept;
  EXPECT_THROW(kept = CleanInvoke(action), std::runtime_error);
  EXPECT_EQ(action.InvocationList().size(), 3u);
}

TEST(GuardedCallsByBuild, ThrowFailuresOnOnlyInADevelopmentBuild) {
  {
    const TestApp development({}, {{"app.debug", "true"}});
    EXPECT_TRUE(SafeListenerExtensions::RethrowsFailures());
  }
  const TestApp release;
  EXPECT_FALSE(SafeListenerExtensions::RethrowsFailures());
}

TEST_F(GuardedCalls, AnswerTheDefaultForAFunctionThatFails) {
  SafeListenerExtensions::SetRethrowsFailures(false);
  const std::function<int(int)> broken = [](int) -> int { throw std::runtime_error("no"); };
  EXPECT_EQ(SafeInvoke(std::function<int(int)>([](int value) { return value * 2; }), 4), 8);
  EXPECT_EQ(SafeInvoke(broken, 4), 0);
  EXPECT_EQ(SafeInvoke(std::function<int(int)>(), 4), 0);
  SafeInvoke(Action<int>(), 1);
}

TEST(Delegates, AreTheSameWhenTargetAndMethodAre) {
  Counter counter;
  Counter other;
  Action<int> action = Bind<&Counter::Add>(&counter);
  action += Bind<&Counter::Double>(&counter);
  action += Bind<&Counter::Add>(&other);

  EXPECT_EQ(Delegate<int>(Bind<&Counter::Add>(&counter)), Delegate<int>(Bind<&Counter::Add>(&counter)));
  action -= Bind<&Counter::Add>(&counter);
  action(1);
  EXPECT_EQ(counter.total, 2);
  EXPECT_EQ(other.total, 1);
}

TEST(Delegates, TellEveryClosureApart) {
  int calls = 0;
  const auto make = [&calls] { return Delegate<>([&calls] { ++calls; }); };
  const Delegate<> first = make();
  const Delegate<> second = make();
  EXPECT_NE(first, second);
  EXPECT_EQ(first, Delegate<>(first));

  Action<> action = first;
  action += second;
  action -= first;
  action();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(action, Action<>(second));
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::Tools
