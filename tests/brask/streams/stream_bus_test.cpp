/*
 * Drives a stream bus through playing, pausing, stopping and following. A played payload goes to
 * one follower at a time, and the next is called only when the payload's End is called, so the
 * tests set the pace themselves. Hold adds a follower that leaves its step open, and EndStep
 * closes it; `visited` then shows who was called and State how far the payload has come. Followers
 * of a single-use stream are dropped when its play finishes or is stopped, those of a multiple-use
 * stream stay.
 */
#include "brask/streams/stream_bus.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

using ::testing::ElementsAre;
using Tools::SafeListenerExtensions;

struct Intro : Stream {};
struct Tour : Stream {
  bool IsMultipleUse() const override { return true; }
};

/// A stream bus, and followers that note their name and hold the payload until told to end.
class StreamBusTest : public ::testing::Test {
 protected:
  StreamBusTest() {
    // A follower that throws must not break out of Play, which the test with a failing follower
    // depends on.
    SafeListenerExtensions::SetRethrowsFailures(false);
    bus->Register<Intro>();
    bus->Register<Tour>();
  }

  // Lower orders are called first, and followers of equal order in the order they were added,
  // which the tests with "first" and "second" rely on.
  template <class T = Intro>
  void Hold(std::string name, int order = 0) {
    bus->Follow<T>(
        [this, name](T& payload) {
          visited.push_back(name);
          holder = payload.shared_from_this();
        },
        order);
  }

  /// The follower that holds the payload ends its step.
  void EndStep() {
    // Moved out before End is called, because End may call the next follower at once, and that one
    // puts its payload into `holder`. Clearing the field afterwards would lose it. The local
    // pointer also keeps the payload alive during the call.
    const std::shared_ptr<Stream> held = std::move(holder);
    held->End();
  }

  TestApp app;
  // Held by shared pointer so that a test can drop the bus while a follower still has the payload.
  std::shared_ptr<StreamBus> bus = std::make_shared<StreamBus>();
  std::shared_ptr<Stream> holder;
  std::vector<std::string> visited;
};

TEST_F(StreamBusTest, VisitsOneFollowerAtATimeInKeyOrder) {
  Hold("ten", 10);
  Hold("zero", 0);
  Hold("five", 5);
  const auto intro = std::make_shared<Intro>();
  bus->Play(intro);
  EXPECT_THAT(visited, ElementsAre("zero"));
  EndStep();
  EXPECT_THAT(visited, ElementsAre("zero", "five"));
  EndStep();
  // Ends the step of "ten", the last follower, which finishes the stream.
  EndStep();
  EXPECT_THAT(visited, ElementsAre("zero", "five", "ten"));
  EXPECT_EQ(intro->State(), StreamState::Finished);
  EXPECT_EQ(bus->GetPayload(typeid(Intro)), nullptr);
  // A single-use stream loses its followers with each play.
  EXPECT_EQ(bus->GetCallbackMap(typeid(Intro))->Count(), 0u);
}

TEST_F(StreamBusTest, FinishesAtOnceWithoutFollowers) {
  const auto intro = std::make_shared<Intro>();
  bus->Play(intro);
  EXPECT_EQ(intro->State(), StreamState::Finished);
}

TEST_F(StreamBusTest, RunsAFollowerThatEndsAtOnceNestedAndGoesOn) {
  bus->Follow<Intro>([this](Intro& payload) {
    visited.push_back("quick");
    // End is called while the follower is still running, and the bus has to accept that and go on
    // to "slow".
    payload.End();
  });
  Hold("slow", 1);
  bus->Play(std::make_shared<Intro>());
  EXPECT_THAT(visited, ElementsAre("quick", "slow"));
}

TEST_F(StreamBusTest, PausesWhenTheHolderEnds) {
  Hold("first");
  Hold("second");
  const auto intro = std::make_shared<Intro>();
  bus->Play(intro);
  // The current follower cannot be interrupted, so the pause stays pending until its step ends;
  // "second" is then held back.
  bus->Pause<Intro>();
  EXPECT_EQ(intro->State(), StreamState::PendingPause);
  EndStep();
  EXPECT_EQ(intro->State(), StreamState::Paused);
  EXPECT_THAT(visited, ElementsAre("first"));
  // Unpausing calls the next follower itself, with no further End needed.
  bus->Unpause<Intro>();
  EXPECT_THAT(visited, ElementsAre("first", "second"));
  EXPECT_EQ(intro->State(), StreamState::Playing);
}

TEST_F(StreamBusTest, GoesOnWhenUnpausedBeforeTheHolderEnds) {
  Hold("first");
  Hold("second");
  bus->Play(std::make_shared<Intro>());
  bus->Pause<Intro>();
  // Withdraws the pending pause but must not call "second", since "first" still holds the payload.
  bus->Unpause<Intro>();
  EXPECT_THAT(visited, ElementsAre("first"));
  EndStep();
  EXPECT_THAT(visited, ElementsAre("first", "second"));
}

TEST_F(StreamBusTest, IgnoresAPauseOrUnpauseThatFindsItAlreadySo) {
  Hold("first");
  Hold("second");
  const auto intro = std::make_shared<Intro>();
  bus->Play(intro);
  bus->Unpause<Intro>();
  EXPECT_THAT(visited, ElementsAre("first")) << "the holder keeps it";

  bus->Pause<Intro>();
  EndStep();
  // Pauses do not add up: one Unpause is enough after two of them.
  bus->Pause<Intro>();
  EXPECT_EQ(intro->State(), StreamState::Paused);
  bus->Unpause<Intro>();
  EXPECT_THAT(visited, ElementsAre("first", "second"));
}

TEST_F(StreamBusTest, IgnoresAPlayWhileItsTypePlays) {
  Hold("first");
  const auto one = std::make_shared<Intro>();
  const auto two = std::make_shared<Intro>();
  bus->Play(one);
  // Dropped without an error while the first payload plays. Its state stays PendingPlay, so the
  // same payload can be played later.
  bus->Play(two);
  EXPECT_EQ(two->State(), StreamState::PendingPlay);
  EndStep();

  // The finished play took the single-use stream's followers with it, so the second play needs a
  // new one.
  Hold("again", 3);
  bus->Play(two);
  EXPECT_THAT(visited, ElementsAre("first", "again"));
  EXPECT_EQ(bus->GetPayload(typeid(Intro)), two);
}

TEST_F(StreamBusTest, StopsWithoutCallingAnyoneElse) {
  Hold("first");
  Hold("second");
  const auto intro = std::make_shared<Intro>();
  bus->Play(intro);
  bus->Stop<Intro>();
  // Stopping does not finish the payload: its state stays Playing although the bus has dropped the
  // followers.
  EXPECT_EQ(intro->State(), StreamState::Playing);
  EXPECT_EQ(bus->GetCallbackMap(typeid(Intro))->Count(), 0u);
  EndStep();
  EXPECT_THAT(visited, ElementsAre("first"));
}

TEST_F(StreamBusTest, LetsALateEndMoveANewerPayloadOn) {
  Hold("first");
  bus->Play(std::make_shared<Intro>());
  // A copy is needed because the next play's follower overwrites `holder`.
  const std::shared_ptr<Stream> stale = holder;
  bus->Stop<Intro>();
  Hold("newer a");
  Hold("newer b");
  bus->Play(std::make_shared<Intro>());
  // The bus takes the End of the stopped payload as the end of the running step, so it moves from
  // "newer a" to "newer b".
  stale->End();
  EXPECT_THAT(visited, ElementsAre("first", "newer a", "newer b"));
}

TEST_F(StreamBusTest, RereadsItsFollowersAtEachStep) {
  Hold("five", 5);
  Hold("ten", 10);
  // Kept in a variable because Unfollow has to be given the same action to find it.
  const Tools::Action<Intro&> skipped = [this](Intro&) { visited.push_back("skipped"); };
  bus->Follow<Intro>(skipped, 7);
  bus->Play(std::make_shared<Intro>());
  // Order 1 lies before the running 5, yet this follower is still called: each step picks the
  // lowest order among those not visited so far.
  Hold("one", 1);
  bus->Unfollow<Intro>(skipped);
  EndStep();
  EndStep();
  EndStep();
  EXPECT_THAT(visited, ElementsAre("five", "one", "ten"));
}

TEST_F(StreamBusTest, KeepsTheFollowersOfAMultipleUseStreamOverEndsAndStops) {
  Hold<Tour>("guide");
  Hold<Tour>("host", 1);
  const auto tour = std::make_shared<Tour>();
  bus->Play(tour);
  EndStep();
  EndStep();
  EXPECT_EQ(tour->State(), StreamState::Finished);
  // The same payload played again starts from the first follower.
  bus->Play(tour);
  bus->Stop<Tour>();
  bus->Play(std::make_shared<Tour>());
  // The first play calls both followers; the stopped second play and the third one reach only
  // "guide".
  EXPECT_THAT(visited, ElementsAre("guide", "host", "guide", "guide"));
  EXPECT_EQ(bus->GetCallbackMap(typeid(Tour))->Count(), 2u);
}

TEST_F(StreamBusTest, WaitsOnAFailingFollowerUntilStopped) {
  // The follower throws before it could call End, so its step stays open and "after" is never
  // reached.
  bus->Follow<Intro>([](Intro&) { throw std::runtime_error("broken"); });
  Hold("after");
  bus->Play(std::make_shared<Intro>());
  EXPECT_TRUE(visited.empty());
  // Frees the type for another play and drops both followers, so "after" is missing from the next
  // play too.
  bus->Stop<Intro>();
  Hold("next play");
  bus->Play(std::make_shared<Intro>());
  EXPECT_THAT(visited, ElementsAre("next play"));
}

TEST_F(StreamBusTest, EndsQuietlyOnceItsBusIsGone) {
  Hold("first");
  Hold("second");
  bus->Play(std::make_shared<Intro>());
  bus.reset();
  EndStep();
  EXPECT_THAT(visited, ElementsAre("first"));
}

TEST_F(StreamBusTest, FollowsThroughAnInterface) {
  // Derives from IStream so that a follower that knows only the interface can still call End.
  struct IShown : virtual IStream {};
  struct Banner : Stream, IShown {
    using Interfaces = Implements<IShown>;
  };
  bus->Register<Banner>(true);
  // Bound to the interface, the follower has to be called when a Banner is played.
  bus->Follow<IShown>([this](IShown& shown) {
    visited.push_back("shown");
    shown.End();
  });
  const auto banner = std::make_shared<Banner>();
  bus->Play(banner);
  EXPECT_THAT(visited, ElementsAre("shown"));
  EXPECT_EQ(banner->State(), StreamState::Finished);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator
