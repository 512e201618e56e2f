/*
 * Runs timers on a simulated clock and checks when their listeners are called. Moving the clock
 * does nothing by itself: a refresh of the bus afterwards finds what is due. Frames refreshes
 * after each frame, while Away makes one long jump and so produces missed steps. A plain timer
 * calls its listeners once at its end, an updating one at each step as well, and the fixture
 * collects the rounded time left at those calls in `shown`. A timer gets its end from Setup,
 * normally before Start, and only one timer of a type can run at a time.
 */
#include "brask/timers/timer_bus.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/timers/updating_timer.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

using ::testing::ElementsAre;
using Tools::SafeListenerExtensions;

struct Reminder : Timer {};
struct Alarm : Timer {};
struct Countdown : UpdatingTimer {};

/// A timer bus refreshed once a frame on simulated time.
class TimerBusTest : public ::testing::Test {
 protected:
  TimerBusTest() {
    // Failures of listeners stay inside the bus, except in the one test that turns rethrowing on
    // to see them.
    SafeListenerExtensions::SetRethrowsFailures(false);
    bus.Register<Reminder>();
    bus.Register<Countdown>();
    bus.Follow<Countdown>([this](Countdown& timer) { shown.push_back(timer.TimeLeftRounded().TotalSeconds()); });
  }

  // Counts from the moment of the call, not from the start of the test.
  static DateTime In(double seconds) { return DateTime::Now().AddSeconds(seconds); }
  double Elapsed() const { return app.clock.RealSeconds() - start; }

  /// Frames of 1/60 s for that long, each ending in a refresh.
  void Frames(double seconds) {
    // Rounds to whole frames, so a span need not be met exactly: 1.99 s is 119.4 frames and runs
    // 119, while 0.05 s runs 3.
    for (long frame = std::lround(seconds / TestApp::kFrameSeconds); frame > 0; --frame) {
      app.clock.Advance(TestApp::kFrameSeconds);
      bus.Refresh();
    }
  }
  /// One frame after a long time away.
  void Away(double seconds) {
    app.clock.Advance(seconds);
    bus.Refresh();
  }

  /// Starts a countdown; the fixture's listener notes the rounded time left, in seconds.
  std::shared_ptr<Countdown> StartCountdown(const std::function<void(Countdown&)>& setup) {
    auto countdown = std::make_shared<Countdown>();
    setup(*countdown);
    bus.Start(countdown);
    return countdown;
  }
  bool IsRunning(std::type_index type) const { return bus.Running(type) != nullptr; }

  TestApp app;
  // Declared after `app`, because members are initialized in order and this one reads its clock.
  double start = app.clock.RealSeconds();
  TimerBus bus;
  std::vector<double> shown;
};

TEST_F(TimerBusTest, FiresAPlainTimerOnceAtItsEnd) {
  std::vector<std::string> calls;
  std::vector<double> firedAt;
  // Added first but with order 1, so it has to be called after the listener below, which has the
  // default order.
  bus.Follow<Reminder>(Tools::Action<>([&] { calls.push_back("late"); }), 1);
  bus.Follow<Reminder>([&](Reminder& timer) {
    calls.push_back("early");
    firedAt.push_back(Elapsed());
    EXPECT_LE(timer.TimeLeftExact().Ticks(), 0);
  });
  auto reminder = std::make_shared<Reminder>();
  reminder->Setup(In(2));
  bus.Start(reminder);

  // These 119 frames stop one short of the end at 2 s, which the next frame reaches.
  Frames(1.99);
  EXPECT_TRUE(calls.empty());
  Frames(3);
  EXPECT_THAT(calls, ElementsAre("early", "late"));
  EXPECT_NEAR(firedAt.at(0), 2, 1e-9);
  EXPECT_FALSE(IsRunning(typeid(Reminder)));
  EXPECT_TRUE(reminder->IsCompleted());
}

TEST_F(TimerBusTest, MovesTheEndByThePausedTime) {
  int calls = 0;
  bus.Follow<Reminder>(Tools::Action<>([&] { ++calls; }));
  auto reminder = std::make_shared<Reminder>();
  reminder->Setup(In(2));
  bus.Start(reminder);
  bus.Pause<Reminder>();
  Frames(5);
  EXPECT_EQ(calls, 0);
  // The end stays put during the pause, so 5 s into a timer of 2 s the time left reads -3 and yet
  // nothing fires.
  EXPECT_NEAR(reminder->TimeLeftExact().TotalSeconds(), -3, 1e-6);
  // Moves the end by the 5 s of the pause, which brings the time left back to 2 s.
  bus.Unpause<Reminder>();
  EXPECT_NEAR(reminder->TimeLeftExact().TotalSeconds(), 2, 1e-6);
  Frames(1.99);
  EXPECT_EQ(calls, 0);
  Frames(0.05);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerBusTest, IgnoresAnUnpauseWithoutAPauseAndASecondPause) {
  auto reminder = std::make_shared<Reminder>();
  reminder->Setup(In(2));
  reminder->Unpause();
  EXPECT_NEAR(reminder->TimeLeftExact().TotalSeconds(), 2, 1e-6);

  reminder->Pause();
  Away(3);
  // Must not restart the pause. The whole 5 s have to be given back; counting only the last 2 s
  // would leave -1 s.
  reminder->Pause();
  Away(2);
  reminder->Unpause();
  EXPECT_NEAR(reminder->TimeLeftExact().TotalSeconds(), 2, 1e-6);
}

TEST_F(TimerBusTest, RefusesASecondStartAndASecondSetup) {
  auto reminder = std::make_shared<Reminder>();
  reminder->Setup(In(2));
  bus.Start(reminder);
  try {
    bus.Start(std::make_shared<Reminder>());
    FAIL() << "started twice";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "Timer of type Vorn.Brask.ServiceLocator.(anonymous namespace).Reminder has already started.");
  }
  try {
    reminder->Setup(In(9));
    FAIL() << "set up twice";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "This timer has already completed setting up.");
  }
  // The refused setup must leave the first end in force.
  EXPECT_NEAR(reminder->TimeLeftExact().TotalSeconds(), 2, 1e-6);

  // A custom step needs its interval: without one the timer would step by nothing.
  Countdown countdown;
  // The typed number selects the overload that takes an interval, given in milliseconds.
  EXPECT_THROW(countdown.Setup(In(9), int64_t{0}), std::invalid_argument);
  EXPECT_THROW(countdown.Setup(In(9), int64_t{-5}), std::invalid_argument);
  EXPECT_THROW(countdown.Setup(In(9), UpdateType::CustomInterval), std::invalid_argument);
  EXPECT_THROW(countdown.Setup(In(9), UpdateType::CustomInterval, false), std::invalid_argument);
  // Throws if any refused call above had counted as a setup, since a timer accepts only one.
  countdown.Setup(In(9), int64_t{500});
  EXPECT_NEAR(countdown.TimeLeftRounded().TotalSeconds(), 9, 1e-6);
}

TEST_F(TimerBusTest, RunsAStoppedTypeAgainAndFiresATimerWithoutSetupAtOnce) {
  int calls = 0;
  bus.Follow<Reminder>(Tools::Action<>([&] { ++calls; }));
  auto first = std::make_shared<Reminder>();
  first->Setup(In(1));
  bus.Start(first);
  bus.Stop<Reminder>();
  Frames(2);
  EXPECT_EQ(calls, 0);

  // Stop has freed the type, so starting again works. This timer has no setup, so it is due at the
  // very next refresh.
  bus.Start(std::make_shared<Reminder>());
  bus.Refresh();
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerBusTest, SkipsATimerThatAListenerStoppedInTheSamePass) {
  bus.Register<Alarm>();
  std::vector<std::string> calls;
  // Both timers fall due in the same refresh, and Reminder's listener runs first. Stopping Alarm
  // from there has to take effect in the pass already under way.
  bus.Follow<Reminder>(Tools::Action<>([&] {
    calls.push_back("reminder");
    bus.Stop<Alarm>();
  }));
  bus.Follow<Alarm>(Tools::Action<>([&] { calls.push_back("alarm"); }));
  auto reminder = std::make_shared<Reminder>();
  auto alarm = std::make_shared<Alarm>();
  reminder->Setup(In(1));
  alarm->Setup(In(1));
  bus.Start(reminder);
  bus.Start(alarm);
  Frames(2);
  EXPECT_THAT(calls, ElementsAre("reminder"));
  EXPECT_FALSE(alarm->IsCompleted());
}

TEST_F(TimerBusTest, KeepsACompletingTimerUntilItsListenersReturn) {
  // The exception thrown inside the listener is what the test looks for, so it has to get out of
  // Refresh.
  SafeListenerExtensions::SetRethrowsFailures(true);
  // The finishing timer still occupies its type while its listeners run, so starting another one
  // here throws.
  bus.Follow<Reminder>(Tools::Action<>([&] { bus.Start(std::make_shared<Reminder>()); }));
  auto reminder = std::make_shared<Reminder>();
  reminder->Setup(In(1));
  bus.Start(reminder);
  app.clock.Advance(1);
  EXPECT_THROW(bus.Refresh(), std::logic_error);
}

TEST_F(TimerBusTest, StepsEachSecondFromTheRoundedTimeLeft) {
  const auto countdown = StartCountdown([](Countdown& timer) { timer.Setup(In(10.71), UpdateType::Secondly); });
  bus.Refresh();
  // The 10.71 s left are rounded down for the first step.
  EXPECT_THAT(shown, ElementsAre(10));
  // The next step is due with 9 seconds left.
  Frames(1.69);
  EXPECT_EQ(shown.size(), 1u);
  // So far 101 frames have left about 9.03 s. Three more bring it to about 8.98 s, just past the
  // step at 9.
  Frames(0.05);
  EXPECT_THAT(shown, ElementsAre(10, 9));

  // Once a second, though no frame falls on the second itself.
  Frames(11);
  EXPECT_THAT(shown, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
  EXPECT_TRUE(countdown->IsCompleted());
  EXPECT_FALSE(IsRunning(typeid(Countdown)));
}

TEST_F(TimerBusTest, StepsEachSecondAndSkipsWhenSetUpWithItsEndAlone) {
  const auto countdown = StartCountdown([](Countdown& timer) { timer.Setup(In(5.5)); });
  EXPECT_EQ(countdown->TimeLeftRounded().Ticks(), 0) << "until the first step";
  bus.Refresh();
  Away(3.2);
  // After 3.2 s, 2.3 s are left. The steps at 4 and 3 have both passed, and only the later one is
  // shown.
  EXPECT_THAT(shown, ElementsAre(5, 3));
}

TEST_F(TimerBusTest, SkipsToTheLatestStepAfterBeingAway) {
  StartCountdown([](Countdown& timer) { timer.Setup(In(10), UpdateType::Secondly); });
  bus.Refresh();
  Away(4.5);
  // With 5.5 s left the steps 9 to 6 have passed; 9, 8 and 7 are skipped.
  EXPECT_THAT(shown, ElementsAre(10, 6));
  Frames(0.6);
  EXPECT_THAT(shown, ElementsAre(10, 6, 5));
}

// Stepping as the frames pass, or replaying every missed step after being away.
TEST_F(TimerBusTest, NeverStepsPastTheEndAndCompletes) {
  for (const bool replayed : {false, true}) {
    shown.clear();
    bus.Stop<Countdown>();
    const auto countdown =
        StartCountdown([replayed](Countdown& timer) { timer.Setup(In(10), int64_t{3000}, !replayed); });
    if (replayed) {
      // There is no refresh before the jump, so a single refresh has to deliver the steps from 10
      // down to 0.
      Away(12);
    } else {
      bus.Refresh();
      Frames(10);
    }
    // Steps of 3 s lead from 10 to 7, 4 and 1. The next would be at -2, so it is held at 0, where
    // the timer completes.
    EXPECT_THAT(shown, ElementsAre(10, 7, 4, 1, 0)) << replayed;
    EXPECT_TRUE(countdown->IsCompleted()) << replayed;
  }
}

TEST_F(TimerBusTest, StepsByHoursWhileMoreThanADayIsLeft) {
  StartCountdown([](Countdown& timer) { timer.Setup(In(30 * 3600), UpdateType::DayCappedSecondly); });
  bus.Refresh();
  Away(3599);
  Away(1);
  // Leaves 24 h and 1 s. The hours 28 to 25 have passed, and only the latest, 25, is shown.
  Away(5 * 3600 - 1);
  Away(1);
  // With 24 h left the step shrinks from an hour to a second, so one more second is enough for a
  // call.
  Away(1);
  EXPECT_THAT(shown, ElementsAre(30 * 3600, 29 * 3600, 25 * 3600, 24 * 3600, 24 * 3600 - 1));
}

TEST_F(TimerBusTest, StepsByTheTwoLargestUnits) {
  StartCountdown([](Countdown& timer) { timer.Setup(In(2 * 3600), UpdateType::TwoMostSignificant); });
  bus.Refresh();
  Away(59);
  // With two hours left the units are hours and minutes, so nothing is shown at 59 s and the step
  // comes at 60 s.
  Away(1);
  EXPECT_THAT(shown, ElementsAre(7200, 7140));

  shown.clear();
  // The first countdown is still running, and a second one of its type would be refused.
  bus.Stop<Countdown>();
  StartCountdown([](Countdown& timer) { timer.Setup(In(30 * 60), UpdateType::TwoMostSignificant); });
  bus.Refresh();
  // With half an hour left the units are minutes and seconds, so one second already makes a step.
  Away(1);
  EXPECT_THAT(shown, ElementsAre(1800, 1799));
}

TEST_F(TimerBusTest, ReplaysEveryMissedStepFromTheSetup) {
  StartCountdown([](Countdown& timer) { timer.Setup(In(10), UpdateType::Secondly, false); });
  bus.Refresh();
  EXPECT_THAT(shown, ElementsAre(10));
  Away(5);
  // One refresh makes five calls, and each sees the rounded time of its own step, not the 5 s that
  // are really left.
  EXPECT_THAT(shown, ElementsAre(10, 9, 8, 7, 6, 5));
}

TEST_F(TimerBusTest, KeepsItsStepWhilePaused) {
  const auto countdown = StartCountdown([](Countdown& timer) { timer.Setup(In(10), UpdateType::Secondly); });
  bus.Refresh();
  bus.Pause<Countdown>();
  // The bus is refreshed on each of these 180 frames, and none of them may produce a step.
  Frames(3);
  EXPECT_THAT(shown, ElementsAre(10));
  bus.Unpause<Countdown>();
  EXPECT_NEAR(countdown->TimeLeftExact().TotalSeconds(), 10, 1e-6);
  // The step that fell due while paused comes at once, and the next a second later.
  bus.Refresh();
  Frames(1);
  EXPECT_THAT(shown, ElementsAre(10, 10, 9));
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator
